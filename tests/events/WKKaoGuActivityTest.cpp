/*
 * Checks how the archaeology panel prepares a server reply for its layout and which requests its
 * controls send. The reply's teams, members and fragment are turned into display keys in the
 * dictionary from getInfo, which the tests read back as short strings. Most actions send one
 * request and, once it is answered, a getArchInfo request whose reply replaces that data; buying
 * takes its new data from its own reply. A poll sends the same getArchInfo every ten seconds until
 * the panel closes, and a positive reward count in its reply brings up the result of a dig.
 */
#include "events/WKKaoGuActivity.h"

#include "eventGamesFixture.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKKaoGuActivityTest : public eventstest::EventGamesFixture {
protected:
    WKKaoGuActivityTest() : EventGamesFixture({"kaogu"})
    {
        // This name matches the creator in team.xml, which makes the player captain there. A test
        // that needs another name has to set it before open, because the data is prepared from it.
        player()->setPlayername(engine::String::create("曹操"));
    }

    // Stores the panel in panel_, which the helpers below use without a null check, so a test must
    // assert on the result of open first.
    WKKaoGuActivity* open(const char* name = "archaeology/open.xml")
    {
        panel_ = WKKaoGuActivity::create("ui/kaogu", reply(name));
        if (panel_) panel_->show();
        harness_.stepFrame(0.3f);
        return panel_;
    }
    WKButton* control(const char* name) const { return dynamic_cast<WKButton*>(panel_->getChildByName(name, -1)); }
    void press(const char* name) { tap(control(name)); }
    // Gives null when the key holds no array or the index is past its end. The info is read afresh
    // on each call, so after a refresh the same call returns the new row.
    engine::Dictionary* entry(const char* list, unsigned index) const
    {
        auto* entries = dynamic_cast<engine::Array*>(panel_->getInfo()->objectForKey(list));
        return entries && index < entries->count() ? dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(index))
                                                   : nullptr;
    }
    // Joins the values with spaces, writing "-" for a missing key or for null data. An empty value
    // stays empty: a member with name "" and type 下 gives " 下", so a present but empty name can be
    // told from a missing one.
    static std::string keys(engine::Dictionary* data, std::initializer_list<const char*> names)
    {
        std::string joined;
        for (const char* name : names) {
            joined += data && data->objectForKey(name) ? data->valueForKey(name)->getString() : "-";
            joined += " ";
        }
        // Drops the space that the loop adds after the last value.
        return joined.substr(0, joined.size() - 1);
    }

    WKKaoGuActivity* panel_ = nullptr;
};

TEST_F(WKKaoGuActivityTest, OpenTeamsAndTheFragmentArePreparedForTheLayout)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(panel_->getIsMutex());
    EXPECT_EQ(panel_->getBuyCost(), 30);
    // hasTeam is 1 while the player can only choose among open teams and 2 once in a team; captain
    // and prepared are not set at all in the first case.
    EXPECT_EQ(keys(panel_->getInfo(), {"hasTeam", "captain", "prepared", "fragmentPic"}),
              "1 - - kaogu_pic_cangbaotu3.png");
    // One of three places is taken, the upper one, so showUppon is 1 with a picture, while
    // showMiddle is 0 and has no picture key.
    EXPECT_EQ(keys(entry("team", 0), {"pname", "canJoin", "nation", "current", "total", "showUppon", "picPathUppon",
                                      "showMiddle", "picPathMid"}),
              "张飞 1 蜀 1 3 1 kaogu_pic_biaoshi2.png 0 -");
    EXPECT_EQ(keys(entry("team", 1), {"nation", "current", "showBelow"}), "吴 0 0") << "no types counts none";
    EXPECT_EQ(keys(dictForKey(panel_->getInfo(), "playerarchinfo"), {"treasuretype", "treasurestate"}), "上 已准备");
    auto* label = dynamic_cast<WKControlConfig*>(panel_->getChildByName("costGold", -1));
    ASSERT_NE(label, nullptr);
    // Compares pointers: the label has to hold the panel's own info dictionary, not an equal copy.
    EXPECT_EQ(label->getPostKeysValues(), panel_->getInfo());
}

