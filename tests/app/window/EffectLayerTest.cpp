// The effects' own life: what each sighting starts, how long it lasts and what never starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/window/EffectLayer.h"

using namespace desktop;
using engine::Vec3;

namespace {

// One frame at sixty a second, in seconds; the tests step the layer by it so that no real clock is
// involved.
constexpr float kFrame = 1.f / 60.f;

// Hands the same sightings to every frame it plays. That suits what lasts, such as a gallop or a
// win, but a coin passed here would be taken anew each frame, so momentary sightings go through a
// single Update instead. By default nothing is seen, and the effects merely age.
void Play(EffectLayer& effects, float seconds, const EffectObservations& seen = {}) {
    for (float t = 0.f; t < seconds; t += kFrame) effects.Update(kFrame, seen);
}

EffectObservations CoinTakenAt(Vec3 at) {
    EffectObservations seen;
    seen.coinsTaken.push_back(at);
    return seen;
}

// Looks through the world particles only; confetti, texts and rings are kept in lists of their
// own.
size_t Count(const EffectLayer& effects, WorldSpeck kind) {
    return static_cast<size_t>(std::count_if(effects.Particles().begin(), effects.Particles().end(),
                                             [kind](const WorldParticle& p) { return p.kind == kind; }));
}

} // namespace

TEST(EffectLayer, ATakenCoinSparklesAroundItselfAndRaisesAPlusOneThatFades) {
    EffectLayer effects;
    const Vec3 coin{3.f, 1.f, 40.f};
    effects.Update(kFrame, CoinTakenAt(coin));
    ASSERT_GE(Count(effects, WorldSpeck::Sparkle), 8u);
    ASSERT_EQ(effects.Texts().size(), 1u);
    EXPECT_EQ(std::string(EffectLayer::RisingLabel()), "+1");
    Play(effects, 0.2f);
    for (const WorldParticle& p : effects.Particles()) EXPECT_LT(glm::distance(p.position, coin), 1.5f) << "a sparkle strayed";
    EXPECT_EQ(effects.Texts().size(), 1u);
    // With the 0.2 s already played, the text is now past its full rise time, and the sparkles
    // must not outlast it.
    Play(effects, EffectLayer::kRiseSeconds);
    EXPECT_TRUE(effects.Particles().empty());
    EXPECT_TRUE(effects.Texts().empty());
}

TEST(EffectLayer, DustRisesOnlyUnderTheHorsesSeenGalloping) {
    EffectLayer standing;
    Play(standing, 2.f);
    EXPECT_EQ(Count(standing, WorldSpeck::Dust), 0u);

    EffectLayer galloping;
    EffectObservations seen;
    // The horse's hooves are at z = 10 and it heads towards +z, so dust belongs at about 10 or
    // less; the 10.3 limit below leaves room for a little spread.
    seen.runners.push_back({{0.f, 0.f, 10.f}, {0.f, 0.f, 1.f}});
    // The sighting stays where it is for the whole second, which is why fixed limits on y and z
    // can be checked afterwards.
    Play(galloping, 1.f, seen);
    EXPECT_GE(Count(galloping, WorldSpeck::Dust), 4u);
    for (const WorldParticle& p : galloping.Particles()) {
        EXPECT_LT(p.position.y, 0.6f) << "dust flies above the hooves";
        EXPECT_LT(p.position.z, 10.3f) << "dust ahead of the horse";
    }
    // Once the horse stops (or leaves the ground), what was raised settles and none follows.
    Play(galloping, EffectLayer::kDustSeconds + kFrame);
    // The last puff may have risen on the final galloping frame, hence the wait of a full dust
    // lifetime and one frame more.
    EXPECT_EQ(Count(galloping, WorldSpeck::Dust), 0u);
}

