// TextMeasure: how much room a text takes in the desktop's font, for the tests that check that
// texts fit their rectangles.
#pragma once

#include <string>

#include <imgui.h>

namespace testing_support {

// The atlas's own metrics when the font file is there, else an estimate per glyph.
class TextMeasure {
public:
    TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Width and height in the pixels of fontSize; a wrapWidth above 0 breaks lines at it.
    [[nodiscard]] ImVec2 Size(const std::string& text, float fontSize, float wrapWidth) const;

private:
    ImFontAtlas atlas;
    ImFont* font = nullptr;
};

} // namespace testing_support
