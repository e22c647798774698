// The tutorial's requests and the city catch-up chain, fed with fixture replies; what goes out
// is read from the scripted transport.
#include "tutorial/WKGuideManager.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replies are handed straight to the guide, while the requests it sends in answer are read from
// the scripted transport. A test thus walks a chain link by link: give a reply, announce how many
// requests should follow, then read them.
class WKGuideRequestsTest : public testing::Test {
protected:
    // harness_ is already built when this body runs, and the player is stored before a test calls
    // the guide. Player id 7 ends up in the step key, as in "guide_7_0".
    WKGuideRequestsTest()
    {
        player_ = WKPlayerInfo::create();
        player_->setPlayerid(7);
        player_->setPlayerlevel(25);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    // The tag decides which handler runs. The null last argument means no error; tests of error
    // texts call requestDidFinish themselves.
    void reply(const char* tag, const char* fixture)
    {
        guide()->requestDidFinish(tag, support::convertedFixture(std::string("tutorial/replies/") + fixture), nullptr);
    }
    // The URLs sent since the last call, without the time stamp.
    std::vector<std::string> sent()
    {
        // Waits for a total counted from the start of the test, so expectSent has to be called
        // before this.
        harness_.http().waitForRequests(expected_);
        std::vector<std::string> urls;
        const std::vector<support::RecordedRequest> all = harness_.http().requests();
        for (size_t i = seen_; i < all.size(); ++i) {
            std::string url = all[i].url;
            const size_t root = url.find("root/");
            // Keeps what follows "root/" and cuts at the last "time=", so
            // "root/tech!getTech.action?time=5" becomes "tech!getTech.action?". The separator
            // before the stamp stays.
            if (root != std::string::npos) url = url.substr(root + 5);
            const size_t time = url.rfind('&');
            const size_t stamp = url.rfind("time=") != std::string::npos ? url.rfind("time=") : url.size();
            (void)time;
            urls.push_back(url.substr(0, stamp));
        }
        // Moves the mark forward even when the caller ignores the list, which is how tests throw
        // away requests they don't care about.
        seen_ = all.size();
        return urls;
    }
    std::string temp(const char* key)
    {
        auto* value = dynamic_cast<engine::String*>(WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey(key));
        return value ? value->getString() : "<none>";
    }
    // Adds to what has already been read: after two requests were read, expectSent(1) waits for
    // the third.
    void expectSent(size_t count) { expected_ = seen_ + count; }

    support::Harness harness_;
    WKPlayerInfo* player_ = nullptr;
    size_t seen_ = 0;
    size_t expected_ = 0;
};

// Follows the chain through three links: the city reply with a building at 19 brings an upgrade of
// that building, and the upgrade's reply, now at 20, brings the question about technologies.
TEST_F(WKGuideRequestsTest, BuildingBelowLevelTwentyIsRaisedThenTheNextKind)
{
    guide()->getBuildingInfo();
    // The flag is "0" while the chain is running and "1" once it is over, whether it succeeded or
    // gave up. The film waits on it, so each way out of the chain has to set it.
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "0");
    expectSent(1);
    ASSERT_EQ(sent().size(), 1u);
    reply("mainCity", "mainCity_kind1_at19.xml");
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("mainCity!upgradeLevel.action?player_BuildingId=101"), std::string::npos) << urls[0];
    reply("upgradeLevel", "upgradeLevel_kind1_at20.xml");
    expectSent(1);
    urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("tech!getTech.action"), std::string::npos) << "all three at 20: on to the technologies";
}

// A cooldown error can only be answered when a queue is known, and queues are learned from the
// mainCity reply. The same kind of error therefore sends nothing before that reply and a queue
// request after it.
TEST_F(WKGuideRequestsTest, CooldownErrorClearsTheFirstKnownQueue)
{
    guide()->requestDidFinish("upgradeLevel", nullptr, "升级CD中");
    expectSent(0);
    EXPECT_TRUE(sent().empty()) << "no queue known yet";
    reply("mainCity", "mainCity_kind1_at19.xml");
    expectSent(1);
    // Reads off the upgrade that the mainCity reply set going, so that the list below holds only
    // the queue request.
    sent();
    guide()->requestDidFinish("upgradeLevel", nullptr, "建筑升级CD中");
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("mainCity!fastC.action?cId=7"), std::string::npos) << urls[0];
}

