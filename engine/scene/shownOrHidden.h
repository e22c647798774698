// The nodes shown or hidden lately, each with the tree generation its change made, so that a
// scene's kept list of draws can follow them instead of being made again. Only an unbroken run of
// generations is kept: a change of any other kind in between ends the run.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

struct ShownOrHidden {
    const Node* node;
    uint64_t generation;  // the tree generation the change made
};

// Oldest first, each one generation after the one before it.
const std::vector<ShownOrHidden>& shownOrHiddenLately();
void noteShownOrHidden(const Node* node, uint64_t generation);

}  // namespace engine
