/*
 * Drives a lobby panel through a scripted server: a test queues replies, shows the lobby on the
 * main scene, taps its layout controls and checks the requests, alerts and battle views that
 * follow. Two kinds of test alternate. Some call preparePageData directly on a reply fixture and
 * read the keys it adds; others let show() send the first getTeamInfo request and then step frames
 * past the eight-second poll. Requests are counted from the start of each test, so a number passed
 * to deliver, queriesAfter or noRequestBeyond includes that first poll. The player data manager is
 * shared state: the stored battle report, team status and temp info all pass through it between
 * lobby and battle.
 */
#include "legionbattle/WKLegionTeamPanel.h"

#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "legionbattle/WKLegioBattleFront.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleTroop.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/WKLegionTeamAutoBattlePanel.h"
#include "legionbattle/legionBattleScreenCalls.h"
#include "social/WKChatPanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Turns a lookup into text that can always be compared: a missing key gives "(none)" and a value
// that is not a string gives "(object)", so a table of expected values can also state that a key
// is absent.
std::string keyOf(engine::Dictionary* d, const char* path)
{
    engine::Object* value = valueForKeyPathA(d, path);
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->getString() : (value ? "(object)" : "(none)");
}

class WKLegionTeamPanelTest : public coretest::MainScenePageTest {
protected:
    // Failures here are reported with EXPECT because googletest's fatal assertions return from the
    // function, which a constructor does not allow. Player id 1001 is what the page data later
    // gives as selfid.
    WKLegionTeamPanelTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        registerLayoutLoaders();
        EXPECT_TRUE(installLayout("juntuankaifang"));
        EXPECT_TRUE(installLayout("juntuankaifang_zidong"));
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerid(1001);
    }

    // The complete flag goes in as text, as a reply would carry it; setArmyInfo makes the number
    // that getComplete returns from it.
    static engine::Dictionary* army(const char* complete)
    {
        engine::Dictionary* info = engine::Dictionary::create();
        info->setObject(engine::String::create("10001"), "armyid");
        info->setObject(engine::String::create(complete), "complete");
        return info;
    }

    // A lobby shown with its first reply handed over.
    WKLegionTeamPanel* openLobby(const std::string& reply, const char* complete = "1")
    {
        // The reply is queued before show(), because show() is what sends the request. A test that
        // expects further polls or reloads to be answered queues more replies itself.
        answer("getTeamInfo", reply);
        WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
        // A function that returns a value cannot use ASSERT, hence EXPECT followed by a plain
        // return. Callers repeat the null check with ASSERT to stop their own test.
        EXPECT_NE(lobby, nullptr);
        if (!lobby) return nullptr;
        lobby->setArmyInfo(army(complete));
        lobby->show();
        // Noted before the reply is delivered, so that lobbyOpen() can still be asked after the
        // lobby has closed itself.
        lobbyRef_ = lobby;
        deliver(1);
        return lobby;
    }

    // A player's tap on the layout control's drawn mark, through the window.
    void tapControl(WKLegionTeamPanel* lobby, const char* name)
    {
        auto* control = dynamic_cast<engine::Control*>(lobby->getContentView()->controlByName(name, -1));
        // A missing control ends only this helper, not the calling test; the streamed name tells
        // which control was looked for.
        ASSERT_NE(control, nullptr) << name;
        tap(control);
    }

    // A destroyed lobby leaves the weak reference null, and one that is still alive but taken off
    // the panel layer fails the parent check; both count as closed. Tests that skip openLobby must
    // set lobbyRef_ themselves before relying on this.
    bool lobbyOpen() const { return lobbyRef_.get() && lobbyRef_->getParent() == main_->getPanelLayer(); }

    // Battle views are looked for on the top layer, whereas the lobby sits on the panel layer, so
    // the two checks do not disturb each other.
    std::vector<WKLegioBattleView*> battleViews() const
    {
        std::vector<WKLegioBattleView*> views;
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) views.push_back(view);
        }
        return views;
    }

    // Weak on purpose of the checks: a strong reference would keep a closed lobby alive and hide
    // its destruction.
    engine::WeakRef<engine::Node> lobbyRef_;
};

// --- Page data --------------------------------------------------------------------------------

