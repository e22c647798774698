// The rounds of a report played by the armies, checked through the scene tree.
#include "battle/WKSingleBattleArmy.h"

#include "battle/CWAnimation2D.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattleSoldier.h"
#include "battle/WKSingleBattleTopLayer.h"
#include "battleViewFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/LabelAtlas.h"

#include <gtest/gtest.h>

namespace {

// Tests here load a report, start a round, step the scheduler forward where timing matters, and
// then read the outcome from the soldiers' animations, the number labels, the effects and the log
// of played sounds. Expected places are worked out from the armies themselves, so they follow the
// slot layout.
class WKSingleBattleArmyRoundTest : public battletest::BattleViewFixture {
protected:
    // Splashes are skipped before the round starts, so the seconds a test steps through count from
    // the round itself. ASSERT_NE needs a function that returns void, and when it fails it leaves
    // just this helper: the calling test runs on.
    void start(const std::string& rounds)
    {
        ASSERT_NE(playRounds(rounds), nullptr);
        skipSplashes();
        playNextRound();
    }

    // Takes the position in the army's soldier array, counted from 0. The cast is unchecked, and
    // army() gives null once an army has left, so ask for armies that are still on the field.
    WKSingleBattleSoldier* soldier(int armyIndex, int number) const
    {
        return static_cast<WKSingleBattleSoldier*>(army(armyIndex)->getSoldiers()->objectAtIndex(number));
    }

    // Compares animation pointers, so a soldier counts as hit while its current animation is its
    // own hit animation. One soldier in another pose makes the result false; an army with no
    // figures would give true.
    bool allHit(int armyIndex) const
    {
        for (engine::Object* object : *army(armyIndex)->getSoldiers()) {
            auto* figure = static_cast<WKSingleBattleSoldier*>(object);
            if (figure->getCurrent() != figure->getHitAnim()) return false;
        }
        return true;
    }

    // Number labels share the view layer with other nodes such as pictures, and the dynamic_cast
    // filters those out. A text begins with ':' for a loss, so 300 damage reads ":300".
    std::vector<std::string> numbersShown() const
    {
        std::vector<std::string> texts;
        for (engine::Node* child : view_->getViewLayer()->getChildren())
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) texts.push_back(label->getString());
        return texts;
    }

    // Matches the complete path as it was played, folder and ending included, and counts repeats.
    // That lets a test tell one sound per blow from one per soldier.
    int soundsPlayed(const std::string& file) const
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == file) ++count;
        return count;
    }

    // Drops the fraction the way the int cast does, so x 809.4 becomes 809. Effects placed from a
    // slot or centre stand on whole coordinates, and expected points must go through here before
    // an offset is added.
    static engine::Point truncated(engine::Point point)
    {
        return engine::Point(static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y)));
    }
};

TEST_F(WKSingleBattleArmyRoundTest, PlainAttackRipplesThroughTheTroopAndLandsAfterTheAttackDelay)
{
    start("攻击|12|21|普通|21|伤害|300;");
    // 12's soldiers strike 0.025 s apart; 12's attack delay is 0.2 s.
    schedulerSeconds(0.01f);
    EXPECT_EQ(soldier(12, 0)->getCurrent(), soldier(12, 0)->getAttackAnim());
    EXPECT_NE(soldier(12, 1)->getCurrent(), soldier(12, 1)->getAttackAnim());
    // Now 0.03 s into the round: past the second soldier's start at 0.025 s, but short of the
    // third's at 0.05 s.
    schedulerSeconds(0.02f);
    EXPECT_EQ(soldier(12, 1)->getCurrent(), soldier(12, 1)->getAttackAnim());
    EXPECT_NE(soldier(12, 2)->getCurrent(), soldier(12, 2)->getAttackAnim());
    EXPECT_FALSE(allHit(21));
    EXPECT_EQ(soundsPlayed("music/hit.mp3"), 0);
    EXPECT_TRUE(numbersShown().empty());

    // The steps add up to 0.21 s, just past the 0.2 s delay. Hit pose, number, sound and loss must
    // all have arrived by now, and 900 - 300 leaves 600 soldiers.
    schedulerSeconds(0.18f);
    EXPECT_TRUE(allHit(21));
    EXPECT_EQ(numbersShown(), std::vector<std::string>{":300"});
    EXPECT_EQ(army(21)->getHp(), 600);
    EXPECT_EQ(soundsPlayed("music/hit.mp3"), 1);

    std::vector<WKSingleBattleEffect*> effects = effectsNamed("普通");
    ASSERT_EQ(effects.size(), 1u);
    // getArmyPos takes the index of the slot wanted, so the attacker can be asked for the target's
    // place.
    engine::Point slot = truncated(army(12)->getArmyPos(21));
    EXPECT_FLOAT_EQ(effects[0]->getEffectX(), slot.x);
    EXPECT_FLOAT_EQ(effects[0]->getEffectY(), slot.y + 20);
    EXPECT_EQ(effects[0]->getAttackReversal(), 0);  // the target is a right army
}

