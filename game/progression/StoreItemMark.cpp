/*
 * Each frame the wallet, the owned key and the selected index are read afresh from the settings
 * store and reduced to one State by StateOf. LateUpdate compares that with the state last applied
 * and calls Apply only on a difference, so an unchanged card costs three reads at most. OnEnable
 * empties the remembered state, which forces the next frame to apply whatever it finds.
 */
#include "game/progression/StoreItemMark.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"

namespace game {

StoreItemMark::State StoreItemMark::StateOf(bool owned, bool selected, std::int32_t wallet, std::int32_t price) {
    if (owned) return selected ? State::Selected : State::Owned;
    return wallet >= price ? State::Affordable : State::TooDear;
}

// A store hidden while the wallet moved shows the truth as soon as it opens.
void StoreItemMark::OnEnable() { shown.reset(); }

void StoreItemMark::LateUpdate() {
    engine::SettingsStore& store = GetEngine().Store();
    const bool owned = store.GetInt(ownedKey) != 0;
    // The stored index counts from 0 and skinNumber from 1: index 2 marks skin 3. With nothing
    // stored, -1 + 1 gives 0, which matches no skin numbered from 1.
    const bool selected = owned && store.GetInt(Strings::selectedIndex, -1) + 1 == skinNumber;
    const State state = StateOf(owned, selected, store.GetInt(Strings::totalCoins, 0), price);
    if (shown != state) Apply(state);
}

void StoreItemMark::Apply(State state) {
    shown = state;
    if (selectedFrame) selectedFrame->SetActive(state == State::Selected);
    if (selectedTick) selectedTick->SetActive(state == State::Selected);
    if (coinMark) coinMark->SetActive(state == State::Affordable);
    if (lockMark) lockMark->SetActive(state == State::TooDear);
    const bool reach = state != State::TooDear;
    if (priceFace) priceFace->SetColor(reach ? affordableFace : tooDearFace);
    if (priceText) priceText->SetColor(reach ? affordableInk : tooDearInk);
}

} // namespace game
