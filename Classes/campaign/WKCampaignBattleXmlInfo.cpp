/*
 * Merges reply dictionaries into one lasting campaign record that the views read. fetchData takes
 * the grid, own status, counters and events, while fetchPlayerUpdateInfo takes the battle
 * snapshot, the result and single changed blocks. A key missing from a reply leaves the earlier
 * value, so replies may be partial. Blocks lie in one flat array at x * height + y, which
 * placeBlocks and blockAt both use, so the grid and its height must have arrived before single
 * blocks can be placed. init must run first, because the fetch methods use its arrays and
 * own-status object without checking them.
 */
#include "campaign/WKCampaignBattleXmlInfo.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleBuffInfo.h"
#include "campaign/WKCampaignBattleEventInfo.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/campaignReplies.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <iterator>

namespace {

// Makes a new string, so the record does not share the reply's own object. Callers test that the
// key is present first.
engine::String* copiedText(engine::Dictionary* d, const char* key)
{
    return engine::String::create(d->valueForKey(key)->getString());
}

using SelfSetter = void (WKCampaignBattleSelfInfo::*)(int);
using RecordSetter = void (WKCampaignBattleXmlInfo::*)(int);

// The own-status keys in the order they are applied; "token" (the one text) sits between
// "nexttokentime" and "currenttoken".
const std::pair<const char*, SelfSetter> kSelfBeforeToken[] = {
    {"minustime", &WKCampaignBattleSelfInfo::setMinustime},
    {"minuscost", &WKCampaignBattleSelfInfo::setMinuscost},
    {"minustimes", &WKCampaignBattleSelfInfo::setMinustimes},
    {"nextactiontime", &WKCampaignBattleSelfInfo::setNextactiontime},
    {"nexttokentime", &WKCampaignBattleSelfInfo::setNexttokentime},
};
const std::pair<const char*, SelfSetter> kSelfAfterToken[] = {
    {"currenttoken", &WKCampaignBattleSelfInfo::setCurrenttoken},
    {"canmove", &WKCampaignBattleSelfInfo::setCanmove},
};

// Each key is tested before its setter runs, since a missing number would otherwise overwrite a
// known value.
void applySelf(WKCampaignBattleSelfInfo* self, engine::Dictionary* s)
{
    for (const auto& [key, set] : kSelfBeforeToken) {
        if (s->objectForKey(key)) (self->*set)(integerForKey(s, key));
    }
    if (s->objectForKey("token")) self->setToken(copiedText(s, "token"));
    for (const auto& [key, set] : kSelfAfterToken) {
        if (s->objectForKey(key)) (self->*set)(integerForKey(s, key));
    }
}

// Fields absent from the reply keep what create() gave them. Elements of the buff list that are
// not dictionaries are skipped, so the event may end up with fewer buffs than elements.
WKCampaignBattleEventInfo* readEvent(engine::Dictionary* e)
{
    WKCampaignBattleEventInfo* event = WKCampaignBattleEventInfo::create();
    if (e->objectForKey("name")) event->setName(copiedText(e, "name"));
    if (e->objectForKey("skill")) event->setSkill(integerForKey(e, "skill"));
    if (engine::Object* buffs = e->objectForKey("buff")) {
        for (engine::Object* element : *gatherElements(buffs)) {
            auto* b = dynamic_cast<engine::Dictionary*>(element);
            if (!b) continue;
            WKCampaignBattleBuffInfo* buff = WKCampaignBattleBuffInfo::create();
            if (b->objectForKey("name")) buff->setName(copiedText(b, "name"));
            if (b->objectForKey("num")) buff->setNum(integerForKey(b, "num"));
            event->getBuffArray()->addObject(buff);
        }
    }
    return event;
}

}  // namespace

WKCampaignBattleXmlInfo* WKCampaignBattleXmlInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleXmlInfo>();
}

WKCampaignBattleXmlInfo::WKCampaignBattleXmlInfo() = default;
WKCampaignBattleXmlInfo::~WKCampaignBattleXmlInfo() = default;

// Fills the texts, arrays and own status with empty objects, so readers get no null from them
// before the first reply. The battle snapshot is not set here and comes only with
// fetchPlayerUpdateInfo.
bool WKCampaignBattleXmlInfo::init()
{
    setId(engine::String::create(""));
    setSlice(engine::String::create(""));
    setPlayerlist(engine::String::create(""));
    setCampaignresult(engine::String::create(""));
    setSelfInfo(WKCampaignBattleSelfInfo::create());
    setBlockArray(engine::Array::create());
    setEventArray(engine::Array::create());
    return true;
}

// --- Applying replies ---

void WKCampaignBattleXmlInfo::placeBlocks(engine::Object* blocks)
{
    for (engine::Object* element : *gatherElements(blocks)) {
        auto* d = dynamic_cast<engine::Dictionary*>(element);
        if (!d) continue;
        WKCampaignBattleBlockInfo* block = createBlockInfo(d);
        // Computed wide: a hostile x and height must not wrap into the grid.
        const long long index = static_cast<long long>(block->getX()) * height_ + block->getY();
        // Only replaces and never extends the grid: with height 10, block (2, 3) goes to index 23,
        // and an index past the end is dropped.
        if (index >= 0 && index < blockArray_->count()) {
            blockArray_->replaceObjectAtIndex(static_cast<unsigned>(index), block);
        }
    }
}

