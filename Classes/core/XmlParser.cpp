#include "core/XmlParser.h"

#include "engine/base/Array.h"
#include "engine/base/Carver.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::Object;
using pugi::xml_node;

namespace {

// --- Helpers --------------------------------------------------------------------------------

constexpr uint32_t kNone = UINT32_MAX;

// The tree is built from objects with a count of 1 that their container adopts: only the root is
// autoreleased, so a large reply does not fill the autorelease pool with every value it holds.
// Each conversion carves its objects and their storage from blocks of its own (see `Carver`): a
// conversion made at once from a carver of its call, the levels of a pending reply, filled when
// read, from the carver its tree keeps.
engine::String* newString(std::string_view text)
{
    return engine::Carver::make<engine::String>(text.data(), text.size());
}

// The autoreleased dictionary a conversion returns, carved like everything in it.
Dictionary* newRoot()
{
    Dictionary* dictionary = engine::Carver::make<Dictionary>();
    dictionary->autorelease();
    return dictionary;
}

void adopt(Dictionary* dictionary, Object* value, std::string_view key)
{
    dictionary->setObject(value, key);
    value->release();
}

// For a key just looked up and found absent: stored without a second lookup.
void adoptNew(Dictionary* dictionary, Object* value, std::string_view key)
{
    dictionary->setNewObject(value, key);
    value->release();
}

void adopt(Array* array, Object* value)
{
    array->addObject(value);
    value->release();
}

// Whether `text` lies in [begin, end); false for an empty range.
bool inRange(const char* text, const char* begin, const char* end)
{
    const auto at = reinterpret_cast<uintptr_t>(text);
    return at >= reinterpret_cast<uintptr_t>(begin) && at < reinterpret_cast<uintptr_t>(end);
}

Dictionary* newDictionaryWith(Object* value, std::string_view key)
{
    auto* dictionary = engine::Carver::make<Dictionary>();
    adoptNew(dictionary, value, key);
    return dictionary;
}

// A new array of an existing value (shared) and a new one (adopted).
Array* newArrayOf(Object* existing, Object* added)
{
    auto* array = engine::Carver::make<Array>();
    array->addObject(existing);
    adopt(array, added);
    return array;
}

}  // namespace

// --- Tree -----------------------------------------------------------------------------------

// Nodes in document order, each knowing its next sibling; a node's first child, when it has one,
// comes right after it. Kept small: a large reply has a node for every element and text.
// It fills the pending dictionaries made from it, which retain it: the context of one names the
// rule set and, for the second, whether the node's parent counts as wide.
struct XmlParser::Tree : engine::PendingContent {
    static constexpr uint32_t kOldRules = 0, kNewRules = 1, kWideParent = 2;

    struct Node {
        uint32_t offset;  // from `base`: an element's (or other node's) name, or a text's value
        uint32_t length;  // of that text, measured once: every key and value needs it
        uint32_t next;    // the next sibling, kNone for the last
    };
    // Beside each node: its kind, and whether a child follows it.
    enum Flag : uint8_t { kElement = 1, kText = 2, kHasChild = 4 };

    class Builder;

    std::vector<Node> nodes;
    std::vector<uint8_t> flags;
    // The texts lie in [base, baseEnd): the parsed text itself, or `own` when they are copied
    // (a node given from outside, a text another encoding converted into the document's buffer).
    const char* base = nullptr;
    const char* baseEnd = nullptr;
    bool copying = false;
    std::string own;
    bool outside = false;  // a text met outside the range while not copying
    std::string parsed;    // the text parsed in place, when `base` points into it
    // Whether the conversions leave the levels below the one they fill pending.
    bool lazy = true;
    // The levels filled when read are carved from blocks of the reply's own, kept with the tree.
    mutable engine::Carver levels{engine::Carver::Kept{}};
    // Whether the top level's parent counts as wide for the second rule set: the document does,
    // and so does an element with two or more children.
    bool topParentIsWide = true;

    void clear()
    {
        nodes.clear();
        flags.clear();
        base = baseEnd = nullptr;
        copying = outside = false;
        own.clear();
        topParentIsWide = true;
    }

