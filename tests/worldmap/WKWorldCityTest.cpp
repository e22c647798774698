// The old-world area node over the fixture realm: its level rule, its pictures by nation, the
// action modes and the double tap.
#include "worldmap/WKWorldCity.h"

#include "core/WKResourceManager.h"
#include "region/WKRegionPanel.h"
#include "framework/WKLabel.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/WKWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gmock/gmock.h>

namespace {

// Checks single area nodes on a loaded old-world map, with the player in area 3 at level 25. Tests
// give a node a new entry through apply() and read back its pictures, its visibility and whether
// it is enabled. A node compares its entry with the player's level, so a test that changes that
// level does so before apply(). Taps and action modes reach beyond the node: they fill the docked
// panel or the information strip and set the scene's selected area, which is why the nodes are
// taken from the scene and not created alone.
class WKWorldCityTest : public worldtest::WorldMapTest {
protected:
    WKWorldCityTest()
    {
        record()->setAreaid(3);
        record()->setArealevel(25);
        answer("getArea", "getAreaOne.xml");
        main_->showWorld();
        world_ = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        deliver(1);
        node_ = node("6");
    }

    // Nodes are stored under their area id as text; an unknown id gives null.
    WKWorldCity* node(const char* id) const { return dynamic_cast<WKWorldCity*>(world_->getCityDict()->objectForKey(id)); }

    // Gives the node an area entry of "key=value" pairs and applies it.
    void apply(WKWorldCity* city, std::vector<std::pair<const char*, const char*>> keys)
    {
        // A fresh dictionary, so keys a test does not list are absent and nothing of the map
        // reply's entry is left over.
        engine::Dictionary* entry = engine::Dictionary::create();
        for (const auto& [key, value] : keys) entry->setObject(engine::String::create(value), key);
        city->setInfoDict(entry);
        // Setting the entry is followed by updateInfo(), which works out the pictures and
        // visibility that the tests read.
        city->updateInfo();
    }

    static bool shows(engine::Sprite* sprite, const char* frame)
    {
        return sprite && sprite->displayFrame() == WKResourceManager::sharedInstance()->getSpriteFrame(frame);
    }
    static bool background(WKWorldCity* city, const char* frame)
    {
        // The background is a scalable sprite and is recognised by its source rectangle, while
        // shows() compares the displayed frame itself.
        engine::Scale9Sprite* sprite = city->getBackgroundSpriteForState(engine::kControlStateNormal);
        return sprite && sprite->getSourceRect() == WKResourceManager::sharedInstance()->getSpriteFrameRect(frame);
    }

    WKWorldScene* world_ = nullptr;
    // Area 6, the node most tests work on; owned by the scene.
    WKWorldCity* node_ = nullptr;
};

struct LevelCase {
    const char* name;
    int playerLevel;
    const char* areaLevel;
    // Also the expected visibility of the name picture, which goes dark together with the node.
    bool enabled;
    bool flag;
    bool marker;
};

// At or below the player's level an area is open and shows its flag. Above it, the area one tier
// up is open but without a flag. The tier is 10 levels, so 25 reaches 35 but not 40, and 20 levels
// for a player above 30. There the step must be met exactly: at 35, level 55 is open while 45,
// which lies between, is dark.
const LevelCase kLevelCases[] = {
    {"BelowThePlayerShowsTheFlagOnly", 25, "15", true, true, false},
    {"AtThePlayersLevelShowsTheSameLevelMark", 25, "25", true, true, true},
    {"OneTierUpStaysOpenAt25", 25, "35", true, false, false},
    {"TwoTiersUpIsDarkAt25", 25, "45", false, false, false},
    {"FortyIsDarkAt25", 25, "40", false, false, false},
    {"AboveThirtyTheTierIsTwenty", 35, "55", true, false, false},
    {"AboveThirtyTenUpIsDark", 35, "45", false, false, false},
    {"ANewPlayerReachesLevel20", 10, "20", true, false, false},
    {"ANewPlayerSeesLevel30Dark", 10, "30", false, false, false},
};

class WKWorldCityLevelTest : public WKWorldCityTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WKWorldCityLevelTest, AnAreaIsOpenOnlyUpToOneTierAboveTheRegionLevel)
{
    // Set before apply(), because the node is measured against this level when it updates.
    record()->setArealevel(GetParam().playerLevel);
    // The nation is given in each case, so a hidden flag is due to the level and not to a missing
    // nation.
    apply(node_, {{"areaid", "6"}, {"nation", "2"}, {"maxlevel", GetParam().areaLevel}});
    EXPECT_EQ(node_->isEnabled(), GetParam().enabled);
    EXPECT_EQ(node_->getNameImage()->isVisible(), GetParam().enabled);
    EXPECT_EQ(node_->getFlagImage()->isVisible(), GetParam().flag);
    EXPECT_EQ(node_->getLevelImage()->isVisible(), GetParam().marker);
    if (GetParam().marker) { EXPECT_TRUE(shows(node_->getLevelImage(), "e2image17b.png")); }
}

