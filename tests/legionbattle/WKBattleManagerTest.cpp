/*
 * Drives the battle manager from both ends: its enter methods must send the right command, and its
 * reply handler must open the right view or alert. The fixture builds a running main scene and
 * counts the requests start-up makes, so each test looks only at what comes after them. Most tests
 * skip the network and call requestDidFinish directly with a tag and an optional error, then read
 * the result from the children of the top layer and the alert layer. The failure tests go the
 * whole way, from a queued failing answer through the request to the alert.
 */
#include "legionbattle/WKBattleManager.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKSilverBattleView.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/failureForms.h"
#include "legionbattle/WKLegioBattleView.h"

#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKBattleManagerTest : public testing::Test {
protected:
    WKBattleManagerTest()
    {
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        // Alerts go to a layer held statically by WKAlertPanel, so it has to be set for each new
        // main scene.
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // Taken once start-up traffic has settled; later waits add to this number.
        startRequests_ = harness_.settleRequests();
    }

    ~WKBattleManagerTest() override
    {
        // The layer belongs to the main scene, so the static pointer is cleared before the scene
        // is destroyed. The harness is still alive here, as members go after this body.
        WKAlertPanel::setAlertLayer(nullptr);
        TarvoMainScene::killInstance();
    }

    std::string lastUrl(size_t count)
    {
        // The count is relative to start-up: with 5 start-up requests, lastUrl(1) waits for the
        // sixth. If it does not come, the empty string contains no path and the caller's check
        // fails.
        if (!harness_.http().waitForRequests(startRequests_ + count)) return std::string();
        return harness_.http().requests().back().url;
    }

    std::vector<LegioBattleType> legionViews() const
    {
        // Duplicates are kept, so a war opened twice shows up as two entries.
        std::vector<LegioBattleType> modes;
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) modes.push_back(view->getLegioType());
        return modes;
    }

    // "text@font size" of every alert shown.
    std::vector<std::string> alerts() const
    {
        std::vector<std::string> texts;
        for (engine::Node* child : main_->getAlertLayer()->getChildren())
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child))
                texts.push_back(alert->getTextLabel()->getString() + "@" +
                                std::to_string(static_cast<int>(alert->getTextLabel()->getFontSize())));
        return texts;
    }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

// The entries share one signature, so a member pointer lets a single test body run them all.
struct EntryCase {
    const char* name;
    void (WKBattleManager::*enter)();
    const char* path;
};

const EntryCase kEntryCases[] = {
    {"ResourceWar", &WKBattleManager::enterResWar, "/root/resWar.action?"},
    {"AreaWar", &WKBattleManager::enterAreaWar, "/root/areaWar.action?"},
    {"JadeMineWar", &WKBattleManager::enterBowlderResWar, "/root/resWar!applyBowlderResWar.action?"},
    {"SilverMineBattle", &WKBattleManager::enterMiner, "/root/miner.action?"},
};

class WKBattleManagerEntryTest : public WKBattleManagerTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(WKBattleManagerEntryTest, EntrySendsItsCommand)
{
    (WKBattleManager::sharedInstance()->*GetParam().enter)();
    EXPECT_NE(lastUrl(1).find(GetParam().path), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Entries, WKBattleManagerEntryTest, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBattleManagerTest, SilverMineReplyOpensTheBattleOnTheTopLayer)
{
    // A null error stands for success; the reply needs no body to open the battle.
    WKBattleManager::sharedInstance()->requestDidFinish("miner", nullptr, nullptr);
    WKSilverBattleView* view = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* found = dynamic_cast<WKSilverBattleView*>(child)) view = found;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignSize(), engine::Size(1000, 640));
    // Opening the view sends a request of its own, the first after start-up.
    EXPECT_NE(lastUrl(1).find("/root/miner!refresh.action?"), std::string::npos);
}

// A null error is a successful join; otherwise it is the text the server sent.
struct JoinCase {
    const char* name;
    const char* tag;
    const char* error;
    LegioBattleType mode;
};

