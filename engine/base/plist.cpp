/*
 * Turns property list XML into a tree of engine objects, from a memory buffer or a file. pugixml
 * parses the text first, then two functions that call each other build dictionaries and arrays
 * from its elements. The first malformed element ends the read: null travels up through the levels
 * with one message, and the entry point logs it with the origin's name. The file loaders add a
 * check that the root is of the kind asked for.
 */
#include "engine/base/plist.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

// Nesting deeper than any real plist is refused rather than recursed into.
constexpr int kMaxDepth = 256;

Object* readValue(const pugi::xml_node& node, int depth, std::string* error);

Dictionary* readDict(const pugi::xml_node& node, int depth, std::string* error)
{
    Dictionary* dict = Dictionary::create();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            *error = std::string("<") + child.name() + "> where a <key> was expected";
            return nullptr;
        }
        // The value is the next element after the key; other nodes between them, such as stray
        // text, are passed over.
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) {
            *error = std::string("key \"") + child.child_value() + "\" has no value";
            return nullptr;
        }
        Object* value = readValue(valueNode, depth + 1, error);
        if (!value) return nullptr;
        dict->setObject(value, child.child_value());
        // Moves onto the value, so that the loop's own step reaches the next key. Without it the
        // value element would be taken for a key and refused.
        child = valueNode;
    }
    return dict;
}

Object* readValue(const pugi::xml_node& node, int depth, std::string* error)
{
    // The root is at depth 0, so a value at depth 256 is still read and one at 257 is refused, be
    // it a container or plain text.
    if (depth > kMaxDepth) {
        *error = "nested too deeply";
        return nullptr;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDict(node, depth, error);
    if (std::strcmp(name, "array") == 0) {
        Array* array = Array::create();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            Object* value = readValue(child, depth + 1, error);
            if (!value) return nullptr;
            array->addObject(value);
        }
        return array;
    }
    // Booleans become text that both `boolValue` and `intValue` can read: "1" gives true or 1, "0"
    // gives false or 0.
    if (std::strcmp(name, "true") == 0) return String::create("1");
    if (std::strcmp(name, "false") == 0) return String::create("0");
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
        std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        // Numbers, dates and data keep their text as written, neither checked nor decoded here. An
        // element without text gives an empty String, not null, so it does not count as a failure.
        return String::create(node.child_value());
    }
    *error = std::string("unknown element <") + name + ">";
    return nullptr;
}

Object* readFile(const std::string& path)
{
    FileUtils* files = FileUtils::sharedFileUtils();
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(path.c_str(), "rb", &size);
    if (!bytes) {
        log("plist: cannot read \"%s\"", path.c_str());
        return nullptr;
    }
    Object* root = objectFromPlist(reinterpret_cast<const char*>(bytes), size, path);
    // pugixml parsed its own copy of the bytes, so the buffer can go whether or not the read
    // succeeded.
    delete[] bytes;
    return root;
}

}  // namespace

Object* objectFromPlist(const char* text, size_t length, const std::string& origin)
{
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text, length);
    if (!parsed) {
        log("plist: \"%s\" is not well-formed XML (%s at offset %ld)", origin.c_str(), parsed.description(),
            static_cast<long>(parsed.offset));
        return nullptr;
    }
    pugi::xml_node root = document.document_element();
    // Inside a plist element the first child element is the value. A root of any other name is
    // read as the value itself.
    if (root && std::strcmp(root.name(), "plist") == 0) {
        root = root.first_child();
        while (root && root.type() != pugi::node_element) root = root.next_sibling();
    }
    if (!root) {
        log("plist: \"%s\" holds no value", origin.c_str());
        return nullptr;
    }
    std::string error;
    Object* value = readValue(root, 0, &error);
    if (!value) log("plist: \"%s\" is malformed (%s)", origin.c_str(), error.c_str());
    return value;
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path)
{
    Object* root = readFile(path);
    auto* dict = dynamic_cast<Dictionary*>(root);
    // A null root has been logged by then, so this reports just a root of another kind.
    if (root && !dict) log("plist: \"%s\" has no dictionary at its root", path.c_str());
    return dict;
}

Array* Array::createWithContentsOfFile(const std::string& path)
{
    Object* root = readFile(path);
    auto* array = dynamic_cast<Array*>(root);
    if (root && !array) log("plist: \"%s\" has no array at its root", path.c_str());
    return array;
}

}  // namespace engine
