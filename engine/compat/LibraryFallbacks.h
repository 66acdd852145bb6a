// LibraryFallbacks: the C++20 library pieces the game uses that an older standard library lacks
// (the browser build's libc++ 13): coroutines, still in std::experimental there, std::bit_cast,
// and the conversions of floating-point numbers to and from text. With a complete library (the
// desktop's) each is the standard's own.
#pragma once

#include <bit>
#include <charconv>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

namespace engine {

// std::bit_cast, through the compiler's own where the library has none.
template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// The float conversions written out, for a library without them; built everywhere, so that the
// desktop's tests hold them to the standard's own.
namespace fallback {
// As std::to_chars: the shortest text that reads back as the same float.
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format);
// As std::from_chars: no leading space or '+', the end of what was read in ptr.
std::from_chars_result FromChars(const char* first, const char* last, float& value, std::chars_format format);
std::from_chars_result FromChars(const char* first, const char* last, double& value, std::chars_format format);
} // namespace fallback

// libc++ before 14 writes no float as text, and before 20 reads none (a discarded branch of a
// plain function is still compiled, hence the preprocessor).
#if defined(_LIBCPP_VERSION)
namespace floats = fallback;
#else
namespace floats {
using std::from_chars;
using std::to_chars;
inline std::to_chars_result ToChars(char* first, char* last, float value) { return to_chars(first, last, value); }
inline std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format) {
    return to_chars(first, last, value, format);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value, std::chars_format format) {
    return from_chars(first, last, value, format);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value, std::chars_format format) {
    return from_chars(first, last, value, format);
}
} // namespace floats
#endif

inline std::to_chars_result ToChars(char* first, char* last, float value) { return floats::ToChars(first, last, value); }
inline std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format) {
    return floats::ToChars(first, last, value, format);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                        std::chars_format format = std::chars_format::general) {
    return floats::FromChars(first, last, value, format);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                        std::chars_format format = std::chars_format::general) {
    return floats::FromChars(first, last, value, format);
}

} // namespace engine
