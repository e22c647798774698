// The new-world city panel: its three controls, their confirmations and replies.
#include "worldmap/WKNewWorldCityPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <string>

namespace {
// Offers three actions on one area: enter its region, migrate there, or scout it. controlAction
// tells the controls apart by name; entering happens at once, while the other two pass through a
// confirmation before sendForArea sends the command. requestDidFinish recognises the reply by that
// same command name and updates the map or opens the region.
const char kPack[] = "bg/xinshijie/icon/iconPak.plist";
}  // namespace

WKNewWorldCityPanel* WKNewWorldCityPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldCityPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    // The close button may be absent, hence the test; where there is one it is hidden.
    if (panel->getCloseButton()) panel->getCloseButton()->setVisible(false);
    panel->autorelease();
    return panel;
}

// Loads and retains the icon pack before init is given the layout, so its frames are already there
// when the panel is built. The destructor gives back this one retain.
WKNewWorldCityPanel::WKNewWorldCityPanel()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kPack, nullptr);
    resources->retainSpriteFramesWithFile(kPack);
}

WKNewWorldCityPanel::~WKNewWorldCityPanel()
{
    // The page and the entry are let go before the pack's frames are released.
    regionPanel_.reset();
    cityDict_.reset();
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kPack);
}

const char* WKNewWorldCityPanel::getClassName() const
{
    return "WKNewWorldCityPanel";
}

engine::Dictionary* WKNewWorldCityPanel::getCityDict() const { return cityDict_; }
void WKNewWorldCityPanel::setCityDict(engine::Dictionary* city) { cityDict_ = city; }
WKPanelPage* WKNewWorldCityPanel::getRegionPanel() const { return regionPanel_; }
void WKNewWorldCityPanel::setRegionPanel(WKPanelPage* panel) { regionPanel_ = panel; }

void WKNewWorldCityPanel::customDict() {}

void WKNewWorldCityPanel::show()
{
    WKPanel::show(nullptr);
}

// Taken from getInfo(), not from cityDict_, so setCityDict alone does not change which area is
// entered, migrated to or scouted.
int WKNewWorldCityPanel::areaId() const
{
    return mapInt(getInfo(), "areaid");
}

// The command serves as the tag too, so the reply can be matched in requestDidFinish.
void WKNewWorldCityPanel::sendForArea(const char* command)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", areaId()), "areaId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", command, parameters, command, true);
}

void WKNewWorldCityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control of another type gives an empty name, which matches none of the branches.
    const std::string name = config ? config->getName() : std::string();
    if (name == "jinru_btn") {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showRegion(areaId(), 1, 0, 0);
    } else if (name == "qianyi_btn") {
        if (WKAlertPanel* alert = WKAlertPanel::create(
                "您确定要迁移到该地区吗？", true, this,
                engine::selector<engine::ControlSelector>(&WKNewWorldCityPanel::sendQianyiCommand), false))
            alert->show();
    } else if (name == "zhencha_btn") {
        // The gold is spent only once the player has confirmed.
        if (WKAlertPanel* alert = WKAlertPanel::create(
                "您确定要花费5金币获取该地区的情报吗？", true, this,
                engine::selector<engine::ControlSelector>(&WKNewWorldCityPanel::sendZhenchaCommand), false))
            alert->show();
    }
}

void WKNewWorldCityPanel::sendQianyiCommand(engine::Object*, unsigned)
{
    sendForArea("transferInNewArea");
}

void WKNewWorldCityPanel::sendZhenchaCommand(engine::Object*, unsigned)
{
    sendForArea("scanNewAreaCityHp");
}

void WKNewWorldCityPanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // An empty error text still counts as a failure, but brings up no alert.
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    const std::string name = tag ? tag : "";
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Without a main scene there is no map to update, and the success message is left out too.
    if (!main) return;
    // The reference holds the panel through updateNewWorld or showRegion, should either remove it.
    engine::Ref<WKNewWorldCityPanel> keep(this);
    if (name == "transferInNewArea") {
        main->updateNewWorld(true);
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("迁移成功", engine::Color3B(255, 255, 255));
    } else if (name == "scanNewAreaCityHp") {
        main->showRegion(areaId(), 1, 0, 0);
    }
}
