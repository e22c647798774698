/*
 * Pins down how engine::Dictionary keeps, finds, orders and releases its entries. Single-behaviour
 * tests share one fixture, whose helper turns iteration into a list of keys; a second,
 * parameterised fixture repeats the order and lookup checks at several sizes. Objects from
 * create() are left to the autorelease pool, while those made with new are released by the test
 * itself. Both fixtures own a harness, which captures the log lines some tests compare.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class DictionaryTest : public testing::Test {
protected:
    // Reads the order through the dictionary's own iterator and not through allKeys(). It asks for
    // string keys, so it suits string-keyed dictionaries.
    std::vector<std::string> keys(engine::Dictionary* d)
    {
        std::vector<std::string> out;
        for (const engine::DictElement& e : *d) out.push_back(e.getStrKey());
        return out;
    }
    // Built before the test body and destroyed after it, as gtest makes a fresh fixture for each
    // test. Its end reports engine objects still alive, so a body must give back what it made with
    // new.
    support::Harness harness_;
};

TEST_F(DictionaryTest, IteratesInOrderOfFirstStoring)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "b");
    d->setObject(engine::String::create("2"), "a");
    d->setObject(engine::String::create("3"), "c");
    // Neither sorted keys (a, b, c) nor reverse order would pass.
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(DictionaryTest, ReplacingKeepsTheOriginalPlace)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("1"), "b");
    d->setObject(engine::String::create("2"), "a");
    // Same key, other value: the entry is changed where it stands, so "b" stays ahead of "a" and
    // no second "b" appears.
    d->setObject(engine::String::create("new"), "b");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "a"}));
    EXPECT_STREQ(d->valueForKey("b")->getCString(), "new");
}

TEST_F(DictionaryTest, RemovedKeyStoredAgainGoesToTheEnd)
{
    auto* d = engine::Dictionary::create();
    for (const char* k : {"a", "b", "c"}) d->setObject(engine::String::create(k), k);
    d->removeObjectForKey("a");
    // Removal gave up the key's place, so this counts as a first storing: a, b, c became b, c and
    // now becomes b, c, a.
    d->setObject(engine::String::create("again"), "a");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(d->count(), 3u);
}

TEST_F(DictionaryTest, OrderSurvivesManyRemovals)
{
    auto* d = engine::Dictionary::create();
    for (int i = 0; i < 100; ++i) d->setObject(engine::Integer::create(i), "k" + std::to_string(i));
    // Takes out k0, k3 and so on up to k99, 34 keys including the first and the last, and leaves
    // 66.
    for (int i = 0; i < 100; i += 3) d->removeObjectForKey("k" + std::to_string(i));
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        if (i % 3) expected.push_back("k" + std::to_string(i));
    }
    EXPECT_EQ(keys(d), expected);
    // 98 % 3 is 2, so k98 was kept, and its lookup must still reach the right value after the
    // removals around it.
    EXPECT_EQ(static_cast<engine::Integer*>(d->objectForKey("k98"))->getValue(), 98);
}

TEST_F(DictionaryTest, ValueForKeyIsEmptyForMissingOrNonStringValues)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::Integer::create(5), "n");
    // valueForKey answers an empty string for a value of another class as well as for a missing
    // key; objectForKey is the call that tells the two apart, with null for the missing one.
    EXPECT_STREQ(d->valueForKey("n")->getCString(), "");
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
}

TEST_F(DictionaryTest, IntegerKeysFixTheKindAndRefuseStringKeys)
{
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("x"), 7);
    // The first key stored was an integer, so this string key is refused: the count stays 1 and a
    // line is logged.
    d->setObject(engine::String::create("y"), "seven");
    EXPECT_EQ(d->count(), 1u);
    EXPECT_STREQ(d->valueForKey(7)->getCString(), "x");
    EXPECT_TRUE(harness_.logged("dictionary:"));
    auto* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 1u);
    // allKeys() wraps integer keys in Integer objects, which makes the cast valid.
    EXPECT_EQ(static_cast<engine::Integer*>(keys->objectAtIndex(0))->getValue(), 7);
}

TEST_F(DictionaryTest, CopySharesValuesButNotKeys)
{
    auto* d = engine::Dictionary::create();
    auto* value = engine::String::create("v");
    d->setObject(value, "a");
    auto* copy = d->copy();
    // The copy has its own set of entries, so a key added to it leaves the original's count at 1.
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
    // One reference from new, one taken by setObject; the removal below gives back just the
    // dictionary's.
    EXPECT_EQ(value->retainCount(), 2u);
    d->removeObjectForKey("a");
    EXPECT_EQ(value->retainCount(), 1u);
    value->release();
}

// Room made for more keys keeps every entry, its place and its lookup, past the index's limit too.
TEST_F(DictionaryTest, ReserveKeepsEntriesOrderAndLookups)
{
    auto* d = engine::Dictionary::create();
    std::vector<std::string> stored;
    for (int i = 0; i < 40; ++i) {
        stored.push_back("k" + std::to_string(i));
        d->setObject(engine::String::create(std::to_string(i)), stored.back());
    }
    d->removeObjectForKey("k3");
    // Key number i sits at index i up to this point, so k3 is at begin() + 3.
    stored.erase(stored.begin() + 3);
    // Room is asked for after a removal, so making it must neither bring k3 back nor disturb the
    // order of the 39 keys left.
    d->reserve(200);
    d->reserve(10);  // never shrinks
    d->setObject(engine::String::create("new"), "k40");
    stored.push_back("k40");
    EXPECT_EQ(keys(d), stored);
    EXPECT_EQ(d->valueForKey("k39")->getString(), "39");
    EXPECT_EQ(d->valueForKey("k40")->getString(), "new");
    EXPECT_EQ(d->objectForKey("k3"), nullptr);
}

// A pending dictionary is filled before room is made in it.
class TwoKeys : public engine::PendingContent {
public:
    void fill(engine::Dictionary* target, uint32_t, uint32_t) const override
    {
        target->setObject(engine::String::create("1"), "a");
        target->setObject(engine::String::create("2"), "b");
    }
};

TEST_F(DictionaryTest, ReserveFillsAPendingDictionaryFirst)
{
    auto* content = new TwoKeys();
    auto* d = new engine::Dictionary(content, 0, 0);
    // The test gives up its own reference here, so the dictionary must hold one to keep the
    // content alive until the fill.
    content->release();
    d->reserve(8);
    // If the pending entries arrived after this store, the order would be c, a, b.
    d->setObject(engine::String::create("3"), "c");
    EXPECT_EQ(keys(d), (std::vector<std::string>{"a", "b", "c"}));
    d->release();
}

// Sizes on both sides of the point where lookups switch from scanning the entries to a hash index.
struct SizeCase {
    // Becomes the end of the test's name, so gtest needs it unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // At least 1, because the tests use k0 and the key numbered n - 1.
    int keys;
};

const SizeCase kSizeCases[] = {
    {"One", 1}, {"Two", 2}, {"Fifteen", 15}, {"Sixteen", 16}, {"Seventeen", 17}, {"Forty", 40}, {"TwoHundred", 200},
};

class DictionarySizeTest : public testing::TestWithParam<SizeCase> {
protected:
    support::Harness harness_;
};

TEST_P(DictionarySizeTest, OrderAndLookupsHoldAtEverySize)
{
    const int n = GetParam().keys;
    auto* d = engine::Dictionary::create();
    for (int i = 0; i < n; ++i) d->setObject(engine::String::create("v" + std::to_string(i)), "k" + std::to_string(i));
    // For n = 17 this replaces k8. For n = 1 it is k0 itself, which the next two lines remove and
    // store again, hence the n > 1 guard further down.
    d->setObject(engine::String::create("replaced"), "k" + std::to_string(n / 2));
    d->removeObjectForKey("k0");
    d->setObject(engine::String::create("again"), "k0");

    // k1 .. k(n-1), then k0 stored again at the end; the replaced key stays where it was.
    std::vector<std::string> expected;
    for (int i = 1; i < n; ++i) expected.push_back("k" + std::to_string(i));
    expected.push_back("k0");
    std::vector<std::string> seen;
    for (const engine::DictElement& e : *d) seen.push_back(e.getStrKey());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(d->count(), static_cast<unsigned>(n));
    EXPECT_STREQ(d->valueForKey("k0")->getCString(), "again");
    if (n > 1) {
        EXPECT_STREQ(d->valueForKey("k" + std::to_string(n / 2))->getCString(), "replaced");
    }
    for (int i = 1; i < n; ++i) {
        const std::string expectedValue = i == n / 2 ? "replaced" : "v" + std::to_string(i);
        EXPECT_STREQ(d->valueForKey("k" + std::to_string(i))->getCString(), expectedValue.c_str());
    }
    // One past the last key stored, so the lookup has to end in null at each size.
    EXPECT_EQ(d->objectForKey("k" + std::to_string(n)), nullptr);
}

TEST_P(DictionarySizeTest, IntegerKeysAreFoundAfterRemovals)
{
    const int n = GetParam().keys;
    auto* d = engine::Dictionary::create();
    // Keys step by 7 and values by 10, so from the second entry on a key differs from both its
    // index and its value.
    for (int i = 0; i < n; ++i) d->setObject(engine::Integer::create(i * 10), i * 7);
    for (int i = 0; i < n; i += 2) d->removeObjectForKey(i * 7);
    // The even indexes are gone, which leaves n / 2 rounded down: 7 of 15, 8 of 16 or 17, none of
    // 1.
    EXPECT_EQ(d->count(), static_cast<unsigned>(n / 2));
    for (int i = 0; i < n; ++i) {
        auto* value = static_cast<engine::Integer*>(d->objectForKey(i * 7));
        if (i % 2 == 0) {
            EXPECT_EQ(value, nullptr);
        } else {
            // Stops the test on null, as the next line reads through the pointer.
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->getValue(), i * 10);
        }
    }
}

TEST_P(DictionarySizeTest, NewKeysStoredWithoutALookupAreFoundInOrder)
{
    const int n = GetParam().keys;
    auto* d = engine::Dictionary::create();
    for (int i = 0; i < n; ++i) {
        const std::string key = "k" + std::to_string(i);
        if (i % 2) {
            // Stores without looking for the key first, so the caller must know that the key is
            // new. Mixing it with setObject makes the later lookups find entries stored either
            // way.
            d->setNewObject(engine::String::create("v" + std::to_string(i)), key);
        } else {
            d->setObject(engine::String::create("v" + std::to_string(i)), key);
        }
    }
    // Must find the entry and change it in place; with an even n it came from setNewObject (k15
    // for n = 16). A missed lookup would append a second one and the size check would fail.
    d->setObject(engine::String::create("replaced"), "k" + std::to_string(n - 1));
    std::vector<std::string> seen;
    for (const engine::DictElement& e : *d) seen.push_back(e.getStrKey());
    // An ASSERT, since the loop below indexes seen up to n - 1.
    ASSERT_EQ(seen.size(), static_cast<size_t>(n));
    EXPECT_EQ(d->count(), static_cast<unsigned>(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(seen[static_cast<size_t>(i)], "k" + std::to_string(i));
        const std::string expectedValue = i == n - 1 ? "replaced" : "v" + std::to_string(i);
        EXPECT_EQ(d->valueForKey("k" + std::to_string(i))->getString(), expectedValue);
    }
}

// Rows print as their names in test output.
void PrintTo(const SizeCase& row, std::ostream* out)
{
    *out << row.name;
}

// Test names end in the row's name, as in
// Sizes/DictionarySizeTest.IntegerKeysAreFoundAfterRemovals/Forty.
INSTANTIATE_TEST_SUITE_P(Sizes, DictionarySizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DictionaryTest, NullIsRefusedWithOneLogLineNamingTheCall)
{
    auto* named = engine::Dictionary::create();
    named->setObject(engine::String::create("1"), "kept");
    // Null does not act as a removal: "kept" still holds "1" afterwards.
    named->setObject(nullptr, "kept");
    named->setObject(nullptr, "new");
    EXPECT_EQ(keys(named), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(named->valueForKey("kept")->getString(), "1");

    auto* numbered = engine::Dictionary::create();
    numbered->setObject(nullptr, 7);
    EXPECT_EQ(numbered->count(), 0u);

    // Compares the whole log, so a further line from one of the calls above would fail too. String
    // keys are quoted in the message, integer keys are not.
    EXPECT_EQ(harness_.logLines(), (std::vector<std::string>{"dictionary: setObject refused a null object (key \"kept\")",
                                                             "dictionary: setObject refused a null object (key \"new\")",
                                                             "dictionary: setObject refused a null object (key 7)"}));
}

}  // namespace