TEST_F(WKLegionTeamPanelTest, TheCreatorsReplyGetsTheKeysTheLayoutBinds)
{
    // Supplies the merit through the registered number source instead of a stored war map: 300 for
    // group 10001 and no value for any other id, so armies.jyungong can read "300" only if the
    // lobby asks with its own id.
    legionBattleArmyNumbers().add(legionBattleScreens::kWarMapArmyMerit,
                                  [](int id) { return id == 10001 ? std::optional<int>(300) : std::nullopt; });
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    engine::Dictionary* data = reply("teamInfo-leader.xml");
    lobby->preparePageData(data);
    // The fixture has three members, so slot 3 is the first empty one: player3 and member3 must
    // both be absent. The playerN keys line up with member positions, with 1002 at index 1 and
    // 1003 at index 2.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"isauto", "0"},         {"rule", "4:0;30"},         {"rule2", "4:0;2"},
        {"quality", "3"},        {"armies.itemname", "青龙刀"}, {"armies.jyungong", "300"},
        {"leader", "1"},         {"inparty", "1"},           {"selfid", "1001"},
        {"player1", "1002"},     {"player2", "1003"},        {"player3", "(none)"},
        {"member0.playername", "张角"}, {"member2.playername", "张梁"}, {"member3", "(none)"},
    };
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(keyOf(data, key), value);
    }
    // The nation is written into each team entry, not into the page data itself, so the entries
    // are read one by one.
    auto* teams = dynamic_cast<engine::Array*>(data->objectForKey("team"));
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(keyOf(static_cast<engine::Dictionary*>(teams->objectAtIndex(0)), "nation"), "1");
    EXPECT_EQ(keyOf(static_cast<engine::Dictionary*>(teams->objectAtIndex(1)), "nation"), "2");
    auto* all = dynamic_cast<engine::Array*>(valueForKeyPathA(data, "members.members"));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 3u);
    // preparePageData also leaves the automatic battle results in the shared temp info, from where
    // the automatic participation panel's test later expects the same two entries.
    auto* results = dynamic_cast<engine::Array*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("autoBattleInfo"));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->count(), 2u);
}

TEST_F(WKLegionTeamPanelTest, TheMeritIsTheStoredWarMapsRecordOfTheGroup)
{
    engine::Array* armies = engine::Array::create();
    // The record of group 10002 comes first with merit 9, so taking the first record instead of
    // matching the id would give 9 and not 250.
    for (const auto& [id, merit] : {std::pair{10002, 9}, std::pair{10001, 250}}) {
        WkWarMapArmyInfo* army = WkWarMapArmyInfo::create();
        army->setArmyId(id);
        army->setJunGong(merit);
        armies->addObject(army);
    }
    WKWarMapInfo* map = WKWarMapInfo::create();
    map->setArmyInfos(armies);
    WKPlayerDataManager::sharedInstance()->setWarMapInfo(map);
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    engine::Dictionary* data = reply("teamInfo.xml");
    lobby->preparePageData(data);
    EXPECT_EQ(keyOf(data, "armies.jyungong"), "250");
}

TEST_F(WKLegionTeamPanelTest, ALoneMemberWhoIsNotTheCreatorReadsAsAListOfOne)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    engine::Dictionary* data = reply("teamInfo-member.xml");
    // A slot left over from earlier page data: the reply's single member fills no slot 5, so
    // preparing the data has to remove the key rather than leave it.
    data->setObject(engine::String::create("stale"), "player5");
    lobby->preparePageData(data);
    EXPECT_EQ(keyOf(data, "member0.playername"), "张宝");
    EXPECT_EQ(keyOf(data, "inparty"), "1");
    EXPECT_EQ(keyOf(data, "leader"), "0");
    EXPECT_EQ(keyOf(data, "isauto"), "1");
    EXPECT_EQ(keyOf(data, "player5"), "(none)");
    EXPECT_EQ(keyOf(data, "quality"), "(none)") << "no item, no quality";
    // A single result must likewise arrive as an array, here with one entry, so readers need no
    // second form.
    auto* results = dynamic_cast<engine::Array*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("autoBattleInfo"));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->count(), 1u);
}

