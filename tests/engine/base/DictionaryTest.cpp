#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class DictionaryTest : public testing::Test {
protected:
    std::vector<std::string> keys(engine::Dictionary* d)
    {
        std::vector<std::string> out;
        for (const engine::DictElement& e : *d) out.push_back(e.getStrKey());
        return out;
    }
    support::Harness harness_;
};

TEST_F(DictionaryTest, IteratesInOrderOfFirstStoring)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "b");
    d->setObject(engine::String::create("2"), "a");
    d->setObject(engine::String::create("3"), "c");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(DictionaryTest, ReplacingKeepsTheOriginalPlace)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "b");
    d->setObject(engine::String::create("2"), "a");
    d->setObject(engine::String::create("new"), "b");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "a"}));
    EXPECT_STREQ(d->valueForKey("b")->getCString(), "new");
}

TEST_F(DictionaryTest, RemovedKeyStoredAgainGoesToTheEnd)
{
    auto* d = engine::Dictionary::create();
    for (const char* k : {"a", "b", "c"}) d->setObject(engine::String::create(k), k);
    d->removeObjectForKey("a");
    d->setObject(engine::String::create("again"), "a");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(d->count(), 3u);
}

TEST_F(DictionaryTest, OrderSurvivesManyRemovals)
{
    auto* d = engine::Dictionary::create();
    for (int i = 0; i < 100; ++i) d->setObject(engine::Integer::create(i), "k" + std::to_string(i));
    for (int i = 0; i < 100; i += 3) d->removeObjectForKey("k" + std::to_string(i));
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        if (i % 3) expected.push_back("k" + std::to_string(i));
    }
    EXPECT_EQ(keys(d), expected);
    EXPECT_EQ(static_cast<engine::Integer*>(d->objectForKey("k98"))->getValue(), 98);
}

TEST_F(DictionaryTest, ValueForKeyIsEmptyForMissingOrNonStringValues)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::Integer::create(5), "n");
    EXPECT_STREQ(d->valueForKey("n")->getCString(), "");
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
}

TEST_F(DictionaryTest, IntegerKeysFixTheKindAndRefuseStringKeys)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("x"), 7);
    d->setObject(engine::String::create("y"), "seven");
    EXPECT_EQ(d->count(), 1u);
    EXPECT_STREQ(d->valueForKey(7)->getCString(), "x");
    EXPECT_TRUE(harness_.logged("dictionary:"));
    auto* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 1u);
    EXPECT_EQ(static_cast<engine::Integer*>(keys->objectAtIndex(0))->getValue(), 7);
}

TEST_F(DictionaryTest, CopySharesValuesButNotKeys)
{
    auto* d = engine::Dictionary::create();
    auto* value = engine::String::create("v");
    d->setObject(value, "a");
    auto* copy = d->copy();
    copy->setObject(engine::String::create("w"), "b");
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(copy->objectForKey("a"), value);
    EXPECT_EQ(value->retainCount(), 3u);  // creation, original, copy
}

TEST_F(DictionaryTest, ReleasesValuesWhenRemoved)
{
    auto* d = engine::Dictionary::create();
    auto* value = new engine::String("v");
    d->setObject(value, "a");
    EXPECT_EQ(value->retainCount(), 2u);
    d->removeObjectForKey("a");
    EXPECT_EQ(value->retainCount(), 1u);
    value->release();
}

}  // namespace
