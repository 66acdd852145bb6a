/*
 * Decides which sign-in day can be claimed and records the claim. CheckRewards compares the stored
 * time of the last claim with the tracker's clock, and ClaimPrize writes the new history, lets the
 * listeners pay, saves and checks again. Times are 100 ns ticks compared in UTC, with debugTime
 * added to the clock.
 */
#include "game/progression/DailyRewards.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/StoredKeys.h"

namespace game {

std::string DailyRewards::LastRewardTimeKey() const { return StoredKeys::InstanceKey(StoredKeys::lastRewardTime, instanceId); }
std::string DailyRewards::LastRewardKey() const { return StoredKeys::InstanceKey(StoredKeys::lastReward, instanceId); }
std::string DailyRewards::DebugTimeKey() const { return StoredKeys::InstanceKey(StoredKeys::debugTime, instanceId); }

void DailyRewards::OnClockSet() {
    // The store keeps the offset in whole hours because ticks outgrow a 32-bit int: one hour is
    // already 36,000,000,000 of them.
    debugTime = static_cast<std::int64_t>(GetEngine().Store().GetInt(DebugTimeKey(), 0)) * kTicksPerHour;
}

void DailyRewards::CheckRewards() {
    const engine::SettingsStore& store = GetEngine().Store();
    const std::string stored = store.GetString(LastRewardTimeKey(), "");
    lastReward = store.GetInt(LastRewardKey(), 0);
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    const auto parsed = RoundTripTime::Parse(stored);
    if (!parsed) {
        // Left as it is in the store: the claim that follows writes a good one over it.
        engine::Log::Error(engine::Format("签到记录无法读取: \"{0}\" ({1})，从第 1 天开始", stored, LastRewardTimeKey()));
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *parsed;
    std::int64_t gap = ClockUtcTicks() - lastRewardTime.UtcTicks();
    if (gap < 0) gap = -gap;
    // Full 24-hour spans count, not calendar dates: 23 hours after a claim gives 0, and 47 hours
    // gives 1.
    const std::int64_t days = gap / kTicksPerHour / 24;
    const auto dayCount = static_cast<std::int32_t>(rewards.size());
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        if (lastReward >= dayCount) {
            availableReward = 1;
            // After the last day the series starts over. With 7 days and lastReward 7, day 1 is
            // offered and no day reads as claimed. Only the member is cleared; the store keeps 7
            // until the next claim.
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else if (resetPrize) {
        availableReward = 1;
        lastReward = 0;
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward > 0) {
        engine::SettingsStore& store = GetEngine().Store();
        const std::int32_t day = availableReward;
        // The history is written before the prize is paid and saved with it in one go: a
        // game killed in between then neither pays the day twice nor loses it.
        store.SetInt(LastRewardKey(), day);
        // The offset is added to match ClockUtcTicks. Without it, a claim made with debugTime at
        // 24 hours would look a day old at once and open the next prize.
        store.SetString(LastRewardTimeKey(), RoundTripTime{now.localTicks + debugTime, now.offsetMinutes}.Format());
        store.SetInt(DebugTimeKey(), static_cast<std::int32_t>(debugTime / kTicksPerHour));
        onClaimPrize.Invoke(day);
        const Reward prize = GetReward(day);
        engine::Log::Info(engine::Format("ID {0} Reward [{1} {2}] Claimed!", instanceId, prize.reward, prize.unit));
        store.Save();
    } else {
        engine::Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    // The time just written gives a gap of 0 days, so availableReward drops to 0 and a second
    // claim takes the error branch.
    CheckRewards();
}

Reward DailyRewards::GetReward(std::int32_t day) const {
    if (day < 1 || day > static_cast<std::int32_t>(rewards.size())) return {};
    return rewards[static_cast<size_t>(day - 1)];
}

std::int64_t DailyRewards::GetTimeDifference() const {
    return lastRewardTime.UtcTicks() + kClaimGap - ClockUtcTicks();
}

void DailyRewards::Reset() {
    engine::SettingsStore& store = GetEngine().Store();
    store.DeleteKey(LastRewardKey());
    store.DeleteKey(LastRewardTimeKey());
    store.DeleteKey(DebugTimeKey());
    store.Save();
    debugTime = 0;
    // Cleared by hand, since CheckRewards returns before it touches this member when no time is
    // stored.
    lastRewardTime = {};
    CheckRewards();
}

} // namespace game