TEST_F(WKLegionTeamPanelTest, WithoutMembersThePlayerStandsInNoTeam)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // The player starts out recorded as being in this group. A reply without members must reset
    // that to 0, not merely set inparty to "0".
    player->setArmiesid(10001);
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    engine::Dictionary* data = reply("teamInfo.xml");
    lobby->preparePageData(data);
    EXPECT_EQ(keyOf(data, "inparty"), "0");
    EXPECT_EQ(keyOf(data, "leader"), "0");
    EXPECT_EQ(keyOf(data, "armies.jyungong"), "(none)") << "no war-map record of the group";
    EXPECT_EQ(player->getArmiesid(), 0);
}

TEST_F(WKLegionTeamPanelTest, AMemberIdThatIsNoPlainIntegerIsNotPostedBack)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    engine::Dictionary* data = reply("teamInfo-leader.xml");
    auto* members = dynamic_cast<engine::Array*>(data->objectForKey("member"));
    ASSERT_NE(members, nullptr);
    // Placed in a query string, this id would bring a second armiesId parameter with it. The slot
    // stays empty and the later members keep their places: player1 is absent while player2 is
    // still 1003.
    static_cast<engine::Dictionary*>(members->objectAtIndex(1))
        ->setObject(engine::String::create("1002&armiesId=1"), "playerid");
    lobby->preparePageData(data);
    EXPECT_EQ(keyOf(data, "player1"), "(none)");
    EXPECT_EQ(keyOf(data, "player2"), "1003");
}

// The name becomes part of the generated test name, so it must be unique and made of letters,
// digits or underscores.
struct NationCase {
    const char* name;
    const char* condition;
    const char* nation;
};

// The texts overlap so that the order of the checks shows: the first names 魏, 蜀 and 吴 and gives 1,
// the second names 蜀 and 吴 and gives 2, and 吴 alone gives 3. A text with none of them gives 0.
const NationCase kNationCases[] = {
    {"WeiWhateverElse", "魏蜀吴", "1"},
    {"ShuAndWu", "蜀国或吴国", "2"},
    {"Wu", "吴国玩家", "3"},
    {"None", "所有玩家", "0"},
};

// Needs neither the main scene nor a layout, only the engine harness, which as a member is set up
// before the test body runs.
class WKLegionTeamPanelNationTest : public testing::TestWithParam<NationCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKLegionTeamPanelNationTest, NationFromTheCondition)
{
    engine::Dictionary* team = engine::Dictionary::create();
    team->setObject(engine::String::create(GetParam().condition), "condition");
    engine::Dictionary* data = engine::Dictionary::create();
    // The team is put in as a plain dictionary, not an array, so this also covers a reply that
    // holds a single team.
    data->setObject(team, "team");
    // Constructed directly instead of through create(), which would need the layout;
    // preparePageData works on a panel that was never shown.
    WKLegionTeamPanel lobby;
    lobby.preparePageData(data);
    EXPECT_EQ(keyOf(team, "nation"), GetParam().nation);
}

INSTANTIATE_TEST_SUITE_P(Conditions, WKLegionTeamPanelNationTest, testing::ValuesIn(kNationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Polling and the battle -------------------------------------------------------------------

TEST_F(WKLegionTeamPanelTest, SetArmyInfoMakesTheArmyThePageDataAndKeepsItsCompleteFlag)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getLegionID(), 10001);
    EXPECT_FALSE(lobby->getIsMutex());
    engine::Dictionary* info = army("1");
    lobby->setArmyInfo(info);
    EXPECT_EQ(lobby->getComplete(), 1);
    // Compares pointers: the lobby shows the very dictionary it was given, so later changes to
    // that dictionary are changes to the page data.
    EXPECT_EQ(lobby->getContentView()->getRootDict(), info);
}

