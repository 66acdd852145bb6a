/*
 * Turns numbers into text and fills numbered holes in a pattern. FormatText scans once from left
 * to right, and argument text goes straight to the output, so braces inside an argument are not
 * expanded again.
 */
#include "engine/log/Format.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::string FormatArg::FormatFloat(double v) {
    char buf[64];
    // Tries more digits until the text parses back to v: 0.1 stops at one digit. 17 digits are
    // enough for any finite double; NaN equals nothing and runs through all of them.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before holes, so "{{0}}" comes out as "{0}".
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') { out += '}'; ++i; continue; }
        if (c != '{') { out += c; continue; }
        size_t close = pattern.find('}', i);
        // An unclosed hole ends the scan, with the rest copied as written.
        if (close == std::string_view::npos) { out.append(pattern.substr(i)); break; }
        std::string_view hole = pattern.substr(i + 1, close - i - 1);
        std::string_view spec;
        if (size_t colon = hole.find(':'); colon != std::string_view::npos) {
            spec = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        size_t index = 0;
        bool valid = !hole.empty();
        for (char d : hole) {
            if (d < '0' || d > '9') { valid = false; break; }
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (!valid || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            const FormatArg& a = args[index];
            // Any other spec, or one on a non-integer argument, is ignored and the plain text is
            // used.
            if (a.isInteger && spec.size() >= 2 && (spec[0] == 'd' || spec[0] == 'D')) {
                int width = std::atoi(std::string(spec.substr(1)).c_str());
                std::string digits = std::to_string(a.integer < 0 ? -a.integer : a.integer);
                if (static_cast<int>(digits.size()) < width)
                    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
                // The sign goes on after padding and does not count towards the width: -7 with
                // "d3" gives "-007".
                if (a.integer < 0) digits.insert(0, 1, '-');
                out += digits;
            } else {
                out += a.text;
            }
        }
        i = close;
    }
    return out;
}

} // namespace engine
