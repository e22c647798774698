/*
 * Checks the layer above the battle that shows a hero card when an army is touched: which touches
 * hit, where the card is placed, how it fades, and what it writes and draws for an army. The
 * fixture writes two portraits, starts a battle without rounds and stops the view's selectors.
 * Tests then either touch a point through showHeroCardAt or fill the card directly with setInfo,
 * whose numbers are the morale and the soldiers left. The layer keeps one card and reuses it, so
 * several tests look for traces of the army shown before.
 */
#include "battle/WKSingleBattleTopLayer.h"

#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleHeroView.h"
#include "battleViewFixture.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WKSingleBattleTopLayerTest : public battletest::BattleViewFixture {
protected:
    WKSingleBattleTopLayerTest()
    {
        // The portraits go to a folder of their own outside the animation folder, so it is made
        // before they are written.
        std::filesystem::create_directories(harness_.writablePath() + "animations/wujiang");
        folder_.writePicture("../../../wujiang/caocao.png", 40, 40);
        folder_.writePicture("../../../wujiang/player.png", 40, 40);
        playRounds("");
        // A battle without rounds ends on its first tick and opens the result screen about two
        // seconds later, which would fall into the seconds the fade test waits.
        view_->unscheduleAllSelectors();
    }

    WKSingleBattleTopLayer* layer() const { return view_->getViewLayer(); }
    WKSingleBattleHeroView* card() const { return layer()->getHeroView(); }

    engine::Point armyPoint(int index) const { return army(index)->getPos(); }
};

TEST_F(WKSingleBattleTopLayerTest, TouchInsideAnArmysAreaShowsItsCard)
{
    engine::Point point = armyPoint(21);
    // 40 to the side is still inside the touch area and 60, at the same height, is outside.
    EXPECT_TRUE(layer()->showHeroCardAt(engine::Point(point.x + 40, point.y + 30)));
    EXPECT_EQ(card()->getParent(), layer());
    EXPECT_EQ(card()->getHp()->getString(), "900/900");
    EXPECT_EQ(card()->getLv()->getString(), "20级");

    // A touch that misses returns false and also takes away the card that was showing.
    EXPECT_FALSE(layer()->showHeroCardAt(engine::Point(point.x + 60, point.y + 30)));
    EXPECT_EQ(card()->getParent(), nullptr);
}

TEST_F(WKSingleBattleTopLayerTest, CardStandsOnTopOfTheArmysTouchArea)
{
    engine::Point point = armyPoint(21);
    layer()->showHeroCardAt(point);
    // Its lower-left corner 90 left of the army and 45 above it, in the layer's upward y.
    EXPECT_FLOAT_EQ(card()->getPositionX(), point.x - 90);
    // Army points count y downward from the top of the 768 high design. An army at y 450 would
    // have its card at 768 - 450 + 45 = 363.
    EXPECT_FLOAT_EQ(card()->getPositionY(), 768 - point.y + 45);
}

TEST_F(WKSingleBattleTopLayerTest, CardThatWouldStickOutOnTheRightEndsAtTheWindowEdge)
{
    // Slot 8 of the defenders becomes army 29.
    std::vector<battletest::SlotRecord> defenders = {{8, "曹操", 1302, 900, 900, "caocao"}};
    play(battletest::battleReply("", battletest::defaultAttackers(), defenders));
    layer()->showHeroCardAt(armyPoint(29));
    // The card is 250 wide, so its left edge moves back to 1130 and its right edge meets 1380.
    EXPECT_FLOAT_EQ(card()->getPositionX(), 1380 - 250);
}

TEST_F(WKSingleBattleTopLayerTest, CardThatWouldReachTheLeftEdgeStandsTwentyFromIt)
{
    const engine::Point point = armyPoint(12);
    // The layer moved so that the card's corner would come 5 points from the window's left.
    const engine::Point corner = layer()->convertToWorldSpace(engine::Point(point.x - 90, 0));
    // Shifts the layer by the difference between 5 and the corner's present place, which puts the
    // corner at exactly 5 in window coordinates. The limit of 20 is tested there and not in the
    // layer's own coordinates, since the layer can move.
    layer()->setPositionX(layer()->getPositionX() + 5 - corner.x);
    ASSERT_TRUE(layer()->showHeroCardAt(point));
    EXPECT_FLOAT_EQ(layer()->convertToWorldSpace(card()->getPosition()).x, 20);

    // 21 points from it, the card stays where the army puts it.
    layer()->setPositionX(layer()->getPositionX() + 16);
    ASSERT_TRUE(layer()->showHeroCardAt(point));
    EXPECT_FLOAT_EQ(layer()->convertToWorldSpace(card()->getPosition()).x, 21);
}

