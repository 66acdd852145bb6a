// QuestManager: the experience ladder of a race scene — experience from won races, the level
// it reaches, the rows' bars, and the level-up, list and reward panels with the reward's claim.
//
// Row i (0-based) stands for level i + 2 and needs expMultiplier × (i + 1) on top of the rows
// before it; the highest level is questProps.size() + 1.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/routine/Routine.h"
#include "game/foundation/EngineForward.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/progression/QuestProperties.h"
#include "game/progression/Quest_UI.h"

namespace engine {
class RectTransform;
}

namespace game {

class QuestSlot;

class QuestManager : public engine::Component, public IClientEventListener {
public:
    // Scene data
    engine::ObjectTemplate questSlot;                      // row template, copied once per reward
    engine::Handle<engine::SceneObject> questHolder;       // parent of the rows
    engine::Handle<engine::RectTransform> rectTransform;   // the list's scrolling content
    float expPerLevel = 0.f;                               // experience per won race
    float expMultiplier = 0.f;                             // experience step between rows
    Quest_UI quest_UI;
    std::vector<QuestProperties> questProps;               // the rewards in level order

    // Working state
    std::vector<engine::Handle<QuestSlot>> myQuests;   // the rows made at start, as questProps
    float EXP = 0.f;                // total experience, stored as "Total_Experience"
    float totalExp = 0.f;           // running sum of row requirements during a check
    float nextRequiredExp = 0.f;    // requirement of the row being examined
    float expDifference = 0.f;      // EXP minus the requirements examined so far
    float questInProgress = 1.f;    // current level (1: none reached), stored as "Quest_In_Progress"
    bool updateExp = false;         // only after GetExp may a check raise the level

    // Experience
    // One won race's experience; recomputes the bars and GameManager's experience display.
    // At the highest level it does nothing.
    void GetExp();
    void CheckProgress();

    // Panels (bound in the scene)
    void CloseLevelUpPanel();
    void OpenQuest();
    void EquipSkin();

    // Rewards (reached through ClientEventType::Claim and DoubleClaim)
    // The reward opened by OpenQuest is paid once, by whichever comes first.
    void Claim();
    void DoubleClaim();
    [[nodiscard]] bool RewardPending() const { return rewardPending; }

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Engine hooks
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadProgress();
    engine::Routine ShowRewardPanel(engine::Handle<engine::SceneObject> panel);
    void ShowLevelUpPanel();
    void Pay(int amount);
    [[nodiscard]] const QuestProperties* CurrentReward() const;   // the reward of the level reached, if any

    bool rewardPending = false;   // OpenQuest opened a reward that no claim has paid yet
    ScopedClientEventSubscription subscription;   // Claim and DoubleClaim, from waking
};

} // namespace game
