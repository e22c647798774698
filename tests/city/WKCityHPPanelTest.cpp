// The city-defence popup on a running main scene: its data from the player record, the token
// slider with its text and exchange button, the two wall commands and their replies.
#include "city/WKCityHPPanel.h"

#include "core/TarvoMainScene.h"
#include "support/nodeTaps.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKControlSlider.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The wall as the record holds it when a test opens the panel.
struct Wall {
    // The defaults leave both commands available. 150 - 80 = 70 points are missing, which takes 4
    // tokens of 20 points out of the 7 owned, and VIP 7 is enough to upgrade a wall of level 2.
    // Tests change just the fields they are about.
    int cityhp = 80;
    int maxcityhp = 150;
    int level = 2;
    int nextmax = 200;
    int cost = 50;
    int tokens = 7;
    int vip = 7;
};

std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "city/defence/" + name);
}

// A running main scene whose start-up request is answered, the panel's layout as "ui/chengfang"
// and the slider's pictures where the texture cache finds them.
class WKCityHPPanelTest : public testing::Test {
protected:
    WKCityHPPanelTest()
    {
        // The JNI answer, the search path and the layout are all in place before the main scene
        // starts and before a panel is created.
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        EXPECT_TRUE(layouts_.write("ui/chengfang", fixtureText("chengfang.json")));
        main_ = coretest::startMainSceneAnswered(harness_, &scene_);
        // The login screens leave the top layer as when the player has entered the game, so that
        // taps through the window reach the panel.
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        // The loop runs over a copy of the child list, because removeFromParent() changes the
        // layer's own list.
        for (engine::Node* screen : screens) {
            // The activity indicator is a shared object and stays in the layer.
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        // Marks where the test's own requests begin. commands() and deliver() count from here, so
        // the start-up traffic never appears in their results.
        startRequests_ = harness_.sentRequests();
        // A new record replaces whatever the start-up left, so the wall comes from setWall()
        // alone.
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
    }
    // The alert layer is set through a static function and would outlive this scene, so it is
    // cleared for the next test.
    ~WKCityHPPanelTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    static WKPlayerInfo* record() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // Needs a record in place. The test that removes the record therefore creates its panel
    // without open().
    static void setWall(const Wall& wall)
    {
        WKPlayerInfo* info = record();
        info->setCityhp(wall.cityhp);
        info->setMaxCityhp(wall.maxcityhp);
        info->setMaxCityhplevel(wall.level);
        info->setNextMaxcityhp(wall.nextmax);
        info->setMaxcityhpcost(wall.cost);
        info->setAtttoken(wall.tokens);
        info->setVip(wall.vip);
    }

    // The panel for that wall, shown and past its zoom-in.
    WKCityHPPanel* open(const Wall& wall = Wall())
    {
        // The record has to hold the wall before create(), which copies the values into the
        // panel's own data.
        setWall(wall);
        // A second open() in the same test replaces the panel the helpers look at, without closing
        // the earlier one.
        panel_ = WKCityHPPanel::create("ui/chengfang", nullptr);
        if (!panel_) return nullptr;
        panel_->show();
        // press() taps at the button's place in the window, so the frames let the panel reach its
        // final size first.
        harness_.stepFrames(8);
        return panel_.get();
    }

    std::string data(const char* key) const
    {
        auto* value = dynamic_cast<engine::String*>(panel_->getInfo()->objectForKey(key));
        // A missing key gives a visible word, so a failed comparison can be told from an empty
        // text.
        return value ? value->getString() : "(unset)";
    }
    std::string shown(int tag) const
    {
        auto* label = dynamic_cast<WKValueLabel*>(panel_->getContentView()->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }
    WKButton* button(const char* name) const { return dynamic_cast<WKButton*>(panel_->getChildByName(name, -1)); }
    std::string infoText() const
    {
        return panel_->getValueInfoLabel() ? panel_->getValueInfoLabel()->getString() : "(none)";
    }

    // A tap through the window at the button's centre.
    void press(const char* name)
    {
        WKButton* target = button(name);
        // A fatal assertion in a helper leaves only the helper. The test itself runs on, and its
        // next check then fails as well.
        ASSERT_NE(target, nullptr);
        support::tapNode(harness_, target);
    }

    // The game commands sent since the start-up, as "module!command?query".
    std::vector<std::string> commands(size_t expected)
    {
        // Waits until the expected number of requests has gone out since the start-up. With 0
        // there is nothing new to wait for, and the list shows whatever has been sent by then.
        harness_.http().waitForRequests(startRequests_ + expected);
        std::vector<std::string> sent;
        const std::vector<support::RecordedRequest>& requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            const std::string& url = requests[i].url;
            const size_t root = url.find("/root/");
            // Requests outside "/root/" are no game commands and are left out. The 6 added below
            // is the length of that text.
            if (root == std::string::npos) continue;
            std::string command = url.substr(root + 6);
            // The time stamp ends every query, after the parameters.
            const size_t query = command.find('?');
            const size_t lastParameter = command.rfind('&');
            // Cuts the time stamp, which differs in each run, but keeps the sign before it.
            // "world!reStoreCityHp.action?attTokenNum=3&<stamp>" ends after the "&", while
            // "world!buyMaxCityHp.action?<stamp>" has no parameter and ends after the "?". This
            // relies on each command having a "?".
            command.erase(lastParameter != std::string::npos && lastParameter > query ? lastParameter + 1 : query + 1);
            // The request's tag follows a "#", so one comparison covers both the URL and the tag
            // by which the reply is told apart.
            sent.push_back(command + "#" + requests[i].tag);
        }
        return sent;
    }

    // Waits for the reply to the test's `count`-th request and lets the client hand it over.
    void deliver(size_t count)
    {
        // Waiting for the answer comes before the frame, because the reply is handed over during a
        // frame. A frame run too early would find nothing to deliver.
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    void answer(const char* urlPart, const char* fixture)
    {
        // The reply has to be queued before the command is sent. It is chosen by a part of the URL
        // and packed with gzip.
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(fixtureText(fixture))));
    }

    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        // The cast is unchecked and relies on the message array holding nothing but
        // WKFloatingMessageInfo objects.
        for (engine::Object* object : *main_->getMessageArr())
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        return texts;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    // Presses the accept ("1") or cancel ("0") button of the newest alert.
    void answerAlert(const char* which)
    {
        WKAlertPanel* last = nullptr;
        // The loop keeps overwriting the result, so the last alert among the children wins.
        // Children of other types are passed over.
        for (engine::Node* child : main_->getAlertLayer()->getChildren())
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) last = alert;
        ASSERT_NE(last, nullptr);
        auto* control = dynamic_cast<engine::Control*>(last->getChildByName(which, 0));
        ASSERT_NE(control, nullptr);
        // The event goes straight to the button, without a tap through the window, and the frame
        // after it lets the alert's answer take effect.
        control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        harness_.stepFrame();
    }

    bool panelOpen() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        // Both must hold: the panel layer still lists the panel, and the panel still has a parent.
        return panels && panels->containsObject(panel_.get()) && panel_->getParent() != nullptr;
    }

    // The order of the members matters. They are built from top to bottom, so the harness exists
    // before layouts_ is made from it, and they are destroyed in reverse, so the panel and the
    // scene are let go while the harness still stands.
    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    support::LayoutFixture layouts_{harness_};
    engine::Ref<engine::Scene> scene_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
    // Keeps the panel alive after it has closed, so that panelOpen() and data() can still be
    // asked.
    engine::Ref<WKCityHPPanel> panel_;
};

