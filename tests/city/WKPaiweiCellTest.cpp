/*
 * Checks how a nobility card picks a battle id out of a link, which buttons it shows for a given
 * row and player, and which requests its buttons send. The link cases need no card, the button
 * cases bind hand-made rows to cards read from two layouts, and the flow cases press buttons on a
 * page fed by scripted replies. The player record is shared through its singleton, so a seat has
 * to be set before the card reads it. In the flow cases replies are queued before the press that
 * leads to them, and deliver() takes a running total of requests.
 */
#include "city/WKPaiweiCell.h"

#include "paiweiTestSupport.h"

#include "widgets/WKValueLabel.h"
#include "widgets/layoutNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nobilitytest::player;

// --- Battle links ---

struct LinkCase {
    const char* name;
    // Text as the server sends it, from a bare id to a whole anchor.
    const char* link;
    // The expected id with its leading N; an empty string means that the link holds none.
    const char* id;
};

// An id is an N, digits and at most a slash before the closing bracket. N12345/> gives N12345,
// while N12a45/> and N12345&x=1/> give nothing, not the digits up to the odd character. A bracket
// ahead of the N does not close it, as the <b> case shows.
const LinkCase kLinkCases[] = {
    {"SlashBeforeTheBracket", "N12345/>", "N12345"},
    {"DigitsRightBeforeTheBracket", "N12345>", "N12345"},
    {"NotDigitsAfterTheN", "N12a45/>", ""},
    {"ParametersAfterTheId", "N12345&x=1/>", ""},
    {"InsideAnAnchor", "<a href=view/N77/>回放</a>", "N77"},
    {"NoN", "view/12345/>", ""},
    {"NoBracket", "view/N12345/", ""},
    {"BracketBeforeTheN", "<b>N12345/", ""},
    {"BracketRightAfterTheN", "N>", ""},
};

class WKPaiweiCellLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(WKPaiweiCellLinkTest, BattleIdIsTheNAndItsWholeNumber)
{
    EXPECT_EQ(WKPaiweiCell::battleIdOfLink(GetParam().link), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Links, WKPaiweiCellLinkTest, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Cards read from their layouts ---

class WKPaiweiCellTest : public nobilitytest::NobilityFixture {
protected:
    WKPaiweiCell* readCard(const char* layout)
    {
        // Null if the layout's root is not a card. card_ owns the card, so reading a second layout
        // lets go of the first and makes older pointers to it unusable.
        card_ = dynamic_cast<WKPaiweiCell*>(nodeFromCcb(layout));
        return card_.get();
    }

    // Builds a row for player 8. The position is text, and an empty one stands for a player
    // without a seat. The gong key is added only when given, because its mere presence makes the
    // row an officer of another nation.
    static engine::Dictionary* row(const char* pos, const char* gong = nullptr)
    {
        engine::Dictionary* dict = engine::Dictionary::create();
        dict->setObject(engine::String::create("8"), "playerid");
        dict->setObject(engine::String::create(pos), "pos");
        if (gong) dict->setObject(engine::String::create(gong), "gong");
        return dict;
    }

    // 100 is the selection picture, 101 the challenge button and 103 the replay button. 102 is the
    // attack button on the nobility card and the confer button on the appointment card. The child
    // must exist, as there is no check for null.
    bool visible(int tag) const { return card_->getChildByTag(tag)->isVisible(); }

    engine::Ref<WKPaiweiCell> card_;
};

TEST_F(WKPaiweiCellTest, LayoutSchemeSetsTheCardsScheme)
{
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    EXPECT_EQ(card_->getScheme(), 0);
    ASSERT_NE(readCard("paiwei_cefeng_cell"), nullptr);
    // The two layouts share one class, so the scheme read from the layout is what tells an
    // appointment card from a nobility card.
    EXPECT_EQ(card_->getScheme(), 1);
}

TEST_F(WKPaiweiCellTest, ReloadKeepsTheRowAndBindsItsLabels)
{
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    engine::Dictionary* duke = row("1");
    duke->setObject(engine::String::create("司马懿"), "playername");
    card_->reloadControls(duke);
    // The card keeps the caller's dictionary itself and not a copy, so values the card writes into
    // a row can be read back from it.
    EXPECT_EQ(card_->getDictValue(), duke);
    auto* name = dynamic_cast<WKValueLabel*>(card_->getControls()->objectForKey("playername"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "司马懿");
    // Only the appointment card works out cefeng, so a nobility card must leave the row without
    // that key.
    EXPECT_EQ(duke->objectForKey("cefeng"), nullptr);
}

TEST_F(WKPaiweiCellTest, HidingTheSelectionLeavesTheReplayButton)
{
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    // All four are turned on first, so that each false below is the work of hideSelect() and not
    // the layout's starting state.
    for (int tag : {100, 101, 102, 103}) card_->getChildByTag(tag)->setVisible(true);
    card_->hideSelect();
    EXPECT_EQ((std::vector<bool>{visible(100), visible(101), visible(102), visible(103)}),
              (std::vector<bool>{false, false, false, true}));
}

TEST_F(WKPaiweiCellTest, SelectingACardWithoutARowOnlyShowsThePicture)
{
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    // No row has been bound. The button is turned on by hand to show that selecting leaves it
    // alone, since without a row there is nothing to decide from.
    card_->getChildByTag(102)->setVisible(true);
    card_->showSelect();
    EXPECT_TRUE(visible(100));
    EXPECT_FALSE(visible(101));
    EXPECT_TRUE(visible(102));
}

TEST_F(WKPaiweiCellTest, SelectingWithoutAPlayerRecordLogsAndShowsNoButton)
{
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    card_->reloadControls(row("0"));
    // The record is removed after the row is bound, so it is showSelect() that meets the missing
    // record. It still shows the picture but offers no button.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(nullptr);
    card_->showSelect();
    EXPECT_TRUE(visible(100));
    EXPECT_FALSE(visible(101));
    EXPECT_FALSE(visible(102));
    EXPECT_TRUE(harness_.logged("nobility: no player record"));
}

TEST_F(WKPaiweiCellTest, AppointmentRowWithoutAPlayerRecordMayNotConfer)
{
    // Here the record is gone before the row is bound, because an appointment card decides on
    // conferring in reloadControls() and writes the answer, 0, into the row.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(nullptr);
    ASSERT_NE(readCard("paiwei_cefeng_cell"), nullptr);
    engine::Dictionary* appointment = row("2");
    card_->reloadControls(appointment);
    EXPECT_EQ(appointment->valueForKey("cefeng")->getString(), "0");
    EXPECT_TRUE(harness_.logged("nobility: no player record"));
}

struct SelectCase {
    const char* name;
    // The player's own seat: 0 king, 1 duke, 2 marquis; 5 is used for a player with no seat.
    int seat;
    const char* pos;
    // A null pointer leaves the key out of the row.
    const char* gong;
    // Whether the button is visible before the selection, which tells a case that sets it from one
    // that leaves it alone.
    bool challengeBefore;
    bool challengeAfter;
};

// A lower number is a higher seat. Selecting a king or duke shows the challenge to a player below
// him, as with seat 1 on position 0, and hides it from one above, as with 0 on 1. Equal seats,
// lower positions and rows with gong keep the button as it was, so those cases start from the
// state they expect.
const SelectCase kSelectCases[] = {
    {"KingOnDuke", 0, "1", nullptr, true, false},
    {"DukeOnKing", 1, "0", nullptr, false, true},
    {"DukeOnDukeKeepsShown", 1, "1", nullptr, true, true},
    {"DukeOnDukeKeepsHidden", 1, "1", nullptr, false, false},
    {"NoSeatOnDuke", 5, "1", nullptr, false, true},
    {"MarquisOnKing", 2, "0", nullptr, false, true},
    {"NoSeatOnMarquisKeepsHidden", 5, "2", nullptr, false, false},
    {"NoSeatOnUnseatedKeepsHidden", 5, "", nullptr, false, false},
    {"OfficerOfAnotherNationKeepsShown", 0, "1", "1", true, true},
    {"OfficerOfAnotherNationKeepsHidden", 5, "0", "1", false, false},
};

class WKPaiweiCellSelectTest : public WKPaiweiCellTest, public testing::WithParamInterface<SelectCase> {};

TEST_P(WKPaiweiCellSelectTest, ChallengeButtonFollowsThePlayersSeatAndAttackHides)
{
    const SelectCase& c = GetParam();
    player()->setOfficerPos(c.seat);
    ASSERT_NE(readCard("paiwei_cell"), nullptr);
    card_->reloadControls(row(c.pos, c.gong));
    // Set after reloadControls(), so that binding the row cannot change the starting state that
    // the case relies on.
    card_->getChildByTag(101)->setVisible(c.challengeBefore);
    card_->getChildByTag(102)->setVisible(true);
    card_->showSelect();
    EXPECT_TRUE(visible(100));
    EXPECT_EQ(visible(101), c.challengeAfter);
    // The attack button was turned on above and has to go in every case, even where the challenge
    // button keeps its state.
    EXPECT_FALSE(visible(102));
}

INSTANTIATE_TEST_SUITE_P(Seats, WKPaiweiCellSelectTest, testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConferCase {
    const char* name;
    int seat;
    const char* pos;
    // The flag expected in the row, as text: 1 if the player may confer this seat, otherwise 0.
    const char* cefeng;
};

// The two allowed cases lie exactly two seats below the player: king 0 on 2 and duke 1 on 3. One
// seat below, as duke on 2, or three, as king on 3, gives 0, and so does a row without a seat.
const ConferCase kConferCases[] = {
    {"KingOnMarquis", 0, "2", "1"}, {"DukeOnEarl", 1, "3", "1"},  {"DukeOnMarquis", 1, "2", "0"},
    {"KingOnEarl", 0, "3", "0"},    {"MarquisOnEarl", 2, "3", "0"}, {"KingOnUnseated", 0, "", "0"},
};

class WKPaiweiCellConferTest : public WKPaiweiCellTest, public testing::WithParamInterface<ConferCase> {};

TEST_P(WKPaiweiCellConferTest, AppointmentRowShowsTheConferButtonWhereTheSeatMayConfer)
{
    const ConferCase& c = GetParam();
    player()->setOfficerPos(c.seat);
    ASSERT_NE(readCard("paiwei_cefeng_cell"), nullptr);
    engine::Dictionary* appointment = row(c.pos);
    // Writes the flag into the row; showSelect() below then reads the outcome, so the two calls
    // cannot change places.
    card_->reloadControls(appointment);
    EXPECT_EQ(appointment->valueForKey("cefeng")->getString(), c.cefeng);
    card_->showSelect();
    const bool confer = std::string(c.cefeng) == "1";
    EXPECT_TRUE(visible(100));
    EXPECT_EQ(visible(102), confer);
    // Challenge and confer exclude each other on this card: exactly one of the two shows for each
    // case.
    EXPECT_EQ(visible(101), !confer);
}

INSTANTIATE_TEST_SUITE_P(Seats, WKPaiweiCellConferTest, testing::ValuesIn(kConferCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Challenge, attack and replay on the nobility page ---

class WKPaiweiCellFlowTest : public nobilitytest::NobilityFixture {
protected:
    // Player 1001 (a marquis) on the page of nation 1; the nobility card of row `index`.
    WKPaiweiCell* nobilityCard(int index)
    {
        // Opening the page uses up the first two requests, so the first one a button sends is
        // requestUrl(2), counted from 0, and is handed over by deliver(3).
        if (!openPage("nobilityKingTwoDukes.xml")) return nullptr;
        return card(list(WKPaiweiPage::kNobilityListTag), index);
    }

    // The officers of nation 2 listed; the officer card of row `index`.
    WKPaiweiCell* officerCard(int index)
    {
        if (!openPage("nobilityKingTwoDukes.xml")) return nullptr;
        // Queued before the nation changes, as the change itself sends the request. It is the
        // third one, so a button on an officer card starts at requestUrl(3).
        answerFixture("nation!getAttacker.action", "officers.xml");
        page_->changeNation(2);
        deliver(3);
        return card(list(WKPaiweiPage::kOfficerListTag), index);
    }

    // Fires the control's action directly, so it also works on a button that is still hidden
    // because its row was not selected.
    static void press(engine::Control* control) { control->sendActionsForControlEvents(engine::kControlEventTouchUpInside); }
};

TEST_F(WKPaiweiCellFlowTest, TappedDukeRowShowsTheChallengeWhichFightsForTheSeat)
{
    WKPaiweiCell* duke = nobilityCard(1);
    ASSERT_NE(duke, nullptr);
    engine::Control* challenge = button(duke, WKPaiweiCell::kChallengeTag);
    // Hidden until the row is tapped, so this test takes the player's whole way, while the others
    // press the button straight away.
    ASSERT_FALSE(challenge->isVisible());
    tap(duke);
    ASSERT_TRUE(challenge->isVisible());

    // The challenge takes two steps: the officers are fetched first, and the seat found among them
    // supplies the numbers of the second request. Both replies are queued now, because handing
    // over the first sends the second.
    answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
    answerWith("nation!challengeNationOfficer.action", battletest::battleReply(""));
    tap(challenge);
    EXPECT_NE(requestUrl(2).find("root/nation!getNationOfficer.action?"), std::string::npos);
    deliver(3);
    EXPECT_NE(requestUrl(3).find("root/nation!challengeNationOfficer.action?toplayerId=8&pos=1&officePosId=1&"),
              std::string::npos);
    deliver(4);
    WKSingleBattleView* battle = battleOnTop();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battleType(), "singleBattle_a");
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo()->getAttacker()->getPlayerName(), "刘备");
    // Takes the battle off the screen before the fixture is torn down.
    battle->removeFromParent();
}

TEST_F(WKPaiweiCellFlowTest, TakenVacantSeatReloadsThePageInsteadOfFighting)
{
    WKPaiweiCell* vacancy = nobilityCard(3);
    ASSERT_NE(vacancy, nullptr);
    answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
    answerFixture("nation!challengeNationOfficer.action", "accepted.xml");
    press(button(vacancy, WKPaiweiCell::kChallengeTag));
    deliver(3);
    // A vacant seat has no holder, so the player id sent is -1, and the seat is told by
    // officePosId=3 alone.
    EXPECT_NE(requestUrl(3).find("nation!challengeNationOfficer.action?toplayerId=-1&pos=1&officePosId=3&"),
              std::string::npos);
    // The tag differs from that of a challenge to a holder only by what the card puts into it, and
    // the reply is handled by tag, so the exact text matters.
    EXPECT_EQ(harness_.http().requests()[startRequests_ + 3].tag, "challengeNationOfficer_1");
    deliver(4);
    // The reply holds no battle, so the card asks for the page again. No answer is queued for this
    // request; that it was sent is enough.
    EXPECT_NE(requestUrl(4).find("root/nation!getNobility.action?"), std::string::npos);
    EXPECT_EQ(battleOnTop(), nullptr);
}

TEST_F(WKPaiweiCellFlowTest, SeatMissingFromTheOfficersSendsNoChallenge)
{
    WKPaiweiCell* marquis = nobilityCard(5);
    ASSERT_NE(marquis, nullptr);
    answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
    press(button(marquis, WKPaiweiCell::kChallengeTag));
    deliver(3);
    // The officers were fetched, but none of them holds this row's seat, so the chain ends after
    // the third request.
    EXPECT_FALSE(moreRequestsThan(3));
}

struct RefusalCase {
    const char* name;
    int row;  // 1 a duke's row, 3 a vacant seat
    const char* alert;
};

// Both rows get the same refusal from the server. For a held seat the card replaces it with its
// own wording; for a vacant one the server's text passes through unchanged.
const RefusalCase kRefusalCases[] = {
    {"SeatChallengeGetsItsOwnWording", 1, "主公，您的等级需要达到81级且官至大都督10星才能进行挑战，再接再厉吧！"},
    {"VacantSeatShowsTheServersText", 3, "挑战失败：官员等级需要达到81级，并且威望达到大都督10星"},
};

class WKPaiweiCellRefusalTest : public WKPaiweiCellFlowTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(WKPaiweiCellRefusalTest, LevelAndOfficeRefusalIsShownInAnAlert)
{
    WKPaiweiCell* seat = nobilityCard(GetParam().row);
    ASSERT_NE(seat, nullptr);
    answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
    answerFixture("nation!challengeNationOfficer.action", "challengeRefused.xml");
    press(button(seat, WKPaiweiCell::kChallengeTag));
    deliver(3);
    deliver(4);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{GetParam().alert});
    EXPECT_EQ(battleOnTop(), nullptr);
    // A refusal neither reloads the page nor tries again, so the challenge stays the last request.
    EXPECT_FALSE(moreRequestsThan(4));
}

INSTANTIATE_TEST_SUITE_P(Tags, WKPaiweiCellRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPaiweiCellFlowTest, AttackFindsTheOfficersCityAndFights)
{
    WKPaiweiCell* king = officerCard(0);
    ASSERT_NE(king, nullptr);
    // The attack also takes two steps: the officer's scope and area, 4 and 17, fetch the city
    // list, and the city found there, 301, goes into the attack request.
    answerFixture("area!getAllCity.action", "cities.xml");
    answerWith("world!attackOtherAreaCity.action", battletest::battleReply(""));
    press(button(king, WKPaiweiCell::kAttackTag));
    EXPECT_NE(requestUrl(3).find("root/area!getAllCity.action?scopeId=4&areaId=17&"), std::string::npos);
    deliver(4);
    EXPECT_NE(requestUrl(4).find("root/world!attackOtherAreaCity.action?scopeId=4&areaId=17&cityId=301&"),
              std::string::npos);
    deliver(5);
    WKSingleBattleView* battle = battleOnTop();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battleType(), "singleBattle_a");
    battle->removeFromParent();
}

TEST_F(WKPaiweiCellFlowTest, AttackOnAPlayerWithoutACityStopsThere)
{
    WKPaiweiCell* duke = officerCard(1);
    ASSERT_NE(duke, nullptr);
    // The same city list as for the king, but this officer's area is 18 and the list holds no city
    // of his, so no attack is sent.
    answerFixture("area!getAllCity.action", "cities.xml");
    press(button(duke, WKPaiweiCell::kAttackTag));
    EXPECT_NE(requestUrl(3).find("area!getAllCity.action?scopeId=4&areaId=18&"), std::string::npos);
    deliver(4);
    EXPECT_FALSE(moreRequestsThan(4));
}

TEST_F(WKPaiweiCellFlowTest, ReplayPlaysTheLastAttackAsAStoredBattle)
{
    WKPaiweiCell* king = officerCard(0);
    ASSERT_NE(king, nullptr);
    // A replay needs one request only, since the id N12345 is already in the link of the row.
    answerWith("root/fight.action", battletest::battleReply(""));
    press(button(king, WKPaiweiCell::kReplayTag));
    EXPECT_NE(requestUrl(3).find("root/fight.action?id=N12345&"), std::string::npos);
    EXPECT_TRUE(harness_.logged("fightid:N12345"));
    deliver(4);
    WKSingleBattleView* battle = battleOnTop();
    ASSERT_NE(battle, nullptr);
    // The type ends in n for a stored battle, where a fight just fought ends in a.
    EXPECT_EQ(battleType(), "singleBattle_n");
    battle->removeFromParent();
}

TEST_F(WKPaiweiCellFlowTest, ReplayReplyWithoutABattleShowsNothing)
{
    WKPaiweiCell* king = officerCard(0);
    ASSERT_NE(king, nullptr);
    answerFixture("root/fight.action", "accepted.xml");
    press(button(king, WKPaiweiCell::kReplayTag));
    deliver(4);
    EXPECT_EQ(battleOnTop(), nullptr);
    // The type is left unset as well, so a reply without a battle does not leave a half-prepared
    // one behind.
    EXPECT_EQ(battleType(), "(none)");
}

TEST_F(WKPaiweiCellFlowTest, OfficerNeverAttackedHasNothingToReplay)
{
    WKPaiweiCell* duke = officerCard(1);
    ASSERT_NE(duke, nullptr);
    // His row has no last attack, so the press ends before a request is built and the count stays
    // at the three that opened the list.
    press(button(duke, WKPaiweiCell::kReplayTag));
    EXPECT_FALSE(moreRequestsThan(3));
}

TEST_F(WKPaiweiCellFlowTest, LinkWithoutABattleIdSendsNothingAndSaysSo)
{
    WKPaiweiCell* king = officerCard(0);
    ASSERT_NE(king, nullptr);
    // The link sits one level down, under the officer's attacker entry, so the row is built with
    // the same nesting. It has digits but no N, which the link cases above expect to yield an
    // empty id.
    engine::Dictionary* attacker = engine::Dictionary::create();
    attacker->setObject(engine::String::create("view/12345/>"), "battleurl");
    engine::Dictionary* officer = engine::Dictionary::create();
    officer->setObject(attacker, "attacker");
    king->reloadControls(officer);
    press(button(king, WKPaiweiCell::kReplayTag));
    EXPECT_TRUE(harness_.logged("nobility: battle link without a battle id (view/12345/>)"));
    EXPECT_FALSE(moreRequestsThan(3));
}

TEST_F(WKPaiweiCellFlowTest, RebindingARowBindsEachButtonOnce)
{
    WKPaiweiCell* king = officerCard(0);
    ASSERT_NE(king, nullptr);
    // Binds the same row a second time. If this added the button handlers again, a single press
    // would send two requests.
    king->reloadControls(king->getDictValue());
    // This reply lists no cities, so the attack stops after the lookup, and a fifth request could
    // only come from a second handler.
    answerFixture("area!getAllCity.action", "accepted.xml");
    press(button(king, WKPaiweiCell::kAttackTag));
    deliver(4);
    EXPECT_FALSE(moreRequestsThan(4));
}

}  // namespace
