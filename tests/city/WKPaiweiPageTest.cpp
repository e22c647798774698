/*
 * Checks a page that lists a nation's seat holders by feeding it fixture replies and reading back
 * its rows, texts, visibility and requests. Opening the page normally uses two requests:
 * getNobility, then getNationOfficer. A test that needs a further reply registers it with
 * answerFixture before the action that sends the request, then calls deliver with the total number
 * of requests so far. requestUrl counts from 0, so requestUrl(2) is the third request. The
 * player's id and nation sit in a shared record the page reads as its data arrives, so tests set
 * them before opening the page. The first group checks getZhiwei1 without any page.
 */
#include "city/WKPaiweiPage.h"

#include "paiweiTestSupport.h"

#include "city/WKCefengPanel.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "widgets/WKValueLabel.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nobilitytest::player;

// --- Seat text ---

struct SeatTextCase {
    const char* name;
    const char* pos;  // null: no row at all
    int nation;
    const char* expected;
};

// Seat "0" comes back unchanged for nations 1 and 3, but nation 0 or 4 turns it into 已撤封. The
// lower seats do not depend on a valid nation: "1" with nation 0 still gives "1". An empty seat,
// or a number outside 0 to 3 such as "-1" or "4", falls back to officername.
const SeatTextCase kSeatTextCases[] = {
    {"NoRow", nullptr, 1, "已撤封"},
    {"EmptySeatGivesTheOfficeName", "", 1, "大将军"},
    {"KingOfNation1", "0", 1, "0"},
    {"KingOfNation3", "0", 3, "0"},
    {"KingWithNation4", "0", 4, "已撤封"},
    {"KingWithoutNation", "0", 0, "已撤封"},
    {"Duke", "1", 0, "1"},
    {"Marquis", "2", 2, "2"},
    {"Earl", "3", 2, "3"},
    {"NegativeSeat", "-1", 1, "大将军"},
    {"SeatAboveEarl", "4", 1, "大将军"},
};

class GetZhiwei1Test : public testing::TestWithParam<SeatTextCase> {
protected:
    support::Harness harness_;
};

