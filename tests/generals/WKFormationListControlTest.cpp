/*
 * Checks the list of formation buttons that WKFormationListControl builds from a server reply, and
 * the buttons' tables of pictures and texts. Tests load a fixture reply through reloadData, read
 * the buttons back by index and tap them by sending the control event directly. Picking a
 * formation without its arrangement starts a fetch, so tests that need the result queue an answer
 * first, run deliver and then look for the change event. events_ counts the list's change events.
 */
#include "generals/WKFormationListControl.h"
#include "generals/WKGroupItemList.h"

#include "formationListFixture.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "generals/WKFormationListCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

class WKFormationListControlTest : public generalstest::FormationListFixture {
protected:
    // A null dictionary, a missing key and a value that is not a String all read as "(none)", so
    // an absent key can be told from a stored "0" or empty text.
    static std::string text(engine::Dictionary* dictionary, const char* key)
    {
        engine::String* value = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
        return value ? value->getString() : "(none)";
    }

    // The match is by texture pointer, since the shared cache hands back the texture it already
    // holds for a path. Without the null checks, a missing picture and a background without a
    // texture would compare equal.
    static bool shows(WKFormationListCell* cell, const std::string& file)
    {
        engine::Texture2D* picture =
            engine::TextureCache::sharedTextureCache()->addImage("ui/ccbResources/wujiangmokuai/" + file);
        engine::Scale9Sprite* background = cell ? cell->getBackgroundSprite() : nullptr;
        return picture && background && background->getTexture() == picture;
    }

    // Ids are joined without a separator, so "3" proves that exactly one button is picked; picks
    // of 3 and 5 would read "35". Hidden buttons are walked too, and a leftover pick on one would
    // add "(none)" because its item is null.
    static std::string pickedIds(WKFormationListControl* list)
    {
        std::string ids;
        for (int i = 0; cell(list, i); ++i)
            if (cell(list, i)->getCellSelected()) ids += text(cell(list, i)->getItem(), "formationid");
        return ids;
    }

    void tap(WKFormationListCell* button) { button->sendActionsForControlEvents(engine::kControlEventTouchDown); }
};

// --- The buttons ---

struct PlaceCase {
    const char* name;
    int index;
    float x;
    float y;
};

// The list is 300 high: rows hang 10 below its top and stand 72 apart.
const PlaceCase kPlaceCases[] = {
    {"FirstLeft", 0, 16, 290},
    {"FirstRight", 1, 88, 290},
    {"SecondLeft", 2, 16, 218},
    {"FourthRight", 7, 88, 74},
};

class WKFormationListPlaceTest : public WKFormationListControlTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(WKFormationListPlaceTest, EightFormationsFillFourRowsOfTwoSquareButtons)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr) << testing::PrintToString(harness_.logLines());
    list->reloadData(reply("eight-formations.xml"));
    WKFormationListCell* button = cell(list, GetParam().index);
    ASSERT_NE(button, nullptr);
    // The column is index % 2 and the row index / 2. Index 7 is column 1 of row 3, so x is 16 + 72
    // = 88 and y is 290 - 3 * 72 = 74. The anchor (0, 1) makes this point the button's top left
    // corner.
    EXPECT_EQ(button->getPosition(), engine::Point(GetParam().x, GetParam().y));
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(button->getContentSize(), engine::Size(62, 62));
    EXPECT_EQ(text(button->getItem(), "formationid"), std::to_string(GetParam().index + 1));
    EXPECT_EQ(cell(list, 8), nullptr);
}

// Each case name ends up in its test's name, so GoogleTest needs the names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Places, WKFormationListPlaceTest, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFormationListControlTest, LevelsFallIntoFourPictureTiers)
{
    // The levels sit on both sides of each step: tier 3 starts at 2, tier 4 at 5 and tier 5 at 10.
    // Level 0 falls into the lowest tier, which is 2 and not 1.
    const int levels[] = {1, 2, 4, 5, 9, 10, 0};
    const int tiers[] = {2, 3, 3, 4, 4, 5, 2};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(levels[i]);
        EXPECT_EQ(WKFormationListCell::levelTier(levels[i]), tiers[i]);
    }
}

TEST_F(WKFormationListControlTest, AButtonShowsThePictureOfItsFormationAndTier)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    // A file name is the formation's prefix followed by the tier of its level, as in
    // buzhen_pic_yulin, 5 and .png for the last entry.
    EXPECT_TRUE(shows(cell(list, 0), "buzhen_pic_qixing2.png"));
    EXPECT_TRUE(shows(cell(list, 2), "buzhen_pic_bagua3.png"));
    EXPECT_TRUE(shows(cell(list, 6), "buzhen_pic_yanxing4.png"));
    EXPECT_TRUE(shows(cell(list, 7), "buzhen_pic_yulin5.png"));
    EXPECT_EQ(cell(list, 7)->getBackgroundSprite()->getZOrder(), 2);
    EXPECT_TRUE(cell(list, 7)->isVisible());
}

