// Names, tags and stored keys: the constants the scenes and the store agree on.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/foundation/Animations.h"
#include "game/foundation/Gameplay_Sounds.h"
#include "game/foundation/MenuSounds.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "game/foundation/UI_Elements.h"

using namespace game;

TEST(Names, FinalAnim2IsTheSameStateAsFinalAnim1) {
    EXPECT_EQ(Animations::finalAnim2, Animations::finalAnim1);
    EXPECT_EQ(std::string("FinalAnim1"), Animations::finalAnim2);
}

TEST(Names, ConstantsCompareEqualWithTheTextsTheSceneCarries) {
    EXPECT_EQ(std::string("MainScene"), Strings::mainScene);
    EXPECT_EQ(std::string("Level"), Strings::gameLevel);
    EXPECT_EQ(std::string("StopingPoint"), Tags::stopingPoint);
    EXPECT_EQ(std::string("MoveConesToSides"), Animations::coneSideAnim);
}

TEST(Names, BuiltKeysFollowTheStoredPatterns) {
    struct Case {
        std::string built;
        std::string expected;
    };
    const Case cases[] = {
        {StoredKeys::ItemKey(12), "Item12"},
        {StoredKeys::ItemKey(1), "Item1"},
        {StoredKeys::ItemKey(30), "Item30"},
        {StoredKeys::InstanceKey("LastReward", 2), "LastReward_2"},
        {StoredKeys::InstanceKey("LastRewardTime", 11), "LastRewardTime_11"},
        {StoredKeys::InstanceKey("LastReward", 0), "LastReward"},   // instance 0 keeps the bare key
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

// The records name engine controls that other parts of the engine define; they must build from
// declarations alone.
static_assert(std::is_default_constructible_v<Gameplay_Sounds> && std::is_copy_assignable_v<Gameplay_Sounds>);
static_assert(std::is_default_constructible_v<MenuSounds> && std::is_copy_assignable_v<MenuSounds>);
static_assert(std::is_default_constructible_v<UI_Elements> && std::is_copy_assignable_v<UI_Elements>);
