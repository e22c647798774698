// The region map over the current scene: its slot grid from the slot file, the area and city
// replies, the plate it keeps without showing, paging with its limits and token mode.
#include "region/WKRegionScene.h"

#include "regionTestSupport.h"
#include "support/failureForms.h"

#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKLabel.h"

#include "engine/runtime/Director.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// region_ stays null until open() or openShown() has run, so both helpers below need an opened map
// first.
class WKRegionSceneTest : public regiontest::RegionMapTest {
protected:
    void typeScope(const std::string& text) { region_->getScopeField()->setText(text); }
    // The button goes straight to the handler as its sender, with no tap. A disabled button
    // therefore still pages, which the paging tests use to press past the last scope.
    void page(WKButton* button) { region_->gotoPageAction(button); }
};

TEST_F(WKRegionSceneTest, OpensOverTheCurrentSceneAndAsksForTheArea)
{
    ASSERT_NE(open(-1, 1, 0, 0), nullptr);
    // The z-order equals the tag 98 under which open() finds the map among the base scene's
    // children.
    EXPECT_EQ(region_->getZOrder(), 98);
    // The map is a child laid over the scene, so the shell's current scene must not change.
    EXPECT_EQ(main_->getCurrentScene(), base_);
    // Request counts are relative to startRequests_, because entering the main scene may have sent
    // requests of its own.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_THAT(sent(), ElementsAre("world!lookAreaCity?areaId=-1&#lookAreaCity"));
    EXPECT_EQ(region_->getWorldType(), 1);
}

TEST_F(WKRegionSceneTest, BuildsOneHiddenSlotPerRecordOnTheGrid)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(region_->getCityDict()->count(), 16u);
    // No reply has been delivered yet. The slots already exist at this point, and a reply later
    // decides which of them are shown.
    EXPECT_THAT(shownSlots(), IsEmpty());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getMinWinScaleSize();
    // Records 1 to 3 on the bottom row's middle, 4 to 13 two full rows, 14 to 16 the top row.
    const struct {
        const char* key;
        int column;
        int row;
    } cases[] = {{"1", 1, 0}, {"3", 3, 0}, {"4", 0, 1}, {"8", 4, 1}, {"9", 0, 2}, {"13", 4, 2}, {"14", 1, 3}, {"16", 3, 3}};
    // Index 0 belongs to record 1, which stands in column 1 of the bottom row, so one step of 90
    // scaled units to the left gives column 0. Record 9 is then expected at the origin plus (0,
    // 180 * s), two rows up.
    const engine::Point origin = WKRegionScene::slotPosition(0, window, s) - engine::Point(90 * s, 0);
    for (const auto& c : cases) {
        WKRegionCity* city = slot(c.key);
        ASSERT_NE(city, nullptr) << c.key;
        EXPECT_EQ(city->getParent(), region_) << c.key;
        EXPECT_EQ(city->getPosition(), origin + engine::Point(90 * s * c.column, 90 * s * c.row)) << c.key;
    }
}

TEST_F(WKRegionSceneTest, KeepsThePlateAndAreaButtonsOffTheScreen)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(region_->getPreButton()->getParent(), region_);
    EXPECT_EQ(region_->getNextButton()->getParent(), region_);
    // These controls are built but belong to no parent. The label is a child of the plate, so the
    // plate itself is checked through the label's parent.
    for (engine::Node* built : std::vector<engine::Node*>{region_->getGotoButton(), region_->getScopeField(),
                                                          region_->getTouziButton(), region_->getQianyiButton(),
                                                          region_->getQuzhanButton(), region_->getFanrongLabel()->getParent()}) {
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->getParent(), nullptr);
    }
    // Index 1 picks the first of the plate's buttons, and an index past them gives null instead of
    // a neighbouring button.
    EXPECT_EQ(region_->getButtonByIndex(1), region_->getTouziButton());
    EXPECT_EQ(region_->getButtonByIndex(4), nullptr);
}

TEST_F(WKRegionSceneTest, ShowsTheCitiesOfTheAreaTheServerNames)
{
    openShown();
    // The map was opened with area -1, so the 7 can come only from the reply.
    EXPECT_EQ(region_->getAreaId(), 7);
    // Scope 2 of 3 has a neighbour on either side, which is why both paging buttons are enabled
    // below. The paging and jump tests start from this same position.
    EXPECT_EQ(region_->getScopeId(), 2);
    EXPECT_EQ(region_->getScopeCount(), 3);
    EXPECT_EQ(region_->getNameLabel()->getString(), "襄阳    区");
    // "07" names no slot: slot keys match as text.
    EXPECT_THAT(shownSlots(), UnorderedElementsAre("1", "5"));
    EXPECT_EQ(slot("5")->getNameLabel()->getString(), "曹仁");
    EXPECT_TRUE(region_->getPreButton()->isEnabled());
    EXPECT_TRUE(region_->getNextButton()->isEnabled());
    // The field shows the current scope as text, so a jump without typing would name the scope
    // already shown.
    EXPECT_EQ(region_->getScopeField()->getText(), "2");
    // The old world's area list for the plate.
    EXPECT_THAT(queriesAfter(2)[1], testing::StartsWith("world!getArea.action?"));
}

