// Game-reply bodies for tests: XML text compressed as the server sends it, and a one-line
// description of converted replies for comparing whole results.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
}

namespace support {

// The three bytes the server writes before the XML of every reply (a UTF-8 byte-order mark).
extern const char kReplyPrefix[4];

enum class ReplyFraming { Gzip, Zlib };

// `bytes` compressed with a gzip (or zlib) header and trailer.
std::string compress(const std::string& bytes, ReplyFraming framing = ReplyFraming::Gzip);
// A reply body: the prefix (unless `withPrefix` is false) and the XML, compressed with gzip.
std::string gzipReply(const std::string& xml, bool withPrefix = true);
// A reply body made from tests/fixtures/replies/<name>; empty when the fixture is missing.
std::string gzipReplyFixture(const std::string& name, bool withPrefix = true);
// The XML text of tests/fixtures/replies/<name>; empty when missing.
std::string replyFixtureText(const std::string& name);
// tests/fixtures/<path> converted as the reply pipeline converts a reply's XML, autoreleased;
// null when it is missing or does not parse.
engine::Dictionary* convertedFixture(const std::string& path);

// Compact JSON of dictionaries, arrays and strings, keys in their order, no white space:
// {"a":"1","b":["x","y"]}. "null" for a null object.
std::string compactJson(const engine::Object* object);

}  // namespace support
