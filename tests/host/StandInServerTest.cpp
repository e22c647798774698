// The stand-in server as the game's client meets it: reply files behind their routes, the
// session ticket and cookie, refusals of malformed requests, the port check and the faults.
#include "host/StandInServer.h"

#include "core/gzip_decoder.h"
#include "core/serverSettings.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char kStart[] = "/tarvo/root/start.action?tstamp=1400000000&accid=900001&accname=900001&serverid=1&ticket=";
const char kPlayerInfo[] = "/tarvo/root/server!getPlayerInfoByUserId.action?14000000001";

std::string goodTicket()
{
    return sessionTicket("900001", 1, "1400000000", kTicketSalt);
}

class StandInServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startServer()); }

    bool startServer(host::FaultPlan faults = host::FaultPlan(), const std::string& overlay = "")
    {
        server_.stop();
        if (!server_.start(support::Harness::fixtureRoot(), 0, faults, overlay)) return false;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.getPort());
        client_->set_url_encode(false);
        return true;
    }

    httplib::Result post(const std::string& target, const std::string& cookie = "")
    {
        httplib::Headers headers;
        if (!cookie.empty()) headers.emplace("Cookie", cookie);
        return client_->Post(target.c_str(), headers, "", "application/x-www-form-urlencoded");
    }

    // Opens a session and hands back its cookie.
    std::string openSession()
    {
        httplib::Result result = post(kStart + goodTicket());
        if (!result || result->status != 200) return "";
        const std::string setCookie = result->get_header_value("Set-Cookie");
        return setCookie.substr(0, setCookie.find(';'));
    }

    static std::string inflate(const std::string& body)
    {
        gzip_decoder decoder(4096);
        std::string xml;
        if (!decoder.ungzip(body.data(), body.size(), xml)) return "";
        return xml;
    }

    support::Harness harness_;
    host::StandInServer server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(StandInServerTest, SiteScriptsAndStaticFilesAnswerTheirFileAsItIs)
{
    const struct {
        const char* target;
        const char* file;
        const char* type;
    } kFiles[] = {
        {"/tarvo/site/register_jw.php?userid=900001&account=900001&gsnumber=1", "login/register-accepted.json",
         "application/json; charset=utf-8"},
        {"/tarvo/site/version.php?ver=1.0&country=cn&device=android&&mixflag=jw", "login/version-current.json",
         "application/json; charset=utf-8"},
        {"/tarvo/static/refresh/refresh_version.plist", "refresh/refresh_empty.plist", "application/octet-stream"},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.target);
        httplib::Result result = post(file.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->get_header_value("Content-Type"), file.type);
        EXPECT_EQ(result->body, support::readFile(support::Harness::fixtureRoot() + file.file));
    }
}

TEST_F(StandInServerTest, RightTicketOpensASessionWithAnEmptyBodyAndACookie)
{
    httplib::Result result = post(kStart + goodTicket());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "");
    EXPECT_EQ(result->get_header_value("Set-Cookie"), "JSESSIONID=host-1; Path=/");
}

TEST_F(StandInServerTest, WrongTicketIsRefused)
{
    server_.setTicketSalt("not the game's salt");
    httplib::Result result = post(kStart + goodTicket());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 403);
    EXPECT_EQ(result->body, "ticket wrong");
    EXPECT_FALSE(result->has_header("Set-Cookie"));
}

TEST_F(StandInServerTest, GameCommandsAnswerCompressedXmlBehindThePrefixOnlyInASession)
{
    httplib::Result outside = post(kPlayerInfo);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 403);
    EXPECT_EQ(outside->body, "no session");

    const std::string cookie = openSession();
    ASSERT_EQ(cookie, "JSESSIONID=host-1");
    httplib::Result inside = post(kPlayerInfo, cookie);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->status, 200);
    EXPECT_EQ(inflate(inside->body),
              "\xEF\xBB\xBF" + support::readFile(support::Harness::fixtureRoot() + "road/player.xml"));

    httplib::Result strange = post(kPlayerInfo, "JSESSIONID=host-99");
    ASSERT_TRUE(strange);
    EXPECT_EQ(strange->status, 403);
}

// The game's answer to `route` in a session, inflated without the reply prefix.
std::string answerTo(httplib::Result result)
{
    return result && result->status == 200 ? result->body : std::string();
}

TEST_F(StandInServerTest, TheClearingIsPricedFromTheQueuesAndOnlyAPricedQueueIsPaidFor)
{
    const std::string cookie = openSession();
    ASSERT_FALSE(cookie.empty());
    const std::string price = "/tarvo/root/mainCity!preFastC.action?cId=1&1400000000";
    const std::string pay = "/tarvo/root/mainCity!fastC.action?cId=1&1400000001";
    // Unpriced, the payment is refused; queue 1 of the city reply cools for 60000 ms: 1 gold.
    EXPECT_NE(inflate(answerTo(post(pay, cookie))).find("<state>0</state>"), std::string::npos);
    EXPECT_NE(inflate(answerTo(post(price, cookie))).find("<cost>1</cost>"), std::string::npos);
    EXPECT_NE(inflate(answerTo(post(pay, cookie))).find("<state>1</state>"), std::string::npos);
    EXPECT_NE(inflate(answerTo(post(pay, cookie))).find("<state>0</state>"), std::string::npos) << "paid once";
    EXPECT_NE(inflate(answerTo(post("/tarvo/root/mainCity!preFastC.action?cId=9&1", cookie))).find("<state>0</state>"),
              std::string::npos)
        << "no such queue";
}

TEST_F(StandInServerTest, AnUpgradeIsRefusedWhileCoolingUntilTheClearingIsPaid)
{
    const std::string cookie = openSession();
    const std::string upgrade = "/tarvo/root/mainCity!upgradeLevel.action?player_BuildingId=5002&1";
    EXPECT_NE(inflate(answerTo(post(upgrade, cookie))).find("升级CD中"), std::string::npos);
    post("/tarvo/root/mainCity!preFastC.action?cId=2&2", cookie);
    post("/tarvo/root/mainCity!fastC.action?cId=2&3", cookie);
    EXPECT_NE(inflate(answerTo(post(upgrade, cookie))).find("<buildlevel>4</buildlevel>"), std::string::npos);
}

TEST_F(StandInServerTest, AStrengtheningPaysOnlyTheServersOwnGoldPrice)
{
    const std::string cookie = openSession();
    ASSERT_FALSE(cookie.empty());
    // The strengthening page's luck is 60: the gold bonus costs 40.
    const std::string item = "/tarvo/root/equip!upgradeMyEquip.action?storeId=704&magic=60";
    EXPECT_NE(inflate(answerTo(post(item + "&gold=40&1", cookie))).find("<state>1</state>"), std::string::npos);
    EXPECT_NE(inflate(answerTo(post(item + "&gold=0&2", cookie))).find("<state>1</state>"), std::string::npos)
        << "without gold";
    EXPECT_NE(inflate(answerTo(post(item + "&gold=1&3", cookie))).find("价格不符"), std::string::npos)
        << "a price the client made up";
    EXPECT_NE(inflate(answerTo(post(item + "&gold=-40&4", cookie))).find("价格不符"), std::string::npos);
    EXPECT_NE(inflate(answerTo(post("/tarvo/root/equip!upgradeMyEquip.action?storeId=9&gold=40&5", cookie)))
                  .find("装备不存在"),
              std::string::npos);
}

