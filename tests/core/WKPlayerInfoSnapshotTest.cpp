// The player record's name colours of generals and its snapshot copy.
#include "core/WKPlayerInfo.h"

#include "core/WKPlayerDataManager.h"
#include "core/playerInfoTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace playerinfotest;

// The fixture base brings the harness and is built before record_, so the record is created with
// the harness already running. The record is a separate one, not the one held by the shared store.
class WKPlayerInfoSnapshotTest : public testing::Test, public PlayerInfoFixture {
protected:
    WKPlayerInfo* record_ = WKPlayerInfo::create();
};

class WKPlayerInfoColorTest : public testing::Test, public PlayerInfoFixture {
protected:
    // Puts four generals into the shared store, where the lookup by name finds them. One name
    // appears twice, with grade 2 under general1 and grade 5 under general3, so the tests can tell
    // which entry wins.
    WKPlayerInfoColorTest()
    {
        engine::Dictionary* generals = engine::Dictionary::create();
        generals->setObject(general("2", "关羽"), "general1");
        generals->setObject(general("7", "张飞"), "general2");
        generals->setObject(general("5", "关羽"), "general3");
        generals->setObject(general("6", "赵云"), "general4");
        WKPlayerDataManager::sharedInstance()->setGeneralInfo(generals);
    }

    // Grade and name are both texts under the keys that the lookup reads; the grade is turned into
    // a number there.
    static engine::Dictionary* general(const char* grade, const char* name)
    {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(grade), "yanse");
        entry->setObject(engine::String::create(name), "wujiangming");
        return entry;
    }

    // Turns a colour into a list of ints, which EXPECT_EQ can compare in one go and print as
    // numbers on failure.
    static std::vector<int> rgb(engine::Color3B color) { return {color.r, color.g, color.b}; }

    WKPlayerInfo* record_ = WKPlayerInfo::create();
};

TEST_F(WKPlayerInfoColorTest, GradeGivesTheNameColour)
{
    EXPECT_EQ(rgb(record_->getGeneralNameColor(1)), (std::vector<int>{80, 169, 226}));
    EXPECT_EQ(rgb(record_->getGeneralNameColor(4)), (std::vector<int>{232, 77, 172}));
}

TEST_F(WKPlayerInfoColorTest, UnknownGradeOrGeneralGivesTheOtherColour)
{
    // Grade 2 has no colour of its own and shares the fallback with 0 and 99, which lie outside
    // the known grades.
    EXPECT_EQ(rgb(record_->getGeneralNameColor(2)), (std::vector<int>{234, 218, 172}));
    EXPECT_EQ(rgb(record_->getGeneralNameColor(0)), (std::vector<int>{234, 218, 172}));
    EXPECT_EQ(rgb(record_->getGeneralNameColor(99)), (std::vector<int>{234, 218, 172}));
}

TEST_F(WKPlayerInfoColorTest, ByNameTheLastMatchWins)
{
    // Grade 5 gives this colour. Had the first entry won, its grade 2 would have given 234, 218,
    // 172, the same as for the unknown name below.
    EXPECT_EQ(rgb(record_->getGeneralNameColorByName("关羽")), (std::vector<int>{221, 77, 91}));
    EXPECT_EQ(rgb(record_->getGeneralNameColorByName("吕布")), (std::vector<int>{234, 218, 172}));
}

// --- Snapshot copy ----------------------------------------------------------------------------

TEST_F(WKPlayerInfoSnapshotTest, SnapshotCopiesTheComparedFields)
{
    record_->setDict(replyOfFixture("login.xml"));
    // Three seconds pass between filling the record and copying it. The record's war cooldown
    // falls from 5000 to 2000 milliseconds, so a copy that took the remaining time would show
    // 2000, not the 5000 expected below.
    harness_.clock().advance(3);
    WKPlayerInfo* copy = WKPlayerInfo::create(record_);

    EXPECT_EQ(copy->getPlayerlevel(), 25);
    EXPECT_EQ(copy->getPrestige(), 10);
    EXPECT_EQ(copy->getToken(), 30);
    EXPECT_EQ(copy->getVip(), 3);
    EXPECT_EQ(copy->getCopper(), record_->getCopper());
    EXPECT_EQ(copy->getMaxForces(), 70000);
    EXPECT_EQ(copy->getProtectcd(), record_->getProtectcd());
    // Compares pointers: both records refer to the same text object, so changing that text in
    // place would show in both.
    EXPECT_EQ(copy->getPlayername(), record_->getPlayername()) << "texts are shared, not copied";
    // The copy's clocks start at the full cooldowns, from the moment of copying.
    EXPECT_EQ(record_->getWarCD(), 2000);
    EXPECT_EQ(copy->getWarCD(), 5000);
    EXPECT_EQ(copy->getTransferCD(), 12000);
}

