// ScrollerManager: brings a scrolled object back to where it started each time it is shown again.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace game {

class ScrollerManager : public engine::Component {
public:
    engine::Vec3 initialPosition{0.f};   // world position when the scene started it; zero until then

    // Hooks
    void Start() override;
    void OnEnable() override;
};

} // namespace game
