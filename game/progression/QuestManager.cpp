/*
 * Turns experience points into levels and draws one row per quest. Start builds the rows, then
 * LoadProgress reads the stored experience and level after a short wait. GetExp adds experience
 * and saves it. Both end in CheckProgress, which walks the rows in order, fills their bars, raises
 * the level where a row is full and copies the result to GameManager. Claim events arrive through
 * the subscription made in Awake and released in OnDestroy.
 */
#include "game/progression/QuestManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/compat/LibraryFallbacks.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"
#include "game/progression/QuestSlot.h"

namespace game {

namespace {

// A row's share of its own requirement; a row that asks for nothing is full at once rather
// than a 0/0 bar.
float RowFill(float exp, float before, float required) {
    if (required <= 0.f) return 1.f;
    // With 150 points, 100 used by earlier rows and 200 required, the bar shows 0.25. The clamp
    // gives exactly 1 for a full row, which CheckProgress relies on when it compares with 1.
    return std::clamp((exp - before) / required, 0.f, 1.f);
}

// Requirements read as plain numbers: "1500", never "1.5e+03", and the shortest text that reads
// back as the same float: "1.1", never the double's "1.100000023841858".
std::string NumberText(float value) {
    char text[64];   // the longest fixed float, 1e-45, takes 47 characters
    const auto [end, error] = engine::ToChars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc{}) return engine::FormatArg::FormatFloat(value);
    return std::string(text, end);
}

} // namespace

void QuestManager::Awake() {
    subscription.Subscribe(this, {ClientEventType::Claim, ClientEventType::DoubleClaim});
}

void QuestManager::OnDestroy() {
    subscription.Reset();
}

void QuestManager::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::Claim) Claim();
    else if (type == ClientEventType::DoubleClaim) DoubleClaim();
}

void QuestManager::Start() {
    // A trial skin left over from the last race ends here, even if that race was never left
    // through the race menu.
    GameTool::RestoreSkin();

    engine::SceneObject* holder = questHolder.Get();
    const engine::Vec3 at = holder ? holder->GetTransform().Position() : engine::Vec3{0.f};
    for (size_t i = 0; i < questProps.size(); ++i) {
        engine::SceneObject& row = GetEngine().Instantiate(questSlot, at, engine::math::Identity(), holder);
        // One entry is added per quest, even when the component is absent, so that myQuests[i]
        // keeps matching questProps[i].
        myQuests.emplace_back(row.GetComponent<QuestSlot>());
    }
    for (size_t i = 0; i < myQuests.size(); ++i) {
        QuestSlot* slot = myQuests[i].Get();
        if (!slot) continue;
        const int row = static_cast<int>(i);
        if (slot->rewardIcon) slot->rewardIcon->SetSprite(questProps[i].rewardIcon);
        if (slot->rewardAmount) slot->rewardAmount->SetText(std::to_string(questProps[i].rewardAmount));
        if (slot->fillBar) slot->fillBar->SetFillAmount(0.f);
        if (slot->requiredExp)
            slot->requiredExp->SetText(NumberText(expMultiplier * static_cast<float>(row + 1)));
        // Row 0 leads from level 1 to level 2, hence the offset of two.
        if (slot->expLvl) slot->expLvl->SetText("等级 - " + std::to_string(row + 2));
    }
    StartRoutine(LoadProgress());
}

engine::Routine QuestManager::LoadProgress() {
    // Real time, so a paused or slowed game clock does not delay the load.
    co_await engine::WaitRealtime{1.f};
    const engine::SettingsStore& store = GetEngine().Store();
    EXP = store.GetFloat(Strings::totalExperience, 0.f);
    // Levels count from 1: a store the main menu never prepared starts at level 1, so its first
    // threshold raises the level instead of being spent on reaching level 1.
    questInProgress = store.GetFloat(Strings::questInProgress, 1.f);
    CheckProgress();
}

void QuestManager::GetExp() {
    // Each row raises the level once from 1, so three rows end at level 4. From there no more
    // experience is collected.
    const float highest = static_cast<float>(questProps.size()) + 1.f;
    if (questInProgress >= highest) return;
    EXP += expPerLevel;
    engine::SettingsStore& store = GetEngine().Store();
    store.SetFloat(Strings::totalExperience, EXP);
    store.Save();
    updateExp = true;
    CheckProgress();
    engine::Log::Info("获取经验");
}

void QuestManager::CheckProgress() {
    GameManager& gm = GameManager::Instance();
    const float rows = static_cast<float>(questProps.size());
    // Requirements add up from row to row: with a multiplier of 100, three rows need 100, 200 and
    // 300, and are full at 100, 300 and 600 points.
    totalExp = 0.f;
    for (size_t i = 0; i < questProps.size(); ++i) {
        const float level = static_cast<float>(i) + 2.f;
        const float required = expMultiplier * (static_cast<float>(i) + 1.f);
        const float before = totalExp;
        totalExp += required;
        nextRequiredExp = required;

        const float fill = RowFill(EXP, before, required);
        QuestSlot* slot = i < myQuests.size() ? myQuests[i].Get() : nullptr;
        if (slot && slot->fillBar) slot->fillBar->SetFillAmount(fill);
        // Later empty rows give 0 and are skipped, so the shared bar keeps the fill of the last
        // row that has begun.
        if (fill > 0.f) gm.fillAmount = fill;
        // Negative while the row is unfinished: 150 points against a total of 300 give -150.
        expDifference = EXP - totalExp;

        if (fill == 1.f) {
            if (slot && slot->rewardIcon) slot->rewardIcon->SetSprite(questProps[i].unlockRewardIcon);
            // The comparison with the row's level keeps a full row from paying out again on later
            // passes. One pass can still climb several rows: 350 points at level 1 fill rows 0 and
            // 1 and reach level 3.
            if (questInProgress <= rows && updateExp && questInProgress < level) {
                questInProgress += 1.f;
                // The panel depends on rewardPanel being set; the new level is stored either way.
                if (quest_UI.rewardPanel) {
                    ShowLevelUpPanel();
                    gm.openingChest = true;
                }
                engine::SettingsStore& store = GetEngine().Store();
                store.SetFloat(Strings::questInProgress, questInProgress);
                store.Save();
            }
            // Each row overwrites these two values, so the last row decides. With three rows,
            // level 2 ends as 2 and 3, while level 4 with all rows full ends as 3 and 4.
            gm.currentExpLvl = static_cast<int>(questInProgress - 1.f);
            gm.nextExpLvl = static_cast<int>(questInProgress);
        } else {
            gm.currentExpLvl = static_cast<int>(questInProgress);
            gm.nextExpLvl = static_cast<int>(questInProgress + 1.f);
        }
    }
}

void QuestManager::ShowLevelUpPanel() {
    if (quest_UI.levelUpPanel) quest_UI.levelUpPanel->SetActive(true);
    // Relies on questInProgress having been raised already: a new level of 3 reads as from 2 to 3.
    const int level = static_cast<int>(questInProgress);
    if (quest_UI.levelUp) quest_UI.levelUp->SetText(std::to_string(level));
    if (quest_UI.fromLevel) quest_UI.fromLevel->SetText(std::to_string(level - 1));
    if (quest_UI.toLevel) quest_UI.toLevel->SetText(std::to_string(level));
}

} // namespace game