TEST_F(WKSingleBattleArmyRoundTest, CounterAttackShowsItsPictureOnTheTargetAndNoEffect)
{
    // The word 反击 has neither an animation nor a sound file. The whole sound log is therefore
    // expected to be empty, while the picture and the number still appear.
    start("攻击|12|21|反击|21|伤害|300;");
    schedulerSeconds(0.21f);
    EXPECT_EQ(picturesShown("fightback.png"), 1);
    EXPECT_TRUE(effectsNamed("反击").empty());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 0u);
    EXPECT_EQ(numbersShown(), std::vector<std::string>{":300"});
}

TEST_F(WKSingleBattleArmyRoundTest, CriticalStrikeShowsItsPictureOnTheAttacker)
{
    start("攻击|12|21|暴击|21|伤害|500;");
    // At 0.02 s the attacker's picture is already up while the blow is still on its way; the
    // number follows once the 0.2 s delay is over.
    schedulerSeconds(0.02f);
    ASSERT_EQ(picturesShown("critical.png"), 1);
    EXPECT_EQ(numbersShown().size(), 0u);
    schedulerSeconds(0.2f);
    EXPECT_EQ(numbersShown(), std::vector<std::string>{":500"});
    EXPECT_EQ(soundsPlayed("music/hit_baoji.mp3"), 1);
}

TEST_F(WKSingleBattleArmyRoundTest, EveryDamageOfOneRoundIsShownAndCounted)
{
    // Two damage entries for the same target in one round: both must be taken off, 900 - 100 - 200
    // = 600, and both need a label of their own.
    start("攻击|12|21|普通|21|伤害|100|21|伤害|200;");
    schedulerSeconds(0.21f);
    std::vector<std::string> texts = numbersShown();
    // Sorted because the order of the labels in the layer is not part of what is checked.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{":100", ":200"}));
    EXPECT_EQ(army(21)->getHp(), 600);
}

TEST_F(WKSingleBattleArmyRoundTest, FallingRockComesOncePerBlowNotOncePerSoldier)
{
    start("攻击|12|21|落石|21|伤害|100;");
    // One for the skill at the target, one for the blow; not one for each of the nine soldiers.
    EXPECT_EQ(effectsNamed("落石").size(), 2u);
    EXPECT_EQ(soundsPlayed("music/hit_luoshi01.mp3"), 1);  // at once
}

TEST_F(WKSingleBattleArmyRoundTest, OpeningRoundIsAppliedOnceByTheFirstArmy)
{
    // An opening round concerns the whole field, yet it must not be applied again by every army
    // that plays it. A second pass would show here as a second 守护 effect or a second held entry.
    start("Init|21|守护|产生;");
    std::vector<WKSingleBattleEffect*> guards = effectsNamed("守护");
    ASSERT_EQ(guards.size(), 1u);
    ASSERT_EQ(army(21)->getHoldEffects()->count(), 1u);
    // The army holds the very effect that is on show, not a copy, so ending the state can take
    // that same object away.
    EXPECT_EQ(army(21)->hadHoldEffect("守护"), guards[0]);
    engine::Point center = truncated(army(21)->getArmyCenter());
    EXPECT_FLOAT_EQ(guards[0]->getEffectX(), center.x - 110);
    EXPECT_FLOAT_EQ(guards[0]->getEffectY(), center.y - 100);
    EXPECT_EQ(guards[0]->getAnimation()->getLoopNum(), 9999);
    // The cast relies on the report above putting its Init round first.
    auto* opening = static_cast<WKSingleBattleRoundInit*>(view_->getReport()->getRounds()[0].get());
    EXPECT_TRUE(opening->getIsInit());
}

TEST_F(WKSingleBattleArmyRoundTest, EndOfConfusionShakesTheTroopAndTakesItsPictureAway)
{
    // A semicolon ends a round and bars separate its fields, so this report holds two rounds:
    // start() plays the opening one, and playNextRound() below plays the one that ends the
    // confusion.
    start("Init|21|混乱|产生;状态|21|混乱|消失;");
    schedulerSeconds(0.8f);  // the confusion joins after the attack delay and half a second
    WKSingleBattleEffect* confusion = army(21)->hadHoldEffect("混乱");
    ASSERT_NE(confusion, nullptr);
    // The effect has to be in the view's list before the state ends; otherwise the empty list
    // checked at the end would prove nothing.
    EXPECT_TRUE(view_->getEffectArray()->containsObject(confusion));
    playNextRound();
    EXPECT_TRUE(allHit(21));
    EXPECT_EQ(army(21)->hadHoldEffect("混乱"), nullptr);
    EXPECT_TRUE(effectsNamed("混乱").empty());
    EXPECT_EQ(view_->getEffectArray()->count(), 0u);
}

