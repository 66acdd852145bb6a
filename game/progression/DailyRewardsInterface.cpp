/*
 * Runs the sign-in panel on top of the DailyRewards tracker of the same object. Start builds one
 * entry per day and wires the buttons, while the tracker's onInitialize opens the panel and starts
 * the countdown. A claim goes from the button, by way of a video if IsSelected_Sign is set, into
 * ClaimPrize, which calls OnClaimPrize back to pay. UpdateUI repaints everything from the tracker
 * and sets readyToClaim, which holds the countdown text still while a prize waits.
 */
#include "game/progression/DailyRewardsInterface.h"

#include <cstdlib>

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/SDKManager.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/DailyRewards.h"
#include "game/progression/GPGSIds.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"

namespace game {

namespace {

constexpr int kSkinDayNumber = 27;             // the skin a skin day hands over
constexpr int kSkinsStoredFrom = 5;            // its key is only written once the store holds skin 5's

// Scene handles may be unset; both overloads then do nothing.
void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void UnlockDayAchievement(std::int32_t day) {
    GPG_Manager* services = GPG_Manager::Instance();
    // Without the services object only the achievement is skipped; the claim itself goes on.
    if (!services) return;
    switch (day) {
    case 3: services->UnlockAchievement(GPGSIds::achievement_3rd_day_daily_reward_received); break;
    case 4: services->UnlockAchievement(GPGSIds::achievement_4th_day_daily_reward_received); break;
    case 5: services->UnlockAchievement(GPGSIds::achievement_5th_day_daily_reward_received); break;
    case 6: services->UnlockAchievement(GPGSIds::achievement_6th_day_daily_reward_received); break;
    case 7: services->UnlockAchievement(GPGSIds::achievement_7th_day_daily_reward_received); break;
    // Days 1, 2 and those past 7 have no achievement.
    default: break;
    }
}

} // namespace

void DailyRewardsInterface::Awake() {
    Show(canvas, false);
    // OnEnable subscribes through this handle, so it has to be filled here, before that hook runs.
    if (DailyRewards* tracker = GetObject().GetComponent<DailyRewards>()) dailyRewards = *tracker;
}

void DailyRewardsInterface::OnEnable() {
    if (!dailyRewards) return;
    engine::Handle<DailyRewardsInterface> self = *this;
    // The returned ids are kept for OnDisable. If the handlers were not removed there, enabling
    // the panel again would add a second pair and pay a claim twice.
    claimListener = dailyRewards->onClaimPrize.Add(engine::Bind(self, &DailyRewardsInterface::OnClaimPrize));
    initializeListener = dailyRewards->onInitialize.Add(engine::Bind(self, &DailyRewardsInterface::OnInitialize));
}

void DailyRewardsInterface::OnDisable() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Remove(claimListener);
    dailyRewards->onInitialize.Remove(initializeListener);
}

void DailyRewardsInterface::Start() {
    // The entries have to exist before the UpdateUI at the end, which gives each its state.
    CreateEntries();
    Show(panelDebug, isDebug);
    Show(buttonClose, false);
    WireButtons();
    WireDebugButtons();
    UpdateUI();
}

void DailyRewardsInterface::CreateEntries() {
    if (!dailyRewards || !dailyRewardPrefab.IsSet()) return;
    for (std::int32_t day = 1; day <= static_cast<std::int32_t>(dailyRewards->rewards.size()); ++day) {
        engine::SceneObject& copy = GetEngine().Instantiate(dailyRewardPrefab, {}, engine::math::Identity(), dailyRewardsGroup.Get());
        copy.GetTransform().SetLocalScale({1.f, 1.f, 1.f});
        DailyRewardUI* entry = copy.GetComponent<DailyRewardUI>();
        if (!entry) continue;
        // Initialize shows the day's texts and sprite, so day and reward must be in place before
        // it is called.
        entry->day = day;
        entry->reward = dailyRewards->GetReward(day);
        entry->Initialize();
        dailyRewardsUI.emplace_back(*entry);
    }
}

