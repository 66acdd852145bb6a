// Object: the base of everything a scene holds, and the life token that handles watch.
#pragma once

#include <memory>

#include "engine/core/BlockPool.h"

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it goes.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token(std::allocate_shared<LifeToken>(PooledAllocator<LifeToken>{}, LifeToken{this})) {}
    virtual ~Object() { token->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return token; }

    // Objects and components come from the block pool (the destructor is virtual, so the size
    // handed back is the whole object's).
    static void* operator new(size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* block, size_t bytes) noexcept { BlockPool::Give(block, bytes); }

private:
    std::shared_ptr<LifeToken> token;
};

} // namespace engine
