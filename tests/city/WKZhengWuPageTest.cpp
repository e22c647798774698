/*
 * Checks how the affairs page turns the player record and four replies into list items. Part of
 * the tests open the tab and run the whole request chain; the tables below build the page from its
 * layout alone, hand it parsed replies and call dealPlayerInfo or dealSecretaryInfo directly,
 * without a request. Items collect in a green and a red array, and setListDict then joins them,
 * green first, into rows of two. Before that step the arrays are separate; after it the green one
 * also holds the red items. Order is compared throughout, so moving a check inside the page
 * changes the expected results.
 */
#include "city/WKZhengWuPage.h"

#include "affairsFixture.h"
#include "support/failureForms.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using citytest::dictFromXml;
using testing::ElementsAre;
using testing::IsEmpty;

// Items as "info|target|cd", in order.
std::vector<std::string> describe(engine::Array* items)
{
    // A null array gives no lines, so a test cannot tell it from an empty one.
    std::vector<std::string> lines;
    if (!items) return lines;
    for (engine::Object* object : *items) {
        // The cast is unchecked: the array may hold nothing but dictionaries.
        auto* item = static_cast<engine::Dictionary*>(object);
        // A key that is missing or is not a string reads as "?", so a failed comparison shows
        // which part of the item is absent.
        auto text = [item](const char* key) {
            auto* value = dynamic_cast<engine::String*>(item->objectForKey(key));
            return value ? value->getString() : std::string("?");
        };
        // An item added with "红一", "a.red1" and 10 reads "红一|a.red1|10". The colour is not part of
        // the line; it follows from the array that is described.
        lines.push_back(text("info") + "|" + text("target") + "|" + text("cd"));
    }
    return lines;
}

std::string fixtureXml(const char* name)
{
    return support::readFile(support::Harness::fixtureRoot() + "city/affairs/" + name);
}

class WKZhengWuPageTest : public citytest::AffairsFixture {
protected:
    // The affairs page read from its layout, on the scene, with no data yet.
    WKZhengWuPage* page()
    {
        // Null when the layout does not yield an affairs page, which the callers check before use.
        auto* made = dynamic_cast<WKZhengWuPage*>(WKPanelPage::create("ui/zhengwu"));
        if (made) harness_.scene()->addChild(made);
        return made;
    }

    // The affairs tab opened and its four replies answered from the fixtures.
    WKZhengWuPage* openAndAnswer(const char* pickSpace = "pickSpace.xml")
    {
        answerWith("getSecretaryInfo", fixtureXml("secretary.xml"));
        answerWith("perImpose", fixtureXml("perImpose.xml"));
        answerWith("getExtraInfo", fixtureXml("extraInfo.xml"));
        // With null no answer is queued here, which leaves the request to the failure that the
        // test queued beforehand.
        if (pickSpace) answerWith("getPickSpace", fixtureXml(pickSpace));
        WKTabPanel* panel = openTab("secretary.zhengwu");
        // The requests form a chain in which a reply triggers the next request, so the replies
        // cannot be delivered all at once.
        for (size_t count = 1; count <= 4; ++count) deliver(count);
        return panel ? dynamic_cast<WKZhengWuPage*>(panel->getContentView()) : nullptr;
    }

    static WKListContainer* list(WKPanelPage* page)
    {
        // The page must not be null. The result is null when the layout has no list of this name.
        return dynamic_cast<WKListContainer*>(page->controlByName("zhengwulist", -1));
    }
};

// --- The chain ---

