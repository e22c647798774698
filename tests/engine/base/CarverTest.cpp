/*
 * Checks objects carved from shared memory blocks: they must count references, die and be reported
 * like objects from the heap, even after the carver that made them has ended. While a carver is in
 * scope, make returns an object with one reference owned by the caller. Tests hand such objects to
 * dictionaries and arrays, release them and compare the live object count with the one taken at
 * the start. Builds with AddressSanitizer also check that a released object's place cannot be used
 * unnoticed.
 */
#include "engine/base/Carver.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

class CarverTest : public testing::Test {
protected:
    support::Harness harness_;
    // Declared after the harness so that objects the harness itself creates are part of the
    // baseline.
    const long liveBefore_ = engine::Object::liveCount();
};

// A dictionary of `count` strings "v0", "v1"... under "k0", "k1"..., all carved.
engine::Dictionary* carvedDictionary(int count)
{
    // Ends when the function returns, so callers receive a dictionary that has outlived its
    // carver. They own its one reference and must release it.
    engine::Carver carver;
    auto* dictionary = engine::Carver::make<engine::Dictionary>(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
        auto* value = engine::Carver::make<engine::String>("v" + std::to_string(i));
        dictionary->setObject(value, "k" + std::to_string(i));
        // The dictionary holds its own reference by now. Dropping the creation reference leaves it
        // the sole owner, so releasing the dictionary also ends its values.
        value->release();
    }
    return dictionary;
}