TEST_F(WKGuideRequestsTest, ChainWithoutAKindOneBuildingStopsAndLetsTheFilmGoOn)
{
    guide()->getBuildingInfo();
    // There is nothing to raise and so no request whose reply could end the chain; the flag has to
    // be set right here.
    reply("mainCity", "mainCity_no_kind1.xml");
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "1");
}

TEST_F(WKGuideRequestsTest, MissingTechnologyIsUpgradedAndTheChainEnds)
{
    reply("getTech", "getTech_missing3.xml");
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("tech!upgradeTech.action?techId=3"), std::string::npos) << urls[0];
    // The chain is over as soon as the upgrade is sent; its reply is not waited for.
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "1");
}

TEST_F(WKGuideRequestsTest, UpgradeTechSendsEachPairAndCountsDown)
{
    engine::Array* args = engine::Array::create();
    // The list is read in pairs of technology and count: 1 three times, 4 zero times, and a 9 left
    // without a partner. Only the first pair leads to a request.
    for (const char* value : {"1", "3", "4", "0", "9"}) args->addObject(engine::String::create(value));
    guide()->upgradeTech(args);
    expectSent(1);
    ASSERT_EQ(sent().size(), 1u) << "technology 4 has count 0, the lone 9 has none";
    // The tag carries the technology and the upgrades still to do, so the reply alone tells the
    // guide what comes next: 1,3 then 1,2 then 1,1.
    EXPECT_TRUE(guide()->isRequestPending("upgradeTech,1,3"));
    guide()->requestDidFinish("upgradeTech,1,3", engine::Dictionary::create(), nullptr);
    EXPECT_TRUE(guide()->isRequestPending("upgradeTech,1,2"));
    guide()->requestDidFinish("upgradeTech,1,2", engine::Dictionary::create(), nullptr);
    EXPECT_TRUE(guide()->isRequestPending("upgradeTech,1,1"));
    guide()->requestDidFinish("upgradeTech,1,1", engine::Dictionary::create(), nullptr);
    // Counts 2 and 1 were sent since the last read. The reply to count 1 sends nothing more, which
    // makes three requests for a count of 3.
    expectSent(2);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(WKGuideRequestsTest, GeneralStillAwayEndsTheChainWithoutResending)
{
    reply("getOnlineSimpleGeneralInfo", "generals_one_away.xml");
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("general!fireGeneralNew.action?generalId=10"), std::string::npos) << urls[0];
    // The tag names the general that was asked about. Asking again while the reply still shows
    // that general away could go on without end, so the chain stops here instead.
    reply("fireGeneralNew,10", "fire10_still_away.xml");
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "1");
    expectSent(0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WKGuideRequestsTest, GeneralsOnlineFinishTheChainAndQueryTheEquipmentProgress)
{
    reply("getOnlineSimpleGeneralInfo", "generals_online.xml");
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "1");
    // The level is reset to "-1" before the query goes out, so a value from earlier can't pass for
    // an answer.
    EXPECT_EQ(temp("guide_jiazhou_level"), "-1");
    EXPECT_TRUE(guide()->isRequestPending("in_getJiaZhouLevel"));
    EXPECT_TRUE(guide()->isRequestPending("in_trainCDRecover"));
    reply("in_getJiaZhouLevel", "jiazhou_17.xml");
    EXPECT_EQ(temp("guide_jiazhou_level"), "17");
    // The two equipment queries run one after the other: the second is sent only when the first
    // has been answered.
    EXPECT_TRUE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    reply("in_getChiXiaJianLevel", "chixiajian_8.xml");
    EXPECT_EQ(temp("guide_chixiajian_level"), "8");
    // Steps 22 and 23 are answered from the two levels just stored, 8 and 17; no step has been
    // saved here.
    EXPECT_TRUE(guide()->isSaveGuideStep(22));
    EXPECT_TRUE(guide()->isSaveGuideStep(23));
}

