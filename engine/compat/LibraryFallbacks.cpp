#include "engine/compat/LibraryFallbacks.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::fallback {

namespace {

constexpr int kFloatDigits = 9;        // significant digits that always read back as the same float
constexpr int kFixedDecimals = 150;    // decimals that write any float exactly in fixed notation

std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc{}};
}

// The fewest digits (of %g's or %f's kind) that bring the same float back.
std::to_chars_result Shortest(char* first, char* last, float value, const char* form, int from, int to) {
    char text[kFixedDecimals + 64];
    int length = 0;
    for (int digits = from; digits <= to; ++digits) {
        length = std::snprintf(text, sizeof text, form, digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return Copy(first, last, text, length);
}

template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value, T (*convert)(const char*, char**)) {
    // strtod takes what from_chars does not: leading space and a '+'.
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+') return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const T read = convert(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

} // namespace

std::to_chars_result ToChars(char* first, char* last, float value) {
    // The standard writes whichever of the shortest fixed and scientific texts is shorter, fixed
    // on a tie.
    char fixed[kFixedDecimals + 64], scientific[64];
    const std::to_chars_result a = Shortest(fixed, fixed + sizeof fixed, value, "%.*f", 0, kFixedDecimals);
    const std::to_chars_result b = Shortest(scientific, scientific + sizeof scientific, value, "%.*e", 0, kFloatDigits);
    const int fixedLength = static_cast<int>(a.ptr - fixed), scientificLength = static_cast<int>(b.ptr - scientific);
    return fixedLength <= scientificLength ? Copy(first, last, fixed, fixedLength) : Copy(first, last, scientific, scientificLength);
}

std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format) {
    if (format == std::chars_format::fixed) return Shortest(first, last, value, "%.*f", 0, kFixedDecimals);
    if (format == std::chars_format::scientific) return Shortest(first, last, value, "%.*e", 0, kFloatDigits);
    return ToChars(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value, std::chars_format) {
    return Read<float>(first, last, value, std::strtof);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value, std::chars_format) {
    return Read<double>(first, last, value, std::strtod);
}

} // namespace engine::fallback
