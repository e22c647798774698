/*
 * Opens the national quarry panel on a canned reply and drives its two buttons against queued
 * server answers. Mining is a single request whose reply changes the dictionary shared by test and
 * panel, and then the label and a floating message. Joining the war is a chain: the join reply
 * triggers the application, whose reply announces the war, opens the battle view and closes the
 * panel. Answers are queued before the tap and delivered by request number, starting at 1 because
 * opening the panel sends nothing. The refusal tests break the chain at each step and check that
 * what follows does not happen.
 */
#include "resources/WKNationBowlderInfoPanel.h"

#include "legionbattle/WKLegioBattleView.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "siteListTestSupport.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class WKNationBowlderInfoPanelTest : public sitestest::SiteListTest {
protected:
    // Setup checks use EXPECT because GoogleTest's ASSERT macros return from the function, which a
    // constructor does not allow. If the panel cannot be created the constructor leaves early, and
    // each test stops at its own ASSERT_NE on panel_.
    WKNationBowlderInfoPanelTest()
    {
        EXPECT_TRUE(installLayout("diqu_guojiayushikuang"));
        data_ = reply("quarry-info.xml");
        panel_ = WKNationBowlderInfoPanel::create("ui/diqu_guojiayushikuang", data_);
        if (!panel_) return;
        panel_->show();
        harness_.stepFrames(10);
    }

    engine::Node* button(const char* name) const { return panel_->getChildByName(name, -1); }

    std::string shown(const char* label) const
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(panel_->getChildByName(label, -1));
        return text ? text->getString() : "<none>";
    }

    // The floating messages handed to the main scene last, as "icon|text".
    std::vector<std::string> floats() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (!message) continue;
            // A message without an icon gives an empty part before the bar, as in "|text", so the
            // expected strings also state whether there is an icon.
            texts.push_back((message->getIcon() ? message->getIcon()->getString() : "") + "|" +
                            (message->getMessage() ? message->getMessage()->getString() : ""));
        }
        return texts;
    }

    WKLegioBattleView* legionBattle() const
    {
        // Looks at the direct children of the top layer and returns the first battle view, or null
        // when none is open.
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) return view;
        return nullptr;
    }

    engine::Ref<engine::Dictionary> data_;
    // Held by reference so that a test can still ask whether the panel is on its layer after the
    // panel has closed.
    engine::Ref<WKNationBowlderInfoPanel> panel_;
};

TEST_F(WKNationBowlderInfoPanelTest, ShowsTheQuarryReply)
{
    ASSERT_NE(panel_, nullptr);
    EXPECT_TRUE(isOnPanelLayer(panel_));
    // The panel works on this very dictionary, which is why later tests can read the result of
    // mining from data_.
    EXPECT_EQ(panel_->getInfo(), data_.get());
    EXPECT_EQ(shown("nationname"), "蜀国");
}

TEST_F(WKNationBowlderInfoPanelTest, MiningShowsTheGainAndTheNewTimeLeft)
{
    ASSERT_NE(panel_, nullptr);
    answer("HarvestNationBowlderRes.action", "quarry-harvest.xml");
    tap(button("kaicai"));
    EXPECT_THAT(queriesAfter(1), ElementsAre(StartsWith("bowlderRes!HarvestNationBowlderRes.action?")));
    deliver(1);
    harness_.stepFrames(5);
    EXPECT_THAT(floats(), ElementsAre("tongyong_pic_piaoyushi.png|获得玉石30"));
    // The reply takes the time left from 7200000 to 3600000. Data and label are checked
    // separately, since storing the value does not by itself redraw the text.
    EXPECT_EQ(data_->valueForKey("remainharvesttime")->getString(), "3600000");
    EXPECT_EQ(shown("remainharvesttime"), "3600000");
}

TEST_F(WKNationBowlderInfoPanelTest, MiningReplyWithoutValuesShowsNoGainAndKeepsTheTime)
{
    ASSERT_NE(panel_, nullptr);
    answer("HarvestNationBowlderRes.action", "quarry-harvest-bare.xml");
    tap(button("kaicai"));
    deliver(1);
    harness_.stepFrames(5);
    // A reply without a gain still floats its message, with 0 as the amount, and a missing time
    // must not overwrite the stored one.
    EXPECT_THAT(floats(), ElementsAre("tongyong_pic_piaoyushi.png|获得玉石0"));
    EXPECT_EQ(data_->valueForKey("remainharvesttime")->getString(), "7200000");
}

