/*
 * Checks the stage chooser: which lines of a nation's stage list it draws, which stages are open
 * or locked, where it scrolls at the start and what a tap does. The chooser takes its input from
 * the shared player data, so a test sets the nation, power entries and current power first and
 * then calls open(), which stores the highest stage and builds the view. The helpers stages(),
 * arrows() and labels() turn the node tree back into short strings that can be compared in drawing
 * order. The last tests reach the chooser through the conquest scene and the tutorial.
 */
#include "warmap/WKWarMapChooseView.h"

#include "warMapSceneFixture.h"

#include "support/nodeTaps.h"

#include "tutorial/WKGuideManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WKWarMapChooseViewTest : public warmaptest::WarMapSceneTest {
protected:
    // Nation 1 selects Wei's twenty-line list for the tests below; the nation cases set another
    // value before they open the chooser.
    WKWarMapChooseViewTest() { player_->setNation(1); }

    // The chooser as the walk opens it, on the top layer.
    WKWarMapChooseView* open(int highestStage)
    {
        // Has to be stored before the chooser is built, since the number of lines and the open
        // columns follow from it.
        store()->setMaxStageID(highestStage);
        // The design width given here does not last: the line tests expect lineCount x 295 + 100
        // afterwards, which is 1575 for five lines.
        WKWarMapChooseView* chooser = WKWarMapChooseView::create(engine::Size(960, 640), engine::Size(2048, 768));
        if (!chooser) return nullptr;
        held_ = chooser;
        chooser->loadResource();
        main_->getTopLayer()->addChild(chooser);
        return chooser;
    }

    static WKPlayerDataManager* store() { return WKPlayerDataManager::sharedInstance(); }

    // A power-list entry as the walk stores it.
    static void powerEntry(int id, const char* attackable, const char* ratio = "0")
    {
        // The list is made once and then added to, so several calls before open() build up one
        // power list.
        if (!store()->getPowerLists()) store()->setPowerLists(engine::Dictionary::create());
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(std::to_string(id)), "powerid");
        // Null leaves the key out, which is not the same as "0": "0" locks the stage, while a
        // missing key leaves the decision to the column rule.
        if (attackable) entry->setObject(engine::String::create(attackable), "attackable");
        entry->setObject(engine::String::create(ratio), "ratio");
        entry->setObject(engine::String::create("30"), "level");
        entry->setObject(engine::String::create("40"), "nextlevel");
        store()->getPowerLists()->setObject(entry, std::to_string(id));
    }

    static std::vector<engine::Node*> content(WKWarMapChooseView* chooser)
    {
        return chooser->getScaledContentView()->getContainer()->getChildren();
    }

    // Every stage button after the close button, as "c<column>:<stage id or locked>:<below or
    // above the centre line>".
    static std::vector<std::string> stages(WKWarMapChooseView* chooser)
    {
        std::vector<std::string> shown;
        std::vector<engine::Node*> children = content(chooser);
        for (size_t k = 1; k < children.size(); ++k) {
            auto* button = dynamic_cast<engine::ControlButton*>(children[k]);
            if (!button) continue;
            const int column = static_cast<int>(button->getPositionX() / 295);
            // A disabled button is reported without its id, so these strings cannot tell which
            // locked stage stands where.
            const std::string stage = button->isEnabled() ? std::to_string(button->getTag()) : "locked";
            // An anchor at y 1 puts the button's top edge on its position, so the button hangs
            // below the line.
            const char* side = button->getAnchorPoint().y == 1 ? "below" : "above";
            shown.push_back("c" + std::to_string(column) + ":" + stage + ":" + side);
        }
        return shown;
    }

    // The arrows as "<1 or 2>@<x>".
    static std::vector<std::string> arrows(WKWarMapChooseView* chooser)
    {
        std::vector<std::string> shown;
        for (engine::Node* child : content(chooser)) {
            auto* arrow = dynamic_cast<engine::Sprite*>(child);
            if (!arrow) continue;
            // Any sprite that does not show the first arrow picture counts as "2", so another
            // sprite placed directly in the container would turn up here as an arrow.
            const char* kind = shows(arrow, "battle/tuituxian/tuitu_pic_jiantou1.png") ? "1" : "2";
            shown.push_back(std::string(kind) + "@" + std::to_string(static_cast<int>(arrow->getPositionX())));
        }
        return shown;
    }

    // Finds open stages only; a locked stage gives null even when it is drawn.
    static engine::ControlButton* stageButton(WKWarMapChooseView* chooser, int id)
    {
        for (engine::Node* child : content(chooser)) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->isEnabled() && button->getTag() == id) return button;
        }
        return nullptr;
    }

    // The texts of the labels on the button and on its plate.
    static std::vector<std::string> labels(engine::Node* button)
    {
        std::vector<std::string> texts;
        std::vector<engine::Node*> nodes = button->getChildren();
        for (size_t k = 0; k < nodes.size(); ++k) {
            // Labels are tested before sprites, so a node that is both counts as a label and its
            // own text is read.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(nodes[k])) {
                if (!label->getString().empty()) texts.push_back(label->getString());  // not the title
            } else if (dynamic_cast<engine::Sprite*>(nodes[k])) {
                // Goes one level down, into the plate; unlike the button's own labels, the texts
                // found there are kept even when empty.
                for (engine::Node* inner : nodes[k]->getChildren())
                    if (auto* label = dynamic_cast<engine::LabelTTF*>(inner)) texts.push_back(label->getString());
            }
        }
        return texts;
    }

    // Kept past its closing, so that a test can ask where it went.
    engine::Ref<WKWarMapChooseView> held_;

    // Follows the parent pointer, so the chooser must still exist after it has closed; held_ sees
    // to that.
    bool isOpen(WKWarMapChooseView* chooser) const { return chooser->getParent() == main_->getTopLayer(); }
};

