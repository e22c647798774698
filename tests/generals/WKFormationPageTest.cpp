/*
 * Checks the formation page, which completes the server's page data before its controls use it,
 * and the smaller formation cell view. reloadControls writes into the dictionary it is given, so
 * tests keep that dictionary, read the added keys from it and then look at the controls found by
 * name. Button tests compare the count of sounds before and after a tap, which shows how many
 * handlers ran. The cell view has its own fixture: its button requests a formation and fires a
 * change event once the answer is in.
 */
#include "generals/WKFormationPage.h"

#include "formationListFixture.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "generals/WKFormationCellView.h"
#include "generals/WKFormationControl.h"
#include "generals/WKFormationControlCell.h"
#include "generals/WKGroupItem.h"
#include "generals/WKGroupItemList.h"
#include "support/nodeTaps.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

class WKFormationPageTest : public generalstest::FormationListFixture {
protected:
    WKFormationPageTest()
    {
        player_ = WKPlayerInfo::create();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    WKFormationPage* formationPage(const std::string& layout = "wujiangbuzhen")
    {
        return dynamic_cast<WKFormationPage*>(openPage(layout));
    }

    // The page data of a reply fixture after the page's reload.
    engine::Dictionary* reloaded(WKFormationPage* page, const std::string& name)
    {
        engine::Dictionary* data = reply(name);
        page->reloadControls(data);
        return data;
    }

    static std::string text(engine::Dictionary* dictionary, const std::string& key)
    {
        engine::String* value = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
        return value ? value->getString() : "(none)";
    }

    static engine::Dictionary* entry(engine::Dictionary* data, unsigned index)
    {
        engine::Array* entries = arrayForKey(data, "formationdto");
        return entries ? dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(index)) : nullptr;
    }

    // At the top level of the page data "formation" holds the formation in use, with its places
    // under p1 and so on; the entries of the list sit in "formationdto".
    static engine::Dictionary* current(engine::Dictionary* data)
    {
        return dynamic_cast<engine::Dictionary*>(data->objectForKey("formation"));
    }

    // ASSERT_NE returns from this function only, so after a missing button the test is marked
    // failed but the lines following the call still run. It also needs the function to return
    // void.
    void tapUp(int tag)
    {
        auto* button = dynamic_cast<WKButton*>(page_->getChildByTag(tag));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    static WKFormationControl* boardOf(WKFormationPage* page)
    {
        return dynamic_cast<WKFormationControl*>(page->controlByName("detail", -1));
    }

    WKPlayerInfo* player_ = nullptr;
};

// --- Completing the page data ---

TEST_F(WKFormationPageTest, TheFormationInUseGetsItsOpenPositionsAndTexts)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr) << testing::PrintToString(harness_.logLines());
    engine::Dictionary* data = reloaded(page, "single-three-placed.xml");

    engine::Dictionary* inUse = current(data);
    // The positions come from the entry that matches the formation in use: "1" is open, "0" is
    // closed, and a position the entry leaves out gets no key, so there are three cases to read.
    EXPECT_EQ(text(inUse, "pos1"), "1");
    EXPECT_EQ(text(inUse, "pos2"), "1");
    EXPECT_EQ(text(inUse, "pos3"), "0");
    EXPECT_EQ(text(inUse, "pos5"), "(none)") << "what the entry does not name stays unset";
    EXPECT_EQ(text(inUse, "formationintro"), "使用可提高部队格挡几率。");
    EXPECT_EQ(text(inUse, "formationnamepic"), "yulin");
    EXPECT_EQ(text(inUse, "formationlevel"), "10");
    engine::Dictionary* only = entry(data, 0);
    // The picture name is the short name followed by the tier of the level: level 10 falls into
    // tier 5, which gives yulin5. formationnamepic carries the short name alone.
    EXPECT_EQ(text(only, "zhenxingpic"), "yulin5");
    EXPECT_EQ(text(only, "formationnamepic"), "yulin");
    EXPECT_EQ(text(only, "default"), "1");
}

TEST_F(WKFormationPageTest, OnlyTheEntryInUseIsMarkedAndEachGetsItsPictureNames)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    engine::Dictionary* data = reloaded(page, "several-placed.xml");
    // The entry not in use is marked "0" and not left bare, so it can be told from an entry that
    // was not completed.
    EXPECT_EQ(text(entry(data, 0), "default"), "0");
    EXPECT_EQ(text(entry(data, 0), "zhenxingpic"), "qixing2");
    EXPECT_EQ(text(entry(data, 1), "default"), "1");
    EXPECT_EQ(text(entry(data, 1), "zhenxingpic"), "fengshi4");
    EXPECT_EQ(text(entry(data, 1), "formationnamepic"), "fengshi");
    EXPECT_EQ(text(current(data), "pos4"), "1");
}

