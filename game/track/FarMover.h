// FarMover: a course piece that moves by itself one frame at a time, and sleeps while no horse
// is near enough to meet it; on waking it steps through each frame it missed, so it stands
// exactly where it would have stood (see engine/physics/FarSleep).
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/FarSleep.h"

namespace game {

class FarMover : public engine::Component, public engine::Sleeper {
public:
    // Engine hooks
    void Update() final;
    void OnDisable() override;

protected:
    // One frame of the piece's own motion; the same for a frame it plays and one it catches up.
    virtual void Step(float dt) = 0;
    // A piece whose motion waits on routines or draws random numbers must play every frame as
    // it comes: a pause's end and a draw's place among the race's draws hang on the frame.
    [[nodiscard]] virtual bool MaySleep() const { return true; }
    // Brings a sleeping piece up to date before anything outside its steps changes it.
    void WakeUp();

private:
    void CatchUp(float gameDeltaSeconds) final { Step(gameDeltaSeconds); }

    engine::Nap nap;
};

} // namespace game
