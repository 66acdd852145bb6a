#include "engine/device/JavaBridge.h"

#include <utility>

namespace engine {

namespace {

std::shared_ptr<JavaObject>& Activity() {
    static std::shared_ptr<JavaObject> activity;
    return activity;
}

} // namespace

void JavaBridge::SetCurrentActivity(std::shared_ptr<JavaObject> activity) { Activity() = std::move(activity); }

std::shared_ptr<JavaObject> JavaBridge::CurrentActivity() { return Activity(); }

} // namespace engine
