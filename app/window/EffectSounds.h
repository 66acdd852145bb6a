// EffectSounds: the short sounds the host adds to its effects — a coin taken, a checkpoint, the
// win's confetti, a paid coin landing in the wallet — played only while the game's sound switch
// is on. A fall has the game's own sound already, so the host adds none to it.
#pragma once

#include <vector>

#include "app/window/EffectLayer.h"

namespace desktop {

class SoundPlayer;

struct CueSound {
    const char* clip = nullptr;   // the synthesised clip's name; none: the game plays its own
    float seconds = 0.f;          // of the clip
    float volume = 1.f;           // of the voice
};

class EffectSounds {
public:
    [[nodiscard]] static CueSound Of(EffectCue cue);
    // Starts the sound of each cue, in order, unless the switch is off.
    static void Play(const std::vector<EffectCue>& cues, SoundPlayer& player, bool soundOn);
};

} // namespace desktop
