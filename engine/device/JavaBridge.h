// JavaBridge: where the game finds the Android host activity; absent on every other host.
#pragma once

#include <memory>

#include "engine/device/JavaObject.h"

namespace engine {

// Process-wide, like the Java VM it stands for: one activity at a time.
class JavaBridge {
public:
    // Host
    // The Android host sets its activity before the game's first frame; nullptr takes it away.
    static void SetCurrentActivity(std::shared_ptr<JavaObject> activity);

    // Queries
    // The player's current activity, or nullptr when this host has none (the default).
    [[nodiscard]] static std::shared_ptr<JavaObject> CurrentActivity();
};

} // namespace engine
