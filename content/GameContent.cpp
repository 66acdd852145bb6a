#include "content/GameContent.h"

#include "content/look/Palette.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/PlayTimeNotice.h"
#include "content/scenes/RaceScene.h"
#include "content/scenes/StartupScenes.h"
#include "engine/device/Resources.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"
#include "game/platform/PrivacyPolicyTool.h"
#include "game/progression/GameTool.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    game::GameTool::skinCount = kSkinCount;
    // The store is open and no scene has shown the horse yet: a trial skin left by a game that
    // was killed during its race comes off here.
    game::GameTool::RestoreSkin();
    // The legal texts are in memory before any scene could open their panels.
    engine::Resources::SetFolder(GALLOP_CONTENT_DIR "/texts");
    game::PrivacyPolicyTool::LoadUserAgreement();

    // The game's flow: consent, splash, then the menu and the races.
    engine::SceneManager& scenes = engine.Scenes();
    scenes.Register(std::string(kConsentScene), BuildConsentScene);
    scenes.Register(std::string(kSplashScreen), BuildSplashScene);
    scenes.Register(std::string(game::Strings::mainMenu), BuildMainMenuScene);
    scenes.Register(std::string(game::Strings::mainScene), BuildRaceScene);
    scenes.Register(std::string(game::Strings::freeModeScene), BuildRaceScene);
    scenes.SetFirstScene(std::string(kConsentScene));
    // Start-up, once per process, before the first scene.
    InstallPlayTimeLimit(engine);
}

} // namespace content
