/*
 * Checks how tutorial scripts become lines of commands and how the shared guide manager keeps its
 * place in them. Scripts are loaded by name from the tutorial fixture folder, and the parsed
 * result is flattened to text so that whole scripts compare in one step. The manager is a
 * singleton that holds the current script, line index and animation frames, so each test builds a
 * harness and loads a script before reading any of them.
 */
#include "tutorial/WKGuideCommand.h"

#include "support/Harness.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command as "name(a|b|c)"; a line as its commands joined by " ; ".
std::string describe(engine::Object* object)
{
    // An object of another class shows as "?" instead of failing the cast. A command with no
    // arguments and one with a single empty argument both print as "name()", so tests that care
    // about the difference must read argCount().
    auto* command = dynamic_cast<WKGuideCommand*>(object);
    if (!command) return "?";
    std::string text = command->getFunc()->getString() + "(";
    for (unsigned i = 0; i < command->argCount(); ++i) text += (i ? "|" : "") + command->arg(i);
    return text + ")";
}

// One string per script line, in file order. A line with no commands at all would give an empty
// string, while a line holding one nameless command gives "()".
std::vector<std::string> lines()
{
    std::vector<std::string> result;
    for (engine::Object* line : *WKGuideManager::sharedInstance()->getCommandList()) {
        std::string text;
        for (engine::Object* command : *static_cast<engine::Array*>(line)) text += (text.empty() ? "" : " ; ") + describe(command);
        result.push_back(text);
    }
    return result;
}

struct FormatCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
};

// Blank pieces are kept, not skipped: a newline at the end of the file adds a line with one
// nameless command, and "a||1" keeps its empty middle argument. Names are not trimmed either, so "
// playTip" with its blank is a different name from "playTip".
const FormatCase kFormatCases[] = {
    {"FinalNewlineMakesAnEmptyLastLine", "format_final_newline",
     {"playTip(hello|me|0|-100|1) ; markControl(btn|pic.png)", "()"}},
    {"EmptyArgumentsAreKept", "format_empty_argument", {"markControl(a||1)"}},
    {"BlankBeforeANameIsPartOfIt", "format_blank_name", {" playTip(x)"}},
    {"CarriageReturnAfterTheParenthesisIsDropped", "format_crlf", {"goTo(next)", "playTip(a|b|0|0|1)"}},
    {"PiecesWithoutParenthesesHaveNoName", "format_malformed", {"() ; () ; ()", "()", "noArgs()"}},
};

class WKGuideScriptFormatTest : public testing::TestWithParam<FormatCase> {
protected:
    // harness_ is constructed before this body runs, so the search path is added to the file
    // utilities of the running harness.
    WKGuideScriptFormatTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial"); }
    support::Harness harness_;
};

