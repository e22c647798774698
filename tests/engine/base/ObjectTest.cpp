/*
 * Checks the count of live engine objects: across threads, by class, and in the report a harness
 * makes when it ends. The thread tests compare against a count taken at the start, and the tests
 * release what they made before they finish.
 */
#include "engine/base/Object.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class ObjectTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ObjectTest, ObjectsMadeOnAWorkerAndReleasedHereLeaveNoneAlive)
{
    const long before = engine::Object::liveCount();
    std::vector<engine::Dictionary*> made;
    std::thread worker([&made] {
        for (int i = 0; i < 1000; ++i) {
            auto* dictionary = new engine::Dictionary();
            auto* text = new engine::String("reply");
            dictionary->setObject(text, "text");
            // Leaves the dictionary's reference as the sole one, so releasing the dictionary on
            // the test's thread frees the string too.
            text->release();
            made.push_back(dictionary);
        }
    });
    // After the join the worker no longer touches the vector, so it can be read here without a
    // lock.
    worker.join();
    // 1000 dictionaries and 1000 strings.
    EXPECT_EQ(engine::Object::liveCount(), before + 2000);
    for (engine::Dictionary* dictionary : made) dictionary->release();
    EXPECT_EQ(engine::Object::liveCount(), before);
}

TEST_F(ObjectTest, ObjectsMadeHereAndReleasedOnAWorkerLeaveNoneAlive)
{
    const long before = engine::Object::liveCount();
    std::vector<engine::String*> made;
    for (int i = 0; i < 1000; ++i) made.push_back(new engine::String("value"));
    std::thread worker([&made] {
        for (engine::String* text : made) text->release();
    });
    worker.join();
    EXPECT_EQ(engine::Object::liveCount(), before);
}

TEST_F(ObjectTest, LiveObjectsAreCountedByTheirClass)
{
    auto* text = new engine::String("left");
    auto* first = new engine::Dictionary();
    auto* second = new engine::Dictionary();
    std::map<std::string, long> counts = engine::Object::liveClassCounts();
    EXPECT_EQ(counts["engine::String"], 1);
    EXPECT_EQ(counts["engine::Dictionary"], 2);

    text->release();
    first->release();
    second->release();
    counts = engine::Object::liveClassCounts();
    // count() is used because operator[] would add the missing class with a zero.
    EXPECT_EQ(counts.count("engine::String"), 0u);
    EXPECT_EQ(counts.count("engine::Dictionary"), 0u);
}

// The check at the end of a harness names what was left alive.
TEST(HarnessLeakCheckTest, NamesTheClassesOfTheObjectsLeftAlive)
{
    // The harness must end inside the statement for its failure to be caught, so this is a plain
    // TEST with no fixture. The string is released after that and does not stay alive past the
    // test.
    EXPECT_NONFATAL_FAILURE(
        {
            engine::String* leaked = nullptr;
            {
                support::Harness harness;
                leaked = new engine::String("kept too long");
            }
            leaked->release();
        },
        "engine objects leaked by this test: engine::String x1");
}

}  // namespace
