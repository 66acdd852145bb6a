/*
 * Turns the first OpenNonAge event of a run into the notice and a return to the menu. Install puts
 * one listener on the facade's object and Awake subscribes it. The static IsUsedUp flag then stays
 * set, so later events are ignored until the process state is reset.
 */
#include "game/platform/PlayTimeLimit.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"
#include "game/platform/SDKManager.h"

namespace game {

void PlayTimeLimit::Install(engine::Handle<engine::SceneObject> noticeCanvas) {
    if (installed) return;
    installed = true;
    SDKManager::Instance().GetObject().AddComponent<PlayTimeLimit>().notice = std::move(noticeCanvas);
}

void PlayTimeLimit::Awake() { subscription.Subscribe(this, {ClientEventType::OpenNonAge}); }

void PlayTimeLimit::OnClientEventHandler(ClientEventType type, const EventParams&) {
    // The facade repeats the event, so without this flag a player sitting in the menu would have
    // it loaded again at each check.
    if (type != ClientEventType::OpenNonAge || IsUsedUp) return;
    IsUsedUp = true;
    engine::Log::Info("今日游戏时间已用完");
    // With no notice set, the menu is still loaded.
    if (notice) notice->SetActive(true);
    engine::SceneManager& scenes = GetEngine().Scenes();
    const std::string menu(Strings::mainMenu);
    if (scenes.IsRegistered(menu)) scenes.LoadScene(menu);
}

bool PlayTimeLimit::IsUsedUp = false;
bool PlayTimeLimit::installed = false;

const engine::ProcessState::Registrar PlayTimeLimit::processState(
    {.name = "PlayTimeLimit",
     .rank = engine::ProcessState::kServices + 3,
     .reset =
         [] {
             installed = false;
             IsUsedUp = false;
         },
     .describe = []() -> std::string {
         return std::string(installed ? "installed" : "not installed") + (IsUsedUp ? ", used up" : ", not used up");
     }});

} // namespace game