TEST_F(WKRegionSceneTest, FillsThePlateFromTheOldWorldsAreaList)
{
    // This must be queued before openShown(), which queues an empty reply for the same request.
    // The reply queued first is the one used.
    answer("getArea", "getArea.xml");
    openShown();
    EXPECT_EQ(region_->getFanrongLabel()->getString(), "繁荣:123");
    EXPECT_EQ(region_->getZhanyouLabel()->getString(), "占有:12%");
    EXPECT_EQ(region_->getTeselabel()->getString(), "特色:军事中心");
    EXPECT_EQ(region_->getWujiaLabel()->getString(), "物价:95%");
    EXPECT_TRUE(region_->getTouziButton()->isEnabled());
    EXPECT_FALSE(region_->getQianyiButton()->isEnabled());
    EXPECT_TRUE(region_->getQuzhanButton()->isEnabled());
}

TEST_F(WKRegionSceneTest, FillsThePlateFromTheNewWorldsAreaList)
{
    // World type 1 makes the map ask for "getNewArea" instead of "getArea", so the reply has to be
    // queued under that name.
    answer("getNewArea", "getNewArea.xml");
    openShown(1);
    // In the new world this label names the holding nation, where the old world shows a
    // percentage. The price label stays empty, and the nation task label appears.
    EXPECT_EQ(region_->getZhanyouLabel()->getString(), "占有国:蜀国");
    EXPECT_EQ(region_->getTeselabel()->getString(), "特色:都城");
    EXPECT_EQ(region_->getWujiaLabel()->getString(), "");
    EXPECT_TRUE(region_->getNationTaskLabel()->isVisible());
    EXPECT_EQ(region_->getNationTaskLabel()->getString(), "防御令");
}

struct AreaNameCase {
    const char* name;
    int worldType;
    bool listed;  // the local-name table holds "襄阳"
    const char* shown;
};

// Each row opens the map with the same reply, which names the area "襄阳". Just the world type and
// the local-name table differ.
class WKRegionSceneAreaNameTest : public WKRegionSceneTest, public testing::WithParamInterface<AreaNameCase> {};

