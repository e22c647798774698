#include "prompts/WKAlertPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/promptsTestSupport.h"
#include "social/WKChatPanel.h"
#include "support/Harness.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using prompts_test::Layers;
using prompts_test::Opener;
using testing::ElementsAre;

const engine::ControlSelector kAccept = engine::selector<engine::ControlSelector>(&Opener::accepted);
const engine::ControlSelector kCancel = engine::selector<engine::ControlSelector>(&Opener::cancelled);

engine::Node* topLayerSource();

class WKAlertPanelTest : public testing::Test {
protected:
    WKAlertPanelTest() : layers_(harness_) {}

    // The button's tap as the player makes it.
    static void tap(engine::Node* button)
    {
        static_cast<engine::Control*>(button)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    std::string text(WKAlertPanel* panel) const { return panel->getTextLabel()->getString(); }
    // A running tutorial, so that clearing it shows.
    static void startTutorial()
    {
        engine::Array* lines = engine::Array::create();
        lines->addObject(engine::Array::create());
        WKGuideManager::sharedInstance()->setCommandList(lines);
    }
    static bool tutorialCleared()
    {
        engine::Array* lines = WKGuideManager::sharedInstance()->getCommandList();
        return !lines || lines->count() == 0;
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    Layers layers_;
    Opener opener_;
};

TEST_F(WKAlertPanelTest, OneButtonAlertIsBuiltAsTheDialogLayoutSays)
{
    WKAlertPanel* panel = WKAlertPanel::create("兵力不足", false);
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(panel->getContentSize(), engine::Size(893, 607));
    EXPECT_EQ(panel->getCloseButton(), nullptr);
    EXPECT_EQ(panel->getStyle(), WKAlertPanelStyleDefault);
    EXPECT_TRUE(panel->getIsYesClose());
    ASSERT_NE(panel->getBgSprite(), nullptr);
    EXPECT_EQ(panel->getBgSprite()->getPosition(), engine::Point(446.5f, 265.5f));
    engine::LabelTTF* label = panel->getTextLabel();
    EXPECT_EQ(label->getString(), "兵力不足");
    EXPECT_EQ(label->getPosition(), engine::Point(454.5f, 283.5f));
    EXPECT_EQ(label->getDimensions(), engine::Size(293, 150));
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Top);

    engine::Node* accept = panel->getChildByName("1", 0);
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->getTag(), 1001);
    EXPECT_EQ(accept->getPosition(), engine::Point(446.5f, 240));
    EXPECT_EQ(accept->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(panel->getChildByName("0", 0), nullptr);
    EXPECT_EQ(panel->getChildByName("close", 0), nullptr);
}

TEST_F(WKAlertPanelTest, TwoButtonAlertPlacesAcceptLeftAndCancelRight)
{
    WKAlertPanel* panel = WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel);
    ASSERT_NE(panel, nullptr);
    engine::Node* accept = panel->getChildByName("1", 0);
    engine::Node* cancel = panel->getChildByName("0", 0);
    ASSERT_NE(accept, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(accept->getPosition(), engine::Point(325.5f, 225));
    EXPECT_EQ(cancel->getPosition(), engine::Point(567.5f, 225));
    EXPECT_EQ(cancel->getTag(), 1000);
    EXPECT_EQ(static_cast<WKButton*>(cancel)->getPreferredSize(), engine::Size(142, 57));
}

TEST_F(WKAlertPanelTest, LostOrderCodesGetTheirOwnMessage)
{
    const std::string expected =
        "主公，突然妖雾蔽目，伸手不见五指，传令官误入歧道，请主公重新发令。（错误代码：E0013）";
    EXPECT_EQ(text(WKAlertPanel::create("E0013", false)), expected);
    EXPECT_EQ(text(WKAlertPanel::create("E0010", false)),
              "主公，突然妖雾蔽目，伸手不见五指，传令官误入歧道，请主公重新发令。（错误代码：E0010）");
    EXPECT_EQ(text(WKAlertPanel::create("错误E0013", false)), "错误E0013");
}

TEST_F(WKAlertPanelTest, LargeFormUsesWarmBiggerTextInTheMiddle)
{
    WKAlertPanel* panel = WKAlertPanel::create("活动已结束", true);
    ASSERT_NE(panel, nullptr);
    engine::LabelTTF* label = panel->getTextLabel();
    EXPECT_EQ(label->getFontSize(), 25);
    EXPECT_EQ(label->getColor(), engine::Color3B(234, 218, 172));
    EXPECT_EQ(label->getPosition(), engine::Point(446.5f, 303.5f));
    EXPECT_EQ(panel->getBgSprite()->getSourceRect(), engine::Rect(0, 0, 740, 320));
}

struct TemplateCase {
    const char* name;
    const char* text;
    bool withDictionary;
    const char* expected;
};

// The dictionary holds cost 50; the player record holds cost 70 and bag.gold 900.
const TemplateCase kTemplateCases[] = {
    {"ValueAndLineBreak", "花费&金币^确定吗,cost", true, "花费50金币\n确定吗"},
    {"MissingKeyLeavesEmptyText", "花费&金币^确定吗,price", true, "花费金币\n确定吗"},
    {"NullDictionaryAsksThePlayerRecord", "花费&金币^确定吗,cost", false, "花费70金币\n确定吗"},
    {"BrokenPathAsksThePlayerRecord", "余&金,bag.gold", true, "余900金"},
    {"NullInBothLeavesTheSigns", "余&金^,none.gold", true, "余&金^"},
    {"FullWidthCommaIsText", "花费&，确定吗,cost", true, "花费50，确定吗"},
    {"SurplusValueStillBreaksALine", "花费&^再^次,cost,cost", true, "花费50\n再\n次"},
    {"OnePieceIsTheWholeMessage", "花费&金币^确定吗", true, "花费&金币^确定吗"},
};

class WKAlertPanelTemplateTest : public testing::TestWithParam<TemplateCase> {
protected:
    WKAlertPanelTemplateTest()
    {
        engine::Dictionary* player = engine::Dictionary::create();
        player->setObject(engine::String::create("70"), "cost");
        engine::Dictionary* bag = engine::Dictionary::create();
        bag->setObject(engine::String::create("900"), "gold");
        player->setObject(bag, "bag");
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(player, "player");
        WKPlayerInfo* info = WKPlayerInfo::create();
        info->setDict(reply);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(info);
    }
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKAlertPanelTemplateTest, FillsTheMessageFromTheData)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("50"), "cost");
    WKAlertPanel* panel =
        WKAlertPanel::create(GetParam().text, nullptr, nullptr, nullptr, GetParam().withDictionary ? data : nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTextLabel()->getString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Templates, WKAlertPanelTemplateTest, testing::ValuesIn(kTemplateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKAlertPanelTest, ShowsAtOnceCentredOnTheAlertLayer)
{
    WKAlertPanel* panel = WKAlertPanel::create("兵力不足", false);
    panel->show();

    EXPECT_EQ(panel->getParent(), layers_.alertLayer());
    EXPECT_EQ(panel->getZOrder(), 1);
    EXPECT_EQ(panel->getPosition(), engine::Point(33.5f, 16.5f));
    EXPECT_EQ(panel->getScale(), 1);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    ASSERT_NE(layers_.alertLayer()->getPanels(), nullptr);
    EXPECT_EQ(layers_.alertLayer()->getPanels()->count(), 1u);
}

TEST_F(WKAlertPanelTest, WithoutAnAlertLayerNothingIsShown)
{
    WKAlertPanel::setAlertLayer(nullptr);
    WKAlertPanel* panel = WKAlertPanel::create("兵力不足", false);
    panel->show();
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(harness_.logged("alert: no alert layer"));
}

TEST_F(WKAlertPanelTest, AcceptCallsTheActionWithThePanelThenCloses)
{
    WKAlertPanel* panel = WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel);
    panel->show();
    tap(panel->getChildByName("1", 0));

    EXPECT_THAT(opener_.calls, ElementsAre("accept"));
    EXPECT_EQ(opener_.lastSender, panel);
    EXPECT_EQ(opener_.lastEvents, 32u);
    EXPECT_TRUE(Layers::panelsOn(layers_.alertLayer()).empty());
    EXPECT_EQ(layers_.alertLayer()->getPanels()->count(), 0u);
}

