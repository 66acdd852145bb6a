// Bind: a callback to a member of a component or scene object that outlives the call site —
// a click listener, a slot answered later — and does nothing once its target has gone.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

// The callable takes the member's own parameters and hands them on. It holds the handle, never
// the object, so it may be kept by a button, a listener list or a bridge slot for any time.
template <typename T, typename Owner, typename... Args>
    requires std::is_base_of_v<Owner, T>
[[nodiscard]] auto Bind(Handle<T> target, void (Owner::*member)(Args...)) {
    return [target, member](Args... args) {
        if (T* alive = target.Get()) (alive->*member)(std::forward<Args>(args)...);
    };
}

} // namespace engine
