#include "game/platform/SplashManager.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"

namespace game {

namespace {
void Show(engine::SceneObject* dot) {
    if (dot) dot->SetActive(true);
}
} // namespace

std::array<engine::SceneObject*, 5> SplashManager::Dots() const {
    return {dot1.Get(), dot2.Get(), dot3.Get(), dot4.Get(), dot5.Get()};
}

void SplashManager::Start() {
    for (engine::SceneObject* dot : Dots())
        if (dot) dot->SetActive(false);
    StartRoutine(LoadMainMenu(*this));
}

engine::Routine SplashManager::LoadMainMenu(engine::Handle<SplashManager> self) {
    // The routine ends with its owner, so self is alive at every resume.
    constexpr int kLoadAtDot = 3;   // the menu starts loading when the third dot shows
    for (int dot = 1; dot <= 5; ++dot) {
        co_await engine::WaitSeconds(kDotSeconds);
        Show(self->Dots()[static_cast<size_t>(dot - 1)]);
        if (dot == kLoadAtDot) {
            // Held back: the menu replaces the splash only once the dots have run their course.
            self->async = self->GetEngine().Scenes().LoadSceneAsync(std::string(Strings::mainMenu));
            self->async->allowSceneActivation = false;
        }
    }
    co_await engine::WaitSeconds(kDotSeconds);
    self->async->allowSceneActivation = true;
}

} // namespace game