    // Copies every text into `own` from now on.
    void startCopying()
    {
        copying = true;
        own.clear();
    }
    // Once built: the copied texts stay where they are.
    void finishCopying()
    {
        if (copying) base = own.data();
    }

    void reserve(size_t count)
    {
        nodes.reserve(count);
        flags.reserve(count);
    }

    uint32_t append(const char* text, uint32_t length, uint8_t kind)
    {
        const auto index = static_cast<uint32_t>(nodes.size());
        uint32_t offset = 0;
        if (copying) {
            offset = static_cast<uint32_t>(own.size());
            own.append(text, length);
        } else if (length > 0) {
            if (inRange(text, base, baseEnd)) {
                offset = static_cast<uint32_t>(text - base);
            } else {
                outside = true;
            }
        }
        nodes.push_back({offset, length, kNone});
        flags.push_back(kind);
        return index;
    }

    // The node and its descendants, for the conversions of a node given from outside.
    void readSubtree(const xml_node& node);

    uint32_t firstChild(uint32_t node) const { return (flags[node] & kHasChild) ? node + 1 : kNone; }
    uint32_t nextSibling(uint32_t node) const { return nodes[node].next; }
    bool isElement(uint32_t node) const { return node != kNone && (flags[node] & kElement); }
    bool isText(uint32_t node) const { return node != kNone && (flags[node] & kText); }
    std::string_view text(uint32_t node) const { return {base + nodes[node].offset, nodes[node].length}; }
    std::string_view name(uint32_t node) const { return (flags[node] & kText) ? std::string_view("") : text(node); }

    // A dictionary with room for the keys a conversion stores: one per element child, except
    // that a run of children of one name (a list) takes one.
    Dictionary* newDictionaryFor(uint32_t node) const { return engine::Carver::make<Dictionary>(keysFor(node)); }
    unsigned keysFor(uint32_t node) const
    {
        unsigned keys = 0;
        std::string_view previous;
        for (uint32_t child = firstChild(node); child != kNone; child = nextSibling(child)) {
            if (!isElement(child)) continue;
            const std::string_view childName = text(child);
            if (keys == 0 || childName != previous) ++keys;
            previous = childName;
        }
        return keys;
    }

    // 0, 1, or 2 for "two or more": the rules only tell those apart.
    int childCount(uint32_t node) const
    {
        const uint32_t first = firstChild(node);
        if (first == kNone) return 0;
        return nextSibling(first) != kNone ? 2 : 1;
    }

    // The first top-level node of that name, or kNone.
    uint32_t topLevel(std::string_view wanted) const
    {
        for (uint32_t node = nodes.empty() ? kNone : 0; node != kNone; node = nextSibling(node)) {
            if (name(node) == wanted) return node;
        }
        return kNone;
    }

    // The value of the first text or CDATA child; empty when there is none.
    engine::String* newTextOf(uint32_t node) const
    {
        for (uint32_t child = firstChild(node); child != kNone; child = nextSibling(child)) {
            if (isText(child)) return newString(text(child));
        }
        return engine::Carver::make<engine::String>();
    }

    // The values of every text and CDATA child, in order; element children add nothing.
    engine::String* newJoinedTextOf(uint32_t node) const
    {
        std::string joined;
        for (uint32_t child = firstChild(node); child != kNone; child = nextSibling(child)) {
            if (isText(child)) joined += text(child);
        }
        return engine::Carver::make<engine::String>(std::move(joined));
    }

    // Whether an element name occurs more than once among the children of `parent`; counted
    // only when first asked, so a list is looked at once however many of its items ask.
    class RepeatedNames {
    public:
        RepeatedNames(const Tree& tree, uint32_t parent) : tree_(tree), parent_(parent) {}

        bool contains(std::string_view name)
        {
            if (!counted_) {
                counted_ = true;
                for (uint32_t child = tree_.firstChild(parent_); child != kNone; child = tree_.nextSibling(child)) {
                    if (tree_.isElement(child)) ++counts_[tree_.text(child)];
                }
            }
            auto it = counts_.find(name);
            return it != counts_.end() && it->second > 1;
        }

    private:
        const Tree& tree_;
        uint32_t parent_;
        bool counted_ = false;
        std::unordered_map<std::string_view, int> counts_;
    };

