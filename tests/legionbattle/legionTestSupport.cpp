/*
 * Turns reply text into the dictionaries that the legion-battle tests feed to the game code. Each
 * parsing helper uses its own XmlParser, so nothing carries over between replies, while
 * readReplyWithout only edits text whose result can go on to replyText.
 */
#include "legionbattle/legionTestSupport.h"

#include "core/XmlParser.h"
#include "support/Harness.h"

namespace legiontest {

engine::Dictionary* reply(const std::string& body)
{
    XmlParser parser;
    // A state tag anywhere in the body, even a nested one, stops the default of 1 from being
    // appended.
    const bool hasState = body.find("<state>") != std::string::npos;
    parser.parse("<results>" + body + (hasState ? "" : "<state>1</state>") + "</results>");
    return parser.getDictionary();
}

engine::Dictionary* fixtureReply(const std::string& name)
{
    XmlParser parser;
    parser.parse(support::readFile(support::Harness::fixtureRoot() + "/legionbattle/replies/" + name));
    return parser.getDictionary();
}

}  // namespace legiontest

namespace legiontest {

std::string readReplyWithout(const std::string& name, const std::string& part)
{
    std::string text = support::readFile(support::Harness::fixtureRoot() + "/legionbattle/replies/" + name);
    // An empty part would be found at 0 every time and erase nothing, so the loop below would
    // never end.
    if (part.empty()) return text;
    // The search restarts from the beginning after each cut, so a match formed by a cut goes too:
    // taking "ab" out of "aabb" leaves nothing.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

}  // namespace legiontest

namespace legiontest {

engine::Dictionary* replyText(const std::string& xml)
{
    XmlParser parser;
    parser.parse(xml);
    return parser.getDictionary();
}

}  // namespace legiontest
