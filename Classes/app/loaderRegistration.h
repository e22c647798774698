// The table of classes that layout files can name, each with the loader that makes it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class NodeLoaderLibrary;
}

// Registers every layout-made class of the game under its own name ("WKControl" with the
// engine's plain node loader) in `library`, the shared library when null.
void registerLayoutLoaders(engine::NodeLoaderLibrary* library = nullptr);
// The registered names, in the table's order.
std::vector<std::string> layoutLoaderNames();
