// The old world's farm tiles and their panel, tiles made by the test over the old world's
// frames: the built tile, its state from the farm's row, the tap, the levy and the resource war.
#include "resources/WKWorldFarm.h"

#include "core/WKResourceManager.h"
#include "legionbattle/WKLegioBattleView.h"
#include "resources/WKWorldFarmPanel.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"
#include "worldmap/worldMapData.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kOldWorldSheet[] = "ui/ccbResources/oldworld/jiushijie.plist";

// Each test starts with a tile that is in the main scene but has no row yet and is therefore
// disabled. From there the usual path is to set a row, apply it with updateInfo, and tap the tile
// to open the panel on that row.
class WKWorldFarmTest : public worldtest::WorldMapTest {
protected:
    WKWorldFarmTest()
    {
        // The sheet goes in first, since the names given to the tile below are looked up as
        // frames.
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kOldWorldSheet, nullptr);
        farm_ = WKWorldFarm::create();
        // As the old world scene sets a farm up (with frames of the old world's sheet).
        farm_->setIcon("luoyang.png");
        farm_->setNormalImage("luoyang.png");
        farm_->setName("z1image30.png");
        farm_->setDisenabledImage("beiping.png");
        farm_->setEnabledWithImage(false);
        farm_->setPosition(engine::Point(300, 200));
        main_->addChild(farm_.get(), 50);
    }

    // A farm row of "key=value" pairs.
    static engine::Dictionary* row(std::vector<std::pair<const char*, const char*>> keys)
    {
        engine::Dictionary* entry = engine::Dictionary::create();
        for (const auto& [key, value] : keys) entry->setObject(engine::String::create(value), key);
        return entry;
    }

    // Compares frame objects, not picture content, so it relies on the manager handing out the
    // same frame for the same name. A null sprite shows nothing.
    static bool shows(engine::Sprite* sprite, const char* frame)
    {
        return sprite && sprite->displayFrame() == WKResourceManager::sharedInstance()->getSpriteFrame(frame);
    }

    // A real tap on the middle of the tile.
    void tapFarm()
    {
        // (32, 23) is half of the tile's 64 x 46, turned into world coordinates because the
        // touches are given in them.
        const engine::Point centre = farm_->convertToWorldSpace(engine::Point(32, 23));
        harness_.touchBegan(1, centre.x, centre.y);
        harness_.touchEnded(1, centre.x, centre.y);
        harness_.stepFrame();
    }

    // The panel a tap on the tile opened with the row `entry`.
    WKWorldFarmPanel* openWith(engine::Dictionary* entry)
    {
        farm_->setInfoDict(entry);
        // Must run before the tap: it enables the tile, and only for a row whose operable is "1".
        farm_->updateInfo();
        tapFarm();
        return openPanel<WKWorldFarmPanel>();
    }

    int plays(const char* file) const
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) count += play.file == file;
        return count;
    }

    engine::Ref<WKWorldFarm> farm_;
};

TEST_F(WKWorldFarmTest, ABuiltTileIsATransparentZoomingButtonWithAHiddenFlag)
{
    EXPECT_EQ(farm_->getContentSize(), engine::Size(64, 46));
    EXPECT_EQ(farm_->getOpacity(), 0);
    EXPECT_TRUE(farm_->getZoomOnTouchDown());
    engine::Scale9Sprite* background = farm_->getBackgroundSpriteForState(engine::kControlStateNormal);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getSourceRect(), WKResourceManager::sharedInstance()->getSpriteFrameRect("z1image63.png"));
    EXPECT_EQ(farm_->getIconImage()->getPosition(), engine::Point(32, 23));
    EXPECT_EQ(farm_->getNameImage()->getPosition(), engine::Point(32, 0));
    engine::Sprite* flag = farm_->getFlagImage();
    EXPECT_TRUE(shows(flag, "b1image22.png"));
    EXPECT_FALSE(flag->isVisible());
    EXPECT_EQ(flag->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(flag->getPosition(), engine::Point(5, 41));
    WKLabel* label = farm_->getFlagLabel();
    // As a child of the flag, the label is placed in the flag's own coordinates and is hidden
    // along with it.
    EXPECT_EQ(label->getParent(), flag);
    EXPECT_EQ(label->getString(), "旗");
    EXPECT_EQ(label->getColor(), engine::Color3B(0, 0, 0));
    // The 64 x 64 flag frame: (64 / 2 - 4, 64 / 2 + 2).
    EXPECT_EQ(label->getPosition(), engine::Point(28, 34));
}

