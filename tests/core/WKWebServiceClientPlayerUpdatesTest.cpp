/*
 * Checks how updates in a reply reach the player record, the campaign battle record and the chat
 * panel. A test feeds XML to apply(), which parses it and hands both the dictionary and the parser
 * to updatePlayerInfo(); the test then reads the shared singletons back. Both arguments matter,
 * because the dictionary loses the playerupdateinfo element when that holds a single value. The
 * harness in the fixture starts a test with copper at 0, no chat log and no battle record.
 * Anything a test wants preset, such as a battle record, has to be in place before apply() runs.
 */
#include "core/WKWebServiceClient.h"

#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "social/WKChatPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The root is joined to "player/" with no separator in between, so fixtureRoot() has to end in
// one.
std::string playerFixture(const char* name)
{
    return support::readFile(support::Harness::fixtureRoot() + "player/" + name);
}

// Converts a reply and applies its updates the way the game path does: the text handed to the
// parser, which then stands in for it.
class WKWebServiceClientPlayerUpdatesTest : public testing::Test {
protected:
    // Returns null when the text does not parse, and in that case no update is attempted. Tests
    // that would pass by accident on unparsed input, or that read the reply itself, assert on the
    // result first.
    engine::Dictionary* apply(std::string xml)
    {
        XmlParser parser;
        if (!parser.parse(std::move(xml))) return nullptr;
        engine::Dictionary* reply = parser.getDictionary();
        // The parser goes along with the dictionary because the dictionary alone cannot show that
        // a lone value came from inside playerupdateinfo. The parser therefore has to be still
        // alive at this call.
        WKWebServiceClient::sharedInstance()->updatePlayerInfo(reply, parser);
        return reply;
    }

    WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The rows the chat panel holds, as "channel:name".
    std::vector<std::string> chatRows()
    {
        // An empty result can mean a null log or a log without rows. A test that has to tell the
        // two apart asks getChatLogs() directly.
        std::vector<std::string> rows;
        engine::Array* logs = WKChatPanel::currentChatPanel()->getChatLogs();
        if (!logs) return rows;
        for (engine::Object* object : *logs) {
            auto* row = static_cast<engine::Dictionary*>(object);
            // The channel is read as text, so the number the client put into the row appears as
            // its digits, for example "2:" in front of the name.
            rows.push_back(row->valueForKey("channel")->getString() + ":" + row->valueForKey("name")->getString());
        }
        return rows;
    }