TEST_F(WKFormationListControlTest, TheSelectionSpriteLiesUnderThePictureAndShowsOnlyWhilePicked)
{
    engine::Ref<WKFormationListCell> button(WKFormationListCell::create());
    ASSERT_NE(button.get(), nullptr);
    // The sprite is made by the first setCellSelected call, even one that passes false, and is
    // then shown or hidden. Asking for it earlier gives null.
    EXPECT_EQ(button->getSelectedBackground(), nullptr);
    button->setCellSelected(false);
    engine::Sprite* selection = button->getSelectedBackground();
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->isVisible());
    // (31, 31) is the middle of the 62 square button. At 70 square the selection reaches (70 - 62)
    // / 2 = 4 past each edge.
    EXPECT_EQ(selection->getPosition(), engine::Point(31, 31));
    EXPECT_EQ(selection->getZOrder(), 0);
    EXPECT_EQ(selection->getContentSize(), engine::Size(70, 70));
    button->setCellSelected(true);
    EXPECT_EQ(button->getSelectedBackground(), selection) << "made once";
    EXPECT_TRUE(selection->isVisible());
    EXPECT_TRUE(button->getCellSelected());
}

TEST_F(WKFormationListControlTest, AShorterReloadHidesTheExtraButtons)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    WKFormationListCell* first = cell(list, 0);
    // The second reply has two entries, so buttons 0 and 1 are rewritten and the other six stay as
    // hidden spares without an item. A non-null cell therefore does not mean that a formation
    // stands behind it.
    list->reloadData(reply("two-formations-none-in-use.xml"));
    EXPECT_EQ(cell(list, 0), first) << "buttons are reused";
    EXPECT_EQ(text(cell(list, 0)->getItem(), "formationid"), "5");
    EXPECT_EQ(text(cell(list, 1)->getItem(), "formationid"), "6");
    EXPECT_TRUE(cell(list, 1)->isVisible());
    for (int extra = 2; extra < 8; ++extra) {
        SCOPED_TRACE(extra);
        ASSERT_NE(cell(list, extra), nullptr);
        EXPECT_FALSE(cell(list, extra)->isVisible());
        EXPECT_EQ(cell(list, extra)->getItem(), nullptr);
    }
}

TEST_F(WKFormationListControlTest, ANullEntryHidesTheButton)
{
    engine::Ref<WKFormationListCell> button(WKFormationListCell::create());
    button->setItem(nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getItem(), nullptr);
}

// --- The first reload ---

TEST_F(WKFormationListControlTest, TheFormationInUseIsPickedAndPublishedWithItsArrangementAndPortraits)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));

    EXPECT_EQ(pickedIds(list), "3");
    EXPECT_EQ(list->getSelectedCell(), cell(list, 2));
    engine::Dictionary* published = list->getDictValue();
    // The published value is the entry's own dictionary and not a copy, so what the list adds to
    // the entry shows through getDictValue too.
    ASSERT_EQ(published, cell(list, 2)->getItem());
    EXPECT_EQ(list->getStringValue()->getString(), "3");
    EXPECT_EQ(text(published, "default"), "1");
    EXPECT_EQ(text(cell(list, 0)->getItem(), "default"), "0");
    // The entries after the pick re-run the pick instead of being marked.
    EXPECT_EQ(text(cell(list, 7)->getItem(), "default"), "(none)");
    auto* arrangement = dynamic_cast<engine::Dictionary*>(published->objectForKey("formation"));
    EXPECT_EQ(text(arrangement, "p1"), "11");
    auto* pics = dynamic_cast<engine::Dictionary*>(published->objectForKey("pics"));
    ASSERT_EQ(pics, list->getGeneralAvatarInfo());
    EXPECT_EQ(text(pics, "11"), "guanyu");
    EXPECT_EQ(text(pics, "12"), "zhangfei");
    // Indexes 3 to 7 give five events and the reload one more, 5 + 1 = 6. The picked entry already
    // carries its arrangement, so each re-pick publishes at once and no request goes out.
    EXPECT_EQ(events_.count, 6) << "one for each re-pick of entries 3 to 7, one for the reload";
    EXPECT_TRUE(sent().empty());
}

