// AudioSource: a component that plays a clip. Headless it only keeps the playing state;
// the desktop host reads the sources and makes the sound.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    // Setup
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);   // clamped to 0 .. 1
    [[nodiscard]] bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Playback
    // Starts the clip from its beginning, also over a play in progress. A disabled source (or
    // one on an inactive object) stays silent; its first refused play is an info line.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] float Time() const { return static_cast<float>(time); }   // seconds into the clip

    // For hosts and tests: plays that started, so far. A host that saw a smaller count last
    // frame knows the sound started over, even when it was already playing.
    [[nodiscard]] int PlayCount() const { return playCount; }

    // Hooks
    void OnEnable() override;    // plays when play-on-awake is set, as each enabling wakes it
    void OnDisable() override;   // stops
    void Update() override;      // a one-shot stops at its clip's end (game time); a loop goes on until stopped

private:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.f;          // 0 silent .. 1 full
    bool playOnAwake = false;
    bool playing = false;
    double time = 0.0;           // seconds of game time into the clip
    int playCount = 0;
    bool refusalNoted = false;   // a refused play was logged already
};

} // namespace engine
