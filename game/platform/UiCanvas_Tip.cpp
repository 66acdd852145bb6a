/*
 * Opens on ShowTip, starts its wait when enabled and hides through OnClickClose. Opening comes
 * before the text is checked, so a ShowTip without text still shows the tip.
 */
#include "game/platform/UiCanvas_Tip.h"

#include <string>
#include <variant>

#include "engine/log/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace game {

void UiCanvas_Tip::OnClientEventHandler(ClientEventType type, const EventParams& param) {
    if (type != ClientEventType::ShowTip) return;
    Open();
    // An empty list and a first element that holds no string both give null here.
    const std::string* text = param.empty() ? nullptr : std::get_if<std::string>(&param.front());
    if (!text) {
        engine::Log::Error("UiCanvas_Tip: ShowTip carries no text; the tip keeps its last one");
        return;
    }
    if (!txtTip) return Missing("txtTip");
    txtTip->SetText(*text);
}

void UiCanvas_Tip::show() {
    FitReferenceResolution(canvasScaler.Get());
    StartRoutine(WaitHiden(*this));
}

engine::Routine UiCanvas_Tip::WaitHiden(engine::Handle<UiCanvas_Tip> self) {
    co_await engine::WaitSeconds(kShowSeconds);
    // The tip may have been destroyed during the wait.
    if (self) self->OnClickClose();
}

} // namespace game
