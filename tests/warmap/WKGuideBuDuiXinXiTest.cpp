/*
 * Opens the popup of enemy units on the main scene's panel layer and drives it with taps on its
 * rows and buttons. Picking a row in the list of big units rebuilds the buttons of its small units
 * and refreshes the texts, and tapping a small unit's button changes only that selection and its
 * texts. The picked big unit is static state of the popup's class, so it outlives a popup and
 * decides how row buttons behave in the next one. Later tests swap the layout or the data file
 * before opening, to see what the popup does with less.
 */
#include "warmap/WKGuideBuDuiXinXi.h"

#include "support/mainSceneTestSupport.h"
#include "support/nodeTaps.h"

#include "app/loaderRegistration.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "warmap/WKVWarMapScene.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/math/PointArray.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class WKGuideBuDuiXinXiTest : public coretest::MainScenePageTest {
protected:
    WKGuideBuDuiXinXiTest() : MainScenePageTest("warmap/")
    {
        enterMainScene();
        registerLayoutLoaders();
        // Both the popup's layout and that of its list rows have to be in place before open(). A
        // test may overwrite one of them afterwards to try another layout.
        for (const char* layout : {"dijunbuduixinxi", "dijunbuduixinxi_cell"})
            EXPECT_TRUE(layouts_.write(std::string("ui/") + layout, fixtureText(std::string("ui/") + layout + ".json")));
    }

    // The popup opened by `showPanel`, its zoom-in over.
    WKGuideBuDuiXinXi* open()
    {
        // Null covers both a refusal by showPanel and a popup that is not found on the layer, so
        // tests assert on the result before using it.
        if (!WKGuideBuDuiXinXi::showPanel()) return nullptr;
        harness_.stepFrames(10);
        return popup();
    }

    // Finds the popup by its type among the layer's direct children and returns the first, or null
    // when none is open.
    WKGuideBuDuiXinXi* popup() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* found = dynamic_cast<WKGuideBuDuiXinXi*>(child)) return found;
        return nullptr;
    }

    // A missing label gives "no label" and so fails as a plain text mismatch instead of a null
    // access.
    static std::string text(WKGuideBuDuiXinXi* popup, const char* label)
    {
        auto* shown = dynamic_cast<engine::LabelTTF*>(popup->getContentView()->controlByName(label, -1));
        return shown ? shown->getString() : "no label";
    }

    // An index past the end gives null. The cast is unchecked, so the array must hold nothing but
    // buttons.
    static WKButton* unitButton(WKGuideBuDuiXinXi* popup, unsigned j)
    {
        engine::Array* buttons = popup->getButtonArray();
        return j < buttons->count() ? static_cast<WKButton*>(buttons->objectAtIndex(j)) : nullptr;
    }

    static WKListContainer* list(WKGuideBuDuiXinXi* popup)
    {
        return dynamic_cast<WKListContainer*>(popup->getContentView()->controlByName("list", -1));
    }

    // A control of row `index` of the list.
    static engine::Node* rowControl(WKGuideBuDuiXinXi* popup, int index, const char* name)
    {
        // The index counts rows from 0, while picked big units count from 1. The popup must have
        // its list, since that lookup is not checked here.
        auto* row = dynamic_cast<WKSubView*>(list(popup)->getChildByIndex(index));
        return row ? dynamic_cast<engine::Node*>(row->getControls()->objectForKey(name)) : nullptr;
    }

    // Reads the marks from the data rows and not from the widgets: "1" for the selected big unit
    // and "0" for the others.
    static std::vector<std::string> rowMarks(WKGuideBuDuiXinXi* popup)
    {
        std::vector<std::string> marks;
        for (engine::Object* row : *popup->getDaBuDuiInfoArray())
            marks.push_back(static_cast<engine::Dictionary*>(row)->valueForKey("selected")->getString());
        return marks;
    }
};

