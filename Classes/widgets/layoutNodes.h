// Reading the layout files that lists and cells name: "ui/<name>" through the loaders.
#pragma once

#include <string>

namespace engine {
class Node;
class NodeLoaderLibrary;
}  // namespace engine

// The root node of the layout "ui/<name>", read with a reader of its own over `library` (the
// shared loader library when null); null when the file cannot be read (the reader logs why).
engine::Node* nodeFromCcb(const std::string& name, engine::NodeLoaderLibrary* library = nullptr);