// --- Line arithmetic ---

struct LineCase {
    const char* name;
    int highestStage;  // its line in the twenty-line list of Wei
    int lineCount;
    // Columns below this index are open by rule. With five lines it is 3, so columns 0 to 2 are
    // open; when the count is capped at 16 it is 1000, and no drawn column is locked by the rule.
    int openColumnLimit;
    std::vector<int> lastColumnStages;  // the stage ids drawn in the last column
};

const LineCase kLineCases[] = {
    {"HighestOnLine3", 6, 5, 3, {}},           // column 3 (line 4) locked: no ids
    {"HighestOnLine15", 22, 16, 1000, {22, 23}},
    {"HighestOnLine20StopsAtLine16", 34, 16, 1000, {22, 23}},
};

class WKWarMapChooseViewLineTest : public WKWarMapChooseViewTest, public testing::WithParamInterface<LineCase> {};

TEST_P(WKWarMapChooseViewLineTest, CountsLinesAndOpenColumns)
{
    WKWarMapChooseView* chooser = open(GetParam().highestStage);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getStageLineCount(), GetParam().lineCount);
    EXPECT_EQ(chooser->getOpenColumnLimit(), GetParam().openColumnLimit);
    EXPECT_EQ(chooser->getDesignSize(), engine::Size(GetParam().lineCount * 295 + 100, 768));
    std::vector<int> last;
    // One column fewer than lineCount is drawn, and columns count from 0: five lines end at column
    // 3, sixteen at column 14.
    const int lastColumn = GetParam().lineCount - 2;
    for (engine::Node* child : content(chooser)) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        // The exact comparison works because whole multiples of 295 of this size have an exact
        // float value.
        if (button && button->getPositionX() == lastColumn * 295 && button->isEnabled()) last.push_back(button->getTag());
    }
    EXPECT_EQ(last, GetParam().lastColumnStages);
    for (const std::string& stage : stages(chooser))
        EXPECT_THAT(stage, Not(HasSubstr("c" + std::to_string(lastColumn + 1) + ":")));
}

INSTANTIATE_TEST_SUITE_P(Lines, WKWarMapChooseViewLineTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWarMapChooseViewTest, StageLineCountsFromOneAndGivesTheLengthForAnUnknownId)
{
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getStageLine(1, chooser->getStageList()), 1);
    EXPECT_EQ(chooser->getStageLine(5, chooser->getStageList()), 3);
    EXPECT_EQ(chooser->getStageLine(99, chooser->getStageList()), 20);
    EXPECT_EQ(chooser->getStageLine(1, engine::Array::create()), 0);
}

struct PrestigeCase {
    const char* name;
    int stageId;
    // An empty string means that the stage has no prestige picture.
    const char* picture;
};

