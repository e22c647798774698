/*
 * Parses XML reply text into a dictionary and boils the records of a battle state down to short
 * strings, so a test can compare a whole part with one literal. Parts made of rows go through a
 * shared row formatter with a lambda per record type, while single records are strung together
 * field by field. Nothing is kept between calls.
 */
#include "resources/silverBattleTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "core/XmlParser.h"
#include "resources/WKSilverBattleBuffInfo.h"
#include "resources/WKSilverBattleDetectRoundInfo.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleNationEffectInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleShadowInfo.h"
#include "resources/WKSilverBattleUnitInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"

#include <functional>

namespace silvertest {

engine::Dictionary* reply(const std::string& body)
{
    XmlParser parser;
    // Every reply carries its "state"; a reply of one element would keep its "results" level.
    const bool hasState = body.find("<state>") != std::string::npos;
    // The check is a plain text search, so a body that brings its own state, even a nested one, is
    // passed on unchanged. The body "<cost>5</cost>" is parsed as
    // "<results><cost>5</cost><state>1</state></results>".
    parser.parse("<results>" + body + (hasState ? "" : "<state>1</state>") + "</results>");
    return parser.getDictionary();
}

namespace {

// The cast to T is unchecked, so the caller must name the type the rows really have, and `rows`
// must not be null. Rows "1,2" and "3,4" give "[1,2 3,4]"; an empty array gives "[]".
template <typename T>
std::string list(engine::Array* rows, const std::function<std::string(T*)>& one)
{
    std::string text;
    for (engine::Object* row : *rows) {
        if (!text.empty()) text += " ";
        text += one(static_cast<T*>(row));
    }
    return "[" + text + "]";
}

std::string n(int value)
{
    return std::to_string(value);
}

}  // namespace

// Records are read without null checks, so the asked part must be present in the state.
std::string describe(WKSilverBattleXmlInfo* state, Part part)
{
    switch (part) {
    case Part::Cells:
        // A cell at 3,4 of nation 1 described as "x" reads "3,4:1:x".
        return list<WKSilverBattleUnitInfo>(state->getUnitArray(), [](WKSilverBattleUnitInfo* c) {
            return n(c->getX()) + "," + n(c->getY()) + ":" + n(c->getNation()) + ":" + c->getDesc()->getString();
        });
    case Part::Self: {
        WKSilverBattleSelfInfo* s = state->getSelfInfo();
        // The four token values are joined without a separator: 1, 0, 2 and 0 read "tokens 1020".
        return n(s->getX()) + "," + n(s->getY()) + " cd " + n(s->getActioncd()) + "/" + n(s->getMiningcd()) + " ally " +
               n(s->getMnation()) + " def " + n(s->getDefnum()) + " info '" + s->getMininginfo()->getString() +
               "' nation " + n(s->getNation()) + " decoy " + n(s->getCancreateshadow()) + " tokens " + n(s->getToken1()) +
               n(s->getToken2()) + n(s->getToken3()) + n(s->getToken4()) + " copper " + n(s->getCopper());
    }
    case Part::Shadows:
        return list<WKSilverBattleShadowInfo>(state->getShadowArray(), [](WKSilverBattleShadowInfo* s) {
            return n(s->getX()) + "," + n(s->getY());
        });
    case Part::Buffs:
        return list<WKSilverBattleBuffInfo>(state->getBuffArray(), [](WKSilverBattleBuffInfo* b) {
            return n(b->getX()) + "," + n(b->getY());
        });
    case Part::Nations:
        return list<WKSilverBattleNationEffectInfo>(state->getNationEffectArray(), [](WKSilverBattleNationEffectInfo* e) {
            return n(e->getNation()) + ":" + n(e->getEffect());
        });
    case Part::Message:
        return state->getMessage()->getString();
    case Part::Inspire: {
        WKSilverBattleInspireInfo* i = state->getInspireInfo();
        return "'" + i->getAbility()->getString() + "' def " + n(i->getDeflv()) + " att " + n(i->getAttlv()) + " succ " +
               n(i->getSucc()) + " flag " + n(i->getCdflag()) + " cd " + n(i->getInspirecd()) + " gold " + n(i->getGold()) +
               " merit " + n(i->getJungong());
    }
    case Part::Detect:
        return list<WKSilverBattleDetectRoundInfo>(state->getUseDetectInfo()->getRoundArray(),
                                                   [](WKSilverBattleDetectRoundInfo* r) {
                                                       // Position, then count: 1,2 counted three times
                                                       // reads "1,2x3".
                                                       return n(r->getX()) + "," + n(r->getY()) + "x" + n(r->getCount());
                                                   });
    case Part::DetectCost:
        return n(state->getUseDetectInfo()->getCost()) + "/" + n(state->getUseDetectInfo()->getState());
    case Part::ShadowCost:
        return n(state->getUseShadowInfo()->getCost()) + "/" + n(state->getUseShadowInfo()->getState());
    }
    // Reached just for a value outside the enumerators, since each of them returns in the switch.
    return "";
}

}  // namespace silvertest