TEST_F(CarverTest, CarvedObjectCountsAsAnyOther)
{
    engine::Carver carver;
    auto* text = engine::Carver::make<engine::String>("carved");
    EXPECT_EQ(text->retainCount(), 1u);
    text->retain();
    EXPECT_EQ(text->retainCount(), 2u);
    text->release();
    text->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, ValueKeptAfterItsDictionaryDiedStaysReadable)
{
    engine::Dictionary* dictionary = carvedDictionary(3);
    // The second reference keeps "v1" alive when the dictionary goes, while its neighbours from
    // the same carving die.
    engine::Ref<engine::String> kept = dictionary->valueForKey("k1");
    dictionary->release();
    // More carving on the same thread must not reuse the kept value's block.
    engine::Dictionary* other = carvedDictionary(200);
    other->release();
    EXPECT_EQ(kept->getString(), "v1");
    // The one extra object is the kept value; both dictionaries and all their other values are
    // gone.
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_ + 1);
    kept.reset();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, WeakReferenceToACarvedObjectReadsNullOnceItIsGone)
{
    engine::Dictionary* dictionary = carvedDictionary(2);
    engine::WeakRef<engine::Object> weak = dictionary->objectForKey("k0");
    // Comparing against the live object first shows that the null below comes from its death and
    // not from a reference that was empty all along.
    EXPECT_EQ(weak.get(), dictionary->objectForKey("k0"));
    dictionary->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, CarvedDictionaryGrowsPastItsRoomOnceItsBuildEnded)
{
    engine::Dictionary* dictionary = carvedDictionary(2);
    // The dictionary was made with room for 2 entries and now takes 38 more, from the heap since
    // no carver is in scope. Removing "k0" afterwards leaves 39.
    for (int i = 2; i < 40; ++i) dictionary->setObject(engine::String::create("v" + std::to_string(i)), "k" + std::to_string(i));
    dictionary->removeObjectForKey("k0");
    ASSERT_EQ(dictionary->count(), 39u);
    EXPECT_EQ(dictionary->valueForKey("k1")->getString(), "v1");
    EXPECT_EQ(dictionary->valueForKey("k39")->getString(), "v39");
    // Entries keep their insertion order, so "k1" moves to the front once "k0" is removed.
    EXPECT_EQ(dictionary->begin()->getStrKey(), "k1");
    // Strings from create also have a reference waiting in the autorelease pool. Without the drain
    // they would outlive the dictionary and the final count would be too high.
    harness_.drain();
    dictionary->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, CarvedArrayGrowsWhileCarvingAndAfter)
{
    engine::Array* array = nullptr;
    {
        engine::Carver carver;
        // Made without a capacity, so its slots have to grow while the carver is still active, and
        // again after it has ended.
        array = engine::Carver::make<engine::Array>();
        for (int i = 0; i < 10; ++i) {
            auto* item = engine::Carver::make<engine::String>(std::to_string(i));
            array->addObject(item);
            item->release();
        }
    }
    for (int i = 10; i < 3000; ++i) array->addObject(engine::String::create(std::to_string(i)));
    array->insertObject(engine::String::create("first"), 0);
    // With "first" in front, index 5 holds "4". Removing it leaves "3" at index 4 and "5" at index
    // 5, and the count returns to 3000.
    array->removeObjectAtIndex(5);
    ASSERT_EQ(array->count(), 3000u);
    EXPECT_EQ(static_cast<engine::String*>(array->objectAtIndex(0))->getString(), "first");
    EXPECT_EQ(static_cast<engine::String*>(array->objectAtIndex(4))->getString(), "3");
    EXPECT_EQ(static_cast<engine::String*>(array->objectAtIndex(5))->getString(), "5");
    EXPECT_EQ(static_cast<engine::String*>(array->lastObject())->getString(), "2999");
    harness_.drain();
    array->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, PiecesTooLargeToCarveComeFromTheHeap)
{
    engine::Carver carver;
    // The capacity is counted in slots, each the size of a pointer, so the slots need more bytes
    // than the largest piece a carver hands out.
    auto* array = engine::Carver::make<engine::Array>(static_cast<unsigned>(engine::Carver::kLargestPiece));
    // The text alone fills a whole block, so its characters cannot be carved either.
    auto* text = engine::Carver::make<engine::String>(std::string(engine::Carver::kBlockSize, 'x'));
    array->addObject(text);
    text->release();
    EXPECT_EQ(static_cast<engine::String*>(array->objectAtIndex(0))->length(), engine::Carver::kBlockSize);
    array->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, InnerCarverTakesOverUntilItEnds)
{
    engine::Carver outer;
    auto* first = engine::Carver::make<engine::String>("outer");
    engine::String* second = nullptr;
    {
        // Carvers nest on one thread: this one serves make until its scope closes, then the outer
        // one takes over again.
        engine::Carver inner;
        second = engine::Carver::make<engine::String>("inner");
    }
    auto* third = engine::Carver::make<engine::String>("outer again");
    EXPECT_EQ(first->getString() + second->getString() + third->getString(), "outerinnerouter again");
    // The release order differs from the creation order on purpose of neither block: objects may
    // go in any sequence.
    second->release();
    first->release();
    third->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

TEST_F(CarverTest, ObjectsCarvedOnAWorkerAndReleasedHereLeaveNoneAlive)
{
    engine::Dictionary* dictionary = nullptr;
    std::thread worker([&dictionary] { dictionary = carvedDictionary(5000); });
    // After the join the pointer written by the worker can be read here, and the worker's carver
    // has ended with its thread.
    worker.join();
    // 5000 values and the dictionary itself.
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_ + 5001);
    EXPECT_EQ(dictionary->valueForKey("k4999")->getString(), "v4999");
    dictionary->release();
    EXPECT_EQ(engine::Object::liveCount(), liveBefore_);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. That check sits in an
// #if of its own because a compiler without __has_feature could not parse it in the same
// condition.
#define CARVER_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARVER_TEST_UNDER_ASAN 1
#endif
#endif

#ifdef CARVER_TEST_UNDER_ASAN
// Carving must not hide a use after release from AddressSanitizer: the object's place is
// poisoned, though its block lives on for its neighbours.
using CarverDeathTest = CarverTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the fixture
// has this alias.
TEST_F(CarverDeathTest, UseOfAReleasedCarvedObjectIsCaught)
{
    engine::Carver carver;
    // Carved next to the object under test and kept alive, so the block stays allocated and only
    // the poisoning can reveal the bad access.
    auto* neighbour = engine::Carver::make<engine::String>("kept");
    auto* gone = engine::Carver::make<engine::String>("gone");
    gone->release();
    // The statement runs in a child process, so the crash does not end the test and this process
    // goes on to check the neighbour.
    EXPECT_DEATH(gone->retain(), "use-after-poison");
    EXPECT_EQ(neighbour->getString(), "kept");
    neighbour->release();
}

TEST_F(CarverDeathTest, UseOfAReleasedCarvedArraysSlotsIsCaught)
{
    engine::Array* array = nullptr;
    engine::Object** slots = nullptr;
    engine::String* neighbour = nullptr;  // keeps the block alive
    {
        engine::Carver carver;
        neighbour = engine::Carver::make<engine::String>("kept");
        array = engine::Carver::make<engine::Array>();
        auto* value = engine::Carver::make<engine::String>("v");
        array->addObject(value);
        value->release();
        // Taken after the element was added, since adding may move the slots.
        slots = array->data();
    }
    array->release();
    // The volatile variable keeps the compiler from dropping a read whose result is unused;
    // without the read there would be nothing to catch.
    EXPECT_DEATH(
        {
            engine::Object* volatile first = slots[0];
            (void)first;
        },
        "use-after-poison");
    neighbour->release();
}
#endif

}  // namespace
