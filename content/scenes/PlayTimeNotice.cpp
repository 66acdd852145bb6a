/*
 * Builds the notice canvas once, hides it, marks it to survive scene loads and hands it to
 * PlayTimeLimit, whose Installed check turns later calls away.
 */
#include "content/scenes/PlayTimeNotice.h"

#include "content/scenes/UiKit.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/platform/PlayTimeLimit.h"

namespace content {

namespace {

constexpr int kNoticeSortOrder = 100;   // above every scene's canvases

} // namespace

void InstallPlayTimeLimit(engine::Engine& engine) {
    if (game::PlayTimeLimit::Installed()) return;
    engine::SceneObject& canvas = ui::CanvasRoot(engine, "PlayTimeNoticeCanvas", kNoticeSortOrder);
    engine::SceneObject& panel = ui::Panel(canvas, "Panel", {0.f, 0.f, 0.f, 0.75f}, true);
    ui::Label(panel, "Text", {270.f, 540.f}, "今日游戏时间已用完，请明天再来玩吧！\n注意休息，合理安排游戏时间。", 28,
              {460.f, 160.f});
    // The click action keeps a handle and tests it before use, because it runs long after this
    // function has returned and its local references are gone.
    engine::Handle<engine::SceneObject> shown = canvas;
    ui::Button(panel, "OkButton", {270.f, 380.f}, "确定", [shown] {
        if (shown) shown->SetActive(false);
    });
    canvas.SetActive(false);
    engine.DontDestroyOnLoad(canvas);
    game::PlayTimeLimit::Install(canvas);
}

} // namespace content
