// The old-world area panel: its four controls, their requests and their replies.
#include "worldmap/WKWorldCityPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKBaseScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "region/WKRegionPanel.h"
#include "region/WKRegionTouziPanel.h"
#include "tutorial/WKGuideManager.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <string>

namespace {

// Turns the panel's named controls into a page or a server command for the chosen area, and
// handles the replies. "jinru" opens a page and "touzi" sends at once, while the other two send
// only from the callback of a confirmation alert. Requests go through sendForArea, which passes
// the command name as the tag by which requestDidFinish tells replies apart. Migration is the one
// path with state: the player's area id changes on sending, and migrating_ with areatempId_ lets a
// failure put it back.
WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}


}  // namespace

WKWorldCityPanel* WKWorldCityPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKWorldCityPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKWorldCityPanel::WKWorldCityPanel() = default;
WKWorldCityPanel::~WKWorldCityPanel() = default;

const char* WKWorldCityPanel::getClassName() const
{
    return "WKWorldCityPanel";
}

WKRegionPanel* WKWorldCityPanel::getRegionPanel() const { return regionPanel_; }
void WKWorldCityPanel::setRegionPanel(WKRegionPanel* panel) { regionPanel_ = panel; }

void WKWorldCityPanel::customDict() {}

void WKWorldCityPanel::show()
{
    WKPanel::show(nullptr);
}

int WKWorldCityPanel::areaId() const
{
    // Read from the panel's info at each call, so requests and reply handling use the area held at
    // that moment.
    return mapInt(getInfo(), "areaid");
}

void WKWorldCityPanel::sendForArea(const char* module, const char* command)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The id travels as text, so area 12 is sent as "12". The request key is "areaId", while the
    // panel's own dictionary uses "areaid".
    parameters->setObject(engine::String::createWithFormat("%d", areaId()), "areaId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, command, true);
}

void WKWorldCityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control of another type gets an empty name, matches no branch and is still reported to the
    // tutorial.
    const std::string name = config ? config->getName() : std::string();
    // The tutorial hears of the control before a scene switch can take the panel away.
    engine::Ref<WKWorldCityPanel> keep(this);
    if (name == "jinru") {
        enter();
    } else if (name == "touzi") {
        sendForArea("world", "getInvestInfo");
    } else if (name == "qianyi") {
        if (WKAlertPanel* confirm = WKAlertPanel::create(
                "您确定要迁移到该地区吗？", true, this,
                engine::selector<engine::ControlSelector>(&WKWorldCityPanel::sendQianyiCommand), false))
            confirm->show();
    } else if (name == "quzhan") {
        if (WKAlertPanel* confirm = WKAlertPanel::create(
                "您确定要发动区战吗？", true, this,
                engine::selector<engine::ControlSelector>(&WKWorldCityPanel::sendQuzhanCommand), false))
            confirm->show();
    }
    // For "qianyi" and "quzhan" this runs once the alert has been put up, not when the player
    // confirms.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}

void WKWorldCityPanel::enter()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
    if (!scene) return;
    WKRegionPanel* page = WKRegionPanel::getPanel(areaId());
    if (!page) return;
    page->setScale(getPanelWinScaleSize());
    page->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The page is centred, then moved by 20 scaled units: in a scene of 640 by 960 with a vertical
    // scale of 1 it lands at (320, 460).
    const engine::Size size = scene->getContentSize();
    page->setPosition(engine::Point(size.width / 2, size.height / 2 - 20 * getWinScaleY()));
    scene->addChild(page, 99);
    setRegionPanel(page);
}

void WKWorldCityPanel::sendQianyiCommand(engine::Object*, unsigned)
{
    sendForArea("world", "transferArea");
    WKPlayerInfo* player = record();
    if (!player) return;
    // The old id must be saved before the next line overwrites it. With the player in area 3 and
    // area 7 chosen, areatempId_ becomes 3 and the record 7, and a failure brings back 3.
    setAreatempId(player->getAreaid());
    player->setAreaid(areaId());
    migrating_ = true;
}

void WKWorldCityPanel::sendQuzhanCommand(engine::Object*, unsigned)
{
    sendForArea("areaWar", "joinWar");
}

void WKWorldCityPanel::restoreAreaId()
{
    // Errors of the other requests come through here as well. Without this check a failed
    // investment query would write an old areatempId_, or its initial 0, into the record.
    if (!migrating_) return;
    migrating_ = false;
    if (WKPlayerInfo* player = record()) player->setAreaid(areatempId_);
}

void WKWorldCityPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error) {
        // An empty error text still counts as a failure: no alert appears, but a waiting migration
        // is undone.
        if (*error) showMapAlert(error);
        // Any refusal of the migration or of its nation choice, a lost connection included,
        // leaves the player where the server still has them. (Failures arrive without their
        // tag: a migration still waiting is what failed.)
        restoreAreaId();
        return;
    }
    WKPlayerInfo* player = record();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (name == "getInvestInfo") {
        // A reply without data still opens the investment panel, with a dictionary that holds only
        // the area id added below.
        engine::Dictionary* offers = data ? data : engine::Dictionary::create();
        setMapInt(offers, "areaid", areaId());
        if (WKRegionTouziPanel* invest = WKRegionTouziPanel::create("ui/touzitankuang", offers)) invest->show();
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (guide->isCurRunFunc("markTouziControl")) guide->runCurGuide();
    } else if (name == "transferArea") {
        // A nation in the reply means the migration is complete. Without one, chooseNation is sent
        // while migrating_ stays true, so a failure of that second request also restores the old
        // area.
        if (!mapText(data, "nation").empty()) {
            // Cleared on success, so that a later error of another request cannot move the player
            // back.
            migrating_ = false;
            if (player) {
                player->setAreaid(areaId());
                player->setArealevel(mapInt(getInfo(), "maxlevel"));
            }
            if (main) main->updateWorld(true);
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("迁移成功",
                                                                                        engine::Color3B(255, 255, 255));
            setVisible(false);
        } else {
            sendForArea("world", "chooseNation");
        }
    } else if (name == "chooseNation") {
        migrating_ = false;
        if (player) player->setAreaid(areaId());
        if (main) main->updateWorld(false);
        setVisible(false);
    } else if (name == "joinWar") {
        showMapAlert("成功发动区战！");
        setVisible(false);
    }
}