TEST_F(WKFormationPageTest, WhenNoEntryIsInUseEveryEntryIsUnmarkedAndNoPositionOpens)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    engine::Dictionary* data = reloaded(page, "several-unmatched.xml");
    EXPECT_EQ(text(entry(data, 0), "default"), "0");
    EXPECT_EQ(text(entry(data, 1), "default"), "0");
    // The empty short name still gets its tier appended, which leaves just "3".
    EXPECT_EQ(text(entry(data, 1), "zhenxingpic"), "3") << "a name outside the table has no short name";
    // Without a matching entry there is nothing to take positions from, so pos1 stays unset
    // instead of becoming "0".
    EXPECT_EQ(text(current(data), "pos1"), "(none)");
    EXPECT_EQ(text(current(data), "formationintro"), "(none)");
}

TEST_F(WKFormationPageTest, TheGeneralsPortraitsAreMappedByIdForTheBoard)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    engine::Dictionary* data = reloaded(page, "single-three-placed.xml");
    auto* portraits = dynamic_cast<engine::Dictionary*>(data->objectForKey("genpics"));
    ASSERT_NE(portraits, nullptr);
    EXPECT_EQ(portraits->count(), 2u);
    EXPECT_EQ(text(portraits, "11"), "guanyu");
    EXPECT_EQ(text(portraits, "12"), "zhangfei");

    // A reply that yields no portraits still gets the dictionary, an empty one, so "genpics" is
    // not null in either case.
    engine::Dictionary* bare = reloaded(page, "several-unmatched.xml");
    auto* none = dynamic_cast<engine::Dictionary*>(bare->objectForKey("genpics"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
}

TEST_F(WKFormationPageTest, TheControlsReloadWithTheCompletedData)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    reloaded(page, "single-three-placed.xml");
    auto* list = dynamic_cast<WKFormationListControl*>(page->controlByName("formlist", -1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(list->getDictValue(), "zhenxingpic"), "yulin5");
    EXPECT_EQ(text(list->getDictValue(), "default"), "1");
    WKFormationControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getFormationID(), nullptr);
    EXPECT_EQ(board->getFormationID()->getString(), "8");
    struct Place {
        int position;
        bool open;
        const char* general;
    };
    // Place 2 is open but empty, which the board holds as "0"; place 3 is closed and reads as an
    // empty text, as a null item would. General 14 stands at place 7 although this reply's
    // portraits cover only 11 and 12.
    for (const Place& place : {Place{1, true, "11"}, Place{2, true, "0"}, Place{3, false, ""}, Place{7, true, "14"}}) {
        SCOPED_TRACE(place.position);
        WKFormationControlCell* cell = board->cellAt(place.position);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isEnabled(), place.open);
        EXPECT_EQ(cell->getItem() ? cell->getItem()->getString() : std::string(), place.general);
    }
}

// --- Counting placed generals and the tutorial ---

struct CountCase {
    const char* name;
    const char* reply;
    // 0 stands for no saved step, here and in savedAfter.
    int savedBefore;
    int generals;
    int savedAfter;
};

// Three placed generals lead to step 14 and one to step 12, and the step is written even when that
// goes back, as from 13 to 12. A saved step of 15 is left alone. With no formation in use the
// count is 0 and nothing is saved.
const CountCase kCountCases[] = {
    {"ThreePlacedSaveStepFourteen", "single-three-placed.xml", 0, 3, 14},
    {"ThreePlacedAfterStepFourteenStayAtFourteen", "single-three-placed.xml", 14, 3, 14},
    {"PastTheFormationStepsNothingIsSaved", "single-three-placed.xml", 15, 3, 15},
    {"OnePlacedSavesStepTwelve", "single-one-placed.xml", 0, 1, 12},
    {"OnePlacedReplacesALaterStep", "single-one-placed.xml", 13, 1, 12},
    {"SeveralFormationsCountTheOneInUse", "several-placed.xml", 0, 3, 14},
    {"SeveralFormationsWithoutOneInUseCountNothing", "several-unmatched.xml", 0, 0, 0},
};

class WKFormationPageCountTest : public WKFormationPageTest, public testing::WithParamInterface<CountCase> {};

