// Reads a ".ccbi" layout file into a node tree, through the loaders of a node-loader library.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class LayoutAnimationManager;
struct LayoutDocumentView;
class MemberVariableAssigner;
class Node;
class NodeLoaderLibrary;
class NodeLoaderListener;
class SelectorResolver;

// For every node record, in this order: the loader registered for its class creates the node
// (the first one is the document root); its animations go to the document's animation manager;
// its properties, regular then custom, are applied in file order (values for the desktop
// platform are read and dropped); a nested-file placeholder is replaced by the nested root; the
// member variable is offered to its target, then the custom values to the node; the children are
// read, each completely, and added through the virtual `addChild(child, z, tag)`; then the node,
// when it is a `NodeLoaderListener`, or else the global listener, is told it was loaded.
//
// Selectors and member variables name a target: the document root (for a nested file, its own
// root) or the owner. The target is asked first when it implements the interface, then the
// reader's global resolver or assigner. Unresolved selectors are logged and skipped.
//
// Script-controlled files are read the same way, but nothing is resolved or assigned.
//
// Reading may re-enter: a loader may read another layout with the same reader or a new one.
class LayoutReader : public Object {
public:
    // The globals are not retained and may be null. The library is retained.
    explicit LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                          SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    ~LayoutReader() override;

    // `name` without extension ("ui/zhengshou"): ".ccbi" is appended unless present and the file
    // is found through the file search paths. The root comes back autoreleased. Null, with one
    // log line naming the file (and for a broken file the offset and the reason), for a missing
    // or broken file, a class without a loader or a nested file that does not read. The root
    // container size defaults to the window size.
    Node* readNodeGraphFromFile(const std::string& name);
    Node* readNodeGraphFromFile(const std::string& name, Object* owner);
    Node* readNodeGraphFromFile(const std::string& name, Object* owner, const Size& rootContainerSize);
    // The same from bytes in memory; `name` only labels log lines.
    Node* readNodeGraphFromData(const unsigned char* bytes, size_t size, Object* owner, const Size& rootContainerSize,
                                const std::string& name = "layout data");

    NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_; }
    // The owner of the read in progress (or of the last one); not retained.
    Object* getOwner() const { return owner_; }
    // Positions, sizes and scales of the "multiply by resolution" kinds are multiplied by this.
    float getResolutionScale() const { return 1.0f; }

    // The animation manager of the document being read; after a read, of its top file.
    LayoutAnimationManager* getAnimationManager() const;
    // After a read: the managers of the top file and of every nested file, top first.
    const std::vector<Ref<LayoutAnimationManager>>& getAnimationManagers() const { return managers_; }

private:
    struct Reading;
    struct Shared;

    Node* readTop(const unsigned char* bytes, size_t size, Object* owner, const Size& rootContainerSize,
                  const std::string& name, const std::string& fullPath);
    // One document, top-level or nested; its manager joins `shared`'s list.
    Node* readDocument(const unsigned char* bytes, size_t size, const std::string& name, const Size& rootContainerSize,
                       Shared* shared);

    Ref<NodeLoaderLibrary> library_;
    MemberVariableAssigner* assigner_;
    SelectorResolver* resolver_;
    NodeLoaderListener* listener_;
    Object* owner_ = nullptr;  // not retained: the caller keeps it alive during the read
    Reading* reading_ = nullptr;
    std::vector<Ref<LayoutAnimationManager>> managers_;
    // The decoded form of the last document read, emptied, so that the next read decodes into
    // the room it has; a document read meanwhile (nested or re-entered) takes a new one.
    std::unique_ptr<LayoutDocumentView> spareDocument_;
};

}  // namespace engine
