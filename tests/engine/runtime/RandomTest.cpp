/*
 * Checks that Random repeats its sequence for a seed, keeps picks in range and draws from an
 * installed source in place of its generator.
 */
#include "engine/runtime/Random.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class RandomTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence)
{
    engine::Random::seed(7);
    uint32_t first[4];
    for (uint32_t& v : first) v = engine::Random::nextU32();
    engine::Random::seed(7);
    for (uint32_t v : first) EXPECT_EQ(engine::Random::nextU32(), v);
}

TEST_F(RandomTest, PicksStayInTheirRanges)
{
    for (int i = 0; i < 1000; ++i) {
        int pick = engine::Random::nextInt(5);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 5);
        float unit = engine::Random::next01();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LT(unit, 1.0f);
    }
    // A limit of zero or less leaves nothing to pick from and gives 0.
    EXPECT_EQ(engine::Random::nextInt(0), 0);
    EXPECT_EQ(engine::Random::nextInt(-3), 0);
}

class FixedSource : public engine::RandomSource {
public:
    uint32_t nextU32() override { return 11; }
};

TEST_F(RandomTest, AnInstalledSourceReplacesTheGenerator)
{
    FixedSource fixed;
    engine::Random::setSource(&fixed);
    EXPECT_EQ(engine::Random::nextU32(), 11u);
    // The pick draws on the source too: 11 % 5 = 1.
    EXPECT_EQ(engine::Random::nextInt(5), 1);
    // The source is a local, so it must be uninstalled before it goes out of scope.
    engine::Random::setSource(nullptr);
}

}  // namespace
