#include "content/GameContent.h"

#include "content/scenes/PlayTimeNotice.h"
#include "content/scenes/RaceScene.h"
#include "engine/core/Engine.h"
#include "content/look/Palette.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    // The game's flow starts at the race scene until the start-up and menu scenes arrive.
    game::GameTool::skinCount = kSkinCount;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.Register(std::string(game::Strings::mainScene), BuildRaceScene);
    scenes.Register(std::string(game::Strings::freeModeScene), BuildRaceScene);
    scenes.SetFirstScene(std::string(game::Strings::mainScene));
    // Start-up, once per process, before the first scene (the splash's start-up component will
    // take this over when it comes).
    InstallPlayTimeLimit(engine);
}

} // namespace content
