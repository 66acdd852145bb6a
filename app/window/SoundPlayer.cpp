/*
 * Turns the play state of the engine's audio sources into mixed stereo samples. Sync walks the
 * active objects of two scenes, and Track compares each source met with its record and starts,
 * updates or frees a voice. SDL's audio thread reaches Mix through Callback and adds the voices
 * up. Both threads use the voices, so while a device is open they change under its lock, whereas
 * the clip map and the follow records are left to the calling thread.
 */
#include "app/window/SoundPlayer.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "app/window/ClipSynth.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace desktop {

namespace {

constexpr float kMasterGain = 0.6f;   // headroom for several sounds at once

void Callback(void* user, Uint8* stream, int bytes) {
    // A frame is one float for each of two channels, 8 bytes, so a buffer of 4096 bytes asks for
    // 512 frames.
    static_cast<SoundPlayer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}

// ALSA's library prints its complaints straight to standard error while SDL looks for a device;
// the note says what came of the search, so the terminal is spared them meanwhile.
class StderrHeldBack {
public:
    StderrHeldBack() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        // Redirects only when the old descriptor was saved, since otherwise the destructor could
        // not bring standard error back.
        if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~StderrHeldBack() {
        // Flushed while the descriptor still leads to /dev/null, so that text buffered meanwhile
        // does not surface after the restore.
        std::fflush(stderr);
        if (saved < 0) return;
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    StderrHeldBack(const StderrHeldBack&) = delete;
    StderrHeldBack& operator=(const StderrHeldBack&) = delete;

private:
    int saved = -1;
};

} // namespace

SoundPlayer::~SoundPlayer() { Close(); }

void SoundPlayer::Open(std::string& note) {
    auto tryOpen = [&]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{}, got{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;   // about 12 ms a buffer
        want.callback = Callback;
        want.userdata = this;
        // With no changes allowed, SDL converts to the device's own format itself, so Mix can
        // count on stereo floats.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        // Gives back the subsystem reference taken above, so a failed attempt leaves nothing for
        // Close to undo.
        if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return device != 0;
    };
    StderrHeldBack quiet;
    if (!tryOpen()) {
        // Copied before the second attempt, which can overwrite SDL's error text.
        const std::string why = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpen()) {
            note = "no sound device (" + why + "); running silent";
            return;
        }
        note = "no sound device (" + why + "); sound goes to SDL's dummy driver";
    } else {
        note = std::string("sound through ") + SDL_GetCurrentAudioDriver();
    }
    // SDL opens a device paused; the callback runs only from here on.
    SDL_PauseAudioDevice(device, 0);
}

void SoundPlayer::Close() {
    if (device) {
        // Closing the device ends the callback, which is why the voices can be reset below without
        // the lock.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    silenced = false;
    follows.clear();
    voices = {};
}

// Clips are mono: each sample goes to both channels. A voice whose clip runs out is freed here,
// which VoiceOf later notices.
void SoundPlayer::Mix(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.f);
    for (Voice& v : voices) {
        if (!v.samples) continue;
        const std::vector<float>& s = *v.samples;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= s.size()) {
                // An empty clip is dropped even when looping, because going back to position 0
                // would read past its end.
                if (!v.loop || s.empty()) {
                    v.samples = nullptr;
                    break;
                }
                v.position = 0;
            }
            const float sample = s[v.position++] * v.volume * kMasterGain;
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
        }
    }
    // Sums can pass full scale: two voices at peak and volume 1 give 0.6 + 0.6 = 1.2, cut to 1.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

const std::vector<float>& SoundPlayer::Samples(const std::string& name, float seconds) {
    // The name alone is the key, so the first request settles the length. Voices keep bare
    // pointers to these vectors, which stay put as the map grows because each is held by its own
    // pointer.
    auto& slot = clips[name];
    if (!slot) slot = std::make_unique<std::vector<float>>(ClipSynth::Make(name, seconds));
    return *slot;
}

void SoundPlayer::Cue(const std::string& clip, float seconds, float volume) {
    // Synthesised before the lock is taken, so that the audio thread does not wait for it.
    const std::vector<float>& samples = Samples(clip, seconds);
    Lock();
    StartVoice(samples, volume, false);
    Unlock();
}

