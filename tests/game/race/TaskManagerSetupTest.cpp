// The race set-up: which level is kept, where the horses stand, the sky, the instruction panel,
// the course length, the opponents' names and the sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"
#include "game/race/RaceSceneFixture.h"

namespace race_tests {
namespace {

using game::Strings;

// Checks what the controller leaves behind after its first frame. A test writes the stored level,
// a mode flag or another setting, begins the scene, and then reads the controller's fields, the
// scene objects, the store and the log. Tests that go through several cases restart the program
// before each scene, which keeps the store but drops the scene and the shared game state. Values
// must therefore be written after the restart if they live in Game(), and in either case before
// the scene begins.
class RaceSetUp : public RaceScene {
protected:
    // Writes the level before Begin because the set-up reads it there. It leaves the mode flags
    // alone and relies on their fresh state meaning a normal race.
    void BeginNormal(int storedLevel, RaceLayout layout = {}) {
        Store().SetInt(Strings::gameLevel, storedLevel);
        Begin(layout);
    }
    void BeginWinter(int storedLevel, RaceLayout layout = {}) {
        // Set on each call, since a restart in a test's loop drops the flag again.
        Game().isSnowMode = true;
        Store().SetInt(Strings::snowLevel, storedLevel);
        Begin(layout);
    }
    [[nodiscard]] bool Approx(Vec3 a, Vec3 b) const { return engine::math::Approximately(a, b); }
    // Counts every warning in the log, whoever wrote it, so a test that needs an exact number
    // clears the log first.
    [[nodiscard]] long Warnings() const {
        return std::count_if(log->Lines().begin(), log->Lines().end(),
                             [](const engine::LogLine& l) { return l.level == engine::LogLevel::Warning; });
    }
};

TEST_F(RaceSetUp, AStoredLevelAboveTheSetIsLoweredToItsLast) {
    // The set has 20 levels, so 25 becomes 20, in the controller and in the store. The other
    // values follow from 20 and not from 25: it is even, so the start is 80 to the left; it lies
    // in 11 to 20, so the sky is number 1; and loadLevel counts from 0, giving 19.
    BeginNormal(25);

    EXPECT_EQ(tm->currentLevel, 20);
    EXPECT_EQ(tm->totalLevelCount, 20);
    EXPECT_EQ(Store().GetInt(Strings::gameLevel), 20);
    EXPECT_EQ(tm->customSkybox->GetMaterial(), skies[1]);
    EXPECT_TRUE(Approx(allPlayers->GetTransform().Position(), {-80.f, 0.f, 0.f}));
    EXPECT_EQ(tm->uI_Elements.gameLevel->GetText(), "20");
    EXPECT_EQ(Game().loadLevel, 19);

    // Only level 20 is left of the normal set, and the winter scenery and free course are gone.
    ASSERT_EQ(tm->levelsList.size(), 20u);
    // The list keeps its 20 entries after the other levels are removed; their handles just test
    // false. Level n therefore stays at index n - 1.
    for (size_t i = 0; i < 19; ++i) EXPECT_FALSE(tm->levelsList[i]) << "level " << i + 1;
    ASSERT_TRUE(tm->levelsList[19]);
    EXPECT_TRUE(tm->levelsList[19]->ActiveSelf());
    EXPECT_FALSE(winterScenery);
    EXPECT_FALSE(freeLevel);
    EXPECT_TRUE(Shown(*allPlayers));
}

// However the key came to hold it, a stored level that names no level of the set plays the
// nearest one, says so once, and is put right, so the next race needs no healing.
TEST_F(RaceSetUp, AStoredLevelThatIsNoLevelOfTheSetIsReadAsTheNearestOneAndHealed) {
    // One way the key may have been filled, and the level that should be played for it. The store
    // step is a plain function pointer, so the lambdas below can capture nothing and get the store
    // as an argument.
    struct Case {
        const char* name;
        void (*store)(engine::SettingsStore& store);
        int played;
    };
    // Covers both ends of the range and each type the store can hold under the key. The float 6.6
    // must give 7, which shows rounding and not cutting off; -0.5 is below the set and rises to 1.
    // Text that reads as a number counts as that number, and other text, like a float that is not
    // a number, falls back to level 1.
    const Case cases[] = {
        {"zero", [](engine::SettingsStore& s) { s.SetInt(Strings::gameLevel, 0); }, 1},
        {"negative", [](engine::SettingsStore& s) { s.SetInt(Strings::gameLevel, -5); }, 1},
        {"the smallest int", [](engine::SettingsStore& s) { s.SetInt(Strings::gameLevel, std::numeric_limits<int32_t>::min()); }, 1},
        {"above the set", [](engine::SettingsStore& s) { s.SetInt(Strings::gameLevel, 25); }, 20},
        {"a float", [](engine::SettingsStore& s) { s.SetFloat(Strings::gameLevel, 6.6f); }, 7},
        {"a float below 1", [](engine::SettingsStore& s) { s.SetFloat(Strings::gameLevel, -0.5f); }, 1},
        {"a float not a number", [](engine::SettingsStore& s) { s.SetFloat(Strings::gameLevel, std::nanf("")); }, 1},
        {"a text", [](engine::SettingsStore& s) { s.SetString(Strings::gameLevel, "level five"); }, 1},
        {"a text that is a number", [](engine::SettingsStore& s) { s.SetString(Strings::gameLevel, "4"); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a controller that has not run yet. The healed value of the case before
        // is still in the store, and the next line overwrites it.
        RestartProgram();
        c.store(Store());
        // Cleared after the bad value is stored and before the set-up runs, so the count below
        // covers this set-up alone.
        log->Clear();
        Begin();
        EXPECT_EQ(tm->currentLevel, c.played);
        // Stops the test here if the level was removed, because the next line dereferences the
        // handle.
        ASSERT_TRUE(tm->levelsList[static_cast<size_t>(c.played - 1)]);
        EXPECT_TRUE(tm->levelsList[static_cast<size_t>(c.played - 1)]->ActiveSelf());
        EXPECT_EQ(tm->uI_Elements.gameLevel->GetText(), std::to_string(c.played));
        EXPECT_EQ(Store().GetInt(Strings::gameLevel), c.played) << "healed, as an int";
        // Exactly one: a second warning would mean the value was read again before it was put
        // right.
        EXPECT_EQ(Warnings(), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "The stored Level held"));
    }
    // The winter set's key heals the same way.
    RestartProgram();
    // Has to follow the restart, which would have dropped the flag. The normal key still holds a
    // valid level from the last case, so the winter key alone is out of range here.
    Game().isSnowMode = true;
    Store().SetInt(Strings::snowLevel, 0);
    Begin();
    EXPECT_EQ(tm->currentLevel, 1);
    EXPECT_EQ(Store().GetInt(Strings::snowLevel), 1);
}

TEST_F(RaceSetUp, AStoredLevelOfTheSetIsPlayedWithoutAWord) {
    // Lines written before the set-up must not count as its warnings.
    log->Clear();
    BeginNormal(6);
    EXPECT_EQ(tm->currentLevel, 6);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(RaceSetUp, TheDevelopmentSwitchPlaysItsLevelAndStillClampsTheStoredOne) {
    // Must come before the scene is built, as Build copies it into the controller. The two levels
    // differ on purpose: 7 is played, while the stored 25 is still lowered to 20 and not replaced
    // by 7.
    debugLevel = 7;
    BeginNormal(25);

    EXPECT_EQ(tm->currentLevel, 7);
    EXPECT_EQ(Store().GetInt(Strings::gameLevel), 20);
    ASSERT_TRUE(tm->levelsList[6]);
    EXPECT_TRUE(tm->levelsList[6]->ActiveSelf());
}

// A level and the world position that the parent of the horses should have once it is set up.
struct StartCase {
    int level;
    Vec3 start;
};

// Adds the parameter to the usual fixture, so each start case runs as a test of its own with a
// fresh fixture.
class RaceSetUpStart : public RaceSetUp, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RaceSetUpStart, OddLevelsStartAtTheOriginAndEvenOnesEightyToTheLeft) {
    BeginNormal(GetParam().level);
    const Vec3 p = GetParam().start;

    EXPECT_TRUE(Approx(allPlayers->GetTransform().Position(), p));
    // The holder was built at x 3, so both 0 and -80 prove that it was moved.
    EXPECT_TRUE(Approx(tm->camHolder->GetTransform().Position(), {p.x, 4.f, -20.f}));   // only x follows
    // The fixture gives this object no position, so the height of -0.5 and the z of -8 come from
    // the set-up; x follows the start line.
    EXPECT_TRUE(Approx(tm->standingPosition->GetTransform().Position(), {p.x, -0.5f, -8.f}));
}

INSTANTIATE_TEST_SUITE_P(Race, RaceSetUpStart,
                         ::testing::Values(StartCase{1, {0.f, 0.f, 0.f}}, StartCase{2, {-80.f, 0.f, 0.f}},
                                           StartCase{3, {0.f, 0.f, 0.f}}, StartCase{4, {-80.f, 0.f, 0.f}},
                                           StartCase{17, {0.f, 0.f, 0.f}}, StartCase{18, {-80.f, 0.f, 0.f}}));

TEST_F(RaceSetUp, SkiesChangeAfterLevelsTenAndTwenty) {
    // The pairs 10 and 11, 20 and 21 stand on either side of each change, so a limit that is off
    // by one fails.
    const struct { int level; size_t sky; } cases[] = {{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}};
    for (const auto& c : cases) {
        Again();
        Store().SetInt(Strings::gameLevel, c.level);
        RaceLayout layout;
        // With the default 20 levels, 21 and 30 would be lowered to 20 and show sky 1 instead of
        // sky 2.
        layout.normalLevels = 30;
        Begin(layout);
        EXPECT_EQ(tm->customSkybox->GetMaterial(), skies[c.sky]) << "level " << c.level;
    }
}

TEST_F(RaceSetUp, OnTheFirstTwoLevelsThePlayerRacesAlone) {
    // One odd and one even level, so the rule is checked at both start lines.
    for (int level : {1, 2}) {
        Again();
        BeginNormal(level);
        EXPECT_FALSE(Shown(*ai1)) << level;
        EXPECT_FALSE(Shown(*ai2)) << level;
        EXPECT_TRUE(Shown(*player)) << level;
        EXPECT_TRUE(Shown(Bar(0).GetObject())) << level;
        EXPECT_FALSE(Shown(Bar(1).GetObject())) << level;
        EXPECT_FALSE(Shown(Bar(2).GetObject())) << level;
    }
}

TEST_F(RaceSetUp, OnLevelsThreeAndFourOnlyOpponentTwoRacesToThePlayersRight) {
    for (int level : {3, 4}) {
        Again();
        // Marks the instruction as seen, so that level 3 does not open its panel and both levels
        // run under the same conditions.
        Store().SetInt(Strings::showInstruction, 1);
        BeginNormal(level);
        EXPECT_FALSE(Shown(*ai1)) << level;
        EXPECT_TRUE(Shown(*ai2)) << level;
        EXPECT_FALSE(Shown(Bar(1).GetObject())) << level;
        EXPECT_TRUE(Shown(Bar(2).GetObject())) << level;
        // With two horses the pair is centred on the start line: opponent 2 comes in from 1.5 to
        // 0.6 and the player moves from 0 to -0.6. Height and z stay as the scene had them.
        EXPECT_TRUE(Approx(ai2->GetTransform().LocalPosition(), {0.6f, 0.51f, -8.f})) << level;
        EXPECT_TRUE(Approx(player->GetTransform().LocalPosition(), {-0.6f, 0.51f, -8.f})) << level;
    }
}

TEST_F(RaceSetUp, LaterLevelsRaceAllThreeFromTheScenesPlaces) {
    // Level 5 is the first with all three horses, so it is the case next to the limit.
    BeginNormal(5);
    for (SceneObject* horse : {ai1, ai2, player}) EXPECT_TRUE(Shown(*horse)) << horse->Name();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Bar(i).GetObject())) << i;
    EXPECT_TRUE(Approx(ai1->GetTransform().LocalPosition(), {-1.5f, 0.51f, -8.f}));
    EXPECT_TRUE(Approx(ai2->GetTransform().LocalPosition(), {1.5f, 0.51f, -8.f}));
    EXPECT_TRUE(Approx(player->GetTransform().LocalPosition(), {0.f, 0.51f, -8.f}));
}

TEST_F(RaceSetUp, EveryWinterLevelRacesAllThreeFromTheOrigin) {
    // Both numbers behave differently in the normal set: level 2 would start at -80 with the
    // player alone, and level 3 would drop opponent 1 and open the instruction. A normal rule that
    // leaked into winter would show up here.
    for (int level : {2, 3}) {
        Again();
        BeginWinter(level);
        EXPECT_TRUE(Approx(allPlayers->GetTransform().Position(), {0.f, 0.f, 0.f})) << level;
        for (SceneObject* horse : {ai1, ai2, player}) EXPECT_TRUE(Shown(*horse)) << level << " " << horse->Name();
        EXPECT_TRUE(Approx(player->GetTransform().LocalPosition(), {0.f, 0.51f, -8.f})) << level;
        ASSERT_TRUE(winterScenery);
        EXPECT_TRUE(winterScenery->ActiveSelf());
        // The unused set is removed and not merely hidden, so its handle tests false.
        EXPECT_FALSE(normalSet);
        EXPECT_FALSE(tm->isInstruction) << "winter levels show no instruction";
        EXPECT_EQ(Store().GetInt(Strings::showInstruction), 0);
    }
}

TEST_F(RaceSetUp, TheInstructionPanelOpensOnceOnLevelThree) {
    // Nothing has stored the key yet, so this counts as the first visit to level 3.
    BeginNormal(3);
    EXPECT_TRUE(tm->isInstruction);
    EXPECT_TRUE(Shown(*tm->uI_Elements.instructionPanel));
    EXPECT_EQ(Store().GetInt(Strings::showInstruction), 1);
    // On level 3 the set-up opens the panel but keeps the text of the scene; the free mode is the
    // case that writes its own.
    EXPECT_EQ(tm->uI_Elements.levelInstruction->GetText(), "the scene's words");

    // The next run of level 3 finds the key saved and leaves the panel closed.
    Again();
    // Checks that the mark outlived the restart before relying on it, so a failure below points at
    // the set-up and not at saving.
    EXPECT_EQ(Store().GetInt(Strings::showInstruction), 1);
    BeginNormal(3);
    EXPECT_FALSE(tm->isInstruction);
    EXPECT_FALSE(Shown(*tm->uI_Elements.instructionPanel));
}

TEST_F(RaceSetUp, OtherNormalLevelsOpenNoInstruction) {
    // Level 4 runs with the key unset, so it is the level number that keeps the panel closed here.
    BeginNormal(4);
    EXPECT_FALSE(tm->isInstruction);
    EXPECT_FALSE(Shown(*tm->uI_Elements.instructionPanel));
}

TEST_F(RaceSetUp, TheFreeModeOpensItsWelcomeAndHidesTheRaceDisplay) {
    // Set before Begin, because the set-up chooses the course by it. No level is stored, as the
    // free mode plays its own course.
    Game().isFreeMode = true;
    Begin();

    EXPECT_TRUE(tm->isInstruction);
    EXPECT_EQ(tm->uI_Elements.levelInstruction->GetText(), "欢迎来到免费模式…避免障碍并收集硬币");
    // The welcome does not use up the one showing on level 3, so the key stays 0.
    EXPECT_EQ(Store().GetInt(Strings::showInstruction), 0);
    EXPECT_FALSE(normalSet);
    EXPECT_FALSE(winterScenery);
    ASSERT_TRUE(freeLevel);
    EXPECT_TRUE(freeLevel->ActiveSelf());
    EXPECT_FALSE(Shown(*ai1));
    EXPECT_FALSE(Shown(*ai2));
    // The parent of the bars is hidden, which takes all three away at once; the bars' own flags
    // are not checked.
    EXPECT_FALSE(Shown(*Bar(0).GetObject().Parent()));
    EXPECT_TRUE(Shown(*tm->uI_Elements.coinsPicked->GetObject().Parent()));
    // There is no finish line to measure to, so the length stays 0.
    EXPECT_FLOAT_EQ(tm->totalDistance, 0.f);
}

TEST_F(RaceSetUp, OutsideTheFreeModeThePickedCoinCounterIsHidden) {
    BeginNormal(5);
    EXPECT_FALSE(Shown(*tm->uI_Elements.coinsPicked->GetObject().Parent()));
    // The offer comes first: the panel was built hidden and is now open, while the fade panel was
    // built visible and is now closed.
    EXPECT_TRUE(Shown(*tm->Obj_FreeSkinPanel));
    EXPECT_FALSE(Shown(*tm->ObjFadePanel));
    // Stays false until the CanStart event that StartRace sends, so a tap made now must not start
    // the race.
    EXPECT_FALSE(tm->mCanStart);
}

TEST_F(RaceSetUp, TheCourseIsMeasuredFromThePlayerAlongTheWaypointsLessOne) {
    RaceLayout layout;
    // Placing the player at the origin keeps the sum whole: 10 to the first waypoint, 20 more to
    // the second, less 1, makes 29.
    layout.playerAt = {0.f, 0.f, 0.f};
    BeginNormal(1, layout);

    EXPECT_FLOAT_EQ(tm->totalDistance, 29.f);
    // Every bar gets the full course as its maximum, including those of the opponents that are
    // hidden on level 1.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Bar(i).MaxValue(), 29.f) << i;
    EXPECT_TRUE(Approx(tm->targetPos[0], {0.f, 0.f, 10.f}));
    EXPECT_TRUE(Approx(tm->targetPos[1], {0.f, 0.f, 30.f}));
}

TEST_F(RaceSetUp, TheWaypointsOfAnEvenLevelAreTakenInTheWorld) {
    // The level is moved with the start: its waypoints and the player are both 80 to the left.
    BeginNormal(2);
    EXPECT_TRUE(Approx(tm->targetPos[0], {0.f, 0.f, 10.f}));   // the fixture's levels stand at the origin
    // Read after the set-up, when the parent has already been moved by -80; the local position is
    // still (0, 0.51, -8).
    const Vec3 from = player->GetTransform().Position();
    EXPECT_TRUE(Approx(from, {-80.f, 0.51f, -8.f}));
    // The first leg is a straight line that includes the 80 sideways, about 82.0 long. With 20 for
    // the second leg and 1 taken off, the course comes to about 101.0.
    EXPECT_FLOAT_EQ(tm->totalDistance, glm::distance(from, Vec3{0.f, 0.f, 10.f}) + 20.f - 1.f);
}

TEST_F(RaceSetUp, SoundOffMutesEveryRaceSoundButThePurchase) {
    // Set before the scene begins, since the set-up applies it to the sources.
    Game().playSound = false;
    BeginNormal(5);
    const game::Gameplay_Sounds& s = tm->gameplay_Sounds;
    for (const auto* source : {&s.bgSound, &s.defaultBtn_SFX, &s.defeat_SFX, &s.death_SFX, &s.victory_SFX,
                               &s.running_SFX, &s.jump_SFX, &s.land_SFX, &s.coin_SFX})
        EXPECT_FALSE((*source)->Enabled());
    // The one source left out of the list above; it must stay on even with sound off.
    EXPECT_TRUE(s.purchase_SFX->Enabled());
}

TEST_F(RaceSetUp, SoundOnLeavesEverySoundEnabled) {
    // Relies on playSound being on in a fresh game state.
    BeginNormal(5);
    const game::Gameplay_Sounds& s = tm->gameplay_Sounds;
    for (const auto* source : {&s.bgSound, &s.defaultBtn_SFX, &s.defeat_SFX, &s.death_SFX, &s.victory_SFX,
                               &s.running_SFX, &s.jump_SFX, &s.land_SFX, &s.coin_SFX, &s.purchase_SFX})
        EXPECT_TRUE((*source)->Enabled());
}

TEST_F(RaceSetUp, TheFirstOpponentNeverGetsTheFirstNameAndTheSecondNeverTheFirstOnes) {
    BeginNormal(5);
    // Checks the names given by the set-up itself; the loop below then calls SetAgentName directly
    // under many seeds.
    EXPECT_NE(tm->uI_Elements.agentName1->GetText(), tm->uI_Elements.agentName2->GetText());

    std::set<std::string> firsts;
    engine::Text& one = *tm->uI_Elements.agentName1;
    engine::Text& two = *tm->uI_Elements.agentName2;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // A fixed seed for each round makes the draws repeatable, and the seed in the message is
        // enough to replay a failure.
        GetEngine().Random().Seed(seed);
        // Without this the indices left by the round before would carry over, and the first call
        // would no longer act as the one for opponent 1.
        tm->nameIndex = tm->tempIndex = 0;   // as a fresh controller starts
        tm->SetAgentName(one);
        tm->SetAgentName(two);
        EXPECT_NE(one.GetText(), "赤兔") << "seed " << seed;
        EXPECT_NE(one.GetText(), two.GetText()) << "seed " << seed;
        firsts.insert(one.GetText());
    }
    // Over 200 seeds the first opponent must get exactly seven different names, so a draw that
    // can't reach one of them fails here.
    EXPECT_EQ(firsts.size(), 7u);   // every other name comes up
    // The space at the end is part of the stored name, and the comparison is exact.
    EXPECT_EQ(tm->agentNames[6], "太原异马 ");
}

