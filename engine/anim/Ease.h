// Ease: the shapes a value animation can follow from its start (0) to its end (1).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    EaseOutBack,      // overshoots the end a little, then settles
    EaseInBack,       // pulls back a little before it leaves
    EaseInBounce,     // bounces off the start before it leaves
    EaseOutBounce,    // bounces on the end as it lands
    EaseOutElastic,   // springs past the end and rings out
    EaseInElastic,    // rings up before it leaves
};

// The eased share of the way at t (0..1; outside that range t is clamped). Every ease gives
// exactly 0 at 0 and exactly 1 at 1, so an animation always lands on its target.
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace engine