TEST_F(WKGuideBuDuiXinXiTest, OpeningListsTheBigUnitsAndShowsTheFirstSmallUnit)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getDaBuDuiInfoArray()->count(), 3u);
    EXPECT_EQ(list(shown)->getItems()->count(), 3u);
    // Nine grid places exist whatever the number of small units; the first big unit fills just two
    // of them.
    EXPECT_EQ(shown->getPosArray()->count(), 9u);
    ASSERT_EQ(shown->getButtonArray()->count(), 2u);
    EXPECT_TRUE(unitButton(shown, 0)->isSelected());
    EXPECT_FALSE(unitButton(shown, 1)->isSelected());
    EXPECT_EQ(shown->getPreSelectedBtn(), unitButton(shown, 0));
    EXPECT_EQ(text(shown, "jianyi"), "先破其弓兵");
    EXPECT_EQ(text(shown, "bingzhong"), "弓兵");
    EXPECT_EQ(text(shown, "gongji"), "120");
    EXPECT_EQ(text(shown, "tese"), "远射");
}

TEST_F(WKGuideBuDuiXinXiTest, ASmallUnitStandsAtTheGridPlaceOfItsId)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getButtonArray()->count(), 2u);
    // The places tested in this file fit a grid three wide with a step of 90. Id 5 is column 1,
    // row 1 counted from 0, so x is 300 + 90 = 390 and y is 300 - 90 = 210. Id 9 is column 2, row
    // 2, which gives 480 and 120.
    EXPECT_EQ(unitButton(shown, 0)->getPosition(), engine::Point(300, 300));  // "budui1"
    EXPECT_EQ(unitButton(shown, 1)->getPosition(), engine::Point(390, 210));  // "budui5"
    EXPECT_EQ(unitButton(shown, 1)->getPreferredSize(), engine::Size(88, 88));
    // The buttons hang on the popup itself and not on its content view, so controlByName on that
    // view is not the way to reach them.
    EXPECT_EQ(unitButton(shown, 1)->getParent(), shown);
}

TEST_F(WKGuideBuDuiXinXiTest, TappingASmallUnitShowsItsTextsAndMovesTheSelection)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    WKButton* second = unitButton(shown, 1);
    ASSERT_NE(second, nullptr);
    tap(second);
    EXPECT_EQ(text(shown, "bingzhong"), "步兵");
    EXPECT_EQ(text(shown, "tese"), "坚守");
    EXPECT_TRUE(second->isSelected());
    // The previously selected button has to be released when another is tapped, so that one button
    // at most looks selected.
    EXPECT_FALSE(unitButton(shown, 0)->isSelected());
    EXPECT_EQ(shown->getPreSelectedBtn(), second);
}

TEST_F(WKGuideBuDuiXinXiTest, PickingRowTwoShowsBigUnitTwoAndMarksItsRowAlone)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    // Row index 1 carries id 2, which is the number the pick reports.
    tap(rowControl(shown, 1, "name"));
    EXPECT_EQ(WKGuideBuDuiXinXi::getPickedDaBuDui(), 2);
    EXPECT_THAT(rowMarks(shown), ElementsAre("0", "1", "0"));
    EXPECT_EQ(text(shown, "jianyi"), "骑兵冲阵");
    EXPECT_EQ(text(shown, "bingzhong"), "骑兵");
    // The two buttons of the first big unit are gone and one new button stands for the second, so
    // button pointers taken before a pick should not be used after it.
    ASSERT_EQ(shown->getButtonArray()->count(), 1u);
    EXPECT_EQ(unitButton(shown, 0)->getPosition(), engine::Point(480, 120));  // "budui9"
    EXPECT_EQ(shown->getXiaoBuDuiInfoArray()->count(), 1u);
}

TEST_F(WKGuideBuDuiXinXiTest, ARowWhoseIdIsOutsideTheListChangesNothing)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    tap(rowControl(shown, 2, "name"));  // the third row says id 7
    // An id of 7 in a list of three is ignored before anything is stored. The pick keeps -1, its
    // value before any pick, and the first row keeps its mark.
    EXPECT_EQ(WKGuideBuDuiXinXi::getPickedDaBuDui(), -1);
    EXPECT_THAT(rowMarks(shown), ElementsAre("1", "0", "0"));
    EXPECT_EQ(shown->getButtonArray()->count(), 2u);
    EXPECT_EQ(text(shown, "jianyi"), "先破其弓兵");
}

TEST_F(WKGuideBuDuiXinXiTest, ButtonTapsBeforeAnyPickChangeNoSelection)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    // The row's "pick" button is a different control from its "name". Until some big unit has been
    // picked, tapping it leaves the flag at -1 and remembers no button.
    tap(rowControl(shown, 0, "pick"));
    EXPECT_EQ(shown->getPreSelectedDaBuDuiBtn(), nullptr);
    EXPECT_EQ(shown->getFlag(), -1);
    EXPECT_THAT(rowMarks(shown), ElementsAre("1", "0", "0"));
}

