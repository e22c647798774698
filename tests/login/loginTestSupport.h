// What the login screen tests share: a random source that answers from a script, and a resource
// folder of the test's own for data files written on the spot.
#pragma once

#include "engine/runtime/Random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace support {
class Harness;
}

namespace logintest {

// Answers the scripted numbers in turn, then 0; installed for its lifetime.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> numbers);
    ~ScriptedRandom() override;
    uint32_t nextU32() override;

private:
    std::vector<uint32_t> numbers_;
    size_t next_ = 0;
};

// Makes the test's writable folder the resource root, so a data file is what the test writes
// there (or missing); `write` puts one file below it.
class DataFolder {
public:
    explicit DataFolder(const support::Harness& harness);
    void write(const std::string& name, const std::string& text) const;

private:
    std::string root_;
};

}  // namespace logintest
