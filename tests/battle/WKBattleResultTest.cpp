/*
 * Builds battle result panels from dictionaries of texts and checks their figures, sounds,
 * pictures and the losses that count up. showBattleResult reads the dictionary, writes an outcome
 * flag back into it and sets up the item and hero pictures. After show(), numGrow runs from the
 * scheduler and raises the shown losses until they reach their figures. Two of the suites run over
 * tables, one of outcomes and one of items.
 */
#include "battle/WKBattleResult.h"

#include "battlePanelFixture.h"

#include "core/itemColors.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

engine::Dictionary* figures(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& entry : entries) dictionary->setObject(engine::String::create(entry.second), entry.first);
    return dictionary;
}

// Joins the flags that are present with +, so two set at once would give win+lose and fail a
// comparison with either alone.
std::string flagsOf(engine::Dictionary* dictionary)
{
    std::string flags;
    for (const char* key : {"win", "equ", "lose"})
        if (dictionary->objectForKey(key)) flags += flags.empty() ? key : std::string("+") + key;
    return flags;
}

std::vector<std::string> effectsPlayed()
{
    std::vector<std::string> files;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
    return files;
}

class WKBattleResultTest : public battletest::BattlePanelFixture {
protected:
    WKBattleResultTest()
    {
        EXPECT_TRUE(installLayout("zhandoujieguo"));
        // Pictures beside the battle animations, at the root of the search paths.
        for (const char* sub : {"zhuangbei", "wujiang"})
            std::filesystem::create_directories(folder_.folder() + "../../../" + sub);
        // The animation folder lies three levels deep, at battle/singlebattle/ani, so ../../../
        // leads to the root under which the item and hero pictures are found. 300.png is the
        // picture shown for unknown items.
        folder_.writePicture("../../../zhuangbei/item_qinggang.jpg", 40, 40);
        folder_.writePicture("../../../300.png", 30, 30);
        folder_.writePicture("../../../wujiang/guanyu.png", 50, 60);
    }

    // The panel of the figures on the panel layer, its zoom-in over.
    WKBattleResult* shown(engine::Dictionary* dictionary)
    {
        WKBattleResult* panel = WKBattleResult::showBattleResult(dictionary);
        if (panel) panel->show(nullptr);
        return panel;
    }

    static std::string textOf(WKBattleResult* panel, const char* name)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(panel->getChildByName(name, -1));
        return label ? label->getString() : "no label";
    }

    static bool counting(WKBattleResult* panel)
    {
        return panel->getScheduler()->isScheduled(engine::selector<engine::ScheduleSelector>(&WKBattleResult::numGrow),
                                                  panel);
    }

    // One tick is one call of numGrow, whose interval is a hundredth of a second.
    void tick() { harness_.stepFrame(0.01f); }
};

TEST_F(WKBattleResultTest, FiguresAreReadOnlyFromTheTextsTheyHold)
{
    engine::Dictionary* dictionary = figures({{"selflost", "23"}, {"winnp", "0.75"}, {"hasItem", "1"}});
    // The key is there, but it holds a dictionary instead of a text, so the figure counts as
    // absent and reads -1.
    dictionary->setObject(engine::Dictionary::create(), "enemylost");
    WKBattleResult* panel = WKBattleResult::showBattleResult(dictionary);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSelfNum(), 23);
    EXPECT_EQ(panel->getEnemyNum(), -1);
    EXPECT_EQ(panel->getWinSide(), -1);
    EXPECT_FLOAT_EQ(panel->getWinNp(), 0.75f);
    EXPECT_TRUE(panel->getHasItem());
    EXPECT_EQ(panel->getItemQuality(), -1);
    EXPECT_EQ(panel->getItemName(), nullptr);
    EXPECT_EQ(panel->getHeroPic(), nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
    EXPECT_EQ(panel->getInfo(), dictionary);
}

TEST_F(WKBattleResultTest, MissingLayoutGivesNoPanel)
{
    layouts_.writeBytes("ui/zhandoujieguo", {});
    EXPECT_EQ(WKBattleResult::showBattleResult(figures({{"winside", "1"}})), nullptr);
}

struct OutcomeCase {
    const char* name;
    const char* winside;  // null: absent
    const char* flags;
    std::vector<std::string> sounds;
    bool bannerShown;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Failures then print the case's name instead of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << c.name;
}

// winside is 1 for a win, 0 for a draw and 2 for a loss. Without it the figure is -1, which takes
// the lose flag but not the defeat sound, so the sound cannot be derived from the flag.
const OutcomeCase kOutcomeCases[] = {
    {"WinPlaysTheVictory", "1", "win", {"music/shengli.mp3"}, true},
    {"DrawIsQuiet", "0", "equ", {}, false},
    {"LossPlaysTheDefeat", "2", "lose", {"music/shibai.mp3"}, false},
    {"NoWinsideCountsAsALossWithoutSound", nullptr, "lose", {}, false},
};

