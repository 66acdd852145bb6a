// The level-up sequence after the level-up panel: the list, the reward panel, the claim.
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"
#include "game/progression/QuestManager.h"

namespace game {

namespace {

constexpr float kRowHeight = 250.f;   // list units per row

} // namespace

// Row 0 is the reward of level 2, so level 4 gives 4 − 2 = 2, the third entry. A level below 2 or
// past the last reward gives nullptr, which callers must test for. The pointer leads into
// questProps and holds only while that vector is unchanged.
const QuestProperties* QuestManager::CurrentReward() const {
    // Level 1 has no reward; a claim before any level is reached names no row at all.
    const int row = static_cast<int>(questInProgress) - 2;
    if (row < 0 || row >= static_cast<int>(questProps.size())) return nullptr;
    return &questProps[static_cast<size_t>(row)];
}

void QuestManager::CloseLevelUpPanel() {
    if (quest_UI.levelUpPanel) quest_UI.levelUpPanel->SetActive(false);
    if (quest_UI.questPanel) quest_UI.questPanel->SetActive(true);
    if (engine::RectTransform* content = rectTransform.Get()) {
        engine::Vec2 p = content->AnchoredPosition();
        // The row of level 2 needs no shift, while level 4 takes 250 × (4 − 2) = 500 units off the
        // content's y.
        p.y -= kRowHeight * (questInProgress - 2.f);
        content->SetAnchoredPosition(p);
    }
    // OpenQuest sets the text, the icon and rewardPending at once, while the reward panel waits
    // first, so it appears with its contents ready.
    OpenQuest();
    StartRoutine(ShowRewardPanel(quest_UI.rewardPanel));
}

// The handle is taken by value because the routine's frame outlives this call, and it is tested
// after the wait since the panel may have gone by then.
engine::Routine QuestManager::ShowRewardPanel(engine::Handle<engine::SceneObject> panel) {
    co_await engine::WaitRealtime{0.5f};
    if (panel) panel->SetActive(true);
}

void QuestManager::OpenQuest() {
    const QuestProperties* reward = CurrentReward();
    if (!reward) {
        engine::Log::Warning("OpenQuest: no reward for level " + std::to_string(static_cast<int>(questInProgress)));
        return;
    }
    // Only a skin turns this button on again, so one left up by an earlier skin reward does not
    // stay beside coins.
    if (quest_UI.equipBtn) quest_UI.equipBtn->SetActive(false);
    const std::string amount = std::to_string(reward->rewardAmount);
    auto info = [this](const std::string& text) {
        if (quest_UI.rewardInfo) quest_UI.rewardInfo->SetText(text);
    };
    engine::SettingsStore& store = GetEngine().Store();
    switch (reward->rewardType) {
        case QuestProperties::RewardType::Coins:
            info("您获得 " + amount + " 金币");
            EventManager::Instance().DispatchClientEvent(ClientEventType::ShowADSign);
            break;
        case QuestProperties::RewardType::Price:
            info("您获得 " + amount + " 现金");
            EventManager::Instance().DispatchClientEvent(ClientEventType::ShowADSign);
            break;
        case QuestProperties::RewardType::Other:
            info("您获得 " + amount + " 皮肤");
            // The skin is granted as the reward opens, not when it is claimed; a claim only adds
            // the coins. itemIndex counts from 1 and skinIndex from 0, so item 3 marks its own key
            // but sets skinIndex to 2 for EquipSkin.
            store.SetInt(StoredKeys::ItemKey(reward->itemIndex), 1);
            GameManager::Instance().skinIndex = reward->itemIndex - 1;
            if (quest_UI.equipBtn) quest_UI.equipBtn->SetActive(true);
            EventManager::Instance().DispatchClientEvent(ClientEventType::HidenADSign);
            engine::Log::Info("成就奖励获取皮肤");
            break;
    }
    store.Save();
    if (quest_UI.rewardIcon) quest_UI.rewardIcon->SetSprite(reward->unlockRewardIcon);
    rewardPending = true;
    engine::Log::Info("OpenQuest");
}

void QuestManager::Claim() {
    if (const QuestProperties* reward = CurrentReward()) Pay(reward->rewardAmount);
}

void QuestManager::DoubleClaim() {
    // The sum goes through the helper because a plain signed doubling could overflow int.
    if (const QuestProperties* reward = CurrentReward()) Pay(AddCoinsSaturating(reward->rewardAmount, reward->rewardAmount));
}

void QuestManager::Pay(int amount) {
    // A second press, or a second success report of one video, must not pay the level again.
    if (!rewardPending) return;
    rewardPending = false;
    // Read before AddCoin so that the label counts the amount once: 120 coins and a claim of 50
    // show 170.
    const int before = GetEngine().Store().GetInt(Strings::totalCoins, 0);
    GameTool::AddCoin(amount);
    engine::Log::Info("领取的金币数量：" + std::to_string(amount));
    if (quest_UI.totalCoins) quest_UI.totalCoins->SetText(std::to_string(AddCoinsSaturating(before, amount)));
}

void QuestManager::EquipSkin() {
    engine::SettingsStore& store = GetEngine().Store();
    store.SetInt(Strings::selectedIndex, GameManager::Instance().skinIndex);
    store.Save();
    engine::Log::Info("装备皮肤");
}

} // namespace game
