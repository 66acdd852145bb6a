/*
 * Turns a prize wheel in timed steps and pays the coins of the sector it stops on. StartSpinning
 * resets the wheel, then Spin steps and slows it and hands over to Stop, which settles it on a
 * sector, looks up the prize, pays and frees the button. isSpinning guards the run from start to
 * end. Each spin starts from angle zero, so the step count alone decides the prize, and
 * RestingDegrees can tell it in advance.
 */
#include "game/progression/SpiningWheel.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/random/RandomGenerator.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/GameTool.h"

namespace game {

namespace {

struct Sector {
    std::int32_t angle;   // degrees the wheel stops at
    std::int32_t coins;
};

// The last entry is 360 and not 0 because Stop adds its closing step without wrapping: 59 steps
// turn 1770°, which is 330° within a turn, and 30 more make 360, paying 100.
constexpr Sector kSectors[] = {{60, 5}, {120, 15}, {180, 25}, {240, 35}, {300, 50}, {360, 100}};

} // namespace

void SpiningWheel::Start() {
    engine::Handle<SpiningWheel> self = *this;
    if (spinButton) spinButton->AddListener([self] { if (self) self->StartSpinning(); });
}

// A wheel hidden mid-spin loses its routine: the spin ends unpaid and the button works again.
void SpiningWheel::OnDisable() {
    if (!isSpinning) return;
    isSpinning = false;
    if (spinButton) spinButton->SetInteractable(true);
}

void SpiningWheel::StartSpinning() {
    if (isSpinning) return;
    StartSpinning(GetEngine().Random().Range(kMinSteps, kMaxSteps + 1));
}

void SpiningWheel::StartSpinning(std::int32_t steps) {
    // One spin at a time: a second would turn the same wheel twice and pay twice.
    if (isSpinning) return;
    isSpinning = true;
    if (spinButton) spinButton->SetInteractable(false);
    if (panelPrize) panelPrize->SetActive(false);
    GetTransform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    timeInterval = kFirstPause;
    totalRotations = steps;
    stepsTaken = 0;
    StartRoutine(Spin());
}

engine::Routine SpiningWheel::Spin() {
    // With 50 steps slowFrom is 35, so step indexes 36 to 49 each add 0.01 s and the last pause is
    // 0.15 s.
    const auto slowFrom = static_cast<std::int32_t>(std::lround(static_cast<float>(totalRotations) * kSlowingFrom));
    for (std::int32_t step = 0; step < totalRotations; ++step) {
        GetTransform().Rotate({0.f, 0.f, static_cast<float>(kStepDegrees)});
        stepsTaken = step + 1;
        LightSector();
        if (step > slowFrom) timeInterval += kPauseGrowth;
        co_await engine::WaitSeconds(timeInterval);
    }
    Stop();
}

void SpiningWheel::Stop() {
    const auto angle = static_cast<std::int32_t>(std::lround(GetTransform().LocalEulerAngles().z));
    finalAngle = (angle % 360 + 360) % 360;
    if (finalAngle % kSectorDegrees != 0) {
        GetTransform().Rotate({0.f, 0.f, static_cast<float>(kStepDegrees)});
        finalAngle += kStepDegrees;
        LightSector();
    }
    // Must come before AddCoin, which would otherwise pay the previous spin's totalReward.
    ShowSpinnigReward();
    // Paid here, once, as the wheel comes to rest.
    GameTool::AddCoin(totalReward);
    if (textPrize) textPrize->SetText(engine::Format(kPrizeFormat, totalReward));
    if (textPrizeAmount) textPrizeAmount->SetText(std::to_string(totalReward));
    if (doubleOffer) doubleOffer->SetActive(true);
    if (panelPrize) panelPrize->SetActive(true);
    isSpinning = false;
    if (spinButton) spinButton->SetInteractable(true);
}

std::int32_t SpiningWheel::RestingDegrees() const {
    const std::int32_t turned = totalRotations * kStepDegrees;
    // Rounds up to a whole sector, matching the closing step in Stop: 49 steps turn 1470°, and
    // (1470 + 59) / 60 × 60 gives 1500 in whole numbers.
    return (turned + kSectorDegrees - 1) / kSectorDegrees * kSectorDegrees;
}

void SpiningWheel::LightSector() {
    if (sectorLights.empty()) return;
    // A wheel between two sectors lights the one it is coming to.
    const auto angle = static_cast<std::int32_t>(std::lround(GetTransform().LocalEulerAngles().z));
    const std::int32_t degrees = (angle % 360 + 360) % 360;
    const auto count = static_cast<std::int32_t>(sectorLights.size());
    // At 90° this gives (90 + 30) / 60 − 1 = 1, the sector that rests at 120°. At 0° the −1 plus
    // count selects the last light.
    const std::int32_t lit = ((degrees + kStepDegrees) / kSectorDegrees - 1 + count) % count;
    for (std::int32_t i = 0; i < count; ++i)
        if (engine::Image* light = sectorLights[static_cast<size_t>(i)].Get()) light->SetColor(i == lit ? lightColor : darkColor);
}

void SpiningWheel::ShowSpinnigReward() {
    for (const Sector& sector : kSectors)
        if (sector.angle == finalAngle) totalReward = sector.coins;
}

} // namespace game