TEST_F(WKNationBowlderInfoPanelTest, WarChainOpensTheJadeWarAndClosesThePanel)
{
    ASSERT_NE(panel_, nullptr);
    // Both answers are queued up front because the application goes out while the join reply is
    // being handled.
    answer("joinBowlderResWar.action", "quarry-join.xml");
    answer("applyBowlderResWar.action", "quarry-apply.xml");
    tap(button("zhanling"));
    deliver(1);
    EXPECT_EQ(legionBattle(), nullptr) << "the first reply only applies";
    EXPECT_THAT(floats(), IsEmpty());
    // The second reply completes the chain; the view it opens then sends the third request, for
    // the teams.
    deliver(2);
    // Taken before the view's own first request is answered.
    engine::Ref<WKLegioBattleView> battle = legionBattle();
    harness_.stepFrames(5);

    EXPECT_THAT(queries(), ElementsAre(StartsWith("resWar!joinBowlderResWar.action?"),
                                       StartsWith("resWar!applyBowlderResWar.action?"),
                                       StartsWith("resWar!getBowlderResTeamsInfo.action?time=0")));
    EXPECT_THAT(floats(), ElementsAre("|成功发起玉石矿战！"));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLegioType(), LegioBattleTypeBowlderResWar);
    EXPECT_EQ(battle->getDesignSize(), engine::Size(1024, 768));
    // The panel closes itself on success. In both refusal tests of this chain it stays open, so
    // the player can try again.
    EXPECT_FALSE(isOnPanelLayer(panel_));
}

// Recoveries run once for each form in which the request can fail.
using WKNationBowlderInfoPanelTestFailureForms = support::EachFailureForm<WKNationBowlderInfoPanelTest>;

TEST_P(WKNationBowlderInfoPanelTestFailureForms, RefusedJoinEndsTheChain)
{
    ASSERT_NE(panel_, nullptr);
    support::queueFailure(harness_.http(), "joinBowlderResWar.action", form(), "您的国家没有参战资格");
    tap(button("zhanling"));
    deliver(1);
    harness_.stepFrames(5);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("您的国家没有参战资格")));
    // One request in total: a refused join must not go on to the application.
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(floats(), IsEmpty());
    EXPECT_TRUE(isOnPanelLayer(panel_));
}

TEST_P(WKNationBowlderInfoPanelTestFailureForms, RefusedApplicationAnnouncesNoWar)
{
    ASSERT_NE(panel_, nullptr);
    answer("joinBowlderResWar.action", "quarry-join.xml");
    support::queueFailure(harness_.http(), "applyBowlderResWar.action", form(), "玉石矿战尚未开始");
    tap(button("zhanling"));
    // The join succeeds and the refusal comes with request 2, so this covers a chain broken
    // halfway, with no announcement and no battle view.
    deliver(1);
    deliver(2);
    harness_.stepFrames(5);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("玉石矿战尚未开始")));
    EXPECT_THAT(floats(), IsEmpty());
    EXPECT_EQ(legionBattle(), nullptr);
    EXPECT_TRUE(isOnPanelLayer(panel_));
}

TEST_P(WKNationBowlderInfoPanelTestFailureForms, RefusedMiningLeavesTheData)
{
    ASSERT_NE(panel_, nullptr);
    support::queueFailure(harness_.http(), "HarvestNationBowlderRes.action", form(), "采集时间未到");
    tap(button("kaicai"));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("采集时间未到")));
    // The value is still the one loaded in the constructor, so a refused request writes nothing
    // into the shared dictionary.
    EXPECT_EQ(data_->valueForKey("remainharvesttime")->getString(), "7200000");
}

// Runs the three refusal tests above once per failure form, with the form's name in the test name.
INSTANTIATE_TEST_SUITE_P(Forms, WKNationBowlderInfoPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
