#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/FrameTime.h"

namespace engine {

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.f, 1.f); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || IsDestroyed()) {
        // The sound switch turns sources off and the game plays them on regardless: expected,
        // so no warning, and one line a source is enough to trace a play that should have sounded.
        if (!refusalNoted) Log::Info("Can not play a disabled audio source ('" + GetObject().Name() + "')");
        refusalNoted = true;
        return;
    }
    playing = true;
    time = 0.0;
    ++playCount;
}

void AudioSource::Stop() {
    playing = false;
    time = 0.0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing) return;
    time += GetHost().Time().DeltaTime();
    const double length = clip ? std::max(0.f, clip->length) : 0.0;
    if (loop) {
        if (length > 0.0 && time >= length) time = std::fmod(time, length);
        return;
    }
    if (time >= length) Stop();
}

} // namespace engine
