#include "loginTestSupport.h"

#include "support/Harness.h"

#include "engine/runtime/FileUtils.h"

#include <filesystem>
#include <fstream>

namespace logintest {

ScriptedRandom::ScriptedRandom(std::vector<uint32_t> numbers) : numbers_(std::move(numbers))
{
    engine::Random::setSource(this);
}

ScriptedRandom::~ScriptedRandom()
{
    engine::Random::setSource(nullptr);
}

uint32_t ScriptedRandom::nextU32()
{
    return next_ < numbers_.size() ? numbers_[next_++] : 0;
}

DataFolder::DataFolder(const support::Harness& harness) : root_(harness.writablePath() + "res/")
{
    std::filesystem::create_directories(root_);
    engine::FileUtils::sharedFileUtils()->setResourceRoot(root_);
}

void DataFolder::write(const std::string& name, const std::string& text) const
{
    std::filesystem::path path = root_ + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace logintest