// --- Creation -----------------------------------------------------------------------------------

TEST_F(WKCityHPPanelTest, PanelDataIsTheRecordsWallInDecimalTexts)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(data("cityhp"), "80");
    EXPECT_EQ(data("maxcityhp"), "150");
    EXPECT_EQ(data("cityhplevel"), "2");
    EXPECT_EQ(data("nextmaxcityhp"), "200");
    // The next level is not in the record as such. It is the wall's level plus one, here 2 + 1 =
    // 3.
    EXPECT_EQ(data("nextcityhplevel"), "3");
    EXPECT_EQ(data("nextcityhpcost"), "50");
    EXPECT_EQ(data("atttoken"), "7");
    EXPECT_EQ(data("enableUpdateLV"), "1");
}

TEST_F(WKCityHPPanelTest, TheLayoutsLabelsShowThePanelData)
{
    // The tags used below belong to the layout read from chengfang.json, so a change to its labels
    // has to be matched here.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shown(1), "城防:80");
    EXPECT_EQ(shown(2), "上限:150");
    EXPECT_EQ(shown(3), "城墙等级:2");
    EXPECT_EQ(shown(4), "升级后上限:200");
    EXPECT_EQ(shown(5), "下一级:3");
    EXPECT_EQ(shown(6), "花费:50金币");
    EXPECT_EQ(shown(7), "攻击令:7");
}