TEST_F(WKLegionTeamPanelTest, ShowAsksForTheTeamAndAgainEveryEightSeconds)
{
    // Queued in addition to the reply openLobby queues, one for the first request and one for the
    // poll that follows.
    answer("getTeamInfo", "teamInfo.xml");
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml");
    ASSERT_NE(lobby, nullptr);
    auto* name = dynamic_cast<engine::LabelTTF*>(lobby->getContentView()->controlByName("armyname", -1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "黄巾军团");
    // The steps straddle the interval: 7.9 seconds send nothing new, and 0.2 more make 8.1, just
    // past eight.
    harness_.stepFrame(7.9f);
    EXPECT_TRUE(noRequestBeyond(1));
    harness_.stepFrame(0.2f);
    // The trailing "&" closes the id, so a longer id starting with 10001 would not match.
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&"),
                                             HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&")));
}

TEST_F(WKLegionTeamPanelTest, AReportInItsOwnPollOpensTheBattleAtTheNextTick)
{
    // A report from before the show is dropped by show(), so the one found after the first reply
    // must have come from that reply.
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    openLobby("teamInfo-fought.xml");
    ASSERT_NE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
    EXPECT_TRUE(battleViews().empty());
    // The tick that finds the report opens the battle instead of polling: the request count stays
    // at one, and a further 8.1 seconds bring neither a request nor a second view.
    harness_.stepFrame(8.1f);
    ASSERT_EQ(battleViews().size(), 1u);
    EXPECT_EQ(battleViews()[0]->getLegioType(), LegioBattleTypeReplay);
    EXPECT_FALSE(lobbyOpen());
    EXPECT_EQ(keyOf(WKPlayerDataManager::sharedInstance()->getTempInfo(), "battleType"), "legionBattle");
    harness_.stepFrame(8.1f);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(battleViews().size(), 1u);
}

TEST_F(WKLegionTeamPanelTest, AReportStoredByAnotherScreensReplyKeepsTheLobbyPolling)
{
    answer("getTeamInfo", "teamInfo.xml");
    openLobby("teamInfo.xml");
    // Stored after the lobby's own reply was handled, so a report is present at the next tick
    // although no lobby reply brought it. The tick must then poll as usual, which gives the second
    // query.
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    harness_.stepFrame(8.1f);
    EXPECT_EQ(queriesAfter(2).size(), 2u);
    EXPECT_TRUE(battleViews().empty());
    EXPECT_TRUE(lobbyOpen());
}

TEST_F(WKLegionTeamPanelTest, AReplyWhoseSceneEventIsOnlyATextDoesNotClaimAnotherScreensReport)
{
    answerWith("getTeamInfo", "<results><state>1</state><sceneevent>none</sceneevent></results>");
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    lobbyRef_ = lobby;
    lobby->show();
    // The order matters: show() would clear a report stored earlier, and after the delivery it
    // would be too late for the lobby to see one while handling its reply. Its sceneevent holds
    // text without child elements, so the report must not count as its own.
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    deliver(1);
    harness_.stepFrame(8.1f);
    EXPECT_TRUE(battleViews().empty());
    EXPECT_TRUE(lobbyOpen());
}

TEST_F(WKLegionTeamPanelTest, TheStartsReplyOpensOneBattleViewAtOnce)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    answer("multiBattle!battle", "battle.xml");
    tapControl(lobby, "battle");
    // No frame is stepped by the test between this reply and the checks, unlike the poll's report,
    // which waits for the next tick. The later 8.1 seconds show that the tick does not open the
    // same report again.
    deliver(2);
    EXPECT_EQ(battleViews().size(), 1u);
    EXPECT_FALSE(lobbyOpen());
    EXPECT_NE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
    harness_.stepFrame(8.1f);
    EXPECT_EQ(battleViews().size(), 1u);
    EXPECT_TRUE(noRequestBeyond(2));
}

