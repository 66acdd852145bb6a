// The race screen's menu — pause, resume, restart, next, skip and back to the menu — and the
// grants bound to the race's offer buttons.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Animations.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/progression/GameTool.h"
#include "game/race/TaskManager.h"

namespace game {

// The interstitial is asked for only while noAdds is 0. The horse is stopped and set to its idle
// animation, and then the time scale of 0 freezes everything on game time. ResumeGame reverses the
// panel, the button and the time scale, but does not give back the velocity cleared here.
void TaskManager::PauseGame() {
    isPaused = true;
    if (GetEngine().Store().GetInt(StoredKeys::noAdds) == 0)
        if (AdMediation* ads = AdMediation::Instance()) ads->ShowInterstitial(sequenceIndex);
    if (myPlayer) {
        if (auto* body = myPlayer->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3{0.f});
        if (auto* animator = myPlayer->GetComponent<engine::Animator>()) animator->Play(Animations::idleAnim);
    }
    if (uI_Elements.pausePanel) uI_Elements.pausePanel->SetActive(true);
    if (uI_Elements.pauseBtn) uI_Elements.pauseBtn->GetObject().SetActive(false);
    GetEngine().Time().SetTimeScale(0.f);
}

void TaskManager::ResumeGame() {
    isPaused = false;
    if (uI_Elements.pausePanel) uI_Elements.pausePanel->SetActive(false);
    if (uI_Elements.pauseBtn) uI_Elements.pauseBtn->GetObject().SetActive(true);
    GetEngine().Time().SetTimeScale(1.f);
}

void TaskManager::Restart() {
    // A scene the game does not have is refused before the screen goes dark: the race stays playable.
    if (!GetEngine().Scenes().CanLoad(std::string(Strings::mainScene))) return;
    if (uI_Elements.loadingPanel) uI_Elements.loadingPanel->SetActive(true);
    StartRoutine(Loading(std::string(Strings::mainScene)));
}

// The next level is the same scene loaded again, since the level to play comes from the store and
// not from the scene's name.
void TaskManager::Next() { Restart(); }

void TaskManager::LoadMainMenu() {
    if (!GetEngine().Scenes().CanLoad(std::string(Strings::mainMenu))) return;
    if (uI_Elements.loadingPanel) uI_Elements.loadingPanel->SetActive(true);
    StartRoutine(Loading(std::string(Strings::mainMenu)));
}

// The name is taken by value because the routine outlives the call: callers pass a temporary
// string, and a reference to it would dangle after the first wait.
engine::Routine TaskManager::Loading(std::string sceneToLoad) {
    // Real time, so that it also runs while the race is paused.
    if (ObjFadePanel) ObjFadePanel->SetActive(true);
    // Five waits of 0.3 seconds hold the loading screen for about 1.5 seconds, lighting one more
    // dot each time. A panel with fewer dots, or none, waits just as long.
    for (int i = 0; i < 5; ++i) {
        if (uI_Elements.loadingPanel && uI_Elements.loadingPanel->ChildCount() > 0) {
            engine::SceneObject& dots = uI_Elements.loadingPanel->Child(0);
            if (i < dots.ChildCount()) dots.Child(i).SetActive(true);
        }
        co_await engine::WaitRealtime(0.3f);
    }
    engine::Log::Info("加载场景：" + sceneToLoad);
    GameTool::RestoreSkin();
    GetEngine().Scenes().LoadScene(sceneToLoad);
}

void TaskManager::SkipLevel() {
    GameManager& gm = GameManager::Instance();
    gm.startPlaying = false;
    gm.finished = true;
    engine::SettingsStore& store = GetEngine().Store();
    const std::string_view key = gm.isSnowMode ? Strings::snowLevel : Strings::gameLevel;
    // The level must be stored before the scene reloads. With 20 levels, a stored 7 becomes 8
    // while currentLevel is below 20, and on level 20 the count goes back to 1. Snow and ordinary
    // courses keep separate counts under their own keys.
    store.SetInt(key, currentLevel < totalLevelCount ? store.GetInt(key) + 1 : 1);
    if (uI_Elements.loadingPanel) uI_Elements.loadingPanel->SetActive(true);
    StartRoutine(Loading(std::string(Strings::mainScene)));
}

void TaskManager::BuyCoins(int index) {
    if (index < 0 || index >= static_cast<int>(inAppCoins.size())) return;   // the scene binds 0 to 3 only
    if (gameplay_Sounds.purchase_SFX) gameplay_Sounds.purchase_SFX->Play();
    engine::SettingsStore& store = GetEngine().Store();
    // The balance starts from the stored figure, not from GameManager's copy. With 200 coins
    // stored, index 1 adds 1500 and gives 1700, which then goes to the store, the GameManager and
    // the label so that all three agree.
    const int balance = AddCoinsSaturating(store.GetInt(Strings::totalCoins), inAppCoins[static_cast<size_t>(index)]);
    store.SetInt(Strings::totalCoins, balance);
    GameManager::Instance().totalCoins = balance;
    if (uI_Elements.totalCoins) uI_Elements.totalCoins->SetText(std::to_string(balance));
    store.Save();
}

void TaskManager::GrantEverySkin() {
    engine::SettingsStore& store = GetEngine().Store();
    // Item keys are numbered from 1, one for each player material, so n runs up to and including
    // the size.
    for (int n = 1; n <= static_cast<int>(playerMaterials.size()); ++n) {
        const std::string key = StoredKeys::ItemKey(n);
        // Only keys already in the store are set to 1; a missing one is passed over, not created.
        if (store.HasKey(key)) store.SetInt(key, 1);
    }
}

void TaskManager::UnlockALlSkins() {
    if (gameplay_Sounds.purchase_SFX) gameplay_Sounds.purchase_SFX->Play();
    GrantEverySkin();
    // Saved before the delayed close starts, so the grant does not depend on that routine
    // finishing.
    GetEngine().Store().Save();
    StartRoutine(CloseOffersLater());
}

engine::Routine TaskManager::CloseOffersLater() {
    // This wait is on game time, unlike those in Loading, so it does not run down while the time
    // scale is 0.
    co_await engine::WaitSeconds(0.5f);
    ClosedPanal();
}

void TaskManager::UnlockEverything() {
    if (uI_Elements.purchasePanel) uI_Elements.purchasePanel->SetActive(false);
    if (gameplay_Sounds.purchase_SFX) gameplay_Sounds.purchase_SFX->Play();
    GrantEverySkin();
    // This is the flag PauseGame reads before asking for an interstitial, so pausing shows none
    // from here on. It is set before Save so that the skins and the flag are written together.
    GetEngine().Store().SetInt(StoredKeys::noAdds, 1);
    GetEngine().Store().Save();
}

void TaskManager::ClosedPanal() {
    if (uI_Elements.purchasePanel) uI_Elements.purchasePanel->SetActive(false);
}

} // namespace game