TEST_F(WKSingleBattleArmyRoundTest, NewConfusionReplacesTheTargetsOwnNotTheAttackers)
{
    // Both sides start confused, so a replacement that looked at the acting army instead of the
    // target would change the wrong pointer. The target must end with one held effect that is a
    // new object, not with two.
    start("Init|12|混乱|产生|21|混乱|产生;攻击|12|21|普通|21|混乱|产生;");
    WKSingleBattleEffect* attackers = army(12)->hadHoldEffect("混乱");
    WKSingleBattleEffect* targets = army(21)->hadHoldEffect("混乱");
    ASSERT_NE(attackers, nullptr);
    ASSERT_NE(targets, nullptr);
    playNextRound();
    EXPECT_EQ(army(12)->hadHoldEffect("混乱"), attackers);
    ASSERT_EQ(army(21)->getHoldEffects()->count(), 1u);
    EXPECT_NE(army(21)->hadHoldEffect("混乱"), targets);
}

TEST_F(WKSingleBattleArmyRoundTest, TacticSpendsMoraleAndFliesFromAboveTheLeftUser)
{
    // start() is not used because the morale has to be set after the battle is loaded but before
    // the tactic is played.
    ASSERT_NE(playRounds("战法|15|22|2|22|伤害|8692;"), nullptr);
    skipSplashes();
    army(15)->setMorale(150);
    playNextRound();
    EXPECT_EQ(army(15)->getMorale(), 0);
    std::vector<WKSingleBattleEffect*> flights = effectsNamed("战法");
    ASSERT_EQ(flights.size(), 1u);
    // The start of a flight is measured from the slot point with its fraction kept, unlike the
    // effects that stand still. Battle y grows downwards, so subtracting 130 means higher up.
    engine::Point from = army(15)->getArmyPos(15);
    EXPECT_FLOAT_EQ(flights[0]->getEffectX(), from.x - 120);
    EXPECT_FLOAT_EQ(flights[0]->getEffectY(), from.y - 130);
    EXPECT_TRUE(flights[0]->isFly());
    EXPECT_FALSE(flights[0]->isFlyLeft());
    EXPECT_EQ(soundsPlayed("music/hit_zhanfa01.mp3"), 1);

    // The steps reach 0.19 s and then 0.22 s, so the hit must fall between these two moments.
    schedulerSeconds(0.19f);
    EXPECT_FALSE(allHit(22));
    schedulerSeconds(0.03f);
    EXPECT_TRUE(allHit(22));
    EXPECT_EQ(numbersShown(), std::vector<std::string>{":8692"});
}

TEST_F(WKSingleBattleArmyRoundTest, TacticOfARightArmyFliesFromNinetyRightOfIt)
{
    // The battle is loaded afresh in both passes; the first plays one tactic and the second plays
    // two. The later flight must start from the same place, whatever the earlier one left behind.
    for (int played = 0; played < 2; ++played) {
        SCOPED_TRACE(played);
        ASSERT_NE(playRounds("战法|25|12|2|12|伤害|100;战法|25|12|2|12|伤害|100;"), nullptr);
        skipSplashes();
        for (int i = 0; i <= played; ++i) playNextRound();
        std::vector<WKSingleBattleEffect*> flights = effectsNamed("战法");
        ASSERT_FALSE(flights.empty());
        // A flight from the round before may still be there, so the newest one is taken from the
        // end.
        WKSingleBattleEffect* latest = flights.back();
        engine::Point from = army(12)->getArmyPos(25);
        EXPECT_FLOAT_EQ(latest->getEffectX(), from.x + 90);
        EXPECT_FLOAT_EQ(latest->getEffectY(), from.y - 130);
        EXPECT_TRUE(latest->isFlyLeft());
    }
}

