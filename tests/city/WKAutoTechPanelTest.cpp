/*
 * Runs the automatic technology upgrade panel against canned replies and a clock stepped by hand,
 * and checks its requests, its labels and how each run ends. A test sets the player's merit,
 * queues the upgrade replies, shows the panel over a page-data fixture, then alternates clock
 * steps with deliveries. The first upgrade step comes 0.1 s after showing and later ones a second
 * after a reply, so steps of 0.15 s and 1.05 s each cross one wait. When a run ends the result
 * view replaces the progress view, and the lookups by name or tag then go to the new one.
 */
#include "city/WKAutoTechPanel.h"

#include "city/WKTechPage.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "techTestSupport.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Also the reason when a technology was refused by the server: a refusal does not count as being
// short of merit.
constexpr const char* kFinished =
    "主公，所有科技都升级完成了，如果军机处等级更高，我们可以升科技的等级也越高！";
// Takes precedence as soon as the merit fell short for a technology, even if another one was
// raised in the same run.
constexpr const char* kShortOfMerit = "主公，您的军功不够升级所有科技，请加油征战哟！";
constexpr const char* kInterrupted = "自动升级被中断了，部分科技可能还没有完成升级。主公要常回来升级科技哟！";

class WKAutoTechPanelTest : public citytest::TechSceneFixture {
protected:
    // A panel over the page data of the fixture, shown.
    WKAutoTechPanel* showPanel(const std::string& fixture)
    {
        // A failed create comes back as null, so callers assert on the returned pointer before
        // they use `panel_`.
        panel_ = WKAutoTechPanel::create(reply(fixture));
        if (panel_) panel_->show();
        return panel_;
    }

    // The text of a label of the panel's current view.
    std::string shown(const char* name)
    {
        // The cast yields null both for a name that is not found and for a control of another
        // type, so either reads as "(no label)".
        auto* label = dynamic_cast<WKValueLabel*>(panel_->getChildByName(name, -1));
        return label ? label->getString() : "(no label)";
    }

