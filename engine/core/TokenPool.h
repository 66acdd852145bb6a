// TokenPool: the blocks that hold objects' life tokens, kept for the next object.
//
// Every scene object and component owns a life token that its handles share, so building or
// tearing down a scene makes or drops one by the thousand, each a heap trip. The pool keeps the
// blocks that come back (up to kKeptBlocks, all of kBlockBytes) and hands them out again; a
// larger request goes to the heap. Scene objects are made and
// dropped on the main thread only. Under AddressSanitizer every block goes back to the heap, so
// that a token used after it went is still caught.
#pragma once

#include <cstddef>

namespace engine {

class TokenPool {
public:
    static constexpr size_t kBlockBytes = 32;       // a token with its share count fits
    static constexpr size_t kKeptBlocks = 16384;    // blocks kept at most, half a megabyte

    [[nodiscard]] static void* Take(size_t bytes);
    static void Give(void* block, size_t bytes) noexcept;
    [[nodiscard]] static size_t Kept();   // blocks waiting for reuse
};

// The allocator std::allocate_shared builds a token and its share count with.
template <typename T>
struct TokenAllocator {
    using value_type = T;
    TokenAllocator() = default;
    template <typename U>
    TokenAllocator(const TokenAllocator<U>& /*other*/) noexcept {}
    [[nodiscard]] T* allocate(size_t n) { return static_cast<T*>(TokenPool::Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { TokenPool::Give(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const TokenAllocator<U>& /*other*/) const noexcept { return true; }
};

} // namespace engine