// Takes the first free slot, or with all 24 in use the one after the last taken over, wrapping
// from 23 to 0. Callers hold the lock.
int SoundPlayer::StartVoice(const std::vector<float>& samples, float volume, bool loop) {
    int index = -1;
    for (int i = 0; i < kVoices && index < 0; ++i)
        if (!voices[static_cast<size_t>(i)].samples) index = i;
    if (index < 0) index = nextVoice = (nextVoice + 1) % kVoices;
    // The new serial disowns whoever held the slot: a source that remembers serial 7 finds 8 there
    // and lets go.
    voices[static_cast<size_t>(index)] = {&samples, 0, volume, loop, ++starts};
    return index;
}

void SoundPlayer::Lock() const {
    if (device) SDL_LockAudioDevice(device);
}

void SoundPlayer::Unlock() const {
    if (device) SDL_UnlockAudioDevice(device);
}

// Gives the voice a source still owns, or null after clearing a stale index. Needs the lock, since
// Mix frees voices too.
SoundPlayer::Voice* SoundPlayer::VoiceOf(Follow& f) {
    if (f.voice < 0) return nullptr;
    Voice& v = voices[static_cast<size_t>(f.voice)];
    if (v.samples && v.serial == f.serial) return &v;
    f.voice = -1;   // it ended, or another sound took it over
    return nullptr;
}

void SoundPlayer::Sync(engine::Engine& engine) {
    // A phone's app falls silent under a full-screen ad and in the background, and its sounds go
    // on where they stood when it comes back.
    if (const bool held = engine.App().HoldsGame(); device && held != silenced) {
        SDL_PauseAudioDevice(device, held ? 1 : 0);
        silenced = held;
    }
    // Track sets the mark again on each source the walk meets; those left unmarked are silenced
    // below.
    for (Follow& f : follows) f.seen = false;
    for (const auto* scene : {&engine.ActiveScene(), &engine.SurvivingObjects()})
        for (const auto& root : scene->Roots()) Walk(*root);
    // A source that is gone, or was not met (inactive), has stopped.
    Lock();
    // Must come before the erase, as the record is all that ties a vanished source to its voice.
    for (Follow& f : follows)
        if (!f.seen || !f.source)
            if (Voice* v = VoiceOf(f)) v->samples = nullptr, f.voice = -1;
    Unlock();
    // A live source that was merely not met keeps its record, so its old play count does not start
    // the clip again when it returns.
    std::erase_if(follows, [](const Follow& f) { return !f.source; });
}

void SoundPlayer::Walk(const engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(c.get()); source && !c->IsDestroyed()) Track(*source);
    for (const auto& child : object.Children()) Walk(*child);
}

void SoundPlayer::Track(engine::AudioSource& source) {
    auto it = std::find_if(follows.begin(), follows.end(), [&](const Follow& f) { return f.source.Get() == &source; });
    if (it == follows.end()) {
        // A count of 0 lets a source that was already playing when first met start at once.
        follows.push_back({source, 0, -1, 0, false});
        it = follows.end() - 1;
    }
    Follow& f = *it;
    f.seen = true;
    // Made the first time a source is met, which is while its scene loads, not mid-race.
    const std::vector<float>* samples = source.Clip() ? &Samples(source.Clip()->name, source.Clip()->length) : nullptr;
    Lock();
    Voice* voice = VoiceOf(f);
    // A switched-off source is silent whatever it last played: the sound switch is its flag.
    const bool audible = source.IsActiveAndEnabled() && source.IsPlaying();
    // Several plays between two calls make one start: a count going from 2 to 5 starts the clip
    // once.
    if (source.PlayCount() > f.playCount && audible && samples) {
        if (voice) voice->samples = nullptr;
        f.voice = StartVoice(*samples, source.Volume(), source.Loop());
        // StartVoice has just raised starts and stamped the voice with it, so the two match under
        // the same lock.
        f.serial = starts;
        voice = &voices[static_cast<size_t>(f.voice)];
    } else if (!audible && voice) {
        voice->samples = nullptr;
        f.voice = -1;
        voice = nullptr;
    }
    if (voice) {
        // Copied on every call, so volume and loop changes reach a sound already playing.
        voice->volume = source.Volume();
        voice->loop = source.Loop();
    }
    Unlock();
    // Stored even when nothing started, so a play made while the source was switched off is not
    // caught up later.
    f.playCount = source.PlayCount();
}

} // namespace desktop
