// The desktop host's own making: the synthesised clips and the box horse's gallop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/ClipSynth.h"
#include "app/desktop/HorseModel.h"

using namespace desktop;

namespace {

// The largest distance from zero, so a swing below zero counts as much as one above. An empty clip
// gives 0, which the audibility check then refuses.
float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

} // namespace

TEST(ClipSynth, EveryRaceSoundIsAudibleWithinRangeAndAsLongAsItsClip) {
    const struct { const char* name; float seconds; } clips[] = {
        {"RaceMusic", 16.f}, {"Click", 0.08f}, {"Gallop", 0.35f}, {"Victory", 1.6f}, {"Defeat", 1.4f},
        {"Death", 0.6f},     {"Jump", 0.3f},   {"Land", 0.2f},    {"CoinCount", 0.15f}, {"Purchase", 0.5f},
        {"Hoof1", 0.1f},     {"Hoof4", 0.1f},  {"NoSuchClip", 0.2f}};
    for (const auto& c : clips) {
        const std::vector<float> s = ClipSynth::Make(c.name, c.seconds);
        // Samples divided by the sample rate give seconds; the hundredth of a second allows for a
        // length that is not a whole number of samples.
        EXPECT_NEAR(static_cast<float>(s.size()) / kSampleRate, c.seconds, 0.01f) << c.name;
        EXPECT_GT(Peak(s), 0.05f) << c.name << " is silent";
        EXPECT_LE(Peak(s), 1.f) << c.name;
    }
}

TEST(ClipSynth, TheSameClipSoundsTheSameEachTime) {
    // The floats are compared exactly, so any noise in a clip has to come out identical on every
    // call.
    EXPECT_EQ(ClipSynth::Make("Land", 0.2f), ClipSynth::Make("Land", 0.2f));
}

TEST(HorseModel, LegsSwingOnlyWhileGallopingAndFoldInAJump) {
    for (int leg = 0; leg < 4; ++leg) {
        EXPECT_EQ(HorseModel::LegSwingDegrees(HorsePose::Stand, leg, 0.3f), 0.f);
        float low = 1e9f, high = -1e9f;
        // Twenty steps, from 0 to 0.95, find each leg's extremes wherever in the stride they fall.
        for (int i = 0; i < 20; ++i) {
            const float a = HorseModel::LegSwingDegrees(HorsePose::Gallop, leg, static_cast<float>(i) / 20.f);
            low = std::min(low, a), high = std::max(high, a);
        }
        EXPECT_GT(high - low, 40.f) << "leg " << leg << " hardly moves in a stride";
    }
    // Opposite signs mean that legs 0 and 3 fold in opposite directions.
    EXPECT_LT(HorseModel::LegSwingDegrees(HorsePose::Jump, 0, 0.f), 0.f);
    EXPECT_GT(HorseModel::LegSwingDegrees(HorsePose::Jump, 3, 0.f), 0.f);
}

TEST(HorseModel, StandingHorseKeepsItsHoovesOnTheGroundUnderItsBox) {
    float lowest = 1e9f;
    for (const HorsePart& part : HorseModel::Posed(HorsePose::Stand, 0.f))
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    // Each part is a unit cube that its matrix sizes and places, so its eight
                    // corners give its full extent.
                    const glm::vec4 p = part.local * glm::vec4(sx, sy, sz, 1.f);
                    lowest = std::min(lowest, p.y);
                    EXPECT_LT(std::abs(p.x), 0.55f);
                    EXPECT_LT(std::abs(p.z), 0.62f);
                }
    // The tolerance works both ways: the lowest corner may lie between -0.52 and -0.48, neither
    // sunk nor floating.
    EXPECT_NEAR(lowest, -0.5f, 0.02f);   // the collider's floor is where the hooves stand
}
