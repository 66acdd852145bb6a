#include "content/scenes/PlayTimeNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/PlayTimeLimit.h"

namespace content {

namespace {

constexpr engine::Vec2 kScreen{540.f, 960.f};

engine::SceneObject& Box(engine::SceneObject& parent, const char* name, engine::Vec2 center, engine::Vec2 size) {
    engine::SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.f, 0.f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(center);
    rect.SetSize(size);
    return o;
}

} // namespace

void InstallPlayTimeLimit(engine::Engine& engine) {
    if (game::PlayTimeLimit::Installed()) return;
    engine::SceneObject& canvas = engine.CreateObject("PlayTimeNoticeCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution(kScreen);
    engine::SceneObject& panel = Box(canvas, "Panel", kScreen * 0.5f, kScreen);
    panel.AddComponent<engine::Image>().SetColor({0.f, 0.f, 0.f, 0.75f});
    auto& text = Box(panel, "Text", {270.f, 540.f}, {460.f, 160.f}).AddComponent<engine::Text>();
    text.SetText("今日游戏时间已用完，请明天再来玩吧！\n注意休息，合理安排游戏时间。");
    text.SetFontSize(28);
    text.SetColor({1.f, 1.f, 1.f, 1.f});
    text.SetAlignment(engine::TextAlignment::MiddleCenter);
    engine::SceneObject& ok = Box(panel, "OkButton", {270.f, 380.f}, {220.f, 64.f});
    ok.AddComponent<engine::Image>().SetColor({0.95f, 0.6f, 0.15f, 1.f});
    engine::Handle<engine::SceneObject> shown = canvas;
    ok.AddComponent<engine::Button>().AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    auto& caption = Box(ok, "Caption", {110.f, 32.f}, {220.f, 64.f}).AddComponent<engine::Text>();
    caption.SetText("确定");
    caption.SetFontSize(26);
    caption.SetAlignment(engine::TextAlignment::MiddleCenter);
    canvas.SetActive(false);
    engine.DontDestroyOnLoad(canvas);
    game::PlayTimeLimit::Install(canvas);
}

} // namespace content
