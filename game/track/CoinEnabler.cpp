/*
 * Hides the coin when the player's horse enters and checks the distance each frame until it can be
 * shown again.
 */
#include "game/track/CoinEnabler.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Tags.h"

namespace game {

void CoinEnabler::OnTriggerEnter(engine::SceneObject& other) {
    // Opponents never hide coins.
    if (!other.CompareTag(Tags::playerTag) || isEntered) return;
    playerHorse = other;
    isEntered = true;
    enteredFrame = GetEngine().Time().FrameCount();
    // Only the child is switched off, so this object stays active and Update can go on measuring
    // the distance.
    if (GetObject().ChildCount() > 0) GetObject().Child(0).SetActive(false);
}

void CoinEnabler::Update() {
    if (!isEntered) return;   // most coins, most frames: no handle to follow
    const engine::SceneObject* horse = playerHorse.Get();
    // Without a horse to measure from, the coin stays hidden until EnableCoin is called.
    if (!horse) return;
    if (glm::distance(horse->GetTransform().Position(), GetTransform().Position()) >= kShowAgainDistance) EnableCoin();
}

void CoinEnabler::EnableCoin() {
    isEntered = false;
    if (GetObject().ChildCount() > 0) GetObject().Child(0).SetActive(true);
}

bool CoinEnabler::Pays(const engine::SceneObject& horse) const {
    return !isEntered || (playerHorse.Get() == &horse && enteredFrame == GetEngine().Time().FrameCount());
}

} // namespace game
