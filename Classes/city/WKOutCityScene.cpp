// The outer city: its buildings from the building file, the "outCity" request and its reply.
#include "city/WKOutCityScene.h"

#include "city/WKOutBuilding.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/sysInfo.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

// Fills the outer city in two stages. create() builds a hidden building for each usable record of
// the local file and files it by id, then asks the server for the current state. The reply hides
// everything, shows the gate if the player record allows it, and shows and updates the listed
// buildings. buildingsDict_ links the stages, so it must be filled before a reply is handled;
// reloadData() repeats the second stage alone.
const char kSheet[] = "ui/ccbResources/waicheng/waicheng0Pak.plist";
const char kBuildingFile[] = "datafiles/waichengjianzhu.xml";
const char kRecordName[] = "zhuchengjianzhu";
const char kCommand[] = "outCity";
constexpr int kBuildingZ = 2;

// The records of the building file; null when it is missing or does not parse.
engine::Array* buildingRecords()
{
    bool found = false;
    // The flag, not the text, tells a missing file from an empty one; an empty file goes on to the
    // parser.
    const std::string xml = engine::FileUtils::sharedFileUtils()->getStringFromFile(kBuildingFile, &found);
    if (!found) {
        engine::log("outer city: building file missing (%s)", kBuildingFile);
        return nullptr;
    }
    XmlParser parser;
    if (!parser.parse(xml)) {
        engine::log("outer city: building file does not parse (%s)", kBuildingFile);
        return nullptr;
    }
    return arrayForKey(parser.getDictionary(), kRecordName);
}

std::string textOf(engine::Dictionary* record, const char* key)
{
    // A missing key and a value that is not a string both give empty text, so callers need no null
    // test.
    auto* text = record ? dynamic_cast<engine::String*>(record->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

WKOutCityScene* WKOutCityScene::create()
{
    auto* scene = new WKOutCityScene();
    if (!scene->init(engine::Director::getInstance()->getWinSize(), engine::Size(kDesignWidth, kDesignHeight))) {
        scene->release();
        return nullptr;
    }
    // Runs only after init() has succeeded, since it adds children to the scene. The view then
    // opens at its smallest scale, zoomed out as far as it allows.
    scene->loadData();
    if (engine::ScrollView* content = scene->getScaledContentView()) content->setZoomScale(content->getMinScale());
    scene->autorelease();
    return scene;
}

WKOutCityScene::WKOutCityScene() : buildingsDict_(engine::Dictionary::create())
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // The sheet is loaded and held before loadData() creates buildings that draw from its frames.
    // The destructor gives this one hold back, also when init() fails.
    resources->addSpriteFramesWithFile(kSheet, nullptr);
    resources->retainSpriteFramesWithFile(kSheet);
}

WKOutCityScene::~WKOutCityScene()
{
    buildingsDict_.reset();
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSheet);
}

const char* WKOutCityScene::getClassName() const
{
    return "WKOutCityScene";
}

engine::Dictionary* WKOutCityScene::getBuildingsDict() const { return buildingsDict_; }
void WKOutCityScene::setBuildingsDict(engine::Dictionary* buildings) { buildingsDict_ = buildings; }

void WKOutCityScene::loadData()
{
    setBuildingsDict(engine::Dictionary::create());
    if (engine::Array* records = buildingRecords()) {
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            if (!record) continue;
            WKOutBuilding* building = WKOutBuilding::create();
            if (!building) continue;
            building->setLook(record);
            // Kept on the building because the gate is later updated from this static record.
            building->setdbDict(record);
            building->setVisible(false);
            // The key is the id as text, and the reply's "buildid" is looked up as text too, so
            // "1" and "01" would be different buildings.
            buildingsDict_->setObject(building, textOf(record, "id"));
            addScalableChild(building, kBuildingZ);
        }
    }
    // Sent even when no building was made, since the reply also brings the build queues.
    reloadData();
}

void WKOutCityScene::reloadData()
{
    // The command name doubles as the request's tag, which is what requestDidFinish() compares.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", kCommand, nullptr, kCommand, true);
}

void WKOutCityScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // An empty error still ends the handling, but without an alert.
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    if (!tag || std::string(tag) != kCommand) return;

    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    engine::Array* listed = arrayForKey(data, "outcitydto");
    // Stored before the null test, so the store is also handed a null list. The method then stops,
    // and the buildings on screen stay as they were.
    store->setOutCityBuildings(listed);
    if (!listed) return;

    WKPlayerInfo* record = store->getPlayerInfo();
    // Hiding all first makes a building disappear once the server no longer lists it.
    for (const auto& entry : *buildingsDict_) {
        auto* building = dynamic_cast<WKOutBuilding*>(entry.getObject());
        if (building) building->setVisible(false);
    }
    if (auto* gate = dynamic_cast<WKOutBuilding*>(buildingsDict_->objectForKey(std::to_string(WKOutBuilding::kGateId)))) {
        if (record && record->getInnewarea() == 1) {
            gate->setVisible(true);
            // The gate's visibility comes from the player record, not from the list, so it is
            // updated with its own static record. Its level plate is hidden afterwards in either
            // case, once updateInfo() has laid the plates out.
            gate->updateInfo(gate->getdbDict());
        }
        if (gate->getLevelBg()) gate->getLevelBg()->setVisible(false);
    }

    const bool namesShown = getSysInfoFromLocalWithId(kSysInfoOutCityBuildingNames);
    for (engine::Object* object : *listed) {
        auto* element = dynamic_cast<engine::Dictionary*>(object);
        if (!element) continue;
        auto* building = dynamic_cast<WKOutBuilding*>(buildingsDict_->objectForKey(textOf(element, "buildid")));
        // An id that the building file does not have is skipped.
        if (!building) continue;
        building->setVisible(true);
        building->updateInfo(element);
        // Applied after updateInfo(), so the player's setting has the last word on the name plate.
        if (building->getNameImg()) building->getNameImg()->setVisible(namesShown);
    }

    if (record) {
        record->setShowAddConstructButton(data->valueForKey("displayc")->boolValue());
        // A reply without this key leaves the stored queues and their labels alone. With it, the
        // new queues are stored first, then their cooldowns are set, and the main scene's labels
        // are updated last.
        if (data->objectForKey("constructordto")) {
            record->setConstructArray(arrayForKey(data, "constructordto"));
            record->setConstructCD();
            if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateUICDlabels();
        }
    }
}