TEST_F(StandInServerTest, ACopperBoardClaimIsCheckedAgainstTheServersOwnBoard)
{
    const std::string cookie = openSession();
    ASSERT_FALSE(cookie.empty());
    // The board dealt is 000000101; move 1 leaves it as it is, move 3 makes it 000000011.
    const std::string claim = "/tarvo/root/giftEvent!getCopperEventReward.action?";
    const struct {
        const char* query;
        const char* expected;
    } refused[] = {
        {"step1=3&step2=0&combo=8&square=000000011&1", "领取数据有误"},  // lines the board lacks
        {"step1=3&step2=0&combo=3&square=111111111&2", "领取数据有误"},  // a board of the client's own
        {"step1=0&step2=0&combo=3&square=000000011&3", "领取数据有误"},  // a move left out
        {"step1=13&step2=0&combo=3&square=000000011&4", "移动步骤有误"},
        {"step1=-1&step2=0&combo=3&square=000000011&5", "移动步骤有误"},
        {"step1=3&combo=3&square=000000011&6", "移动步骤有误"},
    };
    for (const auto& wrong : refused) {
        SCOPED_TRACE(wrong.query);
        EXPECT_NE(inflate(answerTo(post(claim + wrong.query, cookie))).find(wrong.expected), std::string::npos);
    }
    EXPECT_NE(inflate(answerTo(post(claim + "step1=3&step2=0&combo=4&square=000000011&7", cookie)))
                  .find("<square>511</square>"),
              std::string::npos);
    // The reward dealt nine coins: the old board no longer passes, the new one does.
    EXPECT_NE(inflate(answerTo(post(claim + "step1=0&step2=0&combo=3&square=000000101&8", cookie))).find("领取数据有误"),
              std::string::npos);
    EXPECT_NE(inflate(answerTo(post(claim + "step1=0&step2=0&combo=8&square=111111111&9", cookie)))
                  .find("<state>1</state>"),
              std::string::npos);
}

TEST_F(StandInServerTest, TheEventGamesTriesAreChargedAtTheServersOwnPrices)
{
    const std::string cookie = openSession();
    ASSERT_FALSE(cookie.empty());
    const struct {
        const char* target;
        int price;
    } purchases[] = {{"/tarvo/root/giftEvent!buyCopperEventNum.action?1", 20},
                     {"/tarvo/root/gemCard!buyGemCardTimes.action?2", 50},
                     {"/tarvo/root/archEvent!buyArchTreasure.action?3", 30}};
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.target);
        server_.setGold(purchase.price);
        EXPECT_NE(inflate(answerTo(post(purchase.target, cookie))).find("<state>1</state>"), std::string::npos);
        EXPECT_EQ(server_.getGold(), 0);
        EXPECT_NE(inflate(answerTo(post(purchase.target, cookie))).find("金币不足"), std::string::npos);
    }
}

struct BadRequestCase {
    const char* name;
    std::string target;
    std::string cookie;
    int status;
    const char* body;
};

const BadRequestCase kBadRequests[] = {
    {"brokenEscape", "/tarvo/site/version.php?ver=%E", "", 400, "malformed query"},
    {"nonHexEscape", "/tarvo/site/version.php?ver=%GG", "", 400, "malformed query"},
    {"emptyKey", "/tarvo/site/version.php?=1", "", 400, "malformed query"},
    {"encodedNul", "/tarvo/root/start.action?accid=9%00", "", 400, "malformed query"},
    // The server library itself refuses an address this long.
    {"hugeQuery", "/tarvo/site/version.php?ver=" + std::string(9000, 'x'), "", 414, ""},
    {"brokenCookie", "/tarvo/site/version.php?ver=1", "JSESSIONID", 400, "malformed cookie header"},
    {"unknownCommand", "/tarvo/root/nothing!here.action", "", 404, "no such command"},
    {"outsideTheServers", "/elsewhere?x=1", "", 404, "no such address"},
    {"registrationWithoutUser", "/tarvo/site/register_jw.php?gsnumber=1", "", 400, "registration without a user id"},
    {"ticketMissing", "/tarvo/root/start.action?accid=1&serverid=1&tstamp=1", "", 403, "ticket missing"},
    {"ticketNotHex", "/tarvo/root/start.action?accid=1&serverid=1&tstamp=1&ticket=zz", "", 403, "ticket malformed"},
    {"serverIdOverflows", std::string("/tarvo/root/start.action?accid=1&serverid=99999999999999999999&tstamp=1&ticket=") +
                              std::string(32, 'a'), "", 403, "ticket malformed"},
};

void PrintTo(const BadRequestCase& c, std::ostream* out)
{
    *out << c.name;
}

class StandInBadRequests : public StandInServerTest, public testing::WithParamInterface<BadRequestCase> {};

TEST_P(StandInBadRequests, AreRefusedWithAClearStatusAndTheServerGoesOn)
{
    const BadRequestCase& c = GetParam();
    httplib::Result result = post(c.target, c.cookie);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->body, c.body);

    httplib::Result after = post("/tarvo/site/version.php?ver=1.0");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Requests, StandInBadRequests, testing::ValuesIn(kBadRequests),
                         [](const testing::TestParamInfo<BadRequestCase>& info) { return std::string(info.param.name); });

// --- The campaign's stand-in ----------------------------------------------------------------

class CampaignStandInTest : public StandInServerTest {
protected:
    std::string reply(const std::string& command, const std::string& cookie)
    {
        httplib::Result result = post("/tarvo/root/" + command, cookie);
        if (!result || result->status != 200) return "(no reply)";
        return inflate(result->body);
    }
    static std::string fixture(const std::string& name)
    {
        return "\xEF\xBB\xBF" + support::readFile(support::Harness::fixtureRoot() + name);
    }
    static const char* refusal(const char* message)
    {
        static std::string text;
        text = std::string("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<results><state>0</state><message>") +
               message + "</message></results>\n";
        return text.c_str();
    }
};

TEST_F(CampaignStandInTest, ARouteAnswersItsFilesInTurnAndTheLastOneStays)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/campaign/routes.json"));
    const std::string cookie = openSession();
    for (const char* file : {"ready-12000.xml", "ready-7000.xml", "ready-3000.xml", "ready-0.xml", "ready-0.xml"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(reply("campaign!ready.action?1", cookie), fixture(std::string("campaign/replies/") + file));
    }
}

TEST_F(CampaignStandInTest, OnlyThePartysCreatorMayStartOrDismissIt)
{
    // The creator: the campaign road's player is 1001.
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/campaign/routes.json"));
    std::string cookie = openSession();
    EXPECT_EQ(reply("multiBattle!startWar.action?1", cookie), fixture("campaign/replies/done.xml"));

    // Another player (10086): what the room showed decides nothing.
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/campaign/member-routes.json"));
    cookie = openSession();
    EXPECT_EQ(reply("multiBattle!startWar.action?1", cookie), refusal("只有队长才能进行此操作"));
    EXPECT_EQ(reply("multiBattle!dismiss.action?1", cookie), refusal("只有队长才能进行此操作"));
    EXPECT_EQ(reply("multiBattle!quit.action?1", cookie), fixture("campaign/replies/done.xml"));
}

