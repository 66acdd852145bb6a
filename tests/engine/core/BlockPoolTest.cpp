// The pool of small blocks: reuse must never revive a handle to an object that went, and every
// block must come back at the size it was taken.
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class BlockPoolTest : public EngineFixture {};

namespace {
struct Wide : Component {
    char payload[600] = {};   // a component of a larger size class than most
};
} // namespace

TEST_F(BlockPoolTest, AHandleToAnObjectThatWentStaysEmptyWhileOthersReuseTheBlocks) {
    SceneObject& first = GetEngine().CreateObject("first");
    const Handle<SceneObject> kept = first;
    GetEngine().Destroy(first);
    GetEngine().Tick();
    ASSERT_FALSE(kept);

    // Many objects and components come and go; their blocks go round the pool, the kept
    // handle's token never does.
    for (int round = 0; round < 3; ++round) {
        std::vector<Handle<SceneObject>> made;
        for (int i = 0; i < 200; ++i) {
            SceneObject& o = GetEngine().CreateObject("o");
            o.AddComponent<Wide>().payload[599] = 'x';
            made.emplace_back(o);
        }
        for (auto& h : made) {
            ASSERT_EQ(h->GetComponent<Wide>()->payload[599], 'x');
            GetEngine().Destroy(*h);
        }
        GetEngine().Tick();
        for (auto& h : made) EXPECT_FALSE(h);
        EXPECT_FALSE(kept);
    }
    EXPECT_LE(BlockPool::Kept(sizeof(Wide)), BlockPool::kKeptPerSize);
}

TEST(BlockPool, LargerBlocksGoStraightBackToTheHeap) {
    void* large = BlockPool::Take(BlockPool::kLargestBlock + 1);
    const size_t before = BlockPool::Kept(BlockPool::kLargestBlock + 1);
    BlockPool::Give(large, BlockPool::kLargestBlock + 1);
    EXPECT_EQ(BlockPool::Kept(BlockPool::kLargestBlock + 1), before);
}

TEST(BlockPool, ABlockGivenBackIsTheNextTakenOfItsSizeClassAndOfNoOther) {
    if (!BlockPool::Pooling()) GTEST_SKIP() << "every block goes to the heap under AddressSanitizer";
    void* block = BlockPool::Take(100);
    BlockPool::Give(block, 100);
    void* other = BlockPool::Take(200);   // another class: never the block of 100
    EXPECT_NE(other, block);
    EXPECT_EQ(BlockPool::Take(97), block);   // 97 and 100 bytes share a class of 112
    BlockPool::Give(block, 97);
    BlockPool::Give(other, 200);
}