TEST(EffectLayer, AWinRainsConfettiForSecondsThatFallsAndIsSweptAwayWithTheWin) {
    EffectLayer effects;
    EffectObservations win;
    win.winShowing = true;
    effects.Update(kFrame, win);
    ASSERT_GE(effects.Confetti().size(), 50u);
    // Confetti's y grows downwards, so falling means a larger y. The check follows one piece only
    // if the front one is still the same a second later: pieces must outlive that second and keep
    // their order.
    const float firstY = effects.Confetti().front().position.y;
    Play(effects, 1.f, win);
    EXPECT_GT(effects.Confetti().front().position.y, firstY) << "confetti does not fall";
    // The pieces that follow the burst, one or two a frame, come in every colour as well.
    const auto& pieces = effects.Confetti();
    // Guards the subtraction below: the size is unsigned, and with fewer than 20 pieces it would
    // wrap round to a huge index.
    ASSERT_GT(pieces.size(), 20u);
    std::set<float> reds;
    // Red alone stands for the colour. Two colours with equal red count as one, so the set can
    // only understate the variety.
    for (size_t i = pieces.size() - 20; i < pieces.size(); ++i) reds.insert(pieces[i].color.r);
    EXPECT_GE(reds.size(), 3u) << "the later confetti is all one colour";
    // The win goes on showing throughout, so the list can empty only because the rain ends by
    // itself and its last pieces run out, not because the results closed.
    Play(effects, EffectLayer::kConfettiSeconds, win);
    Play(effects, 8.f, win);
    EXPECT_TRUE(effects.Confetti().empty()) << "confetti keeps coming long after the win showed";

    EffectLayer leaving;
    Play(leaving, 0.5f, win);
    ASSERT_FALSE(leaving.Confetti().empty());
    // A single frame without the win must clear pieces that would otherwise still be falling.
    leaving.Update(kFrame, {});
    EXPECT_TRUE(leaving.Confetti().empty()) << "confetti outlives the results it celebrates";
}

TEST(EffectLayer, AFallFlashesOnceAndIsGoneWithinItsTime) {
    EffectLayer effects;
    EXPECT_EQ(effects.FlashAlpha(), 0.f);
    EffectObservations down;
    down.playerDown = true;
    effects.Update(kFrame, down);
    const float start = effects.FlashAlpha();
    EXPECT_GT(start, 0.3f);
    Play(effects, EffectLayer::kFlashSeconds / 2.f, down);
    EXPECT_GT(effects.FlashAlpha(), 0.f);
    EXPECT_LT(effects.FlashAlpha(), start);
    // Lying there longer flashes no more; getting up and falling again does.
    Play(effects, EffectLayer::kFlashSeconds, down);
    EXPECT_EQ(effects.FlashAlpha(), 0.f);
    // The flash starts on the change from up to down, so one frame with the player up is enough to
    // make the next fall count as new.
    effects.Update(kFrame, {});
    effects.Update(kFrame, down);
    EXPECT_GT(effects.FlashAlpha(), 0.3f);
}

TEST(EffectLayer, APausedRaceHoldsItsEffectsStillAndTheCountStaysCapped) {
    EffectLayer effects;
    effects.Update(kFrame, CoinTakenAt({0.f, 1.f, 0.f}));
    const auto before = effects.Particles().front().position;
    // A zero step is how a pause reaches the layer. A hundred of them would show up any movement
    // that is not scaled by the step.
    for (int i = 0; i < 100; ++i) effects.Update(0.f, {});
    EXPECT_EQ(effects.Particles().front().position, before);

    EffectObservations crowd;
    // If each coin gave the eight sparkles the first test demands, 60 coins would ask for at least
    // 480 particles in one frame.
    for (int i = 0; i < 60; ++i) crowd.coinsTaken.push_back({static_cast<float>(i), 1.f, 0.f});
    effects.Update(kFrame, crowd);
    EXPECT_LE(effects.Particles().size(), EffectLayer::kMaxWorldParticles);
}

