// The war-map reply parser and the two stage classifications.
#include "warmap/WKWarMapInfo.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <string>

namespace {

// Makes a new string object for the record instead of handing out the one in the reply.
engine::String* text(engine::Dictionary* dictionary, const char* key)
{
    return engine::String::create(dictionary->valueForKey(key)->getString());
}

// Tells an absent key from one whose value is 0 or empty, so that optional fields can keep their
// defaults.
bool holds(engine::Dictionary* dictionary, const char* key)
{
    return dictionary->objectForKey(key) != nullptr;
}

WkWarMapArmyInfo* armyFrom(engine::Dictionary* army)
{
    WkWarMapArmyInfo* info = WkWarMapArmyInfo::create();
    info->setArmyId(integerForKey(army, "armyid"));
    info->setArmyName(text(army, "armyname"));
    info->setArmyLevel(integerForKey(army, "armylevel"));
    info->setJunGong(integerForKey(army, "jyungong"));
    info->setType(integerForKey(army, "type"));
    info->setComplete(integerForKey(army, "complete"));
    info->setAttackAble(integerForKey(army, "attackable"));
    info->setPosition(integerForKey(army, "position"));
    info->setPic(text(army, "pic"));
    info->setIntro(text(army, "intro"));
    // From here on the fields are optional: a key the reply leaves out keeps the value the new
    // record started with.
    if (holds(army, "qgcost")) info->setQgCost(integerForKey(army, "qgcost"));
    if (holds(army, "maxwinnum")) info->setMaxWinNum(integerForKey(army, "maxwinnum"));
    if (holds(army, "armiesnum")) info->setArmiesNum(integerForKey(army, "armiesnum"));
    if (holds(army, "itemname")) {
        std::string name;
        std::string rest;
        engine::Color3B colour(0, 0, 0);
        // Splits the item text through its reference arguments into a name, a remainder kept as
        // the probability, and a colour.
        warMapFormatItem(army->valueForKey("itemname")->getCString(), name, rest, colour);
        info->setItemName(engine::String::create(name));
        info->setProbability(engine::String::create(rest));
        info->setItemColor(colour);
    }
    return info;
}

}  // namespace

WKWarMapInfo* WKWarMapInfo::create(engine::Dictionary* reply)
{
    return engine::createAutoreleased<WKWarMapInfo>(reply);
}

bool WKWarMapInfo::isMainStage(int id)
{
    // The listed ids are joined by the whole range 36 to 50: 42 is a main stage, 21 is not.
    static const int kMainStages[] = {1, 3, 6, 8, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20, 22, 24, 25, 30, 32, 34};
    for (int stage : kMainStages) {
        if (stage == id) return true;
    }
    return id >= 36 && id <= 50;
}

// Sorts out just the three nation stages and passes any other id, even a side stage such as 2.
// Callers that need a main stage have to ask `isMainStage` as well.
bool WKWarMapInfo::isNationMainStage(int id)
{
    if (id != 18 && id != 19 && id != 20) return true;
    if (id == 20) return false;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player the nation is 0, which falls to stage 19 below.
    const int nation = player ? player->getNation() : 0;
    const int stage = (nation == 2 || nation == 3) ? 18 : 19;
    return id == stage;
}

WKWarMapInfo::WKWarMapInfo() = default;
WKWarMapInfo::~WKWarMapInfo() = default;