TEST_F(WKKaoGuActivityTest, TheCreatorsTeamIsPreparedWithItsMembersPositionsAndKicks)
{
    ASSERT_NE(open("archaeology/team.xml"), nullptr);
    EXPECT_EQ(keys(panel_->getInfo(), {"hasTeam", "captain", "prepared", "fragmentPic"}),
              "2 1 1 kaogu_pic_cangbaotu0.png");
    // The upper and lower places are taken and the middle one is free, which agrees with current
    // being 2.
    EXPECT_EQ(keys(entry("team", 0), {"canJoin", "nation", "current", "showUppon", "picPathUppon", "showMiddle",
                                      "picPathMid", "showBelow", "picPathBelow"}),
              "0 魏 2 1 kaogu_pic_biaoshi3.png 0 - 1 kaogu_pic_biaoshi1.png");
    EXPECT_EQ(entry("team", 1), nullptr) << "a lone team is a list of one";
    const char* const columns[] = {"playerName", "type", "state", "kick"};
    std::vector<std::string> members;
    for (unsigned i = 0; i < 4; ++i)
        members.push_back(keys(entry("myTeam", i), {columns[0], columns[1], columns[2], columns[3]}));
    // There are four rows. The captain's own kick is 0, the unfilled 下 place has an empty name and
    // no state or kick, and 关羽, who has no position, can still be kicked.
    EXPECT_THAT(members, ElementsAre("曹操 上 已准备 0", "刘备 中 待准备 1", " 下 - -", "关羽 - - 1"));
    EXPECT_EQ(keys(dictForKey(panel_->getInfo(), "playerarchinfo"), {"treasuretype", "treasurestate"}), "- -");
}

TEST_F(WKKaoGuActivityTest, AMemberWhoDidNotCreateTheTeamIsNoCaptainAndKicksNobody)
{
    // The same reply seen by another member: captain becomes 0 while hasTeam and prepared stay as
    // they were.
    player()->setPlayername(engine::String::create("刘备"));
    ASSERT_NE(open("archaeology/team.xml"), nullptr);
    EXPECT_EQ(keys(panel_->getInfo(), {"hasTeam", "captain", "prepared"}), "2 0 1");
    // For a member who is not captain the kick key is missing altogether, not 0.
    for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(keys(entry("myTeam", i), {"kick"}), "-") << i;
}

struct ActionCase {
    const char* name;
    const char* control;
    const char* request;
    const char* followUp;  // "" when none
};

// Dissolution and Quit send the same leftTeam command and differ only in the tag after '#'.
// Refresh and LevelUp have no follow-up request.
const ActionCase kActions[] = {
    {"Refresh", "Refresh", "archEvent!refreshArchTreasureType?#Refresh", ""},
    {"LevelUp", "LevelUp", "archEvent!refreshArchTreasure?#LevelUp", ""},
    {"CreateTeam", "CreateTeam", "archEvent!createArchTeam?#CreateTeam", "archEvent!getArchInfo?#CreateAndGetInfo"},
    {"Prepare", "prepare", "archEvent!ready?#prepare", "archEvent!getArchInfo?#prepareAndGetInfo"},
    {"Cancel", "cancel", "archEvent!cancelReady?#cancel", "archEvent!getArchInfo?#cancelAndGetInfo"},
    {"Dissolution", "dissolution", "archEvent!leftTeam?#dissolution", "archEvent!getArchInfo?#dissolutionAndGetInfo"},
    {"Quit", "quit", "archEvent!leftTeam?#quitTeam", "archEvent!getArchInfo?#quitTeamAndGetInfo"},
};

class WKKaoGuActionTest : public WKKaoGuActivityTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(WKKaoGuActionTest, SendsItsRequestAndItsRefreshOnlyAfterItsReply)
{
    ASSERT_NE(open(), nullptr);
    answer(GetParam().request, "archaeology/done.xml");
    answer("getArchInfo", "archaeology/refreshed.xml");
    press(GetParam().control);
    // Both replies are queued already, yet only the action may have gone out. The follow-up has to
    // wait for the action's reply, or it could fetch the state from before the action.
    EXPECT_TRUE(noRequestBeyond(1));
    deliver(1);
    if (*GetParam().followUp == '\0') {
        EXPECT_THAT(sent(), ElementsAre(GetParam().request));
        return;
    }
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre(GetParam().request, GetParam().followUp));
    // refreshed.xml lists 黄忠 first where open.xml had 张飞, so the name proves that the follow-up's
    // data reached the panel.
    EXPECT_EQ(keys(entry("team", 0), {"pname"}), "黄忠");
}

