#include "app/window/EffectSounds.h"

#include "app/window/SoundPlayer.h"

namespace desktop {

CueSound EffectSounds::Of(EffectCue cue) {
    switch (cue) {
        case EffectCue::CoinTaken: return {"CoinPick", 0.18f, 0.8f};
        case EffectCue::Checkpoint: return {"Checkpoint", 0.45f, 0.7f};
        case EffectCue::Win: return {"Cheer", 0.6f, 0.6f};
        // Up to eight land close together: each one quiet, so that they tinkle rather than clatter.
        case EffectCue::CoinLanded: return {"CoinLand", 0.08f, 0.35f};
        case EffectCue::Fall: return {};
    }
    return {};
}

void EffectSounds::Play(const std::vector<EffectCue>& cues, SoundPlayer& player, bool soundOn) {
    if (!soundOn) return;
    for (const EffectCue cue : cues)
        if (const CueSound sound = Of(cue); sound.clip) player.Cue(sound.clip, sound.seconds, sound.volume);
}

} // namespace desktop