    // Built before the hooks and destroyed after them. googletest makes a new fixture object for
    // every test, so values set in one test do not carry over, which the checks against a copper
    // of 0 rely on.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

// --- Player values ----------------------------------------------------------------------------

struct UpdateRowCase {
    // Printed in the failure trace and not used to find the value. The reader in the same row has
    // to be matched to the key by hand.
    const char* key;
    // One of the two readers is set in a row and the other is null. Lambdas without captures
    // convert to these plain function pointers.
    int (*readInteger)(WKPlayerInfo*);
    engine::String* (*readText)(WKPlayerInfo*);
    // Compared when readInteger is set; the text rows carry a 0 here that is not looked at.
    int expected;
    const char* expectedText;
};

// The values of tests/fixtures/player/update.xml. "vip" (6) follows "showconsumelevel" (2) and
// "atttoken" (9) follows "attacktoken" (8); "inspirestate" and "autoattarmyid" have no getter.
const UpdateRowCase kUpdateRows[] = {
    {"playerlevel", [](WKPlayerInfo* p) { return p->getPlayerlevel(); }, nullptr, 33, nullptr},
    {"copper", [](WKPlayerInfo* p) { return p->getCopper(); }, nullptr, 2002, nullptr},
    {"food", [](WKPlayerInfo* p) { return p->getFood(); }, nullptr, 2003, nullptr},
    {"forces", [](WKPlayerInfo* p) { return p->getForces(); }, nullptr, 2004, nullptr},
    {"sys_gold", [](WKPlayerInfo* p) { return p->getSys_gold(); }, nullptr, 2005, nullptr},
    {"user_gold", [](WKPlayerInfo* p) { return p->getUser_gold(); }, nullptr, 2006, nullptr},
    {"jyungong", [](WKPlayerInfo* p) { return p->getJyungong(); }, nullptr, 2007, nullptr},
    {"prestige", [](WKPlayerInfo* p) { return p->getPrestige(); }, nullptr, 150, nullptr},
    {"skin", [](WKPlayerInfo* p) { return p->getSkin(); }, nullptr, 2009, nullptr},
    {"cityskin", [](WKPlayerInfo* p) { return p->getCityskin(); }, nullptr, 2010, nullptr},
    {"vip", [](WKPlayerInfo* p) { return p->getVip(); }, nullptr, 6, nullptr},
    {"attnum", [](WKPlayerInfo* p) { return p->getAttnum(); }, nullptr, 2013, nullptr},
    {"attednum", [](WKPlayerInfo* p) { return p->getAttednum(); }, nullptr, 2014, nullptr},
    {"nation", [](WKPlayerInfo* p) { return p->getNation(); }, nullptr, 2015, nullptr},
    {"maxtrainnum", [](WKPlayerInfo* p) { return p->getMaxtrainnum(); }, nullptr, 2016, nullptr},
    {"arealevel", [](WKPlayerInfo* p) { return p->getArealevel(); }, nullptr, 2017, nullptr},
    {"year", [](WKPlayerInfo* p) { return p->getYear(); }, nullptr, 2018, nullptr},
    {"season", [](WKPlayerInfo* p) { return p->getSeason(); }, nullptr, 2019, nullptr},
    {"innewarea", [](WKPlayerInfo* p) { return p->getInnewarea(); }, nullptr, 2020, nullptr},
    {"token", [](WKPlayerInfo* p) { return p->getToken(); }, nullptr, 12, nullptr},
    {"maxtoken", [](WKPlayerInfo* p) { return p->getMaxtoken(); }, nullptr, 2022, nullptr},
    {"maxcoin", [](WKPlayerInfo* p) { return p->getMaxCopper(); }, nullptr, 2023, nullptr},
    {"maxfood", [](WKPlayerInfo* p) { return p->getMaxFood(); }, nullptr, 2024, nullptr},
    {"maxforce", [](WKPlayerInfo* p) { return p->getMaxForces(); }, nullptr, 2025, nullptr},
    {"bowlder", [](WKPlayerInfo* p) { return p->getBowlder(); }, nullptr, 2026, nullptr},
    {"maxbowlder", [](WKPlayerInfo* p) { return p->getMaxbowlder(); }, nullptr, 2027, nullptr},
    {"resstate", nullptr, [](WKPlayerInfo* p) { return p->getResState(); }, 0, "1"},
    {"areabattle", nullptr, [](WKPlayerInfo* p) { return p->getAreaBattle(); }, 0, "null"},
    {"deffdata", nullptr, [](WKPlayerInfo* p) { return p->getDeffData(); }, 0, "2|4"},
    {"tokencd", [](WKPlayerInfo* p) { return p->getTokencd(); }, nullptr, 9000, nullptr},
    {"tokencdflag", [](WKPlayerInfo* p) { return p->getTokencdflag(); }, nullptr, 2032, nullptr},
    {"nationbowlderresbattleinfo", [](WKPlayerInfo* p) { return p->getNationbowlderresbattleinfo(); }, nullptr, 2033, nullptr},
    {"atttoken", [](WKPlayerInfo* p) { return p->getAtttoken(); }, nullptr, 9, nullptr},
    {"cityhp", [](WKPlayerInfo* p) { return p->getCityhp(); }, nullptr, 2036, nullptr},
    {"maxcityhp", [](WKPlayerInfo* p) { return p->getMaxCityhp(); }, nullptr, 2037, nullptr},
    {"maxcityhplevel", [](WKPlayerInfo* p) { return p->getMaxCityhplevel(); }, nullptr, 2038, nullptr},
    {"maxcityhpcost", [](WKPlayerInfo* p) { return p->getMaxcityhpcost(); }, nullptr, 2039, nullptr},
    {"nextmaxcityhp", [](WKPlayerInfo* p) { return p->getNextMaxcityhp(); }, nullptr, 2040, nullptr},
    {"extrazhengzhan", [](WKPlayerInfo* p) { return p->getExtrazhengzhan(); }, nullptr, 2041, nullptr},
    {"extranongtian", [](WKPlayerInfo* p) { return p->getExtranongtian(); }, nullptr, 2042, nullptr},
    {"extragongji", [](WKPlayerInfo* p) { return p->getExtragongji(); }, nullptr, 2043, nullptr},
    {"extrayinkuang", [](WKPlayerInfo* p) { return p->getExtrayinkuang(); }, nullptr, 2044, nullptr},
    {"transfercd", [](WKPlayerInfo* p) { return p->getTransfercd(); }, nullptr, 4000, nullptr},
    {"tranferlevel", [](WKPlayerInfo* p) { return p->getTranferlevel(); }, nullptr, 2046, nullptr},
    {"tranfereffect", [](WKPlayerInfo* p) { return p->getTranfereffect(); }, nullptr, 2047, nullptr},
    {"nexttranfereffect", [](WKPlayerInfo* p) { return p->getNexttranfereffect(); }, nullptr, 2048, nullptr},
    {"tranfercdcost", [](WKPlayerInfo* p) { return p->getTranfercdcost(); }, nullptr, 2049, nullptr},
    {"isgeneraleventtime", [](WKPlayerInfo* p) { return p->getWuJiangHuoDong(); }, nullptr, 2050, nullptr},
    {"inspireeffect", [](WKPlayerInfo* p) { return p->getInspireeffect(); }, nullptr, 2052, nullptr},
    {"inspirecd", [](WKPlayerInfo* p) { return p->getInspirecd(); }, nullptr, 2053, nullptr},
    {"autoattarmyflag", [](WKPlayerInfo* p) { return p->getAutoattarmyflag(); }, nullptr, 2055, nullptr},
    {"autoattlefttime", [](WKPlayerInfo* p) { return p->getAutoattlefttime(); }, nullptr, 2056, nullptr},
    {"autoattarmyname", nullptr, [](WKPlayerInfo* p) { return p->getAutoattarmyname(); }, 0, "白马义从"},
    {"autoattpowername", nullptr, [](WKPlayerInfo* p) { return p->getAutoattpowername(); }, 0, "公孙瓒"},
};

TEST_F(WKWebServiceClientPlayerUpdatesTest, EveryKeyOfTheUpdateReachesItsField)
{
    // Without this check a fixture that fails to parse would show up as dozens of wrong values
    // instead of one clear failure.
    ASSERT_NE(apply(playerFixture("update.xml")), nullptr);
    for (const UpdateRowCase& row : kUpdateRows) {
        SCOPED_TRACE(row.key);
        // readText decides which half of the row counts, so a text row may leave readInteger null.
        if (row.readText) {
            engine::String* text = row.readText(player());
            // ends the whole test when it fails, so rows further down go unchecked, whereas a
            // failed EXPECT lets the loop go on.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), row.expectedText);
        } else {
            EXPECT_EQ(row.readInteger(player()), row.expected);
        }
    }
    // The same numbers the table expects for tokencd and transfercd: 9000 and 4000 have to be
    // readable through these second getters too.
    EXPECT_EQ(player()->getWarCD(), 9000);
    EXPECT_EQ(player()->getTransferCD(), 4000);
    EXPECT_FALSE(player()->getHasNewMail());
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, ReplyWithoutUpdatesChangesNothing)
{
    // A value other than the starting 0, so both a reset and a stray write would be noticed. The
    // reply carries copperx, which must not be taken for copper.
    player()->setCopper(40);
    apply("<results><state>1</state><copperx>5</copperx></results>");
    EXPECT_EQ(player()->getCopper(), 40);
    // Null and not merely empty: a reply without chats must not give the panel a list at all.
    EXPECT_EQ(WKChatPanel::currentChatPanel()->getChatLogs(), nullptr);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, EmptyValueIsSkippedAndZeroIsApplied)
{
    // Both fields start at values that differ from 0. The empty copper element leaves 40 alone,
    // while the text "0" is a real value and turns 50 into 0.
    player()->setCopper(40);
    player()->setFood(50);
    apply("<results><state>1</state><playerupdateinfo><copper></copper><food>0</food></playerupdateinfo></results>");
    EXPECT_EQ(player()->getCopper(), 40);
    EXPECT_EQ(player()->getFood(), 0);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, ValueThatIsNotATextIsSkipped)
{
    // copper and resstate get child elements in place of text, two each so that the lifting of a
    // lone value plays no part. The old 40 and "1" have to survive, which covers a number field
    // and a text field.
    player()->setCopper(40);
    player()->setResState(engine::String::create("1"));
    apply("<results><state>1</state><playerupdateinfo><copper><a>1</a><b>2</b></copper>"
          "<resstate><a>1</a><b>2</b></resstate><food>3</food></playerupdateinfo></results>");
    EXPECT_EQ(player()->getCopper(), 40);
    ASSERT_NE(player()->getResState(), nullptr);
    EXPECT_EQ(player()->getResState()->getString(), "1");
    // food comes after the two unusable values and is still applied, so skipping concerns a single
    // key and not the rest of the update.
    EXPECT_EQ(player()->getFood(), 3);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, LaterKeyOfTheSameFieldWins)
{
    // "Later" means the order in which the client applies its keys, not the order in the XML. Here
    // vip (5) stands before showconsumelevel (3) and still wins; atttoken (4) likewise beats
    // attacktoken (7).
    apply("<results><state>1</state><playerupdateinfo><vip>5</vip><showconsumelevel>3</showconsumelevel>"
          "<atttoken>4</atttoken><attacktoken>7</attacktoken></playerupdateinfo></results>");
    EXPECT_EQ(player()->getVip(), 5);
    EXPECT_EQ(player()->getAtttoken(), 4);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, NewMailOfAnyKindSetsTheFlag)
{
    // newmail holds child elements here, which would be skipped for an ordinary value but counts
    // as mail. The copper beside it keeps the update from being a lone value;
    // LoneNewMailIsStillSeen covers that case.
    apply("<results><state>1</state><playerupdateinfo><newmail><count>2</count><from>3</from></newmail>"
          "<copper>1</copper></playerupdateinfo></results>");
    EXPECT_TRUE(player()->getHasNewMail());
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, UpdateThatIsATextIsIgnored)
{
    // The copper of 9 lies directly under results, where a lifted lone value would also end up.
    // Since playerupdateinfo holds the plain text "copper", the 9 belongs to the reply itself and
    // the player stays at 0.
    apply("<results><state>1</state><playerupdateinfo>copper</playerupdateinfo><copper>9</copper></results>");
    EXPECT_EQ(player()->getCopper(), 0);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, NullReplyDoesNothing)
{
    XmlParser parser;
    // A parser with valid content, so the null dictionary is the one unusual input of the first
    // call. The second call uses the form without a parser.
    ASSERT_TRUE(parser.parse("<results/>"));
    WKWebServiceClient::sharedInstance()->updatePlayerInfo(nullptr, parser);
    WKWebServiceClient::sharedInstance()->updatePlayerInfo(nullptr);
    EXPECT_EQ(player()->getCopper(), 0);
}

// --- An update of one value -------------------------------------------------------------------

TEST_F(WKWebServiceClientPlayerUpdatesTest, SingleValueLiftedOutOfItsElementIsStillApplied)
{
    engine::Dictionary* reply = apply(support::replyFixtureText("playerUpdateSingleLeaf.xml"));
    ASSERT_NE(reply, nullptr);
    // Guards the premise of the test: if the conversion kept the element, the copper check below
    // would pass by the ordinary path and the special case would go untested.
    ASSERT_EQ(reply->objectForKey("playerupdateinfo"), nullptr) << "the conversion lifts the lone value";
    EXPECT_EQ(player()->getCopper(), 100);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, LoneNewMailIsStillSeen)
{
    // An empty element is enough to set the flag, unlike an empty copper, which is skipped. It is
    // also the single child, so its presence has to be recognised after the lifting.
    apply("<results><state>1</state><playerupdateinfo><newmail/></playerupdateinfo></results>");
    EXPECT_TRUE(player()->getHasNewMail());
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, LoneValueNamedLikeAReplyKeyIsApplied)
{
    // Two copper values compete for one name once the inner one is lifted: 7 belongs to the reply
    // and 100 to the update. The player must get 100.
    apply("<results><copper>7</copper><playerupdateinfo><copper>100</copper></playerupdateinfo></results>");
    EXPECT_EQ(player()->getCopper(), 100);
}

// --- Campaign battles -------------------------------------------------------------------------

TEST_F(WKWebServiceClientPlayerUpdatesTest, CampaignResultGoesToTheBattleRecordInsteadOfThePlayer)
{
    WKCampaignBattleXmlInfo* campaign = WKCampaignBattleXmlInfo::create();
    // Has to happen before apply(), because the presence of a battle record is what sends the
    // update there and not to the player.
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(campaign);
    // The update does not mention forces. Finding 10 in the snapshot below shows that it starts
    // from the player's current values and takes over the 300 and 20 from the update on top.
    player()->setForces(10);
    apply("<results><state>1</state><playerupdateinfo><campaignresult>胜利</campaignresult><copper>300</copper>"
          "<prestige>20</prestige></playerupdateinfo></results>");

    EXPECT_EQ(player()->getCopper(), 0) << "applied after the playback, not now";
    ASSERT_NE(campaign->getCampaignresult(), nullptr);
    EXPECT_EQ(campaign->getCampaignresult()->getString(), "胜利");
    WKPlayerBattleInfo* snapshot = campaign->getPlayerBattleInfo();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getCopper(), 300);
    EXPECT_EQ(snapshot->getPrestige(), 20);
    EXPECT_EQ(snapshot->getForces(), 10);
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, LoneCampaignResultReachesTheBattleRecord)
{
    // Joins two special cases: the single value is lifted out of playerupdateinfo, and it still
    // has to be recognised as a campaign result for the record.
    WKCampaignBattleXmlInfo* campaign = WKCampaignBattleXmlInfo::create();
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(campaign);
    apply("<results><state>1</state><playerupdateinfo><campaignresult>失败</campaignresult></playerupdateinfo></results>");
    ASSERT_NE(campaign->getCampaignresult(), nullptr);
    EXPECT_EQ(campaign->getCampaignresult()->getString(), "失败");
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, CampaignResultWithoutABattleRecordStillUpdatesThePlayer)
{
    // No record is set here, so there is nothing to hold the values back for: copper becomes 300
    // at once and the mail flag is set.
    apply("<results><state>1</state><playerupdateinfo><campaignresult>胜利</campaignresult><copper>300</copper>"
          "<newmail>1</newmail></playerupdateinfo></results>");
    EXPECT_EQ(player()->getCopper(), 300);
    EXPECT_TRUE(player()->getHasNewMail());
    // The client must not create a record on its own when a campaign result arrives.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo(), nullptr);
}

