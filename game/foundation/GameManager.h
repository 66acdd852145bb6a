// GameManager: the race state the menu, the race controller, the horses and the camera share
// across scene loads. A plain object, never stored, alive for the whole process.
#pragma once

#include <memory>
#include <string>

#include "engine/process/ProcessState.h"

namespace game {

class GameManager {
public:
    // Instance
    [[nodiscard]] static GameManager& Instance();   // created on first use; replaced only by the process reset

    // Race
    bool finished = false;            // the player crossed the line or skipped the level
    bool startPlaying = false;        // horses may move; bars and crowns update
    bool PauseStatus = false;         // unused
    int camLookTargetIndex = 0;       // corners the player has turned this race
    int loadLevel = 0;                // 0-based index of the level being played
    bool firstPosition = false;       // no opponent has finished yet
    int atPlace = 0;                  // horses over the line; each reads its own place after adding 1
    float earnedCoins = 0.f;          // unused
    std::string playerName;
    int totalCoins = 0;               // working copy of the stored wallet
    bool playSound = true;            // the sound switch; never stored, so on at every start
    bool levelComplete = false;       // the player won this race
    std::string winnerName;           // unused
    bool stopCountdown = false;       // the race clock has stopped

    // Experience (display only)
    int currentExpLvl = 0;
    int nextExpLvl = 0;
    float fillAmount = 0.f;           // 0..1 of the experience bar of the level in progress
    int skinIndex = 0;                // 0-based index of the skin won as a level-up reward
    bool openingChest = false;        // a level-up reward opened this race: no interstitial

    // Streaks
    int winCount = 0;                 // races won in a row
    int loseCount = 0;                // races lost in a row

    // Modes (only the main menu changes them; they outlast races)
    bool isFreeMode = false;
    bool isSnowMode = false;

private:
    static std::unique_ptr<GameManager> instance;
    static const engine::ProcessState::Registrar processState;   // the next Instance is a fresh one
};

} // namespace game
