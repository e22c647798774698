/*
 * Turns the name of a tapped button into a menu action and carries it out by opening another
 * popup, a tab panel or one of the platform's pages. The names are looked up in one table, and
 * controlAction switches on the result. Logging out takes several steps: controlAction only asks,
 * acceptAction runs from the alert and cancels the automatic login, and the game is left in
 * __requestDidFinish once a reply tagged loginOut arrives without an error.
 */
#include "app/WKConfigPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Selectors.h"
#include "core/TarvoMainScene.h"
#include "app/WKDeveloperPanel.h"
#include "app/WKSoundEffectPanel.h"
#include "app/WKSystemInfoPanel.h"
#include "framework/WKControlConfig.h"
#include "framework/WKTabPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "social/WKChatPanel.h"

#include <cstring>

namespace {

const char kButtonSound[] = "music/anniu.mp3";
const char kLogOutQuestion[] = "您确定要登出游戏吗？";
const char kLogOutTag[] = "loginOut";

enum class MenuAction { None, LogOut, Sound, Display, Mail, Legion, Credits, Community, Forum, Feedback, UserCenter };

struct MenuEntry {
    const char* name;
    MenuAction action;
};

// A new button needs a row here and a case in controlAction's switch; the name must match the
// layout's exactly.
const MenuEntry kMenu[] = {
    {"dengchu", MenuAction::LogOut},      {"yinxiao", MenuAction::Sound},   {"jiemian", MenuAction::Display},
    {"youjian", MenuAction::Mail},        {"juntuan", MenuAction::Legion},
    {"kaifazhe", MenuAction::Credits},    {"shequ", MenuAction::Community}, {"luntan", MenuAction::Forum},
    {"fankui", MenuAction::Feedback},     {"center", MenuAction::UserCenter},
};

// Goes through the table row by row, so "youjian" gives Mail, while a name without a row gives
// None, which controlAction drops before any sound plays.
MenuAction actionOf(const std::string& name)
{
    for (const MenuEntry& entry : kMenu) {
        if (name == entry.name) return entry.action;
    }
    return MenuAction::None;
}

void showTabs(const char* key)
{
    if (WKTabPanel* panel = WKTabPanel::create(key)) panel->show();
}

}  // namespace

WKConfigPanel* WKConfigPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKConfigPanel>(layoutFile, data, nullptr);
}

const char* WKConfigPanel::getClassName() const
{
    return "WKConfigPanel";
}

void WKConfigPanel::customDict() {}

void WKConfigPanel::show()
{
    WKPanel::show(nullptr);
}

void WKConfigPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config) return;
    const MenuAction action = actionOf(config->getName());
    if (action == MenuAction::None) return;
    // The display switches open without the button sound.
    if (action != MenuAction::Display) engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);

    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    switch (action) {
    case MenuAction::LogOut:
        // Nothing has stopped yet at this point: the chat polling and the automatic login go on
        // unless the alert calls acceptAction.
        if (WKAlertPanel* alert = WKAlertPanel::create(
                kLogOutQuestion, this, engine::selector<engine::ControlSelector>(&WKConfigPanel::acceptAction),
                nullptr)) {
            alert->show();
        }
        break;
    case MenuAction::Sound:
        if (WKSoundEffectPanel* panel = WKSoundEffectPanel::create("ui/yinliangshezhi", nullptr)) panel->show();
        break;
    case MenuAction::Display:
        if (WKSystemInfoPanel* panel = WKSystemInfoPanel::create("ui/xitongshezhi_jiemian", nullptr)) panel->show();
        break;
    case MenuAction::Mail: showTabs("mail.youjian"); break;
    case MenuAction::Legion: showTabs("legion.juntuanliebiao"); break;
    case MenuAction::Credits:
        if (WKDeveloperPanel* panel = WKDeveloperPanel::create("ui/kaifazhemingdan", nullptr)) panel->show();
        break;
    case MenuAction::Community: bridge->enterPlatform(); break;
    case MenuAction::Forum: bridge->enterAppBBS(); break;
    case MenuAction::Feedback: bridge->userFeedback(); break;
    case MenuAction::UserCenter: bridge->enterUserCenter(); break;
    case MenuAction::None: break;
    }
}

void WKConfigPanel::acceptAction(engine::Object*, unsigned)
{
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
}

// The error is tested before the tag, so a log-out reply that carries an error shows the alert and
// the player stays in the game. A null and an empty error both count as success.
void WKConfigPanel::__requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // The null test has to come first, because strcmp may not be given a null pointer.
    if (!tag || std::strcmp(tag, kLogOutTag) != 0) return;
    // Cancelled here as well as in acceptAction, which covers a log-out reply that did not start
    // from this menu's question.
    WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->leaveGame();
}