TEST_F(WKAlertPanelTest, CancelCallsTheCancelActionThenCloses)
{
    WKAlertPanel* panel = WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel);
    panel->show();
    tap(panel->getChildByName("0", 0));

    EXPECT_THAT(opener_.calls, ElementsAre("cancel"));
    EXPECT_TRUE(Layers::panelsOn(layers_.alertLayer()).empty());
}

TEST_F(WKAlertPanelTest, AcceptThatStaysOpenCallsTheActionOnEveryTap)
{
    WKAlertPanel* panel = WKAlertPanel::create("有新版本", false, &opener_, kAccept, false);
    panel->setIsYesClose(false);
    panel->show();
    tap(panel->getChildByName("1", 0));
    tap(panel->getChildByName("1", 0));

    EXPECT_THAT(opener_.calls, ElementsAre("accept", "accept"));
    EXPECT_EQ(panel->getParent(), layers_.alertLayer());
}

TEST_F(WKAlertPanelTest, AGoneTargetIsSkipped)
{
    engine::Ref<Opener> opener(new Opener());
    opener->release();
    WKAlertPanel* panel = WKAlertPanel::create("确定出征？", opener.get(), kAccept, kCancel);
    panel->show();
    opener.reset();
    tap(panel->getChildByName("1", 0));
    EXPECT_TRUE(Layers::panelsOn(layers_.alertLayer()).empty());
}

