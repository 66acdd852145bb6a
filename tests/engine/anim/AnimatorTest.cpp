// The animator: which state plays, when clip events fire, and how it survives its own handlers.
#include <gmock/gmock.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

// Clips are built in memory, added to an Animator as named states, and played by stepping the
// engine in frames of a chosen length. An event that falls inside a step is sent as a message to
// the components on the animator's own object, so a Listener there writes it to the journal it
// shares with the fixture. The tests then read that journal, the log, the normalized time or the
// moved transforms. Handlers have to be bound before the frame that fires the event, or the event
// goes unheard. Most frame lengths are binary fractions, so sums such as 8 × 0.125 are exact.
std::shared_ptr<const AnimationClip> MakeClip(std::string name, float length, bool loop,
                                              std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

// Writes each message it hears as "name" or "name:argument".
struct Listener : Component {
    explicit Listener(Journal journal) : journal(std::move(journal)) {}
    void Hear(const std::string& name) {
        // The name is copied into the handler because the reference ends with this call, while the
        // handler runs in later frames.
        BindMessage(name, [this, name](const std::string& argument) {
            journal->push_back(argument.empty() ? name : name + ":" + argument);
        });
    }
    // Counts exact entries, so an event that came with an argument, written as "A:one", is not
    // counted under "A".
    [[nodiscard]] int Heard(const std::string& name) const {
        return static_cast<int>(std::count(journal->begin(), journal->end(), name));
    }
    Journal journal;
};

// Asks for its running state every frame, as the game's horses do.
struct Runner : Component {
    // Has to be set before the first frame, since Update uses it unchecked.
    Animator* animator = nullptr;
    void Update() override { animator->Play("Sprint"); }
};

} // namespace

// The members are initialised in the order they are declared: the journal comes before the
// listener that takes it, and the horse before the two components added to it. Both sit on the
// same object because that is where clip events are delivered.
class Animators : public EngineFixture {
protected:
    Journal journal = MakeJournal();
    SceneObject& horse = GetEngine().CreateObject("horse");
    Animator& animator = horse.AddComponent<Animator>();
    Listener& listener = horse.AddComponent<Listener>(journal);
};

// --- events -------------------------------------------------------------------------------

struct EventCase {
    const char* name;
    float length;         // clip seconds
    bool loop;
    float eventTime;      // clip seconds
    // Scales frame time into clip time: 16 frames of 0.125 s are 2 s, which at speed 2 cover 4 s
    // of clip.
    float speed;
    double frameSeconds;
    int frames;
    // How often the playhead meets eventTime over the whole run, counting a meeting at the very
    // end of the last frame.
    int expectedFires;
};

class AnimatorEvents : public Animators, public ::testing::WithParamInterface<EventCase> {};

// Each case plays one clip with a single event. The listener is bound before Play and the count is
// read only after all the frames, so a case with one long frame checks that no pass inside it is
// lost or counted twice.
TEST_P(AnimatorEvents, FireOncePerPassOfTheirTimeAndFollowTheSpeed) {
    const EventCase& c = GetParam();
    animator.AddState("S", MakeClip("s", c.length, c.loop, {{c.eventTime, "Step", ""}}));
    animator.SetSpeed(c.speed);
    listener.Hear("Step");
    animator.Play("S");
    Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(listener.Heard("Step"), c.expectedFires);
}

