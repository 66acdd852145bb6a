/*
 * Keeps one object alive across scene loads and turns each session, leaderboard and achievement
 * call into a log line. Awake claims the static handle, Instance hands it out, and the
 * process-state entry empties it at a reset, so that the next object to wake can claim it.
 */
#include "game/progression/GPG_Manager.h"

#include <string>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace game {

GPG_Manager* GPG_Manager::Instance() {
    return instance.Get();
}

engine::Handle<GPG_Manager> GPG_Manager::instance;

const engine::ProcessState::Registrar GPG_Manager::processState(
    {.name = "GPG_Manager",
     .rank = engine::ProcessState::kServices + 2,
     .reset = [] { instance.Reset(); },
     .describe = []() -> std::string { return instance ? "a manager" : "no manager"; }});

// Leaves isLoggedIn untouched, so IsUserLoggedIn answers the same before and after the call.
void GPG_Manager::LogIn() {
    engine::Log::Info("GPG_Manager.LogIn()");
}

void GPG_Manager::OnLogOut() {
    engine::Log::Info("GPG_Manager.OnLogOut()");
}

void GPG_Manager::ShowAllLeaderBoards() {
    engine::Log::Info("GPG_Manager.ShowAllLeaderBoards()");
}

void GPG_Manager::ShowLeaderBoard(std::string_view leaderboard_id) {
    engine::Log::Info(engine::Format("GPG_Manager.ShowLeaderBoard({0})", leaderboard_id));
}

void GPG_Manager::AddScoreToLeaderBorad(std::string_view leaderboard_id, int score) {
    engine::Log::Info(engine::Format("GPG_Manager.AddScoreToLeaderBorad({0}, {1})", leaderboard_id, score));
}

void GPG_Manager::UnlockAchievement(std::string_view id) {
    engine::Log::Info(engine::Format("GPG_Manager.UnlockAchievement({0})", id));
}

void GPG_Manager::IncrementAchievement(std::string_view id, int stepsToIncrement) {
    engine::Log::Info(engine::Format("GPG_Manager.IncrementAchievement({0}, {1})", id, stepsToIncrement));
}

void GPG_Manager::ShowAchievementsUI() {
    engine::Log::Info("GPG_Manager.ShowAchievementsUI()");
}

void GPG_Manager::Awake() {
    // The first object to wake stays. A later one, such as the copy in a scene loaded again, is
    // destroyed and returns before it can take the handle or be kept across loads.
    if (instance) {
        engine::Log::Info("Already present a 'Leaderboard' objet in the scene. Destroying the new one.");
        GetEngine().Destroy(GetObject());
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

} // namespace game
