#include "engine/layout/missingPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

namespace {

struct Note {
    WeakRef<Node> node;  // tells a live node from a new one made at a freed node's address
    std::string picture;
};

struct Notes {
    std::map<const Node*, Note> byNode;
    size_t sweepAt = 64;  // dead nodes' notes are dropped when the notes grow past this
};

Notes& notes()
{
    static Notes all;
    return all;
}

void sweep(Notes& all)
{
    for (auto it = all.byNode.begin(); it != all.byNode.end();) {
        it = it->second.node.get() == it->first ? std::next(it) : all.byNode.erase(it);
    }
    all.sweepAt = std::max<size_t>(64, all.byNode.size() * 2);
}

}  // namespace

void noteMissingPicture(Node* node, const std::string& picture)
{
    if (!node || picture.empty()) return;
    Notes& all = notes();
    auto known = all.byNode.find(node);
    if (known != all.byNode.end() && known->second.node.get() == node) return;
    all.byNode[node] = Note{WeakRef<Node>(node), picture};
    if (all.byNode.size() > all.sweepAt) sweep(all);
}

std::string missingPictureOf(const Node* node)
{
    const Notes& all = notes();
    auto known = all.byNode.find(node);
    if (known == all.byNode.end() || known->second.node.get() != node) return std::string();
    return known->second.picture;
}

void forgetMissingPictures()
{
    notes().byNode.clear();
    notes().sweepAt = 64;
}

}  // namespace engine
