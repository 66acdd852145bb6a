#include "engine/core/BlockPool.h"

#include <array>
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

constexpr size_t kClasses = BlockPool::kLargestBlock / BlockPool::kGranule;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    size_t kept = 0;
};

// Never destroyed: a handle in a static may give its token back after every other static went.
std::array<SizeClass, kClasses>& Classes() {
    static auto* classes = new std::array<SizeClass, kClasses>();
    return *classes;
}

// Blocks of 1 .. kGranule bytes are class 0, and so on; every block of a class has its largest size.
size_t ClassOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kGranule; }
size_t BlockBytes(size_t sizeClass) { return (sizeClass + 1) * BlockPool::kGranule; }

} // namespace

void* BlockPool::Take(size_t bytes) {
    if (!kPooling || bytes > kLargestBlock) return ::operator new(bytes);
    const size_t c = ClassOf(bytes);
    SizeClass& sizeClass = Classes()[c];
    if (!sizeClass.free) return ::operator new(BlockBytes(c));
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    --sizeClass.kept;
    return block;
}

void BlockPool::Give(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (kPooling && bytes <= kLargestBlock) {
        SizeClass& sizeClass = Classes()[ClassOf(bytes)];
        if (sizeClass.kept < kKeptPerSize) {
            sizeClass.free = new (block) FreeBlock{sizeClass.free};
            ++sizeClass.kept;
            return;
        }
    }
    ::operator delete(block);
}

bool BlockPool::Pooling() { return kPooling; }

size_t BlockPool::Kept(size_t bytes) { return bytes > kLargestBlock ? 0 : Classes()[ClassOf(bytes)].kept; }

} // namespace engine
