/*
 * Builds the object trees of two scenes in code. Each builder sets up the process canvases, gets a
 * titled backdrop from the shared helper, hangs its own content on it, then wires a controller
 * component by writing handles into its public fields.
 */
#include "content/scenes/StartupScenes.h"

#include <string>

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/NoticeCanvases.h"
#include "content/scenes/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/platform/ConsentScript.h"
#include "game/platform/FadePanel.h"
#include "game/platform/FirstIn.h"
#include "game/platform/SplashManager.h"

namespace content {

using engine::SceneObject;
using namespace content::ui;

namespace {

constexpr glm::vec4 kBackdrop{0.12f, 0.36f, 0.22f, 1.f};   // a meadow green behind the title
constexpr glm::vec4 kDot{1.f, 0.84f, 0.2f, 1.f};
constexpr const char* kTitle = "奔跑吧小马";

// Returns the backdrop rather than the canvas, so whatever a caller adds becomes the backdrop's
// child.
SceneObject& TitleScreen(engine::Engine& engine, const std::string& name) {
    SceneObject& canvas = CanvasRoot(engine, name);
    SceneObject& back = Panel(canvas, "Backdrop", kBackdrop, true);
    Label(back, "Title", {270.f, 600.f}, kTitle, 56, {480.f, 90.f});
    return back;
}

} // namespace

void BuildConsentScene(engine::Engine& engine, engine::Scene&) {
    BuildProcessCanvases(engine);
    SceneObject& back = TitleScreen(engine, "ConsentCanvas");
    SceneObject& dialog = Node(back, "Dialog", {270.f, 380.f}, {460.f, 120.f});
    // Centres are screen grid positions, not offsets from the parent, so repeating the dialog's
    // centre puts the text in its middle.
    Label(dialog, "Text", {270.f, 380.f}, "继续即表示您同意《用户协议》和《隐私政策》", 20, {460.f, 40.f});
    auto& consent = engine.CreateObject("ConsentScript").AddComponent<game::ConsentScript>();
    consent.SplashScreen = std::string(kSplashScreen);
    consent.dialog = dialog;
}

void BuildSplashScene(engine::Engine& engine, engine::Scene&) {
    BuildProcessCanvases(engine);
    SceneObject& back = TitleScreen(engine, "SplashCanvas");
    Label(back, "Loading", {270.f, 420.f}, "加载中", 26);
    auto& splash = back.AddComponent<game::SplashManager>();
    // Pointers to the component's own handles, so the loop's assignments reach its fields and not
    // copies.
    engine::Handle<SceneObject>* dots[] = {&splash.dot1, &splash.dot2, &splash.dot3, &splash.dot4, &splash.dot5};
    // Centres run 190, 230, 270, 310, 350, which keeps the row centred under the title at 270.
    for (int i = 0; i < 5; ++i)
        *dots[i] = Swatch(back, "Dot" + std::to_string(i + 1), {190.f + 40.f * static_cast<float>(i), 360.f}, {22.f, 22.f}, kDot)
                       .GetObject();
    // Active from the start but with zero alpha, and added after the dots, so it follows them
    // among the backdrop's children.
    Panel(back, "FadePanel", {0.f, 0.f, 0.f, 0.f}, true).AddComponent<game::FadePanel>();
    engine.CreateObject("FirstIn").AddComponent<game::FirstIn>();
    // The menu's music starts under the loading dots and goes on into the menu.
    AddMenuMusic(engine)->SetPlayOnAwake(game::GameManager::Instance().playSound);
}

} // namespace content
