/*
 * Game time gathers in totalTime frame by frame; once it reaches a second, TotalTime drops by one
 * and the label is redrawn, and at zero the end is dispatched with Index and the object
 * deactivated.
 */
#include "game/foundation/TimerHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Format.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/EventManager.h"

#if __has_include("engine/ui/Text.h")
#include "engine/ui/Text.h"
#define GALLOP_HAS_TEXT 1
#endif

namespace game {

void TimerHelper::OnEnable() {
    TotalTime = 30;
}

void TimerHelper::Update() {
    SecDownTimer();
}

void TimerHelper::SecDownTimer() {
    if (TotalTime <= 0) return;
    totalTime += GetEngine().Time().DeltaTime();
    if (totalTime < 1.0f) return;
    --TotalTime;
    // Written only after a decrement, so a fresh countdown first shows 00:29; 75 seconds would
    // show as 01:15.
    Show(engine::Format("{0:d2}:{1:d2}", TotalTime / 60, TotalTime % 60));
    // The excess over a second is dropped, not carried: a shown second never lasts less.
    totalTime = 0.f;
    if (TotalTime <= 0) {
        EventManager::Instance().DispatchClientEvent(ClientEventType::ButtonClick, EventParams{Index});
        GetObject().SetActive(false);
    }
}

void TimerHelper::Show(const std::string& text) {
    displayed = text;
#ifdef GALLOP_HAS_TEXT
    if (TxtTimer) TxtTimer->SetText(text);
#endif
}

} // namespace game