TEST_F(WKFormationListControlTest, WithoutAFormationInUseTheFirstIsPickedAndFetchedByTheLaterEntries)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    // The answer is queued before the reload because the reload itself starts the fetch: entry 0
    // is picked for want of one in use, then entry 1 re-runs that pick, which finds no
    // arrangement.
    answer("getFormation", "formation-detail.xml");
    list->reloadData(reply("two-formations-none-in-use.xml"));

    EXPECT_EQ(pickedIds(list), "5");
    EXPECT_EQ(text(list->getDictValue(), "formationintro"), "使用可提高部队闪避值。");
    EXPECT_EQ(events_.count, 1) << "only the reload's own";
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("general!getFormation?formationId=5&#formation detail"));
    auto* arrangement = dynamic_cast<engine::Dictionary*>(list->getDictValue()->objectForKey("formation"));
    EXPECT_EQ(text(arrangement, "p2"), "12");
    EXPECT_EQ(text(dynamic_cast<engine::Dictionary*>(list->getDictValue()->objectForKey("pics")), "11"), "guanyu");
    EXPECT_EQ(events_.count, 2);
}

TEST_F(WKFormationListControlTest, ASingleFormationWithoutOneInUseIsPickedButNotFetched)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    // The fetch comes from later entries re-running the pick. With a single entry none follows, so
    // the pick stands without an arrangement.
    list->reloadData(reply("one-formation.xml"));
    harness_.stepFrame();
    EXPECT_EQ(pickedIds(list), "1");
    EXPECT_EQ(list->getStringValue()->getString(), "1");
    EXPECT_EQ(list->getDictValue()->objectForKey("formation"), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(events_.count, 1);
}

TEST_F(WKFormationListControlTest, AReloadWithoutFormationsMakesNoButtonsButStillPublishes)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("no-formations.xml"));
    EXPECT_EQ(cell(list, 0), nullptr);
    EXPECT_EQ(list->getSelectedCell(), nullptr);
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(text(list->getGeneralAvatarInfo(), "11"), "guanyu");
}

TEST_F(WKFormationListControlTest, ThePickSurvivesAReload)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    answer("getFormation", "formation-detail.xml");
    // The tap moves the pick from formation 3 to 5, so the second reload has a pick to keep that
    // differs from the formation in use.
    tap(cell(list, 4));
    deliver(1);
    list->reloadData(reply("eight-formations.xml"));
    EXPECT_EQ(pickedIds(list), "5");
    EXPECT_EQ(list->getStringValue()->getString(), "5");
    EXPECT_EQ(text(cell(list, 2)->getItem(), "default"), "(none)") << "the formation in use is not re-chosen";
}

// --- Picking ---

TEST_F(WKFormationListControlTest, PickingAnotherFormationFetchesItsArrangementThenPublishes)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    answer("getFormation", "formation-detail.xml");
    const int before = support::buttonSounds();
    const int published = events_.count;
    tap(cell(list, 6));

    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(pickedIds(list), "7");
    EXPECT_EQ(list->getStringValue()->getString(), "7");
    // The intro text is there from the pick on, ahead of the server's answer.
    EXPECT_EQ(text(list->getDictValue(), "formationintro"), "使用可增加部队防御力。");
    EXPECT_EQ(events_.count, published) << "not before the arrangement came";
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("general!getFormation?formationId=7&#formation detail"));
    EXPECT_EQ(events_.count, published + 1);
    auto* arrangement = dynamic_cast<engine::Dictionary*>(cell(list, 6)->getItem()->objectForKey("formation"));
    EXPECT_EQ(text(arrangement, "p2"), "12");

    tap(cell(list, 6));
    EXPECT_EQ(events_.count, published + 2) << "a fetched arrangement publishes at once";
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(WKFormationListControlTest, PickingAnotherFormationMakesTheGeneralStripLetItsGeneralGo)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    WKGroupItemList* strip = WKGroupItemList::create();
    ASSERT_NE(strip, nullptr);
    // The list reaches the strip as a sibling under this tag, so the strip must be added to the
    // list's own parent.
    list->getParent()->addChild(strip, 0, WKFormationListControl::kGeneralStripTag);
    generalstest::EventCounter stripEvents;
    strip->addTargetWithActionForControlEvents(
        &stripEvents, engine::selector<engine::ControlSelector>(&generalstest::EventCounter::changed),
        engine::kControlEventValueChanged);
    strip->setMarkIndex(2);
    strip->setStringValue(engine::String::create("12"));
    list->reloadData(reply("eight-formations.xml"));
    const int afterReload = stripEvents.count;

    tap(cell(list, 6));
    EXPECT_EQ(strip->getMarkIndex(), -1);
    EXPECT_EQ(strip->getStringValue(), nullptr);
    ASSERT_NE(strip->getDictValue(), nullptr);
    EXPECT_EQ(strip->getDictValue()->count(), 0u);
    EXPECT_EQ(stripEvents.count, afterReload + 1);

    // The same formation again keeps the strip as it is.
    strip->setMarkIndex(1);
    tap(cell(list, 6));
    EXPECT_EQ(strip->getMarkIndex(), 1);
    EXPECT_EQ(stripEvents.count, afterReload + 1);
    // The strip holds the address of the local stripEvents as a target, so it leaves the page
    // before that local goes out of scope.
    strip->removeFromParent();
}

