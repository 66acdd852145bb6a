// StoredKeys: the settings-store keys that Strings does not name, and those built at run time
// from a number.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The most used keys ("Level", "totalCoins", "selectedIndex", ...) are in Strings.
class StoredKeys {
public:
    // Names
    static constexpr std::string_view noAdds = "NoAdds";                    // 1 once advertising is bought off
    static constexpr std::string_view coinPack1 = "CoinPack1";              // watched-video progress of coin pack 1
    static constexpr std::string_view coinPack2 = "CoinPack2";
    static constexpr std::string_view coinPack3 = "CoinPack3";
    static constexpr std::string_view setSignSelected = "SetSignSelected";  // 1 once the first toggle default was applied
    static constexpr std::string_view nonage = "nonage";                    // "true" when the player is a minor
    static constexpr std::string_view isFirsttime = "IsFirsttime";          // 1 once the consent screen was passed
    static constexpr std::string_view lastRewardTime = "LastRewardTime";    // the last sign-in claim, format "O"
    static constexpr std::string_view lastReward = "LastReward";            // the last claimed sign-in day
    static constexpr std::string_view debugTime = "DebugTime";              // a testing offset of the sign-in clock
    static constexpr std::string_view rewardAward = "RewardAward";          // 1 once the offer wall asked for a video
    static constexpr std::string_view itemPrefix = "Item";                  // followed by a skin number
    // A key of ours, beyond the game's own table: the selection to give back when the running
    // trial skin ends. Present only while a trial is on, so that a game killed during the trial
    // race restores it at its next start.
    static constexpr std::string_view lastSelectSkinIndex = "LastSelectSkinIndex";
    // Keys of ours: the settings panel's ghost switch (0 hides the ghost horse; missing or 1 shows
    // it), and the prefix of each level's best winning run (see BestRunKey).
    static constexpr std::string_view ghostHorse = "GhostHorse";
    static constexpr std::string_view bestRunPrefix = "BestRun_";

    // Keys
    // Ownership of a skin, by its 1-based number: "Item12". Never the 0-based index.
    [[nodiscard]] static std::string ItemKey(int skinNumber);
    // A key of a component that may exist several times in a scene: "LastReward_2";
    // instance 0 keeps the bare key so the first copy reads what older builds stored.
    [[nodiscard]] static std::string InstanceKey(std::string_view key, int instanceNumber);
    // The best winning run of a level of a set ("normal", "winter"), as text: "BestRun_normal_12".
    // A store without it has no ghost for that level.
    [[nodiscard]] static std::string BestRunKey(std::string_view set, int level);
};

} // namespace game
