/*
 * Runs isPlainPictureName over a table of names: one to 64 letters, digits or underscores pass,
 * while an empty name, a 65th character, a separator, a dot, a space or Chinese text is refused.
 */
#include "battle/battlePictureNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BattlePictureNamesTest, OnlyPlainBaseNamesPass)
{
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"zhangfei", true},       {"Guan_Yu2", true},       {"null", true},
        {std::string(64, 'a'), true}, {std::string(65, 'a'), false}, {"", false},
        {"../zhangfei", false},   {"wujiang/zhangfei", false}, {"zhangfei.png", false},
        {"zhang fei", false},     {"张飞", false},           {"a\\b", false},
    };
    for (const auto& row : cases) {
        // Every row shares one expectation, so the trace names the row that failed.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isPlainPictureName(row.name), row.plain);
    }
}

}  // namespace