TEST_P(WKFormationPageCountTest, GeneralsOnOpenPositionsOfTheShownFormationMoveTheTutorialOn)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getGeneralNum(), 0);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // An earlier step has to be saved ahead of the reload, because the reload counts the generals
    // and moves the step.
    if (GetParam().savedBefore) guide->saveGuideStep(GetParam().savedBefore);
    reloaded(page, GetParam().reply);
    EXPECT_EQ(page->getGeneralNum(), GetParam().generals);
    const auto* saved = dynamic_cast<engine::String*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey(guide->getGuideStepKey()));
    EXPECT_EQ(saved ? saved->intValue() : 0, GetParam().savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Counts, WKFormationPageCountTest, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Enter formation ---

TEST_F(WKFormationPageTest, EnterFormationHandsThePickedGeneralToTheBoardWithPlacementAllowed)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    reloaded(page, "single-three-placed.xml");
    auto* strip = dynamic_cast<WKGroupItemList*>(page->controlByName("generallist1", -1));
    ASSERT_NE(strip, nullptr);
    engine::Dictionary* general = engine::Dictionary::create();
    general->setObject(engine::String::create("11"), "generalid");
    strip->setDictValue(general);
    const int before = support::buttonSounds();

    tapUp(WKFormationPage::kEnterFormationTag);

    EXPECT_EQ(support::buttonSounds(), before + 1);
    WKFormationControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getSelectedGeneral(), nullptr);
    EXPECT_EQ(board->getSelectedGeneral()->getString(), "11");
    // Placement allowed: the open places are marked, the picked general's place shows the pick.
    ASSERT_NE(board->cellAt(1), nullptr);
    // General 11 already stands at place 1, so that place shows the pick while the open place 2 is
    // marked as a target.
    EXPECT_TRUE(board->cellAt(1)->isCellSelected());
    EXPECT_TRUE(board->cellAt(2)->isCellHighlighted());
    EXPECT_FALSE(board->cellAt(3)->isCellHighlighted()) << "a closed place";
    // The permission reaches the board without an "allowformation" key being written into the
    // strip's own dictionary.
    EXPECT_EQ(text(general, "allowformation"), "(none)") << "the strip's value is left alone";
}

TEST_F(WKFormationPageTest, EnterFormationWithoutAPickedGeneralChangesNothing)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    engine::Dictionary* data = reloaded(page, "single-three-placed.xml");
    // The strip has no picked general here, so the tap must leave the board's pick, its marks and
    // the arrangement as the reload made them.
    tapUp(WKFormationPage::kEnterFormationTag);
    WKFormationControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getSelectedGeneral(), nullptr);
    ASSERT_NE(board->cellAt(2), nullptr);
    EXPECT_FALSE(board->cellAt(2)->isCellHighlighted());
    EXPECT_EQ(text(current(data), "p1"), "11");
}

TEST_F(WKFormationPageTest, EnterFormationWithoutTheBoardDoesNothing)
{
    WKFormationPage* page = formationPage("wujiangbuzhen-bare");
    ASSERT_NE(page, nullptr);
    reloaded(page, "single-three-placed.xml");
    auto* strip = dynamic_cast<WKGroupItemList*>(page->controlByName("generallist1", -1));
    ASSERT_NE(strip, nullptr);
    // The strip gets a value so that the missing board is what stops the action. The sound still
    // plays, as it does not depend on the board.
    strip->setDictValue(engine::Dictionary::create());
    const int before = support::buttonSounds();
    tapUp(WKFormationPage::kEnterFormationTag);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(page->controlByName("detail", -1), nullptr);
}

// --- Saving an arrangement through the window ---

// The strip's tile of a general.
WKGroupItem* tileOf(WKGroupItemList* strip, const std::string& generalId)
{
    // A null strip or one without tiles gives null, as does an id that no tile carries.
    engine::Array* tiles = strip ? strip->getItemArray() : nullptr;
    for (unsigned i = 0; tiles && i < tiles->count(); ++i) {
        auto* tile = dynamic_cast<WKGroupItem*>(tiles->objectAtIndex(i));
        engine::Dictionary* info = tile ? tile->getItemInfo() : nullptr;
        if (info && info->valueForKey("generalid")->getString() == generalId) return tile;
    }
    return nullptr;
}