TEST_P(WKGuideScriptFormatTest, LoadsAsLinesOfCommands)
{
    ASSERT_TRUE(WKGuideManager::sharedInstance()->loadGuideFile(GetParam().script));
    EXPECT_EQ(lines(), GetParam().lines);
    // Loading a script puts the guide on its first line.
    EXPECT_EQ(WKGuideManager::sharedInstance()->getCurLineIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WKGuideScriptFormatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that cannot be split into a name and arguments must not half overwrite the command: after
// the second call both the name and the two arguments are still those of the first. Names compare
// with case, so "markcontrol" does not match.
TEST(WKGuideCommandTest, TextWithoutParenthesesLeavesTheCommandAsItWas)
{
    support::Harness harness;
    WKGuideCommand* command = WKGuideCommand::create();
    command->setCommand("markControl(a,b)");
    command->setCommand("no parentheses here");
    EXPECT_EQ(describe(command), "markControl(a|b)");
    EXPECT_TRUE(command->isEqualFunc("markControl"));
    EXPECT_FALSE(command->isEqualFunc("markcontrol"));
    WKGuideCommand* empty = WKGuideCommand::create();
    empty->setCommand("x()");
    EXPECT_EQ(empty->argCount(), 1u) << "nothing between the parentheses is one empty argument";
}

class WKGuideScriptLoadTest : public testing::Test {
protected:
    WKGuideScriptLoadTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial"); }
    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    support::Harness harness_;
};

TEST_F(WKGuideScriptLoadTest, MissingOrRefusedScriptLeavesTheRunningOneOnItsLine)
{
    ASSERT_TRUE(guide()->loadGuideFile("format_crlf"));
    guide()->continueGuide();
    // Besides a missing file, the list has names with a folder part, a percent sign, a blank or
    // nothing in them. Each must return false before the running script is touched.
    for (const char* name : {"no_such_script", "../scripts/format_crlf", "a/b", "x%2e", "", "with space"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(guide()->loadGuideFile(name));
        EXPECT_EQ(guide()->getCurLineIndex(), 1);
        EXPECT_EQ(guide()->getCurFunc()->getString(), "playTip");
    }
    EXPECT_FALSE(guide()->loadGuideFile(std::string(65, 'a').c_str())) << "names are bounded";
}

TEST_F(WKGuideScriptLoadTest, AnimationFramesArePreparedUnderTheGuideFolder)
{
    ASSERT_TRUE(guide()->loadGuideFile("format_animation"));
    EXPECT_NE(guide()->getCurAnimation(), nullptr);
    std::vector<std::string> frames;
    // The static cast relies on the frame list holding only strings; the names are full paths with
    // the guide folder already in front.
    for (engine::Object* frame : *guide()->getAnimationFrames()) frames.push_back(static_cast<engine::String*>(frame)->getString());
    EXPECT_EQ(frames, (std::vector<std::string>{"guide/fire1.png", "guide/fire2.png", "guide/fire3.png"}));
    ASSERT_TRUE(guide()->loadGuideFile("format_crlf"));
    // The frames belong to the manager, not to the script, so loading one without animation leaves
    // the three names in place.
    EXPECT_EQ(guide()->getAnimationFrames()->count(), 3u) << "a script without animation keeps the one before";
}

// Frame numbers at the int's end: the walk from the first frame to the last stops at INT_MAX
// instead of wrapping, and a number past the range is held there.
struct FrameLimitCase {
    const char* name;
    const char* script;
    std::vector<std::string> expected;
};

// 2147483647 is the largest int, so a loop that counted one past the last frame would overflow.
// Starting at 2147483646 the walk must give exactly two names and stop; where the last number lies
// beyond the range, a single name remains.
const FrameLimitCase kFrameLimits[] = {
    {"LastIsTheLargestInt", "format_animation_last_int", {"guide/fire2147483646.png", "guide/fire2147483647.png"}},
    {"LastPastTheRangeIsHeldAtTheLargestInt", "format_animation_past_int", {"guide/fire2147483647.png"}},
    {"ExponentReadsItsDigits", "format_animation_exponent", {"guide/fire1.png", "guide/fire2.png"}},
};

// Reuses the script suite's harness and search path and adds the frame table as its parameter.
class WKGuideFrameLimitTest : public WKGuideScriptLoadTest, public testing::WithParamInterface<FrameLimitCase> {};

TEST_P(WKGuideFrameLimitTest, FramesAreNumberedWithinTheIntRange)
{
    ASSERT_TRUE(guide()->loadGuideFile(GetParam().script));
    std::vector<std::string> frames;
    for (engine::Object* frame : *guide()->getAnimationFrames()) frames.push_back(static_cast<engine::String*>(frame)->getString());
    EXPECT_EQ(frames, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKGuideFrameLimitTest, testing::ValuesIn(kFrameLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideScriptLoadTest, KnowsSeventySevenCommands)
{
    // The count is fixed here on purpose of the table's size: adding or removing a command in the
    // manager means changing this number too.
    EXPECT_EQ(WKGuideManager::commandCount(), 77u);
}

}  // namespace
