// UiRenderer: draws a UiView with Dear ImGui over the 3D picture — rounded panels and buttons,
// bars, toggles and texts in one font that covers the game's Chinese.
#pragma once

#include <string>

struct ImFont;

namespace desktop {

class UiView;

class UiRenderer {
public:
    // Life: needs the GL context current. The font has every character the game can show and
    // any others in extraText; Load reports a missing font file in error but still draws.
    bool Load(const std::string& extraText, std::string& error);
    void Unload();
    // Adds the characters of text that the font lacks; rebuilds the atlas only then, which
    // only a name the player typed in a rare script can still ask for.
    void CoverText(const std::string& text);

    // Drawing: over whatever is in the viewport of the given size.
    void Draw(const UiView& view, int width, int height, float deltaSeconds);

private:
    bool BuildFont(std::string& error);

    bool started = false;
    ImFont* font = nullptr;
    std::string covered;    // extra characters the atlas was built with
};

} // namespace desktop