    // The current view's button.
    void press()
    {
        // Both views carry their button under the same tag: in the progress view it stops the run,
        // in the result view it closes the panel.
        auto* button = dynamic_cast<engine::Control*>(panel_->getView()->getChildByTag(WKAutoTechPanel::kButtonTag));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    // The upgrade requests, once at least `count` requests have arrived.
    std::vector<std::string> upgradeUrls(size_t count = 0)
    {
        std::vector<std::string> upgrades;
        // `count` covers requests of every kind and the filter comes afterwards, so the result can
        // be shorter than `count`.
        for (const std::string& url : requestUrls(count))
            if (url.find("tech!upgradeTech.action") != std::string::npos) upgrades.push_back(url);
        return upgrades;
    }

    bool onTopLayer() const
    {
        const std::vector<engine::Node*>& children = main_->getTopLayer()->getChildren();
        return std::find(children.begin(), children.end(), panel_.get()) != children.end();
    }

    // Keeps the panel alive after it has left the layer, since several tests still question it
    // once it has closed.
    engine::Ref<WKAutoTechPanel> panel_;
};

TEST_F(WKAutoTechPanelTest, ShowsCentredOnTheTopLayerWithTheProgressViewAndNoCloseButton)
{
    setPlayer(1000, 10);
    ASSERT_NE(showPanel("autoRun.xml"), nullptr);

    EXPECT_EQ(panel_->getParent(), main_->getTopLayer());
    EXPECT_EQ(panel_->getZOrder(), 1);
    EXPECT_EQ(panel_->getContentSize(), engine::Size(653, 506));
    // Measured from the lower left corner: 153.5 + 653 / 2 = 480 and 67 + 506 / 2 = 320, the
    // middle of a 960 x 640 stage.
    EXPECT_EQ(panel_->getPosition(), engine::Point(153.5f, 67));
    EXPECT_EQ(panel_->getCloseButton(), nullptr);
    ASSERT_NE(panel_->getView(), nullptr);
    EXPECT_EQ(panel_->getView()->getPosition(), engine::Point(26.5f, 53));
    EXPECT_TRUE(panel_->isUpgrading());
    EXPECT_EQ(shown("tips"), "升级科技有助于提高您的整体战斗水平，不要忘记升级哦！");
    EXPECT_TRUE(noRequestBeyond(0)) << "the first step waits 0.1 s";
}

TEST_F(WKAutoTechPanelTest, RunRaisesEachTechnologyToItsMaximumInTurn)
{
    setPlayer(1000, 10);
    // One reply for each expected request, in order: two for technology 1, which needs two steps
    // to its maximum, and one for technology 2.
    answer("upgradeTech", "upgradeFirst.xml");
    answer("upgradeTech", "upgradeSecond.xml");
    answer("upgradeTech", "upgradeThird.xml");
    ASSERT_NE(showPanel("autoRun.xml"), nullptr);

    harness_.stepFrame(0.15f);
    ASSERT_EQ(upgradeUrls(1).size(), 1u);
    EXPECT_NE(upgradeUrls()[0].find("tech!upgradeTech.action?techId=1&"), std::string::npos) << upgradeUrls()[0];
    EXPECT_EQ(shown("techname"), "锋矢阵");
    EXPECT_EQ(shown("technum"), "0");
    EXPECT_EQ(shown("jungong"), "1000");
    EXPECT_EQ(shown("tips"), "升级科技有助于提高您的整体战斗水平，不要忘记升级哦！") << "the tip stays";

    // The argument is the running number of the reply, not how many to hand over; the next call
    // passes 2 for one more.
    deliver(1);
    harness_.stepFrame(1.05f);
    ASSERT_EQ(upgradeUrls(2).size(), 2u);
    EXPECT_NE(upgradeUrls()[1].find("techId=1&"), std::string::npos);
    EXPECT_EQ(shown("technum"), "0");
    // The first upgrade cost 300, so 1000 has become 700; the second brings it to 400 at the third
    // request.
    EXPECT_EQ(shown("jungong"), "700");

    deliver(2);
    harness_.stepFrame(1.05f);
    ASSERT_EQ(upgradeUrls(3).size(), 3u);
    EXPECT_NE(upgradeUrls()[2].find("techId=2&"), std::string::npos);
    EXPECT_EQ(shown("techname"), "铠甲");
    // Stays 0 through both upgrades of the first technology and changes with the second one,
    // whereas "alltms" below counts the upgrades, 3 in all.
    EXPECT_EQ(shown("technum"), "1");
    EXPECT_EQ(shown("jungong"), "400");

    deliver(3);
    // The end is found by the step after the last reply, so the clock has to move another second
    // before the result view is there.
    harness_.stepFrame(1.05f);
    EXPECT_TRUE(noRequestBeyond(3));
    EXPECT_FALSE(panel_->isUpgrading());
    EXPECT_FALSE(panel_->isInterrupted());
    // 300 + 300, and the last reply's lone merit figure as the pipeline applied it: 100.
    EXPECT_EQ(shown("usedJungong"), "700");
    EXPECT_EQ(shown("alltms"), "3");
    EXPECT_EQ(shown("reason"), kFinished);
}

TEST_F(WKAutoTechPanelTest, TechnologyBeyondTheMeritGivesTheMeritReasonAtTheEnd)
{
    setPlayer(1000, 10);
    answer("upgradeTech", "upgradeShort.xml");
    ASSERT_NE(showPanel("autoRunShort.xml"), nullptr);

    harness_.stepFrame(0.15f);
    ASSERT_EQ(upgradeUrls(1).size(), 1u);
    EXPECT_NE(upgradeUrls()[0].find("techId=2&"), std::string::npos);
    EXPECT_EQ(shown("technum"), "0");
    deliver(1);
    harness_.stepFrame(1.05f);

    // The shortage does not cut the run off: technology 2 was still raised for 100, and the flag
    // only decides the reason at the end.
    EXPECT_TRUE(panel_->isShortOfJungong());
    EXPECT_EQ(shown("usedJungong"), "100");
    EXPECT_EQ(shown("alltms"), "1");
    EXPECT_EQ(shown("reason"), kShortOfMerit);
}

TEST_F(WKAutoTechPanelTest, RunWithNothingToRaiseEndsAtTheFirstStepWithoutARequest)
{
    setPlayer(1000, 10);
    // Nothing in this fixture can be raised, which makes it the shortest way to the result view;
    // later tests use it for that.
    ASSERT_NE(showPanel("autoRunBlocked.xml"), nullptr);

    harness_.stepFrame(0.15f);

    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_FALSE(panel_->isUpgrading());
    EXPECT_EQ(shown("usedJungong"), "0");
    EXPECT_EQ(shown("alltms"), "0");
    EXPECT_EQ(shown("reason"), kShortOfMerit);
}

TEST_F(WKAutoTechPanelTest, RefusedUpgradeMovesOnToTheNextTechnologyASecondLater)
{
    setPlayer(1000, 10);
    answer("upgradeTech", "refused.xml");
    answer("upgradeTech", "upgradeThird.xml");
    ASSERT_NE(showPanel("autoRun.xml"), nullptr);

    harness_.stepFrame(0.15f);
    deliver(1);
    // 0.9 s stays just below the wait and the 0.15 s after it brings the total to 1.05 s, so the
    // two steps pin the second from both sides.
    harness_.stepFrame(0.9f);
    EXPECT_TRUE(noRequestBeyond(1)) << "not before a second has passed";
    harness_.stepFrame(0.15f);

    ASSERT_EQ(upgradeUrls(2).size(), 2u);
    EXPECT_NE(upgradeUrls()[0].find("techId=1&"), std::string::npos);
    EXPECT_NE(upgradeUrls()[1].find("techId=2&"), std::string::npos);
    EXPECT_EQ(main_->getAlertLayer()->getChildrenCount(), 0u) << "the refusal is not shown";
    EXPECT_TRUE(panel_->isUpgrading());
}

TEST_F(WKAutoTechPanelTest, RefusedTechnologyAfterAnEntryThatIsNoRecordIsNotTriedAgain)
{
    setPlayer(1000, 10);
    answer("upgradeTech", "refused.xml");
    engine::Dictionary* record = engine::Dictionary::create();
    // Everything is 1 except the maximum level of 2, so by its own figures the technology can
    // still rise after the refusal. Only the panel's note of the refusal keeps it from being
    // requested again.
    for (const char* key : {"techid", "techlevel", "maxtechlevel", "jyungong", "upgradelevel"}) {
        record->setObject(engine::String::create(std::string(key) == "maxtechlevel" ? "2" : "1"), key);
    }
    engine::Array* records = engine::Array::create();
    // Pushes the record to index 1. A refusal noted by counting records alone would land on index
    // 0, and the technology would be tried a second time.
    records->addObject(engine::String::create("not a record"));
    records->addObject(record);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(records, "technology");
    panel_ = WKAutoTechPanel::create(data);
    ASSERT_NE(panel_, nullptr);
    panel_->show();

    harness_.stepFrame(0.15f);
    ASSERT_EQ(upgradeUrls(1).size(), 1u);
    deliver(1);
    harness_.stepFrame(1.05f);

    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_FALSE(panel_->isUpgrading());
    EXPECT_EQ(shown("alltms"), "0");
    EXPECT_EQ(shown("reason"), kFinished);
}

TEST_F(WKAutoTechPanelTest, StopButtonInterruptsAndALateReplyIsNotCounted)
{
    setPlayer(1000, 10);
    answer("upgradeTech", "upgradeFirst.xml");
    harness_.http().setHolding(true);  // the reply comes only after the tap
    ASSERT_NE(showPanel("autoRun.xml"), nullptr);
    harness_.stepFrame(0.15f);
    ASSERT_EQ(upgradeUrls(1).size(), 1u);
    // The sound count is a running total, so the test compares it with the value before the tap.
    const int sounds = support::buttonSounds();

    press();
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    EXPECT_FALSE(panel_->isUpgrading());
    EXPECT_EQ(shown("reason"), kInterrupted);
    const int tip = panel_->getTipIndex();

    harness_.http().releaseAll();
    deliver(1);
    // Longer than the one-second wait and than two tip intervals of 6 s, so a timer left running
    // would show in the checks below.
    harness_.stepFrame(12.5f);

    EXPECT_EQ(shown("usedJungong"), "0");
    EXPECT_EQ(shown("alltms"), "0");
    EXPECT_EQ(panel_->getTipIndex(), tip) << "the tips stopped";
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKAutoTechPanelTest, ResultButtonClosesThePanelAndTheOpenTechnologyPageReloads)
{
    setPlayer(1000, 10);
    auto* page = dynamic_cast<WKTechPage*>(WKPanelPage::create("ui/kejimokuai"));
    ASSERT_NE(page, nullptr);
    WKTabPanel* tabs = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    tabs->addChild(page);
    tabs->setContentView(page);
    tabs->show();
    ASSERT_NE(showPanel("autoRunBlocked.xml"), nullptr);
    harness_.stepFrame(0.15f);
    // Whatever the page has requested so far is counted first; the reload is the one request
    // beyond it.
    const size_t before = requestUrls().size();
    const int sounds = support::buttonSounds();

    press();

    EXPECT_FALSE(onTopLayer());
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    std::vector<std::string> urls = requestUrls(before + 1);
    ASSERT_EQ(urls.size(), before + 1);
    EXPECT_NE(urls.back().find("tech!getTechInfo.action"), std::string::npos) << urls.back();
}

// --- Tips ---

TEST_F(WKAutoTechPanelTest, TipsChangeEverySixSecondsAndWrapAfterTheFifth)
{
    panel_ = WKAutoTechPanel::create(reply("autoRun.xml"));
    ASSERT_NE(panel_, nullptr);
    main_->getTopLayer()->addChild(panel_);  // on the stage, but no run started
    // In order of appearance: the first text is tip 2, and the last is tip 1, the one the panel
    // opens with.
    const char* const kTips[] = {
        "升级 冲锋 科技，可以增加部队战法攻击力。",
        "升级 铠甲 科技，可以增加部队防御力。",
        "升级好的阵型科技要设为默认阵型，才会有效果哦！",
        "升级 锋矢阵 科技，可以增加该阵型的部队战法攻击力。",
        "升级科技有助于提高您的整体战斗水平，不要忘记升级哦！",
    };
    const int kIndexes[] = {2, 3, 4, 5, 1};
    EXPECT_EQ(panel_->getTipIndex(), 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        harness_.stepFrame(6.0f);
        EXPECT_EQ(panel_->getTipIndex(), kIndexes[i]);
        EXPECT_EQ(shown("tips"), kTips[i]);
    }
    EXPECT_TRUE(noRequestBeyond(0));
}

// --- The tutorial ---

struct GuideCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    bool interrupt;
    // The guide's current command once the run has ended: an interrupted run leaves it on the
    // waiting step, a complete one moves it on.
    const char* commandAfter;
};

