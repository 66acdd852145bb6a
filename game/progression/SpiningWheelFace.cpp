#include "game/progression/SpiningWheelFace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/progression/SpiningWheel.h"

namespace game {

namespace {

constexpr float kSectorDegrees = static_cast<float>(SpiningWheel::kSectorDegrees);
constexpr float kTurn = 360.f;

float WithinTurn(float degrees) {
    const float d = std::fmod(degrees, kTurn);
    return d < 0.f ? d + kTurn : d;
}

} // namespace

void SpiningWheelFace::Start() { Show(shown); }

void SpiningWheelFace::LateUpdate() {
    const SpiningWheel* spinning = wheel.Get();
    if (!spinning) return;
    if (spinning->isSpinning) {
        Follow(*spinning);
    } else if (following) {
        following = false;
        // A spin that ran to its end rests on what it paid; one cut short stays where it stood.
        if (lastSteps == spinning->totalRotations) Show(static_cast<float>(spinning->RestingDegrees()));
    }
}

// The wheel itself starts each spin from nothing and steps 30° at a time; the face starts where
// it rests, covers the same turns less what it stood at, and glides through each step over the
// pause that follows it, so it moves as the steps do — fast, then slowing — without jumping.
void SpiningWheelFace::Follow(const SpiningWheel& spinning) {
    const double now = GetEngine().Time().GameSeconds();
    if (!following || spinning.stepsTaken < lastSteps) {
        following = true;
        spinFrom = WithinTurn(shown);
        lastSteps = -1;
    }
    if (spinning.stepsTaken != lastSteps) {
        lastSteps = spinning.stepsTaken;
        stepSeconds = now;
    }
    const float resting = static_cast<float>(spinning.RestingDegrees());
    if (resting <= 0.f) return;
    const float pause = std::max(spinning.timeInterval, 1e-3f);
    const float within = std::clamp(static_cast<float>(now - stepSeconds) / pause, 0.f, 1.f);
    const float turned = std::min(resting, static_cast<float>(SpiningWheel::kStepDegrees) * (static_cast<float>(lastSteps) + within));
    Show(spinFrom + turned * (resting - spinFrom) / resting);
}

void SpiningWheelFace::Show(float degrees) {
    shown = degrees;
    GetTransform().SetLocalEulerAngles({0.f, 0.f, WithinTurn(degrees)});
    const int lit = SectorUnderPointer();
    for (size_t i = 0; i < sectors.size(); ++i)
        if (engine::Image* sector = sectors[i].Get()) sector->SetColor(static_cast<int>(i) == lit ? litTint : dimTint);
}

int SpiningWheelFace::SectorUnderPointer() const {
    // Sector i stands at the top once the face has turned (i + 1) × 60°; between two, the nearer.
    const int count = static_cast<int>(kTurn / kSectorDegrees);
    const int nearest = static_cast<int>(std::lround(WithinTurn(shown) / kSectorDegrees));
    return ((nearest - 1) % count + count) % count;
}

} // namespace game
