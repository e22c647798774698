/*
 * Checks the text describe() gives for null, containers, strings, integers and other objects. The
 * result resembles JSON, with members on their own lines and two spaces of indent per level.
 */
#include "engine/base/describe.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class DescribeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(DescribeTest, NullAndEmptyContainers)
{
    EXPECT_EQ(engine::describe(nullptr), "null");
    EXPECT_EQ(engine::describe(engine::Array::create()), "[]");
    EXPECT_EQ(engine::describe(engine::Dictionary::create()), "{}");
}

TEST_F(DescribeTest, QuotesStringsWithTheirSpecialCharactersEscaped)
{
    // The control character 1 has no short escape and comes out as a four-digit one, unlike the
    // newline and the tab.
    EXPECT_EQ(engine::describe(engine::String::create("a\"b\\c\nd\te\x01")), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
}

TEST_F(DescribeTest, IntegerKeysAndValuesAreWrittenAsNumbers)
{
    auto* prices = engine::Dictionary::create();
    prices->setObject(engine::Integer::create(-5), 30);
    prices->setObject(engine::String::create("x"), 7);
    // 30 stands before 7 because storing order counts, not numeric order. Keys are quoted even
    // when they are integers.
    EXPECT_EQ(engine::describe(prices), "{\n  \"30\": -5,\n  \"7\": \"x\"\n}");
}

TEST_F(DescribeTest, OtherObjectsAreNamedButNotOpened)
{
    auto* list = engine::Array::create();
    list->addObject(new engine::Object());
    list->lastObject()->release();  // held by the list
    EXPECT_EQ(engine::describe(list), "[\n  <object>\n]");
}

}  // namespace