TEST_F(WKZhengWuPageTest, PageDataAsksForTheTaxStateTheExtraInfoAndTheGatheringInTurn)
{
    player()->setPlayerlevel(35);
    WKZhengWuPage* affairs = openAndAnswer();
    ASSERT_NE(affairs, nullptr);
    EXPECT_THAT(queries(), ElementsAre("secretary!getSecretaryInfo.action?", "mainCity!perImpose.action?",
                                       "server!getExtraInfo.action?", "outCity!getPickSpace.action?"));
    // The gathering is the last link; its reply builds the list and sends nothing further.
    EXPECT_TRUE(noRequestBeyond(4));
    ASSERT_NE(affairs->getSecretaryDict(), nullptr);
    // The extra info is kept whole. Its one player element becomes a nested dictionary, which is
    // where the refining state is read from.
    EXPECT_EQ(support::compactJson(affairs->getExtraDict()),
              R"({"state":"1","player":{"refinergroup":"1","refinercd":"0"}})");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKZhengWuPageTest, ListShowsTwoItemsARowGreenBeforeRed)
{
    // Set before the tab opens, because the items are made while the replies come in. Level 35
    // allows the sacrifice from 30 on but is below the trade limit of 41.
    player()->setPlayerlevel(35);
    WKZhengWuPage* affairs = openAndAnswer();
    ASSERT_NE(affairs, nullptr);
    ASSERT_NE(list(affairs), nullptr);
    // Green: the sacrifice (level 35), the refining, the second gathering queue, the salary and
    // the legion farm; red: the tax cooldown of 5000.
    EXPECT_EQ(support::compactJson(list(affairs)->getItems()),
              R"([{"enable1":"1","info1":"当前可以祭祀","target1":"policy.jisi","cd1":"0","cdflag1":"1","show1":"1",)"
              R"("enable2":"1","info2":"可以进行精炼","target2":"jade.jinglian","cd2":"0","cdflag2":"1","show2":"1"},)"
              R"({"enable1":"1","info1":"采集队列2已满","target1":"jade.caiji","cd1":"0","cdflag1":"1","show1":"1",)"
              R"("enable2":"1","info2":"今日俸禄还未领取","target2":"lingqufenglu","cd2":"0","cdflag2":"1","show2":"1"},)"
              R"({"enable1":"1","info1":"军团农场可收取2次","target1":"juntuannongchang:12","cd1":"0","cdflag1":"1",)"
              R"("show1":"1","enable2":"0","info2":"征收冷却中","target2":"economic.zhengshou","cd2":"5000",)"
              R"("cdflag2":"1","show2":"1"}])");
}

// The items are added with the colours mixed. Sorting keeps the order within a colour: green 1 and
// 2 form the first row, green 3 and red 1 the second, and red 2 stays alone in the third, without
// any key ending in 2. The cooldowns 10 and 20 travel with their items.
TEST_F(WKZhengWuPageTest, RowsPairThreeGreenAndTwoRedItemsIntoThreeRows)
{
    WKZhengWuPage* affairs = page();
    ASSERT_NE(affairs, nullptr);
    affairs->addZhengWuInfo(false, "红一", "a.red1", 10);
    affairs->addZhengWuInfo(true, "绿一", "a.green1", 0);
    affairs->addZhengWuInfo(true, "绿二", "a.green2", 0);
    affairs->addZhengWuInfo(false, "红二", "a.red2", 20);
    affairs->addZhengWuInfo(true, "绿三", "a.green3", 0);
    affairs->setListDict();
    ASSERT_NE(list(affairs), nullptr);
    EXPECT_EQ(support::compactJson(list(affairs)->getItems()),
              R"([{"enable1":"1","info1":"绿一","target1":"a.green1","cd1":"0","cdflag1":"1","show1":"1",)"
              R"("enable2":"1","info2":"绿二","target2":"a.green2","cd2":"0","cdflag2":"1","show2":"1"},)"
              R"({"enable1":"1","info1":"绿三","target1":"a.green3","cd1":"0","cdflag1":"1","show1":"1",)"
              R"("enable2":"0","info2":"红一","target2":"a.red1","cd2":"10","cdflag2":"1","show2":"1"},)"
              R"({"enable1":"0","info1":"红二","target1":"a.red2","cd1":"20","cdflag1":"1","show1":"1"}])");
}

TEST_F(WKZhengWuPageTest, EmptyListGivesNoRows)
{
    WKZhengWuPage* affairs = page();
    ASSERT_NE(affairs, nullptr);
    // No items still set the key, with an empty array, instead of leaving the dictionary without a
    // list.
    affairs->setListDict();
    EXPECT_EQ(support::compactJson(affairs->getRootDict()), R"({"zhengwulist":[]})");
}

