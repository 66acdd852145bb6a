#include "app/window/EffectLayer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Color;
using engine::Vec3;

namespace {

constexpr int kSparklesPerCoin = 14;
constexpr float kSparkleSpeed = 3.2f;            // world units a second, outwards at the start
constexpr float kSparkleRing = 0.3f;             // world units from the coin where a sparkle starts
constexpr float kSparkleDrag = 3.5f;             // share of speed lost a second
constexpr float kDustRise = 0.35f;               // world units a second
constexpr float kDustBackwards = 0.8f;           // world units a second, away from the way the horse runs
constexpr int kConfettiBurst = 90;               // pieces the moment a win shows
constexpr float kConfettiPerSecond = 40.f;       // pieces after that, while it lasts
constexpr float kConfettiFall = 0.16f;           // screen heights a second, the slowest piece
constexpr float kConfettiGravity = 0.12f;        // screen heights a second, gained a second

constexpr float kFlightBow = 0.12f;             // screen shares a coin's path may bow out at most

constexpr Color kSparkleColors[] = {{1.f, 0.88f, 0.25f, 1.f}, {1.f, 1.f, 0.85f, 1.f}, {1.f, 0.7f, 0.15f, 1.f}};
constexpr Color kDustColor{0.86f, 0.8f, 0.68f, 1.f};
constexpr Color kConfettiColors[] = {{0.98f, 0.26f, 0.36f, 1.f}, {1.f, 0.8f, 0.15f, 1.f}, {0.25f, 0.72f, 1.f, 1.f},
                                     {0.35f, 0.9f, 0.45f, 1.f},  {0.8f, 0.4f, 1.f, 1.f},   {1.f, 0.55f, 0.2f, 1.f}};

} // namespace

void EffectLayer::Update(float seconds, const EffectObservations& seen) {
    seconds = std::max(seconds, 0.f);
    cues.clear();
    Age(seconds);
    for (const Vec3& coin : seen.coinsTaken) {
        Sparkle(coin);
        texts.push_back({coin, 0.f});
        cues.push_back(EffectCue::CoinTaken);
    }
    for (const Vec3& at : seen.checkpoints) Ring(at);
    for (const RunnerSighting& runner : seen.runners) Dust(runner, seconds);
    Celebrate(seconds, seen.winShowing);
    Flash(seen.playerDown);
    Fly(seen.paid);
}

int EffectLayer::FlyingCoinsFor(int coins) {
    if (coins <= 0) return 0;
    return std::clamp(2 + coins / 40, 3, kMostFlyingCoins);
}

float EffectLayer::FlashAlpha() const {
    if (flashAge >= kFlashSeconds) return 0.f;
    return kFlashAlpha * (1.f - flashAge / kFlashSeconds);
}

void EffectLayer::Age(float seconds) {
    const float drag = std::max(0.f, 1.f - kSparkleDrag * seconds);
    for (WorldParticle& p : particles) {
        p.age += seconds;
        p.position += p.velocity * seconds;
        if (p.kind == WorldSpeck::Sparkle) {
            p.velocity *= drag;
            p.spin += 180.f * seconds;
        }
    }
    std::erase_if(particles, [](const WorldParticle& p) { return p.age >= p.life; });
    for (RisingText& t : texts) t.age += seconds;
    std::erase_if(texts, [](const RisingText& t) { return t.age >= kRiseSeconds; });
    for (Confetto& c : confetti) {
        c.age += seconds;
        c.velocity.y += kConfettiGravity * seconds;
        c.position += c.velocity * seconds;
        c.angle += c.spinRate * seconds;
    }
    std::erase_if(confetti, [](const Confetto& c) { return c.position.y > 1.1f; });
    flashAge = std::min(flashAge + seconds, kFlashSeconds);
    for (GroundRing& r : rings) r.age += seconds;
    std::erase_if(rings, [](const GroundRing& r) { return r.age >= kRingSeconds; });
    for (FlyingCoin& f : flights) {
        f.age += seconds;
        // The wallet's own count-up is the rest of the story: each coin that lands says so once.
        if (f.age >= kFlightSeconds) cues.push_back(EffectCue::CoinLanded);
    }
    std::erase_if(flights, [](const FlyingCoin& f) { return f.age >= kFlightSeconds; });
}

void EffectLayer::Add(const WorldParticle& p) {
    // When full, the oldest gives way: a new pick-up matters more than old dust.
    if (particles.size() >= kMaxWorldParticles) particles.erase(particles.begin());
    particles.push_back(p);
}

