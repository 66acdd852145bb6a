#include "engine/core/TokenPool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct Blocks {
    FreeBlock* free = nullptr;
    size_t kept = 0;
};

// Never destroyed: a handle in a static may give its token back after every other static went.
Blocks& TheBlocks() {
    static auto* blocks = new Blocks;
    return *blocks;
}

} // namespace

void* TokenPool::Take(size_t bytes) {
    if (!kPooling || bytes > kBlockBytes) return ::operator new(bytes);
    Blocks& b = TheBlocks();
    if (!b.free) return ::operator new(kBlockBytes);   // every pooled block has the one size
    FreeBlock* block = b.free;
    b.free = block->next;
    --b.kept;
    return block;
}

void TokenPool::Give(void* block, size_t bytes) noexcept {
    Blocks& b = TheBlocks();
    if (kPooling && bytes <= kBlockBytes && b.kept < kKeptBlocks) {
        b.free = new (block) FreeBlock{b.free};
        ++b.kept;
        return;
    }
    ::operator delete(block);
}

size_t TokenPool::Kept() { return TheBlocks().kept; }

} // namespace engine
