// Shared by the silver-mine battle tests: replies written as XML, and records described in one line.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class WKSilverBattleXmlInfo;

namespace silvertest {

// The dictionary of "<results>" + `body` + "</results>" as the reply pipeline converts it; a
// "<state>1</state>" is added when the body has none.
engine::Dictionary* reply(const std::string& body);

// One part of a battle state in one line.
enum class Part { Cells, Self, Shadows, Buffs, Nations, Message, Inspire, Detect, DetectCost, ShadowCost };
std::string describe(WKSilverBattleXmlInfo* state, Part part);

}  // namespace silvertest