TEST_P(GetZhiwei1Test, SeatTextFollowsTheSeatAndThePlayersNation)
{
    const SeatTextCase& row = GetParam();
    player()->setNation(row.nation);
    engine::Dictionary* dict = nullptr;
    // This tests the pointer, not the text: the "" row still builds a dictionary with an empty
    // pos, while the null row passes a null dictionary to getZhiwei1. The two give different
    // results.
    if (row.pos) {
        dict = engine::Dictionary::create();
        dict->setObject(engine::String::create(row.pos), "pos");
        dict->setObject(engine::String::create("大将军"), "officername");
    }
    EXPECT_EQ(getZhiwei1(dict), row.expected);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// row's name must follow that rule.
INSTANTIATE_TEST_SUITE_P(Rows, GetZhiwei1Test, testing::ValuesIn(kSeatTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The page ---

class WKPaiweiPageTest : public nobilitytest::NobilityFixture {
protected:
    std::string hint() const
    {
        // A missing label gives "(no label)" so that it can't pass for a label with empty text,
        // which the refused-data test expects as "".
        auto* label = child<engine::LabelTTF>(WKPaiweiPage::kHintLabelTag);
        return label ? label->getString() : "(no label)";
    }

    // False stands for a missing page, a missing child and a hidden child alike.
    bool shown(int tag) const
    {
        engine::Node* node = page_ ? page_->getChildByTag(tag) : nullptr;
        return node && node->isVisible();
    }

    // Tab n has tag 100 + n. A tab that isn't found counts as not selected, so the result has
    // three entries in nation order in every case.
    std::vector<bool> tabsSelected() const
    {
        std::vector<bool> selected;
        for (int tag = 101; tag <= 103; ++tag) {
            auto* tab = child<WKButton>(tag);
            selected.push_back(tab && tab->isSelected());
        }
        return selected;
    }
};

TEST_F(WKPaiweiPageTest, NewPageHasNoNationNoKingAndNoPanel)
{
    WKPaiweiPage* page = WKPaiweiPage::create();
    ASSERT_NE(page, nullptr);
    // 0 means no nation is chosen, as the tabs use 1 to 3. The panel is null because it is made
    // when the confer button is tapped.
    EXPECT_EQ(page->getSelectedNation(), 0);
    EXPECT_FALSE(page->getKingSeen());
    EXPECT_EQ(page->getInfoPanel(), nullptr);
    EXPECT_STREQ(page->getClassName(), "WKPaiweiPage");
}

TEST_F(WKPaiweiPageTest, PolicyTabKeyShowsThePageWhichAsksForItsData)
{
    player()->setPlayerlevel(15);
    WKTabPanel* panel = WKTabPanel::create("policy.paiwei");
    ASSERT_NE(panel, nullptr);
    panel->show();
    EXPECT_NE(dynamic_cast<WKPaiweiPage*>(panel->getContentView()), nullptr);
    EXPECT_NE(requestUrl(0).find("root/nation!getNobility.action?"), std::string::npos);
    panel->close();
}

TEST_F(WKPaiweiPageTest, VacantDukeSeatsFollowTheLastDuke)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    WKListContainer* nobility = list(WKPaiweiPage::kNobilityListTag);
    // Each entry is name:pos:officePosId. The reply fills duke places 1 and 2, so places 3 and 4
    // get placeholder rows, inserted after the last duke and before the marquis (pos 2). That
    // makes one king, four duke places and one marquis: 6 rows.
    EXPECT_EQ(seats(nobility), "曹丕:0:0|司马懿:1:1|夏侯惇:1:2|空缺中:1:3|空缺中:1:4|张辽:2:3");
    // A placeholder has the same keys as a real row, with "-1" as its player id and "--" for the
    // figures. Its pos and officePosId are strings, like those of the received rows.
    EXPECT_EQ(support::compactJson(nobility->getItems()->objectAtIndex(3)),
              R"({"playerid":"-1","playername":"空缺中","playerlevel":"--","prestige":"--","pos":"1",)"
              R"("officePosId":"3"})");
    EXPECT_EQ(nobility->getItems()->count(), 6u);
    auto* king = dynamic_cast<engine::Dictionary*>(nobility->getItems()->objectAtIndex(0));
    // pos_name agrees with what getZhiwei1 gives for seat "0" in a valid nation.
    EXPECT_EQ(king->valueForKey("pos_name")->getString(), "0");
    EXPECT_TRUE(page_->getKingSeen());
    EXPECT_TRUE(shown(WKPaiweiPage::kNobilityListTag));
    EXPECT_FALSE(shown(WKPaiweiPage::kOfficerListTag));
}

TEST_F(WKPaiweiPageTest, WithoutKingOrDukeTheVacanciesComeFirst)
{
    ASSERT_NE(openPage("nobilityNoKing.xml"), nullptr);
    WKListContainer* nobility = list(WKPaiweiPage::kNobilityListTag);
    // The five placeholders (king, then duke places 1 to 4) go ahead of every received row. 荀彧 has
    // an empty pos, so he becomes row 6 and his pos_name is the office name instead of a seat
    // number.
    EXPECT_EQ(seats(nobility), "空缺中:0:0|空缺中:1:1|空缺中:1:2|空缺中:1:3|空缺中:1:4|郭嘉:3:5|荀彧::0");
    auto* unseated = dynamic_cast<engine::Dictionary*>(nobility->getItems()->objectAtIndex(6));
    EXPECT_EQ(unseated->valueForKey("pos_name")->getString(), "大将军");
    EXPECT_FALSE(page_->getKingSeen());
}

TEST_F(WKPaiweiPageTest, PageDataSelectsThePlayersNationAndAsksForItsOfficers)
{
    // The nation must be set before the page opens, because handling the first reply picks the tab
    // and sends the officer request.
    player()->setNation(2);
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    EXPECT_EQ(page_->getSelectedNation(), 2);
    EXPECT_EQ(tabsSelected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rootText("nation"), "2");
    EXPECT_NE(requestUrl(1).find("root/nation!getNationOfficer.action?"), std::string::npos);
    // The officer reply rebinds control 600 and shows it.
    auto* notice = child<WKValueLabel>(WKPaiweiPage::kOfficerControlTag);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "本国官员3名");
    EXPECT_TRUE(notice->isVisible());
    // Each tab shows its own nation's picture when selected.
    const float widths[] = {80, 82, 84};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        engine::Scale9Sprite* picture =
            child<WKButton>(100 + n)->getBackgroundSpriteForState(engine::kControlStateSelected);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getOriginalSize().width, widths[n - 1]);
    }
}

