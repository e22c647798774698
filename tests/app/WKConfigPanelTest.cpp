/*
 * Presses the settings menu's buttons with simulated touches in a running main scene and checks
 * where each one leads: to a panel, an alert, a platform bridge call or nothing. The fixture
 * prepares the Java answers, layouts and main scene, and is shared by the single tests and the
 * table-driven one. A test usually opens a panel with shown(), presses a named child with tap(),
 * steps a frame and then reads the layers or the bridge's call log. Replies to the log-out request
 * are fed straight into the menu's reply handler.
 */
#include "app/WKConfigPanel.h"

#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "core/TarvoMainScene.h"
#include "framework/WKBaseScene.h"
#include "app/WKDeveloperPanel.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPageItem.h"
#include "framework/WKTabPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "social/WKChatPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Written with slashes, the form in which JNI names classes.
constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

// The main scene running, the settings menu and the screens it opens read from fixture layouts.
class SettingsFixture {
protected:
    // Answers, search paths and layouts are put in place before the main scene starts, so whatever
    // it loads or calls finds them. The layout checks use EXPECT because GoogleTest's fatal ASSERT
    // macros do not compile in a constructor.
    SettingsFixture()
    {
        // "()V" is the JNI signature of a method that takes nothing and returns nothing.
        for (const char* method : {"enterPlatform", "enterAppBBS", "userFeedback", "cancelAutoLogin"}) {
            recorder_->answerStatic(kBridgeClass, method, "()V");
        }
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        // Copies core/<name>.json from the fixtures to ui/<name>, the path the tests pass to
        // create().
        for (const char* layout : {"xitongshezhi", "yinliangshezhi", "xitongshezhi_jiemian", "kaifazhemingdan"}) {
            EXPECT_TRUE(layouts_.write(std::string("ui/") + layout,
                                       support::readFile(support::Harness::fixtureRoot() + "core/" + layout + ".json")));
        }
        main_ = coretest::enterMainScene(harness_);
    }

    // Returns null when the layout cannot be loaded, so each caller asserts before going on. The
    // pointer is not an owning one and must not be used once the panel has closed.
    template <typename Panel>
    Panel* shown(const char* layout)
    {
        Panel* panel = Panel::create(layout, nullptr);
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrames(8);  // past the zoom-in
        return panel;
    }

    // Touches the middle of the child: a 100 x 40 button is hit at its own (50, 20), converted to
    // world coordinates. A missing child fails the test, but ASSERT_NE returns only from this
    // helper, so the caller's next lines still run.
    void tap(WKPanel* panel, const std::string& name)
    {
        engine::Node* button = panel->getChildByName(name, -1);
        ASSERT_NE(button, nullptr) << name;
        const engine::Size size = button->getContentSize();
        const engine::Point middle = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, middle.x, middle.y);
        harness_.touchEnded(1, middle.x, middle.y);
    }

    // Class names of the panels on a layer, in child order.
    static std::vector<std::string> panelsOn(engine::Node* layer)
    {
        std::vector<std::string> names;
        for (engine::Node* child : layer->getChildren()) {
            // Children of the layer that are not panels are left out, so the result can be
            // compared directly with a list of expected panels.
            if (dynamic_cast<WKPanel*>(child)) names.push_back(child->getClassName());
        }
        return names;
    }

    // A running total, so a test compares the values before and after its action.
    static size_t soundsPlayed() { return engine::AudioEngine::sharedEngine()->getPlayedEffects().size(); }

    static size_t bridgeCalls(const std::string& call)
    {
        const std::vector<std::string>& calls = WKThirdPartyUtilityManager::sharedInstance()->getCallLog();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    // Members are built in this order and destroyed in reverse: layouts_ takes harness_ by
    // reference and needs it alive throughout, and the recorder is installed before the
    // constructor body registers answers on it.
    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    support::LayoutFixture layouts_{harness_};
    TarvoMainScene* main_ = nullptr;
};

// SettingsFixture is not itself a GoogleTest class, so the same set-up can be joined to
// testing::Test here and to TestWithParam below without inheriting Test twice.
class WKConfigPanelTest : public testing::Test, public SettingsFixture {};