// An earlier resource war left its team status (its first attacker at levels 2 and 1): the
// lobby's battle has no such levels, so its first troop shows none.
TEST_F(WKLegionTeamPanelTest, TheLobbysBattleShowsNoLevelsOfAnEarlierWar)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    store->setLegioBattleTeamXmlInfo(WKLegioBattleTeamXmlInfo::create(reply("teamStatus.xml")));
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    std::string fought = fixtureText("replies/teamStatusFought.xml");
    // Wraps the rest of the status reply in a sceneevent element, so that it reads as the start's
    // battle report. The lengths 16 and 10 are those of the replaced texts; if the fixture lacked
    // either, find would give npos and replace would throw.
    fought.replace(fought.find("<state>1</state>"), 16, "<state>1</state><sceneevent>");
    fought.replace(fought.find("</results>"), 10, "</sceneevent></results>");
    answerWith("multiBattle!battle", fought);
    tapControl(lobby, "battle");
    deliver(2);
    ASSERT_EQ(battleViews().size(), 1u);
    // Opening the lobby's battle has to clear the earlier team status, since that is where the
    // levels 2 and 1 would come from.
    EXPECT_EQ(store->getLegioBattleTeamXmlInfo(), nullptr);
    // About 2.3 seconds of battle, so that the first lane has a current attacking troop to read.
    harness_.stepFrames(23, 0.1f);
    engine::Array* lanes = battleViews()[0]->getBattleFronts();
    ASSERT_GT(lanes->count(), 0u);
    WKLegioBattleTroop* first = static_cast<WKLegioBattleFront*>(lanes->objectAtIndex(0))->getCurAttTroop();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAttLv(), 0);
    EXPECT_EQ(first->getDefLv(), 0);
}

TEST_F(WKLegionTeamPanelTest, AStartReplyWithoutAReportReloadsThePage)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    answer("multiBattle!battle", "done.xml");
    // Queued before the start's reply is delivered, because handling that reply sends the reload
    // straight away, without waiting for the poll.
    answer("getTeamInfo", "teamInfo-leader.xml");
    tapControl(lobby, "battle");
    deliver(2);
    EXPECT_TRUE(battleViews().empty());
    EXPECT_TRUE(lobbyOpen());
    EXPECT_THAT(queriesAfter(3).back(), HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&"));
}

TEST_F(WKLegionTeamPanelTest, QuitReloadsThePageAtOnce)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    answer("multiBattle!quit", "done.xml");
    answer("getTeamInfo", "teamInfo.xml");
    tapControl(lobby, "quit");
    deliver(2);
    // The reload is the third request and goes out with no frame stepped by the test, so it is
    // caused by the quit reply and not by the eight-second poll.
    EXPECT_THAT(queriesAfter(3), ElementsAre(HasSubstr("getTeamInfo"), HasSubstr("multiBattle!quit.action?"),
                                             HasSubstr("getTeamInfo")));
}

TEST_F(WKLegionTeamPanelTest, ExitRunsItsCommandBeforeTheFirstReplyAndClosesAfterIt)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    lobbyRef_ = lobby;
    // Shown with a null argument, the lobby sends no team request: the list below holds quit as
    // its first and only entry.
    lobby->show(nullptr);
    answer("multiBattle!quit", "done.xml");
    tapControl(lobby, "exit");
    EXPECT_THAT(queriesAfter(1), ElementsAre(HasSubstr("multiBattle!quit.action?")));
    EXPECT_TRUE(lobbyOpen());
    deliver(1);  // the control works again once its command is answered
    // Page data is put in by hand with inparty "0". The exit tap then has no team to leave and
    // closes the lobby, while the earlier tap, made without page data, sent the quit command and
    // left it open.
    lobby->getContentView()->setRootDict(reply("teamInfo.xml"));
    lobby->getContentView()->getRootDict()->setObject(engine::String::create("0"), "inparty");
    tapControl(lobby, "exit");
    EXPECT_FALSE(lobbyOpen());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().back().file, "music/anniu.mp3");
}

TEST_F(WKLegionTeamPanelTest, AStoredReportBeforeTheShowIsForgotten)
{
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    lobby->show();
    // Without this, a report left by another screen would be there when the lobby's first tick
    // looks for one.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
}

TEST_F(WKLegionTeamPanelTest, ClosingStopsThePolling)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    lobby->show();
    // From here the lobby may be gone, so only the request count is checked; the one request is
    // the one show() sent.
    lobby->close();
    harness_.stepFrame(8.1f);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKLegionTeamPanelTest, CreateGivesNullWithoutItsLayout)
{
    // Replaces the installed layout with an empty file; create() must then return null, not a
    // panel without content.
    ASSERT_TRUE(layouts_.writeBytes("ui/juntuankaifang", {}));
    EXPECT_EQ(WKLegionTeamPanel::create(10001), nullptr);
}

// --- The team announcement --------------------------------------------------------------------

