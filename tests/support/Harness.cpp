#include "support/Harness.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

Harness::Harness(HarnessOptions options) : options_(options)
{
    engine::AutoreleasePool::current()->clear();
    liveAtStart_ = engine::Object::liveCount();
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });

    char pattern[] = "/tmp/tarvo-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    writablePath_ = made ? std::string(made) + "/" : std::string("/tmp/");

    // Files resolve against the fixtures; settings and written files go to the fresh folder.
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    files->setResourceRoot(fixtureRoot());
    files->setWritablePath(writablePath_);
    engine::Clock::install(&clock_);
    engine::Random::seed(1);
    engine::Device::setDPI(options_.dpi);
}

Harness::~Harness()
{
    drain();
    engine::killAllSingletons();
    drain();
    engine::setLogSink(nullptr);
    engine::Clock::install(nullptr);
    engine::Device::setDPI(160);
    if (options_.checkLeaks) {
        EXPECT_EQ(engine::Object::liveCount(), liveAtStart_) << "engine objects leaked by this test";
    }
    std::error_code error;
    if (writablePath_.rfind("/tmp/tarvo-test-", 0) == 0) std::filesystem::remove_all(writablePath_, error);
}

bool Harness::logged(const std::string& part) const
{
    for (const std::string& line : logLines_) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string Harness::fixtureRoot()
{
    return std::string(TARVO_FIXTURE_DIR) + "/";
}

std::string Harness::sharedRoot()
{
    return std::string(TARVO_SHARED_DIR) + "/";
}

void Harness::drain()
{
    engine::AutoreleasePool::current()->clear();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace support
