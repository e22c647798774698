/*
 * Turns reply dictionaries into block and army records and evens out values that may be a list or
 * a single element. createBlockInfo sets the block's own numbers, then builds the army from the
 * nested "solider" dictionary, with applyNumbers walking tables that pair a key with a setter.
 * gatherElements works on its own and keeps no state.
 */
#include "campaign/campaignReplies.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <iterator>

namespace {

using SoliderSetter = void (WKCampaignBattleSoliderInfo::*)(int);

// One row ties a reply key to the setter that takes its integer, so another numeric army field
// needs only another row.
struct SoliderKey {
    const char* key;
    SoliderSetter set;
};

// In the order the army's keys are applied ("name", the one text, comes second).
const SoliderKey kSoliderNumbersBeforeName[] = {{"id", &WKCampaignBattleSoliderInfo::setId}};
const SoliderKey kSoliderNumbersAfterName[] = {
    {"level", &WKCampaignBattleSoliderInfo::setLevel},
    {"fx", &WKCampaignBattleSoliderInfo::setFx},
    {"konum", &WKCampaignBattleSoliderInfo::setKonum},
    {"maxforcesnum", &WKCampaignBattleSoliderInfo::setMaxforcesnum},
    {"currforcesnum", &WKCampaignBattleSoliderInfo::setCurrforcesnum},
    {"trapcd", &WKCampaignBattleSoliderInfo::setTrapcd},
    {"dizzinesscd", &WKCampaignBattleSoliderInfo::setDizzinesscd},
    {"actioncd", &WKCampaignBattleSoliderInfo::setActioncd},
    {"cityskin", &WKCampaignBattleSoliderInfo::setCityskin},
    {"skin", &WKCampaignBattleSoliderInfo::setSkin},
    {"skillid", &WKCampaignBattleSoliderInfo::setSkillid},
    {"skillcd", &WKCampaignBattleSoliderInfo::setSkillcd},
};

// A key missing from the dictionary leaves its field as create() made it, unlike the block's
// numbers, which are set regardless. With only "id" and "level" present, just setId and setLevel
// are called.
void applyNumbers(WKCampaignBattleSoliderInfo* army, engine::Dictionary* d, const SoliderKey* keys, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (d->objectForKey(keys[i].key)) (army->*keys[i].set)(integerForKey(d, keys[i].key));
    }
}

}  // namespace

WKCampaignBattleBlockInfo* createBlockInfo(engine::Dictionary* d)
{
    WKCampaignBattleBlockInfo* block = WKCampaignBattleBlockInfo::create();
    // A null dictionary still gives a fresh record, so callers need no null check on the result.
    if (!d) return block;
    block->setX(integerForKey(d, "x"));
    block->setY(integerForKey(d, "y"));
    block->setDx(integerForKey(d, "dx"));
    block->setFlag(integerForKey(d, "flag"));
    block->setToken(integerForKey(d, "token"));
    block->setBx(integerForKey(d, "bx"));
    block->setH(integerForKey(d, "h"));

    engine::Dictionary* s = dictForKey(d, "solider");
    if (!s) return block;
    WKCampaignBattleSoliderInfo* army = WKCampaignBattleSoliderInfo::create();
    applyNumbers(army, s, kSoliderNumbersBeforeName, std::size(kSoliderNumbersBeforeName));
    // The key is tested first so that a missing name leaves the army's name alone; the text goes
    // into a new string object, not the reply's own.
    if (s->objectForKey("name")) army->setName(engine::String::create(s->valueForKey("name")->getString()));
    applyNumbers(army, s, kSoliderNumbersAfterName, std::size(kSoliderNumbersAfterName));
    block->setSolider(army);
    return block;
}

engine::Array* gatherElements(engine::Object* value)
{
    engine::Array* elements = engine::Array::create();
    // A null value fails both casts and falls through to the empty array.
    if (auto* list = dynamic_cast<engine::Array*>(value)) {
        elements->addObjectsFromArray(list);
    } else if (auto* one = dynamic_cast<engine::Dictionary*>(value)) {
        elements->addObject(one);
    }
    return elements;
}