TEST_F(WKFormationPageTest, PickingEnteringAndAnOpenPositionSaveTheArrangementAndTheReloadShowsIt)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    // Each answer is queued ahead of the step that sends its request. deliver takes the running
    // number of requests in the test, hence 1, 2 and 3 below.
    answer("getFormation", "save-before.xml");
    page->loadPageData();
    deliver(1);
    auto* strip = dynamic_cast<WKGroupItemList*>(page->controlByName("generallist1", -1));
    WKFormationControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->cellAt(2), nullptr);
    EXPECT_FALSE(board->cellAt(2)->holdsGeneral());

    // The order matters: the tile picks general 12, the button hands it to the board and opens the
    // places, and only then can a tap on place 2 put the general there.
    ASSERT_TRUE(support::tapNode(harness_, tileOf(strip, "12")));
    ASSERT_TRUE(support::tapNode(harness_, page->getChildByTag(WKFormationPage::kEnterFormationTag)));
    EXPECT_TRUE(board->cellAt(2)->isCellHighlighted()) << "an open place is marked";
    // The board's own fixture for the server's taking the arrangement.
    harness_.http().queueReply("saveFormation", support::ScriptedReply::ok(support::gzipReply(support::readFile(
                                                    support::Harness::fixtureRoot() + "generals/formgrid/saveFormation-done.xml"))));
    // The reload follows from the save without another tap, so its answer must already be queued
    // when the place is tapped.
    answer("getFormation", "save-after.xml");
    ASSERT_TRUE(support::tapNode(harness_, board->cellAt(2)));
    deliver(2);
    // The reload's request goes out only after the save's answer has been handled, so the test
    // waits for the third request before delivering it.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    deliver(3);

    // The reloaded list then asks for its formation's details, as after any page load.
    const std::vector<std::string> commands = sent();
    // The list's own request for details may already be among the commands, so the count is a
    // lower bound.
    ASSERT_GE(commands.size(), 3u);
    // %3A is an encoded colon, so the value reads 2:12, general 12 on place 2. Each parameter ends
    // in "&", and the text after "#" is the request's label.
    EXPECT_EQ(commands[1], "general!saveFormation?formationId=8&formationInfo=2%3A12&#save formation");
    EXPECT_EQ(commands[2], "general!getFormation?#page data");
    ASSERT_TRUE(board->cellAt(2)->holdsGeneral());
    EXPECT_EQ(board->cellAt(2)->getItem()->getString(), "12");
    EXPECT_FALSE(board->cellAt(4)->holdsGeneral());
    EXPECT_FALSE(board->cellAt(2)->isCellHighlighted()) << "the reload cleared the marks";
}

// --- Go to equipment and the bindings ---

TEST_F(WKFormationPageTest, ItsTabKeyOpensItAndGoToEquipmentSwitchesToTheEquipmentPage)
{
    const std::string json = fixtureText("wujiangbuzhen.json");
    // The panel loads the page through its key and not through openPage, so the layout must be
    // written before the panel is shown.
    ASSERT_TRUE(layouts_.write("ui/wujiangbuzhen", json));
    WKTabPanel* formations = WKTabPanel::create("general.wujiangbuzhen");
    ASSERT_NE(formations, nullptr);
    formations->show();
    harness_.stepFrames(10);
    auto* page = dynamic_cast<WKFormationPage*>(formations->getContentView());
    ASSERT_NE(page, nullptr) << testing::PrintToString(harness_.logLines());
    page->reloadControls(reply("single-three-placed.xml"));
    page->reloadControls(reply("single-three-placed.xml"));  // still bound once
    auto* button = dynamic_cast<WKButton*>(page->getChildByTag(WKFormationPage::kEquipmentTag));
    ASSERT_NE(button, nullptr);
    const int before = support::buttonSounds();
    // The equipment page's requests stay unanswered: their failures are not what this shows.
    harness_.http().setHolding(true);

    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Counted at once: the panels' own opening and closing may sound later.
    EXPECT_EQ(support::buttonSounds(), before + 1);
    harness_.stepFrames(10);

    // One panel is left and it is not the old one, so the switch both closes the formation panel
    // and opens the other instead of stacking them.
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 1u) << "the formation panel closed";
    auto* equipment = dynamic_cast<WKTabPanel*>(panels->lastObject());
    ASSERT_NE(equipment, nullptr);
    EXPECT_NE(equipment, formations);
    EXPECT_EQ(equipment->getCurrentPage(), 0) << "the group's first page, the equipment page";
}

