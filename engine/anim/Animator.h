// Animator: plays one of its named states (each a clip) on its object, fires the clip's
// events as messages to the object and writes the clip's transform tracks.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/physics/FarSleep.h"

namespace engine {

class Animator final : public Component, public Sleeper {
public:
    // States: added by the scene builder before the game plays them.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);   // replaces a state of that name
    [[nodiscard]] bool HasState(std::string_view name) const;

    // Playback
    // Starts the state from its beginning, unless it is the state already playing: then it
    // goes on where it is (the game asks for its running state every frame). An unknown
    // state changes nothing and is reported once per name.
    void Play(std::string_view stateName);
    // Always starts the state over, at normalizedTime (0 its start, 1 its end).
    void Play(std::string_view stateName, float normalizedTime);
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value);   // factor on game time; below 0 counts as 0 (playback runs forwards only)
    // A course piece's animator may sleep far from every horse while its clip fires no events:
    // its pose hangs on the play head alone, which it catches up on waking.
    void SetSleepsFar(bool value);

    // Queries
    [[nodiscard]] const std::string& CurrentState() const;   // empty before the first Play
    [[nodiscard]] const AnimationClip* CurrentClip() const;  // nullptr before the first Play
    // Whole loops played plus the fraction of the current one; 1 once a one-shot clip is over.
    [[nodiscard]] float NormalizedTime() const;
    // The state is current and still moving: a one-shot clip resting at its end is not playing.
    [[nodiscard]] bool IsPlaying(std::string_view stateName) const;

    // Frame: called by the animation system while the animator is live.
    void Advance(float gameDeltaSeconds);

    // Hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;   // its events in ascending time
    };

    [[nodiscard]] int Find(std::string_view name) const;
    void StartState(int index, float normalizedTime);
    // Fires the events of one pass that lie between from and to; false when a handler took
    // the animator over (another Play, disabled, destroyed) and the rest of the step is void.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    // Moves the play head on by step seconds, pass by pass, firing the clip's events on the way;
    // false when a handler took the animator over.
    bool Walk(const AnimationClip& clip, double step);
    void ApplyPose(const AnimationClip& clip) const;
    [[nodiscard]] bool MaySleep() const;
    void WakeUp();
    void CatchUp(float gameDeltaSeconds) override;
    void Woke() override;

    std::vector<State> states;
    int current = -1;              // index into states; -1: nothing is playing
    double clipTime = 0.0;         // seconds into the current pass, 0 .. length
    int64_t loops = 0;             // passes completed by a looping clip
    bool startPending = false;     // the first step after Play also takes events at its start time
    bool atEnd = false;            // a one-shot clip reached its end and holds there
    float speed = 1.f;             // factor on game time
    uint64_t playSerial = 0;       // grows with each start, so an event step sees a Play made by its handler
    bool sleepsFar = false;
    Nap nap;
    std::set<std::string, std::less<>> reportedStates;   // unknown states already logged
    std::set<std::string, std::less<>> reportedEvents;   // events without a receiver already logged
};

} // namespace engine