void WKCampaignBattleXmlInfo::fetchData(engine::Dictionary* reply)
{
    if (!reply) return;
    if (engine::Dictionary* c = dictForKey(reply, "campaign")) {
        if (engine::Object* blocks = c->objectForKey("block")) {
            // The first list fills the grid in the order it arrives, without looking at x and y,
            // so it must be complete and ordered by x, then y, for later lookups to fit. Later
            // lists replace single blocks.
            if (blockArray_->count() == 0) {
                for (engine::Object* element : *gatherElements(blocks)) {
                    if (auto* d = dynamic_cast<engine::Dictionary*>(element)) blockArray_->addObject(createBlockInfo(d));
                }
            } else {
                // Uses the height from an earlier reply, because "height" in this one is read
                // further down.
                placeBlocks(blocks);
            }
        }
        if (engine::Dictionary* s = dictForKey(c, "self")) applySelf(selfInfo_, s);

        if (c->objectForKey("id")) setId(copiedText(c, "id"));
        const std::pair<const char*, RecordSetter> numbers[] = {
            {"maxarmynum", &WKCampaignBattleXmlInfo::setMaxarmynum},
            {"width", &WKCampaignBattleXmlInfo::setWidth},
            {"height", &WKCampaignBattleXmlInfo::setHeight},
        };
        for (const auto& [key, set] : numbers) {
            if (c->objectForKey(key)) (this->*set)(integerForKey(c, key));
        }
        if (c->objectForKey("slice")) setSlice(copiedText(c, "slice"));
        const std::pair<const char*, RecordSetter> more[] = {
            {"interval", &WKCampaignBattleXmlInfo::setInterval},
            {"armynum", &WKCampaignBattleXmlInfo::setArmynum},
            {"bxnum", &WKCampaignBattleXmlInfo::setBxnum},
            {"remaintime", &WKCampaignBattleXmlInfo::setRemaintime},
        };
        for (const auto& [key, set] : more) {
            if (c->objectForKey(key)) (this->*set)(integerForKey(c, key));
        }
        if (c->objectForKey("playerlist")) setPlayerlist(copiedText(c, "playerlist"));

        if (engine::Object* events = c->objectForKey("events")) {
            // A new array is made for each reply with an "events" key, even when it holds no
            // event. The view tells new events from played ones by this change of object; a reply
            // without the key keeps the old list.
            engine::Array* list = engine::Array::create();
            if (auto* holder = dynamic_cast<engine::Dictionary*>(events)) {
                if (engine::Object* each = holder->objectForKey("event")) {
                    for (engine::Object* element : *gatherElements(each)) {
                        if (auto* e = dynamic_cast<engine::Dictionary*>(element)) list->addObject(readEvent(e));
                    }
                }
            }
            setEventArray(list);
        }
    }
    // This key lies beside "campaign", not inside it, so it is applied even when the reply has no
    // campaign part.
    if (reply->objectForKey("campaignstate")) setCampaignstate(integerForKey(reply, "campaignstate"));
}

void WKCampaignBattleXmlInfo::fetchPlayerUpdateInfo(engine::Dictionary* reply)
{
    engine::Dictionary* p = reply ? dictForKey(reply, "playerupdateinfo") : nullptr;
    if (!p) return;
    // The snapshot is replaced as a whole, unlike the record's other values, which are merged key
    // by key.
    setPlayerBattleInfo(WKPlayerBattleInfo::create(p));
    if (p->objectForKey("campaignresult")) setCampaignresult(copiedText(p, "campaignresult"));
    if (engine::Dictionary* focus = dictForKey(p, "focus")) {
        // These blocks go through placeBlocks only, so they have no effect while the grid is still
        // empty.
        if (engine::Object* blocks = focus->objectForKey("block")) placeBlocks(blocks);
    }
}

engine::Object* WKCampaignBattleXmlInfo::blockAt(int x, int y) const
{
    // Computed in the wide type like the index in placeBlocks, so large coordinates give null
    // instead of wrapping round to some other block.
    const long long index = static_cast<long long>(x) * height_ + y;
    if (index < 0 || index >= blockArray_->count()) return nullptr;
    return blockArray_->objectAtIndex(static_cast<unsigned>(index));
}

// --- Properties ---

engine::String* WKCampaignBattleXmlInfo::getId() const { return id_; }
void WKCampaignBattleXmlInfo::setId(engine::String* id) { id_ = id; }
engine::String* WKCampaignBattleXmlInfo::getSlice() const { return slice_; }
void WKCampaignBattleXmlInfo::setSlice(engine::String* slice) { slice_ = slice; }
engine::String* WKCampaignBattleXmlInfo::getPlayerlist() const { return playerlist_; }
void WKCampaignBattleXmlInfo::setPlayerlist(engine::String* list) { playerlist_ = list; }
WKCampaignBattleSelfInfo* WKCampaignBattleXmlInfo::getSelfInfo() const { return selfInfo_; }
void WKCampaignBattleXmlInfo::setSelfInfo(WKCampaignBattleSelfInfo* info) { selfInfo_ = info; }
// Hands out the live array, not a copy. placeBlocks swaps its elements, so a block pointer kept
// from before a reply may no longer be the one in the grid.
engine::Array* WKCampaignBattleXmlInfo::getBlockArray() const { return blockArray_; }
void WKCampaignBattleXmlInfo::setBlockArray(engine::Array* blocks) { blockArray_ = blocks; }
engine::Array* WKCampaignBattleXmlInfo::getEventArray() const { return eventArray_; }
void WKCampaignBattleXmlInfo::setEventArray(engine::Array* events) { eventArray_ = events; }
engine::String* WKCampaignBattleXmlInfo::getCampaignresult() const { return campaignresult_; }
void WKCampaignBattleXmlInfo::setCampaignresult(engine::String* result) { campaignresult_ = result; }
WKPlayerBattleInfo* WKCampaignBattleXmlInfo::getPlayerBattleInfo() const { return playerBattleInfo_; }
void WKCampaignBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* snapshot) { playerBattleInfo_ = snapshot; }