// Unused text fields hold "" and must not be null, since the test reads their first character to
// see whether there is anything to expect.
struct MenuCase {
    const char* name;
    const char* button;
    bool sound;
    const char* opens;       // the panel that joins the panel layer, or ""
    bool menuStays;          // a tab panel opens beside the menu; a popup replaces it
    const char* alert;       // the panel that joins the alert layer, or ""
    const char* bridgeCall;  // a call to the platform bridge, or ""
};

// The "other" row also needs a child of that name in the layout, because tap() fails when it finds
// none.
const MenuCase kMenuCases[] = {
    {"LogOutAsksFirst", "dengchu", true, "", false, "WKAlertPanel", ""},
    {"SoundOpensTheSoundPanel", "yinxiao", true, "WKSoundEffectPanel", false, "", ""},
    {"DisplayOpensTheSwitchesWithoutASound", "jiemian", false, "WKSystemInfoPanel", false, "", ""},
    {"MailOpensTheMailboxTabs", "youjian", true, "WKTabPanel", true, "", ""},
    {"LegionOpensTheLegionListTabs", "juntuan", true, "WKTabPanel", true, "", ""},
    {"CreditsOpenTheCredits", "kaifazhe", true, "WKDeveloperPanel", false, "", ""},
    {"CommunityEntersThePlatform", "shequ", true, "", false, "", "enterPlatform"},
    {"ForumOpensTheForum", "luntan", true, "", false, "", "enterAppBBS"},
    {"FeedbackOpensTheFeedbackPage", "fankui", true, "", false, "", "userFeedback"},
    {"UnknownNameDoesNothing", "other", false, "", false, "", ""},
};

// GoogleTest finds this function through the argument's type and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const MenuCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKConfigPanelMenuTest : public testing::TestWithParam<MenuCase>, public SettingsFixture {};

TEST_P(WKConfigPanelMenuTest, ButtonOpensItsScreen)
{
    WKConfigPanel* menu = shown<WKConfigPanel>("ui/xitongshezhi");
    ASSERT_NE(menu, nullptr);
    // Read after the menu has opened, so sounds played on the way there do not count.
    const size_t soundsBefore = soundsPlayed();

    tap(menu, GetParam().button);
    harness_.stepFrame();

    EXPECT_EQ(soundsPlayed() - soundsBefore, GetParam().sound ? 1u : 0u);
    // A popup replaces the exclusive menu; a tab panel opens beside it.
    std::vector<std::string> expected;
    // For "yinxiao" the list is WKSoundEffectPanel alone. For "youjian" it is WKConfigPanel, then
    // WKTabPanel, because the menu was added first. "dengchu" opens nothing on this layer, so the
    // menu is expected here and WKAlertPanel on the alert layer.
    if (!*GetParam().opens || GetParam().menuStays) expected.push_back("WKConfigPanel");
    if (*GetParam().opens) expected.push_back(GetParam().opens);
    EXPECT_EQ(panelsOn(main_->getPanelLayer()), expected);
    std::vector<std::string> alerts;
    if (*GetParam().alert) alerts.push_back(GetParam().alert);
    EXPECT_EQ(panelsOn(main_->getAlertLayer()), alerts);
    if (*GetParam().bridgeCall) {
        EXPECT_EQ(bridgeCalls(GetParam().bridgeCall), 1u);
    }
}

// The row names become part of the test names, so they must be unique and contain nothing that
// GoogleTest forbids there, such as spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, WKConfigPanelMenuTest, testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKConfigPanelTest, MailboxTabsAreTheMailGroup)
{
    WKConfigPanel* menu = shown<WKConfigPanel>("ui/xitongshezhi");
    ASSERT_NE(menu, nullptr);
    tap(menu, "youjian");
    WKTabPanel* tabs = nullptr;
    // The menu is still on the layer beside the tab panel, so the tab panel is picked out by its
    // type.
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKTabPanel*>(child)) tabs = panel;
    }
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tabs->getPages(), nullptr);
    ASSERT_GE(tabs->getPages()->count(), 1u);
    auto* first = static_cast<WKPageItem*>(tabs->getPages()->objectAtIndex(0));
    ASSERT_NE(first->getCcbFile(), nullptr);
    // Mail and legion both open a WKTabPanel, so the first page's layout is what tells the mail
    // group apart.
    EXPECT_EQ(first->getCcbFile()->getString(), "ui/youjian");
}

