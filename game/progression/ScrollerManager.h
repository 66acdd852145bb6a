// ScrollerManager: brings a scrolled object back to where it started each time it is shown again.
// On a scroll view that is its scroll position, which the view keeps itself (its content's
// place is worked out from it), so a list or a document opens again at its start.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace game {

class ScrollerManager : public engine::Component {
public:
    engine::Vec3 initialPosition{0.f};   // world position when the scene started it; zero until then
    float initialScroll = 1.f;           // the view's scroll position then: 1 its top, 0 its bottom

    // Hooks
    void Start() override;
    void OnEnable() override;

private:
    bool remembered = false;             // Start has run: the first enabling comes before it
};

} // namespace game
