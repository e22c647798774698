// The timelines of one layout document: its sequences with their callback and sound channels,
// the keyframes of every animated node and the base values of animated properties. Kept as
// read; nothing here plays them.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/layout/LayoutDocument.h"

#include <string>
#include <vector>

namespace engine {

class Node;

class LayoutAnimationManager : public Object {
public:
    // A callback keyframe with what it resolved to; `selector` is null when nothing resolved.
    struct Callback {
        float time = 0;
        std::string selectorName;
        uint32_t targetType = 0;
        Object* target = nullptr;  // not retained: the document root or the owner
        CallFuncNSelector selector = nullptr;
    };

    static LayoutAnimationManager* create();
    ~LayoutAnimationManager() override;

    const std::vector<LayoutSequence>& getSequences() const { return sequences_; }
    // Null when no sequence has the id.
    const LayoutSequence* getSequence(uint32_t sequenceId) const;
    // -1 when no sequence has the name.
    int getSequenceId(const std::string& name) const;
    // -1: none.
    int getAutoPlaySequenceId() const { return autoPlaySequenceId_; }
    // The root node of the document (for a nested file, its own root).
    Node* getRootNode() const { return root_; }

    // Nodes with animation entries, in reading order.
    std::vector<Node*> getAnimatedNodes() const;
    // The node's animated properties in that sequence; null when it has no entry for it.
    const LayoutNodeSequence* getNodeSequence(Node* node, uint32_t sequenceId) const;
    // The value an animated property has outside the sequences; null when none was read.
    const LayoutValue* getBaseValue(Node* node, const std::string& propertyName) const;
    // The sequence's callback keyframes in time order; empty for an unknown id.
    std::vector<Callback> getCallbacks(uint32_t sequenceId) const;

    // --- Filled by the reader ---
    void setSequences(const std::vector<LayoutSequence>& sequences, int autoPlaySequenceId);
    void setRootNode(Node* root);
    void addNodeSequences(Node* node, const LayoutNodeSequence* sequences, size_t count);
    void setBaseValue(Node* node, const std::string& propertyName, const LayoutValue& value);
    // A nested file's root takes over what was read for its placeholder.
    void moveAnimations(Node* from, Node* to);
    void setCallbacks(uint32_t sequenceId, const std::vector<Callback>& callbacks);

private:
    struct BaseValue {
        std::string name;
        LayoutValue value;
    };
    struct NodeEntry {
        Ref<Node> node;
        std::vector<LayoutNodeSequence> sequences;
        std::vector<BaseValue> baseValues;
    };
    struct SequenceCallbacks {
        uint32_t sequenceId;
        std::vector<Callback> callbacks;
    };

    NodeEntry* entryFor(Node* node, bool create);
    const NodeEntry* entryFor(Node* node) const;

    std::vector<LayoutSequence> sequences_;
    int autoPlaySequenceId_ = -1;
    Ref<Node> root_;
    std::vector<NodeEntry> nodes_;
    std::vector<SequenceCallbacks> callbacks_;
};

}  // namespace engine
