#include "engine/layout/LayoutAnimationManager.h"

#include "engine/scene/Node.h"

namespace engine {

LayoutAnimationManager* LayoutAnimationManager::create()
{
    auto* made = new LayoutAnimationManager();
    made->autorelease();
    return made;
}

LayoutAnimationManager::~LayoutAnimationManager() = default;

const LayoutSequence* LayoutAnimationManager::getSequence(uint32_t sequenceId) const
{
    for (const LayoutSequence& sequence : sequences_) {
        if (sequence.id == sequenceId) return &sequence;
    }
    return nullptr;
}

int LayoutAnimationManager::getSequenceId(const std::string& name) const
{
    for (const LayoutSequence& sequence : sequences_) {
        if (sequence.name == name) return static_cast<int>(sequence.id);
    }
    return -1;
}

std::vector<Node*> LayoutAnimationManager::getAnimatedNodes() const
{
    std::vector<Node*> out;
    for (const NodeEntry& entry : nodes_) {
        if (!entry.sequences.empty()) out.push_back(entry.node);
    }
    return out;
}

LayoutAnimationManager::NodeEntry* LayoutAnimationManager::entryFor(Node* node, bool create)
{
    for (NodeEntry& entry : nodes_) {
        if (entry.node.get() == node) return &entry;
    }
    if (!create) return nullptr;
    nodes_.push_back(NodeEntry());
    nodes_.back().node = node;
    return &nodes_.back();
}

const LayoutAnimationManager::NodeEntry* LayoutAnimationManager::entryFor(Node* node) const
{
    for (const NodeEntry& entry : nodes_) {
        if (entry.node.get() == node) return &entry;
    }
    return nullptr;
}

const LayoutNodeSequence* LayoutAnimationManager::getNodeSequence(Node* node, uint32_t sequenceId) const
{
    const NodeEntry* entry = entryFor(node);
    if (!entry) return nullptr;
    for (const LayoutNodeSequence& sequence : entry->sequences) {
        if (sequence.sequenceId == sequenceId) return &sequence;
    }
    return nullptr;
}

const LayoutValue* LayoutAnimationManager::getBaseValue(Node* node, const std::string& propertyName) const
{
    const NodeEntry* entry = entryFor(node);
    if (!entry) return nullptr;
    for (const BaseValue& base : entry->baseValues) {
        if (base.name == propertyName) return &base.value;
    }
    return nullptr;
}

std::vector<LayoutAnimationManager::Callback> LayoutAnimationManager::getCallbacks(uint32_t sequenceId) const
{
    for (const SequenceCallbacks& entry : callbacks_) {
        if (entry.sequenceId == sequenceId) return entry.callbacks;
    }
    return std::vector<Callback>();
}

void LayoutAnimationManager::setSequences(const std::vector<LayoutSequence>& sequences, int autoPlaySequenceId)
{
    sequences_ = sequences;
    autoPlaySequenceId_ = autoPlaySequenceId;
}

void LayoutAnimationManager::setRootNode(Node* root)
{
    root_ = root;
}

void LayoutAnimationManager::addNodeSequences(Node* node, const LayoutNodeSequence* sequences, size_t count)
{
    if (count == 0) return;
    NodeEntry* entry = entryFor(node, true);
    entry->sequences.insert(entry->sequences.end(), sequences, sequences + count);
}

void LayoutAnimationManager::setBaseValue(Node* node, const std::string& propertyName, const LayoutValue& value)
{
    NodeEntry* entry = entryFor(node, true);
    for (BaseValue& base : entry->baseValues) {
        if (base.name == propertyName) {
            base.value = value;
            return;
        }
    }
    entry->baseValues.push_back({propertyName, value});
}

void LayoutAnimationManager::moveAnimations(Node* from, Node* to)
{
    NodeEntry* source = entryFor(from, false);
    if (!source || from == to) return;
    // Keep the entry alive while `to` gets its own: pushing may move the vector.
    NodeEntry moved = std::move(*source);
    nodes_.erase(nodes_.begin() + (source - nodes_.data()));
    NodeEntry* target = entryFor(to, true);
    target->sequences.insert(target->sequences.end(), moved.sequences.begin(), moved.sequences.end());
    for (const BaseValue& base : moved.baseValues) setBaseValue(to, base.name, base.value);
}

void LayoutAnimationManager::setCallbacks(uint32_t sequenceId, const std::vector<Callback>& callbacks)
{
    for (SequenceCallbacks& entry : callbacks_) {
        if (entry.sequenceId == sequenceId) {
            entry.callbacks = callbacks;
            return;
        }
    }
    callbacks_.push_back({sequenceId, callbacks});
}

}  // namespace engine
