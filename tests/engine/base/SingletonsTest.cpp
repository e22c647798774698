#include "engine/base/Singletons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string killed;
void killA() { killed += "A"; }
void killB() { killed += "B"; }

// A shared instance dropped and made again registers its kill each time it is made.
TEST(SingletonsTest, AKillRegisteredAgainRunsOnceAsTheNewest)
{
    engine::killAllSingletons();
    killed.clear();
    engine::registerSingleton(&killA);
    engine::registerSingleton(&killB);
    for (int made = 0; made < 1000; ++made) engine::registerSingleton(&killA);
    engine::killAllSingletons();
    EXPECT_EQ(killed, "AB");
    killed.clear();
    engine::killAllSingletons();  // forgotten after the run
    EXPECT_EQ(killed, "");
}

}  // namespace
