// The siege panels: the nation's tasks and tokens, and the siege history.
#include "worldmap/WKNewWorldNationTaskPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {


// Builds the two siege panels over one shared dimming backdrop and leads the player between them
// through server replies. The task panel asks for the nation's tokens as it is created and writes
// them into its own info dictionary for the layout to bind; its token buttons put the new world
// map into token mode and close the panel. The history button requests the record, whose reply
// opens the history panel, and that panel's return button requests the tasks, whose reply opens a
// fresh task panel. Replies are told apart by their tag in requestDidFinish.
std::string controlName(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    return config ? config->getName() : std::string();
}

// Null when there is no main scene or when its current scene is another one, so a caller has to
// test the result before using the map.
WKNewWorldScene* newWorldScene()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()) : nullptr;
}

}  // namespace

bool WKNewWorldNationTaskPanel::initSiegePanel(WKInfoPanel* panel, const char* layout, engine::Dictionary* data)
{
    // The shade goes in before init so that the controls init adds are drawn over it. Centred on
    // (480, 320) at 2200 by 1600, it reaches from -620 to 1580 across and from -480 to 1120 up,
    // well past the panel's own area.
    if (engine::Scale9Sprite* shade = engine::Scale9Sprite::create("general/shadow.png", engine::Rect(1, 1, 1, 1))) {
        shade->setOpacity(200);
        shade->setAnchorPoint(engine::Point(0.5f, 0.5f));
        shade->setPosition(engine::Point(480, 320));
        shade->setContentSize(engine::Size(2200, 1600));
        panel->addChild(shade);
    }
    // The qualified call runs the base initialisation itself, not an override in the panel's
    // class. A null layout becomes an empty name.
    return panel->WKInfoPanel::init(layout ? layout : "", data, nullptr);
}

WKNewWorldNationTaskPanel* WKNewWorldNationTaskPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldNationTaskPanel();
    // The new panel holds one reference of its own, so a failed build drops it with release; a
    // good one is handed to the autorelease pool below.
    if (!initSiegePanel(panel, layout, data)) {
        panel->release();
        return nullptr;
    }
    if (panel->getCloseButton()) panel->getCloseButton()->setVisible(false);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(panel, "world", "getNewAreaNationToken", nullptr,
                                                                 "getNewAreaNationToken", true);
    panel->autorelease();
    return panel;
}

const char* WKNewWorldNationTaskPanel::getClassName() const
{
    return "WKNewWorldNationTaskPanel";
}

engine::Node* WKNewWorldNationTaskPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKNewWorldNationTaskPanel::customDict() {}

void WKNewWorldNationTaskPanel::show()
{
    WKPanel::show(nullptr);
}

void WKNewWorldNationTaskPanel::controlAction(engine::Object* control)
{
    const std::string name = controlName(control);
    if (name == "history_btn") {
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", "getNationHistoryInfo", nullptr,
                                                                     "getNationHistoryInfo", true);
    } else if (name == "attToken_btn" || name == "defToken_btn") {
        const bool attack = name == "attToken_btn";
        showMapAlert(attack ? "可选择底色为红色的城，对其使用。" : "可选择底色为红色的城市，对其使用。");
        // close() may drop the last outside reference to the panel; this one keeps it alive until
        // the branch ends.
        engine::Ref<WKNewWorldNationTaskPanel> keep(this);
        // The map takes 1 for the attack token and 2 for the defence token.
        if (WKNewWorldScene* world = newWorldScene()) world->useNationTokenAction(attack ? 1 : 2);
        close();
    } else if (name == "close_btn") {
        close();
    }
}

void WKNewWorldNationTaskPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) showMapAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getNewAreaNationToken") {
        engine::Array* tokens = arrayForKey(data, "nationtoken");
        engine::Dictionary* info = getInfo();
        if (!tokens || !info) return;
        int index = 0;
        for (engine::Object* token : *tokens) {
            // The slot number advances for skipped entries too. With a dictionary, a bad entry and
            // another dictionary, the keys written are nationtoken0 and nationtoken2.
            const int slot = index++;
            // Each slot's controls read keys of a row: anything else is left out, its slot empty.
            if (dynamic_cast<engine::Dictionary*>(token)) info->setObject(token, formatMapText("nationtoken%d", slot));
        }
        // The controls were bound before the tokens arrived, so they are bound again to the
        // enlarged dictionary.
        if (getContentView()) getContentView()->reloadControls(info);
    } else if (name == "getNationHistoryInfo") {
        // A reply without data still opens the history panel, on an empty dictionary.
        engine::Dictionary* history = data ? data : engine::Dictionary::create();
        if (engine::Array* nations = arrayForKey(dictForKey(history, "nationhistory"), "nations")) {
            int index = 0;
            for (engine::Object* nation : *nations) {
                const int j = index++;
                if (dynamic_cast<engine::Dictionary*>(nation)) history->setObject(nation, formatMapText("nations%d", j));
            }
        }
        if (WKNewWorldNationHistoryPanel* panel = WKNewWorldNationHistoryPanel::create("ui/gongjianzhan_lidaiji", history))
            panel->show();
    }
}

WKNewWorldNationHistoryPanel* WKNewWorldNationHistoryPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldNationHistoryPanel();
    if (!WKNewWorldNationTaskPanel::initSiegePanel(panel, layout, data)) {
        panel->release();
        return nullptr;
    }
    if (panel->getCloseButton()) panel->getCloseButton()->setVisible(false);
    panel->autorelease();
    return panel;
}

const char* WKNewWorldNationHistoryPanel::getClassName() const
{
    return "WKNewWorldNationHistoryPanel";
}

engine::Node* WKNewWorldNationHistoryPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKNewWorldNationHistoryPanel::customDict() {}

void WKNewWorldNationHistoryPanel::show()
{
    WKPanel::show(nullptr);
}

void WKNewWorldNationHistoryPanel::controlAction(engine::Object* control)
{
    if (controlName(control) != "fanhui_btn") return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "getNationTaskInfo", nullptr,
                                                                 "getNationTaskInfo", true);
}

void WKNewWorldNationHistoryPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) showMapAlert(error);
        return;
    }
    if (!tag || std::string(tag) != "getNationTaskInfo") return;
    engine::Dictionary* tasks = data ? data : engine::Dictionary::create();
    // The task keys are added before create, because the panel's layout is built from this same
    // dictionary.
    addNationTaskKeys(tasks);
    if (WKNewWorldNationTaskPanel* panel = WKNewWorldNationTaskPanel::create("ui/gongjianzhan", tasks)) panel->show();
}
