/*
 * Checks the horizontal strip of general tiles in its two forms, the general list and the training
 * ground, along with the layout of one tile and the sort behind the strip. In the strip tests a
 * page is built from a layout, then reloaded with a canned reply, and the tiles, selection,
 * published value and outgoing requests are read back. The order of calls matters: an event
 * counter sees just what happens after it is attached, scripted answers must be in place before
 * the reload that sends the request, and the training ground publishes one frame after its reload.
 * The tile and sort tests are table-driven and work on dictionaries built in the test itself.
 */
#include "generals/WKGroupItemList.h"

#include "WKGroupItemListFixture.h"
#include "generals/WKGroupItem.h"
#include "generals/WKUpgradeTrainView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKSprite.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using coretest::EventCounter;

std::string textOf(engine::Dictionary* dict, const char* key)
{
    engine::String* text = dict ? dict->valueForKey(key) : nullptr;
    return text ? text->getString() : std::string("<none>");
}

// Holds the page under test and the event counter. The helpers work on the page that listOn opened
// last.
class WKGroupItemListTest : public generalstest::StripSceneFixture {
protected:
    // Opens a new page on every call and makes it the current one. A null result means that the
    // page could not be made or that the named control is not a WKGroupItemList, which is why the
    // tests assert on it first.
    WKGroupItemList* listOn(const std::string& layout, const char* name)
    {
        page_ = pageOf(layout);
        return page_ ? dynamic_cast<WKGroupItemList*>(page_->controlByName(name, -1)) : nullptr;
    }

    // Attach this at the point from which value changes should count. Before the reload it
    // includes the automatic selection; after it, the count starts from zero with the strip
    // already filled.
    void count(WKGroupItemList* list)
    {
        list->addTargetWithActionForControlEvents(
            &events_, engine::selector<engine::ControlSelector>(&EventCounter::changed),
            engine::kControlEventValueChanged);
    }

    // Looks the tile up by its tag, not by its position among the children, so a training ground
    // place without a tile gives null while the later places keep their numbers.
    static WKGroupItem* tile(WKGroupItemList* list, int index)
    {
        return dynamic_cast<WKGroupItem*>(
            list->getScrollBg()->getContainer()->getChildByTag(WKGroupItemList::kTileTagBase + index));
    }

    // The "generalid" of every tile in the scroll container, in display order.
    static std::vector<std::string> tileIds(WKGroupItemList* list)
    {
        // Children of the container that are not tiles are skipped, so the result can be shorter
        // than the item count.
        std::vector<std::string> ids;
        for (engine::Node* child : list->getScrollBg()->getContainer()->getChildren())
            if (auto* item = dynamic_cast<WKGroupItem*>(child)) ids.push_back(textOf(item->getItemInfo(), "generalid"));
        return ids;
    }

    // Reads the label on the current page, which shows whether a published value really reached
    // the page's other controls.
    std::string labelText(const char* name)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(page_->controlByName(name, -1));
        return label ? label->getString() : std::string("<no label>");
    }

    // A touch of finger `id` at a point of the list's own space, in the given phase.
    static engine::Touch* touchAt(WKGroupItemList* list, int id, engine::Point local, int phase)
    {
        // The point is given in the list's space because the tests reason about its edges; the
        // touch itself carries world coordinates. The same world point is passed twice, so the
        // touch describes no movement.
        engine::Touch* touch = engine::Touch::create();
        const engine::Point world = list->convertToWorldSpace(local);
        touch->setTouchInfo(id, world, world);
        touch->setPhase(phase);
        return touch;
    }

    // Null until listOn runs, and replaced by each further call to it. reloadControls and
    // labelText go through this pointer.
    WKPanelPage* page_ = nullptr;
    EventCounter events_;
};

TEST_F(WKGroupItemListTest, LoaderTakesTheLayoutsPropertiesAndNoTileIsMarkedYet)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), 99);
    EXPECT_EQ(list->getContentSize(), engine::Size(400, 130));
    EXPECT_TRUE(list->getAutoSelect());
    EXPECT_EQ(list->getScheme(), WKGroupItemListScheme::General);
    EXPECT_EQ(list->getMarkIndex(), -1);
    EXPECT_EQ(list->getCommandModule(), "general");
    // Before any data arrives the request name sits in the command submodule and the command
    // itself is empty. The first selection moves it over, as
    // FirstReloadSelectsTheFirstTileAndAsksForItsDetails shows.
    EXPECT_EQ(list->getCommandSubmodule(), "getGeneralDetail");
    EXPECT_EQ(list->getCommand(), "");

    WKGroupItemList* ground = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getScheme(), WKGroupItemListScheme::TrainGround);
    EXPECT_TRUE(ground->getAddShow());
}

