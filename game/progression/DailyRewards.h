// DailyRewards: the sign-in tracker — the stored claim history, which day can be claimed now,
// the time left until the next one, and the claim itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/DailyRewardsCore.h"

namespace engine { struct Sprite; }

namespace game {

// One day's prize, set in the scene.
struct Reward {
    std::string unit;                              // "金币" coins, "皮肤" a skin; any other pays nothing
    std::int32_t reward = 0;                       // the amount
    std::shared_ptr<const engine::Sprite> sprite;
};

class DailyRewards : public DailyRewardsCore {
public:
    static constexpr std::string_view kCoins = "金币";
    static constexpr std::string_view kSkin = "皮肤";
    static constexpr std::int64_t kTicksPerHour = 3600LL * 10'000'000;
    static constexpr std::int64_t kClaimGap = 24 * kTicksPerHour;   // a day claimed opens the next this much later

    // Scene data
    std::vector<Reward> rewards;   // one per day, day 1 first
    bool keepOpen = true;          // the panel opens even with nothing to claim
    bool resetPrize = true;        // a missed day starts the series again at day 1

    // State
    RoundTripTime lastRewardTime;      // the last claim
    std::int32_t availableReward = 0;  // the 1-based day claimable now; 0: none
    std::int32_t lastReward = 0;       // the last day claimed; 0: none
    std::int64_t debugTime = 0;        // 100 ns ticks added to the clock while testing; 0 in play
    // Called with the day being claimed, after its history is written and before it is saved:
    // a handler that pays and saves the store saves both at once.
    engine::ListenerList<std::int32_t> onClaimPrize;

    // Claims
    void CheckRewards() override;
    void ClaimPrize();
    // The prize of a 1-based day; a day outside the list gives a prize that pays nothing.
    [[nodiscard]] Reward GetReward(std::int32_t day) const;
    // Ticks left until the next claim opens (negative once it has).
    [[nodiscard]] std::int64_t GetTimeDifference() const;
    // Forgets the history: the next check offers day 1.
    void Reset();

    // Keys of this tracker ("LastReward", or "LastReward_2" for instance 2)
    [[nodiscard]] std::string LastRewardTimeKey() const;
    [[nodiscard]] std::string LastRewardKey() const;
    [[nodiscard]] std::string DebugTimeKey() const;

protected:
    void OnClockSet() override;

private:
    [[nodiscard]] std::int64_t ClockUtcTicks() const { return now.UtcTicks() + debugTime; }
};

} // namespace game
