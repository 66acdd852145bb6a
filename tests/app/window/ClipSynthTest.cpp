// ClipSynth: the desktop host's synthesised sound clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/window/ClipSynth.h"

using namespace desktop;

namespace {

// Takes absolute values, so a swing below zero counts as much as one above. An empty clip gives 0
// and so fails the audibility check.
float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

} // namespace

TEST(ClipSynth, EveryRaceSoundIsAudibleWithinRangeAndAsLongAsItsClip) {
    const struct { const char* name; float seconds; } clips[] = {
        {"RaceMusic", 16.f}, {"MenuMusic", 16.f}, {"Click", 0.08f}, {"Gallop", 0.35f}, {"Victory", 1.6f}, {"Defeat", 1.4f},
        {"Death", 0.6f},     {"Jump", 0.3f},   {"Land", 0.2f},    {"CoinCount", 0.15f}, {"Purchase", 0.5f},
        {"Hoof1", 0.1f},     {"Hoof4", 0.1f},  {"NoSuchClip", 0.2f}};
    for (const auto& c : clips) {
        // The table's last name has no sound of its own, yet must still give an audible clip of
        // the length asked.
        const std::vector<float> s = ClipSynth::Make(c.name, c.seconds);
        EXPECT_NEAR(static_cast<float>(s.size()) / kSampleRate, c.seconds, 0.01f) << c.name;
        EXPECT_GT(Peak(s), 0.05f) << c.name << " is silent";
        EXPECT_LE(Peak(s), 1.f) << c.name;
    }
}

TEST(ClipSynth, TheSameClipSoundsTheSameEachTimeAndTheMenuHasAMusicOfItsOwn) {
    // Exact equality, sample by sample: any noise in a clip must come out the same on each call.
    EXPECT_EQ(ClipSynth::Make("Land", 0.2f), ClipSynth::Make("Land", 0.2f));
    EXPECT_NE(ClipSynth::Make("MenuMusic", 16.f), ClipSynth::Make("RaceMusic", 16.f));
}