// The 72 integer and 6 text fields a snapshot copies, and the filled fields it leaves out.
const std::pair<const char*, int (WKPlayerInfo::*)() const> kCopiedIntegerFields[] = {
    INTEGER_FIELD(getMaxCopper), INTEGER_FIELD(getMaxFood), INTEGER_FIELD(getMaxForces),
    INTEGER_FIELD(getMaxbowlder), INTEGER_FIELD(getCanusenewareatokennum), INTEGER_FIELD(getNewareatokennum),
    INTEGER_FIELD(getKfeventreward), INTEGER_FIELD(getKfwdeventreward), INTEGER_FIELD(getSupermarketmark),
    INTEGER_FIELD(getCampaignnewreward), INTEGER_FIELD(getBasegold), INTEGER_FIELD(getBasetoken),
    INTEGER_FIELD(getPerdayrewardxs), INTEGER_FIELD(getPerdayreward), INTEGER_FIELD(getWine),
    INTEGER_FIELD(getEventid), INTEGER_FIELD(getPlayerid), INTEGER_FIELD(getPlayerlevel), INTEGER_FIELD(getCopper),
    INTEGER_FIELD(getFood), INTEGER_FIELD(getForces), INTEGER_FIELD(getSys_gold), INTEGER_FIELD(getUser_gold),
    INTEGER_FIELD(getJyungong), INTEGER_FIELD(getPrestige), INTEGER_FIELD(getSkin), INTEGER_FIELD(getCityskin),
    INTEGER_FIELD(getVip), INTEGER_FIELD(getAttnum), INTEGER_FIELD(getAttednum), INTEGER_FIELD(getBowlder),
    INTEGER_FIELD(getXinshouenter), INTEGER_FIELD(getIsgm), INTEGER_FIELD(getNation), INTEGER_FIELD(getMaxtrainnum),
    INTEGER_FIELD(getArealevel), INTEGER_FIELD(getYear), INTEGER_FIELD(getSeason), INTEGER_FIELD(getGuidestep),
    INTEGER_FIELD(getBgguidestep), INTEGER_FIELD(getGuidestepskip), INTEGER_FIELD(getGoldconfirmshow),
    INTEGER_FIELD(getInnewarea), INTEGER_FIELD(getToken), INTEGER_FIELD(getMaxtoken),
    INTEGER_FIELD(getExtrazhengzhan), INTEGER_FIELD(getExtranongtian), INTEGER_FIELD(getExtragongji),
    INTEGER_FIELD(getExtrayinkuang), INTEGER_FIELD(getAreaid), INTEGER_FIELD(getBeatjx),
    INTEGER_FIELD(getEventtime), INTEGER_FIELD(getHdeventid), INTEGER_FIELD(getInplayeranswer),
    INTEGER_FIELD(getRightmark1), INTEGER_FIELD(getGoldgifteventtime), INTEGER_FIELD(getGoldgifttype),
    INTEGER_FIELD(getBxnum), INTEGER_FIELD(getBx2gold), INTEGER_FIELD(getBx3gold), INTEGER_FIELD(getTransfercd),
    INTEGER_FIELD(getArmiesid), INTEGER_FIELD(getLeague), INTEGER_FIELD(getRefreshhour), INTEGER_FIELD(getTokencd),
    INTEGER_FIELD(getTokencdflag), INTEGER_FIELD(getTechcdflag), INTEGER_FIELD(getGuidecd),
    INTEGER_FIELD(getGuidecdflag), INTEGER_FIELD(getImposecd), INTEGER_FIELD(getImposecdflag),
    INTEGER_FIELD(getProtectcd),
};

// Fields that the login reply fills but the copy must leave at 0. When the copy starts to carry
// one of them, its row moves to the table above; a new field belongs in exactly one of the two.
const std::pair<const char*, int (WKPlayerInfo::*)() const> kUncopiedIntegerFields[] = {
    INTEGER_FIELD(getAtttoken), INTEGER_FIELD(getMaxAtttoken), INTEGER_FIELD(getCityhp),
    INTEGER_FIELD(getMaxCityhp), INTEGER_FIELD(getNextMaxcityhp), INTEGER_FIELD(getMaxCityhplevel),
    INTEGER_FIELD(getMaxcityhpcost), INTEGER_FIELD(getEsb), INTEGER_FIELD(getCampaignid),
    INTEGER_FIELD(getCampaignstate), INTEGER_FIELD(getTranferlevel), INTEGER_FIELD(getTranfereffect),
    INTEGER_FIELD(getNexttranfereffect), INTEGER_FIELD(getTranfercdcost), INTEGER_FIELD(getXinshou),
    INTEGER_FIELD(getGiftEventCopper), INTEGER_FIELD(getGiftEvent), INTEGER_FIELD(getWorldGoodsEvent),
    INTEGER_FIELD(getWuJiangHuoDong), INTEGER_FIELD(getHasprestigereward), INTEGER_FIELD(getNationtaskreward),
    INTEGER_FIELD(getNationbowlderresbattleinfo), INTEGER_FIELD(getFeteevent), INTEGER_FIELD(getDumpevent),
    INTEGER_FIELD(getGifteventbaoshi4), INTEGER_FIELD(getMiracleevent), INTEGER_FIELD(getInspireeffect),
    INTEGER_FIELD(getInspirecd), INTEGER_FIELD(getRefinergroup), INTEGER_FIELD(getAutoattarmyflag),
    INTEGER_FIELD(getAutoattlefttime), INTEGER_FIELD(getBowlderresteam), INTEGER_FIELD(getLegionteam),
    INTEGER_FIELD(getAreateam),
};

