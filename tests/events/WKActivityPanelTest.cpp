/*
 * Drives the activity list from the site's answer to the panels its buttons open. Player flags and
 * the answer decide which type numbers the list holds; a table shows them three to a row, and a
 * tap on a cell sends a request, opens a panel at once or closes the list. Replies open panels
 * through a registry of openers keyed by panel name, which the tests replace with recorders to see
 * what was opened and with which data. Prepared answers, failures and recorders have to be in
 * place before the tap, and a reply takes effect only once it is delivered.
 */
#include "events/WKActivityPanel.h"

#include "activityFixture.h"
#include "events/WKActivityCell.h"
#include "framework/WKInfoPanelPage.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Flattens a list into one comparable string, so content and order are checked together: entries
// "25" and "26" give "25,26". A null list gives an empty string, and an entry that is not a string
// shows as "?" instead of being skipped.
std::string joined(engine::Array* entries)
{
    std::string text;
    if (!entries) return text;
    for (engine::Object* entry : *entries) {
        auto* value = dynamic_cast<engine::String*>(entry);
        text += (text.empty() ? "" : ",") + (value ? value->getString() : std::string("?"));
    }
    return text;
}

class WKActivityPanelTest : public eventstest::ActivityTest {
protected:
    engine::Dictionary* site(const char* json) const
    {
        return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
    }

    // The list of the site's answer, shown on the panel layer.
    WKActivityPanel* openList(engine::Dictionary* answer)
    {
        // Creation gives null when the layout is missing, so callers check the result before using
        // it.
        WKActivityPanel* list = WKActivityPanel::create("ui/huodongliebiao", answer);
        if (!list) return nullptr;
        list->show();
        harness_.stepFrame(0.3f);  // grown to its size
        return list;
    }

    // A shown list holding exactly these entries.
    WKActivityPanel* listOf(std::initializer_list<const char*> types)
    {
        WKActivityPanel* list = openList(site(R"({"opened":"1","gold":"100"})"));
        if (!list) return nullptr;
        engine::Array* entries = engine::Array::create();
        for (const char* type : types) entries->addObject(engine::String::create(type));
        // Replaces the entries the list worked out for itself, so a test can choose types without
        // setting the player flags behind them. The table keeps its old rows until reloadData asks
        // for them again.
        list->setActivitysArray(entries);
        list->getTable()->reloadData();
        return list;
    }

    // The cell in a place of a built row; null when the place is empty or hidden.
    static WKActivityCell* cellAt(WKActivityPanel* list, unsigned row, int place)
    {
        // The table has a cell only for rows it has built, so a row scrolled out of reach gives
        // null here. Within a row, the tag of each activity cell is its place, counted from 0.
        engine::TableViewCell* rowCell = list->getTable()->cellAtIndex(row);
        auto* cell = rowCell ? dynamic_cast<WKActivityCell*>(rowCell->getChildByTag(place)) : nullptr;
        return cell && cell->isVisible() ? cell : nullptr;
    }

    // The types a built row shows, "-" for an empty place.
    static std::string rowTypes(WKActivityPanel* list, unsigned row)
    {
        std::string text;
        for (int place = 0; place < WKActivityPanel::kPlacesPerRow; ++place) {
            WKActivityCell* cell = cellAt(list, row, place);
            // Hidden and absent cells both read as "-", so a last row holding only type 19 gives
            // "19 - -". A row that is not built at all reads "- - -".
            text += (place ? " " : "") + (cell ? std::to_string(cell->getActivityType()) : std::string("-"));
        }
        return text;
    }

    // A finger on the cell's picture, low in the cell where its row shows it.
    void tapCell(WKActivityCell* cell) { tapAt(cell, 75, 40); }
};

// --- Which buttons ---

struct ConditionCase {
    const char* name;
    std::function<void(WKPlayerInfo*)> setUp;
    const char* answer;  // the site's JSON; "" for none
    bool rushOpen;
    const char* expected;
};