INSTANTIATE_TEST_SUITE_P(Levels, WKWorldCityLevelTest, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NationCase {
    const char* name;
    const char* areaId;
    const char* nation;
    const char* picture;
    // Null means that no flag may be visible.
    const char* flag;
};

// A nation outside 1 to 3 falls back to the picture used for Wei and shows no flag. Area 2 keeps
// its own picture whatever its nation, but its flag still follows the nation, here Wu.
const NationCase kNationCases[] = {
    {"Wei", "6", "1", "z1image9.png", "z1image42.png"},
    {"Shu", "6", "2", "z1image11.png", "z1image43.png"},
    {"Wu", "6", "3", "z1image76.png", "z1image44.png"},
    {"NoNationShowsNoFlag", "6", "5", "z1image9.png", nullptr},
    {"TheCapitalKeepsItsPicture", "2", "3", "luoyang.png", "z1image44.png"},
};

class WKWorldCityNationTest : public WKWorldCityTest, public testing::WithParamInterface<NationCase> {};

TEST_P(WKWorldCityNationTest, TheNationDecidesThePictureAndTheFlag)
{
    WKWorldCity* city = node(GetParam().areaId);
    // Level 15 lies below the player's 25, so the level rule lets the flag through and only the
    // nation decides.
    apply(city, {{"areaid", GetParam().areaId}, {"nation", GetParam().nation}, {"maxlevel", "15"}});
    EXPECT_TRUE(background(city, GetParam().picture));
    EXPECT_EQ(city->getFlagImage()->isVisible(), GetParam().flag != nullptr);
    if (GetParam().flag) { EXPECT_TRUE(shows(city->getFlagImage(), GetParam().flag)); }
}

INSTANTIATE_TEST_SUITE_P(Nations, WKWorldCityNationTest, testing::ValuesIn(kNationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityTest, ThePlayersOwnAreaShowsItsMarkEvenAtItsOwnLevel)
{
    // Level 25 equals the player's, which alone would give the same-level mark e2image17b.png; the
    // own-area mark has to win.
    apply(node_, {{"areaid", "6"}, {"nation", "1"}, {"maxlevel", "25"}, {"isselfarea", "1"}});
    EXPECT_TRUE(node_->getLevelImage()->isVisible());
    EXPECT_TRUE(shows(node_->getLevelImage(), "e2image16b.png"));
}

TEST_F(WKWorldCityTest, TheNameKeyIsTheNamePictureWithoutItsSuffix)
{
    EXPECT_EQ(node_->getCityName(), "xuchang");
    EXPECT_TRUE(shows(node_->getNameImage(), "xuchang.png"));
}

struct ModeCase {
    const char* name;
    int mode;
    // The entry field that permits the mode, given together with its value below.
    const char* key;
    const char* value;
    bool marked;
    // Null means that the caption and its background stay hidden.
    const char* caption;
    const char* icon;
};

// The captions come from the entry applied in the test: prosperity 2200 as it is, maxlevel 25 as
// the level, and a possession of 0.4 as 40%. Scouting has no permitting field; it asks only for an
// open area, so its nation is just a filler.
const ModeCase kModeCases[] = {
    {"InvestShowsProsperity", 1, "investable", "1", true, "繁荣:2200", "world_pic_touzitubiao.png"},
    {"InvestNeedsInvestable", 1, "investable", "0", false, nullptr, nullptr},
    {"MigrateShowsTheLevel", 2, "transferable", "1", true, "等级:25", "world_pic_qianxitubiao.png"},
    {"AreaWarShowsThePossession", 3, "battleable", "1", true, "占有:40%", "world_pic_quzhantubiao.png"},
    {"ScoutOnAnOpenArea", 4, "nation", "1", true, nullptr, "world_pic_zhenchatubiao.png"},
};

class WKWorldCityModeTest : public WKWorldCityTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(WKWorldCityModeTest, AnActionModeMarksOnlyAreasThatAllowIt)
{
    // A maxlevel of 25 keeps the node open for this player, so the mode's own condition decides.
    apply(node_, {{"areaid", "6"}, {"maxlevel", "25"}, {"prosperity", "2200"}, {"possession", "0.4"},
                  {GetParam().key, GetParam().value}});
    node_->setActionInfo(GetParam().mode);
    // A node that does not allow the mode keeps tag 0, so a later tap on it is not taken for that
    // action.
    EXPECT_EQ(node_->getActionTag(), GetParam().marked ? GetParam().mode : 0);
    EXPECT_EQ(node_->getArrowImage()->isVisible(), GetParam().marked);
    EXPECT_EQ(node_->getSelectedImage()->isVisible(), GetParam().marked);
    EXPECT_EQ(node_->getRemarkBgImg()->isVisible(), GetParam().caption != nullptr);
    if (GetParam().caption) { EXPECT_EQ(node_->getRemarkLabel()->getString(), GetParam().caption); }
    if (GetParam().icon) { EXPECT_TRUE(shows(node_->getSelectedImage(), GetParam().icon)); }
    // Mode 0 takes the marking back. The arrow's animation must stop as well, or it would go on
    // running unseen.
    node_->setActionInfo(0);
    EXPECT_EQ(node_->getActionTag(), 0);
    EXPECT_FALSE(node_->getArrowImage()->isVisible());
    EXPECT_EQ(node_->getArrowImage()->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WKWorldCityModeTest, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityTest, ScoutingPassesOverADarkArea)
{
    // Level 55 is far above the tier open to a player at 25, so the node is dark.
    apply(node_, {{"areaid", "6"}, {"maxlevel", "55"}});
    ASSERT_FALSE(node_->isEnabled());
    node_->setActionInfo(4);
    EXPECT_EQ(node_->getActionTag(), 0);
    EXPECT_FALSE(node_->getSelectedImage()->isVisible());
}

TEST_F(WKWorldCityTest, SelectModeShowsTheStripForTheArea)
{
    apply(node_, {{"areaid", "6"}, {"maxlevel", "25"}, {"prosperity", "1500"}});
    node_->setActionInfo(6);
    EXPECT_TRUE(world_->getWorldCityView()->isVisible());
    // The strip holds the node's own dictionary, not a copy with equal contents.
    EXPECT_EQ(world_->getWorldCityView()->getCityDict(), node_->getInfoDict());
    EXPECT_EQ(world_->getCurrentSelectedCity(), node_);
    // Selecting is not an action on the area, so no arrow appears.
    EXPECT_FALSE(node_->getArrowImage()->isVisible());
}

TEST_F(WKWorldCityTest, ModesDoNothingOverAnotherScene)
{
    // The scene that owns the node is about to be replaced, and this reference keeps the node
    // alive for the calls after that.
    engine::Ref<WKWorldCity> kept(node_);
    // The area allows investment, so the other scene is the only reason left for the mode to do
    // nothing.
    apply(node_, {{"areaid", "6"}, {"investable", "1"}});
    main_->showScene(WKBaseScene::create());
    kept->setActionInfo(1);
    EXPECT_EQ(kept->getActionTag(), 0);
}

struct TapCase {
    const char* name;
    double secondsBetween;
    bool sameNode;
    bool pageOpens;
};

// The limit is strict: 0.9 seconds opens the page, exactly 1.0 does not. Quick taps on two nodes
// do not count together, however close they are.
const TapCase kTapCases[] = {
    {"TwoTapsWithinASecondOpenThePage", 0.9, true, true},
    {"TwoTapsASecondApartDoNot", 1.0, true, false},
    {"TapsOnTwoNodesDoNot", 0.2, false, false},
};

class WKWorldCityTapTest : public WKWorldCityTest, public testing::WithParamInterface<TapCase> {};

TEST_P(WKWorldCityTapTest, ADoubleTapIsTwoTapsOnOneNodeLessThanASecondApart)
{
    WKWorldCity* first = GetParam().sameNode ? node_ : node("5");
    first->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The first tap already chooses the area, without waiting to see whether a second one follows.
    EXPECT_EQ(world_->getCityInfoDown()->getInfo(), first->getInfoDict());
    // The harness clock is moved forward, so the gap is exact and the test does not wait.
    harness_.clock().advance(GetParam().secondsBetween);
    node_->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(world_->getCityInfoDown()->getInfo(), node_->getInfoDict());
    // The page is created only by the double tap, so its presence in the docked panel tells
    // whether the taps were joined.
    EXPECT_EQ(world_->getCityInfoDown()->getRegionPanel() != nullptr, GetParam().pageOpens);
}

INSTANTIATE_TEST_SUITE_P(Taps, WKWorldCityTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityTest, ACancelledTouchChoosesTheAreaLikeATap)
{
    // A touch that ends as cancelled must still choose the area, with the same result as one
    // released on the node.
    node_->sendActionsForControlEvents(engine::kControlEventTouchCancel);
    EXPECT_EQ(world_->getCityInfoDown()->getInfo(), node_->getInfoDict());
    EXPECT_TRUE(world_->getCityInfoDown()->isVisible());
}

}  // namespace
