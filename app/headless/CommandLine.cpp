/*
 * Wraps the standard text-to-number conversions so that trailing characters, an empty text and a
 * value out of range all come back as an empty optional instead of an exception; leading white
 * space still passes.
 */
#include "app/headless/CommandLine.h"

namespace headless {

std::optional<long long> ParseInteger(const std::string& text) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (...) {   // out of range or no digits at all
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace headless