TEST_F(WKSingleBattleTopLayerTest, CardFadesFromTheSecondToTheFifthSecondThenGoes)
{
    layer()->showHeroCardAt(armyPoint(21));
    schedulerSeconds(1.9f);
    EXPECT_EQ(card()->getHp()->getOpacity(), 255);
    // 3.5 seconds after the touch, in the middle of the fade, the card is paler but still on the
    // layer.
    schedulerSeconds(1.6f);
    EXPECT_LT(card()->getHp()->getOpacity(), 255);
    EXPECT_EQ(card()->getParent(), layer());
    layer()->showHeroCardAt(armyPoint(21));  // a new touch shows it whole again
    EXPECT_EQ(card()->getHp()->getOpacity(), 255);
    // Measured from the second touch, this passes the fifth second again.
    schedulerSeconds(5.1f);
    EXPECT_EQ(card()->getParent(), nullptr);
}

TEST_F(WKSingleBattleTopLayerTest, ArmyWithoutPortraitClearsTheCardsPortrait)
{
    // Shows an army with a portrait first, so that there is a picture to clear from the reused
    // card.
    layer()->showHeroCardAt(armyPoint(21));
    ASSERT_NE(card()->getImg()->getTexture(), nullptr);
    EXPECT_NE(card()->getImg()->getTexture()->getPath().find("wujiang/caocao.png"), std::string::npos);

    WKSingleBattleArmyInfo unknown;
    unknown.setName("无名");
    // The text "null" stands for an army without a picture.
    unknown.setPic("null");
    unknown.setLevel(3);
    unknown.setMaxSoldiers(100);
    card()->setInfo(&unknown, 10, 50);
    EXPECT_EQ(card()->getImg()->getTexture(), nullptr);
    EXPECT_EQ(card()->getName()->getString(), "无名");
    EXPECT_EQ(card()->getHp()->getString(), "50/100");
}

TEST_F(WKSingleBattleTopLayerTest, MoraleBarStopsAtNinetySixPoints)
{
    // At 100 morale the bar is 96 points long, so 99 gives 99 * 0.96 = 95.04. The bar stays within
    // 0 and 96 while the text shows the number as it is, even 150 or -10.
    const struct {
        int morale;
        const char* text;
        float length;
    } cases[] = {{150, "150/100", 96}, {99, "99/100", 95.04f}, {-10, "-10/100", 0}};
    // Gives the bar's picture a known width of 120, so that scale times 120 is the drawn length.
    card()->getMoraleBar()->setTextureRect(engine::Rect(0, 0, 120, 10));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.morale);
        card()->setInfo(army(21)->getArmyInfo(), row.morale, 900);
        EXPECT_EQ(card()->getMorale()->getString(), row.text);
        EXPECT_NEAR(card()->getMoraleBar()->getScaleX() * 120, row.length, 0.001);
    }
}

TEST_F(WKSingleBattleTopLayerTest, PlayersOwnArmyShowsThePlayersNameAndPicture)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayername(engine::String::create("阿斗"));
    WKSingleBattleArmyInfo self;
    // This name marks the player's own army; the card then shows the stored player name and
    // player.png, although the record asks for liubei.
    self.setName("玩家");
    self.setPic("liubei");
    self.setMaxSoldiers(100);
    card()->setInfo(&self, 0, 100);
    EXPECT_EQ(card()->getName()->getString(), "阿斗");
    ASSERT_NE(card()->getImg()->getTexture(), nullptr);
    EXPECT_NE(card()->getImg()->getTexture()->getPath().find("wujiang/player.png"), std::string::npos);
}

TEST_F(WKSingleBattleTopLayerTest, GuideRectangleIsDrawnOnlyDuringTheHeroViewStep)
{
    // No tutorial step is running here, so the call has to draw nothing.
    layer()->drawGuideRect();
    EXPECT_FALSE(layer()->isGuideDrawn());
}

}  // namespace
