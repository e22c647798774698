/*
 * Draws from an installed source or else the built-in generator. Each draw goes through active(),
 * so a replacement also feeds nextInt and next01.
 */
#include "engine/runtime/Random.h"

namespace engine {

namespace {
// splitmix64: small, fast, and the same sequence on every machine for a seed.
class SplitMix : public RandomSource {
public:
    uint32_t nextU32() override
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    void seed(uint64_t value) { state_ = value; }

private:
    uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

SplitMix& builtIn()
{
    static SplitMix generator;
    return generator;
}

RandomSource* source = nullptr;

RandomSource* active()
{
    return source ? source : &builtIn();
}
}  // namespace

uint32_t Random::nextU32()
{
    return active()->nextU32();
}

int Random::nextInt(int n)
{
    if (n <= 0) return 0;
    // Rejection keeps the result uniform for every n.
    uint32_t bound = static_cast<uint32_t>(n);
    // The largest usable multiple of bound: for n = 10 it is 4294967290, and the six values from
    // there up are drawn again, leaving each remainder equally likely.
    uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t value;
    do {
        value = nextU32();
    } while (value >= limit);
    return static_cast<int>(value % bound);
}

float Random::next01()
{
    // Keeps 24 bits, which a float holds exactly. The largest result is 16777215/16777216;
    // rounding a full 32-bit value could reach 1.
    return static_cast<float>(nextU32() >> 8) / static_cast<float>(1u << 24);
}

void Random::seed(uint64_t value)
{
    builtIn().seed(value);
    source = nullptr;
}

void Random::setSource(RandomSource* replacement)
{
    source = replacement;
}

}  // namespace engine