TEST_F(RaceSetUp, TheStoredSkinDressesThePlayerAndMinusOneKeepsItsOwnLook) {
    // Skin 2 must appear in both slots, and its icon is number 3, because icon 0 is kept for the
    // horse's own look.
    Store().SetInt(Strings::selectedIndex, 2);
    BeginNormal(5);
    auto* body = player->Child(1).GetComponent<engine::SkinnedMeshRenderer>();
    // Makes sure both slots exist before they are read by index.
    ASSERT_EQ(body->Materials().size(), 2u);
    EXPECT_EQ(body->Materials()[0], skins[2]);
    EXPECT_EQ(body->Materials()[1], skins[2]);
    EXPECT_EQ(tm->uI_Elements.freeModeImg->GetSprite(), tm->playerSkins[3]);

    Again();
    // The lowest choice, -1, leaves ownLook in place and takes icon -1 + 1 = 0.
    Store().SetInt(Strings::selectedIndex, -1);
    BeginNormal(5);
    auto* own = player->Child(1).GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(own->Materials()[0], ownLook);
    EXPECT_EQ(tm->uI_Elements.freeModeImg->GetSprite(), tm->playerSkins[0]);
}

// The game was killed during a trial race: the next race scene dresses the horse in the
// selection from before the trial, the horse's own look included, and the trial is over.
TEST_F(RaceSetUp, ATrialSkinLeftByAKilledGameComesOffBeforeTheHorseIsDressed) {
    // The selection before the trial and the skin expected afterwards, with -1 for the horse's own
    // look. Neither is 2, the skin tried on below, so a trial that was not undone can't pass by
    // chance.
    const struct { std::int32_t before; int material; } cases[] = {{-1, -1}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Store().SetInt(Strings::selectedIndex, c.before);
        // Starts the trial, which changes the stored selection and remembers the one before it.
        game::GameTool::ShowSelectSkin(2);
        Again();   // killed: only the store is left
        game::GameTool::Reset();
        BeginNormal(5);
        auto* body = player->Child(1).GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_EQ(body->Materials().size(), 2u);
        EXPECT_EQ(body->Materials()[0], c.material < 0 ? ownLook : skins[static_cast<size_t>(c.material)]);
        EXPECT_EQ(tm->uI_Elements.freeModeImg->GetSprite(), tm->playerSkins[static_cast<size_t>(c.before + 1)]);
        // A second restart before reading, so the two checks see what was really saved and not
        // what the running game held.
        Again();
        // The fallback -999 differs from both cases, so a missing key can't be taken for a stored
        // -1.
        EXPECT_EQ(Store().GetInt(Strings::selectedIndex, -999), c.before);
        EXPECT_FALSE(Store().HasKey(game::StoredKeys::lastSelectSkinIndex));
    }
}

TEST_F(RaceSetUp, TheSharedRaceStateStartsAfresh) {
    // Each value is set away from what a fresh race should have, so a field the set-up forgot to
    // reset would be caught.
    Game().finished = Game().startPlaying = Game().levelComplete = Game().stopCountdown = true;
    Game().atPlace = 2;
    Game().camLookTargetIndex = 3;
    Store().SetInt(Strings::totalCoins, 340);
    BeginNormal(6);
    EXPECT_FALSE(Game().finished);
    EXPECT_FALSE(Game().startPlaying);
    EXPECT_FALSE(Game().levelComplete);
    EXPECT_FALSE(Game().stopCountdown);
    EXPECT_TRUE(Game().firstPosition);
    EXPECT_EQ(Game().atPlace, 0);
    EXPECT_EQ(Game().camLookTargetIndex, 0);
    // One less than the level being played, as it counts from 0.
    EXPECT_EQ(Game().loadLevel, 5);
    // Coins are not reset: the total comes from the store and goes to the label as plain digits.
    EXPECT_EQ(Game().totalCoins, 340);
    EXPECT_EQ(tm->uI_Elements.totalCoins->GetText(), "340");
}

} // namespace
} // namespace race_tests
