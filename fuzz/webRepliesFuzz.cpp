// Feeds bytes as the plain bodies of the login site and the web scripts (JSON, or whatever a
// server sends instead) to every requester that reads one: the platform bridge's registration,
// session and version replies, the start screen's server list, notice and activity replies,
// the login award's check and claim, the HUD's daily reward and recharge replies, the city's
// rush-level check and the war maps' web replies.
#include "screens/keptScene.h"

#include "city/WKCityScene.h"
#include "hud/WKMainUIView.h"
#include "hud/hudWebActivities.h"
#include "login/WKLoginAwardPanel.h"
#include "login/WKStartFilmView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapScene.h"

#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The body under each tag.
template <typename Requester>
void tell(Requester* requester, std::initializer_list<const char*> tags, const std::string& text)
{
    for (const char* tag : tags) requester->requestDidFinishWithString(tag, text, nullptr);
}

void platformBridge(const std::string& text)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->setPlayerLoginID(engine::String::create("u42"));
    tell(bridge, {"pre mix login", "mix login", "version info", "fuzz"}, text);
    WKThirdPartyUtilityManager::killInstance();
}

void startScreen(fuzzing::KeptScene& kept, const std::string& text)
{
    engine::Ref<WKStartFilmView> view(WKStartFilmView::create());
    if (!view) return;
    kept.main()->getTopLayer()->addChild(view.get());
    tell(view.get(), {WKStartFilmView::kServerListTag, WKStartFilmView::kNoticeTag, WKStartFilmView::kActivityTag}, text);
    kept.settle(1);
    view->removeFromParent();
}

void loginAward(fuzzing::KeptScene& kept, const std::string& text)
{
    if (!kept.installLayout("login/layouts", "loginAward")) return;
    engine::Ref<WKLoginAwardPanel> panel(WKLoginAwardPanel::create("ui/loginAward", engine::Dictionary::create()));
    if (!panel) return;
    kept.main()->getPanelLayer()->addChild(panel.get());
    tell(panel.get(), {WKLoginAwardPanel::kCheckTag, WKLoginAwardPanel::kGetTag}, text);
    kept.settle(1);
}

void hud(fuzzing::KeptScene& kept, const std::string& text)
{
    kept.main()->showMainUIView();
    WKMainUIView* view = kept.main()->getMainUIView();
    if (!view) return;
    tell(view, {kDailyRewardCheckTag, kDailyRewardClaimTag, kRechargeActivityTag, "getPlayerInfoByUserId"}, text);
    kept.settle(1);
}

void city(fuzzing::KeptScene& kept, const std::string& text)
{
    engine::Ref<WKCityScene> scene(WKCityScene::create());
    if (!scene) return;
    tell(scene.get(), {"check_level_activity", "fuzz"}, text);
    kept.settle(1);
}

// Made once and kept for the whole run (never released, so nothing runs at exit).
template <typename Scene>
Scene* keptOnce()
{
    static Scene* kept = [] {
        Scene* made = Scene::create();
        if (made) made->retain();
        return made;
    }();
    return kept;
}

// The war maps keep nothing of a web reply, so they are built once.
void warMaps(const std::string& text)
{
    if (auto* newer = keptOnce<WKVWarMapScene>()) tell(newer, {"fuzz"}, text);
    if (auto* older = keptOnce<WKWarMapScene>()) tell(older, {"fuzz"}, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    platformBridge(text);
    startScreen(kept, text);
    loginAward(kept, text);
    hud(kept, text);
    city(kept, text);
    warMaps(text);
    kept.reset();
    return 0;
}
