// A bar door's lamps as the race camera shows them on a phone while the horse runs up to the door:
// already there, big enough to read, from 10 units out, and never a blot over the race's top rows
// of figures, names and bars that they pass under on their way down the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/headless/RaceRunner.h"
#include "content/course/DangerMarks.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Tags.h"

using namespace headless;

namespace {

constexpr int kPhoneWidth = 540, kPhoneHeight = 960;   // pixels
constexpr float kPortrait = static_cast<float>(kPhoneWidth) / kPhoneHeight;
constexpr float kHudRows = 0.22f;        // of the screen's height from its top: level, clock, coins, names, bars
constexpr float kReadFrom = 10.f;        // units from the horse to the door's lamps
constexpr float kReadablePixels = 8.f;   // across a lamp, at least, seen from there
constexpr float kCrowdingPixels = 28.f;  // across a lamp, at most, while it lies among the top rows

struct LampSight {
    bool seenFar = false;   // some frame with the horse about kReadFrom off had a lamp in view
    float farPixels = 0.f;  // the lamp's size across then
    float hudPixels = 0.f;  // the largest a lamp drew while its middle lay among the top rows
};

// A lamp's size across on the phone: its round body seen from the camera.
float PixelsAcross(const engine::Camera& camera, const engine::Vec3& at, float radius) {
    const engine::Transform& eye = camera.GetObject().GetTransform();
    const engine::Vec3 a = camera.WorldToViewport(at - eye.Up() * radius, kPortrait);
    const engine::Vec3 b = camera.WorldToViewport(at + eye.Up() * radius, kPortrait);
    return std::abs(b.y - a.y) * kPhoneHeight;
}

void Look(engine::Engine& engine, LampSight& sight) {
    if (!game::GameManager::Instance().startPlaying) return;
    engine::Camera* camera = engine::Camera::Main(engine);
    const auto players = engine.FindGameObjectsWithTag(game::Tags::playerTag);
    if (!camera || players.empty()) return;
    const engine::Vec3 horse = players.front()->GetTransform().Position();
    for (const char* name : {"LeftLamp", "RightLamp"}) {
        engine::SceneObject* lamp = engine.Find(name);
        if (!lamp) continue;
        const auto* body = lamp->GetComponent<engine::MeshRenderer>();
        const engine::Vec3 at = lamp->GetTransform().Position();
        const float radius = body ? body->Size().x / 2.f : 0.f;
        const engine::Vec3 v = camera->WorldToViewport(at, kPortrait);
        if (v.z <= camera->NearClip() || v.x < 0.f || v.x > 1.f || v.y < 0.f || v.y > 1.f) continue;
        const float pixels = PixelsAcross(*camera, at, radius);
        const float away = std::hypot(at.x - horse.x, at.z - horse.z);
        if (std::abs(away - kReadFrom) < 0.5f) {
            sight.seenFar = true;
            sight.farPixels = std::max(sight.farPixels, pixels);
        }
        if (v.y > 1.f - kHudRows) sight.hudPixels = std::max(sight.hudPixels, pixels);
    }
}

} // namespace

TEST(DoorLampView, ReadsFromTenUnitsOutAndStaysSmallUnderTheTopRows) {
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    LampSight sight;
    RaceOptions o;
    o.level = 3;   // the first door, the level whose instructions show the lamps' legend
    o.onFrame = [&sight](engine::Engine& engine) { Look(engine, sight); };
    const RaceResult r = RunRace(o);
    engine::Log::SetStderrEnabled(true);
    engine::ProcessState::ResetAll();
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(sight.seenFar) << "no lamp in view with the horse " << kReadFrom << " units off";
    EXPECT_GE(sight.farPixels, kReadablePixels) << "pixels across, " << kReadFrom << " units off";
    EXPECT_LE(sight.hudPixels, kCrowdingPixels) << "pixels across among the top rows";
}