void DailyRewardsInterface::WireButtons() {
    // The handlers capture a handle, not this, so a click that arrives after the panel is gone
    // does nothing.
    engine::Handle<DailyRewardsInterface> self = *this;
    if (buttonClaim) buttonClaim->AddListener(engine::Bind(self, &DailyRewardsInterface::OnClickClaim));
    if (buttonCloseReward) buttonCloseReward->AddListener([self] { if (self) Show(self->panelReward, false); });
    if (buttonClose) buttonClose->AddListener([self] {
        if (!self) return;
        Show(self->canvas, false);
        SDKManager::Instance().ShowBanner("0");
    });
    if (buttonCloseWindow) buttonCloseWindow->AddListener([self] { if (self) Show(self->canvas, false); });
}

void DailyRewardsInterface::WireDebugButtons() {
    engine::Handle<DailyRewardsInterface> self = *this;
    if (buttonAdvanceDay) buttonAdvanceDay->AddListener([self] { if (self) self->AdvanceDebugTime(24 * DailyRewards::kTicksPerHour); });
    if (buttonAdvanceHour) buttonAdvanceHour->AddListener([self] { if (self) self->AdvanceDebugTime(DailyRewards::kTicksPerHour); });
    if (buttonReset) buttonReset->AddListener([self] {
        if (!self || !self->dailyRewards) return;
        self->dailyRewards->Reset();
        self->readyToClaim = false;
        self->UpdateUI();
    });
    if (buttonReloadScene) buttonReloadScene->AddListener([self] {
        if (!self) return;
        engine::SceneManager& scenes = self->GetEngine().Scenes();
        scenes.LoadScene(scenes.ActiveSceneName());
    });
}

void DailyRewardsInterface::AdvanceDebugTime(std::int64_t ticks) {
    if (!dailyRewards) return;
    // Only the member moves; the offset reaches the store with the next claim. Adding 24 hours
    // right after claiming day 2 of a longer series makes day 3 claimable in the UpdateUI that
    // follows.
    dailyRewards->debugTime += ticks;
    UpdateUI();
}

void DailyRewardsInterface::OnInitialize(bool /*error*/, const std::string& /*errorMessage*/) {
    // Works whichever Start runs first: if the entries are not built yet, there is nothing to
    // paint or scroll here, and this class's own Start calls UpdateUI once they are.
    UpdateUI();
    if (dailyRewards && (dailyRewards->keepOpen || dailyRewards->availableReward > 0)) ShowPanel();
    SnapToReward();
    CheckTimeDifference();
    StartRoutine(Countdown());
}

void DailyRewardsInterface::ShowPanel() {
    Show(canvas, true);
    SDKManager::Instance().ShowBanner("0");
    SDKManager::Instance().ShowInters();
}