class WKBattleResultOutcomeTest : public WKBattleResultTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(WKBattleResultOutcomeTest, WinsideSetsTheLayoutsFlagAndTheSound)
{
    engine::Dictionary* dictionary = GetParam().winside ? figures({{"winside", GetParam().winside}}) : figures({});
    WKBattleResult* panel = WKBattleResult::showBattleResult(dictionary);
    ASSERT_NE(panel, nullptr);
    // The panel writes the flag into the dictionary it was given, so the caller's object is
    // changed.
    EXPECT_EQ(flagsOf(dictionary), GetParam().flags);
    EXPECT_EQ(effectsPlayed(), GetParam().sounds);
    engine::Node* banner = panel->getChildByName("winBanner", -1);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->isVisible(), GetParam().bannerShown);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, WKBattleResultOutcomeTest, testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBattleResultTest, OwnLossCountsUpOnEveryHundredthOfASecondThenStops)
{
    WKBattleResult* panel = shown(figures({{"selflost", "23"}}));
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> seen{textOf(panel, "self")};
    // The number takes ten ticks from 0 to 23 in uneven steps, 4 at first and then between 1 and
    // 3. The two ticks to spare show that it stays at 23. A text that does not change is not
    // recorded.
    for (int i = 0; i < 12; ++i) {
        tick();
        if (seen.back() != textOf(panel, "self")) seen.push_back(textOf(panel, "self"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "4", "7", "10", "12", "14", "17", "19", "20", "21", "23"}));
    // No enemylost was given: its -1 shows as 0 and does not keep the counting alive.
    EXPECT_EQ(textOf(panel, "enemy"), "0");
    EXPECT_FALSE(counting(panel));
}

TEST_F(WKBattleResultTest, CountingGoesOnUntilBothNumbersStand)
{
    WKBattleResult* panel = shown(figures({{"selflost", "23"}, {"enemylost", "5"}}));
    ASSERT_NE(panel, nullptr);
    // Four ticks bring the own number to 12, as in the test above, while the enemy's 5 is already
    // reached and stays. The timer serves both numbers, so it goes on for the other six ticks.
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(textOf(panel, "enemy"), "5");
    EXPECT_EQ(textOf(panel, "self"), "12");
    EXPECT_TRUE(counting(panel));
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(textOf(panel, "self"), "23");
    EXPECT_FALSE(counting(panel));
}

TEST_F(WKBattleResultTest, PanelThatGoesStopsCounting)
{
    // The reference is weak because a strong one would keep the panel alive. 900 is far from
    // reached after one tick, so the close comes in the middle of the counting.
    engine::WeakRef<WKBattleResult> panel(shown(figures({{"selflost", "900"}})));
    ASSERT_NE(panel.get(), nullptr);
    tick();
    panel->close();
    harness_.stepFrames(3, 0.01f);
    EXPECT_EQ(panel.get(), nullptr);
}

struct ItemCase {
    const char* name;
    const char* itemName;
    const char* quality;  // null: absent
    const char* picture;
};

void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

// The text before the space is the name to look up. In the first row, 青釭剑碎片 also loses its ending
// 碎片 (piece) and is found as 青釭剑.
const ItemCase kItemCases[] = {
    {"PieceOfAKnownItemShowsTheItem", "青釭剑碎片 x3", "4", "zhuangbei/item_qinggang.jpg"},
    {"NameWithoutASpaceIsLookedUpWhole", "青釭剑", nullptr, "zhuangbei/item_qinggang.jpg"},
    {"UnknownItemShowsTheStandIn", "无名之物 x1", "2", "300.png"},
};

class WKBattleResultItemTest : public WKBattleResultTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(WKBattleResultItemTest, ItemPictureAndColour)
{
    engine::Dictionary* dictionary = figures({{"itemName", GetParam().itemName}});
    if (GetParam().quality) dictionary->setObject(engine::String::create(GetParam().quality), "itemColor");
    WKBattleResult* panel = WKBattleResult::showBattleResult(dictionary);
    ASSERT_NE(panel, nullptr);
    engine::Node* item = panel->getChildByName("item", -1);
    ASSERT_NE(item, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(item->getChildByTag(WKBattleResult::kItemPictureTag));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_NE(picture->getTexture()->getPath().find(GetParam().picture), std::string::npos);
    engine::Node* label = panel->getChildByName("itemName", -1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), GetParam().quality ? itemColor(std::atoi(GetParam().quality))
                                                    : engine::Color3B(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Items, WKBattleResultItemTest, testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBattleResultTest, HeroPortraitOfAPlainNameSitsOnItsHolder)
{
    WKBattleResult* panel = WKBattleResult::showBattleResult(figures({{"heroPic", "guanyu"}}));
    ASSERT_NE(panel, nullptr);
    engine::Node* holder = panel->getChildByName("heroPicDi", -1);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* portrait = dynamic_cast<engine::Sprite*>(holder->getChildren()[0]);
    ASSERT_NE(portrait, nullptr);
    EXPECT_NE(portrait->getTexture()->getPath().find("wujiang/guanyu.png"), std::string::npos);
    EXPECT_EQ(portrait->getAnchorPoint(), engine::Point(0, 0));
}

TEST_F(WKBattleResultTest, HeroPictureThatIsNoPlainNameIsRefused)
{
    // The first name would lead to the picture written by the constructor, so it is turned down
    // for its form and not for want of a file. The third has a plain form but no file. In all
    // three cases the panel is still built, only without a portrait.
    for (const char* name : {"../wujiang/guanyu", "wujiang/guanyu.png", "missing_hero"}) {
        SCOPED_TRACE(name);
        harness_.clearLog();
        WKBattleResult* panel = WKBattleResult::showBattleResult(figures({{"heroPic", name}}));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->getChildByName("heroPicDi", -1)->getChildren().empty());
    }
    harness_.clearLog();
    WKBattleResult::showBattleResult(figures({{"heroPic", "../wujiang/guanyu"}}));
    EXPECT_TRUE(harness_.logged("no plain picture name (../wujiang/guanyu)"));
}

}  // namespace
