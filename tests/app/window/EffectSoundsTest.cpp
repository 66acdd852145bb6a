// The effects' sounds: every moment but a fall (which has the game's own) has a clip that can
// be heard, and none plays while the sound is switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/window/ClipSynth.h"
#include "app/window/EffectSounds.h"
#include "app/window/SoundPlayer.h"

using namespace desktop;

TEST(EffectSounds, EveryMomentButAFallHasAShortClipThatCanBeHeard) {
    for (const EffectCue cue : {EffectCue::CoinTaken, EffectCue::Checkpoint, EffectCue::Win, EffectCue::CoinLanded}) {
        const CueSound sound = EffectSounds::Of(cue);
        ASSERT_NE(sound.clip, nullptr) << static_cast<int>(cue);
        EXPECT_LE(sound.seconds, 1.f) << sound.clip << " is no short sound";
        const std::vector<float> samples = ClipSynth::Make(sound.clip, sound.seconds);
        float peak = 0.f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak * sound.volume, 0.05f) << sound.clip << " is silent";
        EXPECT_LE(peak, 1.f) << sound.clip;
        EXPECT_NE(samples, ClipSynth::Make("NoSuchClip", sound.seconds)) << sound.clip << " is only the unknown clip's blip";
    }
    EXPECT_EQ(EffectSounds::Of(EffectCue::Fall).clip, nullptr) << "the game's fall sound would play twice";
}

TEST(EffectSounds, TheCuesPlayOnlyWhileTheSoundIsSwitchedOn) {
    const std::vector<EffectCue> cues = {EffectCue::CoinTaken, EffectCue::Fall, EffectCue::Checkpoint};
    SoundPlayer player;   // not opened: it starts its voices all the same, silently
    EffectSounds::Play(cues, player, false);
    EXPECT_EQ(player.VoicesStarted(), 0u);
    EffectSounds::Play(cues, player, true);
    EXPECT_EQ(player.VoicesStarted(), 2u) << "one voice for the coin and one for the checkpoint";
}
