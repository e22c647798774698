// XML text to engine dictionaries: the payload under the top-level "results" element,
// converted by the reply rules (`setDictOld`) or by the second rule set (`setDict`).
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Dictionary;
}

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class XmlParser {
public:
    // Deeper element nesting than this is refused by `parse` and by the conversions of a node
    // given from outside (no reply comes close).
    static constexpr int kMaxDepth = 256;

    XmlParser();
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    // Parses a copy of the text (CDATA kept as its own nodes, references expanded, line ends
    // normalised; comments, declarations and white-space-only text dropped). False, with one
    // log line, when the text is missing, not well formed or nested too deeply; the parser is
    // then empty.
    bool parse(const char* text);
    bool parse(const char* text, size_t length);
    bool parse(const std::string& text) { return parse(text.data(), text.size()); }
    // The same without the copy: the parser keeps the text and parses it in place, so a large
    // reply is held once.
    bool parse(std::string&& text);

    // A new autoreleased dictionary holding "results" converted by the reply rules; empty
    // (never null) when nothing was parsed or there is no top-level "results".
    // Each level is converted when it is first read (see `engine::PendingContent`): until then a
    // dictionary of the reply holds the reply's text and tree (retained, shared by all its
    // levels), so a value a caller keeps holds them until it is read or released. The parser
    // may be reused or destroyed meanwhile. Like every object, one thread at a time.
    engine::Dictionary* getDictionary();
    // The same with the second rule set.
    engine::Dictionary* getDictionaryNew();
    // The same two converted whole at once, holding nothing of the parser.
    engine::Dictionary* getDictionaryAtOnce();
    engine::Dictionary* getDictionaryNewAtOnce();
    // The first child `element` of the top-level "results" when it holds nothing but one leaf
    // element: a new autoreleased dictionary of that leaf's name and text (the value the reply
    // rules lift out of its element); null otherwise.
    engine::Dictionary* getOnlyLeafOf(const char* element);

    // The reply rules: a repeated element becomes an array from its second occurrence on, and
    // an element whose only child is a leaf is lifted into the parent's dictionary (except
    // when the element repeats: then each occurrence keeps its own dictionary).
    void setDictOld(engine::Dictionary* target, const pugi::xml_node& node);
    // The second rule set: repeated elements gathered into one array at once, leaf items as
    // plain strings, and an element with a single leaf child keeps its own level.
    void setDict(engine::Dictionary* target, const pugi::xml_node& node);
    // Both leave `target` as it was, with one log line, when `node` holds elements nested more
    // than `kMaxDepth` levels below it.

private:
    struct Tree;

    void forget();
    engine::Dictionary* convertAtOnce(bool newRules);

    std::unique_ptr<pugi::xml_document> document_;
    // The document read once into a flat array, with the text parsed in place that its names and
    // values point into: the conversions ask many questions of every node, and each question
    // asked of the document itself costs a library call. Shared with the pending dictionaries
    // made from it; a new parse starts a new one.
    engine::Ref<Tree> tree_;
};

// True when the XML text holds more than `limit` elements (start and empty-element tags; the
// markup inside comments and CDATA sections does not count). Reads no further than the element
// past the limit, and builds nothing.
bool xmlElementsExceed(const std::string& text, size_t limit);

// Reads, parses and converts a data file by the reply rules. The name resolves like every
// resource name. Null, with one log line, when the file cannot be read or does not parse.
engine::Dictionary* dictFromXml(const char* path);
