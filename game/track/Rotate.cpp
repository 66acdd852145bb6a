#include "game/track/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace game {

void Rotate::Start() { angle = GetTransform().EulerAngles(); }

void Rotate::Update() {
    angle.y += kTurnRate * GetEngine().Time().DeltaTime();
    GetTransform().SetEulerAngles(angle);
}

} // namespace game