// The second round uses requests 5 to 8. Its replies hold no data, so a salary, farm, refining or
// gathering item still in the list would be left over from the first round.
TEST_F(WKZhengWuPageTest, NextPageDataStartsTheListAfresh)
{
    player()->setPlayerlevel(35);
    WKZhengWuPage* affairs = openAndAnswer();
    ASSERT_NE(affairs, nullptr);
    answerWith("getSecretaryInfo", "<results><state>1</state></results>");
    answerWith("perImpose", "<results><state>1</state></results>");
    answerWith("getExtraInfo", "<results><state>1</state></results>");
    answerWith("getPickSpace", "<results><state>1</state></results>");
    affairs->loadPageData();
    for (size_t count = 5; count <= 8; ++count) deliver(count);
    // The sacrifice, and a tax state without collections left: no item of the earlier replies.
    EXPECT_THAT(describe(affairs->getGreenArray()),
                ElementsAre("当前可以祭祀|policy.jisi|0", "征收次数已用完|economic.zhengshou|0"));
    ASSERT_NE(list(affairs), nullptr);
    ASSERT_NE(list(affairs)->getItems(), nullptr);
    // One green and one red item share a single row.
    EXPECT_EQ(list(affairs)->getItems()->count(), 1u);
}

// --- Failures ---

// Recoveries run once for each form in which the request can fail.
using WKZhengWuPageTestFailureForms = support::EachFailureForm<WKZhengWuPageTest>;

// The gathering is the last and least needed reply. Its failure costs only the item "采集队列2已满"; the
// list is still built, and the player sees no alert.
TEST_P(WKZhengWuPageTestFailureForms, GatheringErrorBuildsTheListWithoutItsItemAndShowsNothing)
{
    player()->setPlayerlevel(35);
    // Queued before the tab opens, since the chain runs from there up to this request.
    support::queueFailure(harness_.http(), "getPickSpace", form(), "采集信息读取失败");
    WKZhengWuPage* affairs = openAndAnswer(nullptr);
    ASSERT_NE(affairs, nullptr);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(describe(affairs->getGreenArray()),
                ElementsAre("当前可以祭祀|policy.jisi|0", "可以进行精炼|jade.jinglian|0",
                            "今日俸禄还未领取|lingqufenglu|0", "军团农场可收取2次|juntuannongchang:12|0",
                            "征收冷却中|economic.zhengshou|5000"));
    ASSERT_NE(list(affairs)->getItems(), nullptr);
    // Five items remain, which make two full rows and a half one.
    EXPECT_EQ(list(affairs)->getItems()->count(), 3u);
}

// Unlike the gathering, a failed tax state is shown and ends the chain. The list is built only at
// the end of the chain, so the rows of the earlier round stay although new page data has already
// arrived as reply 5.
TEST_P(WKZhengWuPageTestFailureForms, TaxStateErrorIsShownAndTheListKeepsItsRows)
{
    player()->setPlayerlevel(35);
    WKZhengWuPage* affairs = openAndAnswer();
    ASSERT_NE(affairs, nullptr);
    // Kept as text, so the later comparison does not depend on whether the page changes the array
    // or replaces it.
    const std::string before = support::compactJson(list(affairs)->getItems());
    answerWith("getSecretaryInfo", fixtureXml("secretary.xml"));
    support::queueFailure(harness_.http(), "perImpose", form(), "服务器繁忙");
    affairs->loadPageData();
    deliver(5);
    // Request 6 is the second perImpose, the one that fails.
    deliver(6);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器繁忙")));
    EXPECT_TRUE(noRequestBeyond(6)) << "the chain stops";
    EXPECT_EQ(support::compactJson(list(affairs)->getItems()), before);
}

// --- Items of the player record and the three replies ---

struct PlayerItemsCase {
    // Also the last part of the test's name, so it has to be unique and free of spaces.
    const char* name;
    // 0 leaves the level as the fixture set it.
    int level;
    int campaignReward;
    const char* impose;     // the "perImpose" reply, or null
    const char* extra;      // the "getExtraInfo" reply, or null
    const char* pickSpace;  // the "getPickSpace" reply, or null
    // Expected lines in the form that describe gives, in order.
    std::vector<std::string> green;
    std::vector<std::string> red;
};

// The first number is what is left, not what is used: 2 of 5 gives "当前可以征收 (2/5)".
const char kTaxOpen[] = "<results><state>1</state><imposedto><imposenum>2</imposenum><imposemaxnum>5</imposemaxnum>"
                        "<lastimposetime>0</lastimposetime><cdflag>1</cdflag></imposedto></results>";
// Time left and the flag set together make a cooldown. The 5000 is passed on as the cd of the red
// item.
const char kTaxCooling[] = "<results><state>1</state><imposedto><imposenum>2</imposenum><imposemaxnum>5</imposemaxnum>"
                           "<lastimposetime>5000</lastimposetime><cdflag>1</cdflag></imposedto></results>";
