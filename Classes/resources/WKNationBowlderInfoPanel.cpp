// The national jade-quarry popup: mining and the war chain.
#include "resources/WKNationBowlderInfoPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "resources/resourcesScreenCalls.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <string>

namespace {

// These names serve both to send a command and to recognise its reply in requestDidFinish, so each
// request and its branch share one constant.
constexpr const char* kHarvest = "HarvestNationBowlderRes";
constexpr const char* kJoin = "joinBowlderResWar";
constexpr const char* kApply = "applyBowlderResWar";
constexpr const char* kJadeIcon = "tongyong_pic_piaoyushi.png";
const engine::Color3B kWhite(255, 255, 255);

bool named(const char* tag, const char* name)
{
    // A null tag matches no name, which also keeps std::string from being built from null.
    return tag && std::string(tag) == name;
}

}  // namespace

WKNationBowlderInfoPanel* WKNationBowlderInfoPanel::create(const std::string& layoutName, engine::Dictionary* info)
{
    auto* panel = new WKNationBowlderInfoPanel();
    // The new object is owned here until autorelease, so a failed init has to release it by hand.
    if (!panel->WKInfoPanel::init(layoutName, info, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKNationBowlderInfoPanel::getClassName() const
{
    return "WKNationBowlderInfoPanel";
}

void WKNationBowlderInfoPanel::show()
{
    WKPanel::show(nullptr);
}

void WKNationBowlderInfoPanel::controlAction(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    // A control without a configuration gets an empty name, which matches neither command below.
    const std::string name = config ? config->getName() : std::string();
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    if (name == "kaicai") {
        client->sendGameCommandRequest(this, "bowlderRes", kHarvest, nullptr, kHarvest, true);
    } else if (name == "zhanling") {
        client->sendGameCommandRequest(this, "resWar", kJoin, nullptr, kJoin, true);
    }
}

void WKNationBowlderInfoPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Only a non-empty text counts as an error. Returning here also breaks the war chain: when the
    // join is refused, the application is never sent.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (named(tag, kHarvest)) {
        // A "bowlderadd" of 50 shows as "获得玉石50".
        const std::string gain = "获得玉石" + std::to_string(integerForKey(data, "bowlderadd"));
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon(kJadeIcon, gain.c_str(), kWhite);
        engine::Dictionary* info = getInfo();
        // The reply's value replaces the old one only when present; otherwise the panel keeps the
        // previous time. It must be written before reloadControls, which is handed this same
        // dictionary.
        if (info && data && data->objectForKey("remainharvesttime"))
            info->setObject(data->objectForKey("remainharvesttime"), "remainharvesttime");
        if (getContentView()) getContentView()->reloadControls(info);
    } else if (named(tag, kJoin)) {
        // The war is announced once the server has taken the application, not before.
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "resWar", kApply, nullptr, kApply, true);
    } else if (named(tag, kApply)) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功发起玉石矿战！", kWhite);
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // Without a main scene or top layer no battle view is made, but the success message has
        // already been shown and the panel still closes. A non-null battle therefore implies that
        // main is valid below.
        engine::Node* battle = main && main->getTopLayer()
                                   ? makeResourcesView(resourcesScreens::kJadeMineWarView, window, engine::Size(1024, 768))
                                   : nullptr;
        if (battle) main->getTopLayer()->addChild(battle);
        // Comes last, after the battle view has been added, so that nothing here touches the panel
        // once it is closed.
        close();
    }
}