TEST_P(WKRegionSceneAreaNameTest, NewWorldNamesTheAreaLocallyWhenTheTableListsIt)
{
    engine::Dictionary* names = engine::Dictionary::create();
    // The value comes first and the key second: the name sent by the server is the key and the
    // local name the value. With "宛" as the key, the lookup for "襄阳" finds nothing and the name
    // sent is shown.
    names->setObject(engine::String::create("樊城"), GetParam().listed ? "襄阳" : "宛");
    WKPlayerDataManager::sharedInstance()->setLocalNameInfo(names);
    openShown(GetParam().worldType);
    EXPECT_EQ(region_->getNameLabel()->getString(), GetParam().shown);
    // The data manager is a shared instance that outlives the test, so the table is taken out
    // again, or later tests would see their areas renamed.
    WKPlayerDataManager::sharedInstance()->setLocalNameInfo(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WKRegionSceneAreaNameTest,
                         testing::Values(AreaNameCase{"NewWorldListed", 1, true, "樊城    区"},
                                         AreaNameCase{"NewWorldNotListedShowsTheNameSent", 1, false, "襄阳    区"},
                                         AreaNameCase{"OldWorldNeverTranslates", 0, true, "襄阳    区"}),
                         [](const testing::TestParamInfo<AreaNameCase>& info) { return std::string(info.param.name); });

TEST_F(WKRegionSceneTest, NameTablesFallBackToTheirDefaults)
{
    EXPECT_EQ(WKRegionScene::getAreaType(6), "普通");
    EXPECT_EQ(WKRegionScene::getNation(4), "魏国");
    EXPECT_EQ(WKRegionScene::getNewAreaType(1), "中立");
}

TEST_F(WKRegionSceneTest, PagingShowsOnlyTheCitiesOfTheNewScope)
{
    openShown();
    // Queuing after openShown() is early enough, since this request is sent only by the press
    // below.
    answer("getAllCity", "getAllCity.xml");
    page(region_->getNextButton());
    EXPECT_THAT(queriesAfter(3)[2], testing::StartsWith("area!getAllCity.action?areaId=7&scopeId=3&"));
    // openShown() has already counted two replies, so this waits for the third, the page's own.
    deliver(++answered_);
    // Slots 1 and 5 of the earlier scope must be hidden again; a page replaces what is shown and
    // does not add to it.
    EXPECT_THAT(shownSlots(), ElementsAre("16"));
    EXPECT_FALSE(slot("16")->getCityHPLabel()->isVisible());
    // Scope 3 of 3 is the last, so there is no next one to offer.
    EXPECT_FALSE(region_->getNextButton()->isEnabled());
    // The last scope asked for again, not past it.
    page(region_->getNextButton());
    EXPECT_THAT(queriesAfter(4)[3], testing::StartsWith("area!getAllCity.action?areaId=7&scopeId=3&"));
}

TEST_F(WKRegionSceneTest, PreviousFromTheFirstScopeStaysOnIt)
{
    openShown();
    page(region_->getPreButton());
    // The first press goes from scope 2 to 1 and the second must not ask for 0. The test delivers
    // no page reply between the two.
    page(region_->getPreButton());
    // Entries 0 and 1 are the area request and the area list from opening, so the presses are
    // entries 2 and 3.
    const std::vector<std::string> asked = queriesAfter(4);
    EXPECT_THAT(asked[2], testing::StartsWith("area!getAllCity.action?areaId=7&scopeId=1&"));
    EXPECT_THAT(asked[3], testing::StartsWith("area!getAllCity.action?areaId=7&scopeId=1&"));
}

struct JumpCase {
    const char* name;
    const char* typed;
};

// With scope 2 of 3 shown, 1 and 3 are the scopes a jump can reach. The rows cover both sides of
// that range, the scope already shown, and text without a number.
class WKRegionSceneJumpTest : public WKRegionSceneTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(WKRegionSceneJumpTest, RefusedJumpSendsNothing)
{
    openShown();
    // Both opening requests are counted first, so anything beyond two must come from the jump.
    harness_.http().waitForRequests(startRequests_ + 2);
    typeScope(GetParam().typed);
    page(region_->getGotoButton());
    EXPECT_TRUE(noRequestBeyond(2));
    // A refused jump must leave the scope alone as well, or the next paging press would start from
    // the wrong place.
    EXPECT_EQ(region_->getScopeId(), 2);
}

INSTANTIATE_TEST_SUITE_P(Refusals, WKRegionSceneJumpTest,
                         testing::Values(JumpCase{"zero", "0"}, JumpCase{"negative", "-1"},
                                         JumpCase{"pastTheCount", "4"}, JumpCase{"current", "2"},
                                         JumpCase{"noDigits", "abc"}),
                         [](const testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST_F(WKRegionSceneTest, JumpAsksForTheTypedScope)
{
    openShown();
    // Scope 3 lies within the count of 3 and differs from the current 2, so it passes the checks
    // that refuse the rows above.
    typeScope("3");
    page(region_->getGotoButton());
    EXPECT_THAT(queriesAfter(3)[2], testing::StartsWith("area!getAllCity.action?areaId=7&scopeId=3&"));
}

TEST_F(WKRegionSceneTest, PagingBeforeTheFirstReplySendsNothing)
{
    ASSERT_NE(open(), nullptr);
    // The area request is sent but its reply is not delivered, so the map has no area or scope
    // from the server to page through.
    harness_.http().waitForRequests(startRequests_ + 1);
    page(region_->getNextButton());
    page(region_->getPreButton());
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKRegionSceneTest, OnlyTheLastPagingReplyIsShown)
{
    openShown();
    // Held replies arrive when the test releases them, so the second press is surely made before
    // the first page's reply is handled.
    harness_.http().setHolding(true);
    // Replies to the same request are used in the order queued: the first press gets the page with
    // cities, the second the empty one.
    answer("getAllCity", "getAllCity.xml");
    answer("getAllCity", "getAllCityEmpty.xml");
    page(region_->getNextButton());
    page(region_->getPreButton());
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 4));
    // release() takes a zero-based position: 0 and 1 are the opening requests, 2 is the first page
    // and 3 the second. waitForRequests() above takes a count, hence 4.
    ASSERT_TRUE(harness_.http().release(startRequests_ + 2));
    deliver(3);
    // The first page's reply came while the second was asked for: the slots wait for the last.
    EXPECT_THAT(shownSlots(), UnorderedElementsAre("1", "5"));
    ASSERT_TRUE(harness_.http().release(startRequests_ + 3));
    deliver(4);
    EXPECT_THAT(shownSlots(), IsEmpty());
    // Next and then previous lead from 2 to 3 and back to 2.
    EXPECT_EQ(region_->getScopeId(), 2);
}

TEST_F(WKRegionSceneTest, TokenModeReachesEverySlot)
{
    // Token type 6 and token id 44 travel through the shell to the map, which hands them to its
    // slots.
    ASSERT_NE(open(-1, 1, 6, 44), nullptr);
    for (const char* key : {"1", "9", "16"}) {
        EXPECT_EQ(slot(key)->getTokeType(), 6) << key;
        EXPECT_EQ(slot(key)->gettokenId(), 44) << key;
    }
    // A later change must reach slots that are already built, not just set values for new ones.
    region_->setUseTokenInfo(0, 0);
    EXPECT_EQ(slot("9")->getTokeType(), 0);
}

TEST_F(WKRegionSceneTest, CloseButtonTakesTheMapAway)
{
    ASSERT_NE(open(), nullptr);
    region_->gotoWorldButtonAction(nullptr);
    // The base scene is asked by tag, because region_ is a raw pointer that the removal can leave
    // dangling.
    EXPECT_EQ(base_->getChildByTag(98), nullptr);
}

// Recoveries run once for each form in which the request can fail.
using WKRegionSceneTestFailureForms = support::EachFailureForm<WKRegionSceneTest>;

TEST_P(WKRegionSceneTestFailureForms, RefusalShowsTheServersText)
{
    // The failure is queued before open(), which sends the request at once. openShown() would not
    // do here, since it also waits for the area list's reply.
    support::queueFailure(harness_.http(), "lookAreaCity", form(), "地区不存在");
    ASSERT_NE(open(), nullptr);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("地区不存在")));
    EXPECT_THAT(shownSlots(), IsEmpty());
}

