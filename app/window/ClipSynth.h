// ClipSynth: the game's sounds made by code — hoof beats, the gallop, jumps, coins, fanfares,
// clicks, the effects' chimes and the race music — as mono samples, chosen by the clip's name.
#pragma once

#include <string>
#include <vector>

namespace desktop {

inline constexpr int kSampleRate = 44100;   // samples per second of every clip

class ClipSynth {
public:
    // The samples of a named clip lasting about `seconds` (the clip's own length where it has
    // one); an unknown name gets a short soft blip rather than silence, so it is noticed.
    [[nodiscard]] static std::vector<float> Make(const std::string& name, float seconds);
};

} // namespace desktop
