// Dangers that announce themselves: each kind on a course carries its mark where it stands, no mark
// can be touched, and a door's lamps follow the door through a race on the engine's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/course/BuiltRouteFixture.h"
#include "content/course/CourseBuilder.h"
#include "content/course/DangerMarks.h"
#include "content/course/DoorSignal.h"
#include "content/look/DangerLook.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using Aspect = content::DoorSignal::Aspect;

const char* Named(Aspect a) {
    switch (a) {
        case Aspect::Stop: return "red";
        case Aspect::LiftingSoon: return "amber, lifting soon";
        case Aspect::Go: return "green";
        case Aspect::DroppingSoon: return "amber, dropping soon";
    }
    return "?";
}

class BuiltMarks : public course_tests::BuiltRouteFixture {
protected:
    static std::vector<SceneObject*> Named(SceneObject& level, std::string_view name) {
        std::vector<SceneObject*> found;
        Walk(level, [&](SceneObject& o) {
            if (o.Name() == name) found.push_back(&o);
        });
        return found;
    }
};

TEST_F(BuiltMarks, EveryDangerCarriesItsMarkAndNoMarkCanBeTouched) {
    SceneObject& level = Build(R"({"type":"jump"},{"type":"hurdle"},{"type":"door"},{"type":"stop"},
        {"type":"movers","length":10,"gap":[4,6],"jumpPads":[3],"pieces":[{"name":"Sack","at":8,"AnimationManager":{}},{"name":"BarDoor","at":9,"AnimationManager":{}}]})");
    const std::map<std::string_view, size_t> expected{
        {content::kDoorSignal, 2},     // the door step's and the movers' door
        {content::kGapEdge, 3},        // the jump's, the stop's and the movers' gaps
        {content::kPlatformPath, 1},
        {content::kPadArrows, 4},      // before the jump, the bale, the stop's far side, and the movers' pad
        {content::kHurdleBands, 3}};   // around the bale and across each door
    for (const auto& [name, count] : expected) {
        const auto marks = Named(level, name);
        EXPECT_EQ(marks.size(), count) << name;
        for (SceneObject* mark : marks)
            Walk(*mark, [&](SceneObject& o) {
                EXPECT_EQ(o.GetComponent<engine::BoxCollider>(), nullptr) << o.Name();
                EXPECT_EQ(o.GetComponent<engine::Rigidbody>(), nullptr) << o.Name();
                EXPECT_EQ(o.Tag(), "Untagged") << o.Name() << ": opponents and bots find dangers by their tags";
            });
    }
}

TEST_F(BuiltMarks, MarksStandAtTheirDangerOnATurnedTrack) {
    // After a right turn the track runs along +x: what lies ahead of a horse has the larger x.
    SceneObject& level = Build(R"({"type":"turn","direction":"right"},{"type":"door"},{"type":"jump","gap":2})");
    const auto doors = Named(level, "BarDoor");
    const auto signals = Named(level, content::kDoorSignal);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(signals.size(), 1u);
    const float doorX = doors[0]->GetTransform().Position().x;
    for (const auto& part : signals[0]->Children()) {
        const engine::Vec3 at = part->GetTransform().Position();
        EXPECT_LT(at.x, doorX) << part->Name() << " must stand in front of the door, on the side the horses come from";
        EXPECT_GT(at.x, doorX - 2.f) << part->Name();
    }

    // The gap's lips lie either side of it, on the ground, not over the gap.
    SceneObject* gap = nullptr;
    Walk(level, [&](SceneObject& o) {
        if (o.Tag() == game::Tags::deadPointTag && o.GetComponent<engine::BoxCollider>()->Size().x < 100.f) gap = &o;
    });
    ASSERT_NE(gap, nullptr);
    const float gapFrom = gap->GetTransform().Position().x - 1.f, gapTo = gap->GetTransform().Position().x + 1.f;
    const auto edges = Named(level, content::kGapEdge);
    ASSERT_EQ(edges.size(), 1u);
    const float nearX = edges[0]->FindChild("Near")->GetTransform().Position().x;
    const float farX = edges[0]->FindChild("Far")->GetTransform().Position().x;
    EXPECT_LT(nearX, gapFrom);
    EXPECT_GT(nearX, gapFrom - 0.5f);
    EXPECT_GT(farX, gapTo);
    EXPECT_LT(farX, gapTo + 0.5f);
}

