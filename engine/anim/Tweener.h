// Tweener: value animations of one object's scale, rotation and image colour — each runs
// from the value it finds to a target over some seconds of game or real time, along an ease.
//
//   Tweener::On(badge).ScaleTo({1, 1, 1}, {0.4f, Ease::EaseOutBack, true});
//
// The tweener is a component of the animated object, so its animations live and die with it:
// deactivating or destroying the object ends them where they are, and nothing outside the
// object is touched.
#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

class SceneObject;

struct TweenTiming {
    float seconds = 1.f;            // from start to target; 0 or less lands at once
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;   // true: real time, so it also runs while the game is paused
};

class Tweener final : public Component {
public:
    // The object's tweener, added on first use.
    static Tweener& On(SceneObject& object);

    // Starting: each replaces a running animation of the same value on this object.
    void ScaleTo(const Vec3& target, const TweenTiming& timing);
    // Turns the local Euler angles (degrees) to the target, each axis on its own: a target of
    // 720 about one axis turns the object round twice from 0.
    void RotateTo(const Vec3& targetDegrees, const TweenTiming& timing);
    // The colour of the object's Image; without an Image nothing is animated.
    void ColorTo(const glm::vec4& target, const TweenTiming& timing);

    // Stopping: the values stay where they are.
    void Stop();
    [[nodiscard]] bool IsRunning() const { return scale || rotation || color; }

    // Hooks
    void Update() override;
    void OnDisable() override;   // the object went inactive: its animations end there

private:
    template <typename T>
    struct Track {
        T from, to;
        TweenTiming timing;
        float elapsed = 0.f;   // seconds of the track's own time
    };
    template <typename T>
    static Track<T> MakeTrack(const T& from, const T& to, const TweenTiming& timing);
    template <typename T>
    static float Advance(Track<T>& track, float gameDelta, float realDelta);

    std::optional<Track<Vec3>> scale;
    std::optional<Track<Vec3>> rotation;
    std::optional<Track<glm::vec4>> color;
};

} // namespace engine