// The error used here says that one cannot join a team twice. It counts as being in already, so
// the view opens as on success. For the silver mine it leads to the resource war's view, while a
// miner reply without an error opens the silver battle.
const JoinCase kJoinCases[] = {
    {"ResourceWar", "resWar", nullptr, LegioBattleTypeResWar},
    {"AreaWar", "areaWar", nullptr, LegioBattleTypeAreaWar},
    {"JadeMineWar", "applyBowlderResWar", nullptr, LegioBattleTypeBowlderResWar},
    {"AlreadyInTheResourceWar", "resWar", "您不能重复加入队伍", LegioBattleTypeResWar},
    {"AlreadyInTheAreaWar", "areaWar", "您不能重复加入队伍", LegioBattleTypeAreaWar},
    {"AlreadyInTheJadeMineWar", "applyBowlderResWar", "您不能重复加入队伍", LegioBattleTypeBowlderResWar},
    {"AlreadyInATeamOnTheSilverMine", "miner", "您不能重复加入队伍", LegioBattleTypeResWar},
};

class WKBattleManagerJoinTest : public WKBattleManagerTest, public testing::WithParamInterface<JoinCase> {};

TEST_P(WKBattleManagerJoinTest, ReplyOpensTheWarsViewOnce)
{
    // The same reply comes twice; the second must find the open view and add no other.
    WKBattleManager::sharedInstance()->requestDidFinish(GetParam().tag, nullptr, GetParam().error);
    WKBattleManager::sharedInstance()->requestDidFinish(GetParam().tag, nullptr, GetParam().error);
    EXPECT_EQ(legionViews(), std::vector<LegioBattleType>{GetParam().mode});
    EXPECT_TRUE(alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKBattleManagerJoinTest, testing::ValuesIn(kJoinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBattleManagerTest, OtherErrorsShowAnAlertInTheFormOfTheirWar)
{
    // The text means that the team is full. The number after @ is the font size, 20 for resWar and
    // miner and 25 for the other two.
    const std::pair<const char*, const char*> cases[] = {
        {"resWar", "队伍已满@20"}, {"miner", "队伍已满@20"}, {"areaWar", "队伍已满@25"}, {"applyBowlderResWar", "队伍已满@25"}};
    for (const auto& [tag, shown] : cases) {
        SCOPED_TRACE(tag);
        WKBattleManager::sharedInstance()->requestDidFinish(tag, nullptr, "队伍已满");
        // One alert is expected in every round although none is removed in between, so a new alert
        // has to take the place of the one before.
        EXPECT_EQ(alerts(), std::vector<std::string>{shown});
        EXPECT_TRUE(legionViews().empty());
    }
}

TEST_F(WKBattleManagerTest, SecondSilverMineReplyOpensNoSecondBattle)
{
    WKBattleManager::sharedInstance()->requestDidFinish("miner", nullptr, nullptr);
    // Guards against a repeated reply, for instance after a double tap on the entry.
    WKBattleManager::sharedInstance()->requestDidFinish("miner", nullptr, nullptr);
    int battles = 0;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (dynamic_cast<WKSilverBattleView*>(child)) ++battles;
    EXPECT_EQ(battles, 1);
}

TEST_F(WKBattleManagerTest, UnknownTagOpensNothing)
{
    // Even without an error, a tag the manager does not know must leave both layers as they are.
    WKBattleManager::sharedInstance()->requestDidFinish("other", nullptr, nullptr);
    EXPECT_TRUE(legionViews().empty());
    EXPECT_TRUE(alerts().empty());
}

// Runs the same fixture once for each way a request can fail.
class WKBattleManagerFailureTest : public support::EachFailureForm<WKBattleManagerTest> {};

TEST_P(WKBattleManagerFailureTest, FailedEntryShowsItsTextAndOpensNothing)
{
    // Queued before the request goes out, so the answer is ready when it arrives.
    support::queueFailure(harness_.http(), "resWar.action", form(), "队伍已满");
    WKBattleManager::sharedInstance()->enterResWar();
    // The frames are stepped only after the request has settled, so its outcome is there for them
    // to handle.
    ASSERT_TRUE(harness_.http().waitForSettled(startRequests_ + 1));
    harness_.stepFrames(3);
    ASSERT_EQ(alerts().size(), 1u);
    // Cuts off the font size that alerts() appends; rfind takes the last @, so one inside the
    // message would do no harm.
    EXPECT_EQ(alerts()[0].substr(0, alerts()[0].rfind('@')), failureText("队伍已满"));
    EXPECT_TRUE(legionViews().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKBattleManagerFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
