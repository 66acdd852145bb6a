// Cost of one frame's animation step for a race: three horses whose run clips fire foot-step
// events, and a course's worth of obstacles whose clips move them by transform tracks.
#include "bench/support/BenchEngine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int horses = 3;
constexpr int obstacles = 50;   // swinging, sliding and turning pieces of a long course
constexpr float frameSeconds = 1.f / 60.f;

// Listens for the four event names the sprint clip carries, so the names here and in that clip
// must stay the same; the handler only counts, which keeps its own cost small.
struct FootSteps : engine::Component {
    FootSteps() {
        for (const char* name : {"FirstFootStep", "SecondFootStep", "ThirdFootStep", "ForthFootStep"})
            BindMessage(name, [this](const std::string&) { ++steps; });
    }
    int steps = 0;
};

void AnimationAdvance(benchmark::State& state) {
    {
        bench::BenchEngine bench("anim");
        engine::Engine& engine = *bench.engine;

        // A 0.6 s loop is 36 frames of 1/60 s, so four events per loop leave most measured frames
        // without one.
        auto sprint = std::make_shared<engine::AnimationClip>();
        sprint->length = 0.6f;
        sprint->loop = true;
        sprint->events = {{0.1f, "FirstFootStep", ""}, {0.25f, "SecondFootStep", ""},
                          {0.4f, "ThirdFootStep", ""}, {0.55f, "ForthFootStep", ""}};
        auto swing = std::make_shared<engine::AnimationClip>();
        swing->length = 2.f;
        swing->loop = true;
        engine::TransformTrack track;
        // The last key repeats the first, in position and angle, so the loop closes without a
        // jump.
        track.position = {{0.f, {-2, 0, 0}}, {1.f, {2, 0, 0}}, {2.f, {-2, 0, 0}}};
        track.eulerAngles = {{0.f, {0, 0, -40}}, {1.f, {0, 0, 40}}, {2.f, {0, 0, -40}}};
        swing->tracks = {track};

        for (int i = 0; i < horses; ++i) {
            engine::SceneObject& horse = engine.CreateObject("horse");
            horse.AddComponent<FootSteps>();
            auto& animator = horse.AddComponent<engine::Animator>();
            animator.AddState("Sprint", sprint);
            animator.Play("Sprint");
        }
        for (int i = 0; i < obstacles; ++i) {
            auto& animator = engine.CreateObject("Pendulum").AddComponent<engine::Animator>();
            animator.AddState("PendulumLeftRightAnim", swing);
            // Spreads the start offsets from 0 to 0.98, with i = 25 giving 0.5; without the cast,
            // integer division would make them all 0.
            animator.Play("PendulumLeftRightAnim", static_cast<float>(i) / obstacles);
        }

        // Only this call is timed, as the scene is built before the loop starts.
        for (auto _ : state) engine.Animation().Advance(frameSeconds);
    }
}

} // namespace

// The reported time covers all 53 animators together, not one of them.
BENCHMARK(AnimationAdvance)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