// The reply holds four rows, one without a name. Sorting and dropping that row leave indices 0 to
// 2 without a gap, unlike the training ground, where such a place stays open.
TEST_F(WKGroupItemListTest, GeneralListSortsByIdLargestFirstAndClosesUpNamelessRows)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));

    // 100, 50 (no name), 10, 9: the nameless row takes no place.
    EXPECT_THAT(tileIds(list), testing::ElementsAre("100", "10", "9"));
    EXPECT_EQ(list->getItemCount(), 3);
    ASSERT_NE(list->getItemArray(), nullptr);
    EXPECT_EQ(list->getItemArray()->count(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        WKGroupItem* item = tile(list, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getIndex(), i);
        // Tiles stand edge to edge at a pitch of 155, their own width: 0, 155 and 310.
        EXPECT_EQ(item->getPosition(), engine::Point(155.0f * i, 0));
        EXPECT_EQ(item->getContentSize(), engine::Size(155, 110));
    }
    engine::ScrollView* scroll = list->getScrollBg();
    EXPECT_EQ(list->getChildByTag(WKGroupItemList::kScrollTag), scroll);
    EXPECT_EQ(scroll->getViewSize(), engine::Size(400, 130));
    // Three tiles end at 465; the height is the height picture's (120).
    EXPECT_EQ(scroll->getContentSize(), engine::Size(465, 120));
    EXPECT_EQ(list->getScrollContentWidth(), 465);
    EXPECT_TRUE(scroll->isBounceable());
    EXPECT_TRUE(scroll->isClippingToBounds());
    ASSERT_NE(list->getJiantou(), nullptr);
    // With anchor (1, 0) at x = 400 the hint picture ends flush with the right edge of the list.
    // It takes no touches, so it cannot block the tile beneath it.
    EXPECT_EQ(list->getJiantou()->getPosition(), engine::Point(400, 0));
    EXPECT_EQ(list->getJiantou()->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_FALSE(list->getJiantou()->isTouchEnabled());
}

TEST_F(WKGroupItemListTest, FirstReloadSelectsTheFirstTileAndAsksForItsDetails)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    // Attached before the reload, since the selection under test happens during the reload itself.
    count(list);
    page_->reloadControls(reply("generals.xml"));

    EXPECT_EQ(list->getMarkIndex(), 0);
    ASSERT_EQ(list->getSelectItem(), tile(list, 0));
    EXPECT_TRUE(tile(list, 0)->getSelectPic()->isVisible());
    EXPECT_FALSE(tile(list, 1)->getSelectPic()->isVisible());
    EXPECT_EQ(textOf(list->getDictValue(), "generalname"), "张飞");
    ASSERT_NE(list->getStringValue(), nullptr);
    EXPECT_EQ(list->getStringValue()->getString(), "100");
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(labelText("generalName"), "张飞");
    // The list took the request over: the page's standard action finds nothing to send.
    EXPECT_EQ(list->getCommand(), "getGeneralDetail");
    EXPECT_EQ(list->getModule(), "general");
    EXPECT_EQ(list->getCommandSubmodule(), "");
    EXPECT_EQ(list->getCommandModule(), "");

    const std::vector<std::string> urls = requestUrls(1);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_THAT(urls[0], testing::HasSubstr("getGeneralDetail"));
    EXPECT_THAT(urls[0], testing::HasSubstr("generalId=100"));
    // One selection must lead to one request; a second would mean that the page had sent the same
    // command as well.
    EXPECT_TRUE(noRequestBeyond(1));
}

