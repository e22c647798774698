/*
 * Checks the engine's ordered, reference-counted array: edits, lookup by identity, ownership of
 * elements, copying, iteration and the refusal of null. Tests build an array of one-letter strings
 * from a text and join it back into a text, so that a whole order is compared in one line.
 * Ownership is checked through the elements' retain counts, which rise by one for every slot that
 * holds them.
 */
#include "engine/base/Array.h"

#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

class ArrayTest : public testing::Test {
protected:
    // The cast is unchecked, so this may be given only arrays whose elements are all engine
    // strings.
    std::string joined(engine::Array* a)
    {
        std::string out;
        for (engine::Object* o : *a) out += static_cast<engine::String*>(o)->getString();
        return out;
    }
    // Each character becomes a new string object. Two calls with the same text therefore give
    // equal letters that are different objects, on which the identity tests rely.
    engine::Array* letters(const char* text)
    {
        auto* a = engine::Array::create();
        for (const char* p = text; *p; ++p) a->addObject(engine::String::create(std::string(1, *p)));
        return a;
    }
    support::Harness harness_;
};

TEST_F(ArrayTest, EditsKeepTheOrder)
{
    auto* a = letters("abc");
    a->insertObject(engine::String::create("z"), 0);
    EXPECT_EQ(joined(a), "zabc");
    a->removeObjectAtIndex(1);
    EXPECT_EQ(joined(a), "zbc");
    // Swaps the two ends of "zbc", giving "cbz"; the reversal after it restores "zbc".
    a->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(joined(a), "cbz");
    a->reverseObjects();
    EXPECT_EQ(joined(a), "zbc");
    a->removeLastObject();
    EXPECT_EQ(joined(a), "zb");
    a->replaceObjectAtIndex(0, engine::String::create("q"));
    EXPECT_EQ(joined(a), "qb");
}

TEST_F(ArrayTest, RemoveObjectTakesTheFirstOccurrenceByIdentity)
{
    auto* a = engine::Array::create();
    auto* x = engine::String::create("x");
    a->addObject(x);
    a->addObject(engine::String::create("x"));
    a->addObject(x);
    // The array holds x, an equal string and x again. Only the first slot goes, so the remaining x
    // moves from index 2 to 1.
    a->removeObject(x);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(a->indexOfObject(x), 1u);
    EXPECT_EQ(a->indexOfObject(engine::String::create("x")), engine::Array::kNotFound);
}

TEST_F(ArrayTest, OutOfRangeOperationsChangeNothing)
{
    auto* a = letters("ab");
    // Valid indexes are 0 and 1. The exchange below has one valid index and one that is not, and
    // must still leave both slots alone.
    a->removeObjectAtIndex(5);
    a->exchangeObjectAtIndex(0, 9);
    EXPECT_EQ(a->objectAtIndex(2), nullptr);
    EXPECT_EQ(joined(a), "ab");
    EXPECT_EQ(engine::Array::create()->lastObject(), nullptr);
}

TEST_F(ArrayTest, AddingAnArrayToItselfDoublesIt)
{
    auto* a = letters("ab");
    // The source grows while it is being appended, so the call must stop after the two original
    // elements instead of chasing its own end.
    a->addObjectsFromArray(a);
    EXPECT_EQ(joined(a), "abab");
    a->removeObjectsInArray(letters("a"));
    EXPECT_EQ(joined(a), "abab");  // identity, not equal text
}

TEST_F(ArrayTest, HoldsItsElementsUntilTheyAreRemoved)
{
    auto* a = engine::Array::create();
    // Made with new, so the test owns one reference. Two slots holding the same object add one
    // each, which gives 3.
    auto* x = new engine::String("x");
    a->addObject(x);
    a->insertObject(x, 0);
    EXPECT_EQ(x->retainCount(), 3u);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(x->retainCount(), 2u);
    a->removeAllObjects();
    EXPECT_EQ(x->retainCount(), 1u);
    // Gives back the test's own reference, the last one left.
    x->release();
}

TEST_F(ArrayTest, CopySharesTheElementsButNotTheList)
{
    auto* a = letters("ab");
    // The copy must hold this very object in its first slot, not an equal string.
    engine::Object* first = a->objectAtIndex(0);
    auto* copy = a->copy();
    copy->addObject(engine::String::create("c"));
    EXPECT_EQ(joined(a), "ab");
    EXPECT_EQ(joined(copy), "abc");
    EXPECT_EQ(copy->objectAtIndex(0), first);
    EXPECT_EQ(first->retainCount(), 3u);  // creation, original, copy
    EXPECT_EQ(joined(engine::Array::createWithArray(a)), "ab");
}

TEST_F(ArrayTest, IteratesFromTheEndInReverseOrder)
{
    auto* a = letters("abc");
    std::string backwards;
    for (auto it = a->rbegin(); it != a->rend(); ++it) backwards += static_cast<engine::String*>(*it)->getString();
    EXPECT_EQ(backwards, "cba");
}

TEST_F(ArrayTest, SlotsCanBeSortedInPlaceWithQsort)
{
    auto* a = letters("cab");
    // qsort hands over pointers to slots, hence the extra dereference before the cast. It only
    // moves pointers around within the array, so no retain or release is needed.
    std::qsort(a->data(), a->count(), sizeof(engine::Object*), [](const void* left, const void* right) {
        auto* l = static_cast<engine::String*>(*static_cast<engine::Object* const*>(left));
        auto* r = static_cast<engine::String*>(*static_cast<engine::Object* const*>(right));
        return std::strcmp(l->getCString(), r->getCString());
    });
    EXPECT_EQ(joined(a), "abc");
    EXPECT_STREQ(static_cast<engine::String*>(a->lastObject())->getCString(), "c");
}

TEST_F(ArrayTest, NullIsRefusedWithOneLogLineNamingTheCall)
{
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    struct Call {
        const char* logged;
        void (*run)(engine::Array*);
    };
    const Call calls[] = {
        {"array: addObject refused a null object", [](engine::Array* a) { a->addObject(nullptr); }},
        {"array: insertObject refused a null object (index 1)", [](engine::Array* a) { a->insertObject(nullptr, 1); }},
        {"array: replaceObjectAtIndex refused a null object (index 0)",
         [](engine::Array* a) { a->replaceObjectAtIndex(0, nullptr); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.logged);
        auto* a = letters("ab");
        // Each case starts with an empty log, so the comparison below also proves that exactly one
        // line was written.
        harness_.clearLog();
        call.run(a);
        EXPECT_EQ(joined(a), "ab");
        EXPECT_EQ(harness_.logLines(), std::vector<std::string>{call.logged});
    }
}

}  // namespace
