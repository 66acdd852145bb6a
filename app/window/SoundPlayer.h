// SoundPlayer: plays the engine's audio sources through SDL audio. It follows each source from
// frame to frame — a grown play count starts its clip over, a source that stopped falls
// silent — and mixes the voices on SDL's audio thread. No sound device is no error: it falls
// back to SDL's dummy driver, or runs silent.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace desktop {

class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Life: Open says in note which driver it got, or why it runs silent.
    void Open(std::string& note);
    void Close();
    [[nodiscard]] bool Audible() const { return device != 0; }

    // Frame: after the engine's Tick.
    void Sync(engine::Engine& engine);
    // A sound of the host's own, played once through to its end (the effects' chimes).
    void Cue(const std::string& clip, float seconds, float volume);
    // Voices started since the player was made, every source and cue counted.
    [[nodiscard]] uint64_t VoicesStarted() const { return starts; }

    // The mixer, also run by SDL's audio thread (under its lock).
    void Mix(float* out, int frames);

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;   // nullptr: free
        size_t position = 0;
        float volume = 1.f;
        bool loop = false;
        uint64_t serial = 0;   // which start this is, so a source knows its voice was taken
    };
    struct Follow {
        engine::Handle<engine::AudioSource> source;
        int playCount = 0;
        int voice = -1;       // index into voices, -1: none
        uint64_t serial = 0;  // the voice's start that is ours
        bool seen = false;    // found in this frame's walk
    };
    static constexpr int kVoices = 24;   // sounds at once; the oldest gives way

    void Walk(const engine::SceneObject& object);
    void Track(engine::AudioSource& source);
    [[nodiscard]] Voice* VoiceOf(Follow& f);
    void Lock() const;
    void Unlock() const;
    const std::vector<float>& Samples(const std::string& name, float seconds);
    int StartVoice(const std::vector<float>& samples, float volume, bool loop);

    uint32_t device = 0;
    bool silenced = false;   // the device is paused while the game is held
    std::array<Voice, kVoices> voices{};
    int nextVoice = 0;
    uint64_t starts = 0;
    std::vector<Follow> follows;
    std::map<std::string, std::unique_ptr<std::vector<float>>> clips;   // by name; made once, kept for the run
};

} // namespace desktop
