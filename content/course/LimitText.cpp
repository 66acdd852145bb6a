/*
 * Formats a float as text.
 */
#include "content/course/LimitText.h"

#include <charconv>

#include "engine/compat/LibraryFallbacks.h"

namespace content {

std::string LimitText(float limit) {
    char text[32];
    const auto [end, ec] = engine::ToChars(text, text + sizeof text, limit);
    // On an error the buffer is dropped for std::to_string's fixed six decimals.
    return ec == std::errc() ? std::string(text, end) : std::to_string(limit);
}

} // namespace content
