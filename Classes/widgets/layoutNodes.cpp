// Reads a named layout file into its root node.
#include "widgets/layoutNodes.h"

#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

engine::Node* nodeFromCcb(const std::string& name, engine::NodeLoaderLibrary* library)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(library ? library : engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    return reader->readNodeGraphFromFile("ui/" + name);
}
