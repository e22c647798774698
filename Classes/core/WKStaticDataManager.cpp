#include "core/WKStaticDataManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "core/keyPaths.h"

#include <string>

namespace {

WKStaticDataManager* gInstance = nullptr;

// A table that cannot be read counts as empty, so it is not read again and every lookup
// falls back to its default. The reader has logged why.
engine::Dictionary* readDictionary(const std::string& path)
{
    engine::Dictionary* table = engine::Dictionary::createWithContentsOfFile(path);
    return table ? table : engine::Dictionary::create();
}

engine::Array* readArray(const std::string& path)
{
    engine::Array* list = engine::Array::createWithContentsOfFile(path);
    return list ? engine::Array::createWithArray(list) : engine::Array::create();
}

engine::Dictionary* entryOf(engine::Dictionary* table, int id)
{
    return table ? dictForKey(table, std::to_string(id).c_str()) : nullptr;
}

engine::String* stringOf(engine::Dictionary* dictionary, const char* key)
{
    return dynamic_cast<engine::String*>(dictionary->objectForKey(key));
}

float floatForKey(engine::Dictionary* dictionary, const char* key)
{
    engine::String* text = stringOf(dictionary, key);
    return text ? text->floatValue() : 0;
}

engine::String* copyOf(engine::String* text)
{
    return text ? engine::String::create(text->getString()) : nullptr;
}

}  // namespace

