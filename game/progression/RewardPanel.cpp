/*
 * Offers a level's reward as a plain claim or, with the toggle on, as one doubled by a rewarded
 * video. The choice is held in isSelected and in GameTool::isSelected, from which each opening
 * reloads it. Both routes end in an event for QuestManager, which does the paying, and then grey
 * the buttons through ShowPaid.
 */
#include "game/progression/RewardPanel.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/EventManager.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/progression/GameTool.h"

namespace game {

void RewardPanel::IsSelected(bool value) {
    isSelected = value;
    GameTool::isSelected = value;
}

void RewardPanel::OnEnable() {
    GameTool::SetAchievementSelected();
    isSelected = GameTool::isSelected;
    ShowState(isSelected);
    ShowPaid(false);
}

// Listeners are added here and not in OnEnable, which runs at each opening and would add them
// again, so that one press toggled twice.
void RewardPanel::Start() {
    engine::Handle<RewardPanel> self = *this;
    if (BtnToggle) BtnToggle->AddListener(engine::Bind(self, &RewardPanel::OnClickToggle));
    if (BtnReward) BtnReward->AddListener(engine::Bind(self, &RewardPanel::OnClickReward));
}

void RewardPanel::ShowState(bool selected) {
    if (ObjSign) ObjSign->SetActive(selected);
    if (ObjADTxt) ObjADTxt->SetActive(selected);
    if (ObjNormalTxt) ObjNormalTxt->SetActive(!selected);
}

void RewardPanel::OnClickToggle() {
    IsSelected(!isSelected);
    ShowState(isSelected);
}

void RewardPanel::OnClickReward() {
    if (isSelected) {
        // The answer may come after this scene is gone; the handler then does nothing.
        VelaSDKInterface::Instance().OnRewardVideo =
            VelaSDKInterface::WhileAlive(engine::Handle<RewardPanel>(*this), &RewardPanel::OnRewardVideo);
        // Asked for last, so an answer that comes at once already finds its handler.
        SDKManager::Instance().ShowReward();
    } else {
        EventManager::Instance().DispatchClientEvent(ClientEventType::Claim);
        ShowPaid(true);
    }
}

void RewardPanel::OnRewardVideo(const std::string& code) {
    // Another answer leaves both buttons live, so the player can retry or switch to the plain
    // claim.
    if (code != "1") return;
    EventManager::Instance().DispatchClientEvent(ClientEventType::DoubleClaim);
    ShowPaid(true);
}

// A reward pays once: after that the claim and its switch stay greyed until the panel opens again.
void RewardPanel::ShowPaid(bool paid) {
    if (BtnReward) BtnReward->SetInteractable(!paid);
    if (BtnToggle) BtnToggle->SetInteractable(!paid);
}

} // namespace game