TEST_F(WKFormationPageTest, RepeatedReloadsBindEachButtonOnce)
{
    WKFormationPage* page = formationPage();
    ASSERT_NE(page, nullptr);
    // A handler bound twice would play two sounds on one tap. After three reloads with two
    // different replies, each tap must still raise the count by exactly 1.
    reloaded(page, "single-three-placed.xml");
    reloaded(page, "single-three-placed.xml");
    reloaded(page, "several-placed.xml");
    const int before = support::buttonSounds();
    tapUp(WKFormationPage::kEnterFormationTag);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    tapUp(WKFormationPage::kEnterFormationTag);
    EXPECT_EQ(support::buttonSounds(), before + 2);
}

TEST_F(WKFormationPageTest, ShortNamesOfTheEightFormations)
{
    // Names and short names pair up by index. The ninth name is outside the table and must give an
    // empty string, not null, which EXPECT_STREQ tells apart.
    const char* names[] = {"七星阵", "偃月阵", "八卦阵", "锋矢阵", "锥形阵", "长蛇阵", "雁行阵", "鱼鳞阵", "一字阵"};
    const char* shorts[] = {"qixing", "yanyue", "bagua", "fengshi", "zhuixing", "changshe", "yanxing", "yulin", ""};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_STREQ(WKFormationPage::shortNameOf(names[i]), shorts[i]);
    }
}

// --- The formation cell ---

class WKFormationCellViewTest : public generalstest::FormationListFixture {
protected:
    // Finds the view by name and hooks events_ to the button inside it. The counter listens for
    // value-changed while tapUp sends touch-up-inside, so it counts what the view fires and not
    // the tap itself. A view without the button is still returned, with button_ null, and tapUp
    // must not be called then.
    WKFormationCellView* openCell()
    {
        if (!openPage("formationcell")) return nullptr;
        auto* view = dynamic_cast<WKFormationCellView*>(page_->controlByName("cell", -1));
        if (!view) return nullptr;
        button_ = dynamic_cast<WKButton*>(view->getChildByTag(WKFormationCellView::kButtonTag));
        if (button_) {
            button_->addTargetWithActionForControlEvents(
                &events_, engine::selector<engine::ControlSelector>(&generalstest::EventCounter::changed),
                engine::kControlEventValueChanged);
        }
        return view;
    }

    void tapUp() { button_->sendActionsForControlEvents(engine::kControlEventTouchUpInside); }

    WKButton* button_ = nullptr;
};

TEST_F(WKFormationCellViewTest, ItsButtonAsksForTheFormationAndTheAnswerFiresTheButton)
{
    WKFormationCellView* view = openCell();
    ASSERT_NE(view, nullptr) << testing::PrintToString(harness_.logLines());
    ASSERT_NE(button_, nullptr);
    view->reloadControls(reply("one-formation.xml"));
    view->reloadControls(reply("one-formation.xml"));
    answer("getFormation", "cell-formation-arrived.xml");
    tapUp();
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("general!getFormation?formationId=1&#getFormation")) << "bound once";
    // The answer makes the button fire value-changed, so a listener on the button learns that the
    // formation has arrived.
    EXPECT_EQ(events_.count, 1);
}

TEST_F(WKFormationCellViewTest, SeveralFormationsAskForTheFirst)
{
    WKFormationCellView* view = openCell();
    ASSERT_NE(view, nullptr);
    view->reloadControls(reply("two-formations-none-in-use.xml"));
    answer("getFormation", "cell-formation-arrived.xml");
    tapUp();
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("general!getFormation?formationId=5&#getFormation"));
}

TEST_F(WKFormationCellViewTest, ARefusalIsShownAndFiresNothing)
{
    WKFormationCellView* view = openCell();
    ASSERT_NE(view, nullptr);
    view->reloadControls(reply("one-formation.xml"));
    answer("getFormation", "formation-refused.xml");
    tapUp();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("阵法不存在"));
    // A refusal ends with the alert. The button stays silent, so listeners do not take it for an
    // arrived formation.
    EXPECT_EQ(events_.count, 0);
}

TEST_F(WKFormationCellViewTest, WithoutDataOrAFormationNothingIsSent)
{
    WKFormationCellView* view = openCell();
    ASSERT_NE(view, nullptr);
    // Two cases are covered in turn: a tap before any reload, and a tap after a reload whose reply
    // has no formation to ask for.
    tapUp();
    EXPECT_TRUE(sent().empty()) << "no data yet";
    view->reloadControls(reply("no-formations.xml"));
    tapUp();
    harness_.stepFrame();
    EXPECT_TRUE(sent().empty());
}

}  // namespace