WKStaticDataManager* WKStaticDataManager::sharedInstance()
{
    if (!gInstance) {
        gInstance = new WKStaticDataManager();
        engine::registerSingleton(&WKStaticDataManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKStaticDataManager::killInstance()
{
    WKStaticDataManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKStaticDataManager::WKStaticDataManager() = default;

WKStaticDataManager::~WKStaticDataManager() = default;

bool WKStaticDataManager::init()
{
    return true;
}

// --- Properties -------------------------------------------------------------------------------

engine::Dictionary* WKStaticDataManager::getTroopName() const
{
    return troopName_;
}

void WKStaticDataManager::setTroopName(engine::Dictionary* value)
{
    troopName_ = value;
}

engine::Dictionary* WKStaticDataManager::getPowerid() const
{
    return powerid_;
}

void WKStaticDataManager::setPowerid(engine::Dictionary* value)
{
    powerid_ = value;
}

engine::Array* WKStaticDataManager::getLegioTopPos() const
{
    return legioTopPos_;
}

void WKStaticDataManager::setLegioTopPos(engine::Array* value)
{
    legioTopPos_ = value;
}

engine::Array* WKStaticDataManager::getLegioBottomPos() const
{
    return legioBottomPos_;
}

void WKStaticDataManager::setLegioBottomPos(engine::Array* value)
{
    legioBottomPos_ = value;
}

engine::Dictionary* WKStaticDataManager::getStageInfoPos() const
{
    return stageInfoPos_;
}

void WKStaticDataManager::setStageInfoPos(engine::Dictionary* value)
{
    stageInfoPos_ = value;
}

engine::Dictionary* WKStaticDataManager::getItemPic() const
{
    return itemPic_;
}

void WKStaticDataManager::setItemPic(engine::Dictionary* value)
{
    itemPic_ = value;
}

engine::Dictionary* WKStaticDataManager::getCampaignPos() const
{
    return campaignPos_;
}

void WKStaticDataManager::setCampaignPos(engine::Dictionary* value)
{
    campaignPos_ = value;
}

engine::Dictionary* WKStaticDataManager::getTaskGuide() const
{
    return taskGuide_;
}

void WKStaticDataManager::setTaskGuide(engine::Dictionary* value)
{
    taskGuide_ = value;
}

engine::Array* WKStaticDataManager::getGoalGuide() const
{
    return goalGuide_;
}

void WKStaticDataManager::setGoalGuide(engine::Array* value)
{
    goalGuide_ = value;
}

engine::Array* WKStaticDataManager::getSilverPos() const
{
    return silverPos_;
}

void WKStaticDataManager::setSilverPos(engine::Array* value)
{
    silverPos_ = value;
}

engine::Dictionary* WKStaticDataManager::getMapInfo() const
{
    return mapInfo_;
}

void WKStaticDataManager::setMapInfo(engine::Dictionary* value)
{
    mapInfo_ = value;
}

// --- Troops and armies ------------------------------------------------------------------------

engine::String* WKStaticDataManager::getTroopName(int troopType)
{
    if (!troopName_) troopName_ = readDictionary("datafiles/troopname.plist");
    engine::String* name = stringOf(troopName_, std::to_string(troopType).c_str());
    return name ? name : engine::String::create("");
}

void WKStaticDataManager::initArmyDict()
{
    if (powerid_) return;
    engine::Dictionary* powers = engine::Dictionary::create();
    for (int power = 1; power <= kPowerCount; ++power) {
        powers->setObject(readDictionary("datafiles/powerid" + std::to_string(power) + ".plist"), std::to_string(power));
    }
    powerid_ = powers;
}

engine::Dictionary* WKStaticDataManager::armyOf(int powerId, int armyId)
{
    initArmyDict();
    return entryOf(entryOf(powerid_, powerId), armyId);
}

engine::Point WKStaticDataManager::getArmyXY(int powerId, int armyId)
{
    engine::Dictionary* army = armyOf(powerId, armyId);
    if (!army) return {-1, -1};
    return {floatForKey(army, "x"), floatForKey(army, "y")};
}

engine::String* WKStaticDataManager::getArmyBg(int powerId, int armyId)
{
    engine::Dictionary* army = armyOf(powerId, armyId);
    engine::String* background = army ? stringOf(army, "bg") : nullptr;
    return background ? background : engine::String::create("");
}

int WKStaticDataManager::getArmyIndex(int powerId, int armyId)
{
    engine::Dictionary* army = armyOf(powerId, armyId);
    if (!army) return 0;
    int index = integerForKey(army, "index") - 1;
    return index == -1 ? 0 : index;
}

int WKStaticDataManager::getArmyOrder(int powerId, int armyId)
{
    engine::Dictionary* army = armyOf(powerId, armyId);
    return army ? integerForKey(army, "order") : 9999;
}

// --- Positions --------------------------------------------------------------------------------

engine::Array* WKStaticDataManager::getLegioPos(const char* side)
{
    std::string which = side ? side : "";
    if (which == "top") {
        if (!legioTopPos_) legioTopPos_ = readArray("datafiles/legioTopPos.plist");
        return legioTopPos_;
    }
    if (which == "bottom") {
        if (!legioBottomPos_) legioBottomPos_ = readArray("datafiles/legioBottomPos.plist");
        return legioBottomPos_;
    }
    return engine::Array::create();
}

engine::Point WKStaticDataManager::getMapChooseXY(const char* name, int index)
{
    if (!name) return {-1, -1};
    if (!stageInfoPos_) stageInfoPos_ = engine::Dictionary::create();
    if (!stageInfoPos_->objectForKey(name)) {
        stageInfoPos_->setObject(readDictionary(std::string("datafiles/") + name + ".plist"), name);
    }
    engine::Dictionary* entry = entryOf(dictForKey(stageInfoPos_, name), index);
    if (!entry) return {-1, -1};
    return {floatForKey(entry, "x"), floatForKey(entry, "y")};
}

engine::String* WKStaticDataManager::getItemPic(const char* item)
{
    if (!itemPic_) itemPic_ = readDictionary("datafiles/ItemPic.plist");
    return item ? copyOf(stringOf(itemPic_, item)) : nullptr;
}

engine::Point WKStaticDataManager::getCampaignPos(int campaign)
{
    if (!campaignPos_) campaignPos_ = readDictionary("datafiles/campaignPos.plist");
    engine::Dictionary* entry = dictForKey(campaignPos_, ("zhanyi" + std::to_string(campaign)).c_str());
    if (!entry) return {0, 0};
    return {static_cast<float>(integerForKey(entry, "x")), static_cast<float>(integerForKey(entry, "y"))};
}

// --- Guides -----------------------------------------------------------------------------------

engine::Dictionary* WKStaticDataManager::taskGuideOf(int id)
{
    if (!taskGuide_) taskGuide_ = readDictionary("datafiles/taskGuide.plist");
    return entryOf(taskGuide_, id);
}

engine::String* WKStaticDataManager::taskGuideText(int id, const char* key)
{
    engine::Dictionary* guide = taskGuideOf(id);
    return guide ? copyOf(stringOf(guide, key)) : nullptr;
}

int WKStaticDataManager::getTaskGuideOrder(int id)
{
    engine::Dictionary* guide = taskGuideOf(id);
    return guide ? integerForKey(guide, "order") : 0;
}

bool WKStaticDataManager::hasTaskGuide(int id)
{
    return taskGuideOf(id) != nullptr;
}

engine::String* WKStaticDataManager::getTaskGuideCcb(int id)
{
    return taskGuideText(id, "ccb");
}

engine::String* WKStaticDataManager::getTaskGuideName(int id)
{
    return taskGuideText(id, "name");
}

engine::String* WKStaticDataManager::getTaskGuideIcon(int id)
{
    return taskGuideText(id, "icon");
}

engine::String* WKStaticDataManager::getTaskGuideMsg(int id)
{
    engine::Dictionary* guide = taskGuideOf(id);
    if (!guide) return nullptr;
    engine::String* message = stringOf(guide, "awardMsg");
    return engine::String::create(message ? message->getString() : "");
}

engine::Dictionary* WKStaticDataManager::getGoalGuideInfo(int i)
{
    if (!goalGuide_) goalGuide_ = readArray("datafiles/goalGuide.plist");
    if (i < 0 || static_cast<unsigned>(i) >= goalGuide_->count()) return nullptr;
    return dynamic_cast<engine::Dictionary*>(goalGuide_->objectAtIndex(static_cast<unsigned>(i)));
}

engine::Array* WKStaticDataManager::getSilverPosArray()
{
    if (!silverPos_) silverPos_ = readArray("datafiles/silverPos.plist");
    return silverPos_;
}

engine::Dictionary* WKStaticDataManager::getMapInfo(int mapId)
{
    if (!mapInfo_) mapInfo_ = readDictionary("datafiles/v_mapInfo.plist");
    return entryOf(mapInfo_, mapId);
}