engine::Routine DailyRewardsInterface::Countdown() {
    for (;;) {
        co_await engine::NextFrame();
        // This loop moves the tracker's clock, so it goes on ticking even while a prize waits and
        // CheckTimeDifference returns at once.
        if (dailyRewards) dailyRewards->TickTime();
        CheckTimeDifference();
    }
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    dailyRewards->CheckRewards();
    bool available = false;
    for (const auto& entry : dailyRewardsUI) {
        if (!entry) continue;
        // With lastReward 3 and availableReward 4, days 1 to 3 are claimed, day 4 is available and
        // day 5 onwards is still to come. An availableReward of 0 matches no entry, since days
        // start at 1.
        if (entry->day == dailyRewards->availableReward) {
            entry->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
            available = true;
        } else if (entry->day <= dailyRewards->lastReward) {
            entry->state = DailyRewardUI::DailyRewardState::CLAIMED;
        } else {
            entry->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        entry->Refresh();
    }
    if (available) {
        Show(buttonClaim, true);
        Show(buttonClose, false);
        SnapToReward();
        if (textTimeDue) textTimeDue->SetText("你可以领取奖励!");
    } else {
        Show(buttonClaim, false);
        Show(buttonClose, true);
    }
    // Follows the entries, not the tracker alone: without an entry for the available day it stays
    // false. While true, it keeps CheckTimeDifference from writing a countdown over the ready
    // message.
    readyToClaim = available;
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || !dailyRewards) return;
    const std::int64_t left = dailyRewards->GetTimeDifference();
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // At exactly 0 the gap since the last claim is 24 hours, which CheckRewards counts as one day,
    // so the repaint can offer the next prize.
    if (left <= 0) {
        UpdateUI();
        SnapToReward();
        return;
    }
    // Whole hours, not the hour of a day: a full day left reads 24:00:00, not 00:00:00.
    const std::int64_t seconds = left / kTicksPerSecond;
    // For example, 5025 seconds left give 1, 23 and 45, shown as 01:23:45. Fractions of a second
    // are dropped, so the last second reads 00:00:00.
    const std::string due = engine::Format("{0:d2}:{1:d2}:{2:d2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (textTimeDue) textTimeDue->SetText(engine::Format("在{0}回来领取您的下一个奖励", due));
}

void DailyRewardsInterface::SnapToReward() {
    if (!dailyRewards || dailyRewardsUI.empty() || !scrollRect) return;
    const auto count = static_cast<std::int32_t>(dailyRewardsUI.size());
    // The 1-based last claimed day, used as a 0-based index, points at the day after it:
    // lastReward 3 is the entry of day 4.
    std::int32_t index = dailyRewards->lastReward;
    // A finished series would point past the end: 7 claimed of 7 is pulled back to 6, the last
    // entry.
    if (index >= count) index = count - 1;
    if (index < 0) index = 0;
    // Dividing by the count keeps the position below 1: index 3 of 7 gives about 0.43, and the
    // last entry about 0.86.
    scrollRect->SetVerticalNormalizedPosition(static_cast<float>(index) / static_cast<float>(count));
}

void DailyRewardsInterface::OnClickClaim() {
    // The flag stays set while the video plays, because OnClaimPrize reads it later to double the
    // coins.
    if (GameTool::IsSelected_Sign) video.Ask(engine::Handle<DailyRewardsInterface>(*this), &DailyRewardsInterface::Claim);
    else Claim();
}

void DailyRewardsInterface::Claim() {
    if (!dailyRewards) return;
    // OnClaimPrize runs inside this call, so the prize is paid and saved before the panel is
    // repainted.
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
    engine::Log::Info("领取签到奖励");
}

void DailyRewardsInterface::OnClaimPrize(std::int32_t day) {
    if (!dailyRewards) return;
    const Reward prize = dailyRewards->GetReward(day);
    engine::SettingsStore& store = GetEngine().Store();
    Show(panelReward, true);
    if (imageReward) imageReward->SetSprite(prize.sprite);
    UnlockDayAchievement(day);

    std::int32_t amount = prize.reward;
    if (prize.unit == DailyRewards::kCoins) {
        if (GameTool::IsSelected_Sign) {
            // The prize is added to itself, so 500 coins become 1000, and the doubled amount goes
            // into both the balance and the text.
            amount = AddCoinsSaturating(prize.reward, prize.reward);
            // Cleared once used, so that the next claim pays the single amount unless the flag is
            // set again.
            GameTool::IsSelected_Sign = false;
        }
        // Coins go only onto a balance the store already holds; no key is created here.
        if (store.HasKey(Strings::totalCoins))
            store.SetInt(Strings::totalCoins, AddCoinsSaturating(store.GetInt(Strings::totalCoins, 0), amount));
        engine::Log::Info("签到获得金币");
    } else if (prize.unit == DailyRewards::kSkin) {
        if (store.HasKey(StoredKeys::ItemKey(kSkinsStoredFrom))) store.SetInt(StoredKeys::ItemKey(kSkinDayNumber), 1);
        engine::Log::Info("签到获得皮肤");
    }
    // Saves the claim history the tracker wrote just before with the prize.
    store.Save();

    // A prize of any other unit with an amount of 1 or more leaves the text as it was.
    if (textReward && (prize.unit == DailyRewards::kCoins || prize.unit == DailyRewards::kSkin || amount < 1))
        textReward->SetText(PrizeText(amount, prize.unit));
}

std::string DailyRewardsInterface::PrizeText(std::int32_t amount, const std::string& unit) const {
    // An amount below 1 is left out of the sentence: 0 with "皮肤" gives "您获得 皮肤!", while 500 with
    // "金币" gives "您获得 500 金币!".
    if (amount < 1) return engine::Format("您获得 {0}!", unit);
    return engine::Format("您获得 {0} {1}!", amount, unit);
}

} // namespace game
