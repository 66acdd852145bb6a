// JniRefs: owners of JNI references — a local one deleted when its scope ends, a global one when its owner goes.
#pragma once

#include <jni.h>

#include <utility>

#include "engine/jni/JniVm.h"

namespace engine::jni {

// Local references pile up on a native thread that never returns to Java (the game's main
// thread), so every one is deleted as soon as it is no longer needed.
template <typename T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env(env), ref(ref) {}
    ~LocalRef() { Reset(); }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& other) noexcept : env(other.env), ref(std::exchange(other.ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            env = other.env;
            ref = std::exchange(other.ref, nullptr);
        }
        return *this;
    }

    [[nodiscard]] T Get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }
    void Reset() {
        if (ref) env->DeleteLocalRef(ref);
        ref = nullptr;
    }

private:
    JNIEnv* env = nullptr;
    T ref = nullptr;
};

// Keeps a Java object alive across calls and threads; deleted from whichever thread lets it go.
class GlobalRef {
public:
    GlobalRef(JNIEnv* env, jobject object) : ref(object ? env->NewGlobalRef(object) : nullptr) {}
    ~GlobalRef() {
        if (!ref) return;
        if (JNIEnv* env = JniVm::Env()) env->DeleteGlobalRef(ref);
    }
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    [[nodiscard]] jobject Get() const { return ref; }

private:
    jobject ref = nullptr;
};

} // namespace engine::jni
