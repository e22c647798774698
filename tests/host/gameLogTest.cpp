// The game's log during a host run: held until the road's folder is known, then written to the
// file there, the held lines first; the sink it took over gets the log back afterwards.
#include "host/gameLog.h"

#include "support/Harness.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GameLogTest, HeldLinesComeFirstInTheFileThenEveryLineAsItComes)
{
    support::Harness harness;
    const std::string path = harness.writablePath() + "game.log";
    {
        host::GameLog log;
        engine::log("webservice: request %s", "http://127.0.0.1:8080/tarvo/site/version.php");
        ASSERT_TRUE(log.writeTo(path));
        EXPECT_EQ(fileText(path), "webservice: request http://127.0.0.1:8080/tarvo/site/version.php\n");
        engine::log("plist: cannot read \"%s\"", "datafiles/scale.plist");
        EXPECT_EQ(fileText(path), "webservice: request http://127.0.0.1:8080/tarvo/site/version.php\n"
                                  "plist: cannot read \"datafiles/scale.plist\"\n");
    }
    // The harness's own sink has the log again; nothing of the run reached it.
    engine::log("after the run");
    EXPECT_TRUE(harness.logged("after the run"));
    EXPECT_FALSE(harness.logged("webservice"));
    EXPECT_FALSE(harness.logged("plist"));
}

TEST(GameLogTest, AFileThatCannotBeMadeIsRefused)
{
    support::Harness harness;
    host::GameLog log;
    EXPECT_FALSE(log.writeTo(harness.writablePath() + "no/such/folder/game.log"));
}

}  // namespace
