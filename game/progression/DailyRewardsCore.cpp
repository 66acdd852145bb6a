/*
 * Keeps the sign-in tracker's clock and runs its start-up. Start reads the device time, lets the
 * subclass react through OnClockSet, has it check the rewards and only then tells the listeners.
 * Trackers marked as singletons are held one per instanceId.
 */
#include "game/progression/DailyRewardsCore.h"

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

namespace game {

namespace {

// The living singleton tracker of each instance id.
std::map<std::int32_t, engine::Handle<DailyRewardsCore>>& Singletons() {
    // Local to the function so that the map exists at its first use, whatever order static objects
    // are built in.
    static std::map<std::int32_t, engine::Handle<DailyRewardsCore>> singletons;
    return singletons;
}

const engine::ProcessState::Registrar kProcessState(
    {.name = "DailyRewardsCore",
     .rank = engine::ProcessState::kGameState + 4,
     .reset = [] { Singletons().clear(); },
     .describe = []() -> std::string { return std::to_string(Singletons().size()) + " instance ids kept"; }});

} // namespace

void DailyRewardsCore::Awake() {
    if (!isSingleton) return;
    // A new id gets an empty handle here, which this tracker then fills.
    engine::Handle<DailyRewardsCore>& kept = Singletons()[instanceId];
    if (kept && kept.Get() != this) {
        GetEngine().Destroy(GetObject());
        return;
    }
    kept = *this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

void DailyRewardsCore::Start() {
    InitializeDate();
    OnClockSet();
    CheckRewards();
    onInitialize.Invoke(false, "");
}

void DailyRewardsCore::InitializeDate() {
    RefreshTime();
    isInitialized = true;
}

void DailyRewardsCore::RefreshTime() {
    const engine::WallClock& clock = GetEngine().GetWallClock();
    now = {clock.LocalNow(), clock.UtcOffsetMinutes()};
}

void DailyRewardsCore::TickTime() {
    if (!isInitialized) return;
    now.localTicks += static_cast<std::int64_t>(GetEngine().Time().UnscaledDeltaTime() * engine::kWallTicksPerSecond);
}

void DailyRewardsCore::OnApplicationPause(bool paused) {
    if (!isInitialized) return;
    // The clock is read again before the check, because the ticks added per frame do not cover the
    // time spent away.
    if (!paused) RefreshTime();
    CheckRewards();
}

} // namespace game