const PrestigeCase kPrestigeCases[] = {
    {"Stage14", 14, "battle/tuituxian/prestige_20w.png"},
    {"Stage15", 15, "battle/tuituxian/prestige_40w.png"},
    {"Stage20", 20, "battle/tuituxian/prestige_10w.png"},
    {"Stage22", 22, "battle/tuituxian/prestige_50w.png"},
    {"Stage16", 16, ""},
};

// getPrestigePic() is static and needs no scene, so these cases do without the chooser fixture.
class WKWarMapChooseViewPrestigeTest : public testing::TestWithParam<PrestigeCase> {};

TEST_P(WKWarMapChooseViewPrestigeTest, NamesThePictureOfALockedStage)
{
    EXPECT_EQ(WKWarMapChooseView::getPrestigePic(GetParam().stageId), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Stages, WKWarMapChooseViewPrestigeTest, testing::ValuesIn(kPrestigeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Columns ---

TEST_F(WKWarMapChooseViewTest, OpenColumnsShowButtonsAndTheColumnAfterTheHighestIsLocked)
{
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    EXPECT_THAT(stages(chooser), ElementsAre("c0:1:below", "c0:2:above", "c1:3:below", "c1:4:above", "c2:6:below",
                                             "c2:5:above", "c3:locked:below", "c3:locked:above"));
    // The pair of arrows leading to column n + 1 stands at 195 + 295n, and the locked column 3
    // gets its pair at 785 as well.
    EXPECT_THAT(arrows(chooser), ElementsAre("1@195", "2@195", "1@490", "2@490", "1@785", "2@785"));
}

TEST_F(WKWarMapChooseViewTest, ThePowerListDecidesOverTheColumnRule)
{
    // Entry 3 closes a stage in an open column and entry 8 opens one in the locked column, so the
    // list is shown to win in both directions.
    powerEntry(3, "0");
    powerEntry(8, "1");
    powerEntry(7, nullptr);  // without "attackable" the column rule stays
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    EXPECT_THAT(stages(chooser), ElementsAre("c0:1:below", "c0:2:above", "c1:locked:below", "c1:4:above", "c2:6:below",
                                             "c2:5:above", "c3:8:below", "c3:locked:above"));
}

TEST_F(WKWarMapChooseViewTest, ALineWithoutShownStagesKeepsItsArrowWithoutTheSecond)
{
    WKWarMapChooseView* chooser = open(22);
    ASSERT_NE(chooser, nullptr);
    const std::vector<std::string> shown = arrows(chooser);
    // 1080 is 195 + 3 x 295, the place of the arrows between columns 3 and 4.
    EXPECT_THAT(shown, Contains("1@1080"));  // towards column 4, line {26, 0}
    EXPECT_THAT(shown, Not(Contains("2@1080")));
    EXPECT_THAT(shown, Contains("2@785"));  // towards column 3, two stages
    for (const std::string& stage : stages(chooser)) EXPECT_THAT(stage, Not(HasSubstr("c4:")));
}

TEST_F(WKWarMapChooseViewTest, AStageWithAnEntryShowsLevelsIconAndProgress)
{
    // A ratio of 45 is shown as a percentage, while 100 is replaced by the word for conquered.
    // Stage 11 gets no entry and so must show no text at all.
    powerEntry(13, "1", "45");
    powerEntry(12, "1", "100");
    WKWarMapChooseView* chooser = open(22);
    ASSERT_NE(chooser, nullptr);
    engine::ControlButton* thirteen = stageButton(chooser, 13);
    ASSERT_NE(thirteen, nullptr);
    EXPECT_THAT(labels(thirteen), ElementsAre("30~40级", "已达成45%"));
    bool icon = false;
    for (engine::Node* child : thirteen->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            icon = icon || shows(sprite, "battle/tuituxian/powerid13icon.png");
    EXPECT_TRUE(icon);
    ASSERT_NE(stageButton(chooser, 12), nullptr);
    EXPECT_THAT(labels(stageButton(chooser, 12)), ElementsAre("30~40级", "已征服"));
    ASSERT_NE(stageButton(chooser, 11), nullptr);
    EXPECT_TRUE(labels(stageButton(chooser, 11)).empty());
}

TEST_F(WKWarMapChooseViewTest, ALockedStageShowsItsPrestigePictureOnlyWhenItExists)
{
    powerEntry(14, "0");
    powerEntry(22, "0");  // its picture is not among the assets
    WKWarMapChooseView* chooser = open(22);
    ASSERT_NE(chooser, nullptr);
    std::vector<int> prestigeColumns;
    // Stages 14 and 22 are the two locked ones. Stage 14 shows its picture in column 9, which
    // leaves stage 22 as the one counted here.
    int lockedWithoutPrestige = 0;
    for (engine::Node* child : content(chooser)) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (!button || button->isEnabled()) continue;
        bool prestige = false;
        for (engine::Node* inner : button->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(inner))
                prestige = prestige || shows(sprite, "battle/tuituxian/prestige_20w.png");
        if (prestige) prestigeColumns.push_back(static_cast<int>(button->getPositionX() / 295));
        else ++lockedWithoutPrestige;
    }
    EXPECT_THAT(prestigeColumns, ElementsAre(9));
    EXPECT_EQ(lockedWithoutPrestige, 1);
}

// WKWarMapInfoTest.cpp has a different struct of the same name; the unnamed namespaces keep the
// two apart when the tests are linked together.
struct NationCase {
    const char* name;
    int nation;
    unsigned lines;                   // the stage list read
    // Left empty for the twenty-line list, where the test looks for two stages instead of
    // comparing the whole drawing.
    std::vector<std::string> stages;  // the highest stage unknown: every line counted
};

const NationCase kNationCases[] = {
    {"WeiStage18AboveTheLine", 1, 20, {}},
    {"ShuStage18BelowTheLineAndTheShortListEnds", 2, 3,
     {"c0:1:below", "c0:2:above", "c1:3:below", "c2:18:below"}},
    {"WuStage18BelowAndStage19Above", 3, 2, {"c0:1:below", "c1:19:above", "c1:18:below"}},
    {"AnUnknownNationReadsWei", 4, 20, {}},
};

class WKWarMapChooseViewNationTest : public WKWarMapChooseViewTest, public testing::WithParamInterface<NationCase> {};

TEST_P(WKWarMapChooseViewNationTest, ReadsTheNationsListAndPlacesItsMainStages)
{
    player_->setNation(GetParam().nation);
    // 99 is in none of the lists, so its line is taken as the length of the list and the highest
    // stage holds no line back.
    WKWarMapChooseView* chooser = open(99);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getStageList()->count(), GetParam().lines);
    if (GetParam().lines == 20) {
        // Line 13 holds 18 (main) and 20 (side): Wei's main stage there is 19.
        EXPECT_THAT(stages(chooser), Contains("c12:18:above"));
        EXPECT_THAT(stages(chooser), Contains("c12:20:above"));
    } else {
        // The side follows the nation's own main stage: 18 hangs below the line for nations 2 and
        // 3 but stands above it for Wei, and for nation 3 stage 19 goes above.
        EXPECT_EQ(stages(chooser), GetParam().stages);
    }
}

INSTANTIATE_TEST_SUITE_P(Nations, WKWarMapChooseViewNationTest, testing::ValuesIn(kNationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Scrolling ---

TEST_F(WKWarMapChooseViewTest, CentresOnTheCurrentPowerWhenItsButtonIsOpen)
{
    WKWarMapInfo* map = WKWarMapInfo::create();
    WKWarMapPowerInfo* power = WKWarMapPowerInfo::create();
    power->setPowerId(13);
    map->setCurPower(power);
    // The current power has to be in the player data before open(), because the starting offset is
    // settled while the chooser is built.
    store()->setWarMapInfo(map);
    WKWarMapChooseView* chooser = open(22);
    ASSERT_NE(chooser, nullptr);
    engine::ScrollView* content = chooser->getScaledContentView();
    // 640 / 768 x 1.4 is 7/6, the factor used in the offsets below.
    EXPECT_FLOAT_EQ(content->getZoomScale(), 640.0f / 768 * 1.4f);
    EXPECT_EQ(content->getDirection(), engine::ScrollViewDirection::Horizontal);
    // Stage 13 stands in column 9: (9 x 295 + 83) x 7 / 6 left of the window's middle.
    EXPECT_NEAR(content->getContentOffset().x, -2738 * 7.0f / 6 + 480, 0.01f);
}

TEST_F(WKWarMapChooseViewTest, ALockedCurrentPowerLeavesTheStartingOffset)
{
    WKWarMapInfo* map = WKWarMapInfo::create();
    WKWarMapPowerInfo* power = WKWarMapPowerInfo::create();
    power->setPowerId(13);
    map->setCurPower(power);
    store()->setWarMapInfo(map);
    // Locks stage 13 although its column is open, so there is no open button to centre on.
    powerEntry(13, "0");
    WKWarMapChooseView* chooser = open(22);
    ASSERT_NE(chooser, nullptr);
    // Half the lowest offset: the 4820 x 768 design at 7/6 in a 960 x 640 window.
    const engine::Point offset = chooser->getScaledContentView()->getContentOffset();
    // 4820 x 7/6 is about 5623.33, which gives an x offset of about -2331.67; the height of 896
    // gives -128 for y.
    EXPECT_NEAR(offset.x, (960 - 4820 * 7.0f / 6) / 2, 0.01f);
    EXPECT_NEAR(offset.y, (640 - 768 * 7.0f / 6) / 2, 0.01f);
}

// --- Taps ---

TEST_F(WKWarMapChooseViewTest, TappingAnOpenStageLoadsItIntoTheConquestScene)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    // Both values are set away from the 0 and -1 expected after the tap, so the test notices when
    // the tap does not reset them.
    map->setVMapIndex(1);
    map->setLastChooseArmyIndex(2);
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    tap(stageButton(chooser, 6));
    // The first request comes from opening the power and the second from the tap. The "&" after
    // the 6 keeps an id such as 60 from matching.
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!getPowerInfo.action?powerId=6&")));
    EXPECT_EQ(map->getVMapIndex(), 0);
    EXPECT_EQ(map->getLastChooseArmyIndex(), -1);
    EXPECT_FALSE(isOpen(chooser));
}

TEST_F(WKWarMapChooseViewTest, TappingAStageWithoutAConquestSceneOnlyCloses)
{
    // With no conquest scene the tap has nothing to load into, so the chooser has to close without
    // sending a request.
    ASSERT_EQ(WKVWarMapScene::getCurInstance(), nullptr);
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    tap(stageButton(chooser, 6));
    EXPECT_FALSE(isOpen(chooser));
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKWarMapChooseViewTest, ATapOutsideTheStagesCloses)
{
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    harness_.touchBegan(1, 480, 620);
    harness_.touchEnded(1, 480, 620);
    EXPECT_FALSE(isOpen(chooser));
}

TEST_F(WKWarMapChooseViewTest, TheWalkOpensTheBuiltChooserOnTheTopLayer)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    // The answer is registered before the button is pressed, since the press is what asks for the
    // power list.
    answerWith("getPowerList", "<results><state>1</state>"
                               "<power><powerid>1</powerid><attackable>1</attackable></power>"
                               "<power><powerid>3</powerid><attackable>1</attackable></power>"
                               "<power><powerid>4</powerid><attackable>0</attackable></power>"
                               "<nextid>5</nextid></results>");
    map->chooseBtnPress(map->getChooseBtn());
    deliver(2);
    WKWarMapChooseView* chooser = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* found = dynamic_cast<WKWarMapChooseView*>(child)) chooser = found;
    ASSERT_NE(chooser, nullptr);
    // Highest main stage 3 on line 2: four lines, columns 0 to 2; stage 4 locked by its entry.
    EXPECT_EQ(chooser->getStageLineCount(), 4);
    EXPECT_THAT(stages(chooser), ElementsAre("c0:1:below", "c0:2:above", "c1:3:below", "c1:locked:above",
                                             "c2:locked:below", "c2:locked:above"));
}

TEST_F(WKWarMapChooseViewTest, TheTutorialMarksAnOpenStageByItsIdButNoLockedOne)
{
    WKWarMapChooseView* chooser = open(6);
    ASSERT_NE(chooser, nullptr);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The locked stage is tried first, while the list of marked nodes is still empty; after an
    // open stage was marked, a count of 0 could no longer be expected.
    guide->markChooseMap(8, "", -1);  // locked: no button carries its id
    EXPECT_EQ(guide->getCurGuideNodes()->count(), 0u);
    guide->markChooseMap(6, "", -1);
    ASSERT_EQ(guide->getCurGuideNodes()->count(), 1u);
    EXPECT_EQ(guide->getCurGuideNodes()->objectAtIndex(0), stageButton(chooser, 6));
}

}  // namespace
