/*
 * Maps a clamped share of time to an eased share of the way. The In forms of bounce and elastic
 * are the Out curves turned round, and back and elastic results can leave 0..1 on the way.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;   // the usual back ease: about 10 % past the end
constexpr float kElasticPeriod = 0.3f;       // share of the run one spring swing takes

float OutBounce(float t) {
    // The arcs are parabolas that meet at 1: the first reaches 7.5625 / (2.75 * 2.75) = 1 at t = 1
    // / 2.75, where the second starts from 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // Shifting by a quarter period puts the sine at -1 for t = 0, so the curve starts at 0.
    const float s = kElasticPeriod / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * std::numbers::pi_v<float>) / kElasticPeriod) + 1.f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t <= 0.f) return 0.f;
    // The elastic formula alone would end at about 1.0005.
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseInBack: return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
        case Ease::EaseOutBack: {
            const float u = t - 1.f;
            return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
        }
        case Ease::EaseOutBounce: return OutBounce(t);
        case Ease::EaseInBounce: return 1.f - OutBounce(1.f - t);
        case Ease::EaseOutElastic: return OutElastic(t);
        case Ease::EaseInElastic: return 1.f - OutElastic(1.f - t);
    }
    return t;
}

} // namespace engine
