#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool ByTime(const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }

} // namespace

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) clip = std::make_shared<const AnimationClip>();
    // One pass fires its events in time order; builders may list them in any order.
    if (!std::is_sorted(clip->events.begin(), clip->events.end(), ByTime)) {
        auto sorted = std::make_shared<AnimationClip>(*clip);
        std::stable_sort(sorted->events.begin(), sorted->events.end(), ByTime);
        clip = std::move(sorted);
    }
    if (const int index = Find(name); index >= 0) {
        if (index == current) WakeUp();   // what it slept through was the old clip's
        states[static_cast<size_t>(index)].clip = std::move(clip);
        if (index == current) StartState(index, 0.f);   // the clip under the play head changed
        return;
    }
    states.push_back(State{std::move(name), std::move(clip)});
}

bool Animator::HasState(std::string_view name) const { return Find(name) >= 0; }

int Animator::Find(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName) {
    const int index = Find(stateName);
    if (index < 0) {
        Play(stateName, 0.f);   // reports it
        return;
    }
    if (index != current) StartState(index, 0.f);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = Find(stateName);
    if (index < 0) {
        if (reportedStates.find(stateName) != reportedStates.end()) return;
        reportedStates.emplace(stateName);
        Log::Warning("Animator on '" + GetObject().Name() + "': state '" + std::string(stateName) +
                     "' could not be found.");
        return;
    }
    StartState(index, normalizedTime);
}

void Animator::StartState(int index, float normalizedTime) {
    WakeUp();   // the frames slept through belong to the state that was playing
    current = index;
    ++playSerial;
    startPending = true;
    atEnd = false;
    const AnimationClip& clip = *states[static_cast<size_t>(index)].clip;
    const double t = std::max(0.0, static_cast<double>(normalizedTime));
    if (clip.loop && clip.length > 0.f) {
        const double whole = std::floor(t);
        loops = static_cast<int64_t>(whole);
        clipTime = (t - whole) * clip.length;
    } else {
        loops = 0;
        clipTime = std::min(t, 1.0) * std::max(0.f, clip.length);
    }
}

void Animator::SetSpeed(float value) {
    WakeUp();   // the frames slept through ran at the old speed
    speed = std::max(0.f, value);
}

void Animator::SetSleepsFar(bool value) {
    if (!value) WakeUp();
    sleepsFar = value;
}

bool Animator::MaySleep() const {
    return sleepsFar && states[static_cast<size_t>(current)].clip->events.empty();
}

void Animator::WakeUp() {
    if (nap.Asleep()) GetHost().Service<PhysicsWorld>().Sleepers().Wake(nap);
}

// One frame slept through, as Advance would have played it; the clip fires no events.
void Animator::CatchUp(float gameDeltaSeconds) {
    if (atEnd) return;
    const double step = static_cast<double>(gameDeltaSeconds) * speed;
    if (step > 0.0) Walk(*states[static_cast<size_t>(current)].clip, step);
}

// The pose is the clip's at the play head, however the head got there.
void Animator::Woke() {
    if (current >= 0) ApplyPose(*states[static_cast<size_t>(current)].clip);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current >= 0 ? states[static_cast<size_t>(current)].name : none;
}

const AnimationClip* Animator::CurrentClip() const {
    return current >= 0 ? states[static_cast<size_t>(current)].clip.get() : nullptr;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return 0.f;
    if (clip->length <= 0.f) return atEnd ? 1.f : 0.f;
    return static_cast<float>(static_cast<double>(loops) + clipTime / clip->length);
}

bool Animator::IsPlaying(std::string_view stateName) const {
    return current >= 0 && !atEnd && states[static_cast<size_t>(current)].name == stateName;
}

void Animator::Advance(float gameDeltaSeconds) {
    if (current < 0 || atEnd || IsDestroyed() || !IsActiveAndEnabled()) return;
    if (MaySleep() && GetHost().Service<PhysicsWorld>().Sleepers().Dozes(*this, nap, GetTransform())) return;
    const double step = static_cast<double>(gameDeltaSeconds) * speed;
    if (step <= 0.0) return;

    // Only an event's handler can replace the state and with it the clip: a clip with events is
    // held for the whole step, one without is read where it stands.
    const std::shared_ptr<const AnimationClip>& stateClip = states[static_cast<size_t>(current)].clip;
    const std::shared_ptr<const AnimationClip> held = stateClip->events.empty() ? nullptr : stateClip;
    const AnimationClip* clip = held ? held.get() : stateClip.get();
    if (Walk(*clip, step)) ApplyPose(*clip);
}

// The step is walked pass by pass, so that a long frame over several loops fires each event
// once per loop. A pass boundary belongs to both passes: an event at the end fires in the pass
// that ends there, one at 0 in the pass that starts there.
bool Animator::Walk(const AnimationClip& clip, double step) {
    const double length = std::max(0.f, clip.length);
    const bool looping = clip.loop && length > 0.0;
    double from = clipTime;
    bool includeFrom = startPending;
    startPending = false;
    double remaining = step;
    for (;;) {
        const double to = std::min(from + remaining, length);
        remaining -= to - from;
        if (!clip.events.empty() && !FireEvents(clip, from, to, includeFrom)) return false;
        clipTime = to;
        if (to < length) break;
        if (!looping) {
            atEnd = true;
            break;
        }
        ++loops;
        clipTime = from = 0.0;
        includeFrom = true;
    }
    return true;
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    const double length = std::max(0.f, clip.length);
    const auto timeOf = [length](const AnimationEvent& e) { return std::clamp(static_cast<double>(e.time), 0.0, length); };
    // Events stand in time order: the pass starts at the first one not before it.
    const auto first = std::partition_point(clip.events.begin(), clip.events.end(),
                                            [&](const AnimationEvent& e) { return timeOf(e) < from; });
    if (first == clip.events.end() || timeOf(*first) > to) return true;
    const uint64_t serial = playSerial;
    std::optional<Handle<Animator>> self;   // taken before the first handler runs
    for (auto it = first; it != clip.events.end(); ++it) {
        const AnimationEvent& event = *it;
        const double t = timeOf(event);
        if (t < from || (t == from && !includeFrom)) continue;
        if (t > to) break;
        if (!self) self.emplace(*this);
        const bool heard = GetObject().SendMessage(event.message, event.argument);
        if (!*self) return false;
        if (!heard && reportedEvents.find(event.message) == reportedEvents.end()) {
            reportedEvents.insert(event.message);
            Log::Warning("Animation event '" + event.message + "' on '" + GetObject().Name() + "' has no receiver.");
        }
        if (playSerial != serial || IsDestroyed() || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::ApplyPose(const AnimationClip& clip) const {
    const float t = static_cast<float>(clipTime);
    for (const TransformTrack& track : clip.tracks) track.Apply(GetObject(), t);
}

void Animator::OnEnable() { GetHost().Service<AnimationSystem>().Register(*this); }
void Animator::OnDisable() {
    WakeUp();
    GetHost().Service<AnimationSystem>().Unregister(*this);
}

} // namespace engine
