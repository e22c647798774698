// The engine's source of randomness, replaceable and seedable so tests fix the sequence.
#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t nextU32() = 0;
};

class Random {
public:
    static uint32_t nextU32();
    // Uniform in 0..n-1; 0 when n <= 0.
    static int nextInt(int n);
    // In [0, 1).
    static float next01();
    // Seeds the built-in generator (and puts it back in force).
    static void seed(uint64_t value);
    // Installs a source (not owned; null restores the built-in generator).
    static void setSource(RandomSource* source);
};

}  // namespace engine
