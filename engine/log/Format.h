// Format: texts with numbered holes, "{0} of {1}", and zero-padded integers "{0:d2}".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of Format, already turned into text, or kept as an integer so that a
// "d2"/"D2" hole can pad it.
struct FormatArg {
    FormatArg(std::string_view s) : text(s) {}
    FormatArg(const std::string& s) : text(s) {}
    FormatArg(const char* s) : text(s) {}
    FormatArg(bool b) : text(b ? "True" : "False") {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : isInteger(true), integer(static_cast<int64_t>(v)), text(std::to_string(v)) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T v) : text(FormatFloat(static_cast<double>(v))) {}

    static std::string FormatFloat(double v);   // shortest text that reads back the same

    bool isInteger = false;
    int64_t integer = 0;
    std::string text;
};

// Fills "{N}" and "{N:dK}" holes; "{{" and "}}" stand for braces. A hole naming a missing
// argument is left as written.
std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatText(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

} // namespace engine
