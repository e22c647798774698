/*
 * Checks one battle effect: which animation a report word stands for, where the effect is placed,
 * how it flies, how it is drawn and when it is over. The fixture first plays a report with
 * confusion, because a battle loads the animations its report needs. Tests then make effects by
 * hand and call update() and render() themselves instead of running the scheduler. Placement also
 * depends on an offset table read from a file and shared by the effects of one battle, so tests
 * that write the file must have it read again.
 */
#include "battle/WKSingleBattleEffect.h"

#include "battle/CWAnimation2D.h"
#include "battleViewFixture.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class WKSingleBattleEffectTest : public battletest::BattleViewFixture {
protected:
    WKSingleBattleEffectTest() { playRounds(kConfusion); }

    // A round that makes the battle load the confusion animation ("stun").
    static constexpr const char* kConfusion = "状态|21|混乱|产生;";

    // Replaces the whole file, but a table already read stays in use until a new battle starts or
    // reloadOffsets() is called.
    void writeOffsets(const std::string& entries)
    {
        std::filesystem::create_directories(harness_.writablePath() + "animations/datafiles");
        std::ofstream(harness_.writablePath() + "animations/datafiles/offset.plist")
            << "<plist><dict>" << entries << "</dict></plist>";
    }

    WKSingleBattleEffect* stay(const std::string& name, float x, float y, int reversal = 0)
    {
        WKSingleBattleEffect* effect = WKSingleBattleEffect::create();
        effect->setView(view_.get());
        effect->setAttackReversal(reversal);
        effect->initStayEffect(name, x, y, 1, 2);
        return effect;
    }
};

struct WordCase {
    const char* name;
    const char* word;
    // Empty when the word has no animation. A number after the word can change the answer: 普通
    // gives "attack" but 普通.113 gives "magicfire".
    const char* animation;
};

const WordCase kWordCases[] = {
    {"Confusion", "混乱", "stun"},
    {"PlainAttack", "普通", "attack"},
    {"Catapult", "火炮", "huopao"},
    {"TacticOfOneGeneral", "普通.113", "magicfire"},
    {"HealHasNone", "治疗", ""},
    {"CounterHasNone", "反击", ""},
};

// The lookup is static, so the harness is enough and no battle is loaded.
class WKSingleBattleEffectWordTest : public testing::TestWithParam<WordCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleEffectWordTest, ReportWordNamesItsAnimation)
{
    EXPECT_EQ(WKSingleBattleEffect::animationNameOf(GetParam().word), GetParam().animation);
}

INSTANTIATE_TEST_SUITE_P(Words, WKSingleBattleEffectWordTest, testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleEffectTest, FlyingEffectCoversThirtyPercentOfTheRestEachTick)
{
    WKSingleBattleEffect* effect = WKSingleBattleEffect::create();
    effect->setView(view_.get());
    effect->initFlyEffect("战法", 450, 300, 1000, 300, 2);
    EXPECT_FALSE(effect->isFlyLeft());
    effect->update();
    // From 450 to 1000 there are 550 to go, and 30 percent of that is 165, giving 615. The next
    // step covers 30 percent of the remaining 385, which is 115.5, so the flight slows down as it
    // nears its target.
    EXPECT_FLOAT_EQ(effect->getEffectX(), 615);
    effect->update();
    EXPECT_FLOAT_EQ(effect->getEffectX(), 730.5f);
    EXPECT_FLOAT_EQ(effect->getEffectY(), 300);
}

TEST_F(WKSingleBattleEffectTest, PlainEffectIsDrawnPlainAndReversedOneMirrored)
{
    for (int reversal : {0, 1}) {
        SCOPED_TRACE(reversal);
        // Clears what the previous pass drew, so the sprites checked below belong to this effect
        // alone.
        view_->getRenderLayer()->removeAllChildren();
        stay("混乱", 500, 300, reversal)->render();
        ASSERT_FALSE(view_->getRenderLayer()->getChildren().empty());
        for (engine::Node* sprite : view_->getRenderLayer()->getChildren()) {
            // The layer can hold sprites with other tags, and the mirroring is checked on those
            // tagged 0.
            if (sprite->getTag() == 0) {
                EXPECT_FLOAT_EQ(sprite->getRotationY(), reversal ? 180 : 0);
            }
        }
    }
}

TEST_F(WKSingleBattleEffectTest, WordWithoutAnimationIsGoneAfterOneTick)
{
    WKSingleBattleEffect* effect = stay("治疗", 500, 300);
    // The first update still reports the effect as running, and the second ends it. Rendering in
    // between must cope with having no animation.
    EXPECT_TRUE(effect->update());
    effect->render();
    EXPECT_FALSE(effect->update());
}

struct OffsetCase {
    const char* name;
    // Two numbers, x then y, are added to the place asked for: 500 + 10 = 510 and 300 - 20 = 280.
    // A text with fewer or more numbers moves nothing.
    const char* text;
    float x;
    float y;
};

const OffsetCase kOffsetCases[] = {
    {"TwoNumbers", "10,-20", 510, 280},
    {"OneNumberIsIgnored", "10", 500, 300},
    {"ThreeNumbersAreIgnored", "1,2,3", 500, 300},
};

class WKSingleBattleEffectOffsetTest : public WKSingleBattleEffectTest,
                                       public testing::WithParamInterface<OffsetCase> {};

TEST_P(WKSingleBattleEffectOffsetTest, OffsetOfTheAnimationMovesTheEffect)
{
    writeOffsets(std::string("<key>stun</key><string>") + GetParam().text + "</string>");
    // The fixture's battle started before the file was written, so without this call the effect
    // would be placed by the older table.
    WKSingleBattleEffect::reloadOffsets();
    WKSingleBattleEffect* effect = stay("混乱", 500, 300);
    EXPECT_FLOAT_EQ(effect->getEffectX(), GetParam().x);
    EXPECT_FLOAT_EQ(effect->getEffectY(), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Offsets, WKSingleBattleEffectOffsetTest, testing::ValuesIn(kOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleEffectTest, OffsetFileIsReadOncePerBattleNotPerEffect)
{
    // Moves the effect from 500 to 510. The later file asks for 540, and that value may show only
    // after another battle has begun.
    writeOffsets("<key>stun</key><string>10,-20</string>");
    playRounds(kConfusion);  // a new battle reads the file
    EXPECT_FLOAT_EQ(stay("混乱", 500, 300)->getEffectX(), 510);

    writeOffsets("<key>stun</key><string>40,0</string>");
    EXPECT_FLOAT_EQ(stay("混乱", 500, 300)->getEffectX(), 510);  // the same battle keeps its table
    playRounds(kConfusion);
    EXPECT_FLOAT_EQ(stay("混乱", 500, 300)->getEffectX(), 540);
}

}  // namespace