TEST_F(WKCityHPPanelTest, InfoLabelAndSliderSitLeftOfTheMiddle)
{
    ASSERT_NE(open(), nullptr);
    WKLabel* label = panel_->getValueInfoLabel();
    WKControlSlider* slider = panel_->getBuyCityhpSlider();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(slider, nullptr);
    // The layout is 600 wide.
    EXPECT_EQ(label->getParent(), panel_.get());
    // The middle is at 300, so an x of 200 lies 100 to the left of it. The slider shares that x
    // and sits 50 lower.
    EXPECT_EQ(label->getPosition(), engine::Point(200, 110));
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(slider->getParent(), panel_.get());
    EXPECT_EQ(slider->getPosition(), engine::Point(200, 60));
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), 0);
}

TEST_F(WKCityHPPanelTest, EachOpeningReadsTheRecordAfresh)
{
    ASSERT_NE(open(), nullptr);
    Wall repaired;
    repaired.cityhp = 150;
    // The wall is now full, 150 of 150. Data kept from the first opening would still say 80 and
    // offer 4 tokens.
    open(repaired);
    EXPECT_EQ(data("cityhp"), "150");
    EXPECT_EQ(infoText(), "使用0攻击令，兑换0城防值");
}

struct TokenCase {
    const char* name;
    int cityhp;
    int maxcityhp;
    int tokens;
    // Serves as the expected maximum and as the expected starting value, since the slider opens at
    // its far end.
    float sliderMaximum;
    const char* text;
    bool exchangeEnabled;
};

// One token is worth 20 points, and the offer is the missing points divided by 20, rounded up,
// then limited to the tokens owned and never below 0. With 41 points missing, 3 tokens are offered
// and the text promises the full 60, not 41. At 170 of 150 the difference is -20, which gives 0.
const TokenCase kTokenCases[] = {
    {"FullWallOffersNothing", 150, 150, 7, 0, "使用0攻击令，兑换0城防值", false},
    {"FortyOneMissingPointsNeedThree", 109, 150, 7, 3, "使用3攻击令，兑换60城防值", true},
    {"FortyMissingPointsNeedTwo", 110, 150, 7, 2, "使用2攻击令，兑换40城防值", true},
    {"OneMissingPointNeedsOne", 149, 150, 7, 1, "使用1攻击令，兑换20城防值", true},
    {"NoMoreThanTheTokensOwned", 0, 150, 1, 1, "使用1攻击令，兑换20城防值", true},
    {"NoTokensOwned", 0, 150, 0, 0, "使用0攻击令，兑换0城防值", false},
    {"DurabilityAboveTheMaximumOffersNothing", 170, 150, 7, 0, "使用0攻击令，兑换0城防值", false},
};

class WKCityHPPanelTokenTest : public WKCityHPPanelTest, public testing::WithParamInterface<TokenCase> {};