INSTANTIATE_TEST_SUITE_P(Controls, WKKaoGuActionTest, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

using WKKaoGuFailedActionTest = support::EachFailureForm<WKKaoGuActivityTest>;

// A failed action still refreshes, so the panel shows the server's present state next to the
// error.
TEST_P(WKKaoGuFailedActionTest, ShowsTheErrorAndStillRefreshes)
{
    ASSERT_NE(open(), nullptr);
    failWith("createArchTeam", form(), "你已经有队伍了");
    answer("getArchInfo", "archaeology/refreshed.xml");
    press("CreateTeam");
    deliver(1);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("你已经有队伍了")));
    EXPECT_THAT(sent(), ElementsAre("archEvent!createArchTeam?#CreateTeam", "archEvent!getArchInfo?#CreateAndGetInfo"));
    EXPECT_EQ(keys(entry("team", 0), {"pname"}), "黄忠");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKKaoGuFailedActionTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKKaoGuActivityTest, JoiningSendsTheRowsTeamIdAsAPlainIntegerAndRefreshesOnItsReply)
{
    ASSERT_NE(open(), nullptr);
    press("join");
    EXPECT_TRUE(noRequestBeyond(0)) << "no row";
    // The id goes into the query text, so anything but plain digits is refused: "7&teamId=8" would
    // add a second teamId, and a sign, a trailing space or an empty id is rejected too.
    const char* const refused[] = {"7&teamId=8", "-7", "7 ", ""};
    for (const char* teamid : refused) {
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(teamid), "teamid");
        control("join")->setDictValue(row);
        press("join");
        EXPECT_TRUE(noRequestBeyond(0)) << teamid;
    }
    // The row as the server sent it, with teamid 7, goes out as teamId=7.
    control("join")->setDictValue(entry("team", 0));
    answer("joinTeam", "archaeology/done.xml");
    answer("getArchInfo", "archaeology/team.xml");
    press("join");
    deliver(1);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("archEvent!joinTeam?teamId=7&#join", "archEvent!getArchInfo?#joinTeamAndGetInfo"));
    EXPECT_EQ(keys(panel_->getInfo(), {"hasTeam"}), "2");
}

TEST_F(WKKaoGuActivityTest, KickingPostsThePositionOfTheRow)
{
    ASSERT_NE(open("archaeology/team.xml"), nullptr);
    // The request names a position, not a player: row 1 sits at 中 and gives type=2, while row 3
    // has no position and gives type=0.
    const struct {
        unsigned member;
        const char* request;
    } cases[] = {{1, "archEvent!kickPlayer?type=2&#kickPlayer"}, {3, "archEvent!kickPlayer?type=0&#kickPlayer"}};
    size_t count = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.request);
        control("kickButton")->setDictValue(entry("myTeam", each.member));
        answer("kickPlayer", "archaeology/done.xml");
        // Refreshing with the same team keeps the rows in place, so the second case still finds
        // row 3.
        answer("getArchInfo", "archaeology/team.xml");
        press("kickButton");
        // Each kick uses two requests, the kick and its refresh: the first case delivers 1 and 2,
        // the second 3 and 4. The last two entries of sent() therefore belong to the current case.
        deliver(++count);
        deliver(++count);
        EXPECT_EQ(sent()[count - 2], each.request);
        EXPECT_EQ(sent()[count - 1], "archEvent!getArchInfo?#kickPlayerAndGetInfo");
    }
}

TEST_F(WKKaoGuActivityTest, SellingAsksFirstThenAnnouncesTheSilverAndRefreshes)
{
    ASSERT_NE(open(), nullptr);
    press("Sell");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要售出该碎片吗？"));
    // The sale is sent only after the question is answered with yes, which is why the replies can
    // be queued this late.
    EXPECT_TRUE(noRequestBeyond(0));
    answer("sellArchTreasure", "archaeology/sold.xml");
    answer("getArchInfo", "archaeology/refreshed.xml");
    answerAlert(true);
    deliver(1);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("archEvent!sellArchTreasure?#Sell", "archEvent!getArchInfo?#SellAndGetInfo"));
    EXPECT_THAT(floatingMessages(), ElementsAre("|成功卖出，获得500银币"));
}