// The value published after the reply joins what the tile already knew with the details, and adds
// the signed differences and the "Full" flags computed from them.
TEST_F(WKGroupItemListTest, DetailReplyMergesTheTileAndTheAttributeGrowth)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    // Must come before the reload, because the reload selects the first tile and thereby sends the
    // request this answer belongs to.
    answer("getGeneralDetail", "detail.xml");
    page_->reloadControls(reply("generals.xml"));
    // Attached after the reload, so the single event expected below is the one raised by the
    // detail reply, not the one from the automatic selection.
    count(list);
    deliver(1);

    engine::Dictionary* merged = list->getDictValue();
    EXPECT_EQ(textOf(merged, "generalname"), "张飞");
    EXPECT_EQ(textOf(merged, "generalid"), "100");
    EXPECT_EQ(textOf(merged, "generallevel"), "12");
    EXPECT_EQ(textOf(merged, "pic"), "zhangfei");
    EXPECT_EQ(textOf(merged, "in_formation"), "0");
    // Level 30: 55 - 50, 37 - 40, 12 - 12; 50 reaches 30 + 20, 40 and 12 do not.
    EXPECT_EQ(textOf(merged, "curleader"), "+5");
    EXPECT_EQ(textOf(merged, "curforces"), "-3");
    EXPECT_EQ(textOf(merged, "curintelligence"), "+0");
    EXPECT_EQ(textOf(merged, "leaderFull"), "1");
    EXPECT_EQ(textOf(merged, "forcesFull"), "0");
    EXPECT_EQ(textOf(merged, "intelligenceFull"), "0");
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(labelText("leader"), "+5");
    EXPECT_EQ(labelText("leaderFull"), "1");
}

TEST_F(WKGroupItemListTest, DetailErrorIsShownAndTheValueStays)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    answer("getGeneralDetail", "detailRefused.xml");
    page_->reloadControls(reply("generals.xml"));
    // The reference keeps the old dictionary alive. Without it a new dictionary could be allocated
    // at the same address, and the pointer comparison below would pass by accident.
    engine::Ref<engine::Dictionary> before(list->getDictValue());
    count(list);
    deliver(1);

    ASSERT_NE(main_->getAlertLayer()->getChildren().size(), 0u);
    auto* alert = dynamic_cast<WKAlertPanel*>(main_->getAlertLayer()->getChildren().back());
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->getTextLabel(), nullptr);
    EXPECT_EQ(alert->getTextLabel()->getString(), "武将不存在");
    EXPECT_EQ(list->getDictValue(), before.get());
    EXPECT_EQ(events_.count, 0);
}

TEST_F(WKGroupItemListTest, TappingATileMovesTheSelectionAndPublishesIt)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    // The automatic selection has already sent the first request. The URLs accumulate, so the one
    // caused by the tap is found at index 1 further down.
    requestUrls(1);
    count(list);
    tap(tile(list, 1));
    harness_.stepFrame();

    EXPECT_EQ(list->getMarkIndex(), 1);
    EXPECT_EQ(list->getSelectItem(), tile(list, 1));
    EXPECT_FALSE(tile(list, 0)->getSelectPic()->isVisible());
    EXPECT_TRUE(tile(list, 1)->getSelectPic()->isVisible());
    EXPECT_EQ(textOf(list->getDictValue(), "generalid"), "10");
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(labelText("generalName"), "赵云");
    const std::vector<std::string> urls = requestUrls(2);
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_THAT(urls[1], testing::HasSubstr("generalId=10"));
}

TEST_F(WKGroupItemListTest, PublishingASelectionClearsTheTrainingGroundsPick)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    auto* ground = dynamic_cast<WKUpgradeTrainView*>(page_->controlByName("keng", -1));
    ASSERT_NE(ground, nullptr);
    page_->reloadControls(reply("generals.xml"));
    // Gives the training ground a pick first; without one the null check at the end would prove
    // nothing.
    ground->setGeneralDic(engine::Dictionary::create());
    list->selectGeneral(9, true);
    EXPECT_EQ(ground->getGeneralDic(), nullptr);
}

// The end of a touch and the selection are separate steps: ending a touch on tile 2 makes the
// sound, yet the mark stays on tile 0 and no event is sent.
TEST_F(WKGroupItemListTest, TouchEndOnATilePlaysTheButtonSoundAndMovesNothing)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    count(list);
    const int before = support::buttonSounds();
    // The handler is called with neither touch nor event, so it has to work without reading either
    // of them.
    tile(list, 2)->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(list->getMarkIndex(), 0);
    EXPECT_EQ(events_.count, 0);
}