TEST_F(WKFormationListControlTest, PickingTheFormationInUsePublishesAtOnce)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    answer("getFormation", "formation-detail.xml");
    const int published = events_.count;
    // Formation 1 has no arrangement yet and publishes once its answer is in. Formation 3 brought
    // its own with the reload and publishes on the tap, which makes two events but one request.
    tap(cell(list, 0));
    deliver(1);
    tap(cell(list, 2));
    EXPECT_EQ(pickedIds(list), "3");
    EXPECT_EQ(events_.count, published + 2);
    EXPECT_EQ(text(list->getDictValue(), "formationintro"), "使用可提高部队策略攻击力。");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(WKFormationListControlTest, ALaterPickCancelsTheEarlierFetch)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    // No answer is delivered, so the first request is still pending when the second pick comes and
    // would make the count 2 if it stayed.
    tap(cell(list, 0));
    EXPECT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 1u);
    tap(cell(list, 1));
    EXPECT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 1u) << "the first was withdrawn";
    EXPECT_EQ(pickedIds(list), "2");
}

TEST_F(WKFormationListControlTest, ARefusedFetchShowsTheServersTextAndPublishesNothing)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    answer("getFormation", "formation-refused.xml");
    const int published = events_.count;
    tap(cell(list, 3));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("阵法不存在"));
    EXPECT_EQ(events_.count, published);
    // The entry stays without "formation", the state in which a pick fetches, so a refusal is not
    // kept as an arrangement.
    EXPECT_EQ(cell(list, 3)->getItem()->objectForKey("formation"), nullptr);
}

TEST_F(WKFormationListControlTest, AListFreedWithAFetchPendingIsNeverCalledBack)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    list->reloadData(reply("eight-formations.xml"));
    answer("getFormation", "formation-detail.xml");
    tap(cell(list, 5));
    // Removing the page frees the list while its request is open. page_ is cleared because it
    // would point at a freed page, and the frames at the end give a late answer the chance to
    // reach the freed list.
    page_->removeFromParent();
    page_ = nullptr;
    harness_.drain();
    EXPECT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 0u);
    harness_.stepFrames(3);
}

// --- The tutorial ---

TEST_F(WKFormationListControlTest, ALookupBeforeTheDataIsKeptThenServedByTheButtonsOfTheFirstReload)
{
    WKFormationListControl* list = openList();
    ASSERT_NE(list, nullptr);
    // The early call returns null and leaves the waiting flag up. The reload takes the flag down,
    // and an index then gives its button, or null past the last one.
    EXPECT_EQ(list->getChildByIndex(0), nullptr) << "the data is awaited";
    EXPECT_TRUE(list->getWaitingForData());
    list->reloadData(reply("eight-formations.xml"));
    EXPECT_FALSE(list->getWaitingForData());
    EXPECT_EQ(list->getChildByIndex(0), cell(list, 0));
    EXPECT_EQ(list->getChildByIndex(7), cell(list, 7));
    EXPECT_EQ(list->getChildByIndex(8), nullptr);
}

// --- The tables ---

struct KindCase {
    const char* name;
    const char* formation;
    const char* prefix;
    const char* effect;
};

const KindCase kKindCases[] = {
    {"Qixing", "七星阵", "buzhen_pic_qixing", "使用可提高部队反击率。"},
    {"Yanyue", "偃月阵", "buzhen_pic_yanyue", "使用可提高部队暴击率。"},
    {"Changshe", "长蛇阵", "buzhen_pic_changshe", "使用可提高部队普通攻击力。"},
    {"Yulin", "鱼鳞阵", "buzhen_pic_yulin", "使用可提高部队格挡几率。"},
    {"Unknown", "一字阵", "", ""},
};

class WKFormationListKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(WKFormationListKindTest, ANameGivesItsPicturePrefixAndEffectText)
{
    // EXPECT_STREQ tells a null pointer from an empty string, so an unknown name has to give ""
    // from both lookups.
    EXPECT_STREQ(WKFormationListCell::picturePrefixOf(GetParam().formation), GetParam().prefix);
    EXPECT_STREQ(WKFormationListCell::effectTextOf(GetParam().formation), GetParam().effect);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKFormationListKindTest, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