TEST_F(WKGuideBuDuiXinXiTest, AfterAPickARowButtonBecomesTheSelectedBigUnitButton)
{
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    // This pick comes first because it is what lets the button tap below count; the flag then goes
    // from -1 to 0.
    tap(rowControl(shown, 1, "name"));
    auto* pick = dynamic_cast<WKButton*>(rowControl(shown, 1, "pick"));
    ASSERT_NE(pick, nullptr);
    tap(pick);
    EXPECT_EQ(shown->getFlag(), 0);
    EXPECT_THAT(rowMarks(shown), ElementsAre("0", "1", "0"));
    ASSERT_NE(shown->getPreSelectedDaBuDuiBtn(), nullptr);
    EXPECT_TRUE(shown->getPreSelectedDaBuDuiBtn()->isSelected());
}

TEST_F(WKGuideBuDuiXinXiTest, ThePickOutlivesThePopupAndReachesTheNextOne)
{
    WKGuideBuDuiXinXi* first = open();
    ASSERT_NE(first, nullptr);
    tap(rowControl(first, 1, "name"));
    first->close();
    harness_.stepFrames(10);
    WKGuideBuDuiXinXi* second = open();
    ASSERT_NE(second, nullptr);
    // No name was tapped in this second popup. Its button takes the selection only because the
    // pick made in the first popup is still held.
    auto* pick = dynamic_cast<WKButton*>(rowControl(second, 0, "pick"));
    ASSERT_NE(pick, nullptr);
    tap(pick);
    EXPECT_EQ(second->getFlag(), 0);
    EXPECT_EQ(second->getPreSelectedDaBuDuiBtn(), pick);
}

TEST_F(WKGuideBuDuiXinXiTest, ADataFileWithOneBigUnitGivesOneRowAndOneButton)
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = files->getSearchPaths();
    // Search paths are tried in order, so the folder goes to the front to win over the usual data
    // file.
    paths.insert(paths.begin(), support::Harness::fixtureRoot() + "warmap/budui-one");
    files->setSearchPaths(paths);
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(list(shown)->getItems()->count(), 1u);
    ASSERT_EQ(shown->getButtonArray()->count(), 1u);
    EXPECT_EQ(unitButton(shown, 0)->getPosition(), engine::Point(390, 210));
    EXPECT_EQ(text(shown, "tese"), "妖术");
}

TEST_F(WKGuideBuDuiXinXiTest, WithoutGridPlacesTheButtonsStayWhereTheyWereMade)
{
    // This layout has a size but no grid nodes. The buttons come from the data, so there are still
    // two, but with no place to move to they stay at the origin.
    ASSERT_TRUE(layouts_.write("ui/dijunbuduixinxi",
                               R"({"class": "WKInfoPanelPage", "properties": [["contentSize", "Size", 600, 400]]})"));
    WKGuideBuDuiXinXi* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPosArray()->count(), 0u);
    ASSERT_EQ(shown->getButtonArray()->count(), 2u);
    EXPECT_EQ(unitButton(shown, 1)->getPosition(), engine::Point(0, 0));
}

TEST_F(WKGuideBuDuiXinXiTest, AMissingLayoutOpensNothing)
{
    // An empty layout file stands for a missing one here. The popup must also be absent from the
    // layer, so a failed opening leaves nothing half built behind.
    ASSERT_TRUE(layouts_.writeBytes("ui/dijunbuduixinxi", {}));
    EXPECT_FALSE(WKGuideBuDuiXinXi::showPanel());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(WKGuideBuDuiXinXiTest, AMissingDataFileOpensNothing)
{
    engine::FileUtils::sharedFileUtils()->setSearchPaths({});
    EXPECT_FALSE(WKGuideBuDuiXinXi::showPanel());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(WKGuideBuDuiXinXiTest, TheWarMapsStrategyHandlerOpensThePopup)
{
    // The map is never shown as a scene, so the Ref is what keeps it alive while the handler runs.
    // The handler is called directly and accepts a null sender.
    engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
    ASSERT_NE(map.get(), nullptr);
    map->strategyBtnPress(nullptr);
    EXPECT_NE(popup(), nullptr);
}

}  // namespace