TEST_F(WKPaiweiPageTest, LoneRowIsListedWithTheVacanciesAfterIt)
{
    ASSERT_NE(openPage("nobilityLoneKing.xml"), nullptr);
    // One received row must give the same layout as several: the king stays first and all four
    // duke places follow as vacancies.
    EXPECT_EQ(seats(list(WKPaiweiPage::kNobilityListTag)),
              "张辽:0:0|空缺中:1:1|空缺中:1:2|空缺中:1:3|空缺中:1:4");
}

TEST_F(WKPaiweiPageTest, PageDataWithoutRowsListsEveryVacancy)
{
    ASSERT_NE(openPage("nobilityNone.xml"), nullptr);
    EXPECT_EQ(seats(list(WKPaiweiPage::kNobilityListTag)),
              "空缺中:0:0|空缺中:1:1|空缺中:1:2|空缺中:1:3|空缺中:1:4");
}

TEST_F(WKPaiweiPageTest, PageDataWithoutAPlayerRecordLogsAndShowsNothing)
{
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(nullptr);
    // loadPage is used here because the page stops after its first reply; without a player record
    // there is no nation to select, and the officer request is never sent.
    ASSERT_NE(loadPage("nobilityKingTwoDukes.xml"), nullptr);
    EXPECT_TRUE(harness_.logged("nobility: no player record"));
    EXPECT_EQ(page_->getSelectedNation(), 0);
    EXPECT_EQ(seats(list(WKPaiweiPage::kNobilityListTag)), "no rows");
    EXPECT_FALSE(moreRequestsThan(1));
}

TEST_F(WKPaiweiPageTest, NationTabWithoutAPlayerRecordLogsAndAsksNothing)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    // The record is removed only after the page has opened, so the two opening requests are
    // already counted and changeNation must not add a third.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(nullptr);
    page_->changeNation(2);
    EXPECT_TRUE(harness_.logged("nobility: no player record"));
    EXPECT_FALSE(moreRequestsThan(2));
}

TEST_F(WKPaiweiPageTest, RefusedPageDataShowsTheErrorAndAsksNothingMore)
{
    ASSERT_NE(loadPage("refused.xml"), nullptr);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"服务器繁忙"});
    // Null items mean the list was never filled, which differs from the vacancy rows that an
    // accepted reply without rows produces.
    EXPECT_EQ(list(WKPaiweiPage::kNobilityListTag)->getItems(), nullptr);
    EXPECT_EQ(hint(), "");
    EXPECT_FALSE(moreRequestsThan(1));
}

// --- Greeting and hint by the player's seat ---

struct GreetingCase {
    const char* name;
    const char* fixture;
    int playerId;
    int nation;
    // The officer position expected in the player record after the page has read its rows; 0 is
    // king, 1 duke, 2 marquis, and 5 is what a player without a seat has.
    int seat;
    const char* hint;
    bool conferShown;
};

// Only seats 0 and 1 get the confer button and a greeting with the nation's name and a quota. For
// the others the hint depends on whether a king is seated: player 555 gets the challenge text with
// the first fixture and the waiting text with nobilityNoKing.xml.
const GreetingCase kGreetingCases[] = {
    {"KingOfWei", "nobilityKingTwoDukes.xml", 7, 1, 0, "尊敬的魏王，您可册封12名侯爵", true},
    {"DukeOfWu", "nobilityKingTwoDukes.xml", 8, 3, 1, "尊敬的吴公，您可册封6名伯爵", true},
    {"Marquis", "nobilityKingTwoDukes.xml", 1001, 1, 2, "挑战国王或者公爵，主公可取而代之!", false},
    {"NeverSeated", "nobilityKingTwoDukes.xml", 555, 2, 5, "挑战国王或者公爵，主公可取而代之!", false},
    {"NoKingYet", "nobilityNoKing.xml", 555, 1, 5,
     "国王产生后，81级以上且官拜大都督10的玩家，可以对爵位发起挑战。", false},
    {"UnseatedRowKeepsTheSeat", "nobilityNoKing.xml", 13, 1, 5,
     "国王产生后，81级以上且官拜大都督10的玩家，可以对爵位发起挑战。", false},
};

// The page fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class WKPaiweiPageGreetingTest : public WKPaiweiPageTest, public testing::WithParamInterface<GreetingCase> {};