const GuideCase kGuideCases[] = {
    {"CompleteRunContinuesTheTutorial", false, "closeDetailPanel"},
    {"InterruptedRunLeavesItWaiting", true, "waitAllTechUpdateOver"},
};

// GoogleTest finds this through the namespace of `GuideCase` and prints the row's name in place of
// its raw bytes.
void PrintTo(const GuideCase& row, std::ostream* out) { *out << row.name; }

class WKAutoTechPanelGuideTest : public WKAutoTechPanelTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(WKAutoTechPanelGuideTest, WaitingStepFollowsTheEndOfTheRun)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    ASSERT_TRUE(guide->loadGuideFile("techguide"));
    guide->setIsGuideRun(true);
    setPlayer(1000, 10);
    answer("upgradeTech", "upgradeShort.xml");
    // The blocked run ends by itself at the first step. The other one has an upgrade to send, so
    // it is still running when the button is pressed.
    ASSERT_NE(showPanel(GetParam().interrupt ? "autoRunShort.xml" : "autoRunBlocked.xml"), nullptr);

    harness_.stepFrame(0.15f);
    if (GetParam().interrupt) press();

    ASSERT_NE(guide->getCurFunc(), nullptr);
    EXPECT_EQ(guide->getCurFunc()->getString(), GetParam().commandAfter);
}

