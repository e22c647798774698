/*
 * Builds compressed reply bodies from XML text or fixture files, and renders converted replies as
 * one line of text for comparison. The building functions feed one another: fixture text gets the
 * optional prefix and then goes through zlib. In the other direction an XML fixture is parsed into
 * a dictionary, and a recursive writer prints such object trees.
 */
#include "support/ReplyBuilder.h"

#include "support/Harness.h"

#include "core/XmlParser.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <zlib.h>

#include <cstdio>

namespace support {

// The fourth element is the terminating zero, so building a std::string from the array yields just
// the three prefix bytes.
const char kReplyPrefix[4] = "\xEF\xBB\xBF";

std::string compress(const std::string& bytes, ReplyFraming framing)
{
    z_stream stream = {};
    // 15 window bits give a zlib frame; 16 more ask for a gzip one.
    const int windowBits = framing == ReplyFraming::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The bound covers the worst case for this stream's settings, including header and trailer, so
    // one deflate call with Z_FINISH can complete the whole input.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    // The cast only satisfies zlib's pointer type; deflate reads the input and does not change it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // Cuts the buffer from the worst-case size to the bytes really produced.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Empty signals failure without ambiguity, since even empty input compresses to a header and
    // trailer.
    return status == Z_STREAM_END ? out : std::string();
}

std::string gzipReply(const std::string& xml, bool withPrefix)
{
    return compress(withPrefix ? std::string(kReplyPrefix) + xml : xml);
}

std::string replyFixtureText(const std::string& name)
{
    return readFile(Harness::fixtureRoot() + "replies/" + name);
}

engine::Dictionary* convertedFixture(const std::string& path)
{
    XmlParser parser;
    if (!parser.parse(readFile(Harness::fixtureRoot() + path))) return nullptr;
    return parser.getDictionary();
}

std::string gzipReplyFixture(const std::string& name, bool withPrefix)
{
    const std::string xml = replyFixtureText(name);
    // Checked before compressing, because a missing fixture would otherwise become a valid
    // compressed body with no XML.
    return xml.empty() ? std::string() : gzipReply(xml, withPrefix);
}

namespace {

void quote(const std::string& text, std::string* out)
{
    out->push_back('"');
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fall into the
    // control character branch; they are copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out->push_back('\\');
            out->push_back(static_cast<char>(c));
        } else if (c == '\n') {
            *out += "\\n";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            *out += escaped;
        } else {
            out->push_back(static_cast<char>(c));
        }
    }
    out->push_back('"');
}

// Appends to one shared string while recursing through arrays and dictionaries. An object of
// another type prints as <object>, which is not JSON but keeps the difference visible in a
// comparison.
void write(const engine::Object* object, std::string* out)
{
    if (!object) {
        *out += "null";
    } else if (auto* string = dynamic_cast<const engine::String*>(object)) {
        quote(string->getString(), out);
    } else if (auto* array = dynamic_cast<const engine::Array*>(object)) {
        out->push_back('[');
        bool first = true;
        for (const engine::Object* element : *array) {
            if (!first) out->push_back(',');
            first = false;
            write(element, out);
        }
        out->push_back(']');
    } else if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        out->push_back('{');
        bool first = true;
        for (const engine::DictElement& element : *dictionary) {
            if (!first) out->push_back(',');
            first = false;
            quote(element.getStrKey(), out);
            out->push_back(':');
            write(element.getObject(), out);
        }
        out->push_back('}');
    } else {
        *out += "<object>";
    }
}

}  // namespace

std::string compactJson(const engine::Object* object)
{
    std::string out;
    write(object, &out);
    return out;
}

}  // namespace support