TEST_F(WKWorldFarmTest, UntilARowArrivesTheTileIsDisabledWithTheDisabledPicture)
{
    EXPECT_FALSE(farm_->isEnabled());
    EXPECT_TRUE(shows(farm_->getIconImage(), "beiping.png"));
    EXPECT_TRUE(shows(farm_->getNameImage(), "z1image30.png"));
    EXPECT_EQ(farm_->getInfoDict(), nullptr);
    // With no row set, this must neither crash nor enable the tile.
    farm_->updateInfo();
    EXPECT_FALSE(farm_->isEnabled());
}

struct RowCase {
    const char* name;
    // A case with flagShown true must list the flag first, because the test reads the expected
    // text from keys[0].
    std::vector<std::pair<const char*, const char*>> keys;
    bool flagShown;
    bool operable;
};

// The value "11" must disable the tile, so operable is compared as a whole text, not by its first
// character or as a non-zero number.
const RowCase kRowCases[] = {
    {"FlagAndOperable", {{"flag", "魏"}, {"operable", "1"}}, true, true},
    {"EmptyFlagHidesIt", {{"flag", ""}, {"operable", "1"}}, false, true},
    {"OperableZeroDisables", {{"flag", "蜀"}, {"operable", "0"}}, true, false},
    {"NoOperableDisables", {{"flag", "吴"}}, true, false},
    {"OperableMustBeExactlyOne", {{"operable", "11"}}, false, false},
};

class WKWorldFarmRowTest : public WKWorldFarmTest, public testing::WithParamInterface<RowCase> {};

TEST_P(WKWorldFarmRowTest, TheRowSetsTheFlagTheNameAndTheState)
{
    farm_->setInfoDict(row(GetParam().keys));
    farm_->updateInfo();
    EXPECT_EQ(farm_->getFlagImage()->isVisible(), GetParam().flagShown);
    if (GetParam().flagShown) {
        EXPECT_EQ(farm_->getFlagLabel()->getString(), GetParam().keys[0].second);
    }
    // A farm that is not operable loses its name and changes its icon, but may keep its flag,
    // which depends on the flag text alone.
    EXPECT_EQ(farm_->getNameImage()->isVisible(), GetParam().operable);
    EXPECT_EQ(farm_->isEnabled(), GetParam().operable);
    EXPECT_TRUE(shows(farm_->getIconImage(), GetParam().operable ? "luoyang.png" : "beiping.png"));
}

INSTANTIATE_TEST_SUITE_P(Rows, WKWorldFarmRowTest, testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldFarmTest, ALaterRowWithoutAFlagHidesTheFlagAgain)
{
    // Shows the flag first: it starts hidden on a new tile, so the second row alone would prove
    // nothing.
    farm_->setInfoDict(row({{"flag", "魏"}, {"operable", "1"}}));
    farm_->updateInfo();
    farm_->setInfoDict(row({{"flag", ""}, {"operable", "1"}}));
    farm_->updateInfo();
    EXPECT_FALSE(farm_->getFlagImage()->isVisible());
}

TEST_F(WKWorldFarmTest, ATapOpensThePanelOnTheRowItselfWithTheLeviesLeft)
{
    engine::Dictionary* entry =
        row({{"resid", "101"}, {"operable", "1"}, {"imposeable", "0"}, {"imposenum", "2"}, {"maximposenum", "5"}});
    WKWorldFarmPanel* panel = openWith(entry);
    ASSERT_NE(panel, nullptr);
    // The same object and not a copy, which lets a levy made in the panel update the row the tile
    // holds.
    EXPECT_EQ(panel->getInfo(), entry);
    // The levies left are maximposenum minus imposenum, 5 - 2 = 3, stored in the row itself. The
    // label checked below has to show the same number.
    EXPECT_EQ(text(entry, "leftimposenum"), "3") << "any \"imposeable\" value counts";
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    auto* left = dynamic_cast<WKValueLabel*>(panel->getContentView()->getChildByTag(WKWorldFarmPanel::kLeftLabelTag));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getString(), "3");
}

TEST_F(WKWorldFarmTest, ATapOnAFarmWithoutLeviesRemovesAnEarlierCount)
{
    // There is no imposeable key here, so the old count of 4 must be taken out of the row; left in
    // place, it would show levies that no longer apply.
    engine::Dictionary* entry = row({{"resid", "101"}, {"operable", "1"}, {"leftimposenum", "4"}});
    ASSERT_NE(openWith(entry), nullptr);
    EXPECT_EQ(text(entry, "leftimposenum"), "(unset)");
}

TEST_F(WKWorldFarmTest, ATileWithoutARowOnlySounds)
{
    // Without a row the tile stays disabled, so it is enabled by hand to let the tap through. The
    // sound must not depend on the row, while the panel does.
    farm_->setEnabled(true);
    tapFarm();
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    EXPECT_EQ(openPanel<WKWorldFarmPanel>(), nullptr);
}

