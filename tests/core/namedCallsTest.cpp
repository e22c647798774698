// Tables of calls by name: an added entry answers with its arguments, a later one of the same name
// replaces it, a missing one logs one line and answers the fallback, and the singleton reset
// empties every table.
#include "core/namedCalls.h"

#include "support/Harness.h"

#include "engine/base/Singletons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Lengths = NamedCalls<int(const std::string& text, int extra)>;
using Notes = NamedCalls<void(const std::string& text)>;

class NamedCallsTest : public testing::Test {
protected:
    support::Harness harness_;
    Lengths lengths_{"test", "length"};
    Notes notes_{"test", "note"};
};

TEST_F(NamedCallsTest, AnEntryAnswersWithItsArgumentsAndTheLastAddedWins)
{
    lengths_.add("plain", [](const std::string& text, int extra) { return static_cast<int>(text.size()) + extra; });
    EXPECT_EQ(lengths_.call("plain", -1, "abc", 2), 5);
    lengths_.add("plain", [](const std::string&, int) { return 9; });
    EXPECT_EQ(lengths_.call("plain", -1, "abc", 2), 9);

    std::string heard;
    notes_.add("keep", [&heard](const std::string& text) { heard = text; });
    EXPECT_TRUE(notes_.call("keep", "written"));
    EXPECT_EQ(heard, "written");
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(NamedCallsTest, AMissingEntryLogsOneLineAndAnswersTheFallback)
{
    EXPECT_FALSE(lengths_.has("plain"));
    EXPECT_EQ(lengths_.call("plain", -1, "abc", 2), -1);
    EXPECT_FALSE(notes_.call("keep", "written"));
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("test: no length \"plain\" registered",
                                                          "test: no note \"keep\" registered"));
}

TEST_F(NamedCallsTest, TheSingletonResetEmptiesEveryTable)
{
    lengths_.add("plain", [](const std::string&, int) { return 1; });
    notes_.add("keep", [](const std::string&) {});
    engine::killAllSingletons();
    EXPECT_FALSE(lengths_.has("plain"));
    EXPECT_FALSE(notes_.has("keep"));
    lengths_.add("again", [](const std::string&, int) { return 2; });
    engine::killAllSingletons();
    EXPECT_FALSE(lengths_.has("again")) << "a table filled after a reset is reset again";
}

}  // namespace