void EffectLayer::Sparkle(const Vec3& at) {
    for (int i = 0; i < kSparklesPerCoin; ++i) {
        const float around = Between(0.f, 6.2831853f), up = Between(-0.3f, 1.f);
        const Vec3 direction = glm::normalize(Vec3{std::cos(around), up, std::sin(around)});
        // Born on a small ring round the coin, so that the burst reads at once.
        WorldParticle p{WorldSpeck::Sparkle, at + direction * kSparkleRing, direction * kSparkleSpeed * Between(0.5f, 1.f)};
        p.life = kSparkleSeconds * Between(0.7f, 1.f);
        p.size = Between(0.35f, 0.55f);
        p.spin = Between(0.f, 90.f);
        p.color = kSparkleColors[static_cast<size_t>(i) % std::size(kSparkleColors)];
        Add(p);
    }
}

void EffectLayer::Dust(const RunnerSighting& runner, float seconds) {
    // About kDustPerSecond puffs whatever the frame rate.
    if (Between(0.f, 1.f) >= kDustPerSecond * seconds) return;
    const Vec3 side = glm::normalize(glm::cross(Vec3{0.f, 1.f, 0.f}, runner.forward) + Vec3{1e-6f, 0.f, 0.f});
    const Vec3 at = runner.hooves + side * Between(-0.25f, 0.25f) - runner.forward * Between(0.f, 0.6f);
    WorldParticle p{WorldSpeck::Dust, at, Vec3{0.f, kDustRise, 0.f} - runner.forward * kDustBackwards};
    p.life = kDustSeconds * Between(0.7f, 1.f);
    p.size = Between(0.3f, 0.5f);
    p.color = kDustColor;
    Add(p);
}

void EffectLayer::Celebrate(float seconds, bool winShowing) {
    int pieces = 0;
    if (winShowing && !wasWin) {
        confettiLeft = kConfettiSeconds;
        pieces = kConfettiBurst;
        cues.push_back(EffectCue::Win);
    } else if (winShowing && confettiLeft > 0.f) {
        pieces = static_cast<int>(std::floor(kConfettiPerSecond * seconds + Between(0.f, 1.f)));
    }
    // Confetti belongs to the win's screen: leaving it sweeps the pieces away.
    if (!winShowing && wasWin) confetti.clear();
    wasWin = winShowing;
    confettiLeft = winShowing ? std::max(confettiLeft - seconds, 0.f) : 0.f;
    for (int i = 0; i < pieces && confetti.size() < kMaxConfetti; ++i) {
        Confetto c;
        // The burst fills the top of the screen at once; later pieces come in from above it.
        c.position = {Between(0.f, 1.f), pieces == kConfettiBurst ? Between(-0.3f, 0.25f) : Between(-0.08f, -0.02f)};
        c.velocity = {Between(-0.05f, 0.05f), kConfettiFall * Between(1.f, 1.8f)};
        c.angle = Between(0.f, 360.f);
        c.spinRate = Between(-400.f, 400.f);
        c.size = Between(0.018f, 0.032f);
        // Drawn, not counted: the pieces after the burst come one a frame, so a count would paint them all alike.
        const auto pick = static_cast<size_t>(Between(0.f, static_cast<float>(std::size(kConfettiColors))));
        c.color = kConfettiColors[std::min(pick, std::size(kConfettiColors) - 1)];
        confetti.push_back(c);
    }
}

void EffectLayer::Flash(bool playerDown) {
    if (playerDown && !wasDown) {
        flashAge = 0.f;
        cues.push_back(EffectCue::Fall);
    }
    wasDown = playerDown;
}

void EffectLayer::Ring(const Vec3& at) {
    rings.push_back({at, 0.f});
    cues.push_back(EffectCue::Checkpoint);
    // A fountain of sparkles rises from the middle of the ring.
    for (int i = 0; i < kSparklesPerCoin / 2; ++i) {
        const float around = Between(0.f, 6.2831853f);
        WorldParticle p{WorldSpeck::Sparkle, at + Vec3{0.f, 0.2f, 0.f},
                        Vec3{std::cos(around) * 0.8f, Between(2.f, 3.5f), std::sin(around) * 0.8f}};
        p.life = kSparkleSeconds * Between(0.8f, 1.2f);
        p.size = Between(0.3f, 0.5f);
        p.color = Color{0.55f, 1.f, 0.6f, 1.f};
        Add(p);
    }
}

void EffectLayer::Fly(const CoinPayment& paid) {
    if (!paid.routed) return;
    const int count = FlyingCoinsFor(paid.coins);
    for (int i = 0; i < count; ++i) {
        // Each coin sets off a little after the one before and bows out its own way, so they read as several.
        const engine::Vec2 bend{Between(-kFlightBow, kFlightBow), Between(-kFlightBow, 0.f)};
        const engine::Vec2 scatter{Between(-0.03f, 0.03f), Between(-0.02f, 0.02f)};
        flights.push_back({paid.from + scatter, paid.to, bend, -kFlightGap * static_cast<float>(i)});
    }
}

} // namespace desktop
