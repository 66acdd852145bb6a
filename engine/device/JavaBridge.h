// JavaBridge: where the game finds the Android host — its Java classes and its current activity; absent on every other host.
#pragma once

#include <memory>
#include <string_view>

#include "engine/device/JavaHost.h"

namespace engine {

// Process-wide, like the Java VM it stands for. Safe to use from Java's threads (a runnable on
// the UI thread builds its toast through it).
class JavaBridge {
public:
    // The engine's player class, whose static field holds the activity that runs the game.
    static constexpr std::string_view kPlayerClass = "org.gallop.host.GallopPlayer";
    static constexpr std::string_view kCurrentActivityField = "currentActivity";

    // Host
    // A host with a Java VM installs it before the game's first frame; nullptr takes it away.
    static void SetHost(std::shared_ptr<JavaHost> host);
    // A host without a VM may hand over an activity of its own (tests do); it wins over the VM's.
    static void SetCurrentActivity(std::shared_ptr<JavaObject> activity);

    // Queries: nullptr when this host has no Java (the desktop, the headless runner).
    [[nodiscard]] static std::shared_ptr<JavaClass> FindClass(std::string_view name);
    // The player class's "currentActivity", asked anew on every call.
    [[nodiscard]] static std::shared_ptr<JavaObject> CurrentActivity();
    [[nodiscard]] static std::shared_ptr<JavaObject> NewCallback(std::string_view interfaceName, JavaCallback callback);
};

} // namespace engine