// Turns on every condition at once, to show the full order of the list. Level 130 is enough for
// every level limit in the table below, and sale kind 1 picks the gem sale; a case that wants the
// jade sale overrides it afterwards.
void everyFlag(WKPlayerInfo* p)
{
    p->setGoldgifteventtime(1);
    p->setXinshou(1);
    p->setBingQi(1);
    p->setWuJiang(1);
    p->setInplayeranswer(1);
    p->setPlayerlevel(130);
    p->setGifteventcopper(1);
    p->setGiftevent(1);
    p->setKaoGu(1);
    p->setEventtime(1);
    p->setHasprestigereward(1);
    p->setGifteventbaoshi4(1);
    p->setDumpevent(1);
    p->setYear(184);
}

// Limits are tested from both sides: the quiz needs level 100, gem cards and the gem sale 130, the
// jade sale 101. The two sales exclude each other, since one field holds the sale kind: 1 lists
// type 22, 2 lists type 21 in the same place, and 3 lists neither. Type 26 needs "opened" to be
// the string "1"; the number 1 does not count.
const ConditionCase kConditionCases[] = {
    {"NoFlagsOnlyTheFirstRecharge", [](WKPlayerInfo*) {}, R"({"gold":"100"})", true, "25"},
    {"OpenedStringAddsTheDoubleRecharge", [](WKPlayerInfo*) {}, R"({"opened":"1"})", true, "25,26"},
    {"OpenedNumberCountsAsZero", [](WKPlayerInfo*) {}, R"({"opened":1})", true, "25"},
    {"OpenedOtherTextLeavesItOut", [](WKPlayerInfo*) {}, R"({"opened":"2"})", true, "25"},
    {"NoAnswerLeavesItOut", [](WKPlayerInfo*) {}, "", true, "25"},
    {"EveryFlagWithGemSale", everyFlag, R"({"opened":"1"})", true, "25,26,1,2,5,6,19,7,18,8,10,11,23,22,186"},
    {"EveryFlagWithJadeSale", [](WKPlayerInfo* p) { everyFlag(p); p->setDumpevent(2); }, R"({"opened":"1"})", true,
     "25,26,1,2,5,6,19,7,18,8,10,11,23,21,186"},
    {"FlagTwoIsNotOn", [](WKPlayerInfo* p) { p->setXinshou(2); p->setGiftevent(2); }, "", true, "25"},
    {"QuizHiddenAtLevel99", [](WKPlayerInfo* p) { p->setInplayeranswer(1); p->setPlayerlevel(99); }, "", true, "25"},
    {"QuizShownAtLevel100", [](WKPlayerInfo* p) { p->setInplayeranswer(1); p->setPlayerlevel(100); }, "", true,
     "25,19"},
    {"QuizHiddenByRightmark",
     [](WKPlayerInfo* p) { p->setInplayeranswer(1); p->setPlayerlevel(120); p->setRightmark1(1); }, "", true, "25"},
    {"GemCardsAndSaleHiddenAtLevel129",
     [](WKPlayerInfo* p) { p->setGifteventbaoshi4(1); p->setDumpevent(1); p->setPlayerlevel(129); }, "", true, "25"},
    {"GemCardsAndSaleShownAtLevel130",
     [](WKPlayerInfo* p) { p->setGifteventbaoshi4(1); p->setDumpevent(1); p->setPlayerlevel(130); }, "", true,
     "25,23,22"},
    {"JadeSaleHiddenAtLevel100", [](WKPlayerInfo* p) { p->setDumpevent(2); p->setPlayerlevel(100); }, "", true, "25"},
    {"JadeSaleShownAtLevel101", [](WKPlayerInfo* p) { p->setDumpevent(2); p->setPlayerlevel(101); }, "", true,
     "25,21"},
    {"OtherSaleKindListsNeither", [](WKPlayerInfo* p) { p->setDumpevent(3); p->setPlayerlevel(150); }, "", true, "25"},
    {"RushWithOpenOfferInYear184", [](WKPlayerInfo* p) { p->setYear(184); }, "", true, "25,186"},
    {"RushClosedInYear184", [](WKPlayerInfo* p) { p->setYear(184); }, "", false, "25"},
    {"RushOpenInAnotherYear", [](WKPlayerInfo* p) { p->setYear(185); }, "", true, "25"},
};