bool WKWarMapInfo::init(engine::Dictionary* reply)
{
    // Made before the null check, so that an empty record too has its lists and a current power.
    nextPowers_ = engine::Array::create();
    armyInfos_ = engine::Array::create();
    curPower_ = WKWarMapPowerInfo::create();
    if (!reply) return true;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();

    if (engine::Dictionary* power = dictForKey(reply, "power")) {
        setCurPower(WKWarMapPowerInfo::createFrom(power));
        // Reading a reply also changes the shared store: the power shown becomes the highest
        // stage, from which the chooser counts its lines and open columns. It has to follow
        // `setCurPower`, whose record supplies the id.
        store->setMaxStageID(curPower_->getPowerId());
        ratio_ = integerForKey(power, "ratio");
        rewardState_ = integerForKey(power, "rewardstate");
        if (engine::Dictionary* pre = dictForKey(power, "prepower")) {
            // A "prepower" without a "property" leaves the previous power null, which the search
            // for the next main stage below treats as having none.
            if (engine::Dictionary* property = dictForKey(pre, "property"))
                setPrePower(WKWarMapPowerInfo::createFrom(property));
        }
        if (engine::Dictionary* next = dictForKey(power, "nextpower")) {
            if (engine::Array* properties = arrayForKey(next, "property")) {
                for (engine::Object* element : *properties) {
                    if (auto* property = dynamic_cast<engine::Dictionary*>(element))
                        nextPowers_->addObject(WKWarMapPowerInfo::createFrom(property));
                }
            }
        }
        // Looks for the next main stage; 0 means none found. With no next powers it is stage 1 at
        // the start of the chain, or the previous power if that is a main stage. Otherwise the
        // last main stage among the next powers wins: ids 12, 7 and 13 give 13.
        int nextMain = 0;
        if (nextPowers_->count() == 0) {
            if (!prePower_) nextMain = 1;
            else if (isMainStage(prePower_->getPowerId())) nextMain = prePower_->getPowerId();
        } else {
            for (engine::Object* element : *nextPowers_) {
                // The cast relies on `nextPowers_` having been filled above with power records
                // alone.
                const int id = static_cast<WKWarMapPowerInfo*>(element)->getPowerId();
                if (isMainStage(id)) nextMain = id;
            }
        }
        // When no main stage was found, the store keeps the value it had.
        if (nextMain != 0) store->setNextMainStageID(nextMain);
        if (holds(power, "campaign")) setCampaign(text(power, "campaign"));
        // Without the key the picture number stays 0.
        if (holds(power, "pic")) pic_ = integerForKey(power, "pic");
    }

    if (engine::Dictionary* refresh = dictForKey(reply, "refresh")) {
        setNextRefreshLimitSoliderTime(text(refresh, "nextrefreshlimitsolidertime"));
        isInRefreshTime_ = integerForKey(refresh, "isinrefreshtime");
    }

    if (engine::Dictionary* achievement = dictForKey(reply, "achievement")) {
        achId_ = integerForKey(achievement, "achid");
        setAchName(text(achievement, "name"));
        setAchIntro(text(achievement, "intro"));
        setAchPic(text(achievement, "pic"));
    }

    // A lone army arrives as a dictionary: it is a list of one like any other.
    if (engine::Array* armies = arrayForKey(reply, "army")) {
        for (engine::Object* element : *armies) {
            // Elements that are not dictionaries are passed over, so the list can be shorter than
            // the reply's.
            if (auto* army = dynamic_cast<engine::Dictionary*>(element)) armyInfos_->addObject(armyFrom(army));
        }
    }
    return true;
}

WKWarMapPowerInfo* WKWarMapInfo::getCurPower() const { return curPower_; }
void WKWarMapInfo::setCurPower(WKWarMapPowerInfo* power)
{
    // The record always has a current power: null stands for the empty one.
    curPower_ = power ? power : WKWarMapPowerInfo::create();
}
WKWarMapPowerInfo* WKWarMapInfo::getPrePower() const { return prePower_; }
void WKWarMapInfo::setPrePower(WKWarMapPowerInfo* power) { prePower_ = power; }
engine::Array* WKWarMapInfo::getNextPowers() const { return nextPowers_; }
void WKWarMapInfo::setNextPowers(engine::Array* powers) { nextPowers_ = powers; }
engine::Array* WKWarMapInfo::getArmyInfos() const { return armyInfos_; }
void WKWarMapInfo::setArmyInfos(engine::Array* armies) { armyInfos_ = armies; }