struct MigrationFailureCase {
    const char* name;
    bool throughNationChoice;  // the move is accepted without a nation; its nation choice fails
    const char* tag;
    const char* error;
};

// The rows vary what a failure carries: a text, no tag at all, or an empty text. A failure must
// therefore be recognised without relying on its tag or on a non-empty message.
const MigrationFailureCase kMigrationFailureCases[] = {
    {"RefusedWithATextOfItsOwn", false, "transferArea", "该地区人数已满"},
    {"FailedWithoutItsTag", false, nullptr, "HTTP status 500"},
    {"FailedWithAnEmptyText", false, "transferArea", ""},
    {"NationChoiceRefused", true, "chooseNation", "国家人数已满"},
};

class WKRegionSceneMigrationTest : public WKRegionSceneTest,
                                   public testing::WithParamInterface<MigrationFailureCase> {};

TEST_P(WKRegionSceneMigrationTest, AnyFailureOfTheMoveGivesThePlayerTheirAreaBack)
{
    ASSERT_NE(openShown(), nullptr);
    // Sending the move already puts the shown area 7 into the player record, before any reply. The
    // fixture's player starts in area 3, which is what a failure must restore.
    region_->sendQianyiCommand(nullptr, 0);
    EXPECT_EQ(player_->getAreaid(), 7);
    if (GetParam().throughNationChoice) {
        // The move itself succeeds here, with data and no error, yet the old area must still be
        // remembered until the nation choice has ended.
        region_->requestDidFinish("transferArea", engine::Dictionary::create(), nullptr);
    }
    // The handler is called directly with no data and the row's error, so no failing HTTP reply is
    // needed.
    region_->requestDidFinish(GetParam().tag, nullptr, GetParam().error);
    EXPECT_EQ(player_->getAreaid(), 3);
}

INSTANTIATE_TEST_SUITE_P(Failures, WKRegionSceneMigrationTest, testing::ValuesIn(kMigrationFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRegionSceneTest, AFailureWithNoMigrationWaitingLeavesTheAreaAlone)
{
    ASSERT_NE(openShown(), nullptr);
    // No move was sent, so there is no remembered area. A failure of another request must not
    // write one into the player record.
    region_->requestDidFinish("getInvestInfo", nullptr, "迁移冷却中");
    EXPECT_EQ(player_->getAreaid(), 3);
}

TEST_P(WKRegionSceneTestFailureForms, AFailedPageLeavesTheNextOneShown)
{
    openShown();
    support::queueFailure(harness_.http(), "getAllCity", form(), "地区不存在");
    page(region_->getNextButton());
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("地区不存在")));
    answer("getAllCity", "getAllCity.xml");
    // The failed page must not block the next press or count as still awaited, or this good reply
    // could be taken for an outdated one and its slots never shown.
    page(region_->getNextButton());
    deliver(++answered_);
    EXPECT_THAT(shownSlots(), ElementsAre("16"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKRegionSceneTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
