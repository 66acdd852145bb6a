// EffectLayer: the feedback the host draws over what the game shows — a sparkle and a rising
// "+1" where a coin was taken, dust at the hooves of galloping horses, a ring on the ground at a
// checkpoint reached, confetti for a win, a flash when the player's horse falls and paid coins
// flying to the wallet — and the cues for the sounds that go with them. It only ever hears what
// the scene showed and has its own random numbers, so it can never change a race.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/render/Color.h"

namespace desktop {

// A horse seen galloping on the ground this frame.
struct RunnerSighting {
    engine::Vec3 hooves;    // world: the middle of the ground under the horse
    engine::Vec3 forward;   // world, unit: the way it runs
};

// Coins the wallet gained this frame, and the way they fly on screen.
struct CoinPayment {
    int coins = 0;              // 0: nothing paid
    engine::Vec2 from{0.5f};    // share of the screen (x 0 left .. 1 right, y 0 top .. 1 bottom): where they were won
    engine::Vec2 to{0.5f};      // share of the screen: the wallet's figure
    bool routed = false;        // a wallet is on screen to fly to
};

// What the scene showed in one frame, as the effects need it.
struct EffectObservations {
    std::vector<engine::Vec3> coinsTaken;   // world: coins that hid this frame
    std::vector<RunnerSighting> runners;
    std::vector<engine::Vec3> checkpoints;  // world: where the player's horse reached a new checkpoint
    bool playerDown = false;                // the player's horse lies as a rag doll
    bool winShowing = false;                // the results show the player's win
    CoinPayment paid;
};

// A moment the effects mark with a sound as well.
enum class EffectCue { CoinTaken, Checkpoint, Fall, Win, CoinLanded };

enum class WorldSpeck { Sparkle, Dust };

struct WorldParticle {
    WorldSpeck kind;
    engine::Vec3 position;   // world
    engine::Vec3 velocity;   // world units a second
    float age = 0.f;         // seconds
    float life = 1.f;        // seconds
    float size = 0.1f;       // world units across at its largest
    float spin = 0.f;        // degrees, a sparkle's turn
    engine::Color color = engine::Color::White();
};

struct RisingText {
    engine::Vec3 position;   // world, where it started
    float age = 0.f;         // seconds
};

struct GroundRing {
    engine::Vec3 center;     // world, on the ground
    float age = 0.f;         // seconds
};

struct FlyingCoin {
    engine::Vec2 from, to;   // share of the screen
    engine::Vec2 bend;       // share of the screen: how far the path bows out at its middle
    float age = 0.f;         // seconds; below 0 it waits its turn
};

struct Confetto {
    engine::Vec2 position;   // share of the screen: x 0 left .. 1 right, y 0 top .. 1 bottom
    engine::Vec2 velocity;   // screen shares a second
    float angle = 0.f;       // degrees
    float spinRate = 0.f;    // degrees a second
    float size = 0.02f;      // share of the screen's width
    float age = 0.f;         // seconds
    engine::Color color = engine::Color::White();
};

class EffectLayer {
public:
    static constexpr float kSparkleSeconds = 0.55f;    // the longest a sparkle lives
    static constexpr float kRiseSeconds = 0.9f;        // the "+1" rises and fades in this time
    static constexpr float kRiseHeight = 1.3f;         // world units the "+1" climbs
    static constexpr float kDustSeconds = 0.6f;        // the longest a puff lives
    static constexpr float kDustPerSecond = 14.f;      // puffs from one galloping horse
    static constexpr float kConfettiSeconds = 3.f;     // confetti keeps falling this long after a win shows
    static constexpr float kFlashSeconds = 0.25f;      // from a fall to the flash gone
    static constexpr float kFlashAlpha = 0.55f;        // of the flash at its start
    static constexpr size_t kMaxWorldParticles = 260;  // sparkles and puffs at once, so software GL keeps its pace
    static constexpr size_t kMaxConfetti = 220;        // pieces at once
    static constexpr float kRingSeconds = 0.7f;        // a checkpoint's ring spreads and fades in this time
    static constexpr float kRingRadius = 1.8f;         // world units across the ring at its widest, halved
    static constexpr float kFlightSeconds = 0.55f;     // a paid coin's flight to the wallet
    static constexpr float kFlightGap = 0.07f;         // seconds between two coins setting off
    static constexpr int kMostFlyingCoins = 8;         // coins drawn for one payment, however large

    explicit EffectLayer(uint32_t seed = 20261223u) : random(seed) {}

    // Frame: ages and moves what is shown, then adds what this frame's sightings call for.
    void Update(float seconds, const EffectObservations& seen);

    // Reading, for drawing and checks
    [[nodiscard]] const std::vector<WorldParticle>& Particles() const { return particles; }
    [[nodiscard]] const std::vector<RisingText>& Texts() const { return texts; }
    [[nodiscard]] const std::vector<Confetto>& Confetti() const { return confetti; }
    [[nodiscard]] const std::vector<GroundRing>& Rings() const { return rings; }
    [[nodiscard]] const std::vector<FlyingCoin>& Flights() const { return flights; }
    // The cues of the last Update, in the order their moments came.
    [[nodiscard]] const std::vector<EffectCue>& Cues() const { return cues; }
    // How many coins fly for a payment of that many.
    [[nodiscard]] static int FlyingCoinsFor(int coins);
    [[nodiscard]] float FlashAlpha() const;   // 0 when no flash shows
    [[nodiscard]] static const char* RisingLabel() { return "+1"; }

private:
    void Age(float seconds);
    void Sparkle(const engine::Vec3& at);
    void Dust(const RunnerSighting& runner, float seconds);
    void Celebrate(float seconds, bool winShowing);
    void Flash(bool playerDown);
    void Ring(const engine::Vec3& at);
    void Fly(const CoinPayment& paid);
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    void Add(const WorldParticle& p);

    std::mt19937 random;   // the effects' own: the engine's drives the race
    std::vector<WorldParticle> particles;
    std::vector<RisingText> texts;
    std::vector<Confetto> confetti;
    std::vector<GroundRing> rings;
    std::vector<FlyingCoin> flights;
    std::vector<EffectCue> cues;
    float confettiLeft = 0.f;        // seconds more of falling confetti
    float flashAge = kFlashSeconds;  // seconds since the last fall; the flash is over at kFlashSeconds
    bool wasDown = false, wasWin = false;
};

} // namespace desktop