    // A leaf, or an element holding only text, stores its text under its name (nothing for a
    // nameless one) in both conversions; false for any other node, which is left to the caller.
    // `nameIsNew`: the caller has found the node's name absent from the target.
    bool convertLeaf(Dictionary* target, uint32_t node, bool nameIsNew = false) const;
    void convertOld(Dictionary* target, uint32_t node, bool nameIsNew = false) const;
    // A new dictionary (the caller owns it) holding the old conversion of `node`.
    Dictionary* newConvertedOld(uint32_t node) const;
    // `parentWide`: whether the node's parent counts as wide (see `topParentIsWide`).
    void convertNew(Dictionary* target, uint32_t node, bool parentWide) const;
    // A new dictionary (the caller owns it) holding the second conversion of `node`.
    Dictionary* newConvertedNew(uint32_t node, bool parentWide) const;
    // Whether the node has element children and all of them share `wanted` as their name.
    bool onlyElementsNamed(uint32_t node, std::string_view wanted) const;

    void fill(Dictionary* target, uint32_t node, uint32_t context) const override
    {
        engine::Carver::Resumed carving(levels);
        // Sized as the conversion at once sizes it, so a level read late holds no outgrown storage.
        target->reserve(keysFor(node));
        if (context & kNewRules) {
            convertNew(target, node, (context & kWideParent) != 0);
        } else {
            convertOld(target, node, true);
        }
    }
    Dictionary* newPending(uint32_t node, uint32_t context) const
    {
        // Filling never changes the tree; the dictionary only keeps it alive.
        return engine::Carver::make<Dictionary>(const_cast<Tree*>(this), node, context);
    }
};

// Appends every node a traversal meets, linking it to its parent and its previous sibling.
// Past the depth limit nothing more is stored, but the depth is still measured for the log line.
// A document parsed with its texts embedded in their elements gets each such text back as the
// element's first child, as if it had been parsed without.
class XmlParser::Tree::Builder : public pugi::xml_tree_walker {
public:
    // `embedded`: the range the embedded texts lie in; elements whose value lies elsewhere have none.
    Builder(Tree& tree, uint32_t topParent, int depthLimit, const char* embeddedBegin = nullptr,
            const char* embeddedEnd = nullptr)
        : tree_(tree),
          topParent_(topParent),
          depthLimit_(depthLimit),
          embeddedBegin_(embeddedBegin),
          embeddedEnd_(embeddedEnd)
    {
    }

    int deepest() const { return deepest_; }

    bool for_each(xml_node& node) override
    {
        const int level = depth();
        if (!add(level)) return true;
        uint8_t kind = 0;
        const char* text = nullptr;
        switch (node.type()) {
        case pugi::node_element:
            kind = kElement;
            text = node.name();
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            kind = kText;
            text = node.value();
            break;
        default:
            text = node.name();
            break;
        }
        store(level, text, kind);
        if (kind == kElement) {
            const char* value = node.value();
            if (inRange(value, embeddedBegin_, embeddedEnd_) && add(level + 1)) store(level + 1, value, kText);
        }
        return true;
    }

    // The first node of a subtree, standing where its parent would.
    static void appendRoot(Tree& tree, const xml_node& node)
    {
        const bool element = node.type() == pugi::node_element;
        const bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        const char* value = text ? node.value() : node.name();
        tree.append(value, static_cast<uint32_t>(std::char_traits<char>::length(value)),
                    element ? kElement : text ? kText : 0);
    }

private:
    // Counts a node on `level` into the depth; false once past the limit.
    bool add(int level)
    {
        if (level > deepest_) deepest_ = level;
        return deepest_ <= depthLimit_;
    }

    void store(int level, const char* text, uint8_t kind)
    {
        const auto length = static_cast<uint32_t>(std::char_traits<char>::length(text));
        const uint32_t index = tree_.append(text, length, kind);
        const auto at = static_cast<size_t>(level);
        // Deeper levels than this one are closed: `open_` holds the open node of each level.
        if (at < opened_) {
            tree_.nodes[open_[at]].next = index;
        } else {
            const uint32_t parent = at == 0 ? topParent_ : open_[at - 1];
            if (parent != kNone) tree_.flags[parent] |= kHasChild;
        }
        open_[at] = index;
        opened_ = at + 1;
    }

