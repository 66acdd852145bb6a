// Text: a UTF-8 label; the host shapes and draws it.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

// Where the text sits in its rectangle.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string text) : text(std::move(text)) {}

    // Content
    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Look
    [[nodiscard]] int FontSize() const { return fontSize; }
    void SetFontSize(int value);   // at least 1
    [[nodiscard]] const glm::vec4& Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    [[nodiscard]] TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    // Wrapping: long lines break at the rectangle's width (documents); labels stay on one line.
    [[nodiscard]] bool Wraps() const { return wraps; }
    void SetWraps(bool value) { wraps = value; }

private:
    std::string text;                                   // UTF-8; "\n" breaks a line
    int fontSize = 14;                                  // reference pixels per line
    glm::vec4 color{0.196f, 0.196f, 0.196f, 1.f};      // rgba 0..1
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wraps = false;                                 // true: lines break at the rectangle's width
};

} // namespace engine