// The same time without the flag does not count as a cooldown, so the item is green with a cd of
// 0.
const char kTaxUnflagged[] = "<results><state>1</state>"
                             "<imposedto><imposenum>2</imposenum><imposemaxnum>5</imposemaxnum>"
                             "<lastimposetime>5000</lastimposetime><cdflag>0</cdflag></imposedto></results>";
// No collections left goes before the cooldown: the item says used up and carries 0, not 5000.
const char kTaxUsedUp[] = "<results><state>1</state><imposedto><imposenum>0</imposenum><imposemaxnum>5</imposemaxnum>"
                          "<lastimposetime>5000</lastimposetime><cdflag>1</cdflag></imposedto></results>";
// Group 1 with no time left gives the green item. With 300 left, in the next reply, it turns red
// and keeps the 300.
const char kRefineReady[] =
    "<results><state>1</state><player><refinergroup>1</refinergroup><refinercd>0</refinercd></player></results>";
const char kRefineCooling[] =
    "<results><state>1</state><player><refinergroup>1</refinergroup><refinercd>300</refinercd></player></results>";
// Outside a group there is no item at all, not even with the time at 0.
const char kNoRefiner[] =
    "<results><state>1</state><player><refinergroup>0</refinergroup><refinercd>0</refinercd></player></results>";
// A queue is full when its output reaches its limit, but 0 of 0 does not count. The second queue,
// 4 of 4, is reported as number 2, counted from 1. The third is full as well and gets no item,
// because the search ends at the first.
const char kSecondQueueFull[] = "<results><state>1</state>"
                                "<playerpickdto><limit>0</limit><output>0</output></playerpickdto>"
                                "<playerpickdto><limit>4</limit><output>4</output></playerpickdto>"
                                "<playerpickdto><limit>3</limit><output>3</output></playerpickdto></results>";
// One queue is short by one and the other has a limit of 0, so neither is full.
const char kNoQueueFull[] = "<results><state>1</state><playerpickdto><limit>4</limit><output>3</output></playerpickdto>"
                            "<playerpickdto><limit>0</limit><output>0</output></playerpickdto></results>";

void PrintTo(const PlayerItemsCase& row, std::ostream* out) { *out << row.name; }

// The level rows sit on both sides of a limit: 29 and 30 for the sacrifice, 159 and 160 for the
// market. The last row turns every source on at once and fixes their order, which does not follow
// the order of the replies: the sacrifice stands between the tax and the refining.
const PlayerItemsCase kPlayerItemsCases[] = {
    {"NothingWithoutReplies", 0, 0, nullptr, nullptr, nullptr, {}, {}},
    {"TaxCanBeCollected", 0, 0, kTaxOpen, nullptr, nullptr, {"当前可以征收 (2/5)|economic.zhengshou|0"}, {}},
    {"TaxCoolingDown", 0, 0, kTaxCooling, nullptr, nullptr, {}, {"征收冷却中|economic.zhengshou|5000"}},
    {"TaxCooldownWithoutItsFlag", 0, 0, kTaxUnflagged, nullptr, nullptr, {"当前可以征收 (2/5)|economic.zhengshou|0"}, {}},
    {"TaxUsedUp", 0, 0, kTaxUsedUp, nullptr, nullptr, {}, {"征收次数已用完|economic.zhengshou|0"}},
    {"RefiningReady", 0, 0, nullptr, kRefineReady, nullptr, {"可以进行精炼|jade.jinglian|0"}, {}},
    {"RefiningCoolingDown", 0, 0, nullptr, kRefineCooling, nullptr, {}, {"精炼冷却中|jade.jinglian|300"}},
    {"NotInARefiningGroup", 0, 0, nullptr, kNoRefiner, nullptr, {}, {}},
    {"FirstFullGatheringQueueOnly", 0, 0, nullptr, nullptr, kSecondQueueFull, {"采集队列2已满|jade.caiji|0"}, {}},
    {"NoFullGatheringQueue", 0, 0, nullptr, nullptr, kNoQueueFull, {}, {}},
    {"NewCampaignRunning", 0, 1, nullptr, nullptr, nullptr, {"有新战役进行中|newcampaign|0"}, {}},
    {"Level29", 29, 0, nullptr, nullptr, nullptr, {}, {}},
    {"Level30Sacrifices", 30, 0, nullptr, nullptr, nullptr, {"当前可以祭祀|policy.jisi|0"}, {}},
    {"Level159", 159, 0, nullptr, nullptr, nullptr, {"当前可以祭祀|policy.jisi|0"}, {}},
    {"Level160Trades", 160, 0, nullptr, nullptr, nullptr,
     {"当前可以祭祀|policy.jisi|0", "前往集市进行买卖|economic.jishi|0"}, {}},
    {"AllInTheirOrder", 160, 1, kTaxOpen, kRefineReady, kSecondQueueFull,
     {"有新战役进行中|newcampaign|0", "当前可以征收 (2/5)|economic.zhengshou|0", "当前可以祭祀|policy.jisi|0",
      "可以进行精炼|jade.jinglian|0", "前往集市进行买卖|economic.jishi|0", "采集队列2已满|jade.caiji|0"},
     {}},
};

