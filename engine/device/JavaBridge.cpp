/*
 * Keeps one process-wide host and an optional activity override behind a single mutex, and answers
 * Java lookups through them. Lookups copy the host pointer under the lock and call the host after
 * releasing it. Without a host they give nullptr, though an activity handed over is still
 * returned.
 */
#include "engine/device/JavaBridge.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/process/ProcessState.h"

namespace engine {

namespace {

struct BridgeState {
    std::mutex lock;
    std::shared_ptr<JavaHost> host;
    std::shared_ptr<JavaObject> activity;   // set by a host without a VM
};

// Built on first use, so a call during another file's static initialisation finds it ready.
BridgeState& State() {
    static BridgeState state;
    return state;
}

// The copy keeps the host alive through the caller's call even if SetHost replaces it meanwhile.
std::shared_ptr<JavaHost> Host() {
    const std::lock_guard guard(State().lock);
    return State().host;
}

// Only the activity a host without a VM handed over: a VM, once installed, is the process's own.
const ProcessState::Registrar kProcessState(
    {.name = "JavaBridge",
     .rank = ProcessState::kServices + 7,
     .reset = [] { JavaBridge::SetCurrentActivity(nullptr); },
     .describe = []() -> std::string {
         const std::lock_guard guard(State().lock);
         return State().activity ? "an activity handed over" : "no activity handed over";
     }});

} // namespace

void JavaBridge::SetHost(std::shared_ptr<JavaHost> host) {
    const std::lock_guard guard(State().lock);
    State().host = std::move(host);
}

void JavaBridge::SetCurrentActivity(std::shared_ptr<JavaObject> activity) {
    const std::lock_guard guard(State().lock);
    State().activity = std::move(activity);
}

std::shared_ptr<JavaClass> JavaBridge::FindClass(std::string_view name) {
    const std::shared_ptr<JavaHost> host = Host();
    return host ? host->FindClass(name) : nullptr;
}

std::shared_ptr<JavaObject> JavaBridge::CurrentActivity() {
    {
        // The block drops the lock before FindClass, which takes the same non-recursive mutex
        // through Host() and would otherwise deadlock.
        const std::lock_guard guard(State().lock);
        if (State().activity) return State().activity;
    }
    // The class handle goes as soon as the field is read.
    const std::shared_ptr<JavaClass> player = FindClass(kPlayerClass);
    if (!player) return nullptr;
    const std::optional<JavaValue> activity = player->GetStatic(kCurrentActivityField);
    // A failed read and a value that is no object, Java's null included, both give nullptr.
    return activity ? activity->AsObject() : nullptr;
}

std::shared_ptr<JavaObject> JavaBridge::NewCallback(std::string_view interfaceName, JavaCallback callback) {
    const std::shared_ptr<JavaHost> host = Host();
    return host ? host->NewCallback(interfaceName, std::move(callback)) : nullptr;
}

} // namespace engine
