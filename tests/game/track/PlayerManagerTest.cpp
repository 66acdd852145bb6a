// The player's horse: the finger, the corners, the jump, the finish, coins and death.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "content/horses/HorseClips.h"
#include "engine/math/MathUtil.h"
#include "game/foundation/Strings.h"
#include "game/race/RaceSceneFixture.h"
#include "game/track/CoinEnabler.h"

namespace race_tests {
namespace {

using engine::math::Approximately;
using game::Strings;

// Within a millimetre: a body resting on the ground still sinks a hair into it.
bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

// Level 1, the player alone on the ground, the real horse with its body, clips and component.
class PlayerHorse : public RaceScene {
protected:
    // Leaves the race unstarted. The pointers pm and body are looked up after each Begin, so a
    // test that loops over Again and BeginRace works with the horse of the current scene.
    void BeginSolo() {
        Store().SetInt(Strings::gameLevel, 1);
        RaceLayout layout;
        layout.runners = true;
        Begin(layout);
        pm = player->GetComponent<game::PlayerManager>();
        body = player->GetComponent<engine::Rigidbody>();
        RunSeconds(1.0);   // the horse settles on the ground
    }
    // The horse settles before the start, so a test begins with it at rest and the race open.
    void BeginRace() {
        BeginSolo();
        StartRace();
    }
    // A tagged object standing where the test puts it: what a trigger volume or a hurdle is to the horse.
    SceneObject& Thing(const char* tag, Vec3 at = {}) {
        SceneObject& o = GetEngine().CreateObject(tag);
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        return o;
    }
    // Calls the handler directly with a new object that has no collider. No physics step is
    // involved, so the effect can be read before the next frame.
    void Enter(const char* tag, Vec3 at = {}) { pm->OnTriggerEnter(Thing(tag, at)); }
    // Frames until the turn under way is over.
    void FinishTurn() {
        // At most 60 frames, one second, so a turn that never ends fails the assertion below
        // instead of hanging the test. A fatal assertion in a helper leaves only the helper; the
        // test itself goes on after it.
        for (int i = 0; i < 60 && (pm->rotateLeft || pm->rotateRight); ++i) Frame();
        ASSERT_FALSE(pm->rotateLeft || pm->rotateRight);
    }
    [[nodiscard]] std::string State() const { return player->GetComponent<engine::Animator>()->CurrentState(); }