struct AnnouncementCase {
    const char* name;
    const char* complete;
    const char* contant;  // percent-encoded as sent
};

const AnnouncementCase kAnnouncementCases[] = {
    // "黄巾军团首攻，不耗军令享军功！"
    {"FirstAttack", "0",
     "%E9%BB%84%E5%B7%BE%E5%86%9B%E5%9B%A2%E9%A6%96%E6%94%BB%EF%BC%8C%E4%B8%8D%E8%80%97%E5%86%9B%E4%BB%A4%E4%BA%AB%E5%86%9B%E5%8A%9F%EF%BC%81"},
    // "黄巾军团开组了，小伙伴们快来帮忙！"
    {"BeatenBefore", "1",
     "%E9%BB%84%E5%B7%BE%E5%86%9B%E5%9B%A2%E5%BC%80%E7%BB%84%E4%BA%86%EF%BC%8C%E5%B0%8F%E4%BC%99%E4%BC%B4%E4%BB%AC%E5%BF%AB%E6%9D%A5%E5%B8%AE%E5%BF%99%EF%BC%81"},
};

// Adds the parameter to the full lobby fixture, so its helpers stay usable in TEST_P bodies.
class WKLegionTeamPanelAnnouncementTest : public WKLegionTeamPanelTest,
                                          public testing::WithParamInterface<AnnouncementCase> {};

TEST_P(WKLegionTeamPanelAnnouncementTest, ANewTeamIsAnnouncedInTheNationChat)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml", GetParam().complete);
    ASSERT_NE(lobby, nullptr);
    answer("multiBattle!createTeam", "done.xml");
    answer("chat!send", "done.xml");
    tapControl(lobby, "createTeam_btn");
    // Handling createTeam's reply is what sends the announcement, so the third request exists once
    // the second is answered.
    deliver(2);
    const std::vector<std::string> sentQueries = queriesAfter(3);
    EXPECT_THAT(sentQueries[1], HasSubstr("multiBattle!createTeam.action?armiesId=10001&"));
    // Compared as a whole, so the order and encoding of the parameters count too. The recver value
    // is 国家, three UTF-8 bytes per character.
    EXPECT_EQ(sentQueries[2], std::string("chat!send.action?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=") +
                                  GetParam().contant + "&");
}

INSTANTIATE_TEST_SUITE_P(Groups, WKLegionTeamPanelAnnouncementTest, testing::ValuesIn(kAnnouncementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegionTeamPanelTest, ALongArmyNameIsAnnouncedCutAtTwentyFourWholeCharacters)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml");
    ASSERT_NE(lobby, nullptr);
    std::string name;
    for (int i = 0; i < 30; ++i) name += "军";
    // Written after the first reply, which replaces the page data. The announcement uses the name
    // found in the page data at the time of the tap, so this value takes effect.
    dictForKey(lobby->getContentView()->getRootDict(), "armies")->setObject(engine::String::create(name), "name");
    answer("multiBattle!createTeam", "done.xml");
    answer("chat!send", "done.xml");
    tapControl(lobby, "createTeam_btn");
    deliver(2);
    std::string cut;
    // The limit counts characters, not bytes: 24 of the 30 remain, 72 bytes instead of 90, and
    // none is split. The cut is made in the name alone, so the rest of the sentence follows in
    // full.
    for (int i = 0; i < 24; ++i) cut += "%E5%86%9B";  // "军"
    // "开组了，小伙伴们快来帮忙！"
    cut += "%E5%BC%80%E7%BB%84%E4%BA%86%EF%BC%8C%E5%B0%8F%E4%BC%99%E4%BC%B4%E4%BB%AC%E5%BF%AB%E6%9D%A5%E5%B8%AE%E5%BF%99%EF%BC%81";
    EXPECT_EQ(queriesAfter(3)[2], "chat!send.action?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=" + cut + "&");
}

TEST_F(WKLegionTeamPanelTest, WithoutAnArmyNameNothingIsAnnounced)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml");
    ASSERT_NE(lobby, nullptr);
    dictForKey(lobby->getContentView()->getRootDict(), "armies")->removeObjectForKey("name");
    answer("multiBattle!createTeam", "done.xml");
    tapControl(lobby, "createTeam_btn");
    deliver(2);
    // Request 1 is the first poll and request 2 createTeam; its success alone sends neither a chat
    // line nor a reload.
    EXPECT_TRUE(noRequestBeyond(2));
}

