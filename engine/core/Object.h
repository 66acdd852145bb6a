// Object: the base of everything a scene holds, and the life token that handles watch.
#pragma once

#include <memory>

#include "engine/core/TokenPool.h"

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it goes.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token(std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>{}, LifeToken{this})) {}
    virtual ~Object() { token->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return token; }

private:
    std::shared_ptr<LifeToken> token;
};

} // namespace engine
