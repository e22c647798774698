// Replies for the legion-battle tests: XML bodies and fixture files through the reply parser.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace legiontest {

// The dictionary the reply parser makes of `<results>body</results>` (a "state" added when the
// body has none, so a one-element body keeps its element).
engine::Dictionary* reply(const std::string& body);
// The same of a whole fixture file below tests/fixtures/legionbattle/replies.
engine::Dictionary* fixtureReply(const std::string& name);

}  // namespace legiontest

namespace legiontest {

// The text of a fixture reply with every occurrence of `part` taken out.
std::string readReplyWithout(const std::string& name, const std::string& part);

}  // namespace legiontest

namespace legiontest {

// The dictionary the reply parser makes of a whole reply text.
engine::Dictionary* replyText(const std::string& xml);

}  // namespace legiontest