TEST_F(WKGroupItemListTest, DraggedTileStaysWhereTheStripPutIt)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    WKGroupItem* dragged = tile(list, 1);
    ASSERT_NE(dragged, nullptr);
    // A move short of scrolling the strip goes to the tile.
    const engine::Point centre = dragged->convertToWorldSpace(engine::Point(60, 55));
    harness_.touchBegan(1, centre.x, centre.y);
    harness_.touchMoved(1, centre.x + 5, centre.y + 4);
    harness_.touchEnded(1, centre.x + 5, centre.y + 4);
    EXPECT_EQ(dragged->getPosition(), engine::Point(155, 0));
    // Proves that the move reached the tile. Without this line the position check would also pass
    // if the touch had never arrived.
    EXPECT_TRUE(harness_.logged("------------------move"));
}

// A mark that no longer fits falls back to the first tile, not to the last: 7 with three tiles
// gives 0. The fallback is published like an ordinary selection.
TEST_F(WKGroupItemListTest, MarkPastTheLastTileSelectsAndPublishesTheFirst)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    requestUrls(1);
    // Sets a mark beyond the indices 0 to 2; the following reload has to resolve it.
    list->setMarkIndex(7);
    count(list);
    page_->reloadControls(reply("generals.xml"));
    EXPECT_EQ(list->getMarkIndex(), 0);
    ASSERT_EQ(list->getSelectItem(), tile(list, 0));
    EXPECT_TRUE(tile(list, 0)->getSelectPic()->isVisible());
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(labelText("generalName"), "张飞");
}

// A "pic" value containing a path is not used as a picture name. The tile is still built, with a
// portrait sprite that has no texture, and one line is logged.
TEST_F(WKGroupItemListTest, PortraitNameThatIsNoPlainNameShowsAnEmptyPortrait)
{
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create("关羽"), "generalname");
    info->setObject(engine::String::create("../guanyu"), "pic");
    // The log is compared as a whole below, so lines written during the scene's setup have to go
    // first.
    harness_.clearLog();
    WKGroupItem* item = WKGroupItem::_groupItem(info, 0, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    engine::Node* frame = item->getChildren()[0];
    auto* portrait = dynamic_cast<engine::Sprite*>(frame->getChildren()[0]);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getTexture(), nullptr);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("general tile: not a plain picture name (../guanyu)"));
}

TEST_F(WKGroupItemListTest, ReloadKeepsTheMarkedTileAndTheScrollOffset)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    // An offset of -40 lies within the scroll range, which ends at 400 - 465 = -65, so the reload
    // can restore it unchanged.
    list->getScrollBg()->setContentOffset(engine::Point(-40, 0), false);
    // Changes the mark without going through a tap or selectGeneral; it is the reload that turns
    // it into a selected tile.
    list->setMarkIndex(2);

    page_->reloadControls(reply("generals.xml"));

    ASSERT_EQ(list->getSelectItem(), tile(list, 2));
    EXPECT_TRUE(tile(list, 2)->getSelectPic()->isVisible());
    EXPECT_EQ(textOf(list->getDictValue(), "generalid"), "9");
    EXPECT_FLOAT_EQ(list->getSavedOffsetX(), -40);
    EXPECT_FLOAT_EQ(list->getScrollBg()->getContentOffset().x, -40);
}

// The first argument is a general's id, not an index: id 9 is the tile at index 2. The second
// argument decides whether the selection is published.
TEST_F(WKGroupItemListTest, SelectGeneralFindsTheTileById)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    requestUrls(1);
    count(list);

    list->selectGeneral(9, false);
    EXPECT_EQ(list->getMarkIndex(), 2);
    EXPECT_EQ(list->getSelectItem(), tile(list, 2));
    EXPECT_FALSE(tile(list, 0)->getSelectPic()->isVisible());
    EXPECT_TRUE(tile(list, 2)->getSelectPic()->isVisible());
    // The list's own value follows the selection even when nothing is published; just the event
    // and the request are left out.
    EXPECT_EQ(textOf(list->getDictValue(), "generalid"), "9");
    EXPECT_EQ(events_.count, 0);
    EXPECT_TRUE(noRequestBeyond(1));

    list->selectGeneral(10, true);
    EXPECT_EQ(list->getMarkIndex(), 1);
    EXPECT_EQ(events_.count, 1);
    EXPECT_THAT(requestUrls(2).back(), testing::HasSubstr("generalId=10"));

    // No tile has the id 77, so mark, selected tile and event count stay as the previous call left
    // them, although publishing was asked for.
    list->selectGeneral(77, true);
    EXPECT_EQ(list->getMarkIndex(), 1);
    EXPECT_EQ(list->getSelectItem(), tile(list, 1));
    EXPECT_EQ(events_.count, 1);
}