    Tree& tree_;
    uint32_t topParent_;
    int depthLimit_;
    const char* embeddedBegin_;
    const char* embeddedEnd_;
    int deepest_ = 0;
    // The latest node on each level down to the current one, the first `opened_` of them; a
    // level past the limit stores nothing.
    std::vector<uint32_t> open_ = std::vector<uint32_t>(static_cast<size_t>(depthLimit_) + 2);
    size_t opened_ = 0;
};

void XmlParser::Tree::readSubtree(const xml_node& node)
{
    clear();
    if (!node) return;
    xml_node parent = node.parent();
    topParentIsWide = parent.type() == pugi::node_document || (parent.first_child() && parent.first_child().next_sibling());
    startCopying();
    Builder::appendRoot(*this, node);
    // The node stands where "results" stands in a parsed reply; its children are one level down.
    Builder builder(*this, 0, kMaxDepth - 1);
    xml_node root = node;
    root.traverse(builder);
    finishCopying();
    // The conversions recurse once per level, so a node handed in from outside keeps the limit too.
    if (builder.deepest() > kMaxDepth - 1) {
        engine::log("xml: elements nested too deeply (%d levels below <%s>)", builder.deepest() + 1, node.name());
        clear();
    }
}

bool XmlParser::Tree::convertLeaf(Dictionary* target, uint32_t node, bool nameIsNew) const
{
    const uint32_t first = firstChild(node);
    if (first != kNone && (nextSibling(first) != kNone || isElement(first))) return false;
    const std::string_view nodeName = name(node);
    if (nodeName.empty()) return true;
    if (nameIsNew) {
        adoptNew(target, newTextOf(node), nodeName);
    } else {
        adopt(target, newTextOf(node), nodeName);
    }
    return true;
}

Dictionary* XmlParser::Tree::newConvertedOld(uint32_t node) const
{
    if (lazy) return newPending(node, kOldRules);
    Dictionary* inner = newDictionaryFor(node);
    convertOld(inner, node, true);  // a new dictionary holds no name yet
    return inner;
}

void XmlParser::Tree::convertOld(Dictionary* target, uint32_t node, bool nameIsNew) const
{
    if (convertLeaf(target, node, nameIsNew)) return;
    const uint32_t first = firstChild(node);
    const auto store = [&](Object* value) {
        if (nameIsNew) {
            adoptNew(target, value, name(node));
        } else {
            adopt(target, value, name(node));
        }
    };

    // One element child E.
    if (nextSibling(first) == kNone) {
        const uint32_t e = first;
        const std::string_view eName = name(e);
        const uint32_t g = firstChild(e);
        if (isElement(g)) {
            Dictionary* inner = newConvertedOld(e);
            if (isElement(firstChild(g)) && inner->objectForKey(eName)) {
                store(inner);
            } else {
                store(newDictionaryWith(inner, eName));
            }
            return;
        }
        // E is a leaf: lifted into the target, unless that would overwrite a key.
        if (target->objectForKey(eName)) {
            store(newDictionaryWith(newTextOf(e), eName));
        } else {
            adoptNew(target, newTextOf(e), eName);
        }
        return;
    }

    // Two or more children.
    RepeatedNames repeated(*this, node);
    for (uint32_t child = first; child != kNone; child = nextSibling(child)) {
        // Text between elements has no name and gives no key.
        if (!isElement(child)) continue;
        const std::string_view childName = text(child);
        Object* existing = target->objectForKey(childName);

        if (!existing) {
            const uint32_t grandchild = firstChild(child);
            if (grandchild == kNone || nextSibling(grandchild) == kNone) {
                // The first item of a list whose items each hold one leaf would be lifted
                // into the target and lost as an item; it keeps its own dictionary instead.
                if (isElement(grandchild) && !isElement(firstChild(grandchild)) && repeated.contains(childName)) {
                    const std::string_view leafName = text(grandchild);
                    if (!target->objectForKey(leafName)) {
                        adoptNew(target, newDictionaryWith(newTextOf(grandchild), leafName), childName);
                        continue;
                    }
                }
                convertOld(target, child, true);
            } else if (isText(grandchild)) {
                adoptNew(target, newJoinedTextOf(child), childName);
            } else {
                adoptNew(target, newConvertedOld(child), childName);
            }
            continue;
        }

        // A repeated element: an array from the second occurrence on, its items shaped by
        // the first one.
        if (auto* array = engine::objectAs<Array>(existing)) {
            Object* head = array->objectAtIndex(0);
            if (engine::objectAs<Dictionary>(head)) {
                adopt(array, newConvertedOld(child));
            } else if (engine::objectAs<engine::String>(head)) {
                adopt(array, newTextOf(child));
            }
        } else if (engine::objectAs<Dictionary>(existing)) {
            adopt(target, newArrayOf(existing, newConvertedOld(child)), childName);
        } else if (engine::objectAs<engine::String>(existing)) {
            adopt(target, newArrayOf(existing, newTextOf(child)), childName);
        }
    }
}

