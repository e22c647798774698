#include "legionbattle/legionTestSupport.h"

#include "core/XmlParser.h"
#include "support/Harness.h"

namespace legiontest {

engine::Dictionary* reply(const std::string& body)
{
    XmlParser parser;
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
