/*
 * Shows a long Android toast by driving the Java Toast class through the bridge. The platform and
 * activity checks run on the caller's thread, and the toast itself is built in a Runnable handed
 * to the activity.
 */
#include "game/platform/AndroidUtils.h"

#include <memory>

#include "engine/device/JavaBridge.h"
#include "game/platform/Version.h"

namespace game {

void AndroidUtils::MakeToast(const std::string& msg) {
    if (!Version::IsAndroid()) return;
    const std::shared_ptr<engine::JavaObject> activity = engine::JavaBridge::CurrentActivity();
    if (!activity) return;
    // Runs on Android's UI thread: it reaches only Java objects and its own copy of the text.
    const auto show = engine::JavaBridge::NewCallback("java.lang.Runnable", [activity, msg](const std::vector<int>&) {
        const auto toast = engine::JavaBridge::FindClass("android.widget.Toast");
        if (!toast) return;
        // The duration constant is read from the Java class, so no copy of its value is kept here;
        // if it can't be read, no toast appears.
        const std::optional<engine::JavaValue> longToast = toast->GetStatic("LENGTH_LONG");
        if (!longToast) return;
        if (const auto made = toast->CallStatic("makeText", {activity, msg, longToast->AsInt()}))
            if (const auto shown = made->AsObject()) (void)shown->Call("show");
    });
    if (show) (void)activity->Call("runOnUiThread", {show});
}

} // namespace game
