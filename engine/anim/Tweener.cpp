/*
 * Runs up to three independent tracks on one object: scale, rotation and image colour. Starting
 * one records the value found at that moment as its origin; each Update then adds the frame's
 * time, writes the eased blend and drops the track once it reaches its target.
 */
#include "engine/anim/Tweener.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Image.h"

namespace engine {

// Reusing the one component lets a new animation replace the running one instead of two tweeners
// writing the same value.
Tweener& Tweener::On(SceneObject& object) {
    if (auto* existing = object.GetComponent<Tweener>()) return *existing;
    return object.AddComponent<Tweener>();
}

// Filled member by member: clang 14 cannot yet compile a braced aggregate of glm vectors here
// under the sanitizers (the fuzz build).
template <typename T>
Tweener::Track<T> Tweener::MakeTrack(const T& from, const T& to, const TweenTiming& timing) {
    // Elapsed stays at 0, so a replacement runs its full time from wherever the old track had got
    // to.
    Track<T> track;
    track.from = from;
    track.to = to;
    track.timing = timing;
    return track;
}

void Tweener::ScaleTo(const Vec3& target, const TweenTiming& timing) {
    scale = MakeTrack(GetTransform().LocalScale(), target, timing);
    if (timing.seconds <= 0.f) Update();
}

void Tweener::RotateTo(const Vec3& targetDegrees, const TweenTiming& timing) {
    rotation = MakeTrack(GetTransform().LocalEulerAngles(), targetDegrees, timing);
    if (timing.seconds <= 0.f) Update();
}

void Tweener::ColorTo(const glm::vec4& target, const TweenTiming& timing) {
    const auto* image = GetObject().GetComponent<Image>();
    if (!image) return;
    color = MakeTrack(image->Color(), target, timing);
    if (timing.seconds <= 0.f) Update();
}

void Tweener::Stop() {
    scale.reset();
    rotation.reset();
    color.reset();
}

void Tweener::OnDisable() { Stop(); }

template <typename T>
float Tweener::Advance(Track<T>& track, float gameDelta, float realDelta) {
    track.elapsed += track.timing.ignoreTimeScale ? realDelta : gameDelta;
    // Checked before the division, so a zero length counts as finished: 0.1 of 0.4 seconds gives
    // 0.25, 0 seconds gives 1.
    if (track.timing.seconds <= 0.f) return 1.f;
    return std::min(track.elapsed / track.timing.seconds, 1.f);
}

void Tweener::Update() {
    // A tween started inside this frame's Update walk has not waited a frame yet; it still
    // advances by this frame's time, as the first step of its run.
    const FrameTime& time = GetHost().Time();
    const float gameDelta = time.DeltaTime(), realDelta = time.UnscaledDeltaTime();
    if (scale) {
        const float t = Advance(*scale, gameDelta, realDelta);
        GetTransform().SetLocalScale(scale->from + (scale->to - scale->from) * Evaluate(scale->timing.ease, t));
        // Reset only after the write, which still reads the track.
        if (t >= 1.f) scale.reset();
    }
    if (rotation) {
        const float t = Advance(*rotation, gameDelta, realDelta);
        // Angles blend as plain numbers: from 0 to 720, an eased share of 0.25 gives 180.
        GetTransform().SetLocalEulerAngles(rotation->from + (rotation->to - rotation->from) * Evaluate(rotation->timing.ease, t));
        if (t >= 1.f) rotation.reset();
    }
    if (color) {
        // Looked up each frame, so the track ends if the Image has gone.
        auto* image = GetObject().GetComponent<Image>();
        const float t = Advance(*color, gameDelta, realDelta);
        if (image) image->SetColor(color->from + (color->to - color->from) * Evaluate(color->timing.ease, t));
        if (t >= 1.f || !image) color.reset();
    }
}

} // namespace engine
