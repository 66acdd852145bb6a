// Handle: a non-owning reference to a scene object or component that reads as empty once
// the target has been destroyed. Keep these, never raw pointers, across frames.
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : token(target ? static_cast<const Object*>(target)->Token() : nullptr) {}
    Handle(T& target) : token(static_cast<const Object&>(target).Token()) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or nullptr once it is gone (or when never set).
    [[nodiscard]] T* Get() const {
        return token && token->object ? static_cast<T*>(token->object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { token.reset(); }

private:
    std::shared_ptr<LifeToken> token;
};

} // namespace engine