// The expected counts follow from clip time. At speed 10 one 0.25 s frame covers 2.5 s of a 0.5 s
// loop, so the event at 0.25 fires in each of five passes. In the last case the second frame would
// run from 0.25 to 0.5 but the clip ends at 0.3: the end event fires there, and the two frames
// left add nothing.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorEvents,
    ::testing::Values(
        EventCase{"speed_1", 1.f, true, 0.5f, 1.f, 0.125, 16, 2},
        EventCase{"speed_2", 1.f, true, 0.5f, 2.f, 0.125, 16, 4},
        EventCase{"speed_half", 1.f, true, 0.5f, 0.5f, 0.125, 16, 1},
        EventCase{"speed_0", 1.f, true, 0.5f, 0.f, 0.125, 16, 0},
        EventCase{"frames_that_land_exactly_on_the_event", 0.5f, true, 0.25f, 1.f, 0.25, 8, 4},
        // 0.25 s over a 0.125 s loop: passes start at 0, 0.125 and, at the frame's very end, 0.25
        EventCase{"one_frame_over_two_loops_mid_clip", 0.125f, true, 0.0625f, 1.f, 0.25, 1, 2},
        EventCase{"one_frame_over_two_loops_at_the_loop_end", 0.125f, true, 0.125f, 1.f, 0.25, 1, 2},
        EventCase{"one_frame_over_two_loops_at_the_loop_start", 0.125f, true, 0.f, 1.f, 0.25, 1, 3},
        EventCase{"many_loops_in_one_frame_by_speed", 0.5f, true, 0.25f, 10.f, 0.25, 1, 5},
        EventCase{"one_shot_fires_once_and_holds", 0.5f, false, 0.25f, 1.f, 0.125, 16, 1},
        EventCase{"one_shot_event_at_exactly_its_end", 0.5f, false, 0.5f, 1.f, 0.125, 16, 1},
        EventCase{"one_shot_end_reached_inside_a_frame", 0.3f, false, 0.3f, 1.f, 0.25, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Animators, EventsOfOneStepFireInTimeOrderWithTheirArguments) {
    // The events are listed out of time order on purpose. One frame of 0.25 s passes 0.1 and 0.2
    // but not 0.9, so A comes before B and C stays silent.
    animator.AddState("S", MakeClip("s", 1.f, false, {{0.2f, "B", "two"}, {0.1f, "A", "one"}, {0.9f, "C", ""}}));
    for (const char* name : {"A", "B", "C"}) listener.Hear(name);
    animator.Play("S");
    Frame(0.25);
    EXPECT_THAT(*journal, ElementsAre("A:one", "B:two"));
}

TEST_F(Animators, AnEventNobodyHearsIsReportedOnce) {
    animator.AddState("S", MakeClip("s", 0.25f, true, {{0.125f, "Nobody", ""}}));
    animator.Play("S");
    // One second over a 0.25 s loop passes the event four times, yet the log holds a single entry.
    Frames(8, 0.125);
    EXPECT_EQ(log->Count("'Nobody'"), 1);
}

// --- which state plays ------------------------------------------------------------------------

TEST_F(Animators, PlayOfTheRunningStateKeepsItsTimeWhilePlayOfAnotherStartsItOver) {
    animator.AddState("Sprint", MakeClip("sprint", 1.f, true));
    animator.AddState("Idle", MakeClip("idle", 1.f, true));
    animator.Play("Sprint");
    Frames(2, 0.25);
    // Sprint is already running, so this call must leave its 0.5 s alone.
    animator.Play("Sprint");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    Frames(3, 0.25);
    // The normalized time of a loop keeps counting past 1: 0.5 s before the second Play and 0.75 s
    // after it, over a 1 s clip.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.25f);   // a loop and a quarter

    animator.Play("Idle");
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.f);
    Frame(0.25);
    // A state that was left does not remember where it was: Sprint had reached 1.25 and begins
    // again at 0.
    animator.Play("Sprint");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.f);

    Frame(0.25);
    animator.Play("Sprint", 0.f);   // an explicit time always starts over
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.f);
    animator.Play("Sprint", 0.75f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
}

// Runner calls Play without a time in each Update. If that restarted the clip, the playhead would
// stay near zero and not reach the event at 0.25 s; as it keeps running, 2 s over a 0.5 s loop
// give four steps.
TEST_F(Animators, AskingForTheRunningStateEveryFrameLetsItsFootStepsFire) {
    animator.AddState("Sprint", MakeClip("sprint", 0.5f, true, {{0.25f, "FootSteps", ""}}));
    horse.AddComponent<Runner>().animator = &animator;
    listener.Hear("FootSteps");
    RunSeconds(2.0);
    EXPECT_EQ(listener.Heard("FootSteps"), 4);
}