TEST_F(CampaignStandInTest, GoldIsChargedByTheStandInsPricesAndRefusedWhenShort)
{
    // login.xml's player holds 1028 + 1029 gold; the triple chest costs 1500 here.
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/campaign/member-routes.json"));
    ASSERT_EQ(server_.getGold(), 2057);
    const std::string cookie = openSession();
    EXPECT_EQ(reply("campaign!openBx.action?mode=2&1", cookie), fixture("campaign/replies/openBx.xml"));
    EXPECT_EQ(server_.getGold(), 557);
    EXPECT_EQ(reply("campaign!openBx.action?mode=2&1", cookie), refusal("金币不足"));
    EXPECT_EQ(server_.getGold(), 557);
    // The plain opening costs nothing.
    EXPECT_EQ(reply("campaign!openBx.action?mode=0&1", cookie), fixture("campaign/replies/openBx.xml"));
    EXPECT_EQ(server_.getGold(), 557);
}

TEST_F(CampaignStandInTest, ARouteAnswersTheFileOfTheLastOfItsRoutesAnswered)
{
    // The silver-mine battle's refresh follows the move, the raid and the detection.
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/silver/routes.json"));
    const std::string cookie = openSession();
    EXPECT_EQ(reply("miner!refresh.action?1", cookie), fixture("resources/silverbattle/replies/refresh.xml"));
    reply("miner!move.action?x=2&y=3&useToken=0&1", cookie);
    EXPECT_EQ(reply("miner!refresh.action?2", cookie), fixture("road/silver/refreshMoved.xml"));
    reply("miner!detect.action?1", cookie);
    EXPECT_EQ(reply("miner!refresh.action?3", cookie), fixture("resources/silverbattle/replies/refreshEnded.xml"));
    // A route answered later but listed earlier does not take its place back.
    reply("miner!move.action?x=1&y=5&useToken=0&2", cookie);
    EXPECT_EQ(reply("miner!refresh.action?4", cookie), fixture("resources/silverbattle/replies/refreshEnded.xml"));
}

// --- The legion war's stand-in -------------------------------------------------------------

using LegionWarStandInTest = CampaignStandInTest;

// The team's commands as the stand-in's own record decides them: routes.json's team is led by
// the road's player (10086), member-routes.json's by another (10087). Every case starts from a
// balance of 20 gold unless it says otherwise; the cooldown costs 20 at the stand-in's price.
struct TeamCommandCase {
    const char* name;
    const char* routes;
    const char* command;
    int goldBefore;
    const char* answer;  // the fixture answered, or empty where refused
    const char* refusal;
    int goldAfter;
};

const TeamCommandCase kTeamCommandCases[] = {
    {"leaderStartsTheWar", "routes.json", "resWar!starWar", 20, "road/legionWar/started.xml", "", 20},
    {"leaderCancelsTheWar", "routes.json", "resWar!cancelWar", 20, "road/legionWar/started.xml", "", 20},
    {"leaderSendsTheTeamToBattle", "routes.json", "multiBattle!battle", 20, "legionbattle/replies/battle.xml", "", 20},
    {"leaderDismissesTheTeam", "routes.json", "multiBattle!dismiss", 20, "legionbattle/replies/done.xml", "", 20},
    {"memberStartsTheWar", "member-routes.json", "resWar!starWar", 20, "", "只有队长才能进行此操作", 20},
    {"memberCancelsTheWar", "member-routes.json", "resWar!cancelWar", 20, "", "只有队长才能进行此操作", 20},
    {"memberSendsTheTeamToBattle", "member-routes.json", "multiBattle!battle", 20, "", "只有队长才能进行此操作", 20},
    {"memberDismissesTheTeam", "member-routes.json", "multiBattle!dismiss", 20, "", "只有队长才能进行此操作", 20},
    {"cooldownQuoteIsFree", "routes.json", "battle!cdRecover", 20, "legionbattle/replies/cdRecover.xml", "", 20},
    {"cooldownBoughtAtTheStandInsPrice", "routes.json", "battle!cdRecoverConfirm", 20,
     "legionbattle/replies/done.xml", "", 0},
    {"cooldownBoughtByAMember", "member-routes.json", "battle!cdRecoverConfirm", 25,
     "legionbattle/replies/done.xml", "", 5},
    {"cooldownOneGoldShort", "routes.json", "battle!cdRecoverConfirm", 19, "", "金币不足", 19},
    {"cooldownWithNoGold", "routes.json", "battle!cdRecoverConfirm", 0, "", "金币不足", 0},
};

void PrintTo(const TeamCommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class LegionTeamStandInTest : public CampaignStandInTest, public testing::WithParamInterface<TeamCommandCase> {};

TEST_P(LegionTeamStandInTest, AnswersOnlyWhatTheLoggedInPlayerMayDoAndCanPayFor)
{
    const TeamCommandCase& c = GetParam();
    ASSERT_TRUE(startServer(host::FaultPlan(), std::string("road/legionWar/") + c.routes));
    const std::string cookie = openSession();
    server_.setGold(c.goldBefore);
    const std::string answered = reply(std::string(c.command) + ".action?1", cookie);
    if (*c.answer) {
        EXPECT_EQ(answered, fixture(c.answer));
    } else {
        EXPECT_EQ(answered, refusal(c.refusal));
    }
    EXPECT_EQ(server_.getGold(), c.goldAfter);
}

INSTANTIATE_TEST_SUITE_P(Commands, LegionTeamStandInTest, testing::ValuesIn(kTeamCommandCases),
                         [](const testing::TestParamInfo<TeamCommandCase>& info) { return std::string(info.param.name); });

TEST_F(LegionWarStandInTest, GoldInspirationIsChargedByTheStandInAndRefusedWhenShort)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/legionWar/routes.json"));
    const std::string cookie = openSession();
    server_.setGold(30);
    EXPECT_EQ(reply("inspire.action?inspireType=2&1", cookie), fixture("road/legionWar/inspired.xml"));
    EXPECT_EQ(server_.getGold(), 10);
    EXPECT_EQ(reply("inspire.action?inspireType=2&2", cookie), refusal("金币不足"));
    EXPECT_EQ(server_.getGold(), 10);
    // Merit inspiration costs no gold.
    EXPECT_EQ(reply("inspire.action?inspireType=1&3", cookie), fixture("road/legionWar/inspired.xml"));
    EXPECT_EQ(server_.getGold(), 10);
}

// --- The sites' stand-in -------------------------------------------------------------------

using SitesStandInTest = CampaignStandInTest;