TEST_F(WKGroupItemListTest, TutorialLookupFindsTilesByIndexOnceTheDataIsIn)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    // The reload clears this flag. Until then the lookup answers null, so the tutorial has to ask
    // again once the tiles are there.
    list->setWaitingForData(true);
    EXPECT_EQ(list->getChildByIndex(1), nullptr);
    page_->reloadControls(reply("generals.xml"));
    EXPECT_FALSE(list->getWaitingForData());
    EXPECT_EQ(list->getChildByIndex(1), tile(list, 1));
    // Index 3 is one past the last tile and gives null, not a failure.
    EXPECT_EQ(list->getChildByIndex(3), nullptr);
}

TEST_F(WKGroupItemListTest, ScrollingShowsTheHintWhileTilesLieToTheRight)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    engine::ScrollView* scroll = list->getScrollBg();

    // The content is 465 wide in a 400 list: the last tile is in full view at -65.
    for (float x : {0.0f, -64.0f, -65.0f}) {
        SCOPED_TRACE(x);
        scroll->setContentOffset(engine::Point(x, 0), false);
        // The callback is called directly, so the check does not depend on when the scroll view
        // reports a new offset.
        list->scrollViewDidScroll(scroll);
        EXPECT_FLOAT_EQ(list->getSavedOffsetX(), x);
        // At -64 the content still ends at 465 - 64 = 401, one past the list's width, so the hint
        // shows. At -65 it ends at exactly 400 and the hint goes.
        EXPECT_EQ(list->getJiantou()->isVisible(), x > -65.0f);
    }
}

// A reply without any rows is valid: the scroll view is still created, but nothing is selected,
// published or requested.
TEST_F(WKGroupItemListTest, EmptyReplyBuildsAnEmptyStrip)
{
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    count(list);
    page_->reloadControls(engine::Dictionary::create());
    EXPECT_EQ(list->getItemCount(), 0);
    ASSERT_NE(list->getScrollBg(), nullptr);
    EXPECT_TRUE(list->getScrollBg()->getContainer()->getChildren().empty());
    EXPECT_EQ(list->getSelectItem(), nullptr);
    EXPECT_EQ(events_.count, 0);
    EXPECT_TRUE(noRequestBeyond(0));
}

// --- The training-ground form ---

TEST_F(WKGroupItemListTest, TrainGroundTilesKeepTheirArrayPlaces)
{
    // Here the nameless row keeps its place. Index 1 has no tile, ids 100, 10 and 9 stand at 0, 2
    // and 3, and the width counts all four places: 4 x 155 = 620.
    WKGroupItemList* list = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("trainground.xml"));

    EXPECT_THAT(tileIds(list), testing::ElementsAre("100", "10", "9"));
    // Counts places, not tiles, so it is one more than the number of ids above. Loops over the
    // item count must expect null tiles.
    EXPECT_EQ(list->getItemCount(), 4);
    EXPECT_EQ(tile(list, 1), nullptr);
    ASSERT_NE(tile(list, 3), nullptr);
    EXPECT_EQ(tile(list, 2)->getPosition(), engine::Point(310, 0));
    EXPECT_EQ(tile(list, 3)->getPosition(), engine::Point(465, 0));
    EXPECT_EQ(list->getScrollBg()->getContentSize(), engine::Size(620, 120));
    EXPECT_EQ(textOf(tile(list, 3)->getItemInfo(), "goldguide"), "1");
    // The layout's "show add" gives way to the reply's "canbuy".
    EXPECT_FALSE(list->getAddShow());

    engine::Dictionary* trainers = list->getTrainersDict();
    ASSERT_NE(trainers, nullptr);
    EXPECT_EQ(textOf(trainers, "mark"), "2");
    auto* each = dynamic_cast<engine::Array*>(trainers->objectForKey("trainer"));
    ASSERT_NE(each, nullptr);
    ASSERT_EQ(each->count(), 2u);
    for (unsigned i = 0; i < each->count(); ++i)
        EXPECT_EQ(textOf(dynamic_cast<engine::Dictionary*>(each->objectAtIndex(i)), "gold"), "50");
}