// --- Errors and the order cooldown ------------------------------------------------------------

using WKLegionTeamPanelFailureTest = support::EachFailureForm<WKLegionTeamPanelTest>;
using WKLegionTeamPanelAnnouncementFailureTest = support::EachFailureForm<WKLegionTeamPanelTest>;

TEST_P(WKLegionTeamPanelFailureTest, AnErrorIsShownAndTheButtonWorksAgain)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    failWith("multiBattle!joinTeam", form(), "队伍已满");
    tapControl(lobby, "joinTeam_btn");
    deliver(2);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("队伍已满")}));
    auto* join = dynamic_cast<engine::Control*>(lobby->getContentView()->controlByName("joinTeam_btn", -1));
    EXPECT_TRUE(join->isEnabled());
    EXPECT_TRUE(lobbyOpen());
}

// The announcement is the lobby's own line in the nation chat: a failure of it is told at once,
// whatever the chat poll shares with it in tag, and the lobby stays as it was.
TEST_P(WKLegionTeamPanelAnnouncementFailureTest, AFailedAnnouncementIsToldAndTheLobbyStays)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml");
    ASSERT_NE(lobby, nullptr);
    answer("multiBattle!createTeam", "done.xml");
    failWith("chat!send", form(), "公告未发出");
    tapControl(lobby, "createTeam_btn");
    // Answers createTeam, which sends the announcement; the next delivery then fails the
    // announcement itself.
    deliver(2);
    deliver(3);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("公告未发出")}));
    EXPECT_THAT(queriesAfter(3)[2], HasSubstr("chat!send.action?"));
    // Not reloaded: only the announcement's success asks for the team again.
    EXPECT_TRUE(noRequestBeyond(3));
    auto* create = dynamic_cast<engine::Control*>(lobby->getContentView()->controlByName("createTeam_btn", -1));
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->isEnabled());
    EXPECT_TRUE(lobbyOpen());
}

// The chat poll shares the announcement's tag, not its requester: each reply reaches the one who
// asked, so the lobby tells its refused line once and the poll's answer reloads nothing.
TEST_F(WKLegionTeamPanelTest, TheChatPollBesideTheAnnouncementKeepsToItsOwnReply)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo.xml");
    ASSERT_NE(lobby, nullptr);
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    chat->startGettingChatLog();
    // The longer key keeps this reply for the poll: "chat!send" does not contain it, so the
    // announcement is left to its own refusal.
    answerWith("root/chat.action", "<results><state>1</state></results>");
    chat->getChatLog();
    answer("multiBattle!createTeam", "done.xml");
    refuseWith("chat!send", "公告未发出");
    tapControl(lobby, "createTeam_btn");
    // The order of requests is first poll, chat poll, createTeam, chat!send. createTeam is
    // therefore the third to be answered, and the chat requests stand at indices 1 and 3.
    deliver(3);
    deliver(4);
    const std::vector<std::string> sentQueries = queriesAfter(4);
    EXPECT_THAT(sentQueries[1], HasSubstr("chat.action?channel="));
    EXPECT_THAT(sentQueries[3], HasSubstr("chat!send.action?"));
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"公告未发出"}));
    EXPECT_TRUE(noRequestBeyond(4));
    EXPECT_TRUE(lobbyOpen());
}

TEST_P(WKLegionTeamPanelFailureTest, AFailedPriceQuestionAsksNothing)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    // This refusal text starts the cooldown path: instead of an alert, the lobby asks for the
    // price with battle!cdRecover. When that question fails, its failure is the one alert and no
    // offer to pay appears.
    refuseWith("multiBattle!createTeam", "军令还没有冷却");
    failWith("battle!cdRecover", form(), "服务器忙");
    tapControl(lobby, "createTeam_btn");
    deliver(2);
    deliver(3);
    EXPECT_THAT(queriesAfter(3)[2], HasSubstr("battle!cdRecover.action?"));
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("服务器忙")}));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKLegionTeamPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