TEST_F(SitesStandInTest, TheLocalPowersIdIsRefusedForAPlayersSite)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/sites/routes.json"));
    const std::string cookie = openSession();
    const std::string taken = fixture("resources/sites/replies/attackCity.xml");
    // Mine 1 is the local power's, mine 3 a player's ("地方势力军" is a player's name).
    EXPECT_EQ(reply("area!attackCity.action?areaId=3&scopeId=1&toCityId=1&id=-1&1", cookie), taken);
    EXPECT_EQ(reply("area!attackCity.action?areaId=3&scopeId=1&toCityId=3&id=-1&1", cookie),
              refusal("该资源已被玩家占领"));
    EXPECT_EQ(reply("area!attackCity.action?areaId=3&scopeId=1&toCityId=3&id=600&1", cookie), taken);
    EXPECT_EQ(reply("area!attackCity.action?areaId=3&scopeId=1&toCityId=42&id=-1&1", cookie), refusal("没有这个资源"));
}

// --- The social road's stand-in ------------------------------------------------------------

using SocialStandInTest = CampaignStandInTest;

TEST_F(SocialStandInTest, ChatPollIsQuietOnEveryRoadAndTheSocialRoadListsItsRows)
{
    std::string cookie = openSession();
    EXPECT_EQ(reply("chat.action?channel=1%2C2&time=0&length=30&1", cookie), fixture("road/chatQuiet.xml"));

    ASSERT_TRUE(startServer(host::FaultPlan(), "road/social/routes.json"));
    cookie = openSession();
    EXPECT_EQ(reply("chat.action?channel=1%2C2&time=0&length=30&1", cookie), fixture("social/replies/chatLog.xml"));
    EXPECT_EQ(reply("chat!send.action?channel=3&contant=a&1", cookie), fixture("social/replies/chatSent.xml"));
}

// The mail box reloads from its first page after a mail was read: each page is answered by the
// page asked, not by how often the list was asked for.
TEST_F(SocialStandInTest, MailListIsAnsweredByThePageAsked)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/social/routes.json"));
    const std::string cookie = openSession();
    const struct {
        const char* page;
        const char* file;
    } asked[] = {
        {"0", "roadMailPage0.xml"}, {"1", "roadMailPage1.xml"}, {"0", "roadMailPage0.xml"},
        {"7", "roadMailPage1.xml"},  // past the last page: the last
        {"x", "roadMailPage0.xml"},  // no page number: the first
    };
    for (const auto& row : asked) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(reply(std::string("mail!getMailList.action?currentPage=") + row.page + "&1", cookie),
                  fixture(std::string("mail/replies/") + row.file));
    }
}

// The legion list's detail is answered by the legion asked, as the server would; a legion the
// list does not hold is refused.
TEST_F(SocialStandInTest, LegionDetailIsAnsweredByTheLegionAsked)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/social/routes.json"));
    const std::string cookie = openSession();
    const struct {
        const char* legion;
        const char* file;  // null: refused
    } asked[] = {
        {"1", "road/social/legion1.xml"}, {"2", "mail/replies/legionDetail.xml"}, {"7", "road/social/legion7.xml"},
        {"1", "road/social/legion1.xml"}, {"8", nullptr}, {"", nullptr},
    };
    for (const auto& row : asked) {
        SCOPED_TRACE(row.legion);
        EXPECT_EQ(reply(std::string("legion!getLegionDetail.action?legionId=") + row.legion + "&1", cookie),
                  row.file ? fixture(row.file) : std::string(refusal("军团不存在")));
    }
    EXPECT_EQ(reply("legion!getLegionDetail.action?1", cookie), refusal("军团不存在"));
}

TEST_F(CampaignStandInTest, AChangeOfEquipmentIsRefusedWithoutItsItemAndGeneral)
{
    const std::string cookie = openSession();
    const struct {
        const char* name;
        const char* query;
        const char* refused;  // null: answered
    } cases[] = {
        {"no general", "storeId=601&1", "缺少参数 generalId"},
        {"an empty general", "storeId=601&generalId=&1", "缺少参数 generalId"},
        {"a general that is no number", "storeId=601&generalId=11x&1", "缺少参数 generalId"},
        {"no item", "generalId=11&1", "缺少参数 storeId"},
        {"both", "storeId=601&generalId=11&1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reply(std::string("equip!changeEquip.action?") + c.query, cookie),
                  c.refused ? refusal(c.refused) : fixture("road/changeEquip.xml"));
    }
}

// --- The tasks' stand-in -------------------------------------------------------------------

using TasksStandInTest = CampaignStandInTest;

TEST_F(TasksStandInTest, TheGoldCompletionIsChargedAtTheStandInsOwnPriceOnceATaskIsChosen)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/tasks/routes.json"));
    ASSERT_EQ(server_.getGold(), 2057);
    const std::string cookie = openSession();
    EXPECT_EQ(reply("task!goldDonePerdayTask.action?1", cookie), refusal("没有进行中的任务"));
    EXPECT_EQ(server_.getGold(), 2057);
    EXPECT_EQ(reply("task!choosePerdayTask.action?taskId=32&1", cookie), fixture("road/tasks/done.xml"));
    // The chosen task's page data names 20 gold.
    EXPECT_EQ(reply("task!goldDonePerdayTask.action?2", cookie), fixture("tasks/replies/dailyDone.xml"));
    EXPECT_EQ(server_.getGold(), 2037);
}

TEST_F(TasksStandInTest, AGoldCompletionShortOfThePriceOrAtAnotherPriceIsRefused)
{
    const struct {
        const char* name;
        int gold;
        const char* query;
        const char* refused;  // null: accepted
        int goldAfter;
    } cases[] = {
        {"balance one short", 19, "1", "金币不足", 19},
        {"balance just enough", 20, "1", nullptr, 0},
        {"a price under the stand-in's", 2057, "gold=5&1", "价格不符，请重新确认", 2057},
        {"a price over it", 2057, "gold=200&1", "价格不符，请重新确认", 2057},
        {"a price that is no number", 2057, "gold=20x&1", "价格不符，请重新确认", 2057},
        {"the stand-in's own price", 2057, "gold=20&1", nullptr, 2037},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startServer(host::FaultPlan(), "road/tasks/routes.json"));
        const std::string cookie = openSession();
        reply("task!choosePerdayTask.action?taskId=32&1", cookie);
        server_.setGold(c.gold);
        EXPECT_EQ(reply(std::string("task!goldDonePerdayTask.action?") + c.query, cookie),
                  c.refused ? refusal(c.refused) : fixture("tasks/replies/dailyDone.xml"));
        EXPECT_EQ(server_.getGold(), c.goldAfter);
    }
}

TEST_F(TasksStandInTest, TheListsAfterACommandAreChosenByTheCommandsAnswered)
{
    ASSERT_TRUE(startServer(host::FaultPlan(), "road/tasks/routes.json"));
    const std::string cookie = openSession();
    EXPECT_EQ(reply("task.action?1", cookie), fixture("tasks/replies/oneTask.xml"));
    EXPECT_EQ(reply("secretary.action?1", cookie), fixture("tasks/replies/secretary.xml"));
    reply("task!done.action?taskId=1&1", cookie);
    reply("secretary!addTask.action?tid=1&1", cookie);
    EXPECT_EQ(reply("task.action?2", cookie), fixture("tasks/replies/threeTasks.xml"));
    EXPECT_EQ(reply("secretary.action?2", cookie), fixture("road/tasks/secretaryTaxed.xml"));
}

