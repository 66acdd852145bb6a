// UI_Elements: the race screen's panels and controls, handed to the race controller in one piece.
// Panels and buttons are shown by activating their objects.
#pragma once

#include "game/foundation/EngineForward.h"

namespace game {

struct UI_Elements {
    // Panels
    engine::Handle<engine::SceneObject> pausePanel;
    engine::Handle<engine::SceneObject> statsPanel;           // first child holds the result badges
    engine::Handle<engine::SceneObject> freeModeStatsPanel;
    engine::Handle<engine::SceneObject> instructionPanel;
    engine::Handle<engine::SceneObject> modeUnlockPanel;      // the winter course set is open
    engine::Handle<engine::SceneObject> loadingPanel;         // first child holds the progress dots
    engine::Handle<engine::SceneObject> purchasePanel;

    // Buttons and objects
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::SceneObject> tapToRun;             // hidden at the first tap
    engine::Handle<engine::Button> levelSkipBtn;
    engine::Handle<engine::Button> rewardedCoinsBtn;
    engine::Handle<engine::SceneObject> playerHearts;         // children are the free-mode hearts

    // Images
    engine::Handle<engine::Image> firstPlayerImg;
    engine::Handle<engine::Image> secondPlayerImg;
    engine::Handle<engine::Image> thirdPlayerImg;
    engine::Handle<engine::Image> freeModeImg;
    engine::Handle<engine::Image> expFillBar;                 // fill amount 0..1

    // Labels
    engine::Handle<engine::Text> firstPlayerName;
    engine::Handle<engine::Text> secondPlayerName;
    engine::Handle<engine::Text> thirdPlayerName;
    engine::Handle<engine::Text> freeModePlayerName;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> agentName1;
    engine::Handle<engine::Text> agentName2;
    engine::Handle<engine::Text> gameLevel;
    engine::Handle<engine::Text> totalCoins;
    engine::Handle<engine::Text> earnedCoins;
    engine::Handle<engine::Text> coinsPicked;
    engine::Handle<engine::Text> boardCoinsPicked;            // the board's own line of the coins picked up
    engine::Handle<engine::Text> totalCollectedCoins;
    engine::Handle<engine::Text> positionEarned;              // never written
    engine::Handle<engine::Text> countDownTime;               // race clock
    engine::Handle<engine::Text> currentExpLvl;
    engine::Handle<engine::Text> nextExpLvl;
    engine::Handle<engine::Text> finalTime;
    engine::Handle<engine::Text> levelInstruction;
};

} // namespace game