TEST_F(WKSingleBattleArmyRoundTest, MoraleArrowIsLeftOutForAPlainAttack)
{
    // Both rounds give army 12 the same 10 morale, and only the picture differs. Since start()
    // loads a new battle for each row, the gain counts from 0 both times.
    const struct {
        const char* name;
        const char* round;
        int arrows;
    } cases[] = {
        {"PlainAttack", "攻击|12|21|普通|21|伤害|10|12|士气|10;", 0},
        {"SkillAttack", "攻击|12|21|火计|21|伤害|10|12|士气|10;", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        start(row.round);
        schedulerSeconds(0.21f);
        EXPECT_EQ(army(12)->getMorale(), 10);
        EXPECT_EQ(picturesShown("morale_up.png"), row.arrows);
    }
}

// Where and when the effects that no other case places stand: lasting states on the army they
// start on, and the skill pictures placed off the target's slot.
struct EffectPlaceCase {
    const char* name;
    const char* round;
    // The name the effect is found by, which need not be the word in the round: tactic 114 appears
    // as 霸王无双.
    const char* effect;
    int actor;          // whose attack delay the effect waits for
    float extraDelay;   // on top of that delay
    int at;             // the army the place is measured from
    bool fromCenter;    // its centre, else its integer slot point (both truncated)
    // Added to the truncated base point; a negative dx is to the left and a negative dy is further
    // up.
    float dx, dy;
    // 1 when the picture is drawn mirrored, 0 when it is drawn plain.
    int reversal;
    bool held;          // kept by the army it is measured from
};

const EffectPlaceCase kEffectPlaces[] = {
    {"ConfusionComesHalfASecondAfterTheBlow", "攻击|12|21|普通|21|混乱|产生;", "混乱", 12, 0.5f, 21, true, 0, -5, 0,
     true},
    {"ConfusionOnALeftArmyIsMirrored", "攻击|21|12|普通|12|混乱|产生;", "混乱", 21, 0.5f, 12, true, 0, -5, 1, true},
    {"HoldFastOnARightArmyStandsRightOfItMirrored", "攻击|12|21|普通|21|坚守|产生;", "坚守", 12, 0, 21, true, 100,
     -180, 1, true},
    {"HoldFastOnALeftArmyStandsLeftOfIt", "攻击|21|12|普通|12|坚守|产生;", "坚守", 21, 0, 12, true, -100, -180, 0, true},
    {"DesertionStandsAboveLeftOfTheCentre", "攻击|12|21|普通|21|逃兵|产生;", "逃兵", 12, 0, 21, true, -100, -140, 0,
     true},
    {"StrongLightStandsFarAboveLeftOfTheSlot", "攻击|12|21|强光|21|伤害|300;", "强光", 12, 0, 21, false, -300, -320, 0,
     false},
    {"OverlordStrikeLandsBelowTheTarget", "战法|15|22|114|22|伤害|8692;", "霸王无双", 15, 0, 22, false, -6, 40, 0,
     false},
    {"OverlordStrikeOnALeftTargetIsMirrored", "战法|25|12|114|12|伤害|100;", "霸王无双", 25, 0, 12, false, -6, 40, 1,
     false},
};

class WKSingleBattleEffectPlaceTest : public WKSingleBattleArmyRoundTest,
                                      public testing::WithParamInterface<EffectPlaceCase> {};

TEST_P(WKSingleBattleEffectPlaceTest, EffectStandsInItsPlaceAndJoinsAfterItsDelay)
{
    const EffectPlaceCase& row = GetParam();
    start(row.round);
    std::vector<WKSingleBattleEffect*> effects = effectsNamed(row.effect);
    ASSERT_EQ(effects.size(), 1u);
    // The Ref keeps the effect alive after it has played out and left the scene, so that its
    // parent can still be read at the end.
    const engine::Ref<WKSingleBattleEffect> effect(effects[0]);
    const engine::Point base =
        truncated(row.fromCenter ? army(row.at)->getArmyCenter() : army(row.at)->getArmyPos(row.at));
    EXPECT_FLOAT_EQ(effect->getEffectX(), base.x + row.dx);
    EXPECT_FLOAT_EQ(effect->getEffectY(), base.y + row.dy);
    EXPECT_EQ(effect->getAttackReversal(), row.reversal);
    EXPECT_EQ(army(row.at)->hadHoldEffect(row.effect) == effect.get(), row.held);

    // Not yet in the view's list a little before its delay; in it (or played and gone) just after.
    const float delay = army(row.actor)->getAttackDelay() + row.extraDelay;
    // For confusion caused by army 12 the delay is 0.2 + 0.5 = 0.7 s, so the checks fall at 0.68 s
    // and 0.72 s. Until it joins the list, the effect already hangs in the logic layer.
    schedulerSeconds(delay - 0.02f);
    EXPECT_FALSE(view_->getEffectArray()->containsObject(effect.get()));
    EXPECT_EQ(effect->getParent(), view_->getLogicLayer());
    schedulerSeconds(0.04f);
    EXPECT_TRUE(view_->getEffectArray()->containsObject(effect.get()) || !effect->getParent());
}

// GoogleTest builds test names from these strings, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Effects, WKSingleBattleEffectPlaceTest, testing::ValuesIn(kEffectPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleArmyRoundTest, EffectOnAnEmptySlotIsSkipped)
{
    // No army stands in slot 29, so its 300 damage finds no one. The entry after it must still be
    // played, which is why army 21's ":50" is the one number expected.
    start("攻击|12|29|普通|29|伤害|300|21|伤害|50;");
    schedulerSeconds(0.21f);
    EXPECT_EQ(numbersShown(), std::vector<std::string>{":50"});
    EXPECT_EQ(effectsNamed("普通").size(), 1u);
}

}  // namespace