class WKZhengWuPagePlayerItemsTest : public WKZhengWuPageTest,
                                     public testing::WithParamInterface<PlayerItemsCase> {};

// Null replies are not set at all, which is the state of a page that has not loaded yet;
// dealPlayerInfo has to cope with it.
TEST_P(WKZhengWuPagePlayerItemsTest, ItemsFollowThePlayerAndTheReplies)
{
    const PlayerItemsCase& row = GetParam();
    if (row.level) player()->setPlayerlevel(row.level);
    player()->setCampaignnewreward(row.campaignReward);
    WKZhengWuPage* affairs = page();
    ASSERT_NE(affairs, nullptr);
    if (row.impose) affairs->setImposeDict(dictFromXml(row.impose));
    if (row.extra) affairs->setExtraDict(dictFromXml(row.extra));
    // The gathering reply is passed in as an argument, while the tax state and the extra info are
    // read from the page.
    affairs->dealPlayerInfo(row.pickSpace ? dictFromXml(row.pickSpace) : nullptr);
    // setListDict has not run, so the two arrays are still apart and can be compared one by one.
    EXPECT_EQ(describe(affairs->getGreenArray()), row.green);
    EXPECT_EQ(describe(affairs->getRedArray()), row.red);
}

INSTANTIATE_TEST_SUITE_P(Sources, WKZhengWuPagePlayerItemsTest, testing::ValuesIn(kPlayerItemsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Build queues ---

struct QueueRecord {
    // A queue is busy only when the flag is set and time is left; either one alone leaves it free.
    int cdflag;
    int cooldownMs;
};

struct QueuesCase {
    const char* name;
    std::vector<QueueRecord> queues;
    // Which array must hold the item. The other one must be empty.
    bool green;
    const char* item;
};

void PrintTo(const QueuesCase& row, std::ostream* out) { *out << row.name; }

// Three of the first eight queues are busy, and 8 - 3 = 5 gives "(5/8)" even though ten records
// exist. One free queue is enough for a green item. When all are busy the red item carries a cd of
// 0, not the time left of a queue.
const QueuesCase kQueuesCases[] = {
    // Busy: 0, 2 and 4; 5 has its flag but no time left, 6 time but no flag; 8 and 9 are not judged.
    {"TenQueuesJudgedByTheFirstEight",
     {{1, 60000}, {0, 0}, {1, 60000}, {0, 0}, {1, 60000}, {1, 0}, {0, 60000}, {0, 0}, {1, 60000}, {1, 60000}},
     true,
     "有空闲建筑队列 (5/8)|jianzhucd|0"},
    {"OneFreeOfTwo", {{1, 60000}, {0, 0}}, true, "有空闲建筑队列 (1/2)|jianzhucd|0"},
    {"EveryQueueBusy", {{1, 60000}, {1, 1000}}, false, "建筑队列冷却中|jianzhucd|0"},
};

class WKZhengWuPageQueuesTest : public WKZhengWuPageTest, public testing::WithParamInterface<QueuesCase> {};

TEST_P(WKZhengWuPageQueuesTest, FreeQueuesMakeAGreenItem)
{
    engine::Array* queues = engine::Array::create();
    // Queue ids count from 1, while the comment in the table counts the records from 0.
    int id = 1;
    for (const QueueRecord& record : GetParam().queues) {
        engine::Dictionary* queue = engine::Dictionary::create();
        queue->setObject(engine::String::create(std::to_string(id++)), "cid");
        // The numbers are stored as strings, the same form in which values come out of a parsed
        // reply.
        queue->setObject(engine::String::create(std::to_string(record.cooldownMs)), "ctime");
        queue->setObject(engine::String::create(std::to_string(record.cdflag)), "cdflag");
        queues->addObject(queue);
    }
    player()->setConstructArray(queues);
    player()->setConstructCD();
    WKZhengWuPage* affairs = page();
    ASSERT_NE(affairs, nullptr);
    // No reply is set and no gathering passed, so the queues are the only source of an item here.
    affairs->dealPlayerInfo(nullptr);
    EXPECT_THAT(describe(GetParam().green ? affairs->getGreenArray() : affairs->getRedArray()),
                ElementsAre(GetParam().item));
    EXPECT_THAT(describe(GetParam().green ? affairs->getRedArray() : affairs->getGreenArray()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Queues, WKZhengWuPageQueuesTest, testing::ValuesIn(kQueuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Items of the page data ---

struct SecretaryCase {
    const char* name;
    // As in the player table, 0 leaves the level untouched.
    int level;
    // Set in every case, even when it is 0. Only the advice rows depend on it.
    int year;
    int officerup;
    const char* secretary;  // the page-data reply, or null
    // There is no field for red items, because none of these cases may produce one.
    std::vector<std::string> green;
};

void PrintTo(const SecretaryCase& row, std::ostream* out) { *out << row.name; }

// The two marks give two separate items with the same target, the free support before the own
// advice.
const char kAdvice[] = "<results><canagreeforfree>1</canagreeforfree><sendjinyan>1</sendjinyan></results>";

// A task name of 200 characters, 600 bytes of UTF-8: longer than any fixed line buffer.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
// The order of these definitions matters: objects of one source file are initialised from top to
// bottom, and kLongTask and the table below both read this string while they are being built.
const std::string kLongTaskName = repeated("讨", 200);
// The table keeps a pointer into this string, so it has to be a lasting object and not a
// temporary.
const std::string kLongTask = "<results><nationtaskname>" + kLongTaskName +
                              "</nationtaskname><nationtaskfinishnum>3</nationtaskfinishnum>"
                              "<nationtaskfinishline>10</nationtaskfinishline></results>";

// Paired rows mark the limits: trade from level 41, free treasure from 30, banquet from 80, advice
// from level 20 and year 192 together. Training shows the idle places, 5 - 2 = 3, as "(3/5)". The
// technology mark counts only as the word "true", not as 1. The first row meets the level and year
// limits and has a promotion waiting, yet expects nothing because there is no page data. In the
// last row the elements stand in reverse, so the order of the items must come from the page, not
// from the reply.
const SecretaryCase kSecretaryCases[] = {
    {"NothingWithoutPageData", 90, 200, 1, nullptr, {}},
    {"NothingToDo", 0, 0, 0, "<results><state>1</state></results>", {}},
    {"Promotion", 0, 0, 1, "<results><state>1</state></results>", {"当前可以升官|policy.shengguan|0"}},
    {"Salary", 0, 0, 0, "<results><ss>1</ss><lin>0</lin></results>", {"今日俸禄还未领取|lingqufenglu|0"}},
    {"LegionFarm", 0, 0, 0, "<results><lin>2</lin><liid>12</liid></results>",
     {"军团农场可收取2次|juntuannongchang:12|0"}},
    {"NationalJadeMine", 0, 0, 0, "<results><remainharvesttime>3</remainharvesttime><ss>0</ss></results>",
     {"还可收取3次国家玉石矿|guojiauishikuang|0"}},
    {"IdleTraining", 0, 0, 0, "<results><maxtrainnum>5</maxtrainnum><traincurrentnum>2</traincurrentnum></results>",
     {"武将训练空闲中 (3/5)|general.wujiangxunlian|0"}},
    {"TrainingFull", 0, 0, 0, "<results><maxtrainnum>5</maxtrainnum><traincurrentnum>5</traincurrentnum></results>",
     {}},
    {"TradeFromLevel41", 41, 0, 0, "<results><tradetimes>4</tradetimes><ss>0</ss></results>",
     {"今日剩余通商4次|economic.tongshang|0"}},
    {"NoTradeAtLevel40", 40, 0, 0, "<results><tradetimes>4</tradetimes><ss>0</ss></results>", {}},
    {"FreeTreasureFromLevel30", 30, 0, 0, "<results><freer>1</freer><ss>0</ss></results>",
     {"有一次免费寻宝|item.weipai|0"}},
    {"NoFreeTreasureAtLevel29", 29, 0, 0, "<results><freer>1</freer><ss>0</ss></results>", {}},
    {"TechnologyOnTrue", 0, 0, 0, "<results><techupdate>true</techupdate><ss>0</ss></results>",
     {"前往升级科技|science.kejimokuai|0"}},
    {"TechnologyNotOnOne", 0, 0, 0, "<results><techupdate>1</techupdate><ss>0</ss></results>", {}},
    {"AdviceFromYear192", 20, 192, 0, kAdvice,
     {"可免费支持国策进言|policy.guojiarenwu|0", "可以提出进言|policy.guojiarenwu|0"}},
    {"NoAdviceInYear191", 20, 191, 0, kAdvice,
     {}},
    {"NoAdviceAtLevel19", 19, 192, 0, kAdvice,
     {}},
    {"NationTask", 0, 0, 0,
     "<results><nationtaskname>讨伐黄巾</nationtaskname><nationtaskfinishnum>3</nationtaskfinishnum>"
     "<nationtaskfinishline>10</nationtaskfinishline></results>",
     {"讨伐黄巾 进度:3/10|policy.guojiarenwu|0"}},
    {"LongNationTaskIsWhole", 0, 0, 0, kLongTask.c_str(), {kLongTaskName + " 进度:3/10|policy.guojiarenwu|0"}},
    {"BanquetFromLevel80", 80, 0, 0, "<results><dinnernum>2</dinnernum><ss>0</ss></results>",
     {"今日可免费宴请2次|policy.yanhui|0"}},
    {"NoBanquetAtLevel79", 79, 0, 0, "<results><dinnernum>2</dinnernum><ss>0</ss></results>", {}},
    {"AllInTheirOrder", 80, 192, 1,
     "<results><dinnernum>1</dinnernum><nationtaskname>屯田</nationtaskname><nationtaskfinishnum>1</nationtaskfinishnum>"
     "<nationtaskfinishline>2</nationtaskfinishline><sendjinyan>1</sendjinyan><canagreeforfree>1</canagreeforfree>"
     "<techupdate>true</techupdate><freer>2</freer><tradetimes>1</tradetimes><maxtrainnum>2</maxtrainnum>"
     "<traincurrentnum>1</traincurrentnum><remainharvesttime>1</remainharvesttime><lin>1</lin><liid>7</liid>"
     "<ss>1</ss></results>",
     {"当前可以升官|policy.shengguan|0", "今日俸禄还未领取|lingqufenglu|0", "军团农场可收取1次|juntuannongchang:7|0",
      "还可收取1次国家玉石矿|guojiauishikuang|0", "武将训练空闲中 (1/2)|general.wujiangxunlian|0",
      "今日剩余通商1次|economic.tongshang|0", "有一次免费寻宝|item.weipai|0", "前往升级科技|science.kejimokuai|0",
      "可免费支持国策进言|policy.guojiarenwu|0", "可以提出进言|policy.guojiarenwu|0",
      "屯田 进度:1/2|policy.guojiarenwu|0", "今日可免费宴请1次|policy.yanhui|0"}},
};

class WKZhengWuPageSecretaryTest : public WKZhengWuPageTest, public testing::WithParamInterface<SecretaryCase> {};

// The level, year and promotion come from the player record and the rest from the reply, so both
// are set before the one call that reads them.
TEST_P(WKZhengWuPageSecretaryTest, ItemsFollowThePageData)
{
    const SecretaryCase& row = GetParam();
    if (row.level) player()->setPlayerlevel(row.level);
    player()->setYear(row.year);
    player()->setOfficerup(row.officerup);
    WKZhengWuPage* affairs = page();
    ASSERT_NE(affairs, nullptr);
    // Left out for the first row, which leaves the page without a dictionary to read.
    if (row.secretary) affairs->setSecretaryDict(dictFromXml(row.secretary));
    affairs->dealSecretaryInfo();
    EXPECT_EQ(describe(affairs->getGreenArray()), row.green);
    // Page data either gives a green item or none; a full training or a level too low does not
    // show up in red.
    EXPECT_THAT(describe(affairs->getRedArray()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PageData, WKZhengWuPageSecretaryTest, testing::ValuesIn(kSecretaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stands at the end of the file, though its tests are further up; gtest joins the two by the suite
// name. Here the failures run in every form, including those in which the server's words do not
// arrive, which is why the expected alert goes through failureText.
INSTANTIATE_TEST_SUITE_P(Forms, WKZhengWuPageTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
