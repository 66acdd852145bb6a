// The pool of life-token blocks: reuse must never revive a handle to an object that went.
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TokenPool.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class TokenPoolTest : public EngineFixture {};

TEST_F(TokenPoolTest, AHandleToAnObjectThatWentStaysEmptyWhileOthersReuseTheBlocks) {
    SceneObject& first = GetEngine().CreateObject("first");
    const Handle<SceneObject> kept = first;
    GetEngine().Destroy(first);
    GetEngine().Tick();
    ASSERT_FALSE(kept);

    // Many objects come and go; their blocks go round the pool, the kept handle's never does.
    for (int round = 0; round < 3; ++round) {
        std::vector<Handle<SceneObject>> made;
        for (int i = 0; i < 200; ++i) made.emplace_back(GetEngine().CreateObject("o"));
        for (auto& h : made) GetEngine().Destroy(*h);
        GetEngine().Tick();
        for (auto& h : made) EXPECT_FALSE(h);
        EXPECT_FALSE(kept);
    }
    EXPECT_LE(TokenPool::Kept(), TokenPool::kKeptBlocks);
}

TEST(TokenPool, LargerBlocksGoStraightBackToTheHeap) {
    void* large = TokenPool::Take(TokenPool::kBlockBytes + 1);
    const size_t before = TokenPool::Kept();
    TokenPool::Give(large, TokenPool::kBlockBytes + 1);
    EXPECT_EQ(TokenPool::Kept(), before);
}
