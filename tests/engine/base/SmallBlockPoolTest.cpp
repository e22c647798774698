#include "engine/base/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::SmallBlockPool;

struct SizeCase {
    const char* name;
    std::size_t size;
    std::size_t alignment;  // at least
    std::size_t taken;      // the bytes a block of the size counts for
};

const SizeCase kSizeCases[] = {
    {"One", 1, 8, 8},
    {"Eight", 8, 8, 8},
    {"Nine", 9, 16, 16},
    {"Sixteen", 16, 16, 16},
    {"TwentyFour", 24, 8, 24},
    {"FiftySix", 56, 8, 56},
    {"SixtyFour", 64, 16, 64},
    {"HundredTwenty", 120, 8, 120},
    {"Largest", SmallBlockPool::kLargestBlock, 16, SmallBlockPool::kLargestBlock},
};

class SmallBlockPoolSizeTest : public testing::TestWithParam<SizeCase> {};

// Enough blocks to run through several chains and slabs of the class.
TEST_P(SmallBlockPoolSizeTest, BlocksAreDistinctAlignedAndHoldTheirWholeSize)
{
    const SizeCase& row = GetParam();
    const long inUse = SmallBlockPool::threadBytesInUse();
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 3000; ++i) {
        auto* block = static_cast<unsigned char*>(SmallBlockPool::allocate(row.size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % row.alignment, 0u) << "block " << i;
        std::memset(block, i & 0xFF, row.size);
        blocks.push_back(block);
    }
    EXPECT_EQ(SmallBlockPool::threadBytesInUse() - inUse, static_cast<long>(3000 * row.taken));
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t at = 0; at < row.size; ++at) {
            ASSERT_EQ(blocks[i][at], i & 0xFF) << "block " << i << " byte " << at << " written over";
        }
    }
    for (unsigned char* block : blocks) SmallBlockPool::free(block, row.size);
    EXPECT_EQ(SmallBlockPool::threadBytesInUse(), inUse);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallBlockPoolSizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Blocks made on a worker and freed here, round after round (as replies are): the freed ones
// serve the later workers, so the pool stops growing.
TEST(SmallBlockPoolTest, BlocksFreedOnAnotherThreadServeLaterThreads)
{
    constexpr std::size_t kSize = 104;  // a class no engine object of the test program has
    std::size_t slabsAfterWarmUp = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<void*> made;
        std::thread worker([&made] {
            for (int i = 0; i < 5000; ++i) made.push_back(SmallBlockPool::allocate(kSize));
        });
        worker.join();
        for (void* block : made) SmallBlockPool::free(block, kSize);
        if (round == 5) slabsAfterWarmUp = SmallBlockPool::slabCount();
    }
    EXPECT_EQ(SmallBlockPool::slabCount(), slabsAfterWarmUp);
}

// A thread that ends hands every free block it keeps over, to be used elsewhere.
TEST(SmallBlockPoolTest, EndingThreadHandsItsBlocksOver)
{
    constexpr std::size_t kSize = 96;
    std::thread worker([] {
        std::vector<void*> made;
        for (int i = 0; i < 700; ++i) made.push_back(SmallBlockPool::allocate(kSize));
        for (void* block : made) SmallBlockPool::free(block, kSize);
    });
    worker.join();
    // What the worker kept (all 700, fewer than a thread may keep) now serves this thread.
    const std::size_t slabs = SmallBlockPool::slabCount();
    std::vector<void*> again;
    for (int i = 0; i < 700; ++i) again.push_back(SmallBlockPool::allocate(kSize));
    EXPECT_EQ(SmallBlockPool::slabCount(), slabs);
    for (void* block : again) SmallBlockPool::free(block, kSize);
}

}  // namespace