class WKActivityPanelConditionTest : public WKActivityPanelTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(WKActivityPanelConditionTest, ListsTheButtonsWhoseConditionsHoldInOrder)
{
    const ConditionCase& row = GetParam();
    // The flags and the switch must be set before the list is opened, because the list is worked
    // out from them and a later change would not show in the result.
    row.setUp(player());
    WKPlayerDataManager::sharedInstance()->setchongji(row.rushOpen);
    // An empty answer is passed as a null dictionary, not an empty one, so these cases also check
    // that the list opens without any info.
    WKActivityPanel* list = openList(*row.answer ? site(row.answer) : nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(joined(list->getActivitysArray()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Conditions, WKActivityPanelConditionTest, testing::ValuesIn(kConditionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKActivityPanelTest, OpensNotExclusiveWithTheSiteAnswerAsItsInfo)
{
    WKActivityPanel* list = openList(site(R"({"opened":"1","gold":"100"})"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(onPanelLayer(list));
    EXPECT_FALSE(list->getIsMutex());
    auto* gold = dynamic_cast<engine::LabelTTF*>(list->getChildByName("gold", -1));
    ASSERT_NE(gold, nullptr);
    // The label puts the site's "gold" value inside a sentence, while the offer panels tested
    // further down show the bare number.
    EXPECT_EQ(gold->getString(), "活动期间已充值：100金币");
    EXPECT_EQ(list->getTable()->getViewSize(), engine::Size(700, 320));
    EXPECT_EQ(list->getTable()->getPosition(), engine::Point(40, 110));
}

TEST_F(WKActivityPanelTest, AMissingLayoutGivesNoList)
{
    EXPECT_EQ(WKActivityPanel::create("ui/nosuchlist", nullptr), nullptr);
}

// --- Rows ---

TEST_F(WKActivityPanelTest, RowsHoldThreeButtonsAndTheLastRowLeavesItsTailEmpty)
{
    WKActivityPanel* list = listOf({"25", "26", "1", "2", "5", "6", "19"});
    ASSERT_NE(list, nullptr);
    // Seven entries at three to a row need three rows, rounded up; the last holds one button and
    // two empty places.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    EXPECT_EQ(rowTypes(list, 0), "25 26 1");
    EXPECT_EQ(rowTypes(list, 1), "2 5 6");
    EXPECT_EQ(rowTypes(list, 2), "19 - -");
    WKActivityCell* first = cellAt(list, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPositionX(), 10);
    // Places are 170 apart starting at 10, which gives 10, 180 and 350.
    EXPECT_EQ(cellAt(list, 0, 1)->getPositionX(), 180);
    EXPECT_EQ(cellAt(list, 0, 2)->getPositionX(), 350);
    EXPECT_TRUE(shows(first->getIconPic(), "ui/ccbResources/linshihuodong/shouchongyoulianniu.png"));
    EXPECT_TRUE(shows(cellAt(list, 2, 0)->getIconPic(), "ui/ccbResources/linshihuodong/meiribingqi.png"));
}

TEST_F(WKActivityPanelTest, AReusedShortRowPlacesItsNewButtonsBesideTheFirst)
{
    // The list opens with "25,26", a row of two; the row cell is reused for a full row.
    WKActivityPanel* list = listOf({"1", "2", "7"});
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(rowTypes(list, 0), "1 2 7");
    for (int place = 0; place < WKActivityPanel::kPlacesPerRow; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(cellAt(list, 0, place)->getPosition(), engine::Point(10 + 170 * place, 0));
    }
    answer("getCopperEventGiftInfo", "opened.xml");
    // Tapping the third button checks that its touch area moved along with its picture: the
    // request must be the one for type 7, not a neighbour's.
    tap(cellAt(list, 0, 2)->getIconPic());
    EXPECT_THAT(sent(), ElementsAre("giftEvent!getCopperEventGiftInfo?#getCopperEventGiftInfo"));
}

TEST_F(WKActivityPanelTest, ScrollingBackAndForthShowsEachRowsOwnButtons)
{
    WKActivityPanel* list =
        listOf({"25", "26", "1", "2", "5", "6", "19", "7", "18", "8", "10", "11", "23", "22", "21", "186"});
    ASSERT_NE(list, nullptr);
    engine::TableView* table = list->getTable();
    // Sixteen entries fill five rows of three and leave one for a sixth.
    ASSERT_EQ(list->numberOfCellsInTableView(table), 6u);
    const char* expected[] = {"25 26 1", "2 5 6", "19 7 18", "8 10 11", "23 22 21", "186 - -"};
    table->setContentOffset(engine::Point(0, 0));  // the end of the list
    EXPECT_EQ(rowTypes(list, 5), expected[5]);
    EXPECT_EQ(rowTypes(list, 4), expected[4]);
    // Six rows make a content height of 720, or 120 each, in a view 320 high. Offset 0 shows the
    // bottom end, so the top is at 320 - 720 = -400.
    table->setContentOffset(engine::Point(0, 320 - 720));  // back to the top
    for (unsigned row = 0; row < 6; ++row) {
        // Only rows near the view are built, so the others are skipped. Row 0 is checked again
        // after the loop, so the test cannot pass by skipping everything.
        if (!table->cellAtIndex(row)) continue;
        SCOPED_TRACE(row);
        EXPECT_EQ(rowTypes(list, row), expected[row]);
    }
    EXPECT_EQ(rowTypes(list, 0), expected[0]);
}

// --- Taps and replies ---

struct OpeningCase {
    const char* name;
    const char* type;
    const char* sent;
    const char* panel;
    const char* layout;
};

const OpeningCase kOpeningCases[] = {
    {"GoldGiftCards", "1", "goldGift!getGoldGiftInfo?#getGoldGiftInfo", "WKGoldGiftEventPanel", "ui/bafanggongbao"},
    {"NewbieTasks", "2", "task!getXinshouTaskList?#getXinshouTaskList", "WKXinshouActivityPanel", "ui/xinshouhuodong"},
    {"Opponents", "4", "battle!getComboList?#getComboList", "WKRecommandBattlePanel", "ui/tiaozhan"},
    {"WeaponEvent", "5", "server!get51EventTime?#BingQiActivity", "WKBingQiActivity", "ui/bingqihuodong"},
    {"GeneralsEvent", "6", "server!get51EventTime?#WuJiangActivity", "WKWuJiangActivity", "ui/wujianghuodong"},
    {"CopperBoard", "7", "giftEvent!getCopperEventGiftInfo?#getCopperEventGiftInfo", "WKCopperGiftActivityPanel",
     "ui/yinbifanfanle"},
    {"Archaeology", "8", "archEvent!getArchInfo?#GetKaoGuInfo", "WKKaoGuActivity", "ui/kaogu"},
    {"WorldGoods", "9", "worldGoods?#worldGoods", "WKWorldGoodsActivityPanel", "ui/suipianshouji"},
    {"FestivalGift", "10", "gift!getEventGiftInfo?#getEventGiftInfo", "WKFestivalGiftActivityPanel",
     "ui/zhengshouhuodong"},
    {"GoldGiftBox", "18", "giftEvent!getGoldEventGiftInfo?#getGoldEventGiftInfo", "WKJinBiLiBaoActivityPanel",
     "ui/jinbilibao"},
    {"WeaponQuiz", "19", "playerAnswer!getQuestion2?#getQuestion2", "WKMeiriBingqiActivityPanel", "ui/meiribignqi"},
    {"GemCards", "23", "gemCard!getGemCardInfo?#getGemCardInfo", "WKGupaiBaoshiActivity", "ui/gupaibaoshile"},
};

class WKActivityPanelOpeningTest : public WKActivityPanelTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(WKActivityPanelOpeningTest, TapSendsTheTypesCommandAndItsReplyOpensThePanelOfItsTag)
{
    const OpeningCase& row = GetParam();
    // Puts a recorder in the registry under this panel's name. It must be there before the reply
    // is delivered, since that is when the opener is looked up.
    recordOpenings(row.panel);
    WKActivityPanel* list = listOf({row.type});
    ASSERT_NE(list, nullptr);
    answer("", "opened.xml");
    tapCell(cellAt(list, 0, 0));
    EXPECT_THAT(sent(), ElementsAre(row.sent));
    deliver(1);
    EXPECT_THAT(openings_, ElementsAre(std::string(row.panel) + " " + row.layout + " state=1 tasks=1"));
    EXPECT_TRUE(onPanelLayer(list));  // the list stays open beneath
}

INSTANTIATE_TEST_SUITE_P(Types, WKActivityPanelOpeningTest, testing::ValuesIn(kOpeningCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKActivityPanelTest, AReplyForAPanelNobodyRegisteredOpensNothingAndSaysSo)
{
    eventPanelOpeners().clear();  // as in a build without the newbie task panel
    WKActivityPanel* list = listOf({"2"});
    ASSERT_NE(list, nullptr);
    answer("getXinshouTaskList", "opened.xml");
    tapCell(cellAt(list, 0, 0));
    deliver(1);
    EXPECT_TRUE(harness_.logged("events: no event panel \"WKXinshouActivityPanel\" registered"));
    ASSERT_NE(main_->getPanelLayer()->getPanels(), nullptr);
    // The one panel left is the list itself.
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
}

class WKActivityPanelFailureTest : public support::EachFailureForm<WKActivityPanelTest> {};

TEST_P(WKActivityPanelFailureTest, AFailedWeaponEventShowsTheErrorAndOpensNoPanel)
{
    recordOpenings("WKBingQiActivity");
    // Both panels that share this command are recorded, so an error that opened the wrong one of
    // the two would be noticed as well.
    recordOpenings("WKWuJiangActivity");
    WKActivityPanel* list = listOf({"5"});
    ASSERT_NE(list, nullptr);
    failWith("get51EventTime", form(), "活动未开启");
    tapCell(cellAt(list, 0, 0));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("活动未开启")));
    EXPECT_THAT(openings_, IsEmpty());
    EXPECT_TRUE(onPanelLayer(list));
    // The button survives the failure, so the player can try again.
    EXPECT_EQ(rowTypes(list, 0), "5 - -");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKActivityPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

struct OfferCase {
    const char* name;
    const char* type;
    const char* layout;
};

const OfferCase kOfferCases[] = {
    {"FirstRecharge", "25", "ui/chongzhihd_shouchong"},
    {"DoubleRecharge", "26", "ui/chongzhihd_shuangbei"},
};

class WKActivityPanelOfferTest : public WKActivityPanelTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(WKActivityPanelOfferTest, OfferShowsTheSiteAnswerAndItsButtonStartsOnlyThePlatformPurchase)
{
    auto* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->setPlayerLoginID(engine::String::create("uid-7"));
    bridge->setServerID(3);
    player()->setPlayerid(5001);
    player()->setPlayername(engine::String::create("曹操"));
    WKActivityPanel* list = listOf({"25", "26"});
    ASSERT_NE(list, nullptr);
    // The list holds 25 and 26 in that order, so the type gives the place. Comparing with a
    // std::string compares the text; two char pointers would compare addresses.
    tapCell(cellAt(list, 0, GetParam().type == std::string("25") ? 0 : 1));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 2u);
    // The list was shown first and has index 0, so the offer is at index 1.
    auto* offer = dynamic_cast<WKInfoPanel*>(panels->objectAtIndex(1));
    ASSERT_NE(offer, nullptr);
    // Compares pointers: the offer shares the list's own info dictionary instead of fetching or
    // copying one, which is why no request is expected.
    EXPECT_EQ(offer->getInfo(), list->getInfo());
    harness_.stepFrame(0.3f);
    auto* gold = dynamic_cast<engine::LabelTTF*>(offer->getChildByName("gold", -1));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "100");
    EXPECT_TRUE(noRequestBeyond(0));
    tap(offer->getContentView()->getChildByTag(WKActivityCell::kOfferRechargeTag));
    // The note joins login ID, server ID, a fixed "jw", player ID and player name with "#", using
    // the values set at the top of the test.
    EXPECT_THAT(purchaseNotes(), ElementsAre("uid-7#3#jw#5001#曹操"));
    EXPECT_TRUE(noRequestBeyond(0));  // the gold comes with the server's record, not from here
}

INSTANTIATE_TEST_SUITE_P(Offers, WKActivityPanelOfferTest, testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKActivityPanelTest, SalesOpenTheirPanelAtOnceWithoutData)
{
    recordOpenings("WKYushiQingxiaoActivity");
    WKActivityPanel* list = listOf({"21", "22"});
    ASSERT_NE(list, nullptr);
    tapCell(cellAt(list, 0, 0));
    tapCell(cellAt(list, 0, 1));
    // Both sale types open the same panel with the same layout, and with null in place of data
    // because no reply is involved.
    EXPECT_THAT(openings_, ElementsAre("WKYushiQingxiaoActivity ui/yushiqingcang null",
                                       "WKYushiQingxiaoActivity ui/yushiqingcang null"));
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKActivityPanelTest, LevelRushOpensWithTheCitysLastCheckOrNothing)
{
    recordOpenings("WKRushLevelRewardPanel");
    WKActivityPanel* list = listOf({"186"});
    ASSERT_NE(list, nullptr);
    // The first tap comes before any check is stored and must open the panel with null. The second
    // finds the dictionary stored under "rush_level_activity" and passes it on.
    tapCell(cellAt(list, 0, 0));
    engine::Dictionary* rush = engine::Dictionary::create();
    rush->setObject(engine::String::create("2"), "gold100");
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(rush, "rush_level_activity");
    tapCell(cellAt(list, 0, 0));
    EXPECT_THAT(openings_, ElementsAre("WKRushLevelRewardPanel ui/chongji null",
                                       "WKRushLevelRewardPanel ui/chongji gold100=2"));
}

TEST_F(WKActivityPanelTest, DailyMachineClosesTheList)
{
    WKActivityPanel* list = listOf({"3"});
    ASSERT_NE(list, nullptr);
    // Closing takes the list off the panel layer, which could free it. This reference keeps the
    // pointer valid for the check after the tap.
    engine::Ref<WKActivityPanel> keep(list);
    tapCell(cellAt(list, 0, 0));
    EXPECT_FALSE(onPanelLayer(list));
    EXPECT_TRUE(noRequestBeyond(0));
}

// --- The prestige reward ---

TEST_F(WKActivityPanelTest, ClaimedPrestigeLeavesItsRowForGoodAndTheOthersKeepTheirPlaces)
{
    player()->setHasprestigereward(1);
    WKActivityPanel* list = listOf({"1", "11", "2", "5"});
    ASSERT_NE(list, nullptr);
    answer("getPrestigeReward", "getPrestigeReward.xml");
    tapCell(cellAt(list, 0, 1));
    EXPECT_THAT(sent(), ElementsAre("nation!getPrestigeReward?#getPrestigeReward"));
    deliver(1);
    EXPECT_EQ(player()->getHasprestigereward(), 0);
    // The claimed button leaves a gap and type 2 stays in the third place, at x 350. Closing the
    // gap would move buttons under the player's finger.
    EXPECT_EQ(rowTypes(list, 0), "1 - 2");
    EXPECT_EQ(cellAt(list, 0, 2)->getPositionX(), 350);
    EXPECT_THAT(floating(), ElementsAre("成功领取威望排名奖励"));
    // The entry stays in the array and only its cell is hidden, so the row count and the places of
    // later entries do not shift.
    EXPECT_EQ(joined(list->getActivitysArray()), "1,11,2,5");

    list->getTable()->reloadData();  // the row is built again
    // Rebuilding creates the row from the array, which still contains 11, so the button has to be
    // hidden again at that point and not just once when the reward is claimed.
    EXPECT_EQ(rowTypes(list, 0), "1 - 2");
    EXPECT_EQ(rowTypes(list, 1), "5 - -");
}

// --- Lifetimes ---

TEST_F(WKActivityPanelTest, AReplyAfterTheListClosedReachesNothing)
{
    recordOpenings("WKXinshouActivityPanel");
    WKActivityPanel* list = listOf({"2"});
    ASSERT_NE(list, nullptr);
    engine::WeakRef<WKActivityCell> cell(cellAt(list, 0, 0));
    // Holding must be on before the tap, so that the reply is still outstanding when the list
    // closes.
    harness_.http().setHolding(true);
    answer("getXinshouTaskList", "opened.xml");
    tapCell(cell.get());
    // Confirms the request really went out; otherwise the empty result at the end would prove
    // nothing.
    ASSERT_EQ(sent().size(), 1u);
    list->close();
    harness_.stepFrames(3);
    EXPECT_EQ(cell.get(), nullptr);  // the list let go of its cells, which held it by nothing
    // The reply is let through only now, when the cell that asked for it is gone. It must neither
    // touch that cell nor open a panel.
    harness_.http().releaseAll();
    harness_.settleRequests();
    EXPECT_THAT(openings_, IsEmpty());
}

}  // namespace