TEST_P(WKPaiweiPageGreetingTest, HintAndConferButtonFollowThePlayersSeat)
{
    const GreetingCase& row = GetParam();
    // The page finds the player's seat by this id while reading the reply, so it has to be in
    // place before openPage.
    player()->setPlayerid(row.playerId);
    player()->setNation(row.nation);
    ASSERT_NE(openPage(row.fixture), nullptr);
    EXPECT_EQ(player()->getOfficerPos(), row.seat);
    EXPECT_EQ(hint(), row.hint);
    EXPECT_EQ(shown(WKPaiweiPage::kConferButtonTag), row.conferShown);
}

INSTANTIATE_TEST_SUITE_P(Seats, WKPaiweiPageGreetingTest, testing::ValuesIn(kGreetingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Nations ---

TEST_F(WKPaiweiPageTest, OtherNationsTabListsItsOfficersWithTheirAttackers)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    // The answer is registered before the tap, because the tap itself sends the request.
    answerFixture("nation!getAttacker.action", "officers.xml");
    tap(child<WKButton>(102));
    EXPECT_NE(requestUrl(2).find("root/nation!getAttacker.action?"), std::string::npos);
    EXPECT_EQ(page_->getSelectedNation(), 2);
    EXPECT_EQ(tabsSelected(), (std::vector<bool>{false, true, false}));
    deliver(3);

    engine::Array* rows = list(WKPaiweiPage::kOfficerListTag)->getItems();
    ASSERT_EQ(rows->count(), 2u);
    std::vector<std::string> seen;
    for (engine::Object* object : *rows) {
        auto* row = static_cast<engine::Dictionary*>(object);
        // In these rows the prestige field holds the attacker's name, or 未被攻打 for an officer
        // nobody has attacked.
        seen.push_back(row->valueForKey("playerid")->getString() + " " + row->valueForKey("gong")->getString() + " " +
                       row->valueForKey("prestige")->getString() + " " + row->valueForKey("pos_name")->getString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"21 1 吕蒙 0", "22 1 未被攻打 1"}));
    EXPECT_TRUE(shown(WKPaiweiPage::kOfficerListTag));
    EXPECT_FALSE(shown(WKPaiweiPage::kNobilityListTag));
    EXPECT_FALSE(shown(WKPaiweiPage::kConferButtonTag));
    EXPECT_FALSE(shown(WKPaiweiPage::kOfficerControlTag));
    // The player's own nation, not the one shown.
    EXPECT_EQ(rootText("nation"), "1");
    // These flags separate the outcomes of an officer reply. Officers of the chosen nation leave
    // jiemeng and no_king at "0"; rows of other nations only set jiemeng; no officers while there
    // is no king sets no_king. haveking follows the king seen in the page data.
    EXPECT_EQ(rootText("jiemeng"), "0");
    EXPECT_EQ(rootText("no_king"), "0");
    EXPECT_EQ(rootText("haveking"), "1");
    EXPECT_EQ(hint(), "每日首次攻打敌国官员，会获得额外奖励。");
}

TEST_F(WKPaiweiPageTest, OfficersOfOtherNationsOnlyLeaveTheListHidden)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    // The reply has rows, but they belong to nation 3 while nation 2 is selected, so none of them
    // is listed.
    answerFixture("nation!getAttacker.action", "officersOfNation3.xml");
    page_->changeNation(2);
    deliver(3);
    EXPECT_FALSE(shown(WKPaiweiPage::kOfficerListTag));
    EXPECT_EQ(rootText("jiemeng"), "1");
    EXPECT_EQ(rootText("no_king"), "0");
    EXPECT_EQ(rootText("new_officer"), "(none)");
}

TEST_F(WKPaiweiPageTest, NoOfficersBeforeAKingMarksNoKing)
{
    ASSERT_NE(openPage("nobilityNoKing.xml"), nullptr);
    answerFixture("nation!getAttacker.action", "accepted.xml");
    page_->changeNation(3);
    deliver(3);
    EXPECT_FALSE(shown(WKPaiweiPage::kOfficerListTag));
    EXPECT_EQ(rootText("no_king"), "1");
    EXPECT_EQ(rootText("jiemeng"), "0");
    EXPECT_EQ(rootText("haveking"), "0");
    EXPECT_EQ(hint(), "国王产生后，可以攻击敌国被悬赏的玩家，获得大量威望。");
}

