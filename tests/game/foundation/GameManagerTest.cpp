// GameManager: one shared race state for the whole process.
#include <gtest/gtest.h>

#include "engine/process/ProcessState.h"
#include "game/foundation/GameManager.h"

using namespace game;

// Checks that repeated access to the shared race state yields one object, and which values a fresh
// one starts with. The process state is reset before and after each test, so nothing carries over:
// the winCount of 4 written in one test would otherwise upset the zero check in the other.
class GameManagerInstance : public ::testing::Test {
protected:
    GameManagerInstance() { engine::ProcessState::ResetAll(); }
    ~GameManagerInstance() override { engine::ProcessState::ResetAll(); }
};

TEST_F(GameManagerInstance, TwoAccessesReturnTheSameObject) {
    GameManager& first = GameManager::Instance();
    first.winCount = 4;
    GameManager& second = GameManager::Instance();
    // Equal addresses prove the identity; the value written through first and read through second
    // confirms it.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.winCount, 4);
}

TEST_F(GameManagerInstance, TheFirstAccessCreatesItWithTheSoundOnAndEverythingElseZero) {
    const GameManager& gm = GameManager::Instance();
    EXPECT_TRUE(gm.playSound);
    EXPECT_FALSE(gm.finished || gm.startPlaying || gm.PauseStatus || gm.firstPosition || gm.levelComplete ||
                 gm.stopCountdown || gm.openingChest || gm.isFreeMode || gm.isSnowMode);
    EXPECT_EQ(gm.camLookTargetIndex + gm.loadLevel + gm.atPlace + gm.totalCoins + gm.currentExpLvl +
                  gm.nextExpLvl + gm.skinIndex + gm.winCount + gm.loseCount, 0);
    EXPECT_EQ(gm.earnedCoins, 0.f);
    EXPECT_EQ(gm.fillAmount, 0.f);
    EXPECT_TRUE(gm.playerName.empty());
    EXPECT_TRUE(gm.winnerName.empty());
}
