/*
 * Turns a stored value into its kind's name, a plain text or JSON; both value forms take floats
 * through ShortestFloat, so the float 1.1 comes out as 1.1 in each.
 */
#include "app/headless/StoredValueText.h"

#include <charconv>
#include <cmath>

#include "engine/compat/LibraryFallbacks.h"

namespace headless {

namespace {

std::string ShortestFloat(float f) {
    char buffer[32];
    const auto done = engine::ToChars(buffer, buffer + sizeof buffer, f);
    // Ends at done.ptr, since the characters carry no closing zero.
    return std::string(buffer, done.ptr);
}

} // namespace

const char* StoredKindName(const StoredVariant& value) {
    // The index follows the order of types in StoredVariant, so the two change together.
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "text";
    }
}

std::string StoredValueText(const StoredVariant& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return ShortestFloat(*f);
    return std::get<std::string>(value);
}

nlohmann::ordered_json StoredValueJson(const StoredVariant& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    // Through the shortest text, so that the double JSON holds reads as the float did.
    if (const auto* f = std::get_if<float>(&value)) {
        // JSON has no nan or infinity, so they become null.
        if (!std::isfinite(*f)) return nullptr;
        return std::stod(ShortestFloat(*f));
    }
    return std::get<std::string>(value);
}

} // namespace headless