TEST_F(WKConfigPanelTest, ConfirmedLogOutStopsTheChatPollAndCancelsTheAutomaticLogin)
{
    WKConfigPanel* menu = shown<WKConfigPanel>("ui/xitongshezhi");
    ASSERT_NE(menu, nullptr);
    // Switched on first, so that the false expected at the end can only come from the log-out.
    WKChatPanel::currentChatPanel()->setIsScheduleChat(true);
    tap(menu, "dengchu");
    ASSERT_EQ(main_->getAlertLayer()->getPanels()->count(), 1u);
    auto* alert = dynamic_cast<WKAlertPanel*>(main_->getAlertLayer()->getPanels()->objectAtIndex(0));
    ASSERT_NE(alert, nullptr);
    // The alert zooms in as well; tapping "1" has to wait until it stands at its final size.
    harness_.stepFrames(8);
    tap(alert, "1");  // the accept button
    harness_.stepFrame();

    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
    EXPECT_EQ(bridgeCalls("cancelAutoLogin"), 1u);
    EXPECT_EQ(menu->getParent(), main_->getPanelLayer()) << "the menu stays until the platform logs out";
}

TEST_F(WKConfigPanelTest, LogOutReplyLeavesTheGame)
{
    WKConfigPanel* menu = shown<WKConfigPanel>("ui/xitongshezhi");
    ASSERT_NE(menu, nullptr);
    // Gives the log-out a scene and a HUD to take away; without them the null check below would
    // prove nothing.
    main_->showScene(WKBaseScene::create());
    main_->showMainUIView();
    // A null error means success, and the tag "loginOut" is what makes the menu leave the game.
    // The menu goes with the other panels, so its pointer is not used after this call.
    menu->__requestDidFinish("loginOut", nullptr, nullptr);
    harness_.stepFrame();

    EXPECT_EQ(bridgeCalls("cancelAutoLogin"), 1u);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    EXPECT_TRUE(panelsOn(main_->getPanelLayer()).empty());
}

TEST_F(WKConfigPanelTest, ErrorReplyIsShownAndOtherTagsDoNothing)
{
    WKConfigPanel* menu = shown<WKConfigPanel>("ui/xitongshezhi");
    ASSERT_NE(menu, nullptr);
    menu->__requestDidFinish("other", nullptr, nullptr);
    EXPECT_TRUE(panelsOn(main_->getAlertLayer()).empty());
    // Same tag as a successful log-out, but with an error text: the message is shown and the
    // log-out steps are not run.
    menu->__requestDidFinish("loginOut", nullptr, "网络繁忙");
    EXPECT_THAT(panelsOn(main_->getAlertLayer()), testing::ElementsAre("WKAlertPanel"));
    EXPECT_EQ(bridgeCalls("cancelAutoLogin"), 0u) << "an error does not log out";
}

TEST_F(WKConfigPanelTest, CreditsIgnoreTapsOnTheirContent)
{
    WKDeveloperPanel* credits = shown<WKDeveloperPanel>("ui/kaifazhemingdan");
    ASSERT_NE(credits, nullptr);
    // The credits layout has a child with the same name as the menu's log-out button. Pressing it
    // here must neither raise the log-out alert nor close the credits.
    tap(credits, "dengchu");
    harness_.stepFrame();
    EXPECT_TRUE(panelsOn(main_->getAlertLayer()).empty());
    EXPECT_THAT(panelsOn(main_->getPanelLayer()), testing::ElementsAre("WKDeveloperPanel"));
}

TEST_F(WKConfigPanelTest, MissingLayoutGivesNoMenu)
{
    EXPECT_EQ(WKConfigPanel::create("ui/no-such-menu", nullptr), nullptr);
}

}  // namespace