INSTANTIATE_TEST_SUITE_P(Forms, WKLegionTeamPanelAnnouncementFailureTest,
                         testing::ValuesIn(support::kAllFailureForms), support::failureCaseName);

TEST_F(WKLegionTeamPanelTest, ACooldownOnCreateIsPaidAndTheTappedButtonRunsAgain)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    refuseWith("multiBattle!createTeam", "军令还没有冷却");
    answer("battle!cdRecover", "cdRecover.xml");
    tapControl(lobby, "createTeam_btn");
    // First the refusal, which sends the price question, then the price, which raises the offer
    // with its 20 coins.
    deliver(2);
    deliver(3);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"征战时间还未冷却，您是否要花费20金币继续？"}));
    // Both replies must be queued before the tap on accept, which sends the payment; the payment's
    // success sends createTeam again.
    answer("battle!cdRecoverConfirm", "done.xml");
    answer("multiBattle!createTeam", "done.xml");
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(4);
    // The repeated createTeam is the fifth request and is not answered here, so no announcement
    // follows in the list.
    const std::vector<std::string> all = queriesAfter(5);
    EXPECT_THAT(all, ElementsAre(HasSubstr("getTeamInfo"), HasSubstr("multiBattle!createTeam.action?armiesId=10001&"),
                                 HasSubstr("battle!cdRecover.action?"), HasSubstr("battle!cdRecoverConfirm.action?"),
                                 HasSubstr("multiBattle!createTeam.action?armiesId=10001&")));
}

struct PriceCase {
    const char* name;
    const char* reply;
};

// One reply carries a price below one, the other no price at all; both must end the cooldown path
// silently.
const PriceCase kSilentPrices[] = {{"Free", "cdRecover-free.xml"}, {"NoCost", "done.xml"}};

class WKLegionTeamPanelPriceTest : public WKLegionTeamPanelTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(WKLegionTeamPanelPriceTest, APriceBelowOneOrNoneAsksNothing)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    refuseWith("multiBattle!joinTeam", "军令还没有冷却");
    answer("battle!cdRecover", GetParam().reply);
    tapControl(lobby, "joinTeam_btn");
    deliver(2);
    deliver(3);
    EXPECT_TRUE(alertTexts().empty());
    // The requests are the first poll, joinTeam and the price question: no payment is sent and
    // joinTeam is not repeated.
    EXPECT_TRUE(noRequestBeyond(3));
}

INSTANTIATE_TEST_SUITE_P(Prices, WKLegionTeamPanelPriceTest, testing::ValuesIn(kSilentPrices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegionTeamPanelTest, TheCooldownRefusalOfAnotherCommandAndTheChatFloodAreSilent)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    // The same refusal text that makes createTeam and joinTeam ask for a price leads to nothing
    // for dismiss, not even a price request.
    refuseWith("multiBattle!dismiss", "军令还没有冷却");
    tapControl(lobby, "dismiss");
    deliver(2);
    // Calls the reply handler directly with the chat tag and the flood message, so no request is
    // needed and the count stays at two.
    lobby->__requestDidFinish("chat", nullptr, "请不要再聊天栏过于频繁的发类似的消息");
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_TRUE(noRequestBeyond(2));
}

// --- Automatic participation ------------------------------------------------------------------

TEST_F(WKLegionTeamPanelTest, AutoOpensTheAutomaticParticipationPanelOverTheLobbyWithItsData)
{
    WKLegionTeamPanel* lobby = openLobby("teamInfo-leader.xml");
    ASSERT_NE(lobby, nullptr);
    tapControl(lobby, "auto");
    WKLegionTeamAutoBattlePanel* panel = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* found = dynamic_cast<WKLegionTeamAutoBattlePanel*>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    // The same dictionary, not a copy: the panel works on the lobby's current page data.
    EXPECT_EQ(panel->getInfo(), lobby->getContentView()->getRootDict());
    EXPECT_EQ(panel->getLegionID(), 10001);
    EXPECT_TRUE(lobbyOpen());
    ASSERT_NE(panel->getBattleInfo(), nullptr);
    // Two entries, as many as preparePageData stores under autoBattleInfo for this same reply.
    EXPECT_EQ(panel->getBattleInfo()->count(), 2u);
}

}  // namespace
