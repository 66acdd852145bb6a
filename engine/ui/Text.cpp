/*
 * Holds the font size at one or more: 0 and negatives become 1.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Text::SetFontSize(int value) { fontSize = std::max(value, 1); }

} // namespace engine