INSTANTIATE_TEST_SUITE_P(Runs, WKAutoTechPanelGuideTest, testing::ValuesIn(kGuideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Lookups and missing layouts ---

TEST_F(WKAutoTechPanelTest, ChildByNameIsAControlOfTheCurrentView)
{
    setPlayer(1000, 10);
    ASSERT_NE(showPanel("autoRunBlocked.xml"), nullptr);
    engine::Node* progressSure = panel_->getChildByName("sure", 7);
    ASSERT_NE(progressSure, nullptr);
    EXPECT_EQ(panel_->getChildByName("nothing", -1), nullptr);

    harness_.stepFrame(0.15f);

    // Both views have a control named "sure"; after the run the name leads to the one in the
    // result view.
    engine::Node* resultSure = panel_->getChildByName("sure", -1);
    ASSERT_NE(resultSure, nullptr);
    EXPECT_NE(resultSure, progressSure);
    EXPECT_EQ(resultSure->getParent(), panel_->getView());
}

TEST_F(WKAutoTechPanelTest, WithoutTheProgressLayoutThePanelIsEmpty)
{
    // Two bytes that form no layout make the view fail to load, while `create` still returns a
    // panel.
    ASSERT_TRUE(layouts_.writeBytes("ui/kejimokuai_tanchu1", {'n', 'o'}));
    panel_ = WKAutoTechPanel::create(reply("autoRun.xml"));
    ASSERT_NE(panel_, nullptr);
    EXPECT_EQ(panel_->getView(), nullptr);
    EXPECT_EQ(panel_->getChildByName("sure", -1), nullptr);
}

TEST_F(WKAutoTechPanelTest, WithoutTheResultLayoutThePanelClosesItself)
{
    // Only the result layout is spoiled, so the run starts normally and the failure comes at the
    // change of views.
    ASSERT_TRUE(layouts_.writeBytes("ui/kejimokuai_tanchu2", {'n', 'o'}));
    setPlayer(1000, 10);
    ASSERT_NE(showPanel("autoRunBlocked.xml"), nullptr);

    harness_.stepFrame(0.15f);

    EXPECT_FALSE(onTopLayer());
    EXPECT_TRUE(harness_.logged("auto tech: the result view did not load (ui/kejimokuai_tanchu2)"));
}

}  // namespace
