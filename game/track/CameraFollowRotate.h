// CameraFollowRotate: the race camera — follows the player's horse at an offset while racing and
// swings round to the finishing view once the player is through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"

namespace game {

class CameraFollowRotate : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> backwardPoint;   // looked towards after the finish
    engine::Vec3 forwardAngleOffset{0.f};                // tilt while racing, Euler degrees
    engine::Vec3 forwardOffSet{0.f};                     // camera from horse while racing, world axes
    engine::Vec3 backwardOffset{0.f};                    // camera from horse after the finish, world axes

    // Working state
    engine::Quat offsetAngle = engine::math::Identity();
    engine::Vec3 GoalPoint{0.f};
    engine::Vec3 tempDiff{0.f};

    void Refresh();

    // Engine hooks
    void Start() override;
    void LateUpdate() override { Refresh(); }
};

} // namespace game
