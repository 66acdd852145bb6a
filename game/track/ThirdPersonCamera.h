// ThirdPersonCamera: follows a target at a fixed offset and turns towards a look target.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"

namespace game {

class ThirdPersonCamera : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Player;   // followed
    engine::Handle<engine::SceneObject> Ball;     // looked at
    engine::Vec3 OffSet{0.f};                     // camera from Player, world axes

    void LateUpdate() override;
};

} // namespace game