// --- Chats ------------------------------------------------------------------------------------

TEST_F(WKWebServiceClientPlayerUpdatesTest, LoneChatRowGetsItsChannelAndIsPassedAsAList)
{
    apply(support::replyFixtureText("chatsOne.xml"));
    // chatRows() walks an Array, so a match also shows that the single row was put into a list
    // before it reached the panel.
    EXPECT_EQ(chatRows(), (std::vector<std::string>{"2:孙权"}));
}

TEST_F(WKWebServiceClientPlayerUpdatesTest, ChannelsArriveInTheirFixedOrder)
{
    // The XML order is private, team, server, nation, on purpose unlike the expected one. The rows
    // name no channel; the number comes from the element around them: server 2, nation 3, private
    // 1, team 7.
    apply("<results><state>1</state><chats>"
          "<privatechatlog><chatlog><name>貂蝉</name><content>a</content></chatlog></privatechatlog>"
          "<teamchatlog><chatlog><name>吕布</name><content>b</content></chatlog>"
          "<chatlog><name>张辽</name><content>c</content></chatlog></teamchatlog>"
          "<serverchatlog><chatlog><name>曹操</name><content>d</content></chatlog></serverchatlog>"
          "<nationchatlog><chatlog><name>荀彧</name><content>e</content></chatlog></nationchatlog>"
          "</chats></results>");
    // The order is fixed by channel and is not a sort by number, since 1 comes after 3. Within the
    // team channel the two rows keep their XML order.
    EXPECT_EQ(chatRows(), (std::vector<std::string>{"2:曹操", "3:荀彧", "1:貂蝉", "7:吕布", "7:张辽"}));
}

}  // namespace