TEST_F(WKGuideRequestsTest, FailedEquipmentQueryIsRetriedAFewTimesThenTheGameIsEntered)
{
    // The replies come by hand: the requests on the wire stay unanswered (a lost connection
    // would clear the guide, and its retry with it).
    harness_.http().setHolding(true);
    guide()->processInGame();
    reply("in_getJiaZhouLevel", "jiazhou_17.xml");
    // Two failures lead to a new query; the third, after the loop, does not.
    for (int attempt = 1; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(guide()->processInGameGuideException("in_getChiXiaJianLevel", "E0010"));
        EXPECT_FALSE(guide()->isRequestPending("in_getChiXiaJianLevel"));
        // At 30 frames a second this is just over two seconds. During the delay the request must
        // not count as pending.
        harness_.stepFrames(61);  // the delay
        EXPECT_TRUE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    }
    ASSERT_TRUE(guide()->processInGameGuideException("in_getChiXiaJianLevel", "E0010"));
    // Three seconds, well past the delay, so a fourth query would have been seen.
    harness_.stepFrames(90);
    EXPECT_FALSE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    EXPECT_EQ(temp("guide_chixiajian_level"), "-1");
    EXPECT_TRUE(harness_.logged("guide: equipment query failed 3 times, entering the game"));
}

TEST_F(WKGuideRequestsTest, ClearingTheGuideCancelsTheWaitingEquipmentRetry)
{
    harness_.http().setHolding(true);
    guide()->processInGame();
    reply("in_getJiaZhouLevel", "jiazhou_17.xml");
    ASSERT_TRUE(guide()->processInGameGuideException("in_getChiXiaJianLevel", "E0010"));
    guide()->clearGuide();
    // The retry was already waiting when the guide was cleared. Left in place, it would send a
    // query for a guide that has ended.
    harness_.stepFrames(90);
    EXPECT_FALSE(guide()->isRequestPending("in_getChiXiaJianLevel"));
}

TEST_F(WKGuideRequestsTest, ExceptionHandOffClaimsOnlyTheTutorialsOwnRequests)
{
    EXPECT_FALSE(guide()->processInGameGuideException("in_someoneElses", "E0010")) << "never sent by the tutorial";
    EXPECT_FALSE(guide()->processInGameGuideException(nullptr, "E0010"));
    // Sends the request that becomes pending under the long tag checked below. "in_bind" is only
    // the beginning of that tag and must not match it.
    guide()->BindChiXiaJian();
    EXPECT_FALSE(guide()->processInGameGuideException("in_bind", "E0013")) << "exact tags only";
    EXPECT_TRUE(guide()->processInGameGuideException("in_bind_getChiXiaJianStoreId", "E0013"));
    // Claiming the failure also takes the request off the pending list.
    EXPECT_FALSE(guide()->isRequestPending("in_bind_getChiXiaJianStoreId"));
}

// The two values are treated differently: the store id must be a plain integer or nothing is sent,
// while the magic text is percent-encoded. "3&gold=99" goes out as 3%26gold%3D99, so the request
// keeps its own gold=0 as a separate parameter.
TEST_F(WKGuideRequestsTest, StoreIdFromTheTemporaryValuesMustBeAPlainInteger)
{
    guide()->setTempInfo("guide_chixiajian_magic", "3&gold=99");
    guide()->setTempInfo("guide_chixiajian_storeid", "12&x=1");
    guide()->updateChiXiaJian();
    EXPECT_FALSE(guide()->isRequestPending("in_upgradeMyEquip_1"));
    guide()->setTempInfo("guide_chixiajian_storeid", "12");
    guide()->updateChiXiaJian();
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("magic=3%26gold%3D99&storeId=12&gold=0"), std::string::npos) << urls[0];
}

// The same equipment reply serves the level query elsewhere; here the tag makes the guide look for
// an unbound sword, and its store id goes into the bind request.
TEST_F(WKGuideRequestsTest, BindFindsTheUnboundSword)
{
    reply("in_bind_getChiXiaJianStoreId", "chixiajian_8.xml");
    expectSent(1);
    std::vector<std::string> urls = sent();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("equip!bind.action?storeId=55"), std::string::npos) << urls[0];
}

TEST_F(WKGuideRequestsTest, TransferWithoutANationChangesNothing)
{
    // A known area is set first, so an unchanged 1 proves that the reply was passed over.
    player_->setAreaid(1);
    reply("transferArea", "transfer_no_nation.xml");
    EXPECT_EQ(player_->getAreaid(), 1);
}

// The levels are stored as text, the way the guide keeps them, and only when the row gives one. A
// savedStep of 0 saves nothing.
struct StepCase {
    const char* name;
    const char* chixiajian;
    const char* jiazhou;
    int savedStep;
    int asked;
    bool answer;
};

class WKGuideStepTest : public WKGuideRequestsTest, public testing::WithParamInterface<StepCase> {};

