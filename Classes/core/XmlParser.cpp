#include "core/XmlParser.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <pugixml.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

using engine::Array;
using engine::Dictionary;
using engine::Object;
using pugi::xml_node;

namespace {

// --- Helpers --------------------------------------------------------------------------------

bool isElement(const xml_node& node)
{
    return node && node.type() == pugi::node_element;
}

bool isText(const xml_node& node)
{
    return node && (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata);
}

// 0, 1, or 2 for "two or more": the rules only tell those apart.
int childCount(const xml_node& node)
{
    xml_node first = node.first_child();
    if (!first) return 0;
    return first.next_sibling() ? 2 : 1;
}

// The tree is built from objects with a count of 1 that their container adopts: only the root is
// autoreleased, so a large reply does not fill the autorelease pool with every value it holds.
engine::String* newString(const char* text)
{
    return new engine::String(text, std::char_traits<char>::length(text));
}

void adopt(Dictionary* dictionary, Object* value, std::string_view key)
{
    dictionary->setObject(value, key);
    value->release();
}

void adopt(Array* array, Object* value)
{
    array->addObject(value);
    value->release();
}

// The value of the first text or CDATA child; empty when there is none.
engine::String* newTextOf(const xml_node& node)
{
    return newString(node.child_value());
}

// The values of every text and CDATA child, in order; element children add nothing.
engine::String* newJoinedTextOf(const xml_node& node)
{
    std::string joined;
    for (xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (isText(child)) joined += child.value();
    }
    return new engine::String(std::move(joined));
}

Dictionary* newDictionaryWith(Object* value, std::string_view key)
{
    auto* dictionary = new Dictionary();
    adopt(dictionary, value, key);
    return dictionary;
}

// A new array of an existing value (shared) and a new one (adopted).
Array* newArrayOf(Object* existing, Object* added)
{
    auto* array = new Array();
    array->addObject(existing);
    adopt(array, added);
    return array;
}

// Element names among the children of one element that occur more than once; counted only
// when first asked, so a list is looked at once however many of its items ask.
class RepeatedNames {
public:
    explicit RepeatedNames(const xml_node& parent) : parent_(parent) {}

    bool contains(const char* name)
    {
        if (!counted_) {
            counted_ = true;
            for (xml_node child = parent_.first_child(); child; child = child.next_sibling()) {
                if (isElement(child)) ++counts_[std::string_view(child.name())];
            }
        }
        auto it = counts_.find(std::string_view(name));
        return it != counts_.end() && it->second > 1;
    }

private:
    xml_node parent_;
    bool counted_ = false;
    std::unordered_map<std::string_view, int> counts_;
};

// The deepest element nesting of the document, walked without recursion.
int nestingDepth(const pugi::xml_document& document)
{
    int depth = 0;
    int deepest = 0;
    xml_node node = document.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            if (depth > deepest) deepest = depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == document) return deepest;
        }
        if (node) node = node.next_sibling();
    }
    return deepest;
}

}  // namespace

// --- Parsing --------------------------------------------------------------------------------

XmlParser::XmlParser() : document_(new pugi::xml_document())
{
}

XmlParser::~XmlParser() = default;

bool XmlParser::parse(const char* text)
{
    if (!text) {
        document_->reset();
        engine::log("xml: nothing to parse (null text)");
        return false;
    }
    return parse(text, std::char_traits<char>::length(text));
}

bool XmlParser::parse(const char* text, size_t length)
{
    document_->reset();
    if (!text) {
        engine::log("xml: nothing to parse (null text)");
        return false;
    }
    pugi::xml_parse_result result = document_->load_buffer(text, length, pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        document_->reset();
        engine::log("xml: not well formed (%s at offset %lld)", result.description(),
                    static_cast<long long>(result.offset));
        return false;
    }
    // The conversions recurse once per level; refusing absurd nesting keeps the stack safe.
    int depth = nestingDepth(*document_);
    if (depth > kMaxDepth) {
        document_->reset();
        engine::log("xml: elements nested too deeply (%d levels)", depth);
        return false;
    }
    return true;
}

// --- Conversion -----------------------------------------------------------------------------

Dictionary* XmlParser::getDictionary()
{
    Dictionary* dictionary = Dictionary::create();
    xml_node results = document_->child("results");
    if (results) setDictOld(dictionary, results);
    return dictionary;
}

Dictionary* XmlParser::getDictionaryNew()
{
    Dictionary* dictionary = Dictionary::create();
    xml_node results = document_->child("results");
    if (results) setDict(dictionary, results);
    return dictionary;
}