// With the mark at -1 no tile is chosen for the player, unlike the general list. The strip instead
// publishes a value that stands for no general and carries the trainers.
TEST_F(WKGroupItemListTest, TrainGroundStartsWithNoSelectionAndPublishesTheTrainers)
{
    WKGroupItemList* list = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(list, nullptr);
    count(list);
    page_->reloadControls(reply("trainground.xml"));
    // Nothing is published during the reload itself; the event comes with the next frame.
    EXPECT_EQ(events_.count, 0);

    harness_.stepFrame();

    EXPECT_EQ(list->getMarkIndex(), -1);
    EXPECT_EQ(list->getSelectItem(), nullptr);
    EXPECT_EQ(events_.count, 1);
    engine::Dictionary* value = list->getDictValue();
    // The id "0" tells the page's other controls that no general is selected.
    EXPECT_EQ(textOf(value, "generalid"), "0");
    EXPECT_EQ(textOf(value, "mark"), "2");
    // The published value refers to the very dictionary the list holds, not to an equal copy.
    EXPECT_EQ(dynamic_cast<engine::Dictionary*>(value ? value->objectForKey("trainers") : nullptr),
              list->getTrainersDict());
    EXPECT_EQ(list->getStringValue(), nullptr);
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKGroupItemListTest, TrainGroundReselectsTheMarkedPlaceAfterAMoment)
{
    WKGroupItemList* list = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(list, nullptr);
    // Set before the reload so that the strip finds a mark to restore. Place 2 holds the general
    // with id 10, because the empty place 1 is counted too.
    list->setMarkIndex(2);
    page_->reloadControls(reply("trainground.xml"));
    // The reselection is put off by a frame, so code running straight after the reload must not
    // rely on a selected tile.
    EXPECT_EQ(list->getSelectItem(), nullptr);

    harness_.stepFrame();

    ASSERT_EQ(list->getSelectItem(), tile(list, 2));
    EXPECT_TRUE(tile(list, 2)->getSelectPic()->isVisible());
    EXPECT_EQ(textOf(list->getDictValue(), "generalid"), "10");
    EXPECT_EQ(labelText("generalName"), "赵云");
}

// A cancel needs three things at once: finger 0, a touch in its began phase, and a point outside
// the list. The cases before the last one each miss one of these.
TEST_F(WKGroupItemListTest, TouchBeginningOutsideCancelsOnlyTheFirstFingersSelection)
{
    WKGroupItemList* list = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(list, nullptr);
    list->setMarkIndex(0);
    page_->reloadControls(reply("trainground.xml"));
    harness_.stepFrame();
    ASSERT_EQ(list->getSelectItem(), tile(list, 0));
    // Attached after the frame step, so the delayed selection from the reload is not counted.
    count(list);

    // A second finger neither hits nor cancels.
    EXPECT_EQ(list->hitTest(touchAt(list, 1, engine::Point(10, 10), engine::Touch::kPhaseBegan), nullptr), nullptr);
    EXPECT_EQ(list->getMarkIndex(), 0);
    // The right and top edges: x = width still lies inside, y = height no longer does.
    list->hitTest(touchAt(list, 0, engine::Point(400, 10), engine::Touch::kPhaseBegan), nullptr);
    EXPECT_EQ(list->getMarkIndex(), 0);
    // The point is outside, but the phase is a move: a finger sliding off the list keeps the
    // selection.
    list->hitTest(touchAt(list, 0, engine::Point(10, 130), engine::Touch::kPhaseMoved), nullptr);
    EXPECT_EQ(list->getMarkIndex(), 0);
    EXPECT_EQ(events_.count, 0);

    list->hitTest(touchAt(list, 0, engine::Point(10, 130), engine::Touch::kPhaseBegan), nullptr);
    EXPECT_EQ(list->getMarkIndex(), -1);
    EXPECT_FALSE(tile(list, 0)->getSelectPic()->isVisible());
    // Cancelling hides the highlight and sets the mark to -1, but the pointer to the last tile
    // remains. Whether something is selected has to be read from the mark index, not from this
    // pointer.
    EXPECT_EQ(list->getSelectItem(), tile(list, 0));
    EXPECT_EQ(textOf(list->getDictValue(), "generalid"), "0");
    EXPECT_EQ(events_.count, 1);
}

