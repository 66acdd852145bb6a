#include "game/track/ObjectRotator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace game {

void ObjectRotator::Start() {
    OriginalRotate = GetTransform().LocalEulerAngles();
    rotateDegree = initialValue;
}

void ObjectRotator::Step(float dt) {
    // fmod keeps the dividend's sign: a backwards spin runs down to -360 and wraps there.
    rotateDegree = std::fmod(rotateDegree + RotarSpeed * dt, 360.f);
    engine::Vec3 euler = OriginalRotate;
    switch (RotateAxis) {
        case Axis::Y: euler.y = rotateDegree; break;
        case Axis::Z: euler.z = rotateDegree; break;
        default: euler.x = rotateDegree; break;
    }
    GetTransform().SetLocalEulerAngles(euler);
}

} // namespace game
