/*
 * Turns parsed replies into the battle state that the view's panel and the map cells read. init
 * has to come first: fetchData writes through the records and lists made there without testing
 * them, and the panel reads through several of them just as directly. A reply with a fight report
 * takes a separate, static path that leaves this state alone and writes to the player data store.
 */
#include "resources/WKSilverBattleXmlInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "resources/WKSilverBattleBuffInfo.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleNationEffectInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleShadowInfo.h"
#include "resources/WKSilverBattleUnitInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/silverBattleReading.h"

namespace {

// Makes a new string from the text, so a record does not share a text object with the reply it was
// read from.
engine::String* textAt(engine::Dictionary* reply, const char* key)
{
    return engine::String::create(reply->valueForKey(key)->getString());
}

}  // namespace

WKSilverBattleXmlInfo* WKSilverBattleXmlInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleXmlInfo>();
}

void WKSilverBattleXmlInfo::fetchDataFromXmlDict(engine::Dictionary* reply)
{
    // Just the presence of "battlereport" is tested; the fight record is built from the whole
    // reply.
    if (!reply || !reply->objectForKey("battlereport")) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    store->setSingleBattleXmlInfo(WKSingleBattleXmlInfo::create(reply));
    store->getTempInfo()->setObject(engine::String::create("singleBattle_s"), "battleType");
    // Stored as the text "true", so readers have to compare strings.
    store->getTempInfo()->setObject(engine::String::create("true"), "hasSilverBattle");
}

WKSilverBattleXmlInfo::WKSilverBattleXmlInfo() = default;

WKSilverBattleXmlInfo::~WKSilverBattleXmlInfo() = default;

// Gives the getters something to return before the first reply, so the panel can chain calls such
// as getInspireInfo()->getAttlv() once a battle state exists.
bool WKSilverBattleXmlInfo::init()
{
    setMessage(engine::String::create(""));
    setSelfInfo(WKSilverBattleSelfInfo::create());
    setInspireInfo(WKSilverBattleInspireInfo::create());
    setUnitArray(engine::Array::create());
    setShadowArray(engine::Array::create());
    setBuffArray(engine::Array::create());
    setNationEffectArray(engine::Array::create());
    setBattleMsg(engine::String::create(""));
    setUseDetectInfo(WKSilverBattleUseDetectInfo::create());
    setUseShadowInfo(WKSilverBattleUseShadowInfo::create());
    return true;
}

void WKSilverBattleXmlInfo::fetchData(engine::Dictionary* reply)
{
    if (!reply) return;

    SilverElements cells = silverElements(reply->objectForKey("silver"));
    // The old list is cleared only when there is something to replace it, so the clearing must
    // stay inside this test. Cells are rebuilt as new objects, so a cell pointer taken earlier
    // does not follow later refreshes.
    if (cells.any) {
        unitArray_->removeAllObjects();
        for (engine::Dictionary* row : cells.records) {
            WKSilverBattleUnitInfo* cell = WKSilverBattleUnitInfo::create();
            cell->setX(silverInt(row, "x"));
            cell->setY(silverInt(row, "y"));
            cell->setNation(silverInt(row, "nation"));
            cell->setDesc(textAt(row, "desc"));
            unitArray_->addObject(cell);
        }
    }

    // The cast gives null both for a missing element and for one that is not a dictionary; either
    // way the old values stay.
    if (auto* self = dynamic_cast<engine::Dictionary*>(reply->objectForKey("self"))) {
        // The same record is refilled rather than replaced, so a pointer from getSelfInfo sees the
        // new values. Once the element is present each field below is assigned, even if its own
        // key is left out.
        WKSilverBattleSelfInfo* own = selfInfo_;
        own->setX(silverInt(self, "x"));
        own->setY(silverInt(self, "y"));
        // Cooldowns are stored undivided: 4,500 is kept as such, and the panel divides by 1000
        // when it sets its timers.
        own->setActioncd(silverInt(self, "actioncd"));
        own->setMiningcd(silverInt(self, "miningcd"));
        own->setMnation(silverInt(self, "mnation"));
        own->setDefnum(silverInt(self, "defnum"));
        own->setMininginfo(textAt(self, "mininginfo"));
        own->setNation(silverInt(self, "nation"));
        own->setCancreateshadow(silverInt(self, "cancreateshadow"));
        own->setToken1(silverInt(self, "token1"));
        own->setToken2(silverInt(self, "token2"));
        own->setToken3(silverInt(self, "token3"));
        own->setToken4(silverInt(self, "token4"));
    }

    SilverElements shadows = silverElements(reply->objectForKey("shadow"));
    if (shadows.any) {
        shadowArray_->removeAllObjects();
        for (engine::Dictionary* row : shadows.records) {
            WKSilverBattleShadowInfo* shadow = WKSilverBattleShadowInfo::create();
            shadow->setX(silverInt(row, "x"));
            shadow->setY(silverInt(row, "y"));
            shadowArray_->addObject(shadow);
        }
    }

    SilverElements buffs = silverElements(reply->objectForKey("buf"));
    if (buffs.any) {
        buffArray_->removeAllObjects();
        for (engine::Dictionary* row : buffs.records) {
            WKSilverBattleBuffInfo* buff = WKSilverBattleBuffInfo::create();
            buff->setX(silverInt(row, "x"));
            buff->setY(silverInt(row, "y"));
            buffArray_->addObject(buff);
        }
    }

    SilverElements nations = silverElements(reply->objectForKey("nations"));
    if (nations.any) {
        nationEffectArray_->removeAllObjects();
        for (engine::Dictionary* row : nations.records) {
            WKSilverBattleNationEffectInfo* effect = WKSilverBattleNationEffectInfo::create();
            // The panel looks for the entry whose nation equals the own one and shows effects 1 to
            // 3.
            effect->setNation(silverInt(row, "nation"));
            effect->setEffect(silverInt(row, "effect"));
            nationEffectArray_->addObject(effect);
        }
    }

    // Unlike the parts above, this has no presence test: each call with a reply puts in a new
    // message object.
    setMessage(textAt(reply, "message"));

    if (auto* inspired = dynamic_cast<engine::Dictionary*>(reply->objectForKey("inspiredto"))) {
        WKSilverBattleInspireInfo* inspire = inspireInfo_;
        // The abilities stay one comma-separated text; isHaveAbility splits it on each lookup.
        inspire->setAbility(textAt(inspired, "ability"));
        inspire->setDeflv(silverInt(inspired, "deflv"));
        inspire->setAttlv(silverInt(inspired, "attlv"));
        inspire->setSucc(silverInt(inspired, "succ"));
        inspire->setCdflag(silverInt(inspired, "cdflag"));
        inspire->setInspirecd(silverInt(inspired, "inspirecd"));
        inspire->setGold(silverInt(inspired, "gold"));
        inspire->setJungong(silverInt(inspired, "jungong"));
    }
}

