/*
 * Holds the life cycle that event-driven canvases share. WakeHidden subscribes and hides the
 * canvas, the derived class's event handler calls Open, and OnClickClose hides it again, so
 * showing and hiding is just the object's active flag. BindClose and UnbindClose keep at most one
 * listener of this canvas on its close button, and Missing remembers which absent controls were
 * already logged.
 */
#include "game/platform/UiCanvas.h"

#include "engine/core/Bind.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

namespace {

constexpr engine::Vec2 kPortraitReference{720.f, 1280.f};    // reference pixels of an upright screen
constexpr engine::Vec2 kLandscapeReference{1280.f, 720.f};   // of a lying or square one

} // namespace

void UiCanvas::WakeHidden(std::initializer_list<ClientEventType> types, bool survivesSceneLoads) {
    subscription.Subscribe(this, types);
    if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.f);
    if (survivesSceneLoads) GetEngine().DontDestroyOnLoad(GetObject());
    // Hiding comes last, once the subscription that can open the canvas again is in place.
    GetObject().SetActive(false);
}

void UiCanvas::Open() { GetObject().SetActive(true); }

void UiCanvas::OnClickClose() { GetObject().SetActive(false); }

void UiCanvas::BindClose(engine::Button* button) {
    // Dropping the earlier binding first leaves a canvas that was opened three times with one
    // listener, not three.
    UnbindClose();
    if (!button) return;
    engine::Handle<UiCanvas> self = *this;
    binding = button->AddListener(engine::Bind(self, &UiCanvas::OnClickClose));
    boundButton = button;
}

void UiCanvas::UnbindClose() {
    // The handle gives null once the button is gone; then only the stored binding is cleared.
    if (engine::Button* button = boundButton.Get()) button->RemoveListener(binding);
    boundButton.Reset();
    binding = 0;
}

void UiCanvas::Missing(std::string_view control) {
    if (reported.contains(control)) return;
    reported.emplace(control);
    engine::Log::Error(std::string(CanvasName()) + ": the scene has no control '" + std::string(control) + "'");
}

engine::Button* UiCanvas::FindButton(std::string_view name) {
    engine::SceneObject* found = GetEngine().Find(name);
    engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!button) Missing(name);
    return button;
}

void UiCanvas::FitReferenceResolution(engine::CanvasScaler* scaler) {
    if (!scaler) return Missing("CanvasScaler");
    scaler->SetReferenceResolution(GetEngine().App().GetScreen().IsPortrait() ? kPortraitReference : kLandscapeReference);
}

} // namespace game
