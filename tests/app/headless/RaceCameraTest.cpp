// The race camera on every shipped level: in each frame from the start to the results board the
// whole player's horse lies inside a portrait phone's view, low on the screen and large enough
// to read as a horse while it races — but for the short swing to the finishing view, which then
// keeps it large and, on the levels with a low view of their own, shows the sky over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/RaceRunner.h"
#include "app/window/HorseOnScreen.h"
#include "content/course/CoursePlan.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Tags.h"
#include "game/track/PlayerManager.h"
#include "support/ShippedLevels.h"

using namespace headless;
using namespace host;
using testing_support::LevelCase;
using testing_support::LevelCaseName;
using testing_support::ShippedLevels;

namespace {

constexpr int kPhoneWidth = 540, kPhoneHeight = 960;   // pixels of the phone the view is checked for
constexpr float kPortrait = static_cast<float>(kPhoneWidth) / kPhoneHeight;
// Below this a horse's head, legs and tail blur into one patch of coat.
constexpr float kReadableSide = 60.f;   // pixels, the smaller side of its box at the phone's size
// The drawn horse around its centre, in its own axes (metres): head and ears reach past the collider.
constexpr engine::Vec3 kHorseLow{-0.3f, -0.52f, -0.75f};
constexpr engine::Vec3 kHorseHigh{0.3f, 0.66f, 0.9f};
// After the finish the camera jumps to its finishing place and turns there, 5 x frame time of the
// way each frame: the horse may be out of view until the turn is nearly done.
constexpr float kSwingSeconds = 0.75f;
constexpr float kSkyShare = 0.3f;   // of the view's height above the horizon, in the low finishing view

struct FrameCheck {
    int frames = 0;           // checked
    int outside = 0;          // with some corner of the horse off the view
    int high = 0;             // racing with the horse's centre in the upper half
    std::string first;        // the first fault, said
    float smallest = 1e9f;    // pixels: the smaller side of the horse's box in the frame where it is least
    std::string smallestAt;   // when that was
    float finishedAt = -1.f;  // game seconds of the player's finish
    int settled = 0;          // finishing frames after the swing
    float settledSmallest = 1e9f;   // pixels, as smallest, in those frames
    float sky = 1.f;          // the least share of the view above the horizon in those frames
};

void Check(engine::Engine& engine, FrameCheck& check) {
    const game::GameManager& gm = game::GameManager::Instance();
    if (!gm.startPlaying && !gm.finished) return;
    engine::Camera* camera = engine::Camera::Main(engine);
    const auto players = engine.FindGameObjectsWithTag(game::Tags::playerTag);
    engine::SceneObject* horse = players.empty() ? nullptr : players.front();
    if (!camera || !horse || !horse->ActiveInHierarchy()) return;
    if (const auto* pm = horse->GetComponent<game::PlayerManager>(); pm && pm->isKilled) return;   // the rag doll stands in
    ++check.frames;
    const float now = static_cast<float>(engine.Time().GameSeconds());
    if (gm.finished && check.finishedAt < 0.f) check.finishedAt = now;
    const bool swinging = gm.finished && now - check.finishedAt < kSwingSeconds;
    const engine::Transform& t = horse->GetTransform();
    bool inside = true;
    engine::Vec3 low{1e9f}, top{-1e9f};   // of the corners in the viewport
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 local{corner & 1 ? kHorseHigh.x : kHorseLow.x, corner & 2 ? kHorseHigh.y : kHorseLow.y,
                                 corner & 4 ? kHorseHigh.z : kHorseLow.z};
        const engine::Vec3 v = camera->WorldToViewport(t.Position() + t.Rotation() * local, kPortrait);
        low = glm::min(low, v);
        top = glm::max(top, v);
        inside = inside && v.z > camera->NearClip() && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
    }
    const bool racing = gm.startPlaying && !gm.finished;
    const bool high = racing && camera->WorldToViewport(t.Position(), kPortrait).y > 0.5f;
    if (gm.finished && !swinging) {
        ++check.settled;
        if (const auto box = desktop::PlayerHorseBox(engine, kPhoneWidth, kPhoneHeight))
            check.settledSmallest = std::min(check.settledSmallest, box->Smaller());
        const engine::Transform& eye = camera->GetObject().GetTransform();
        engine::Vec3 level = eye.Forward();
        level.y = 0.f;
        if (glm::length(level) > 1e-3f) {
            const engine::Vec3 v = camera->WorldToViewport(eye.Position() + glm::normalize(level) * 1000.f, kPortrait);
            check.sky = std::min(check.sky, v.z > 0.f ? 1.f - std::clamp(v.y, 0.f, 1.f) : 0.f);
        } else {
            check.sky = 0.f;
        }
    }
    if (swinging) return;
    if (!inside) ++check.outside;
    if (high) ++check.high;
    if (const auto box = desktop::PlayerHorseBox(engine, kPhoneWidth, kPhoneHeight); racing && box && box->Smaller() < check.smallest) {
        check.smallest = box->Smaller();
        std::ostringstream out;
        out << "at " << engine.Time().GameSeconds() << " s, " << box->w << " x " << box->h << " px";
        check.smallestAt = out.str();
    }
    if ((!inside || high) && check.first.empty()) {
        std::ostringstream out;
        out << "at " << engine.Time().GameSeconds() << " s " << (racing ? "racing" : "finished") << ": horse "
            << (inside ? "high on the screen" : "not wholly in view") << ", across " << low.x << ".." << top.x
            << ", up " << low.y << ".." << top.y;
        check.first = out.str();
    }
}

class RaceCamera : public ::testing::TestWithParam<LevelCase> {
protected:
    RaceCamera() { engine::ProcessState::ResetAll(); engine::Log::SetStderrEnabled(false); }
    ~RaceCamera() override {
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
    }
};

} // namespace

TEST_P(RaceCamera, KeepsTheWholeHorseInViewAndLargeInEveryFrameOfTheRace) {
    FrameCheck check;
    RaceOptions o;
    o.set = GetParam().set;
    o.level = GetParam().level;
    o.seed = 7;
    o.bot = BotKind::Smart;
    o.onFrame = [&check](engine::Engine& engine) { Check(engine, check); };
    const RaceResult r = RunRace(o);
    // The free course has no finish: its run goes on, lap after lap, until the time is up.
    ASSERT_TRUE(r.finished || (o.set == "free" && !r.livesLost)) << "the race ended after " << r.simSeconds << " s without a finish";
    EXPECT_GT(check.frames, 60);
    EXPECT_EQ(check.outside, 0) << "of " << check.frames << " frames; first " << check.first;
    EXPECT_EQ(check.high, 0) << "of " << check.frames << " frames; first " << check.first;
    EXPECT_GE(check.smallest, kReadableSide) << check.smallestAt;
    if (!r.finished) return;
    EXPECT_GT(check.settled, 60) << "the board came too soon after the finish to see the finishing view";
    EXPECT_GE(check.settledSmallest, kReadableSide) << "after the finish";
    // Levels 2 to 4 of a set may ride the fixed view of levels 3 and 4 high over the horse after the
    // finish, which shows no sky; the others have a low view of their own.
    if (GetParam().level < 2 || GetParam().level > 4) {
        EXPECT_GE(check.sky, kSkyShare) << "of the view is sky after the finish";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RaceCamera, ::testing::ValuesIn(ShippedLevels()), LevelCaseName());
