#include "app/window/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace desktop {

namespace {

constexpr float kTau = 6.2831853f;

// A small fixed noise source: the same clip sounds the same on every start.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(std::max(seconds, 0.01f) * kSampleRate), 0.f);
}

float Envelope(float t, float attack, float decay) {
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// A tone whose pitch glides from f0 to f1, with a quick attack and an exponential tail.
void Tone(std::vector<float>& out, float start, float length, float f0, float f1, float gain, float decay, bool square = false) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    float phase = 0.f;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float f = f0 + (f1 - f0) * (t / length);
        phase += kTau * f / kSampleRate;
        float wave = std::sin(phase);
        if (square) wave = wave > 0.f ? 0.6f : -0.6f;
        out[first + i] += gain * wave * Envelope(t, 0.004f, decay) * std::min(1.f, (length - t) * 200.f);
    }
}

// A knock of low filtered noise: one hoof on the turf.
void Thud(std::vector<float>& out, float start, float gain, Noise& noise) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    float low = 0.f;
    for (size_t i = 0; i < static_cast<size_t>(0.09f * kSampleRate) && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        low += 0.08f * (noise.Next() - low);
        out[first + i] += gain * (3.f * low + 0.5f * std::sin(kTau * 90.f * t)) * std::exp(-t / 0.025f);
    }
}

void Whoosh(std::vector<float>& out, float gain, bool rising, Noise& noise) {
    float band = 0.f;
    const float n = static_cast<float>(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const float u = static_cast<float>(i) / n;
        const float k = rising ? 0.04f + 0.3f * u : 0.3f - 0.26f * u;
        band += k * (noise.Next() - band);
        out[i] += gain * band * std::sin(3.1415927f * u);
    }
}

// Notes as semitones from A4. The race runs to a bright loop in C major; the menu, so that a
// player hears which music plays, to a slower, softer one in F major a fourth lower.
float Pitch(int semitones) { return 440.f * std::pow(2.f, static_cast<float>(semitones) / 12.f); }

struct Tune {
    std::array<int, 16> melody;   // one note an eighth
    std::array<int, 8> bass;      // one note a quarter
    float beat;                   // seconds per eighth note
    float gain;                   // of the melody; the bass is a little louder
};

constexpr Tune kRaceTune{{3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 10, 8, 7, 5, 2}, {-21, -21, -16, -16, -14, -14, -19, -19}, 0.25f, 0.12f};
constexpr Tune kMenuTune{{-4, 0, 3, 0, 5, 3, 0, -2, -4, -2, 0, 3, 1, 0, -2, -5}, {-28, -28, -23, -23, -21, -21, -26, -26}, 0.375f, 0.1f};

std::vector<float> Music(const Tune& tune, float seconds) {
    std::vector<float> out = Silence(seconds);
    const int steps = static_cast<int>(seconds / tune.beat);
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) * tune.beat;
        const float note = Pitch(tune.melody[static_cast<size_t>(i % 16)]);
        Tone(out, t, tune.beat * 0.9f, note, note, tune.gain, tune.gain, true);
        const float bass = Pitch(tune.bass[static_cast<size_t>((i / 2) % 8)]);
        if (i % 2 == 0) Tone(out, t, tune.beat * 1.8f, bass, bass, tune.gain + 0.08f, 0.3f);
    }
    return out;
}

} // namespace

std::vector<float> ClipSynth::Make(const std::string& name, float seconds) {
    Noise noise;
    std::vector<float> out = Silence(seconds);
    if (name.rfind("Hoof", 0) == 0) {
        const int which = name.size() > 4 ? name.back() - '0' : 1;
        Thud(out, 0.f, 0.5f + 0.06f * static_cast<float>(which % 3), noise);
    } else if (name == "Gallop") {
        // Three beats and a rest: the rhythm of a horse at full stretch.
        for (float t : {0.f, 0.07f, 0.14f}) Thud(out, t, 0.45f, noise);
    } else if (name == "Jump") {
        Whoosh(out, 0.5f, true, noise);
        Tone(out, 0.f, std::max(seconds, 0.05f), 300.f, 700.f, 0.15f, 0.12f);
    } else if (name == "Land") {
        Thud(out, 0.f, 0.7f, noise);
        Thud(out, 0.03f, 0.5f, noise);
    } else if (name == "CoinCount" || name == "Coin") {
        Tone(out, 0.f, 0.06f, 1318.5f, 1318.5f, 0.25f, 0.05f);
        Tone(out, 0.05f, std::max(seconds - 0.05f, 0.05f), 1975.5f, 1975.5f, 0.25f, 0.06f);
    } else if (name == "CoinPick") {
        // Two bright notes a fifth apart, quicker than the results' count.
        Tone(out, 0.f, 0.05f, 1567.98f, 1567.98f, 0.28f, 0.04f);
        Tone(out, 0.045f, std::max(seconds - 0.045f, 0.05f), 2349.3f, 2349.3f, 0.28f, 0.06f);
    } else if (name == "CoinLand") {
        Tone(out, 0.f, std::max(seconds, 0.03f), 2637.f, 2637.f, 0.18f, 0.025f);
    } else if (name == "Checkpoint") {
        // A rising chime of three: a place kept.
        for (int i = 0; i < 3; ++i)
            Tone(out, 0.09f * static_cast<float>(i), std::max(seconds - 0.09f * static_cast<float>(i), 0.05f), Pitch(10 + 5 * i),
                 Pitch(10 + 5 * i), 0.2f, 0.12f);
    } else if (name == "Cheer") {
        // The confetti's pop: a bright burst of noise over a major chord.
        Whoosh(out, 0.35f, true, noise);
        for (int note : {15, 19, 22}) Tone(out, 0.f, seconds, Pitch(note), Pitch(note), 0.12f, 0.25f);
    } else if (name == "Purchase") {
        for (int i = 0; i < 3; ++i) Tone(out, 0.1f * static_cast<float>(i), 0.2f, Pitch(15 + 4 * i), Pitch(15 + 4 * i), 0.25f, 0.1f);
    } else if (name == "Victory") {
        const int notes[] = {3, 7, 10, 15};
        for (int i = 0; i < 4; ++i)
            Tone(out, 0.18f * static_cast<float>(i), i == 3 ? seconds - 0.54f : 0.2f, Pitch(notes[i]), Pitch(notes[i]), 0.25f,
                 i == 3 ? 0.5f : 0.15f, true);
    } else if (name == "Defeat") {
        const int notes[] = {7, 6, 5, 4};
        for (int i = 0; i < 4; ++i)
            Tone(out, 0.3f * static_cast<float>(i), i == 3 ? seconds - 0.9f : 0.3f, Pitch(notes[i] - 12), Pitch(notes[i] - 12),
                 0.25f, i == 3 ? 0.4f : 0.2f);
    } else if (name == "Death") {
        Whoosh(out, 0.4f, false, noise);
        Tone(out, 0.f, seconds, 420.f, 90.f, 0.3f, 0.25f, true);
    } else if (name == "Click") {
        Tone(out, 0.f, std::max(seconds, 0.02f), 1600.f, 1200.f, 0.3f, 0.015f);
    } else if (name == "RaceMusic") {
        out = Music(kRaceTune, seconds);
    } else if (name == "MenuMusic") {
        out = Music(kMenuTune, seconds);
    } else {
        Tone(out, 0.f, std::min(seconds, 0.1f), 660.f, 660.f, 0.1f, 0.03f);
    }
    for (float& s : out) s = std::clamp(s, -1.f, 1.f);
    return out;
}

} // namespace desktop
