// RaycastHit: what a ray cast found first along its way.
#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

class SceneObject;

struct RaycastHit {
    SceneObject* object = nullptr;   // valid this frame only: keep a Handle to hold on to it
    Vec3 point{0.f};                 // world position where the ray met the collider
    Vec3 normal{0.f};                // the collider's surface normal there
    float distance = 0.f;            // world units from the ray's origin
};

} // namespace engine