// The readers return the common base type, so one table can hold object fields whatever their own
// class, and the checks compare addresses only.
const std::pair<const char*, engine::Object* (*)(const WKPlayerInfo*)> kCopiedObjectFields[] = {
    OBJECT_FIELD(getFlag), OBJECT_FIELD(getPlayername), OBJECT_FIELD(getEventname), OBJECT_FIELD(getGeneralname),
    OBJECT_FIELD(getGeneralpic), OBJECT_FIELD(getAreaname),
};

const std::pair<const char*, engine::Object* (*)(const WKPlayerInfo*)> kUncopiedObjectFields[] = {
    OBJECT_FIELD(getResState), OBJECT_FIELD(getAreaBattle), OBJECT_FIELD(getDeffData),
    OBJECT_FIELD(getAutoattarmyname), OBJECT_FIELD(getAutoattpowername), OBJECT_FIELD(getGeneraleventstarttime),
    OBJECT_FIELD(getGeneraleventendtime),
};

TEST_F(WKPlayerInfoSnapshotTest, SnapshotCopiesExactlyItsListOfFields)
{
    record_->setDict(replyOfFixture("login.xml"));
    // Set by hand because the loop below demands a non-zero value for every copied field.
    record_->setCanusenewareatokennum(1011);  // no reply fills it
    WKPlayerInfo* copy = WKPlayerInfo::create(record_);
    for (const auto& field : kCopiedIntegerFields) {
        SCOPED_TRACE(field.first);
        // A zero in the record would let the next check pass even if the field were never copied,
        // since the copy's own default is 0 as well.
        EXPECT_NE((record_->*field.second)(), 0) << "the fixture gives every field a value";
        EXPECT_EQ((copy->*field.second)(), (record_->*field.second)());
    }
    for (const auto& field : kUncopiedIntegerFields) {
        SCOPED_TRACE(field.first);
        // Here the non-zero source proves the opposite: the 0 in the copy means the field was left
        // out, not that there was nothing to copy.
        EXPECT_NE((record_->*field.second)(), 0) << "the fixture gives every field a value";
        EXPECT_EQ((copy->*field.second)(), 0);
    }
    for (const auto& field : kCopiedObjectFields) {
        SCOPED_TRACE(field.first);
        // Stops the test on a null source, as two null pointers would compare equal and hide a
        // text that was not copied.
        ASSERT_NE(field.second(record_), nullptr);
        EXPECT_EQ(field.second(copy), field.second(record_)) << "texts are shared, not copied";
    }
    for (const auto& field : kUncopiedObjectFields) {
        SCOPED_TRACE(field.first);
        // The record must hold an object here, or the null in the copy would prove nothing.
        ASSERT_NE(field.second(record_), nullptr);
        EXPECT_EQ(field.second(copy), nullptr);
    }
}

TEST_F(WKPlayerInfoSnapshotTest, SnapshotLeavesTheOtherFieldsAtTheirDefaults)
{
    record_->setDict(replyOfFixture("login.xml"));
    WKPlayerInfo* copy = WKPlayerInfo::create(record_);
    EXPECT_EQ(copy->getAtttoken(), 0);
    EXPECT_EQ(copy->getCityhp(), 0);
    EXPECT_EQ(copy->getResState(), nullptr);
    // Although getPlayername() works on a copy, looking the name up by key does not: the copy
    // carries the fields but not the values behind valueForKey().
    EXPECT_EQ(copy->valueForKey("playername"), nullptr);
}

TEST_F(WKPlayerInfoSnapshotTest, SnapshotSchedulesNoNotification)
{
    record_->setToken(30);
    // Counted after setToken(), so that anything the setter itself posts is already included and
    // only the copying is measured.
    const size_t before = notifications().size();
    WKPlayerInfo* copy = WKPlayerInfo::create(record_);
    EXPECT_EQ(copy->getToken(), 30);
    EXPECT_EQ(notifications().size(), before);
}

TEST_F(WKPlayerInfoSnapshotTest, SnapshotOfNullIsAFreshRecord)
{
    WKPlayerInfo* copy = WKPlayerInfo::create(nullptr);
    ASSERT_NE(copy, nullptr);
    // A fresh record starts its prestige at -1, not 0, so this tells a normally initialised record
    // from one that is merely zeroed.
    EXPECT_EQ(copy->getPrestige(), -1);
}

}  // namespace
