// SpiningWheel: the prize wheel of six 60° sectors. A spin turns it 49 to 59 steps of 30°,
// slowing towards the end, lands on a sector and pays that sector's coins.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"

namespace game {

class SpiningWheel : public engine::Component {
public:
    static constexpr const char* kPrizeFormat = "您获得 {0} 金币!";   // {0}: the coins paid
    static constexpr int kMinSteps = 49;
    static constexpr int kMaxSteps = 59;
    static constexpr int kStepDegrees = 30;
    static constexpr int kSectorDegrees = 60;     // six prizes round the wheel
    static constexpr float kFirstPause = 0.01f;   // seconds between steps at full speed
    static constexpr float kPauseGrowth = 0.01f;  // seconds added to the pause per slowing step
    static constexpr float kSlowingFrom = 0.7f;   // share of the steps run at full speed

    // Scene data (ours: the wheel's button, and the pop-up that shows the prize)
    engine::Handle<engine::Button> spinButton;            // not interactive while a spin runs
    engine::Handle<engine::SceneObject> panelPrize;
    engine::Handle<engine::Text> textPrize;               // the prize, "您获得 100 金币!"
    engine::Handle<engine::Text> textPrizeAmount;         // the bare number, read by the doubling button
    engine::Handle<engine::SceneObject> doubleOffer;      // the doubling button, offered again with each prize
    std::vector<engine::Handle<engine::Image>> sectorLights;   // the six sectors, 5 coins first; the one under the pointer lit
    glm::vec4 lightColor{1.f, 0.84f, 0.f, 1.f};           // rgba of the lit sector
    glm::vec4 darkColor{0.3f, 0.36f, 0.55f, 1.f};         // rgba of the others

    // State
    std::int32_t totalRotations = 0;   // steps of the current spin
    std::int32_t stepsTaken = 0;       // of them, so far
    std::int32_t finalAngle = 0;       // degrees
    float timeInterval = kFirstPause;  // seconds of the pause between steps
    std::int32_t totalReward = 0;      // coins of the last spin
    bool isSpinning = false;

    // Spinning
    void StartSpinning();                    // a random number of steps
    void StartSpinning(std::int32_t steps);  // exactly that many; refused while a spin runs
    // totalReward from finalAngle; an angle off the table leaves it as it is.
    void ShowSpinnigReward();
    // Degrees the current (or last) spin turns in all from its start, the closing step to a
    // sector's middle included: where it comes to rest and what it pays, known as it starts.
    [[nodiscard]] std::int32_t RestingDegrees() const;

    // Engine hooks
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Spin();
    void Stop();
    void LightSector();
};

} // namespace game