TEST(EffectLayer, EachMomentStartsItsOwnEffectAndCueOnceAndNothingElse) {
    struct Moment {
        const char* name;
        EffectObservations seen;
        EffectCue cue;
        // A plain function pointer, so the lambdas in the table below must capture nothing and
        // read only the layer they are given.
        bool (*shows)(const EffectLayer&);
    };
    EffectObservations coin = CoinTakenAt({0.f, 1.f, 5.f}), checkpoint, fall, win;
    checkpoint.checkpoints.push_back({0.f, 0.f, 12.f});
    fall.playerDown = true;
    win.winShowing = true;
    const Moment moments[] = {
        {"a coin taken", coin, EffectCue::CoinTaken, [](const EffectLayer& e) { return e.Texts().size() == 1; }},
        {"a checkpoint", checkpoint, EffectCue::Checkpoint, [](const EffectLayer& e) { return e.Rings().size() == 1 && !e.Particles().empty(); }},
        {"a fall", fall, EffectCue::Fall, [](const EffectLayer& e) { return e.FlashAlpha() > 0.f; }},
        {"a win", win, EffectCue::Win, [](const EffectLayer& e) { return !e.Confetti().empty(); }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        EffectLayer effects;
        effects.Update(kFrame, m.seen);
        EXPECT_TRUE(m.shows(effects));
        // Comparing the whole list also rules out a second cue of the same kind and cues of other
        // kinds.
        EXPECT_EQ(effects.Cues(), std::vector<EffectCue>{m.cue});
        // Seen on, the moment is not news: no second cue (a fall or a win lasts; a coin or a checkpoint is met once).
        effects.Update(kFrame, m.cue == EffectCue::Fall || m.cue == EffectCue::Win ? m.seen : EffectObservations{});
        // The list holds the latest update's cues only; the first frame's cue would otherwise
        // still be in it.
        EXPECT_TRUE(effects.Cues().empty());
    }
}

TEST(EffectLayer, ACheckpointsRingSpreadsOnTheGroundAndFades) {
    EffectLayer effects;
    EffectObservations seen;
    seen.checkpoints.push_back({2.f, 0.f, 30.f});
    effects.Update(kFrame, seen);
    ASSERT_EQ(effects.Rings().size(), 1u);
    EXPECT_EQ(effects.Rings().front().center, Vec3(2.f, 0.f, 30.f));
    // The ring has already lived through no more than its first update, so a full lifetime from
    // here must see it gone.
    Play(effects, EffectLayer::kRingSeconds);
    EXPECT_TRUE(effects.Rings().empty());
}

TEST(EffectLayer, PaidCoinsFlyOneAfterAnotherFromWhereTheyWereWonAndEachLandingIsCuedOnce) {
    EffectObservations paid;
    // In order: the coins paid, where they fly from, where they fly to, and whether there is a
    // wallet to reach.
    paid.paid = {200, {0.5f, 0.6f}, {0.7f, 0.04f}, true};
    EffectLayer effects;
    effects.Update(kFrame, paid);
    const int count = EffectLayer::FlyingCoinsFor(200);
    ASSERT_EQ(effects.Flights().size(), static_cast<size_t>(count));
    EXPECT_GE(count, 3);
    for (const FlyingCoin& f : effects.Flights()) {
        EXPECT_LT(glm::distance(f.from, paid.paid.from), 0.05f);
        EXPECT_EQ(f.to, paid.paid.to);
    }
    // Flights are listed in order of setting off, so the last one must be younger than the first.
    EXPECT_LT(effects.Flights().back().age, effects.Flights().front().age) << "they all set off at once";
    int landed = 0;
    // The last coin leaves one gap fewer than there are coins after the first: with three coins,
    // two gaps. The loop allows three gaps and a flight, which leaves a gap to spare.
    for (float t = 0.f; t < EffectLayer::kFlightSeconds + EffectLayer::kFlightGap * static_cast<float>(count); t += kFrame) {
        effects.Update(kFrame, {});
        // Counted frame by frame because each update replaces the cues; after the loop only the
        // last frame's would be left.
        landed += static_cast<int>(std::count(effects.Cues().begin(), effects.Cues().end(), EffectCue::CoinLanded));
    }
    EXPECT_EQ(landed, count);
    EXPECT_TRUE(effects.Flights().empty());

    // However large the payment, a handful fly; with no wallet on screen to fly to, none do.
    EXPECT_EQ(EffectLayer::FlyingCoinsFor(1'000'000), EffectLayer::kMostFlyingCoins);
    EXPECT_EQ(EffectLayer::FlyingCoinsFor(0), 0);
    paid.paid.routed = false;
    EffectLayer nowhere;
    nowhere.Update(kFrame, paid);
    EXPECT_TRUE(nowhere.Flights().empty());
}
