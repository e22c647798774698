// Pictures a layout gave its nodes that did not load, kept beside the nodes (held weakly) for
// the pictures of the screen, which show what is missing where.
#pragma once

#include <string>

namespace engine {

class Node;

// Notes the picture (a file or sheet frame name) for the node; the first one noted stays.
void noteMissingPicture(Node* node, const std::string& picture);
// The picture noted for the node while it lives; empty when none.
std::string missingPictureOf(const Node* node);
// Forgets every note.
void forgetMissingPictures();

}  // namespace engine