void XmlParser::setDictOld(Dictionary* target, const xml_node& node)
{
    xml_node first = node.first_child();

    // A leaf (or an element holding only text): its text under its name.
    if (!first || (!first.next_sibling() && !isElement(first))) {
        const char* name = node.name();
        if (*name) adopt(target, newTextOf(node), name);
        return;
    }

    // One element child E.
    if (!first.next_sibling()) {
        const xml_node& e = first;
        const std::string_view eName = e.name();
        xml_node g = e.first_child();
        if (isElement(g)) {
            auto* inner = new Dictionary();
            setDictOld(inner, e);
            if (isElement(g.first_child()) && inner->objectForKey(eName)) {
                adopt(target, inner, node.name());
            } else {
                adopt(target, newDictionaryWith(inner, eName), node.name());
            }
            return;
        }
        // E is a leaf: lifted into the target, unless that would overwrite a key.
        if (target->objectForKey(eName)) {
            adopt(target, newDictionaryWith(newTextOf(e), eName), node.name());
        } else {
            adopt(target, newTextOf(e), eName);
        }
        return;
    }

    // Two or more children.
    RepeatedNames repeated(node);
    for (xml_node child = first; child; child = child.next_sibling()) {
        // Text between elements has no name and gives no key.
        if (!isElement(child)) continue;
        const char* name = child.name();
        Object* existing = target->objectForKey(name);

        if (!existing) {
            xml_node grandchild = child.first_child();
            if (!grandchild || !grandchild.next_sibling()) {
                // The first item of a list whose items each hold one leaf would be lifted
                // into the target and lost as an item; it keeps its own dictionary instead.
                if (isElement(grandchild) && !isElement(grandchild.first_child()) &&
                    repeated.contains(name)) {
                    const char* leafName = grandchild.name();
                    if (!target->objectForKey(leafName)) {
                        adopt(target, newDictionaryWith(newTextOf(grandchild), leafName), name);
                        continue;
                    }
                }
                setDictOld(target, child);
            } else if (isText(grandchild)) {
                adopt(target, newJoinedTextOf(child), name);
            } else {
                auto* inner = new Dictionary();
                setDictOld(inner, child);
                adopt(target, inner, name);
            }
            continue;
        }

        // A repeated element: an array from the second occurrence on, its items shaped by
        // the first one.
        if (auto* array = dynamic_cast<Array*>(existing)) {
            Object* head = array->objectAtIndex(0);
            if (dynamic_cast<Dictionary*>(head)) {
                auto* inner = new Dictionary();
                setDictOld(inner, child);
                adopt(array, inner);
            } else if (dynamic_cast<engine::String*>(head)) {
                adopt(array, newTextOf(child));
            }
        } else if (dynamic_cast<Dictionary*>(existing)) {
            auto* inner = new Dictionary();
            setDictOld(inner, child);
            adopt(target, newArrayOf(existing, inner), name);
        } else if (dynamic_cast<engine::String*>(existing)) {
            adopt(target, newArrayOf(existing, newTextOf(child)), name);
        }
    }
}

void XmlParser::setDict(Dictionary* target, const xml_node& node)
{
    xml_node first = node.first_child();

    if (!first || (!first.next_sibling() && !isElement(first))) {
        const char* name = node.name();
        if (*name) adopt(target, newTextOf(node), name);
        return;
    }

    // One element child: it keeps a level of its own under the node's name.
    if (!first.next_sibling()) {
        auto* inner = new Dictionary();
        target->setObject(inner, node.name());
        inner->release();  // the target holds it now
        setDict(inner, first);
        return;
    }

    // Children grouped by name, in the order each name first appears.
    std::vector<std::vector<xml_node>> groups;
    std::unordered_map<std::string_view, size_t> groupOfName;
    for (xml_node child = first; child; child = child.next_sibling()) {
        if (!isElement(child)) continue;
        auto inserted = groupOfName.emplace(std::string_view(child.name()), groups.size());
        if (inserted.second) groups.emplace_back();
        groups[inserted.first->second].push_back(child);
    }

    xml_node parent = node.parent();
    const bool parentIsWide = parent.type() == pugi::node_document || childCount(parent) >= 2;
    // Under an only child the arrays are wrapped in one dictionary under the node's name;
    // every repeated name goes into that one wrapper, so none replaces another.
    // Held here as well: a later child of the same name as the node could replace it.
    engine::Ref<Dictionary> wrapper;

    for (const std::vector<xml_node>& group : groups) {
        const std::string_view name = group.front().name();
        if (group.size() >= 2) {
            auto* items = new Array();
            for (const xml_node& child : group) {
                auto* inner = new Dictionary();
                setDict(inner, child);
                Object* only = inner->count() == 1 ? inner->objectForKey(name) : nullptr;
                items->addObject(only ? only : inner);
                inner->release();
            }
            if (parentIsWide) {
                adopt(target, items, name);
            } else {
                if (!wrapper) {
                    auto* made = new Dictionary();
                    wrapper = made;
                    adopt(target, made, node.name());
                }
                adopt(wrapper.get(), items, name);
            }
            continue;
        }

        const xml_node& child = group.front();
        if (childCount(child) <= 1) {
            setDict(target, child);
        } else if (isText(child.first_child())) {
            adopt(target, newJoinedTextOf(child), name);
        } else {
            auto* inner = new Dictionary();
            setDict(inner, child);
            adopt(target, inner, name);
        }
    }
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