TEST_F(StandInServerTest, APortAlreadyTakenIsReportedInOneLine)
{
    host::StandInServer second;
    harness_.clearLog();
    EXPECT_FALSE(second.start(support::Harness::fixtureRoot(), server_.getPort()));
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_EQ(harness_.logLines()[0],
              "stand-in: port " + std::to_string(server_.getPort()) + " on 127.0.0.1 is already taken");
}

TEST_F(StandInServerTest, MissingRoutesFileStopsTheStart)
{
    host::StandInServer other;
    harness_.clearLog();
    EXPECT_FALSE(other.start(harness_.writablePath()));
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_EQ(harness_.logLines()[0].rfind("stand-in: routes not readable", 0), 0u);
}

TEST_F(StandInServerTest, EachFaultHitsItsRouteOnceThenTheRouteAnswersAgain)
{
    host::FaultPlan faults;
    faults.errorRoute = "root/server!getPlayerInfoByUserId.action";
    faults.truncatedRoute = "root/server!getPlayerInfoByUserId.action";
    faults.lateRoute = "site/version.php";
    faults.lateSeconds = 0.05;
    ASSERT_TRUE(startServer(faults));
    const std::string cookie = openSession();

    httplib::Result first = post(kPlayerInfo, cookie);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 500);
    httplib::Result second = post(kPlayerInfo, cookie);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(inflate(second->body), "");  // cut short: it does not inflate
    httplib::Result third = post(kPlayerInfo, cookie);
    ASSERT_TRUE(third);
    EXPECT_NE(inflate(third->body), "");

    httplib::Result late = post("/tarvo/site/version.php?ver=1.0");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->status, 200);

    std::vector<std::string> notes;
    for (const host::SeenRequest& seen : server_.getSeenRequests()) notes.push_back(seen.route + " " + seen.note);
    EXPECT_EQ(notes, (std::vector<std::string>{"root/start.action ",
                                               "root/server!getPlayerInfoByUserId.action fault: internal error",
                                               "root/server!getPlayerInfoByUserId.action fault: truncated",
                                               "root/server!getPlayerInfoByUserId.action ",
                                               "site/version.php fault: late"}));
}

TEST_F(StandInServerTest, ReportsTheFaultsItServedInTheirOrderAndNoneWhoseRouteWasNotAsked)
{
    host::FaultPlan faults;
    faults.lateRoute = "site/version.php";
    faults.lateSeconds = 0.05;
    faults.errorRoute = "root/server!getPlayerInfoByUserId.action";
    faults.truncatedRoute = "root/chat.action";
    ASSERT_TRUE(startServer(faults));
    EXPECT_TRUE(server_.getServedFaults().empty());

    const std::string cookie = openSession();
    ASSERT_TRUE(post(kPlayerInfo, cookie));
    ASSERT_TRUE(post(kPlayerInfo, cookie));
    ASSERT_TRUE(post("/tarvo/site/version.php?ver=1.0"));

    std::vector<std::string> served;
    for (const host::ServedFault& fault : server_.getServedFaults()) served.push_back(fault.kind + " " + fault.route);
    EXPECT_EQ(served, (std::vector<std::string>{"error root/server!getPlayerInfoByUserId.action",
                                                "late site/version.php"}));
}

// The world road's routes: what the stand-in allows of the world maps' commands.
class StandInServerWorldTest : public StandInServerTest {
protected:
    void SetUp() override { ASSERT_TRUE(startServer(host::FaultPlan(), "road/routesWorld.json")); }

    // The reply to a world command in a fresh session; "" when it was not answered.
    std::string command(const std::string& target)
    {
        const std::string cookie = openSession();
        httplib::Result result = post("/tarvo/root/" + target, cookie);
        return result && result->status == 200 ? inflate(result->body) : "";
    }
};

struct WorldRuleCase {
    const char* name;
    const char* target;
    bool hasOffice;
    const char* refusal;  // null: allowed
};

// The stand-in's player: three hours of cooldown still to run, five attack tokens.
const WorldRuleCase kWorldRuleCases[] = {
    {"ClearingTheHoursLeft", "world!recoverNewAreaTranferCD.action?attTokenNum=3&1400000000123", true, nullptr},
    {"ClearingMoreHoursThanLeft", "world!recoverNewAreaTranferCD.action?attTokenNum=4&1400000000123", true, "攻击令数量不对"},
    {"ClearingNoHours", "world!recoverNewAreaTranferCD.action?attTokenNum=0&1400000000123", true, "攻击令数量不对"},
    {"ClearingANonNumber", "world!recoverNewAreaTranferCD.action?attTokenNum=2x&1400000000123", true, "攻击令数量不对"},
    {"AnApplicationAsOneValue", "world!applyToNewArea.action?appInfo=a%26b%3Dc&1400000000123", true, nullptr},
    {"AnApplicationSplitIntoParameters", "world!applyToNewArea.action?appInfo=a&b=c&1400000000123", true, "申请内容不对"},
    {"AnApprovalWithAnOffice", "world!passNewAreaApply.action?applyId=9&1400000000123", true, nullptr},
    {"AnApprovalWithoutAnOffice", "world!passNewAreaApply.action?applyId=9&1400000000123", false, "您没有权限"},
    {"ANationTokenWithoutAnOffice", "world!useNewAreaNationToken.action?areaId=6&nationTokenId=1&1400000000123", false,
     "您没有权限"},
};

class StandInServerWorldRuleTest : public StandInServerWorldTest, public testing::WithParamInterface<WorldRuleCase> {};