engine::String* WKSilverBattleXmlInfo::getMessage() const
{
    return message_;
}

void WKSilverBattleXmlInfo::setMessage(engine::String* value)
{
    message_ = value;
}

engine::String* WKSilverBattleXmlInfo::getBattleMsg() const
{
    return battleMsg_;
}

// fetchData does not touch this text, so the object from init stays until this setter is called.
void WKSilverBattleXmlInfo::setBattleMsg(engine::String* value)
{
    battleMsg_ = value;
}

WKSilverBattleSelfInfo* WKSilverBattleXmlInfo::getSelfInfo() const
{
    return selfInfo_;
}

// Null would break the next reply with a "self" element, since fetchData writes through this
// pointer.
void WKSilverBattleXmlInfo::setSelfInfo(WKSilverBattleSelfInfo* value)
{
    selfInfo_ = value;
}

WKSilverBattleInspireInfo* WKSilverBattleXmlInfo::getInspireInfo() const
{
    return inspireInfo_;
}

void WKSilverBattleXmlInfo::setInspireInfo(WKSilverBattleInspireInfo* value)
{
    inspireInfo_ = value;
}

engine::Array* WKSilverBattleXmlInfo::getUnitArray() const
{
    return unitArray_;
}

// Needs a real list: fetchData clears and refills it but does not create one.
void WKSilverBattleXmlInfo::setUnitArray(engine::Array* value)
{
    unitArray_ = value;
}

engine::Array* WKSilverBattleXmlInfo::getShadowArray() const
{
    return shadowArray_;
}

void WKSilverBattleXmlInfo::setShadowArray(engine::Array* value)
{
    shadowArray_ = value;
}

engine::Array* WKSilverBattleXmlInfo::getBuffArray() const
{
    return buffArray_;
}

void WKSilverBattleXmlInfo::setBuffArray(engine::Array* value)
{
    buffArray_ = value;
}

engine::Array* WKSilverBattleXmlInfo::getNationEffectArray() const
{
    return nationEffectArray_;
}

// Must not be null, because the panel calls count() on this list untested.
void WKSilverBattleXmlInfo::setNationEffectArray(engine::Array* value)
{
    nationEffectArray_ = value;
}

// Not filled by fetchData: the record from init stays until it is replaced or written through this
// pointer. The same holds for getUseShadowInfo.
WKSilverBattleUseDetectInfo* WKSilverBattleXmlInfo::getUseDetectInfo() const
{
    return useDetectInfo_;
}

void WKSilverBattleXmlInfo::setUseDetectInfo(WKSilverBattleUseDetectInfo* value)
{
    useDetectInfo_ = value;
}

WKSilverBattleUseShadowInfo* WKSilverBattleXmlInfo::getUseShadowInfo() const
{
    return useShadowInfo_;
}

void WKSilverBattleXmlInfo::setUseShadowInfo(WKSilverBattleUseShadowInfo* value)
{
    useShadowInfo_ = value;
}