TEST_F(WKGroupItemListTest, CancelSelectionWaitsWhileAGuideRunsAndNeverActsOnAGeneralList)
{
    WKGroupItemList* ground = listOn("xunlianstrip", "generallist1");
    ASSERT_NE(ground, nullptr);
    ground->setMarkIndex(0);
    page_->reloadControls(reply("trainground.xml"));
    harness_.stepFrame();
    // The guide manager is shared by the whole process, so the flag has to be put back below or
    // later tests would run as if a guide were active. The check in between is an EXPECT, which
    // does not leave the test early.
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    ground->cancelSelection();
    EXPECT_EQ(ground->getMarkIndex(), 0);
    WKGuideManager::sharedInstance()->setIsGuideRun(false);

    // Opens a second page, which becomes the current one, so the reload below goes to the general
    // list.
    WKGroupItemList* list = listOn("wujiangstrip", "generallist");
    ASSERT_NE(list, nullptr);
    page_->reloadControls(reply("generals.xml"));
    // A general list ignores the call, even with no guide running: its first tile stays marked and
    // highlighted.
    list->cancelSelection();
    EXPECT_EQ(list->getMarkIndex(), 0);
    EXPECT_TRUE(tile(list, 0)->getSelectPic()->isVisible());
}

// --- Tiles ---

struct TileCase {
    const char* name;
    const char* inFormation;
    const char* trainflag;
    // The formation plate is 4 wider and starts 3 further left, at x = -3.
    engine::Point platePosition;
    float plateWidth;
    // True when the frame is expected to carry a third child, the training mark.
    bool trainingMark;
};

