/*
 * Runs the coin wallet, the coin-pack counters and the trial skin on top of the settings store,
 * beside flags that live only in memory. Values that must outlast the process are read from the
 * store at each call, changed and saved again, and other parts learn of wallet, pack and timer
 * changes through client events. A finished pack pays through AddCoin, so its coins take the same
 * path as any others. ShowSelectSkin and RestoreSkin work as a pair around one remembered
 * selection.
 */
#include "game/progression/GameTool.h"

#include "game/foundation/CoinMath.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/random/RandomGenerator.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/Version.h"

namespace game {

namespace {

constexpr std::int32_t kAutoTimerStep = 600;

struct CoinPack {
    std::string_view key;
    // A reference, so a maximum changed while the game runs counts from the next video on.
    const std::int32_t& max;
    std::int32_t coins;         // paid by the video that completes the pack
    int showTimerParam;         // the number of the button that shows the counter
};

const CoinPack kPack1{StoredKeys::coinPack1, GameTool::CoinPack1Max, 1500, 2};
const CoinPack kPack2{StoredKeys::coinPack2, GameTool::CoinPack2Max, 3000, 3};
const CoinPack kPack3{StoredKeys::coinPack3, GameTool::CoinPack3Max, 5000, 4};

engine::SettingsStore& Store() {
    return engine::Engine::Current().Store();
}

// With a maximum of 2, pack 1 stores 1 after the first video. The second reaches 2, so the count
// returns to 0, 1500 coins are paid and ShowTimer carries 2.
void CountVideo(const CoinPack& pack) {
    engine::SettingsStore& store = Store();
    const std::int32_t watched = AddCoinsSaturating(store.GetInt(pack.key, 0), 1);
    // At or past the maximum, not only at it: a count stored beyond a lowered maximum would
    // otherwise never pay again.
    if (watched >= pack.max) {
        // Zeroed before the payment, so a RefeshCoin listener that reads the count finds the new
        // round already begun.
        store.SetInt(pack.key, 0);
        GameTool::AddCoin(pack.coins);
        EventManager::Instance().DispatchClientEvent(ClientEventType::ShowTimer, {pack.showTimerParam});
    } else {
        store.SetInt(pack.key, watched);
    }
    store.Save();
}

// On the first channel the stored mark decides: the call that finds it at 0 turns its flag off and
// sets it, and later calls turn theirs on. Both toggles share this one mark. On channels named in
// neither branch the flag keeps its value.
void ApplyToggleDefault(bool& flag) {
    if (Version::IsXiaoMi()) {
        engine::SettingsStore& store = Store();
        if (store.GetInt(StoredKeys::setSignSelected, 0) == 0) {
            flag = false;
            store.SetInt(StoredKeys::setSignSelected, 1);
            store.Save();
            return;
        }
        flag = true;
    } else if (Version::Is233()) {
        flag = true;
    }
}

} // namespace

void GameTool::AddCoin(std::int32_t num) {
    engine::SettingsStore& store = Store();
    store.SetInt(Strings::totalCoins, AddCoinsSaturating(store.GetInt(Strings::totalCoins, 0), num));
    // Copied before the dispatch, so listeners that read GameManager's total see the new sum.
    GameManager::Instance().totalCoins = store.GetInt(Strings::totalCoins, 0);
    EventManager::Instance().DispatchClientEvent(ClientEventType::RefeshCoin, {});
    store.Save();
}

std::int32_t GameTool::GetCoin() {
    return Store().GetInt(Strings::totalCoins, 0);
}

std::int32_t GameTool::GetCoinPack1Times() { return Store().GetInt(kPack1.key, 0); }
std::int32_t GameTool::GetCoinPack2Times() { return Store().GetInt(kPack2.key, 0); }
std::int32_t GameTool::GetCoinPack3Times() { return Store().GetInt(kPack3.key, 0); }

void GameTool::RefeshCoinPack1Times() { CountVideo(kPack1); }
void GameTool::RefeshCoinPack2Times() { CountVideo(kPack2); }
void GameTool::RefeshCoinPack3Times() { CountVideo(kPack3); }

void GameTool::ShowSelectSkin(std::int32_t index) {
    engine::SettingsStore& store = Store();
    // Remembering a trial skin as the one to go back to would hand it over for good.
    if (!isTrialInForce) {
        isTrialInForce = true;
        LastSelectSkinIndex = store.GetInt(Strings::selectedIndex, 0);
        store.SetInt(StoredKeys::lastSelectSkinIndex, LastSelectSkinIndex);
    }
    // With 4 selected, a trial of 9 followed by one of 12 stores 12 here, while the remembered
    // index stays 4.
    store.SetInt(Strings::selectedIndex, index);
    store.Save();
}

void GameTool::RestoreSkin() {
    engine::SettingsStore& store = Store();
    if (!isTrialInForce) {
        // The flag is false after a restart, so the stored key alone tells of a trial cut short.
        // Without the key the call changes nothing, which makes a repeated call harmless.
        if (!store.HasKey(StoredKeys::lastSelectSkinIndex)) return;
        // A key of another kind gives nothing to go back to: the selection stays as it is.
        LastSelectSkinIndex = store.GetInt(StoredKeys::lastSelectSkinIndex, store.GetInt(Strings::selectedIndex, 0));
    }
    store.SetInt(Strings::selectedIndex, LastSelectSkinIndex);
    store.DeleteKey(StoredKeys::lastSelectSkinIndex);
    isTrialInForce = false;
    LastSelectSkinIndex = -1;
    store.Save();
}

std::int32_t GameTool::GetUnlockSkin() {
    const engine::SettingsStore& store = Store();
    UnlockSkinList.clear();
    for (int i = 1; i <= skinCount; ++i)
        if (store.GetInt(StoredKeys::ItemKey(i), 0) == 0) UnlockSkinList.push_back(i);
    // Returns before the draw, which needs at least one entry to choose from.
    if (UnlockSkinList.empty()) return kNoSkin;
    const int drawn = engine::Engine::Current().Random().Range(0, static_cast<int>(UnlockSkinList.size()));
    // The draw is a position in the list, not a skin number: with skins 3 and 7 left, position 1
    // gives 7. Callers that need a 0-based index subtract 1.
    return UnlockSkinList[static_cast<size_t>(drawn)];
}

void GameTool::SetSignSelected() { ApplyToggleDefault(IsSelected_Sign); }
void GameTool::SetAchievementSelected() { ApplyToggleDefault(isSelected); }

void GameTool::SetAutoTimer() {
    // Adds to the time left instead of replacing it: 200 becomes 800.
    AutoTimer = AddCoinsSaturating(AutoTimer, kAutoTimerStep);
    EventManager::Instance().DispatchClientEvent(ClientEventType::StartAutoAttack, {});
}

// Touches memory only, so the wallet, the pack counts and the remembered skin stay in the store.
// The values repeat the initial ones of the definitions below, and both places must change
// together.
void GameTool::Reset() {
    isSelected = false;
    IsSelected_Sign = false;
    IsOpenHealthSystem = false;
    GameTime = 3600;
    ADTime = 0;
    AutoTimer = 0;
    CoinPack1Max = 2;
    CoinPack2Max = 3;
    CoinPack3Max = 5;
    UnlockSkinList.clear();
    LastSelectSkinIndex = -1;
    isTrialInForce = false;
    skinCount = kDefaultSkinCount;
}

bool GameTool::isSelected = false;
bool GameTool::IsSelected_Sign = false;
std::int32_t GameTool::CoinPack1Max = 2;
std::int32_t GameTool::CoinPack2Max = 3;
std::int32_t GameTool::CoinPack3Max = 5;
std::vector<std::int32_t> GameTool::UnlockSkinList;
std::int32_t GameTool::LastSelectSkinIndex = -1;
bool GameTool::isTrialInForce = false;
int GameTool::skinCount = kDefaultSkinCount;

const engine::ProcessState::Registrar GameTool::processState(
    {.name = "GameTool",
     .rank = engine::ProcessState::kGameState + 1,
     .reset = &Reset,
     .describe = []() -> std::string {
         // Each number brings its own leading space, so skins 3 and 7 read as [ 3 7 ].
         std::string unlockable;
         for (const std::int32_t skin : UnlockSkinList) unlockable += " " + std::to_string(skin);
         return "isSelected " + std::to_string(isSelected) + ", IsSelected_Sign " + std::to_string(IsSelected_Sign) +
                ", IsOpenHealthSystem " + std::to_string(IsOpenHealthSystem) + ", GameTime " + std::to_string(GameTime) +
                ", ADTime " + std::to_string(ADTime) + ", AutoTimer " + std::to_string(AutoTimer) + ", CoinPack1Max " +
                std::to_string(CoinPack1Max) + ", CoinPack2Max " + std::to_string(CoinPack2Max) + ", CoinPack3Max " +
                std::to_string(CoinPack3Max) + ", UnlockSkinList [" + unlockable + " ], LastSelectSkinIndex " +
                std::to_string(LastSelectSkinIndex) + ", isTrialInForce " + std::to_string(isTrialInForce) +
                ", skinCount " + std::to_string(skinCount);
     }});

} // namespace game
