/*
 * Checks two helpers that read loosely typed reply entries: one takes a whole number out of a
 * text, a double or an integer, the other gives an entry as an array. The number reader runs over
 * a table, each value put under the same key of a fresh dictionary. The list reader is checked in
 * a single test with a lone dictionary, a text, a missing key and a null reply.
 */
#include "events/eventPanelHelpers.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct WholeNumberCase {
    const char* name;
    // A function and not an object, because the table is built at static initialisation, before a
    // Harness exists; the test makes the object when it runs.
    std::function<engine::Object*()> value;  // null for a missing entry
    bool whole;
    // Stays 0 in rows that are not whole, as the test starts its variable at 0 and expects a
    // refused value to leave 0 there.
    long long expected;
};

// The twenty digits exceed the signed 64-bit maximum of about 9.2e18. 1e300 has no fraction but
// does not fit either, so it is refused as well. "5个" is refused, not read as 5.
const WholeNumberCase kWholeNumberCases[] = {
    {"Digits", [] { return engine::String::create("400"); }, true, 400},
    {"Negative", [] { return engine::String::create("-12"); }, true, -12},
    {"Empty", [] { return engine::String::create(""); }, false, 0},
    {"Fraction", [] { return engine::String::create("1.5"); }, false, 0},
    {"LeadingSpace", [] { return engine::String::create(" 5"); }, false, 0},
    {"TrailingText", [] { return engine::String::create("5个"); }, false, 0},
    {"PastTheRange", [] { return engine::String::create("99999999999999999999"); }, false, 0},
    {"JsonWholeNumber", [] { return engine::Double::create(2.0); }, true, 2},
    {"JsonFraction", [] { return engine::Double::create(2.5); }, false, 0},
    {"JsonHuge", [] { return engine::Double::create(1e300); }, false, 0},
    {"Integer", [] { return engine::Integer::create(7); }, true, 7},
    {"Missing", [] { return static_cast<engine::Object*>(nullptr); }, false, 0},
};

class EventWholeNumberTest : public testing::TestWithParam<WholeNumberCase> {
protected:
    support::Harness harness_;
};

TEST_P(EventWholeNumberTest, ReadsOnlyWholeNumbers)
{
    engine::Dictionary* reply = engine::Dictionary::create();
    // A null value is not stored, which leaves the key absent.
    if (engine::Object* value = GetParam().value()) reply->setObject(value, "value");
    long long read = 0;
    EXPECT_EQ(eventWholeNumber(reply, "value", &read), GetParam().whole);
    EXPECT_EQ(read, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, EventWholeNumberTest, testing::ValuesIn(kWholeNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventListOfTest, LoneDictionaryIsAListOfOneAndTextIsNoList)
{
    support::Harness harness;
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Dictionary* lone = engine::Dictionary::create();
    reply->setObject(lone, "good");
    reply->setObject(engine::String::create("x"), "text");
    engine::Array* list = eventListOf(reply, "good");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1u);
    // Compares pointers: the list holds the very dictionary of the reply, not a copy.
    EXPECT_EQ(list->objectAtIndex(0), lone);
    EXPECT_EQ(eventListOf(reply, "text"), nullptr);
    EXPECT_EQ(eventListOf(reply, "missing"), nullptr);
    EXPECT_EQ(eventListOf(nullptr, "good"), nullptr);
}

}  // namespace