TEST_P(WKCityHPPanelTokenTest, SliderStartsFullAtTheTokensThatFillTheWall)
{
    Wall wall;
    wall.cityhp = GetParam().cityhp;
    wall.maxcityhp = GetParam().maxcityhp;
    wall.tokens = GetParam().tokens;
    ASSERT_NE(open(wall), nullptr);
    WKControlSlider* slider = panel_->getBuyCityhpSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), GetParam().sliderMaximum);
    EXPECT_FLOAT_EQ(slider->getValue(), GetParam().sliderMaximum);
    // A slider that runs from 0 to 0 has nothing to choose and is switched off.
    EXPECT_EQ(slider->isEnabled(), GetParam().sliderMaximum > 0);
    EXPECT_EQ(infoText(), GetParam().text);
    ASSERT_NE(button("duihuan_btn"), nullptr);
    EXPECT_EQ(button("duihuan_btn")->isEnabled(), GetParam().exchangeEnabled);
}

INSTANTIATE_TEST_SUITE_P(Walls, WKCityHPPanelTokenTest, testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The unnamed namespace keeps this type apart from types of the same name in other test sources.
struct VipCase {
    const char* name;
    int level;
    int vip;
    const char* enabled;
};

// Levels 0 to 3 each have a pair of rows on both sides of the step: the first VIP levels that pass
// are 4, 6, 7 and 9. Walls of level 4 and 5 are refused even at VIP 15.
const VipCase kVipCases[] = {
    {"LevelZeroVipThree", 0, 3, "0"},
    {"LevelZeroVipFour", 0, 4, "1"},
    {"LevelOneVipFive", 1, 5, "0"},
    {"LevelOneVipSix", 1, 6, "1"},
    {"LevelTwoVipSix", 2, 6, "0"},
    {"LevelTwoVipSeven", 2, 7, "1"},
    {"LevelThreeVipEight", 3, 8, "0"},
    {"LevelThreeVipNine", 3, 9, "1"},
    {"LevelFourNeverPasses", 4, 15, "0"},
    {"LevelFiveNeverPasses", 5, 15, "0"},
};

class WKCityHPPanelVipTest : public WKCityHPPanelTest, public testing::WithParamInterface<VipCase> {};

TEST_P(WKCityHPPanelVipTest, UpgradeIsOfferedAboveTheVipThresholdOfTheLevel)
{
    Wall wall;
    wall.level = GetParam().level;
    wall.vip = GetParam().vip;
    ASSERT_NE(open(wall), nullptr);
    EXPECT_EQ(data("enableUpdateLV"), GetParam().enabled);
    // The layout enables the upgrade button by that flag.
    ASSERT_NE(button("shengji_btn"), nullptr);
    // One side is made a std::string, so that the texts are compared and not two pointers.
    EXPECT_EQ(button("shengji_btn")->isEnabled(), std::string(GetParam().enabled) == "1");
}

INSTANTIATE_TEST_SUITE_P(Levels, WKCityHPPanelVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCityHPPanelTest, AMissingLayoutGivesNoPanel)
{
    EXPECT_EQ(WKCityHPPanel::create("ui/nochengfang", nullptr), nullptr);
    // The log has to name the layout, so that the null result can be traced to its cause.
    EXPECT_TRUE(harness_.logged("nochengfang"));
}

TEST_F(WKCityHPPanelTest, WithoutARecordThePanelOffersNothing)
{
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(nullptr);
    // Created directly, because open() would write the wall into a record that is no longer there.
    // The panel is not shown either: its data and text are ready once create() returns.
    panel_ = WKCityHPPanel::create("ui/chengfang", nullptr);
    ASSERT_NE(panel_, nullptr);
    EXPECT_EQ(data("cityhp"), "0");
    EXPECT_EQ(data("enableUpdateLV"), "0");
    EXPECT_EQ(infoText(), "使用0攻击令，兑换0城防值");
}

// --- Slider -------------------------------------------------------------------------------------

TEST_F(WKCityHPPanelTest, MovingTheSliderCountsWholeTokens)
{
    ASSERT_NE(open(), nullptr);  // 70 points missing: 4 tokens
    WKControlSlider* slider = panel_->getBuyCityhpSlider();
    ASSERT_NE(slider, nullptr);
    // 2.7 is cut down to 2 tokens, worth 2 x 20 = 40 points. Rounding to the nearest would give 3
    // and 60. Setting the value from code updates the text just as a finger would.
    slider->setValue(2.7f);
    EXPECT_EQ(infoText(), "使用2攻击令，兑换40城防值");
    EXPECT_TRUE(button("duihuan_btn")->isEnabled());
}

TEST_F(WKCityHPPanelTest, SlidingToZeroSwitchesTheExchangeOffAndBackOn)
{
    ASSERT_NE(open(), nullptr);
    WKControlSlider* slider = panel_->getBuyCityhpSlider();
    ASSERT_NE(slider, nullptr);
    // Again the fraction is dropped, so 0.6 counts as no token, although the slider itself is not
    // at 0.
    slider->setValue(0.6f);
    EXPECT_EQ(infoText(), "使用0攻击令，兑换0城防值");
    EXPECT_FALSE(button("duihuan_btn")->isEnabled());
    slider->setValue(1);
    EXPECT_TRUE(button("duihuan_btn")->isEnabled());
}

// --- Commands -----------------------------------------------------------------------------------

TEST_F(WKCityHPPanelTest, ExchangeSendsTheChosenTokens)
{
    ASSERT_NE(open(), nullptr);
    // The command carries the whole number, 3, and not the slider's own 3.4.
    panel_->getBuyCityhpSlider()->setValue(3.4f);
    press("duihuan_btn");
    EXPECT_THAT(commands(1), ElementsAre("world!reStoreCityHp.action?attTokenNum=3&#reStoreCityHp"));
}

TEST_F(WKCityHPPanelTest, NoExchangeOfZeroTokensIsSent)
{
    ASSERT_NE(open(), nullptr);
    panel_->getBuyCityhpSlider()->setValue(0);
    // At 0 the button is switched off and would take no tap, so the handler is called directly.
    // This shows that it refuses zero tokens by itself and does not rely on the button.
    panel_->controlAction(button("duihuan_btn"));
    harness_.sentRequests();
    EXPECT_THAT(commands(0), IsEmpty());
}

TEST_F(WKCityHPPanelTest, UpgradeAsksWithTheRecordsCurrentCost)
{
    ASSERT_NE(open(), nullptr);
    record()->setMaxcityhpcost(80);  // the panel data still says 50
    press("shengji_btn");
    // The question shows 80, the cost the record holds when the button is pressed, and not the 50
    // copied into the panel's data on opening.
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费80金币升级城防吗？"));
    harness_.sentRequests();
    // Pressing the button only asks. No command may go out before the question is accepted.
    EXPECT_THAT(commands(0), IsEmpty());
}

TEST_F(WKCityHPPanelTest, AcceptingTheUpgradeSendsIt)
{
    ASSERT_NE(open(), nullptr);
    press("shengji_btn");
    answerAlert("1");
    EXPECT_THAT(commands(1), ElementsAre("world!buyMaxCityHp.action?#buyMaxCityHp"));
}

TEST_F(WKCityHPPanelTest, CancellingTheUpgradeSendsNothing)
{
    ASSERT_NE(open(), nullptr);
    press("shengji_btn");
    answerAlert("0");
    harness_.sentRequests();
    EXPECT_THAT(commands(0), IsEmpty());
    // Cancelling closes the question but leaves the panel where it was.
    EXPECT_TRUE(panelOpen());
}

TEST_F(WKCityHPPanelTest, OtherControlsDoNothing)
{
    ASSERT_NE(open(), nullptr);
    // A plain label and a null pointer both reach the handler, which has to pass over each without
    // sending or asking anything.
    panel_->controlAction(panel_->getContentView()->getChildByTag(1));
    panel_->controlAction(nullptr);
    harness_.sentRequests();
    EXPECT_THAT(commands(0), IsEmpty());
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// --- Replies ------------------------------------------------------------------------------------

TEST_F(WKCityHPPanelTest, ADoneExchangeAnnouncesThePointsAndCloses)
{
    ASSERT_NE(open(), nullptr);
    // The answer is scripted before the button is pressed, since the request goes out with the
    // press.
    answer("reStoreCityHp.action", "restored.xml");
    press("duihuan_btn");
    deliver(1);
    // The slider was not moved and stands at 4 tokens, which would be 80 points. The announced 60
    // is therefore not worked out from the slider.
    EXPECT_THAT(floatingTexts(), ElementsAre("城防值增加60"));
    EXPECT_FALSE(panelOpen());
    // The reply's player updates carry the new wall; the panel's own data stays.
    EXPECT_EQ(record()->getCityhp(), 119);
    EXPECT_EQ(record()->getAtttoken(), 7);
}

TEST_F(WKCityHPPanelTest, ADoneUpgradeAnnouncesItAndCloses)
{
    ASSERT_NE(open(), nullptr);
    answer("buyMaxCityHp.action", "upgraded.xml");
    // Calls the sending step directly and so skips the question that the button would raise.
    panel_->sendUpdateCommand();
    deliver(1);
    EXPECT_THAT(floatingTexts(), ElementsAre("成功升级城墙！"));
    EXPECT_FALSE(panelOpen());
    // The record began with a maximum of 150, so 200 can only have come with the reply.
    EXPECT_EQ(record()->getMaxCityhp(), 200);
}

struct RefusalCase {
    const char* name;
    const char* urlPart;
    // The button that sends the command, or null where the test calls sendUpdateCommand() instead
    // because the button would ask first.
    const char* control;
};

const RefusalCase kRefusalCases[] = {
    {"Exchange", "reStoreCityHp.action", "duihuan_btn"},
    {"Upgrade", "buyMaxCityHp.action", nullptr},
};

class WKCityHPPanelRefusalTest : public WKCityHPPanelTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(WKCityHPPanelRefusalTest, AServerErrorIsShownAndThePanelStays)
{
    ASSERT_NE(open(), nullptr);
    answer(GetParam().urlPart, "refused.xml");
    if (GetParam().control) {
        press(GetParam().control);
    } else {
        panel_->sendUpdateCommand();
    }
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("攻击令不足"));
    EXPECT_THAT(floatingTexts(), IsEmpty());
    // A refusal must not close the panel, so the player can choose again, and the data shown stays
    // as it was on opening.
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(data("cityhp"), "80");
}

INSTANTIATE_TEST_SUITE_P(Commands, WKCityHPPanelRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCityHPPanelTest, RepliesOfOtherTagsChangeNothing)
{
    ASSERT_NE(open(), nullptr);
    // The panel gets the reply directly, under a tag of neither wall command. It must not announce
    // anything or close, and the dictionary is empty.
    panel_->requestDidFinish("mainCity", engine::Dictionary::create(), nullptr);
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_TRUE(panelOpen());
}

// --- The HUD's button ---------------------------------------------------------------------------

TEST_F(WKCityHPPanelTest, TheHudsCityDefenceButtonOpensThePanel)
{
    // The HUD creates the panel itself, so the wall goes into the record first and open() is not
    // used. panel_ stays empty here, and the helpers that read through it cannot be called.
    setWall(Wall());
    main_->showMainUIView();
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getCityHpByButton(), nullptr);
    hud->getCityHpByButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_GT(panels->count(), 0u);
    // The panel opened last is the last one in the layer's list, and the cast confirms that it is
    // the city-defence panel.
    auto* shownPanel = dynamic_cast<WKCityHPPanel*>(panels->lastObject());
    ASSERT_NE(shownPanel, nullptr);
    EXPECT_STREQ(shownPanel->getInfo()->valueForKey("cityhp")->getCString(), "80");
}

}  // namespace