// A refused Play leaves both the state and its time as they were, even when a start time is
// passed, as with Trot. The log is limited per name: three calls for Gallop make one entry, and
// Trot still gets its own.
TEST_F(Animators, AnUnknownStateChangesNothingAndIsReportedOncePerName) {
    animator.AddState("Idle", MakeClip("idle", 1.f, true));
    animator.Play("Idle");
    Frame(0.25);
    for (int i = 0; i < 3; ++i) animator.Play("Gallop");
    animator.Play("Trot", 0.f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_EQ(log->Count("'Gallop'"), 1);
    EXPECT_EQ(log->Count("'Trot'"), 1);
    EXPECT_TRUE(animator.HasState("Idle"));
    EXPECT_FALSE(animator.HasState("Gallop"));
}

TEST_F(Animators, AOneShotRestsAtItsEndAndIsNoLongerPlaying) {
    animator.AddState("Jump", MakeClip("jump", 0.5f, false));
    animator.Play("Jump");
    Frame(0.25);
    EXPECT_TRUE(animator.IsPlaying("Jump"));
    EXPECT_FALSE(animator.IsPlaying("Idle"));
    // The clip would stand at 1.25 s by now, but a one-shot is held at its 0.5 s end, which is
    // normalized time 1. It remains the current state although IsPlaying is false.
    Frames(4, 0.25);
    EXPECT_FALSE(animator.IsPlaying("Jump"));
    EXPECT_EQ(animator.CurrentState(), "Jump");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.f);
}

// --- handlers that act on the animator ---------------------------------------------------------

