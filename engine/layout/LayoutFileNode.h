// The placeholder of a nested layout file (class "CCBFile" in a layout): it holds the nested
// file's root until the reader puts that root in its place.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutFileNode : public Node {
public:
    static LayoutFileNode* create();
    ~LayoutFileNode() override;
    const char* getClassName() const override;

    // The nested root (retained); null until the "ccbFile" property is read.
    void setCCBFileNode(Node* node);
    Node* getCCBFileNode() const;

private:
    Ref<Node> fileNode_;
};

}  // namespace engine
