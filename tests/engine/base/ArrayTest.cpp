#include "engine/base/Array.h"

#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ArrayTest : public testing::Test {
protected:
    std::string joined(engine::Array* a)
    {
        std::string out;
        for (engine::Object* o : *a) out += static_cast<engine::String*>(o)->getString();
        return out;
    }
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
    a->removeObject(x);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(a->indexOfObject(x), 1u);
    EXPECT_EQ(a->indexOfObject(engine::String::create("x")), engine::Array::kNotFound);
}

TEST_F(ArrayTest, OutOfRangeOperationsChangeNothing)
{
    auto* a = letters("ab");
    a->removeObjectAtIndex(5);
    a->exchangeObjectAtIndex(0, 9);
    EXPECT_EQ(a->objectAtIndex(2), nullptr);
    EXPECT_EQ(joined(a), "ab");
    EXPECT_EQ(engine::Array::create()->lastObject(), nullptr);
}

TEST_F(ArrayTest, AddingAnArrayToItselfDoublesIt)
{
    auto* a = letters("ab");
    a->addObjectsFromArray(a);
    EXPECT_EQ(joined(a), "abab");
    a->removeObjectsInArray(letters("a"));
    EXPECT_EQ(joined(a), "abab");  // identity, not equal text
}

}  // namespace