TEST_P(StandInServerWorldRuleTest, WorldCommandsGoAheadOnlyWithinWhatThePlayerMay)
{
    host::StandInServer::WorldPlayer player;
    player.hasOffice = GetParam().hasOffice;
    server_.setWorldPlayer(player);
    const std::string reply = command(GetParam().target);
    ASSERT_FALSE(reply.empty());
    if (GetParam().refusal) {
        EXPECT_NE(reply.find(std::string("<msg>") + GetParam().refusal + "</msg>"), std::string::npos) << reply;
    } else {
        EXPECT_EQ(reply.find("<msg>"), std::string::npos) << reply;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, StandInServerWorldRuleTest, testing::ValuesIn(kWorldRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInServerWorldTest, PurchasesAreChargedByTheStandInsOwnPricesAndRefusedWhenShort)
{
    // worldPlayer.xml's player holds 1028 + 1029 gold; its carriage upgrade costs 1084.
    ASSERT_EQ(server_.getGold(), 2057);
    EXPECT_EQ(command("world!buyMaxNewAreaTokenNum.action?1400000000123").find("<msg>"), std::string::npos);
    EXPECT_EQ(server_.getGold(), 2007) << "the first slot: 50";
    EXPECT_EQ(command("world!buyMaxNewAreaTokenNum.action?1400000000124").find("<msg>"), std::string::npos);
    EXPECT_EQ(server_.getGold(), 1907) << "the second: 100";
    EXPECT_EQ(command("world!buyMaxTransferCD.action?1400000000125").find("<msg>"), std::string::npos);
    EXPECT_EQ(server_.getGold(), 823);
    EXPECT_NE(command("world!buyMaxTransferCD.action?1400000000126").find("<msg>金币不足</msg>"), std::string::npos);
    EXPECT_EQ(server_.getGold(), 823) << "a refused purchase costs nothing";
}

// The region map's routes on the world road: what the stand-in allows of its attacks, payments,
// investments, histories and replays. Its player: 10086, 2057 gold, 1054 attack orders.
class StandInServerRegionTest : public StandInServerWorldTest {
protected:
    void SetUp() override
    {
        StandInServerWorldTest::SetUp();
        cookie_ = openSession();
    }

    std::string region(const std::string& target)
    {
        httplib::Result result = post("/tarvo/root/" + target, cookie_);
        return result && result->status == 200 ? inflate(result->body) : "";
    }

    static bool refused(const std::string& reply, const std::string& why)
    {
        return reply.find("<state>0</state><message>" + why + "</message>") != std::string::npos;
    }

    void cooldownPaid()
    {
        host::StandInServer::RegionPlayer player = server_.getRegionPlayer();
        player.orderCooldown = false;
        server_.setRegionPlayer(player);
    }

    std::string cookie_;
};

TEST_F(StandInServerRegionTest, TheQuotedCooldownPriceIsChargedOnceAndTheAttackThenGoes)
{
    const char attack[] = "world!attackOtherAreaCity.action?cityId=16&scopeId=3&areaId=7&1400000000123";
    EXPECT_TRUE(refused(region(attack), "军令还没有冷却"));
    EXPECT_NE(region("battle!cdRecover.action?1400000000123").find("<cost>30</cost>"), std::string::npos);
    EXPECT_EQ(server_.getGold(), 2057);
    EXPECT_FALSE(refused(region("battle!cdRecoverConfirm.action?1400000000123"), "金币不足"));
    EXPECT_EQ(server_.getGold(), 2027);
    EXPECT_FALSE(server_.getRegionPlayer().orderCooldown);
    EXPECT_NE(region(attack).find("<battlereport>"), std::string::npos);
    // The quote is spent: a second confirmation charges nothing more.
    EXPECT_TRUE(refused(region("battle!cdRecoverConfirm.action?1400000000123"), "请先确认花费"));
    EXPECT_EQ(server_.getGold(), 2027);
}

TEST_F(StandInServerRegionTest, AConfirmationWithoutAQuoteIsRefused)
{
    EXPECT_TRUE(refused(region("battle!cdRecoverConfirm.action?1400000000123"), "请先确认花费"));
    EXPECT_TRUE(server_.getRegionPlayer().orderCooldown);
    EXPECT_EQ(server_.getGold(), 2057);
}

TEST_F(StandInServerRegionTest, APriceThePlayerCannotPayIsRefusedAndTheCooldownStays)
{
    server_.setGold(29);
    region("battle!cdRecover.action?1400000000123");
    EXPECT_TRUE(refused(region("battle!cdRecoverConfirm.action?1400000000123"), "金币不足"));
    EXPECT_EQ(server_.getGold(), 29);
    EXPECT_TRUE(server_.getRegionPlayer().orderCooldown);
    EXPECT_TRUE(refused(region("world!attackOtherAreaCity.action?cityId=16&scopeId=3&areaId=7&1400000000123"),
                        "军令还没有冷却"));
}

struct RegionRuleCase {
    const char* name;
    const char* target;
    const char* refusal;  // null: allowed
};

const RegionRuleCase kRegionRuleCases[] = {
    {"OneAutomaticAttack", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&times=1&1400000000123", nullptr},
    {"EveryOrder", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&times=1054&1400000000123", nullptr},
    {"MoreTimesThanOrders", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&times=1055&1400000000123",
     "扫讨次数不对"},
    {"NoTimes", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&times=0&1400000000123", "扫讨次数不对"},
    {"TimesNotANumber", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&times=-3&1400000000123",
     "扫讨次数不对"},
    {"TimesMissing", "world!startAutoAttack.action?cityId=16&scopeId=3&areaId=7&1400000000123", "扫讨次数不对"},
    {"FirstInvestment", "world!investArea.action?areaId=7&investType=1&1400000000123", nullptr},
    {"LastInvestment", "world!investArea.action?areaId=7&investType=3&1400000000123", nullptr},
    {"FourthInvestment", "world!investArea.action?areaId=7&investType=4&1400000000123", "投资类型不对"},
    {"InvestmentWithoutAType", "world!investArea.action?areaId=7&1400000000123", "投资类型不对"},
    {"OwnHistory", "world!getAttackHistory.action?playerId=10086&1400000000123", nullptr},
    {"HistoryOfACityAttackedAutomatically", "world!getAttackHistory.action?playerId=601&1400000000123", nullptr},
    {"HistoryOfAnotherPlayer", "world!getAttackHistory.action?playerId=602&1400000000123", "只能查看自己的记录"},
    {"HistoryWithoutAPlayer", "world!getAttackHistory.action?1400000000123", "只能查看自己的记录"},
    {"OwnAutomaticAttackReport", "fight.action?id=a17&1400000000123", nullptr},
    {"OwnChallengeReport", "fight.action?id=r2&1400000000123", nullptr},
    {"ReportOfOthers", "fight.action?id=r9&1400000000123", "只能查看自己的战报"},
    {"ReportWithoutAnId", "fight.action?1400000000123", "只能查看自己的战报"},
};

class StandInServerRegionRuleTest : public StandInServerRegionTest, public testing::WithParamInterface<RegionRuleCase> {};

TEST_P(StandInServerRegionRuleTest, RegionCommandsGoAheadOnlyWithinWhatThePlayerMay)
{
    cooldownPaid();
    const std::string reply = region(GetParam().target);
    ASSERT_FALSE(reply.empty());
    if (GetParam().refusal) {
        EXPECT_TRUE(refused(reply, GetParam().refusal)) << reply;
    } else {
        EXPECT_EQ(reply.find("<state>0</state>"), std::string::npos) << reply;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, StandInServerRegionRuleTest, testing::ValuesIn(kRegionRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// --- The shop's stand-in -------------------------------------------------------------------

class ShopStandInTest : public CampaignStandInTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startServer(host::FaultPlan(), "road/shop/routes.json"));
        server_.setAccount("900001");
    }
};

struct NoteCase {
    const char* name;
    const char* note;
    int credited;  // gold, by the stand-in's price table: 10 a unit, the full purchase 10 units
};

// The road's player is 10086, owned by the account 900001.
const NoteCase kNoteCases[] = {
    {"OwnersNote", "900001#2#jw#10086#曹孟德", 100},
    {"EscapedNameStaysOneField", "900001#2#jw#10086#曹%23孟%25德", 100},
    {"AnotherAccount", "900002#2#jw#10086#曹孟德", 0},
    {"AnotherPlayer", "900001#2#jw#10087#曹孟德", 0},
    {"FieldAddedByAHash", "900001#2#jw#10086#曹#10086", 0},
    {"TypedAmountOfTwelve", "900001#2#jw 12", 120},
    {"ChosenAmountOfSixty", "900001#2#jw 60", 600},
    {"AmountOfAnotherAccount", "900002#2#jw 60", 0},
    {"AmountOfNothing", "900001#2#jw 0", 0},
    {"AmountNotANumber", "900001#2#jw 6x", 0},
    {"AmountWithoutItsSpace", "900001#2#jw60", 0},
    {"AmountPastTheTable", "900001#2#jw 100001", 0},
    {"BadEscape", "900001%41#2#jw#10086#曹孟德", 0},
};

class ShopStandInNoteTest : public ShopStandInTest, public testing::WithParamInterface<NoteCase> {};

TEST_P(ShopStandInNoteTest, GoldIsCreditedOnlyForTheAccountThatOwnsTheNotesPlayer)
{
    std::string why;
    EXPECT_EQ(server_.creditPurchase(GetParam().note, why), GetParam().credited) << why;
    EXPECT_EQ(server_.getCreditedGold(), GetParam().credited);
    const std::string record = reply("server!getPlayerInfoByUserId.action?1", openSession());
    // road/player.xml holds 1029 paid gold.
    EXPECT_NE(record.find("<user_gold>" + std::to_string(1029 + GetParam().credited) + "</user_gold>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Notes, ShopStandInNoteTest, testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The food trades by the stand-in's own numbers: the market reply's 2.5 silver a food (5.00 at
// the black market) and its quota of 3,000 with 1,250 traded; the road player's 1,025 silver,
// 1,026 food, 800,000 food and 900,000 silver of room.
struct FoodCase {
    const char* name;
    const char* command;
    const char* refusal;  // null: the trade goes ahead
};

const FoodCase kFoodCases[] = {
    {"BuyAHundred", "food!buyFood.action?num=100&1", nullptr},
    {"BuyAllTheSilverPays", "food!buyFood.action?num=400&1", nullptr},
    {"BuyAtTheMarketsPrice", "food!buyFood.action?num=100&price=2.5&1", nullptr},
    {"BuyPastTheSilver", "food!buyFood.action?num=500&1", "银币不足"},
    {"BuyAtAPriceOfTheClients", "food!buyFood.action?num=100&price=2&1", "价格不符，请重新确认"},
    {"BuyNoHundreds", "food!buyFood.action?num=150&1", "购买数量有误"},
    {"BuyNothing", "food!buyFood.action?num=0&1", "购买数量有误"},
    {"BuyANegativeAmount", "food!buyFood.action?num=-100&1", "购买数量有误"},
    {"BuyAnAmountInOtherWriting", "food!buyFood.action?num=1e3&1", "购买数量有误"},
    {"BuyWithoutAnAmount", "food!buyFood.action?num=&1", "购买数量有误"},
    {"BlackMarketAllTheSilverPays", "food!buyBlackMarketFood.action?num=200&1", nullptr},
    {"BlackMarketAtItsDoublePrice", "food!buyBlackMarketFood.action?num=100&price=5.00&1", nullptr},
    {"BlackMarketAtTheDaysPrice", "food!buyBlackMarketFood.action?num=100&price=2.5&1", "价格不符，请重新确认"},
    {"BlackMarketPastTheSilver", "food!buyBlackMarketFood.action?num=300&1", "银币不足"},
    {"SellWhatIsHeld", "food!sellFood.action?num=1000&1", nullptr},
    {"SellMoreThanIsHeld", "food!sellFood.action?num=1100&1", "粮食不足"},
    {"SellAtAPriceOfTheClients", "food!sellFood.action?num=100&price=3&1", "价格不符，请重新确认"},
    {"SellNoHundreds", "food!sellFood.action?num=50&1", "出售数量有误"},
};

class ShopStandInFoodTest : public ShopStandInTest, public testing::WithParamInterface<FoodCase> {};

TEST_P(ShopStandInFoodTest, FoodChangesHandsOnlyWithinTheStandInsOwnNumbers)
{
    const std::string answer = reply(GetParam().command, openSession());
    const bool selling = std::string(GetParam().command).find("sellFood") != std::string::npos;
    if (GetParam().refusal) {
        EXPECT_EQ(answer, refusal(GetParam().refusal));
    } else {
        EXPECT_NE(answer.find(selling ? "<message>出售成功</message>" : "<message>购买成功</message>"), std::string::npos)
            << answer;
        EXPECT_NE(answer.find("<playerupdateinfo>"), std::string::npos) << answer;
    }
}

INSTANTIATE_TEST_SUITE_P(Trades, ShopStandInFoodTest, testing::ValuesIn(kFoodCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trade's reply as the stand-in answers it: its file with the player's silver and food now.
std::string traded(const std::string& file, int silver, int food)
{
    const std::string text = support::readFile(support::Harness::fixtureRoot() + file);
    const size_t close = text.rfind("</results>");
    return "\xEF\xBB\xBF" + text.substr(0, close) + "<playerupdateinfo><copper>" + std::to_string(silver) +
           "</copper><food>" + std::to_string(food) + "</food></playerupdateinfo>" + text.substr(close);
}

// The market reply with the food traded today.
std::string market(int traded)
{
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- The food market's day: 2.5 silver a food, a quota of 3,000 with 1,250 traded. -->\n"
           "<results><state>1</state><price>2.5</price><maxtrade>3000</maxtrade><crutrade>" +
           std::to_string(traded) + "</crutrade></results>\n";
}

TEST_F(ShopStandInTest, EachFoodTradeMovesTheSilverFoodAndQuotaItCounts)
{
    const std::string cookie = openSession();
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), fixture("shop/replies/foodMarket.xml"));
    // 1,000 food sold: 2,500 silver more (3,525), 26 food left, 750 of the quota.
    EXPECT_EQ(reply("food!sellFood.action?num=1000&1", cookie), traded("shop/replies/foodSold.xml", 3525, 26));
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), market(2250));
    EXPECT_EQ(reply("food!sellFood.action?num=100&1", cookie), refusal("粮食不足"));
    // 700 bought for 1,750 silver: 1,775 left, 50 of the quota.
    EXPECT_EQ(reply("food!buyFood.action?num=700&1", cookie), traded("shop/replies/foodBought.xml", 1775, 726));
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), market(2950));
    EXPECT_EQ(reply("food!buyFood.action?num=100&1", cookie), refusal("购买数量有误")) << "the quota is used";
    // The black market has no quota: 300 for 1,500 silver, 275 left.
    EXPECT_EQ(reply("food!buyBlackMarketFood.action?num=300&1", cookie), traded("shop/replies/foodBought.xml", 275, 1026));
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), market(2950));
    EXPECT_EQ(reply("food!buyBlackMarketFood.action?num=100&1", cookie), refusal("银币不足"));
}

// The road's purchase: 100 food for 250 silver, and the market and the player after it.
TEST_F(ShopStandInTest, TheMarketAndThePlayerAfterAHundredFoodAreTheCountedOnes)
{
    const std::string cookie = openSession();
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), market(1250));
    EXPECT_EQ(reply("food!buyFood.action?num=100&1", cookie), traded("shop/replies/foodBought.xml", 775, 1126));
    EXPECT_EQ(reply("food!getFoodMarket.action?1", cookie), market(1350));
}

