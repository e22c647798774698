/*
 * Checks JSON text turned into engine objects, with describe() printing the result so that kinds,
 * nesting and member order show in one comparison. Input that cannot give a dictionary yields an
 * empty one rather than null.
 */
#include "engine/base/JsonConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/describe.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class JsonConverterTest : public testing::Test {
protected:
    support::Harness harness_;
    engine::JsonConverter* converter_ = engine::JsonConverter::sharedConverter();
};

TEST_F(JsonConverterTest, ConvertsEveryKindKeepingMemberOrder)
{
    engine::Dictionary* d =
        converter_->dictionaryFrom(R"({"z":"字","n":1.5,"t":true,"f":false,"x":null,"a":[1,{"k":"v"}]})");
    EXPECT_EQ(engine::describe(d),
              "{\n  \"z\": \"字\",\n  \"n\": 1.5,\n  \"t\": true,\n  \"f\": false,\n  \"x\": null,\n"
              "  \"a\": [\n    1,\n    {\n      \"k\": \"v\"\n    }\n  ]\n}");
    EXPECT_STREQ(d->valueForKey("n")->getCString(), "");  // a number is not a string
}

TEST_F(JsonConverterTest, TextThatIsNotAnObjectGivesAnEmptyDictionary)
{
    // Empty text, wrong root kinds, a cut-off object and plain words all end the same way, so a
    // caller can read the result without a null check.
    for (const char* text : {"", "[1,2]", "\"s\"", "{\"a\":", "nonsense"}) {
        SCOPED_TRACE(text);
        engine::Dictionary* d = converter_->dictionaryFrom(text);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->count(), 0u);
    }
    EXPECT_EQ(converter_->dictionaryFrom(nullptr)->count(), 0u);
}

}  // namespace