// The shipped level 3 raced on the engine's clock: frame by frame the lamps say what the door
// itself does — red while it lies down, amber in the last moments before it lifts, green while it
// is up — measured against the door's own height, not against the reading behind the lamps.
class DoorInARace : public testing_support::EngineFixture {};

TEST_F(DoorInARace, TheDoorsLampsFollowTheDoorThroughTheRace) {
    engine::Engine& e = GetEngine();
    e.Store().SetInt(game::Strings::gameLevel, 3);
    content::RegisterScenes(e);
    e.LoadSceneNow(std::string(game::Strings::mainScene));
    Frame();
    auto* signal = e.FindObjectOfType<content::DoorSignal>();
    ASSERT_NE(signal, nullptr);
    SceneObject* door = signal->door ? &signal->door->GetObject() : nullptr;
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->Name(), "BarDoor");

    // The race starts as a player starts it, and the horse is held still in front of the door's run-in.
    if (SceneObject* close = e.Find("InstructionPanel/Close")) close->GetComponent<engine::Button>()->Press();
    RunSeconds(0.5);
    Tap();

    struct Sample {
        double t;
        float height;
        Aspect aspect;
        engine::Color lamp;
    };
    std::vector<Sample> samples;
    double t = 0.0;
    for (int i = 0; i < 60 * 14; ++i, t += kFrame) {   // more than two of its cycles
        Frame();
        samples.push_back({t, door->GetTransform().LocalPosition().y, signal->Shown(), signal->lamp->color});
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
                                                 [](const Sample& a, const Sample& b) { return a.height < b.height; });
    const float down = low->height, up = high->height;
    ASSERT_GT(up - down, 2.f) << "the door moves";

    auto untilMoves = [&](size_t i) -> double {   // seconds until the door leaves the height it rests at
        for (size_t j = i + 1; j < samples.size(); ++j)
            if (std::abs(samples[j].height - samples[i].height) > 1e-4f) return samples[j].t - samples[i].t;
        return 1e9;
    };
    constexpr double kEdge = 2.5 * kFrame;   // frames this close to a change may fall either side of it
    std::map<Aspect, int> seen;
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        const Sample& s = samples[i];
        const bool resting = std::abs(samples[i - 1].height - s.height) < 1e-4f && std::abs(samples[i + 1].height - s.height) < 1e-4f;
        const double left = untilMoves(i);
        if (left > 1e8) break;   // the trace ends before its next change: nothing to tell
        std::optional<Aspect> want;
        if (resting && s.height == down) {
            if (left < signal->warnSeconds - kEdge) want = Aspect::LiftingSoon;
            else if (left > signal->warnSeconds + kEdge) want = Aspect::Stop;
        } else if (resting && s.height == up) {
            if (left < signal->warnSeconds - kEdge) want = Aspect::DroppingSoon;
            else if (left > signal->warnSeconds + kEdge) want = Aspect::Go;
        } else if (!resting && samples[i + 1].height > s.height && samples[i - 1].height < s.height) {
            want = Aspect::Go;
        } else if (!resting && samples[i + 1].height < s.height && samples[i - 1].height > s.height) {
            want = Aspect::Stop;
        }
        if (!want) continue;
        ASSERT_STREQ(Named(s.aspect), Named(*want)) << "at " << s.t << " s, door at " << s.height;
        ++seen[s.aspect];
        const engine::Color lit = s.aspect == Aspect::Stop  ? content::danger::kStopLit
                                : s.aspect == Aspect::Go    ? content::danger::kGoLit
                                                            : content::danger::kReadyLit;
        ASSERT_EQ(s.lamp, lit) << "at " << s.t << " s";
    }
    for (const Aspect a : {Aspect::Stop, Aspect::LiftingSoon, Aspect::Go, Aspect::DroppingSoon})
        EXPECT_GT(seen[a], 10) << Named(a) << " shown for too few frames";
}

} // namespace