Dictionary* XmlParser::Tree::newConvertedNew(uint32_t node, bool parentWide) const
{
    if (lazy) return newPending(node, kNewRules | (parentWide ? kWideParent : 0));
    auto* inner = engine::Carver::make<Dictionary>();
    convertNew(inner, node, parentWide);
    return inner;
}

bool XmlParser::Tree::onlyElementsNamed(uint32_t node, std::string_view wanted) const
{
    bool any = false;
    for (uint32_t child = firstChild(node); child != kNone; child = nextSibling(child)) {
        if (!isElement(child)) continue;
        if (text(child) != wanted) return false;
        any = true;
    }
    return any;
}

void XmlParser::Tree::convertNew(Dictionary* target, uint32_t node, bool parentWide) const
{
    if (convertLeaf(target, node)) return;
    const uint32_t first = firstChild(node);

    // One element child: it keeps a level of its own under the node's name.
    if (nextSibling(first) == kNone) {
        adopt(target, newConvertedNew(first, false), name(node));
        return;
    }

    // Children grouped by name, in the order each name first appears.
    std::vector<std::vector<uint32_t>> groups;
    std::unordered_map<std::string_view, size_t> groupOfName;
    for (uint32_t child = first; child != kNone; child = nextSibling(child)) {
        if (!isElement(child)) continue;
        auto inserted = groupOfName.emplace(text(child), groups.size());
        if (inserted.second) groups.emplace_back();
        groups[inserted.first->second].push_back(child);
    }

    const bool wide = parentWide;
    // Under an only child the arrays are wrapped in one dictionary under the node's name;
    // every repeated name goes into that one wrapper, so none replaces another.
    // Held here as well: a later child of the same name as the node could replace it.
    engine::Ref<Dictionary> wrapper;

    for (const std::vector<uint32_t>& group : groups) {
        const std::string_view groupName = text(group.front());
        if (group.size() >= 2) {
            auto* items = engine::Carver::make<Array>();
            for (uint32_t child : group) {
                // An item whose conversion holds only its own name stands for that value. When
                // levels are left pending this is told from the tree, so an item is not filled to
                // find out: a leaf holds its text, an element with one child that child's level,
                // and one with more holds one key per name among its element children.
                const uint32_t itemFirst = firstChild(child);
                if (lazy && (itemFirst == kNone || (nextSibling(itemFirst) == kNone && !isElement(itemFirst)))) {
                    adopt(items, newTextOf(child));
                    continue;
                }
                if (lazy && nextSibling(itemFirst) == kNone) {
                    adopt(items, newConvertedNew(itemFirst, false));
                    continue;
                }
                Dictionary* inner = newConvertedNew(child, true);
                Object* only = (!lazy || onlyElementsNamed(child, groupName)) && inner->count() == 1
                                   ? inner->objectForKey(groupName)
                                   : nullptr;
                items->addObject(only ? only : inner);
                inner->release();
            }
            if (wide) {
                adopt(target, items, groupName);
            } else {
                if (!wrapper) {
                    auto* made = engine::Carver::make<Dictionary>();
                    wrapper = made;
                    adopt(target, made, name(node));
                }
                adopt(wrapper.get(), items, groupName);
            }
            continue;
        }

        const uint32_t child = group.front();
        if (childCount(child) <= 1) {
            convertNew(target, child, true);
        } else if (isText(firstChild(child))) {
            adopt(target, newJoinedTextOf(child), groupName);
        } else {
            adopt(target, newConvertedNew(child, true), groupName);
        }
    }
}