    game::PlayerManager* pm = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(PlayerHorse, HoldingTheFingerBeforeTheStartDoesNothing) {
    BeginSolo();
    const Vec3 at = player->GetTransform().Position();
    // Only BeginSolo has run, so the finger goes down in a scene whose race has not been started.
    Press();
    RunSeconds(0.5);
    EXPECT_TRUE(Near(player->GetTransform().Position(), at));
    EXPECT_FALSE(pm->movePlayer);
    EXPECT_FLOAT_EQ(Bar(0).Value(), 0.f);
}

TEST_F(PlayerHorse, RunsWhileTheFingerIsHeldAndStopsWhenItIsLifted) {
    BeginRace();
    Press();
    RunSeconds(1.0);
    EXPECT_TRUE(Approximately(body->Velocity(), {0.f, 0.f, 5.f}));
    EXPECT_EQ(State(), "Sprint");
    // One second at 5 units a second. The tolerance of 0.2 allows for about two frames of travel
    // at 0.083 each.
    EXPECT_NEAR(Bar(0).Value(), 5.f, 0.2f) << "the distance covered towards waypoint 0";

    Release();
    Frame();
    EXPECT_TRUE(Approximately(body->Velocity(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(State(), "Idle");
    // Kept for the check after another half second: with the finger up the bar must stay exactly
    // where it was.
    const float reached = Bar(0).Value();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Bar(0).Value(), reached);
}

TEST_F(PlayerHorse, TwoLeftCornersTurnItToExactlyMinus180AndItStandsAfterEach) {
    BeginRace();
    Press();
    Frame();
    // The corner lies 0.3 ahead of the horse, so the check of z after the turn shows that the
    // horse was moved onto it and did not just turn where it stood.
    const Vec3 corner = player->GetTransform().Position() + Vec3{0.f, 0.f, 0.3f};
    Enter("RotateLeft", corner);
    EXPECT_TRUE(pm->isDead);
    EXPECT_FLOAT_EQ(pm->rotationAngle, -90.f);
    EXPECT_EQ(Game().camLookTargetIndex, 1);
    EXPECT_EQ(pm->targetPosCounter, 1);

    Enter("RotateLeft", corner);   // a second corner during the turn is ignored
    EXPECT_FLOAT_EQ(pm->rotationAngle, -90.f);
    Frame();
    // The factor drops the vertical speed, so that a trace of sinking into the ground does not
    // count as running.
    EXPECT_TRUE(Approximately(body->Velocity() * Vec3{1.f, 0.f, 1.f}, {0.f, 0.f, 0.f})) << "held, yet it turns standing";
    FinishTurn();
    EXPECT_FALSE(pm->isDead);
    EXPECT_FALSE(pm->isTrigger);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(player->GetTransform().Position().z, corner.z, 1e-3f) << "drawn onto the corner";

    Frame();   // still held: it runs on along the new heading
    // Ninety degrees to the left of positive z is negative x, so the run of 5 units a second shows
    // up as -5 in x.
    EXPECT_TRUE(Approximately(body->Velocity() * Vec3{1.f, 0.f, 1.f}, {-5.f, 0.f, 0.f}));

    Enter("RotateLeft", player->GetTransform().Position());
    FinishTurn();
    // Two turns of -90 have to add up exactly, with no drift from the frames between. The angle
    // also keeps its sign: 180 would be the same heading but fails here.
    EXPECT_EQ(pm->rotationAngle, -180.f);
    EXPECT_EQ(pm->rotationVector.y, -180.f);
    EXPECT_TRUE(Approximately(player->GetTransform().Rotation(), engine::math::Euler(0.f, -180.f, 0.f)));
    EXPECT_EQ(pm->targetPosCounter, 2);
}

TEST_F(PlayerHorse, ARightCornerEndsAtPlusNinety) {
    BeginRace();
    Press();
    Frame();
    Enter("RotateRight", player->GetTransform().Position());
    FinishTurn();
    // The angle is compared exactly, then the heading: a quarter turn to the right takes forward
    // from positive z to positive x.
    EXPECT_EQ(pm->rotationVector.y, 90.f);
    EXPECT_TRUE(Approximately(player->GetTransform().Forward(), {1.f, 0.f, 0.f}));
}

TEST_F(PlayerHorse, AJumpPadLaunchesAStandingHorseForwardAndUp) {
    BeginRace();
    Press();
    RunSeconds(0.5);
    Release();
    RunSeconds(0.5);   // it stands where the finger was lifted
    ASSERT_TRUE(Approximately(body->Velocity(), {0.f, 0.f, 0.f})) << "the ground leaves a trace of speed, no more";
    // A real jump volume around the standing horse: its first physics step reports the contact.
    SceneObject& pad = Thing("JumpPoint", player->GetTransform().Position());
    // The last argument makes the box a trigger, so the horse can stand inside it. The solid
    // hurdle further down leaves it out.
    pad.AddComponent<engine::BoxCollider>(Vec3{2.f, 2.f, 2.f}, Vec3{0.f}, true);
    Frame();
    ASSERT_TRUE(pm->isJumping);
    // The horse had no speed before the contact, so both fives come from the pad. They are read
    // straight after the frame of the contact, before another step lets gravity eat into the
    // upward part.
    EXPECT_TRUE(Approximately(body->Velocity(), {0.f, 5.f, 5.f}));
    EXPECT_EQ(State(), "Jump");
    EXPECT_EQ(tm->gameplay_Sounds.jump_SFX->PlayCount(), 1);
}

TEST_F(PlayerHorse, TheFingerDoesNothingDuringAJumpAndTheHorseStandsAfterIt) {
    BeginRace();
    Enter("JumpPoint");
    Press();
    Frame();
    // The launch speed is 5 upwards. The limit of 3 leaves room for the little that gravity takes
    // in a frame, while a run along the ground would fall below it.
    EXPECT_GT(body->Velocity().y, 3.f) << "the jump is not replaced by a run";
    EXPECT_EQ(State(), "Jump");
    Release();
    // At most 120 frames, two seconds, so an end event that never comes fails the next assertion
    // instead of looping for ever.
    for (int i = 0; i < 120 && pm->isJumping; ++i) Frame();   // until the clip's end event
    ASSERT_FALSE(pm->isJumping);
    EXPECT_FALSE(pm->isDead);
    EXPECT_TRUE(pm->movePlayer);
    EXPECT_TRUE(Approximately(body->Velocity() * Vec3{1.f, 0.f, 1.f}, {0.f, 0.f, 0.f}));
    EXPECT_EQ(State(), "Idle");
}

TEST_F(PlayerHorse, TheFinishFillsTheBarLessAHundredthPerEarlierFinisher) {
    const struct { int before; float below; } cases[] = {{0, 0.f}, {1, 0.01f}, {2, 0.02f}};
    for (const auto& c : cases) {
        Again();
        BeginRace();
        // Set by hand in place of real earlier finishers. With 2 before it, the bar ends 0.02
        // below its maximum and the count becomes 3, so a later finisher's bar stays below those
        // of the earlier ones.
        Game().atPlace = c.before;
        Enter("FinishPoint");
        EXPECT_FLOAT_EQ(Bar(0).Value(), Bar(0).MaxValue() - c.below) << "place " << c.before + 1;
        EXPECT_EQ(Game().atPlace, c.before + 1);
        EXPECT_TRUE(Game().finished);
        EXPECT_FALSE(Game().startPlaying);
        EXPECT_TRUE(Game().stopCountdown) << "the results have begun";
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(Shown(tm->uI_Elements.pauseBtn->GetObject()));
    }
}

TEST_F(PlayerHorse, AFinishDuringAJumpOrATurnIsIgnored) {
    for (const char* busy : {"JumpPoint", "RotateLeft", "RotateRight"}) {
        Again();
        BeginRace();
        Press();
        Frame();
        // Each of the three volumes sets isDead, and a horse with that flag set does not finish;
        // the table of cases below has the same rule as a row of its own.
        Enter(busy, player->GetTransform().Position());
        Enter("FinishPoint");
        EXPECT_EQ(Game().atPlace, 0) << busy;
        EXPECT_FALSE(Game().finished) << busy;
        EXPECT_TRUE(Game().startPlaying) << busy;
    }
}

// What a trigger volume leaves behind, as words: the horse's flags that are set, then what moved
// of its counts (a coin picked, a corner taken, a place counted) and whether its race has ended.
class PlayerHorseFlags : public PlayerHorse {
protected:
    using Flag = bool game::PlayerManager::*;
    // The order here is the order in which Words writes the flags, so the expected texts in the
    // cases must follow it. A flag added here is also cleared by Set unless a case names it, and
    // turns up in the result of any case that leaves it set.
    static constexpr std::pair<const char*, Flag> kFlags[] = {
        {"movePlayer", &game::PlayerManager::movePlayer}, {"isTrigger", &game::PlayerManager::isTrigger},
        {"isDead", &game::PlayerManager::isDead},         {"isJumping", &game::PlayerManager::isJumping},
        {"isStoping", &game::PlayerManager::isStoping},   {"isGrounded", &game::PlayerManager::isGrounded},
        {"isKilled", &game::PlayerManager::isKilled},     {"rotateLeft", &game::PlayerManager::rotateLeft},
        {"rotateRight", &game::PlayerManager::rotateRight}, {"isPositioning", &game::PlayerManager::isPositioning},
    };

    // Writes every flag in the table, setting those named and clearing the rest, so nothing left
    // from the start of the race, such as isGrounded, leaks into a case. The order of the words
    // does not matter here.
    void Set(std::string_view words) {
        for (const auto& [name, flag] : kFlags) pm->*flag = Says(words, name);
    }
    // The flags come first in table order, then the counts. A count shows only that it is above
    // zero, not how high it is.
    [[nodiscard]] std::string Words() {
        std::string out;
        auto add = [&out](std::string_view word) { out += (out.empty() ? "" : " ") + std::string(word); };
        for (const auto& [name, flag] : kFlags)
            if (pm->*flag) add(name);
        if (pm->coinsPicked > 0) add("coin");
        if (pm->targetPosCounter > 0) add("corner");
        if (Game().atPlace > 0) add("place");
        if (Game().finished) add("finished");
        return out;
    }

private:
    // Finds whole words only: a hit counts if a space or an end of the text stands on both sides,
    // otherwise the search goes on one character later. Looking for Dead in isDead hits at 2, is
    // refused because of the s before it, and ends with false. The end is compared with the size
    // first, so the index after it stays in range.
    static bool Says(std::string_view words, std::string_view word) {
        for (size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
            const size_t end = at + word.size();
            if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
        }
        return false;
    }
};

TEST_F(PlayerHorseFlags, EachVolumeChangesOnlyWhatItsTagAllowsFromTheStateTheHorseIsIn) {
    // Each row gives the tag, the flags before and the words after. Where the two texts are equal,
    // the volume must be ignored in that state. The coin row names its flags in another order
    // before than after, because only the result has a fixed order.
    const struct { const char* tag; const char* before; const char* after; } cases[] = {
        {"SpawnPoint", "movePlayer", "movePlayer"},
        {"Coin", "isKilled isDead", "isDead isKilled coin"},
        {"RotateLeft", "movePlayer", "movePlayer isTrigger isDead rotateLeft isPositioning corner"},
        {"RotateRight", "movePlayer", "movePlayer isTrigger isDead rotateRight isPositioning corner"},
        {"RotateLeft", "movePlayer isTrigger isDead rotateRight", "movePlayer isTrigger isDead rotateRight"},
        {"RotateRight", "movePlayer isKilled", "movePlayer isKilled"},
        {"JumpPoint", "movePlayer isGrounded", "isDead isJumping"},
        {"JumpPoint", "isDead isJumping", "isDead isJumping"},
        {"StopingPoint", "movePlayer isGrounded", "isDead isJumping"},
        {"StopingPoint", "isDead isJumping", "isDead isJumping"},
        {"DeadTrigger", "movePlayer isGrounded", "isDead isStoping isGrounded isKilled"},
        {"DeadTrigger", "movePlayer isStoping", "movePlayer isStoping"},
        {"DeadTrigger", "movePlayer isKilled", "movePlayer isKilled"},
        {"FinishPoint", "movePlayer", "isDead place finished"},
        {"FinishPoint", "movePlayer isKilled", "movePlayer isKilled"},
        {"FinishPoint", "isDead", "isDead"},
        {"DeadPoint", "movePlayer isJumping", "movePlayer isDead isJumping isKilled"},
        {"DeadPoint", "isKilled", "isKilled"},
        {"Hurdle", "movePlayer", "movePlayer"},        // a hurdle kills by contact, never as a volume
        {"MovingTrack", "movePlayer", "movePlayer"},
    };
    for (const auto& c : cases) {
        Again();
        BeginRace();
        // Comes after BeginRace, which would otherwise disturb the flags. No frame runs between
        // here and the check, so the difference is the work of the handler alone.
        Set(c.before);
        Enter(c.tag, player->GetTransform().Position());
        EXPECT_EQ(Words(), c.after) << c.tag << " entered with: " << c.before;
    }
}

TEST_F(PlayerHorse, AFallVolumeLeavesTheHorseFreeOnlyToDropAndPitch) {
    BeginRace();
    SceneObject& piece = Thing("MovingTrack", player->GetTransform().Position());
    // The horse hangs on a track piece as if riding it. The fall has to detach it, or it would go
    // on moving with the piece.
    player->SetParent(&piece);
    Enter("DeadTrigger");
    // The complement sets every bit except two, so the body can move only along y and turn only
    // about x. The whole mask is compared, so one more freed axis would fail.
    EXPECT_EQ(body->Constraints(), ~(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX));
    EXPECT_TRUE(Approximately(body->Velocity(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(player->Parent(), nullptr);
}

TEST_F(PlayerHorse, ACoinPickedUpWhileDeadStillCountsAndIsSaved) {
    Store().SetInt(Strings::totalCoins, 40);
    BeginRace();
    Enter("DeadPoint");
    // Makes sure that the horse really is dead before the coin, as the case would otherwise prove
    // nothing.
    ASSERT_TRUE(pm->isKilled);
    Enter("Coin");
    EXPECT_EQ(pm->coinsPicked, 1);
    EXPECT_EQ(tm->uI_Elements.coinsPicked->GetText(), "1");
    EXPECT_EQ(Game().totalCoins, 41);
    // Builds a new engine on the same data folder, so the 41 read next was saved and not just held
    // in memory. The pointers pm and body belong to the old engine and must not be used after
    // this.
    Restart();
    EXPECT_EQ(Store().GetInt(Strings::totalCoins), 41);
}

TEST_F(PlayerHorse, AHiddenCoinPaysNothing) {
    BeginRace();
    SceneObject& coin = Thing("Coin", player->GetTransform().Position());
    coin.CreateChild("CoinMesh");
    auto& enabler = coin.AddComponent<game::CoinEnabler>();
    enabler.OnTriggerEnter(*player);   // the coin's side of the contact may be heard first
    // Hidden a moment ago by the same entry, the coin still pays within that frame. Once a frame
    // has passed, the next entry finds it hidden and the count stays at 1.
    pm->OnTriggerEnter(coin);
    EXPECT_EQ(pm->coinsPicked, 1);
    Frame();
    pm->OnTriggerEnter(coin);          // back from a respawn beside it: the coin is not there
    EXPECT_EQ(pm->coinsPicked, 1);
    enabler.EnableCoin();
    pm->OnTriggerEnter(coin);
    EXPECT_EQ(pm->coinsPicked, 2);
}

TEST_F(PlayerHorse, ACoinPickedUpWithAFullWalletKeepsItFull) {
    constexpr int kTop = std::numeric_limits<int>::max();
    Store().SetInt(Strings::totalCoins, kTop);
    BeginRace();
    // One more coin would overflow the int. The total has to stay at the top, in the game and in
    // the store, while the count for this race still rises to 1.
    Game().totalCoins = kTop;
    Enter("Coin");
    EXPECT_EQ(pm->coinsPicked, 1);
    EXPECT_EQ(Game().totalCoins, kTop);
    EXPECT_EQ(Store().GetInt(Strings::totalCoins), kTop);
}

TEST_F(PlayerHorse, TheRagDollWearsTheStoredSkinAndMinusOneKeepsItsOwnLook) {
    const struct { int selected; bool ownLook; } cases[] = {{-1, true}, {3, false}};
    for (const auto& c : cases) {
        Again();
        Store().SetInt(Strings::selectedIndex, c.selected);
        BeginRace();
        Enter("DeadPoint");
        // The doll is looked for without running a frame, so it has to exist as soon as the death
        // has been handled.
        SceneObject* doll = GetEngine().Find("RagDoll");
        ASSERT_NE(doll, nullptr);
        auto* look = doll->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_EQ(look->Materials().size(), 2u);
        // Both material slots are checked, so a skin put only on the first would fail.
        for (const auto& m : look->Materials()) EXPECT_EQ(m, c.ownLook ? ownLook : skins[3]) << c.selected;
    }
}

TEST_F(PlayerHorse, ADeathHidesTheHorseAndItComesBackAtItsCheckpoint) {
    BeginRace();
    const Vec3 checkpoint = player->GetTransform().Position();
    Enter("SpawnPoint");
    Press();
    // Half a second of running takes the horse about 2.5 units away, so finding it at the
    // checkpoint later can only come from the respawn.
    RunSeconds(0.5);
    Enter("DeadPoint");
    // With the finger up, the revived horse does not run off before its position is compared.
    Release();
    EXPECT_FALSE(Shown(*player));
    Enter("SpawnPoint");   // a dead horse moves no checkpoint
    RunSeconds(1.6);
    ASSERT_TRUE(Shown(*player));
    EXPECT_TRUE(Near(player->GetTransform().Position(), checkpoint));
    EXPECT_FALSE(pm->isKilled);
    EXPECT_FALSE(pm->isDead);
    EXPECT_FALSE(GetEngine().Find("RagDoll"));
    EXPECT_EQ(tm->killCount, 1);
}

TEST_F(PlayerHorse, RunningIntoARealHurdleKillsItAndItRespawnsAtTheStartVolume) {
    BeginSolo();
    const Vec3 start = player->GetTransform().Position();
    SceneObject& spawn = Thing("SpawnPoint", start);
    spawn.AddComponent<engine::BoxCollider>(Vec3{2.f, 2.f, 2.f}, Vec3{0.f}, true);
    SceneObject& hurdle = Thing("Hurdle", start + Vec3{0.f, 0.f, 3.f});
    // Without the trigger argument the box is solid, so the horse meets it by contact. Its near
    // face is 2.8 ahead of the start, which at 5 units a second is less than 0.6 s away, well
    // within the second that follows.
    hurdle.AddComponent<engine::BoxCollider>(Vec3{3.f, 1.f, 0.4f});
    StartRace();
    Press();
    RunSeconds(1.0);
    EXPECT_TRUE(pm->isKilled);
    EXPECT_FALSE(Shown(*player));
    EXPECT_NE(GetEngine().Find("RagDoll"), nullptr);

    Release();
    RunSeconds(1.5);
    ASSERT_TRUE(Shown(*player));
    // Compared closely with the recorded point, but only within 0.1 with the start, a little more
    // than the 0.083 that the horse runs in a frame.
    EXPECT_TRUE(Near(player->GetTransform().Position(), pm->spawnPoint));
    EXPECT_NEAR(pm->spawnPoint.z, start.z, 0.1f);
    EXPECT_EQ(tm->killCount, 1);
}

} // namespace
} // namespace race_tests
