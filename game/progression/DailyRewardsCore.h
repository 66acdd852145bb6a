// DailyRewardsCore: the sign-in tracker's clock — the device's local time when the scene
// starts it, moved on by real time each tick and read again when the app comes back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/ListenerList.h"
#include "game/progression/RoundTripTime.h"

namespace game {

class DailyRewardsCore : public engine::Component {
public:
    // Scene data
    std::int32_t instanceId = 0;   // 0 for the normal tracker; others keep keys of their own
    bool isSingleton = false;      // survives scene loads; a second one destroys itself

    // State
    RoundTripTime now;             // the tracker's clock
    bool isInitialized = false;
    bool isErrorConnect = false;   // the device clock never fails, so this stays false
    std::string errorMessage;
    // Called once the clock is set: (error, message).
    engine::ListenerList<bool, const std::string&> onInitialize;

    // Clock
    void TickTime();      // moves the clock on by the frame's real time
    void RefreshTime();   // reads the device clock again

    // What the tracker decides from its clock
    virtual void CheckRewards() = 0;

    // Engine hooks
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

protected:
    // Runs after the clock is set and before onInitialize is called.
    virtual void OnClockSet() {}

private:
    void InitializeDate();
};

} // namespace game
