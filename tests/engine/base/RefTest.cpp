/*
 * Checks retain counts under Ref, WeakRef and the autorelease pool. create() gives an object with
 * a count of 1 whose release waits in the pool; harness_.drain() carries out the waiting releases.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class RefTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(RefTest, RetainsTheNewAndReleasesTheOld)
{
    auto* a = engine::String::create("a");
    auto* b = engine::String::create("b");
    engine::Ref<engine::String> ref(a);
    // One from create(), one from ref.
    EXPECT_EQ(a->retainCount(), 2u);
    ref = b;
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 2u);
    ref = b;  // the same object changes nothing
    EXPECT_EQ(b->retainCount(), 2u);
    ref.reset();
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(RefTest, KeepsAnAutoreleasedObjectPastTheDrain)
{
    engine::Ref<engine::String> ref(engine::String::create("kept"));
    harness_.drain();
    // The drain took the pool's reference away and left the one held by ref.
    EXPECT_EQ(ref->retainCount(), 1u);
    EXPECT_STREQ(ref->getCString(), "kept");
}

TEST_F(RefTest, EachAutoreleaseIsOneReleaseAtTheDrain)
{
    auto* s = new engine::String("x");
    s->retain();
    s->retain();
    s->autorelease();
    s->autorelease();
    // The retain count is still 3, as an autorelease does not lower it at once; the drain takes
    // off 2 and leaves 1.
    EXPECT_EQ(engine::AutoreleasePool::current()->count(), 2u);
    harness_.drain();
    EXPECT_EQ(s->retainCount(), 1u);
    s->release();
}

TEST_F(RefTest, WeakRefReadsNullOnceTheObjectDies)
{
    auto* s = new engine::String("gone");
    engine::WeakRef<engine::String> weak(s);
    EXPECT_EQ(weak.get(), s);
    // weak holds no reference, so this release destroys the object.
    s->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
}

}  // namespace
