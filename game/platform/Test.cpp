/*
 * Keeps one date, in wall-clock ticks, across Start calls and seeds an Android date picker with
 * it. Start settles the date, fetches the current activity and hands that activity a Runnable,
 * which builds and shows the dialog on Android's UI thread.
 */
#include "game/platform/Test.h"

#include <memory>
#include <string>

#include "engine/device/JavaBridge.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

namespace game {

std::optional<std::int64_t> Test::selectDate;

// A process-state reset empties the date, so the next Start reads the clock again.
const engine::ProcessState::Registrar Test::processState(
    {.name = "Test",
     .rank = engine::ProcessState::kServices + 11,
     .reset = [] { selectDate.reset(); },
     .describe = []() -> std::string { return selectDate ? "date " + std::to_string(*selectDate) : "no date"; }});

void Test::Start() {
    if (!selectDate) selectDate = GetEngine().GetWallClock().LocalNow();
    const std::shared_ptr<engine::JavaObject> activity = engine::JavaBridge::CurrentActivity();
    if (!activity) return;
    const engine::DateTimeParts date = engine::DateFromWallTicks(*selectDate);
    // Activity and date are captured by value because the Runnable may run after Start has
    // returned.
    const auto open = engine::JavaBridge::NewCallback("java.lang.Runnable", [activity, date](const std::vector<int>&) {
        // The chosen date is not used.
        const auto listener = engine::JavaBridge::NewCallback("android.app.DatePickerDialog$OnDateSetListener",
                                                              [](const std::vector<int>&) {});
        const auto dialogClass = engine::JavaBridge::FindClass("android.app.DatePickerDialog");
        if (!listener || !dialogClass) return;
        // Android counts months from 0.
        if (const auto dialog = dialogClass->New({activity, listener, date.year, date.month - 1, date.day}))
            (void)dialog->Call("show");
    });
    if (open) (void)activity->Call("runOnUiThread", {open});
}

} // namespace game
