// The race screen's menu: pause, resume, restart, next and back to the menu. The ad requests
// these moments make, and the trial skin's restore before leaving, join with the services work.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/foundation/Animations.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"

namespace game {

void TaskManager::PauseGame() {
    isPaused = true;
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
    if (uI_Elements.loadingPanel) uI_Elements.loadingPanel->SetActive(true);
    StartRoutine(Loading(std::string(Strings::mainScene)));
}

void TaskManager::Next() { Restart(); }

void TaskManager::LoadMainMenu() {
    if (uI_Elements.loadingPanel) uI_Elements.loadingPanel->SetActive(true);
    StartRoutine(Loading(std::string(Strings::mainMenu)));
}

engine::Routine TaskManager::Loading(std::string sceneToLoad) {
    // Real time, so that it also runs while the race is paused.
    if (ObjFadePanel) ObjFadePanel->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        if (uI_Elements.loadingPanel && uI_Elements.loadingPanel->ChildCount() > 0) {
            engine::SceneObject& dots = uI_Elements.loadingPanel->Child(0);
            if (i < dots.ChildCount()) dots.Child(i).SetActive(true);
        }
        co_await engine::WaitRealtime(0.3f);
    }
    engine::Log::Info("加载场景：" + sceneToLoad);
    GetEngine().Scenes().LoadScene(sceneToLoad);
}

} // namespace game
