// GPG_Manager: the game's one entry point to a game-services client for the leaderboard and
// the achievements. No client is connected: every call only writes a log line, so a tester
// sees what a race reported and the game plays the same with or without a client.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/process/ProcessState.h"

namespace game {

class GPG_Manager : public engine::Component {
public:
    // Instance
    // The single object, kept across scene loads; nullptr when there is none. Callers ask
    // every time instead of keeping it.
    [[nodiscard]] static GPG_Manager* Instance();

    bool isLoggedIn = false;   // nothing sets it while no client is connected

    // Session
    void LogIn();
    [[nodiscard]] bool IsUserLoggedIn() const { return isLoggedIn; }
    void OnLogOut();

    // Leaderboards
    void ShowAllLeaderBoards();
    void ShowLeaderBoard(std::string_view leaderboard_id);
    void AddScoreToLeaderBorad(std::string_view leaderboard_id, int score);

    // Achievements
    void UnlockAchievement(std::string_view id);
    void IncrementAchievement(std::string_view id, int stepsToIncrement);
    void ShowAchievementsUI();

    // Engine hooks
    void Awake() override;

private:
    static engine::Handle<GPG_Manager> instance;
    static const engine::ProcessState::Registrar processState;   // forgets the instance (its object is left alone)
};

} // namespace game