// --- Parsing --------------------------------------------------------------------------------

XmlParser::XmlParser() : document_(new pugi::xml_document())
{
    forget();
}

XmlParser::~XmlParser() = default;

// Empty, as after a failed parse.
void XmlParser::forget()
{
    document_->reset();
    // Pending dictionaries of the last reply may still read its tree: they keep it, and the
    // parser starts a new one.
    Tree* tree = new Tree();
    tree_ = tree;
    tree->release();  // `tree_` holds it now
}

bool XmlParser::parse(const char* text)
{
    return parse(text, text ? std::char_traits<char>::length(text) : 0);
}

bool XmlParser::parse(const char* text, size_t length)
{
    if (!text) {
        forget();
        engine::log("xml: nothing to parse (null text)");
        return false;
    }
    // Refused before the copy: the tree measures its texts in 32 bits.
    if (length > UINT32_MAX) {
        forget();
        engine::log("xml: text too large to read (%zu bytes)", length);
        return false;
    }
    return parse(std::string(text, length));
}

bool xmlElementsExceed(const std::string& text, size_t limit)
{
    size_t elements = 0;
    size_t at = text.find('<');
    while (at != std::string::npos && at + 1 < text.size()) {
        const char next = text[at + 1];
        size_t resume = at + 1;
        if (text.compare(at, 4, "<!--") == 0) {
            resume = text.find("-->", at + 4);
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            resume = text.find("]]>", at + 9);
        } else if (next != '/' && next != '!' && next != '?') {
            if (++elements > limit) return true;
        }
        if (resume == std::string::npos) break;
        at = text.find('<', resume);
    }
    return false;
}

bool XmlParser::parse(std::string&& text)
{
    forget();
    if (text.size() > UINT32_MAX) {
        engine::log("xml: text too large to read (%zu bytes)", text.size());
        return false;
    }
    // Every node but a text between elements starts with a '<' (an end tag has one too), so the
    // count is room for the tree at once in all but mixed content; read before parsing, which
    // writes over some of them.
    const size_t nodesExpected = static_cast<size_t>(std::count(text.begin(), text.end(), '<')) + 1;
    // The text is parsed in place and kept, so that the tree's names and values stay valid after
    // the document's nodes are freed below. An element's only text is kept in the element
    // itself, which spares the document a node for every leaf.
    std::string& parsed = tree_->parsed;
    parsed = std::move(text);
    pugi::xml_parse_result result = document_->load_buffer_inplace(
        &parsed[0], parsed.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_auto);
    const char* begin = parsed.data();
    const char* end = begin + parsed.size();
    const char* rootName = result ? document_->document_element().name() : nullptr;
    if (result && !inRange(rootName, begin, end)) {
        // Text in another encoding was converted into a buffer the document owns, where an
        // embedded text cannot be told from none: parsed again without embedding, and the
        // tree keeps copies of its texts. Converting left the text as it was.
        document_->reset();
        result = document_->load_buffer_inplace(&parsed[0], parsed.size(), pugi::parse_default, pugi::encoding_auto);
        begin = end = nullptr;
    }
    if (!result) {
        forget();
        engine::log("xml: not well formed (%s at offset %lld)", result.description(),
                    static_cast<long long>(result.offset));
        return false;
    }
    tree_->reserve(nodesExpected);
    tree_->base = begin;
    tree_->baseEnd = end;
    if (!begin) tree_->startCopying();
    Tree::Builder builder(*tree_, kNone, kMaxDepth, begin, end);
    document_->traverse(builder);
    if (tree_->outside) {
        // A text the parser placed elsewhere than the parsed text: every text copied instead.
        tree_->clear();
        tree_->reserve(nodesExpected);
        tree_->startCopying();
        Tree::Builder copier(*tree_, kNone, kMaxDepth, begin, end);
        document_->traverse(copier);
    }
    tree_->finishCopying();
    // The conversions recurse once per level; refusing absurd nesting keeps the stack safe.
    if (builder.deepest() > kMaxDepth) {
        forget();
        engine::log("xml: elements nested too deeply (%d levels)", builder.deepest());
        return false;
    }
    // The nodes take several times the text's size and the conversions read only the tree, so
    // they go before any dictionary is made; so does the text when the tree holds copies.
    document_->reset();
    if (tree_->copying) std::string().swap(parsed);
    return true;
}