TEST_F(WKKaoGuActivityTest, ATreasureMapIsBoughtAfterItsConfirmation)
{
    ASSERT_NE(open(), nullptr);
    press("Buy");
    ASSERT_NE(confirmation(), nullptr);
    // 190 is the id under which this confirmation can be switched off, as the end of the test
    // does.
    EXPECT_EQ(confirmation()->getGcID(), 190);
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要花费30金币购买藏宝图吗"));
    answerAlert(false);
    harness_.stepFrames(3);
    EXPECT_TRUE(noRequestBeyond(0)) << "cancelled";
    press("Buy");
    // The purchase's own reply updates the panel: the cost goes from 30 to 40 with no getArchInfo
    // request in between.
    answer("buyArchTreasure", "archaeology/team.xml");
    answerAlert(true);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("archEvent!buyArchTreasure?#SureToBuy"));
    EXPECT_EQ(panel_->getBuyCost(), 40);
    // With confirmation 190 off, the press sends the purchase at once, making it the second
    // request without any dialog.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(190, false);
    press("Buy");
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(WKKaoGuActivityTest, ControlsWithoutAnActionSendNothing)
{
    ASSERT_NE(open(), nullptr);
    // "SureToBuy" is the tag of the purchase request, but a control of that name has no action, so
    // it can't get round the confirmation.
    press("SureToBuy");
    press("nothing");
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKKaoGuActivityTest, PollsEveryTenSecondsUntilThePanelGoes)
{
    ASSERT_NE(open(), nullptr);
    answer("getArchInfo", "archaeology/refreshed.xml");
    // Nine seconds here plus the 0.3 s from open stay below the ten-second interval; the next 32
    // frames, about 1.07 s, carry the clock past it.
    harness_.stepFrames(9 * 30, 1.0f / 30);
    EXPECT_TRUE(noRequestBeyond(0));
    harness_.stepFrames(30 + 2, 1.0f / 30);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("archEvent!getArchInfo?#updateInfo"));
    EXPECT_EQ(keys(entry("team", 0), {"pname"}), "黄忠");
    panel_->close();
    // 25 seconds would cover two more polls if closing the panel did not stop them.
    harness_.stepFrames(25 * 30, 1.0f / 30);
    EXPECT_TRUE(noRequestBeyond(1));
}

struct DigCase {
    const char* name;
    const char* reward;
    const char* text;
};

// Types 1, 2 and 3 read 银币, 宝石 and 军功, and an unknown type reads 未知 instead of dropping the
// reward. The "!" and the extra lines appear only when extrarewardcount is above 0, so the first
// text ends right after 5银币.
const DigCase kDigs[] = {
    {"Short", "<rewardcount>5</rewardcount><rewardtype>1</rewardtype><extrarewardcount>0</extrarewardcount>",
     "考古成功\n恭喜您获得:5银币"},
    {"WithAnExtraFind",
     "<rewardcount>2</rewardcount><rewardtype>3</rewardtype><extrarewardcount>1</extrarewardcount>"
     "<extrarewardtype>2</extrarewardtype>",
     "考古成功\n恭喜您获得:2军功!\n额外发现宝藏\n获得:1宝石"},
    {"UnknownKinds",
     "<rewardcount>1</rewardcount><rewardtype>7</rewardtype><extrarewardcount>3</extrarewardcount>"
     "<extrarewardtype>9</extrarewardtype>",
     "考古成功\n恭喜您获得:1未知!\n额外发现宝藏\n获得:3未知"},
};

class WKKaoGuDigTest : public WKKaoGuActivityTest, public testing::WithParamInterface<DigCase> {};

TEST_P(WKKaoGuDigTest, APositiveRewardCountInAnyReplyShowsTheDig)
{
    ASSERT_NE(open(), nullptr);
    // The reward arrives in an ordinary poll reply, with no control pressed, so the dig text
    // depends on the reply's content and not on the action that asked for it.
    answerWith("getArchInfo", std::string("<results><state>1</state>") + GetParam().reward + "</results>");
    harness_.stepFrames(10 * 30 + 2, 1.0f / 30);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Rewards, WKKaoGuDigTest, testing::ValuesIn(kDigs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
