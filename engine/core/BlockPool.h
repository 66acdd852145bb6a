// BlockPool: small blocks for scene objects, components and their life tokens, kept for reuse.
//
// Building a scene makes objects, components and life tokens by the thousand, and tearing it down
// drops them again; each would be a trip through the heap, which grows slow when so many blocks
// of a few sizes come and go at once. The pool keeps the blocks that come back, in size classes
// of kGranule bytes up to kLargestBlock (at most kKeptPerSize of each), and hands them out again;
// larger requests go to the heap. Scene objects are made and dropped on the main thread only.
// Under AddressSanitizer every block goes back to the heap, so that a use after free is caught.
#pragma once

#include <cstddef>

namespace engine {

class BlockPool {
public:
    static constexpr size_t kGranule = 16;          // bytes between two size classes
    static constexpr size_t kLargestBlock = 1024;   // bytes; larger blocks come from the heap
    static constexpr size_t kKeptPerSize = 8192;    // blocks kept at most in one size class

    [[nodiscard]] static void* Take(size_t bytes);
    static void Give(void* block, size_t bytes) noexcept;
    [[nodiscard]] static size_t Kept(size_t bytes);   // blocks of that size class waiting for reuse
    [[nodiscard]] static bool Pooling();              // false under AddressSanitizer
};

// The allocator std::allocate_shared builds a life token and its share count with.
template <typename T>
struct PooledAllocator {
    using value_type = T;
    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>& /*other*/) noexcept {}
    [[nodiscard]] T* allocate(size_t n) { return static_cast<T*>(BlockPool::Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { BlockPool::Give(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PooledAllocator<U>& /*other*/) const noexcept { return true; }
};

} // namespace engine