TEST_P(WKGuideStepTest, StepsAndTheTwoEquipmentSteps)
{
    const StepCase& c = GetParam();
    if (*c.chixiajian) guide()->setTempInfo("guide_chixiajian_level", c.chixiajian);
    if (*c.jiazhou) guide()->setTempInfo("guide_jiazhou_level", c.jiazhou);
    if (c.savedStep) guide()->saveGuideStep(c.savedStep);
    EXPECT_EQ(guide()->isSaveGuideStep(c.asked), c.answer);
}

// An ordinary step counts as done up to the saved one: with 5 saved, 5 is done and 6 is not. Steps
// 22 and 23 go by the equipment level instead: 30 saved does not help a sword level of -1, and
// armour needs 16, not 15.
const StepCase kStepCases[] = {
    {"NothingSaved", "", "", 0, 5, false},
    {"SavedFive", "", "", 5, 5, true},
    {"SavedFiveAskedSix", "", "", 5, 6, false},
    {"SwordMinusOne", "-1", "", 30, 22, false},
    {"SwordHundred", "100", "", 0, 22, true},
    {"ArmourFifteen", "", "15", 30, 23, false},
    {"ArmourSixteen", "", "16", 0, 23, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, WKGuideStepTest, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The key joins player id and server id; the server is 0 here, the answer when no hook supplies
// one.
TEST_F(WKGuideRequestsTest, StepIsKeptPerPlayerAndServerInTheTemporaryValues)
{
    guide()->saveGuideStep(10);
    EXPECT_EQ(guide()->getGuideStepKey(), "guide_7_0");
    EXPECT_EQ(temp("guide_7_0"), "10");
}

// The tutorial's recoveries, with each form in which its requests can fail through the client.
class WKGuideFailureTest : public WKGuideRequestsTest, public testing::WithParamInterface<support::FailureCase> {
protected:
    // Queues the failure for a request whose URL contains the given part, so it has to be called
    // before the guide sends that request.
    void failNext(const char* urlPart) { support::queueFailure(harness_.http(), urlPart, GetParam().form, "服务器繁忙"); }
};

TEST_P(WKGuideFailureTest, FailedLinkOfTheCatchUpChainLetsTheFilmGoOn)
{
    failNext("root/mainCity.action");
    guide()->getBuildingInfo();
    ASSERT_EQ(temp("guide_analyzeGeneralInfo_over"), "0");
    // The flag is still "0" above because the failure reaches the guide only when the requests are
    // settled.
    harness_.settleRequests();
    EXPECT_EQ(temp("guide_analyzeGeneralInfo_over"), "1");
    EXPECT_FALSE(guide()->isRequestPending("mainCity"));
}

TEST_P(WKGuideFailureTest, FailedEquipmentQueryIsSentAgainAfterTheDelay)
{
    failNext("equip!getUpgradeInfo.action");
    guide()->processInGame();
    reply("in_getJiaZhouLevel", "jiazhou_17.xml");
    ASSERT_TRUE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    harness_.settleRequests();
    EXPECT_FALSE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    // Counted after the failure has been handled, so the difference at the end is the repeated
    // query alone.
    const size_t sentBefore = harness_.sentRequests();
    harness_.http().setHolding(true);  // the query sent again stays in flight
    harness_.stepFrames(61);           // the delay
    EXPECT_TRUE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    EXPECT_EQ(harness_.sentRequests(), sentBefore + 1);
}

TEST_P(WKGuideFailureTest, ThirdFailedEquipmentQueryEntersTheGame)
{
    // One failure is queued for each query: the first and its two repeats.
    for (int attempt = 0; attempt < 3; ++attempt) failNext("equip!getUpgradeInfo.action");
    guide()->processInGame();
    reply("in_getJiaZhouLevel", "jiazhou_17.xml");
    // Each round delivers a failure and then lets the delay pass, which sends the next query.
    // After the third round there is nothing left to send.
    for (int attempt = 0; attempt < 3; ++attempt) {
        harness_.settleRequests();
        harness_.stepFrames(61);
    }
    EXPECT_FALSE(guide()->isRequestPending("in_getChiXiaJianLevel"));
    EXPECT_EQ(temp("guide_chixiajian_level"), "-1");
    EXPECT_TRUE(harness_.logged("guide: equipment query failed 3 times, entering the game"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKGuideFailureTest, testing::ValuesIn(support::kFailureForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