TEST_F(WKAlertPanelTest, ANewerAlertReplacesTheOlderThroughItsCancel)
{
    WKAlertPanel* first = WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel);
    first->show();
    WKAlertPanel* second = WKAlertPanel::create("兵力不足", false);
    second->show();

    EXPECT_THAT(Layers::panelsOn(layers_.alertLayer()), ElementsAre(second));
    EXPECT_EQ(layers_.alertLayer()->getPanels()->count(), 1u);
    // The opener hears the older question was turned down, so its control comes back.
    EXPECT_THAT(opener_.calls, ElementsAre("cancel"));
}

// An accept action that shows the next alert: the older one was answered, so no cancel.
class ChainingOpener : public Opener {
public:
    void acceptAndAsk(engine::Object*, unsigned)
    {
        calls.push_back("accept");
        WKAlertPanel::create("下一步", false)->show();
    }
};

TEST_F(WKAlertPanelTest, AlertShownFromTheAcceptActionStaysAndTheOlderIsNotCancelled)
{
    ChainingOpener opener;
    WKAlertPanel* first = WKAlertPanel::create(
        "确定出征？", &opener, engine::selector<engine::ControlSelector>(&ChainingOpener::acceptAndAsk), kCancel);
    first->show();
    tap(first->getChildByName("1", 0));

    EXPECT_THAT(opener.calls, ElementsAre("accept"));
    std::vector<engine::Node*> shown = Layers::panelsOn(layers_.alertLayer());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(static_cast<WKAlertPanel*>(shown[0])->getTextLabel()->getString(), "下一步");
}

TEST_F(WKAlertPanelTest, BackKeyCancelsTheTopAlert)
{
    WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel)->show();
    layers_.alertLayer()->removeLastPanel();
    EXPECT_THAT(opener_.calls, ElementsAre("cancel"));
    EXPECT_TRUE(Layers::panelsOn(layers_.alertLayer()).empty());
}

TEST_F(WKAlertPanelTest, ButtonsPlayTheTapSound)
{
    WKAlertPanel* panel = WKAlertPanel::create("确定出征？", &opener_, kAccept, kCancel);
    panel->show();
    tap(panel->getChildByName("0", 0));
    const auto& played = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().file, "music/anniu.mp3");
}

struct TutorialCase {
    const char* name;
    const char* text;
    bool messageForm;
    bool clears;
};

