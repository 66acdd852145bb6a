#include "content/GameContent.h"

#include "content/scenes/RaceScene.h"
#include "engine/core/Engine.h"
#include "content/look/Palette.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    // The race scene is the first scene: no start-up or menu scene is registered.
    game::GameTool::skinCount = kSkinCount;
    // The store is open and no scene has shown the horse yet: a trial skin left by a game that
    // was killed during its race comes off here.
    game::GameTool::RestoreSkin();
    engine::SceneManager& scenes = engine.Scenes();
    scenes.Register(std::string(game::Strings::mainScene), BuildRaceScene);
    scenes.Register(std::string(game::Strings::freeModeScene), BuildRaceScene);
    scenes.SetFirstScene(std::string(game::Strings::mainScene));
}

} // namespace content
