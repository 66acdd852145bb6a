// JavaHost: the Java VM behind the bridge — finds classes and makes Java objects that call back into the game.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/device/JavaClass.h"

namespace engine {

// What Java hands a callback: nothing for Runnable.run, year, month (from 0) and day for a
// date-set listener.
using JavaCallback = std::function<void(const std::vector<int>& values)>;

class JavaHost {
public:
    virtual ~JavaHost() = default;

    // Classes: by their dotted name ("android.content.Intent"); nullptr when the VM has none.
    [[nodiscard]] virtual std::shared_ptr<JavaClass> FindClass(std::string_view name) = 0;

    // Callbacks: a Java object implementing the named interface ("java.lang.Runnable"), whose
    // methods call back on whichever Java thread invokes them, once: a runnable is posted once,
    // a dialog sets one date. Later calls do nothing. nullptr when there is no such interface.
    [[nodiscard]] virtual std::shared_ptr<JavaObject> NewCallback(std::string_view interfaceName,
                                                                  JavaCallback callback) = 0;
};

} // namespace engine
