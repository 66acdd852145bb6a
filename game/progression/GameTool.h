// GameTool: the game-wide flags and counters that live for the whole process, and the shared
// operations on the wallet, the coin-pack counters and the trial skin.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/process/ProcessState.h"
#include "game/foundation/StoredKeys.h"
#include "game/platform/GameToolTimers.h"

namespace game {

// The ad and play-time timers (IsOpenHealthSystem, GameTime, ADTime, AutoTimer, AUTOTIMER) are
// GameTool's too: they live in GameToolTimers, in platform, where the ad facade that runs them
// reaches them without an include against the folder order.
class GameTool : public GameToolTimers {
public:
    // Flags (process lifetime, never stored)
    static bool isSelected;                           // the level-up panel's double-with-video toggle
    static bool IsSelected_Sign;                      // the sign-in panel's double-with-video toggle
    static std::int32_t CoinPack1Max;                 // videos that pay coin pack 1
    static std::int32_t CoinPack2Max;                 // videos that pay coin pack 2
    static std::int32_t CoinPack3Max;                 // videos that pay coin pack 3
    static std::vector<std::int32_t> UnlockSkinList;          // scratch: 1-based numbers of the skins not owned
    static std::int32_t LastSelectSkinIndex;                  // selection before the trial skin, given back when it ends
    // Whether a trial skin is on. Kept apart from LastSelectSkinIndex, whose -1 is also a
    // selection (the horse's own look): a trial over the plain horse must end too.
    static bool isTrialInForce;

    // Skins
    static constexpr int kDefaultSkinCount = 30;
    static int skinCount;                              // skins in the content, numbered 1 to skinCount
    static constexpr std::int32_t kNoSkin = -1;        // GetUnlockSkin when every skin is owned

    // Texts
    static constexpr std::string_view NonAge = StoredKeys::nonage;   // the stored flag of a minor
    static constexpr std::string_view Verified = "verified";

    // Wallet
    // Adds num to the stored wallet, copies it to GameManager.totalCoins, dispatches
    // RefeshCoin and saves. The wallet stops at the ends of a 32-bit integer instead of wrapping.
    static void AddCoin(std::int32_t num);
    [[nodiscard]] static std::int32_t GetCoin();

    // Packs
    [[nodiscard]] static std::int32_t GetCoinPack1Times();
    [[nodiscard]] static std::int32_t GetCoinPack2Times();
    [[nodiscard]] static std::int32_t GetCoinPack3Times();
    // Each counts one watched video; the video that reaches the pack's maximum pays its
    // coins, sets the count back to 0 and dispatches ShowTimer with the pack's button number.
    static void RefeshCoinPack1Times();
    static void RefeshCoinPack2Times();
    static void RefeshCoinPack3Times();

    // Trial
    // Puts on the trial skin (0-based index) and remembers the selection to restore, in the
    // store too, so that a game killed during the trial still gives it back. A second trial
    // while one is in force keeps the selection from before the first.
    static void ShowSelectSkin(std::int32_t index);
    // Puts the remembered selection back, if a trial is in force in this run or was left in the
    // store by a run that was killed, and ends the trial: a memory kept after it would later
    // undo a skin the player chose in the menu.
    static void RestoreSkin();
    // A random 1-based number of a skin not owned, through the engine's generator;
    // kNoSkin when every skin is owned.
    [[nodiscard]] static std::int32_t GetUnlockSkin();

    // Toggles (the channel's default for the two double-with-video toggles)
    static void SetSignSelected();
    static void SetAchievementSelected();

    // Timers
    // Adds 600 seconds to AutoTimer and dispatches StartAutoAttack.
    static void SetAutoTimer();

    // Process
    // Every field back to its value at a fresh start of the program, as the process reset does;
    // public so that a test can stand for a game killed with only its store left.
    static void Reset();

private:
    static const engine::ProcessState::Registrar processState;
};

} // namespace game
