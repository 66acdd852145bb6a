/*
 * A frame is either dozed through, when MaySleep allows it and the sleeper list agrees, or played
 * as one Step; disabling ends a nap.
 */
#include "game/track/FarMover.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace game {

void FarMover::Update() {
    engine::Engine& engine = GetEngine();
    if (MaySleep() && engine.Physics().Sleepers().Dozes(*this, nap, GetTransform())) return;
    Step(engine.Time().DeltaTime());
}

void FarMover::OnDisable() { WakeUp(); }

void FarMover::WakeUp() {
    if (nap.Asleep()) GetEngine().Physics().Sleepers().Wake(nap);
}

} // namespace game
