#include "app/window/EffectWatch.h"

#include <algorithm>
#include <cmath>

#include "content/horses/HorseBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/Animations.h"
#include "game/foundation/Strings.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/CoinEnabler.h"
#include "game/track/PlayerManager.h"

namespace desktop {

namespace {

constexpr float kGroundedRise = 0.6f;    // world units a second: climbing or falling faster is flight
constexpr float kGallopSpeed = 1.f;      // world units a second over the ground, below it a horse stands

// On the ground and moving: a gallop playing with no rise or fall to speak of.
bool Galloping(const engine::SceneObject& horse) {
    const auto* animator = horse.GetComponent<engine::Animator>();
    const auto* body = horse.GetComponent<engine::Rigidbody>();
    if (!animator || !animator->IsActiveAndEnabled() || !animator->IsPlaying(game::Animations::runAnim) || !body) return false;
    const engine::Vec3 v = body->Velocity();
    return std::abs(v.y) < kGroundedRise && std::hypot(v.x, v.z) > kGallopSpeed;
}

} // namespace

EffectObservations& EffectWatch::Observe(engine::Engine& engine) {
    seen.coinsTaken.clear();
    seen.runners.clear();
    seen.checkpoints.clear();
    seen.playerDown = seen.winShowing = false;
    seen.paid = {};
    playerAt.reset();
    lastCoins.swap(coins);
    lastHidden.swap(hidden);
    coins.clear();
    hidden.clear();
    for (const auto* scene : {&engine.ActiveScene(), &engine.SurvivingObjects()})
        for (const auto& root : scene->Roots()) Walk(*root);
    SeeWallet(engine);
    return seen;
}

void EffectWatch::SeeWallet(engine::Engine& engine) {
    const int32_t now = engine.Store().GetInt(game::Strings::totalCoins, 0);
    // A coin taken on the track has its own sparkle and "+1": only the rest flies.
    const auto taken = static_cast<int64_t>(seen.coinsTaken.size());
    if (wallet && now > *wallet) seen.paid.coins = static_cast<int>(std::max<int64_t>(0, int64_t{now} - *wallet - taken));
    wallet = now;
}

void EffectWatch::SeeCheckpoint(const game::PlayerManager& horse) {
    const bool same = followed.Get() == &horse;
    const engine::Vec3 at = horse.spawnPoint;
    if (same && !horse.isKilled && glm::distance(at, checkpoint) >= kCheckpointApart)
        seen.checkpoints.push_back(at - engine::Vec3{0.f, content::kHorseSize.y / 2.f, 0.f});
    // A horse met for the first time starts from where it stands, which is no checkpoint reached.
    if (!same || !horse.isKilled) checkpoint = at;
    followed = &horse;
}

void EffectWatch::Walk(const engine::SceneObject& object) {
    const auto* player = object.GetComponent<game::PlayerManager>();
    // A fallen horse is put away while its rag doll lies there: it is still down while hidden.
    if (player && player->isKilled) seen.playerDown = true;
    if (!object.ActiveInHierarchy()) return;
    if (const auto* coin = object.GetComponent<game::CoinEnabler>()) SeeCoin(*coin);
    if (player) {
        SeeRunner(object, player->isKilled);
        SeeCheckpoint(*player);
        playerAt = object.GetTransform().Position();
    }
    if (const auto* opponent = object.GetComponent<game::AIPlayerManager>()) SeeRunner(object, opponent->isKilled);
    // The results' badges: a win shows its "Victory".
    if (object.Name() == "Victory" && object.Parent() && object.Parent()->Name() == "Badges") seen.winShowing = true;
    for (const auto& child : object.Children()) Walk(*child);
}

void EffectWatch::SeeCoin(const game::CoinEnabler& coin) {
    const size_t index = coins.size();
    coins.emplace_back(&coin);
    hidden.push_back(coin.isEntered ? 1 : 0);
    // The same coin in the same place of the walk, showing last frame and hidden now: taken.
    const bool known = index < lastCoins.size() && lastCoins[index].Get() == &coin;
    if (!known || lastHidden[index] || !coin.isEntered) return;
    const engine::SceneObject& volume = coin.GetObject();
    seen.coinsTaken.push_back(volume.ChildCount() > 0 ? volume.Child(0).GetTransform().Position() : volume.GetTransform().Position());
}

void EffectWatch::SeeRunner(const engine::SceneObject& horse, bool down) {
    if (down || !Galloping(horse)) return;
    const engine::Transform& t = horse.GetTransform();
    seen.runners.push_back({t.Position() - engine::Vec3{0.f, content::kHorseSize.y / 2.f, 0.f}, t.Forward()});
}

} // namespace desktop
