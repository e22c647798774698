/*
 * Builds the text by a pre-order walk: the public entry owns one output string, and the recursion
 * appends a node's line to it before going down to its children. The walk takes its lines from the
 * single-node formatter, so a node reads the same in a full dump as when it is described alone.
 */
#include "engine/scene/sceneDump.h"

#include "engine/scene/Node.h"

#include <cstdio>

namespace engine {

namespace {
// Shortest form that reads back the same float ("0.5", "179", "-1").
std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string pair(float first, float second)
{
    return "(" + number(first) + "," + number(second) + ")";
}

// `node` must not be null: `describeNode` accepts null, but the child loop dereferences it.
// `dumpSceneTree` checks the root.
void dumpInto(const Node* node, int depth, std::string* out)
{
    // A node at depth 3 starts after six spaces.
    out->append(static_cast<size_t>(depth) * 2, ' ');
    out->append(describeNode(node));
    out->push_back('\n');
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}
}  // namespace

std::string describeNode(const Node* node)
{
    if (!node) return std::string();
    std::string line = node->getClassName();
    line += " tag=" + std::to_string(node->getTag());
    if (!node->getName().empty()) line += " name=\"" + node->getName() + "\"";
    line += " pos=" + pair(node->getPositionX(), node->getPositionY());
    line += " size=" + pair(node->getContentSize().width, node->getContentSize().height);
    line += " anchor=" + pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    line += " scale=" + pair(node->getScaleX(), node->getScaleY());
    line += node->isVisible() ? " visible=1" : " visible=0";
    line += " opacity=" + std::to_string(node->getDisplayedOpacity());
    std::string extra = node->describeForDump();
    if (!extra.empty()) line += " " + extra;
    return line;
}

std::string dumpSceneTree(const Node* root)
{
    std::string out;
    if (root) dumpInto(root, 0, &out);
    return out;
}

}  // namespace engine
