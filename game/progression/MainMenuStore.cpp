// The menu's skin store, purchase panel and coins panel.
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/progression/MainMenu.h"

namespace game {

namespace {

constexpr int kFirstPricedSkin = 11;   // skins from this number on carry a money price line

void PlayIfThere(const engine::Handle<engine::AudioSource>& source) {
    // A switched-off source stays silent; that is the sound switch, not a fault.
    if (source && source->IsActiveAndEnabled()) source->Play();
}

} // namespace

// Skin numbers are 1-based and complete the stored key, while selectedIndex is 0-based, so skin 3
// goes with index 2.
bool MainMenu::Owns(int skinNumber) const {
    return GetEngine().Store().GetInt(itemStringValue + std::to_string(skinNumber)) != 0;
}

void MainMenu::StoreButton() {
    if (auto* label = controls.Need(totalCoins, "totalCoins"))
        label->SetText(std::to_string(GetEngine().Store().GetInt(Strings::totalCoins)));
    Show(UiManager, "UiManager", false);
    Show(storePanel, "storePanel", true);
    ButtonAdjustments();
}

// Rereads the selection and the ownership from the store, so callers must write both there first.
// A skin gets one of three states: buy, select, or the selected badge. With selectedIndex 2, skin
// 3 shows the badge if it is owned; with -1 no skin does.
void MainMenu::ButtonAdjustments() {
    selectedIndex = GetEngine().Store().GetInt(Strings::selectedIndex);
    auto show = [&](const std::vector<engine::Handle<engine::Button>>& list, const char* name, size_t i, bool shown) {
        // The loop count comes from buyButtons, so a shorter selectButtons or selectedButtons list
        // is reported here instead of being read past its end.
        if (i >= list.size()) return controls.Missing(std::string(name) + "[" + std::to_string(i) + "]");
        if (auto* button = controls.Need(list[i], std::string(name) + "[" + std::to_string(i) + "]"))
            button->GetObject().SetActive(shown);
    };
    for (int n = 1; n <= SkinCount(); ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const bool owned = Owns(n), selected = owned && n == selectedIndex + 1;
        show(buyButtons, "buyButtons", i, !owned);
        show(selectButtons, "selectButtons", i, owned && !selected);
        show(selectedButtons, "selectedButtons", i, selected);
    }
}

void MainMenu::SelectItem(int itemValue) {
    if (itemValue < 0 || itemValue >= SkinCount()) {
        engine::Log::Error("MainMenu: no store item " + std::to_string(itemValue));
        return;
    }
    engine::SettingsStore& store = GetEngine().Store();
    // Stored before ButtonAdjustments runs, since that reads the selection back from the store to
    // place the badge.
    store.SetInt(Strings::selectedIndex, itemValue);
    WearSkin(itemValue);
    ButtonAdjustments();
    Show(storePanel, "storePanel", false);
    Show(UiManager, "UiManager", true);
    store.Save();
}

// Sets itemIndex and requiredCoins, which BuyWithCoins reads later, as BuyWithPrice does
// itemIndex, so this has to run before either. Skin 3 costs 3 x 500 = 1500 coins.
void MainMenu::BuyItem(int referenceValue) {
    itemIndex = referenceValue;
    requiredCoins = referenceValue * kSkinPrice;
    Show(purchasePanel, "purchasePanel", true);
    if (auto* price = controls.Need(purchasePrice, "purchasePrice")) {
        // The money line is never shown: no offer in this game asks for money.
        if (engine::SceneObject* line = price->GetObject().Parent()) line->SetActive(false);
        // Skin 11 gives entry 0, "$ 1.99", and skin 30 gives entry 19, "$ 20.99". Numbers below 11
        // give a negative entry and leave the text unchanged.
        const int entry = referenceValue - kFirstPricedSkin;
        if (entry >= 0 && entry < static_cast<int>(dollarPrice.size())) price->SetText(dollarPrice[static_cast<size_t>(entry)]);
    }
    if (auto* coins = controls.Need(purchaseCoins, "purchaseCoins")) coins->SetText(std::to_string(requiredCoins));
}

void MainMenu::BuyWithCoins() {
    engine::SettingsStore& store = GetEngine().Store();
    const int balance = store.GetInt(Strings::totalCoins);
    const bool known = itemIndex >= 1 && itemIndex <= SkinCount();
    // A balance equal to the price is enough. An unknown number, too few coins and a skin already
    // owned all end in the same message; the ownership test keeps a skin from being charged twice.
    if (!known || balance < requiredCoins || Owns(itemIndex)) {
        // Refused: nothing is stored, the message shows for a while.
        if (auto* message = controls.Need(notEnoughCoins, "notEnoughCoins")) {
            message->SetEnabled(true);
            // The earlier timer has to stop first. Otherwise a second refusal 1.5 seconds after
            // the first would have its message hidden half a second later.
            StopRoutine(refusal);
            refusal = StartRoutine(HideRefusal());
        }
        return;
    }
    engine::Log::Info("购买皮肤 " + std::to_string(itemIndex));
    PlayIfThere(menuSounds.purchase_SFX);
    // The test above ensures that the balance covers the price, so the result stays at zero or
    // more: 2000 - 1500 leaves 500.
    const int remaining = AddCoinsSaturating(balance, -requiredCoins);
    // The skin and the coins it cost go to the file in one save, so a kill can never keep one
    // without the other.
    store.SetInt(itemStringValue + std::to_string(itemIndex), 1);
    store.SetInt(Strings::totalCoins, remaining);
    if (auto* label = controls.Need(totalCoins, "totalCoins")) label->SetText(std::to_string(remaining));
    // The shared race state holds its own copy of the wallet, which has to follow the stored one.
    GameManager::Instance().totalCoins = remaining;
    store.Save();
    Show(purchasePanel, "purchasePanel", false);
    ButtonAdjustments();
}

engine::Routine MainMenu::HideRefusal() {
    co_await engine::WaitSeconds(kRefusalSeconds);
    // The label may have gone during the wait, so the handle is tested again.
    if (notEnoughCoins) notEnoughCoins->SetEnabled(false);
}

void MainMenu::BuyWithPrice() {
    PlayIfThere(menuSounds.purchase_SFX);
    engine::SettingsStore& store = GetEngine().Store();
    const std::string key = itemStringValue + std::to_string(itemIndex);
    // Only a key that already exists is raised to 1. StoredDefaults writes one for each skin at
    // the menu's start, so a number outside that range adds no stray key.
    if (store.HasKey(key)) store.SetInt(key, 1);
    store.Save();
    // The panel stays open for another 0.2 game seconds, while the buttons behind it change at
    // once.
    StartRoutine(ClosePanelLater());
    ButtonAdjustments();
}

void MainMenu::UnlockALlSkins() {
    engine::SettingsStore& store = GetEngine().Store();
    for (int n = 1; n <= SkinCount(); ++n) {
        const std::string key = itemStringValue + std::to_string(n);
        if (store.HasKey(key)) store.SetInt(key, 1);
    }
    // One save after the loop covers all the skins.
    store.Save();
    ButtonAdjustments();
    StartRoutine(ClosePanelLater());
}

engine::Routine MainMenu::ClosePanelLater() {
    co_await engine::WaitSeconds(kCloseAfterGrant);
    ClosedPanal();
}

void MainMenu::ClosedPanal() { Show(purchasePanel, "purchasePanel", false); }

void MainMenu::ShowCoinsPanel() {
    Show(UiManager, "UiManager", false);
    if (auto* label = controls.Need(totalCoins2, "totalCoins2"))
        label->SetText(std::to_string(GetEngine().Store().GetInt(Strings::totalCoins)));
    Show(coinsPanel, "coinsPanel", true);
}

void MainMenu::BuyCoins(int index) {
    if (index < 0 || index >= static_cast<int>(inAppCoins.size())) {
        engine::Log::Error("MainMenu: no coin pack " + std::to_string(index));
        return;
    }
    PlayIfThere(menuSounds.purchase_SFX);
    engine::SettingsStore& store = GetEngine().Store();
    // Pack 1 on a balance of 700 gives 700 + 1500 = 2200.
    const int balance = AddCoinsSaturating(store.GetInt(Strings::totalCoins), inAppCoins[static_cast<size_t>(index)]);
    store.SetInt(Strings::totalCoins, balance);
    GameManager::Instance().totalCoins = balance;
    if (auto* label = controls.Need(totalCoins2, "totalCoins2")) label->SetText(std::to_string(balance));
    store.Save();
}

// Leads back to the main page; storePanel is not touched.
void MainMenu::BackToStore() {
    Show(coinsPanel, "coinsPanel", false);
    Show(UiManager, "UiManager", true);
}

void MainMenu::NoAdds() {
    engine::SettingsStore& store = GetEngine().Store();
    // The stored flag carries the choice to later menu starts, where Start sets hideAds again and
    // skips the interstitial and banner. Setting hideAds below applies it to the current session.
    store.SetInt(StoredKeys::noAdds, 1);
    if (AdMediation* ads = AdMediation::Instance()) {
        ads->HideBanner();
        ads->hideAds = true;
    }
    store.Save();
}

} // namespace game