// Plates 36 (or 40 in a formation) wide: the 102 frame stands at the plate's width.
const TileCase kTileCases[] = {
    {"FreeGeneral", "0", "0", {0, 55}, 36, false},
    {"InFormationUsesTheSecondPlate", "1", "0", {-3, 55}, 40, false},
    {"TrainingGeneralCarriesTheMark", "0", "1", {0, 55}, 36, true},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes when a case fails.
void PrintTo(const TileCase& row, std::ostream* out) { *out << row.name; }

// Takes the scene fixture for the registered loaders and the harness; the tiles are built
// directly, without a page or list.
class WKGroupItemLayoutTest : public generalstest::StripSceneFixture, public testing::WithParamInterface<TileCase> {};

TEST_P(WKGroupItemLayoutTest, TileLaysOutPlateNameFrameAndMarkers)
{
    const TileCase& row = GetParam();
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create("关羽"), "generalname");
    info->setObject(engine::String::create("guanyu"), "pic");
    info->setObject(engine::String::create(row.inFormation), "in_formation");
    info->setObject(engine::String::create(row.trainflag), "trainflag");
    WKGroupItem* item = WKGroupItem::_groupItem(info, 4, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getIndex(), 4);
    EXPECT_EQ(item->getContentSize(), engine::Size(155, 110));
    EXPECT_TRUE(item->getSwallowsTouches());

    // Children in drawing order: the frame at z 0, then the plate above it.
    ASSERT_EQ(item->getChildren().size(), 2u);
    // The children are read by position, so a change of z order or of the order in which they are
    // added breaks the lookups below.
    engine::Node* frame = item->getChildren()[0];
    engine::Node* plate = item->getChildren()[1];
    EXPECT_EQ(plate->getPosition(), row.platePosition);
    EXPECT_EQ(plate->getZOrder(), 2);
    EXPECT_EQ(plate->getContentSize(), engine::Size(row.plateWidth, 110));
    ASSERT_EQ(plate->getChildren().size(), 1u);
    auto* name = dynamic_cast<engine::LabelTTF*>(plate->getChildren()[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "关羽");
    EXPECT_EQ(name->getFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(name->getFontSize(), 20);
    EXPECT_EQ(name->getDimensions(), engine::Size(28, 120));
    // One to the right of the plate's middle: 36 / 2 + 1 = 19 for the first plate, 40 / 2 + 1 = 21
    // for the formation plate.
    EXPECT_EQ(name->getPosition(), engine::Point(row.plateWidth / 2 + 1, 55));

    EXPECT_EQ(frame->getContentSize(), engine::Size(102, 102));
    // With its anchor at the left middle, the frame begins where the plate's width ends and
    // reaches 36 + 102 = 138, or 142 in a formation, which stays inside the 155 of the tile.
    EXPECT_EQ(frame->getPosition(), engine::Point(row.plateWidth, 52));
    EXPECT_EQ(frame->getAnchorPoint(), engine::Point(0, 0.5f));
    ASSERT_EQ(frame->getChildren().size(), row.trainingMark ? 3u : 2u);
    // The 90 x 90 portrait centred 2 above the middle.
    EXPECT_EQ(frame->getChildren()[0]->getPosition(), engine::Point(51, 53));
    EXPECT_EQ(frame->getChildren()[0]->getContentSize(), engine::Size(90, 90));
    ASSERT_NE(item->getSelectPic(), nullptr);
    EXPECT_EQ(frame->getChildren()[1], item->getSelectPic());
    EXPECT_EQ(item->getSelectPic()->getPosition(), engine::Point(51, 51));
    EXPECT_FALSE(item->getSelectPic()->isVisible());
    if (row.trainingMark) {
        // Pinned to the frame's top right corner. The anchor of 0.8 lets a fifth of the mark's
        // width stick out to the right.
        EXPECT_EQ(frame->getChildren()[2]->getPosition(), engine::Point(102, 102));
        EXPECT_EQ(frame->getChildren()[2]->getAnchorPoint(), engine::Point(0.8f, 1));
    }

    item->selectItem(true);
    EXPECT_TRUE(item->getSelectPic()->isVisible());
    item->selectItem(false);
    EXPECT_FALSE(item->getSelectPic()->isVisible());
}

// The row names become part of the test names, so they must be unique and limited to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rows, WKGroupItemLayoutTest, testing::ValuesIn(kTileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sorting ---

struct SortCase {
    const char* name;
    std::vector<const char*> values;  // null for a row without the key
    bool largestFirst;
    // Compared with the strings as they were entered, so "+2" keeps its sign: the sort changes the
    // order of the rows, never their values.
    std::vector<std::string> expected;  // the key's value in sorted order, "-" for none
};

// The first two rows tell a numeric sort from a textual one: compared as bytes, largest first, the
// order would be 9, 100, 10. In the last row the missing value counts as 0 and so falls between 3
// and -2.
const SortCase kSortCases[] = {
    {"NumbersLargestFirst", {"9", "100", "10"}, true, {"100", "10", "9"}},
    {"NumbersSmallestFirst", {"9", "100", "10"}, false, {"9", "10", "100"}},
    {"SignedAndFractional", {"+2", "-1.5", "1.25"}, false, {"-1.5", "1.25", "+2"}},
    {"TextsByBytes", {"b", "a", "c"}, false, {"a", "b", "c"}},
    {"MissingCountsAsZero", {"3", nullptr, "-2"}, true, {"3", "-", "-2"}},
};

void PrintTo(const SortCase& row, std::ostream* out) { *out << row.name; }

// Needs no main scene or layouts, just the harness, because the sort is called directly on a list
// without tiles.
class WKGroupItemListSortTest : public testing::TestWithParam<SortCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKGroupItemListSortTest, SortsRowsByTheKey)
{
    const SortCase& row = GetParam();
    engine::Array* rows = engine::Array::create();
    for (const char* value : row.values) {
        engine::Dictionary* dict = engine::Dictionary::create();
        if (value) dict->setObject(engine::String::create(value), "generalid");
        rows->addObject(dict);
    }
    WKGroupItemList* list = WKGroupItemList::create();
    ASSERT_NE(list, nullptr);
    // Sorts the array's own storage in place, so the same array is read back below.
    list->sortUsingKey(rows->data(), rows->count(), engine::String::create("generalid"), row.largestFirst);
    std::vector<std::string> sorted;
    for (unsigned i = 0; i < rows->count(); ++i) {
        auto* value = dynamic_cast<engine::String*>(
            dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i))->objectForKey("generalid"));
        sorted.push_back(value ? value->getString() : "-");
    }
    EXPECT_EQ(sorted, row.expected);
    // The global sort key must be null again after the call, so that no key is left over from a
    // finished sort.
    EXPECT_EQ(_currentListSortKey1, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, WKGroupItemListSortTest, testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