TEST_F(Animators, AHandlerThatPlaysAnotherStateEndsTheStepOfTheOldOne) {
    animator.AddState("Jump", MakeClip("jump", 0.5f, false, {{0.25f, "AfterJump", ""}, {0.375f, "Late", ""}}));
    animator.AddState("Idle", MakeClip("idle", 1.f, true, {{0.f, "IdleStart", ""}}));
    listener.BindMessage("AfterJump", [this](const std::string&) {
        journal->push_back("AfterJump");
        animator.Play("Idle");
    });
    listener.Hear("Late");
    listener.Hear("IdleStart");
    animator.SetSpeed(2.f);   // one frame crosses both jump events
    animator.Play("Jump");
    Frame(0.25);
    EXPECT_THAT(*journal, ElementsAre("AfterJump"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Two frames at speed 2 move Idle by exactly its 1 s length: the first fires the event at 0,
    // and the second lands on the loop end, where the next pass begins and fires it again.
    Frames(2, 0.25);
    EXPECT_THAT(*journal, ElementsAre("AfterJump", "IdleStart", "IdleStart"));   // idle loops once
}

// Each 0.25 s frame reaches 0.125, where the handler sends the clip back to 0. The rest of that
// step is given up, so the event at 0.2 is not met although the frame was long enough, and three
// frames give exactly three restarts.
TEST_F(Animators, AHandlerThatRestartsItsOwnStateStartsItOverNextFrame) {
    animator.AddState("S", MakeClip("s", 1.f, true, {{0.125f, "Again", ""}, {0.2f, "Never", ""}}));
    listener.BindMessage("Again", [this](const std::string&) {
        journal->push_back("Again");
        animator.Play("S", 0.f);
    });
    listener.Hear("Never");
    animator.Play("S");
    Frames(3, 0.25);
    EXPECT_THAT(*journal, ElementsAre("Again", "Again", "Again"));
}

// The first animator's event disables its own animator and the second, and destroys the third
// object, all while the engine is walking its list of animators. The walk has to survive this and
// must not advance an animator that was disabled before its turn.
TEST_F(Animators, HandlersMayDisableOrDestroyAnimatorsWhileTheyAreWalked) {
    SceneObject& other = GetEngine().CreateObject("other");
    Animator& second = other.AddComponent<Animator>();
    SceneObject& third = GetEngine().CreateObject("third");
    Animator& last = third.AddComponent<Animator>();
    second.AddState("S", MakeClip("s", 1.f, true));
    last.AddState("S", MakeClip("s", 1.f, true));
    animator.AddState("S", MakeClip("s", 1.f, true, {{0.125f, "Cut", ""}, {0.2f, "Never", ""}}));
    listener.BindMessage("Cut", [&](const std::string&) {
        journal->push_back("Cut");
        animator.SetEnabled(false);
        second.SetEnabled(false);
        GetEngine().Destroy(third);
    });
    listener.Hear("Never");
    for (Animator* a : {&animator, &second, &last}) a->Play("S");
    // Taken before the frame, because the plain reference is no longer usable once the object is
    // destroyed.
    Handle<Animator> lastHandle = last;

    Frame(0.25);
    EXPECT_THAT(*journal, ElementsAre("Cut"));
    // Disabled before its turn, the second animator did not advance even in this frame.
    EXPECT_FLOAT_EQ(second.NormalizedTime(), 0.f);
    EXPECT_FALSE(lastHandle);
    // Two of the three animators still exist but are disabled, so the count covers only those that
    // can run.
    EXPECT_EQ(GetEngine().Animation().Count(), 0);
}

// --- enabled -----------------------------------------------------------------------------------

TEST_F(Animators, ADisabledOrHiddenAnimatorStandsStillAndGoesOnWhenBack) {
    animator.AddState("S", MakeClip("s", 1.f, true, {{0.5f, "Step", ""}}));
    listener.Hear("Step");
    animator.Play("S");
    Frame(0.25);
    animator.SetEnabled(false);
    Frames(4, 0.25);
    // Hidden before it is enabled again, so no frame runs with the animator both enabled and
    // active.
    horse.SetActive(false);
    animator.SetEnabled(true);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_EQ(listener.Heard("Step"), 0);

    horse.SetActive(true);
    // The time stood at 0.25 through both pauses, so this one frame reaches the event at exactly
    // 0.5.
    Frame(0.25);
    EXPECT_EQ(listener.Heard("Step"), 1);
}

// --- transform tracks ----------------------------------------------------------------------------

TEST_F(Animators, TransformTracksMoveTheirTargetAndLeaveOtherPartsAlone) {
    SceneObject& door = horse.CreateChild("Frame").CreateChild("Door");
    door.GetTransform().SetLocalScale(Vec3{2.f});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "swing";
    clip->length = 1.f;
    clip->loop = false;
    TransformTrack track;
    // The path is followed from the animator's own object, here horse to Frame to Door.
    track.path = "Frame/Door";
    track.position = {{0.f, {0, 0, 0}}, {1.f, {0, 0, 4}}};
    track.eulerAngles = {{0.5f, {0, 0, 0}}, {1.f, {0, 180, 0}}};   // still for the first half
    clip->tracks = {track};
    animator.AddState("Swing", clip);
    animator.Play("Swing");

    Frame(0.25);
    const Transform& t = door.GetTransform();
    // A quarter of the way from z 0 to z 4. The rotation's first key is at 0.5 s, and before it
    // the track holds that key's value.
    EXPECT_TRUE(math::Approximately(t.LocalPosition(), Vec3{0, 0, 1}));
    EXPECT_TRUE(math::Approximately(t.LocalRotation(), math::Identity()));
    Frames(2, 0.25);
    // At 0.75 s the position is three quarters along, z 3, while the rotation is halfway between
    // its keys at 0.5 and 1, which gives 90 degrees.
    EXPECT_TRUE(math::Approximately(t.LocalPosition(), Vec3{0, 0, 3}));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.f, 1e-3f);
    Frames(4, 0.25);
    EXPECT_TRUE(math::Approximately(t.LocalPosition(), Vec3{0, 0, 4}));   // held at the end
    EXPECT_NEAR(t.LocalEulerAngles().y, 180.f, 1e-3f);
    // The clip keys no scale, so the scale set beforehand has to remain.
    EXPECT_EQ(t.LocalScale(), Vec3{2.f});
    EXPECT_EQ(horse.GetTransform().LocalPosition(), Vec3{0.f});
}

// The keys 0 and 360 describe the same rotation, so blending them as rotations would leave the
// horse still. The angles themselves have to be interpolated: each quarter second adds 90 degrees,
// turning forward to right, back, left and front again. The track sets no path and turns the
// animator's own object.
TEST_F(Animators, ALoopingSpinTrackTurnsAllTheWayRound) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.f;
    clip->loop = true;
    TransformTrack spin;
    spin.eulerAngles = {{0.f, {0, 0, 0}}, {1.f, {0, 360, 0}}};
    clip->tracks = {spin};
    animator.AddState("Spin", clip);
    animator.Play("Spin");
    Vec3 forward[4];
    for (Vec3& f : forward) {
        Frame(0.25);
        f = horse.GetTransform().Forward();
    }
    EXPECT_TRUE(math::Approximately(forward[0], math::kRight));
    EXPECT_TRUE(math::Approximately(forward[1], -math::kForward));
    EXPECT_TRUE(math::Approximately(forward[2], -math::kRight));
    EXPECT_TRUE(math::Approximately(forward[3], math::kForward));
}