// --- Conversion -----------------------------------------------------------------------------

// Only the root is made here, from the heap: the levels are carved as they are filled.
Dictionary* XmlParser::getDictionary()
{
    const uint32_t results = tree_->topLevel("results");
    if (results == kNone) return Dictionary::create();
    Dictionary* dictionary = tree_->newPending(results, Tree::kOldRules);
    dictionary->autorelease();
    return dictionary;
}

Dictionary* XmlParser::getDictionaryNew()
{
    const uint32_t results = tree_->topLevel("results");
    if (results == kNone) return Dictionary::create();
    Dictionary* dictionary =
        tree_->newPending(results, Tree::kNewRules | (tree_->topParentIsWide ? Tree::kWideParent : 0));
    dictionary->autorelease();
    return dictionary;
}

Dictionary* XmlParser::convertAtOnce(bool newRules)
{
    engine::Carver carver;
    Dictionary* dictionary = newRoot();
    const uint32_t results = tree_->topLevel("results");
    if (results == kNone) return dictionary;
    tree_->lazy = false;
    if (newRules) {
        tree_->convertNew(dictionary, results, tree_->topParentIsWide);
    } else {
        tree_->convertOld(dictionary, results);
    }
    tree_->lazy = true;
    return dictionary;
}

Dictionary* XmlParser::getDictionaryAtOnce()
{
    return convertAtOnce(false);
}

Dictionary* XmlParser::getDictionaryNewAtOnce()
{
    return convertAtOnce(true);
}

Dictionary* XmlParser::getOnlyLeafOf(const char* element)
{
    const uint32_t results = tree_->topLevel("results");
    if (results == kNone || !element) return nullptr;
    const std::string_view wanted(element);
    uint32_t holder = tree_->firstChild(results);
    while (holder != kNone && !(tree_->isElement(holder) && tree_->text(holder) == wanted)) holder = tree_->nextSibling(holder);
    if (holder == kNone) return nullptr;
    const uint32_t leaf = tree_->firstChild(holder);
    if (!tree_->isElement(leaf) || tree_->nextSibling(leaf) != kNone || tree_->isElement(tree_->firstChild(leaf))) {
        return nullptr;
    }
    engine::Carver carver;
    Dictionary* dictionary = newRoot();
    adoptNew(dictionary, tree_->newTextOf(leaf), tree_->text(leaf));
    return dictionary;
}

// A node given from outside is converted whole: its tree lives only for the call.
void XmlParser::setDictOld(Dictionary* target, const xml_node& node)
{
    engine::Ref<Tree> tree = new Tree();
    tree->release();  // `tree` holds it now
    tree->readSubtree(node);
    if (tree->nodes.empty()) return;
    tree->lazy = false;
    engine::Carver carver;
    tree->convertOld(target, 0);
}

void XmlParser::setDict(Dictionary* target, const xml_node& node)
{
    engine::Ref<Tree> tree = new Tree();
    tree->release();  // `tree` holds it now
    tree->readSubtree(node);
    if (tree->nodes.empty()) return;
    tree->lazy = false;
    engine::Carver carver;
    tree->convertNew(target, 0, tree->topParentIsWide);
}

// --- Data files -----------------------------------------------------------------------------

engine::Dictionary* dictFromXml(const char* path)
{
    if (!path) {
        engine::log("xml: no data file named (null path)");
        return nullptr;
    }
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::string fullPath = files->fullPathForFilename(path);
    unsigned long size = 0;
    unsigned char* data = files->getFileData(fullPath.c_str(), "rb", &size);
    if (!data) {
        engine::log("xml: data file cannot be read (%s)", path);
        return nullptr;
    }
    XmlParser parser;
    bool parsed = parser.parse(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (!parsed) {
        engine::log("xml: data file does not parse (%s)", path);
        return nullptr;
    }
    return parser.getDictionary();
}