TEST_F(WKPaiweiPageTest, RefusedOfficerListShowsTheErrorAndKeepsTheNobility)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    answerFixture("nation!getAttacker.action", "refused.xml");
    page_->changeNation(2);
    deliver(3);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"服务器繁忙"});
    EXPECT_TRUE(shown(WKPaiweiPage::kNobilityListTag));
    // "(none)" means the key was never written: a refused reply stops before any of the flags are
    // set.
    EXPECT_EQ(rootText("no_king"), "(none)");
}

TEST_F(WKPaiweiPageTest, OwnNationsTabLoadsThePageAgain)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    answerFixture("nation!getAttacker.action", "officers.xml");
    page_->changeNation(3);
    deliver(3);
    // Nation 1 is the player's own, so this tab asks for getNobility again instead of getAttacker.
    // The selection is checked without delivering that reply, as it changes with the tap.
    tap(child<WKButton>(101));
    EXPECT_NE(requestUrl(3).find("root/nation!getNobility.action?"), std::string::npos);
    EXPECT_EQ(tabsSelected(), (std::vector<bool>{true, false, false}));
}

TEST_F(WKPaiweiPageTest, NationsOutsideOneToThreeChangeNothing)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    // 0 and 4 are the nearest values outside the valid range; both must leave nation 1 selected
    // and the count at the two opening requests.
    page_->changeNation(0);
    page_->changeNation(4);
    EXPECT_EQ(page_->getSelectedNation(), 1);
    EXPECT_FALSE(moreRequestsThan(2));
}

TEST_F(WKPaiweiPageTest, ReloadedPageBindsEachTabOnce)
{
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    answerFixture("nation!getNobility.action", "nobilityKingTwoDukes.xml");
    answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
    page_->loadPageData();
    deliver(3);
    deliver(4);
    answerFixture("nation!getAttacker.action", "officers.xml");
    tap(child<WKButton>(103));
    EXPECT_NE(requestUrl(4).find("nation!getAttacker.action?"), std::string::npos);
    // Two requests come from opening, two from the reload and one from the tap. If the reload
    // bound the tab a second time, the tap would send getAttacker twice and make six.
    EXPECT_FALSE(moreRequestsThan(5));
}

// --- The appointment panel ---

TEST_F(WKPaiweiPageTest, ConferButtonOpensTheAppointmentPanelAndLoadsIt)
{
    // Player 7 is the king in this fixture, so the confer button is shown and can be tapped.
    player()->setPlayerid(7);
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    tap(child<WKButton>(WKPaiweiPage::kConferButtonTag));
    auto* panel = dynamic_cast<WKCefengPanel*>(page_->getInfoPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
    EXPECT_NE(requestUrl(2).find("root/nation!getAppointments.action?"), std::string::npos);
}

TEST_F(WKPaiweiPageTest, AppointmentPanelIsKeptAndShownAgain)
{
    player()->setPlayerid(7);
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    page_->btnTapped(child<WKButton>(WKPaiweiPage::kConferButtonTag));
    WKDetailPanel* first = page_->getInfoPanel();
    ASSERT_NE(first, nullptr);
    harness_.stepFrames(10);
    first->close();
    // Closing takes the panel off its layer but the page keeps it, which is why the pointer can
    // still be used here and the next tap shows the same object.
    EXPECT_EQ(first->getParent(), nullptr);

    page_->btnTapped(child<WKButton>(WKPaiweiPage::kConferButtonTag));
    EXPECT_EQ(page_->getInfoPanel(), first);
    EXPECT_EQ(first->getParent(), main_->getPanelLayer());
    // The kept panel asks for its appointments afresh when it is shown again, so it doesn't rely
    // on the data from its first opening.
    EXPECT_NE(requestUrl(3).find("root/nation!getAppointments.action?"), std::string::npos);
    harness_.stepFrames(10);
    first->close();
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(WKPaiweiPageTest, ConferWithoutItsLayoutOpensNothing)
{
    // An empty layout file makes the creation of the panel fail. The page must then keep a null
    // panel and log the layout's path.
    layouts_.writeBytes("ui/paiwei_cefeng", {});
    player()->setPlayerid(7);
    ASSERT_NE(openPage("nobilityKingTwoDukes.xml"), nullptr);
    page_->btnTapped(child<WKButton>(WKPaiweiPage::kConferButtonTag));
    EXPECT_EQ(page_->getInfoPanel(), nullptr);
    EXPECT_TRUE(harness_.logged("nobility: appointment panel not made (ui/paiwei_cefeng)"));
}

}  // namespace