// The trade and weaving commands the stand-in prices itself. The road's player holds 1,025
// silver and 2,057 gold; the commission's merchants 1, 2 and 6 cost 1,000, 5,000 and 20,000
// silver with gold offered; the weavers' refresh costs 20 gold, the first refresh being used; the
// trade page's board holds the merchants 1, 3, 5, 0 and 13 and prices a refresh of its merchants
// at 5 gold and more trades at 10; the workshop weaves the cloths 37 and 40 for 400 and 900
// silver; the raw-jade offers 31 and 32 cost 130 and 125 silver.
struct PricedCase {
    const char* name;
    const char* command;
    const char* answer;  // a reply file, or null for a refusal
    const char* refusal;
};

const PricedCase kPricedCases[] = {
    {"MerchantWithinTheSilver", "merchant!trade.action?merchantId=1&allowgold=0&1", "shop/trade/replies/weipaiTrade.xml", ""},
    {"MerchantAtItsOwnPrice", "merchant!trade.action?merchantId=1&allowgold=0&cost=1000&1",
     "shop/trade/replies/weipaiTrade.xml", ""},
    {"GoldAllowedWhereThePageOffersIt", "merchant!trade.action?merchantId=1&allowgold=1&1",
     "shop/trade/replies/weipaiTrade.xml", ""},
    {"MerchantAtAPriceOfTheClients", "merchant!trade.action?merchantId=1&allowgold=0&cost=1&1", nullptr, "价格不符，请重新确认"},
    {"MerchantBeyondTheSilver", "merchant!trade.action?merchantId=2&allowgold=0&1", nullptr, "银币不足"},
    {"MerchantNotOnOffer", "merchant!trade.action?merchantId=3&allowgold=0&1", nullptr, "数据错误"},
    {"MerchantIdNotANumber", "merchant!trade.action?merchantId=1x&allowgold=0&1", nullptr, "数据错误"},
    {"MerchantIdMissing", "merchant!trade.action?allowgold=0&1", nullptr, "数据错误"},
    {"GoldFlagNeitherZeroNorOne", "merchant!trade.action?merchantId=1&allowgold=2&1", nullptr, "数据错误"},
    {"WeaversRefreshAtItsPrice", "make!refreshWeaverAttribute.action?1", "shop/trade/replies/refreshChanged.xml", ""},
    {"WeaversRefreshPostedFree", "make!refreshWeaverAttribute.action?refreshattributecost=0&1", nullptr,
     "价格不符，请重新确认"},
    {"WeaveOfAClothOnOffer", "make!make.action?firstAssPId=501&secondAssPId=502&makeId=37&1",
     "shop/trade/replies/makeWoven.xml", ""},
    {"WeaveOfAClothNotOnOffer", "make!make.action?makeId=38&1", nullptr, "数据错误"},
    {"WeaveWithoutACloth", "make!make.action?makeId=&1", nullptr, "数据错误"},
    {"TradeWithACardOfTheBoard", "trade!trade.action?merchantId=3&1", "shop/trade/replies/tradeProfit.xml", ""},
    {"TradeWithAMerchantOffTheBoard", "trade!trade.action?merchantId=4&1", nullptr, "数据错误"},
    {"TradeWithoutAMerchant", "trade!trade.action?1", nullptr, "数据错误"},
    {"RawJadeAtTheOffersPrice", "gamblingStone!buy.action?id=31&1", "shop/replies/jadeBought.xml", ""},
    {"RawJadeAtAnotherPrice", "gamblingStone!buy.action?id=31&price=120&1", nullptr, "价格不符，请重新确认"},
    {"RawJadeNotOnOffer", "gamblingStone!buy.action?id=33&1", nullptr, "数据错误"},
    {"TradersRefreshedAtTheirPrice", "trade!refreshTrader.action?refreshcost=5&1",
     "shop/trade/replies/tradePageLater.xml", ""},
    {"TradersRefreshPostedFree", "trade!refreshTrader.action?refreshcost=0&1", nullptr, "价格不符，请重新确认"},
    {"TradeTimesBoughtAtTheirPrice", "trade!buyTradeTimes.action?1", "shop/trade/replies/tradePage.xml", ""},
    {"TradeTimesAtAnotherPrice", "trade!buyTradeTimes.action?buytimescost=1&1", nullptr, "价格不符，请重新确认"},
};