class WKWorldFarmPanelTest : public WKWorldFarmTest {
protected:
    WKWorldFarmPanelTest()
    {
        // One levy is left, 5 - 4 = 1, so a single successful levy uses up the rest.
        entry_ = row({{"resid", "101"}, {"operable", "1"}, {"imposeable", "1"}, {"imposenum", "4"}, {"maximposenum", "5"}});
        panel_ = openWith(entry_);
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so
        // this check does not stop the test.
        EXPECT_NE(panel_, nullptr);
    }

    std::string leftLabel() const
    {
        // The "(none)" given for a missing label keeps it apart from a label with an empty text.
        auto* left = dynamic_cast<WKValueLabel*>(panel_->getContentView()->getChildByTag(WKWorldFarmPanel::kLeftLabelTag));
        return left ? left->getString() : "(none)";
    }

    // The row shared by tile and panel, so a change made through this pointer is seen by both.
    engine::Dictionary* entry_ = nullptr;
    WKWorldFarmPanel* panel_ = nullptr;
};

TEST_F(WKWorldFarmPanelTest, ALevyFloatsTheHarvestAndUpdatesTheCountsOfTheTilesRow)
{
    answer("impose", "impose.xml");
    press(panel_, "shouhuo");
    deliver(1);
    EXPECT_THAT(commands(1), ElementsAre("world!impose.action?resId=101&#impose"));
    EXPECT_THAT(floatingTexts(), ElementsAre("收获120粮食"));
    auto* message = static_cast<WKFloatingMessageInfo*>(main_->getMessageArr()->objectAtIndex(0));
    EXPECT_EQ(message->getIcon()->getString(), "tongyong_pic_piaoliangcao.png");
    EXPECT_EQ(message->getTextColor(), engine::Color3B(255, 255, 255));
    // Read through the tile to show that the levy reached its row: the used count goes from 4 to
    // 5, and the rest falls to 5 - 5 = 0 there and on the label.
    EXPECT_EQ(text(farm_->getInfoDict(), "imposenum"), "5");
    EXPECT_EQ(text(farm_->getInfoDict(), "leftimposenum"), "0");
    EXPECT_EQ(leftLabel(), "0");
}

TEST_F(WKWorldFarmPanelTest, ALevyOnAFarmWithoutLeviesShownChangesNoData)
{
    // Removed only after the panel opened, so the row still holds the 1 worked out then. The levy
    // is sent and its harvest floats all the same, but both counts stay as they were.
    entry_->removeObjectForKey("imposeable");
    answer("impose", "impose.xml");
    press(panel_, "shouhuo");
    deliver(1);
    EXPECT_THAT(floatingTexts(), ElementsAre("收获120粮食"));
    EXPECT_EQ(text(entry_, "imposenum"), "4");
    EXPECT_EQ(text(entry_, "leftimposenum"), "1");
}

TEST_F(WKWorldFarmPanelTest, ARefusedLevyShowsTheServersTextAndChangesNothing)
{
    answer("impose", "refused.xml");
    press(panel_, "shouhuo");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    EXPECT_TRUE(floatingTexts().empty());
    // Still 4 used and 1 left, because only a successful reply may change the counts.
    EXPECT_EQ(text(entry_, "imposenum"), "4");
    EXPECT_EQ(leftLabel(), "1");
}

TEST_F(WKWorldFarmPanelTest, AFarmIdThatIsNoPlainNumberSendsNothing)
{
    // Placed in the request as it stands, this text would add a second resId parameter. An id that
    // is not a plain number must stop the request and appear in the log.
    setMapText(entry_, "resid", "101&resId=7");
    press(panel_, "shouhuo");
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_THAT(harness_.logLines(), testing::Contains(HasSubstr("101&resId=7")));
}

TEST_F(WKWorldFarmPanelTest, TheAttackButtonSendsNothing)
{
    press(panel_, "gongzhan");
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(WKWorldFarmPanelTest, AJoinedWarAsksForTheResourceWarWhoseReplyOpensTheBattleView)
{
    answer("resWar", "ok.xml");
    // Plays the end of a joinWar request by calling the handler directly, so no such request shows
    // up among the commands.
    panel_->requestDidFinish("joinWar", engine::Dictionary::create(), nullptr);
    // Delivers the reply to resWar, which opens the view; the request for the teams then follows
    // as the second command.
    deliver(1);
    EXPECT_THAT(commands(2), ElementsAre("resWar.action?#resWar", "resWar!getTeamsInfo.action?time=0&#getTeamsInfo_init"));
    WKLegioBattleView* view = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* found = dynamic_cast<WKLegioBattleView*>(child)) view = found;
    // Ends the test when no battle view was found among the top layer's children, since the checks
    // below read from it.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLegioType(), LegioBattleTypeResWar);
    EXPECT_EQ(view->getDesignSize(), engine::Size(1024, 768));
}

}  // namespace