const TutorialCase kTutorialCases[] = {
    {"ConnectionFailureMessage", "连接服务器失败，请检查网络后重试。", true, true},
    {"LoginMessageOldSpelling", "请重新登陆", true, true},
    {"LoginMessage", "请重新登录", true, true},
    {"OtherMessage", "兵力不足", true, false},
    {"ConnectionFailureQuestion", "连接服务器失败，请检查网络后重试。", false, false},
};

class WKAlertPanelTutorialTest : public WKAlertPanelTest, public testing::WithParamInterface<TutorialCase> {};

TEST_P(WKAlertPanelTutorialTest, OnlyTheMessageFormClearsTheTutorialForLoginTexts)
{
    startTutorial();
    if (GetParam().messageForm) {
        WKAlertPanel::create(GetParam().text, false);
    } else {
        WKAlertPanel::create(GetParam().text, &opener_, kAccept, kCancel);
    }
    EXPECT_EQ(tutorialCleared(), GetParam().clears);
}

INSTANTIATE_TEST_SUITE_P(Texts, WKAlertPanelTutorialTest, testing::ValuesIn(kTutorialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main scene, with the chat panel and the busy indicator where the game keeps them.
class WKAlertPanelLoginTest : public WKAlertPanelTest {
protected:
    WKAlertPanelLoginTest() : scene_(TarvoMainScene::scene())
    {
        // The main scene hands the alert its own layers; these tests watch the fixture's.
        WKAlertPanel::setAlertLayer(layers_.alertLayer());
        WKAlertPanel::setTopLayer(layers_.topLayer());
        WKActivityIndicator::setParentSource(&topLayerSource);
        gTop = layers_.topLayer();
    }
    ~WKAlertPanelLoginTest() override
    {
        WKActivityIndicator::setParentSource(nullptr);
        gTop = nullptr;
    }
    static int cancelAutoLogins()
    {
        const auto& calls = WKThirdPartyUtilityManager::sharedInstance()->getCallLog();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "cancelAutoLogin"));
    }

public:
    static engine::Node* gTop;
protected:
    engine::Ref<engine::Scene> scene_;
};

engine::Node* WKAlertPanelLoginTest::gTop = nullptr;

engine::Node* topLayerSource()
{
    return WKAlertPanelLoginTest::gTop;
}

TEST_F(WKAlertPanelLoginTest, AcceptingALoginMessageClearsTheTopLayerButKeepsTheIndicatorAndChat)
{
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    indicator->show(false);
    indicator->show(false);
    engine::Node* top = layers_.topLayer();
    engine::Ref<engine::Node> cover(engine::Node::create());
    top->addChild(cover);
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    chat->removeFromParent();
    top->addChild(chat);

    WKAlertPanel* panel = WKAlertPanel::create("请重新登录", false);
    panel->show();
    tap(panel->getChildByName("1", 0));

    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_EQ(indicator, WKActivityIndicator::sharedIndicator());
    EXPECT_EQ(indicator->getParent(), top);
    EXPECT_EQ(indicator->getCount(), 0);
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_EQ(chat->getParent(), top);
    EXPECT_EQ(cancelAutoLogins(), 1);
}

TEST_F(WKAlertPanelLoginTest, LoginHandlingRunsWithoutTargetButNotOnCancel)
{
    WKAlertPanel* accepted = WKAlertPanel::create("登录失败", false);
    accepted->show();
    tap(accepted->getChildByName("1", 0));
    EXPECT_EQ(cancelAutoLogins(), 1);

    WKAlertPanel* cancelled = WKAlertPanel::create("登录失败", &opener_, kAccept, kCancel);
    cancelled->show();
    tap(cancelled->getChildByName("0", 0));
    EXPECT_EQ(cancelAutoLogins(), 1);
}

TEST_F(WKAlertPanelLoginTest, LoginHandlingRunsOncePerAlert)
{
    WKAlertPanel* panel = WKAlertPanel::create("请重新登录", false);
    panel->setIsYesClose(false);
    panel->show();
    tap(panel->getChildByName("1", 0));
    tap(panel->getChildByName("1", 0));
    EXPECT_EQ(cancelAutoLogins(), 1);
}

}  // namespace