class ShopStandInPricedTest : public ShopStandInTest, public testing::WithParamInterface<PricedCase> {};

TEST_P(ShopStandInPricedTest, TheStandInChargesItsOwnPrice)
{
    const std::string answer = reply(GetParam().command, openSession());
    EXPECT_EQ(answer, GetParam().answer ? fixture(GetParam().answer) : std::string(refusal(GetParam().refusal)));
}

INSTANTIATE_TEST_SUITE_P(Commands, ShopStandInPricedTest, testing::ValuesIn(kPricedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopStandInTest, PricedCommandsSpendTheBalanceTheyCharge)
{
    const std::string cookie = openSession();
    // 1,025 silver pays for one commission of merchant 1 and leaves 25.
    EXPECT_EQ(reply("merchant!trade.action?merchantId=1&allowgold=0&1", cookie), fixture("shop/trade/replies/weipaiTrade.xml"));
    EXPECT_EQ(reply("merchant!trade.action?merchantId=1&allowgold=0&1", cookie), refusal("银币不足"));
    const int gold = server_.getGold();
    EXPECT_EQ(reply("make!refreshWeaverAttribute.action?1", cookie), fixture("shop/trade/replies/refreshChanged.xml"));
    EXPECT_EQ(server_.getGold(), gold - 20);
    // The commission left 25 silver: too little for a weave.
    EXPECT_EQ(reply("make!make.action?makeId=37&1", cookie), refusal("银币不足"));
    server_.setGold(19);
    EXPECT_EQ(reply("make!refreshWeaverAttribute.action?1", cookie), refusal("金币不足"));
    EXPECT_EQ(server_.getGold(), 19);
}

TEST_F(ShopStandInTest, TradeGoldAndRawJadeSilverAreChargedAndRefusedWhenShort)
{
    const std::string cookie = openSession();
    // Merchants called anew for 5 gold, more trades for 10.
    server_.setGold(14);
    EXPECT_EQ(reply("trade!refreshTrader.action?1", cookie), fixture("shop/trade/replies/tradePageLater.xml"));
    EXPECT_EQ(server_.getGold(), 9);
    EXPECT_EQ(reply("trade!buyTradeTimes.action?1", cookie), refusal("金币不足"));
    EXPECT_EQ(server_.getGold(), 9);
    // 1,025 silver buys the offer of 125 eight times and leaves 25.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reply("gamblingStone!buy.action?id=32&1", cookie), fixture("shop/replies/jadeBought.xml"));
    }
    EXPECT_EQ(reply("gamblingStone!buy.action?id=32&1", cookie), refusal("银币不足"));
}
