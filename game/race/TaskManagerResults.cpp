// The results of a race. For now the finish stops the clock and fills the board; the payout,
// level advance, experience, achievements and ads join this sequence with the results work.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/race/TaskManager.h"

namespace game {

void TaskManager::ShowStatus() {
    GameManager& gm = GameManager::Instance();
    gm.stopCountdown = true;
    if (gameplay_Sounds.bgSound) gameplay_Sounds.bgSound->Stop();
    if (uI_Elements.levelSkipBtn) uI_Elements.levelSkipBtn->GetObject().SetActive(false);
    playerPlace = gm.atPlace;
    if (uI_Elements.currentExpLvl) uI_Elements.currentExpLvl->SetText(std::to_string(gm.currentExpLvl));
    if (uI_Elements.nextExpLvl) uI_Elements.nextExpLvl->SetText(std::to_string(gm.nextExpLvl));
    if (uI_Elements.countDownTime && uI_Elements.finalTime)
        uI_Elements.finalTime->SetText(uI_Elements.countDownTime->GetText());
    StartRoutine(ShowStatusAction());
}

engine::Routine TaskManager::ShowStatusAction() {
    // Step 0 (win or loss bookkeeping and the finishing animations) comes with the results work.
    co_await engine::WaitSeconds(3.f);
    if (uI_Elements.statsPanel) uI_Elements.statsPanel->SetActive(true);
    CheckRanks();
    resultsShown = true;
}

void TaskManager::ShowFreeModeStats() {
    if (gameplay_Sounds.bgSound) gameplay_Sounds.bgSound->Stop();
    if (gameplay_Sounds.defeat_SFX) gameplay_Sounds.defeat_SFX->Play();
    if (uI_Elements.freeModeStatsPanel) uI_Elements.freeModeStatsPanel->SetActive(true);
    resultsShown = true;
}

} // namespace game
