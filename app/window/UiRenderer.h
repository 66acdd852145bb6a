// UiRenderer: draws a UiView with Dear ImGui over the 3D picture — rounded panels and buttons,
// bars, toggles and texts in one font that covers the game's Chinese.
#pragma once

#include <functional>
#include <string>

#include "app/window/IconPainter.h"
#include "app/window/OutlineFont.h"
#include "app/window/UiLayers.h"

struct ImFont;
struct ImDrawList;

namespace desktop {

class UiView;
struct UiElement;

// What the host draws with the UI's font beneath the screens and over them (the effects).
struct UiOverlay {
    std::function<void(ImDrawList&, ImFont&)> beneath, over;
};

class UiRenderer {
public:
    // Life: needs the GL context current. The font has every character the game can show and
    // any others in extraText; Load reports a missing font file in error but still draws.
    bool Load(const std::string& extraText, std::string& error);
    void Unload();
    // Adds the characters of text that the font lacks; rebuilds the atlas only then, which
    // only a name the player typed in a rare script can still ask for.
    void CoverText(const std::string& text);

    // Drawing: over whatever is in the viewport of the given size, the elements as the layers
    // plan them — the folded window layers tint what came before instead of being filled.
    void Draw(const UiView& view, const UiLayers& layers, int width, int height, float deltaSeconds,
              const UiOverlay& overlay = {});

private:
    bool BuildFont(std::string& error);
    void UploadOutline();
    void LoadIcons();
    // A sprite's picture from the atlas, fitted square in a..b and cut at the filled share.
    void DrawIcon(ImDrawList& draw, const UiElement& e) const;

    bool started = false;
    ImFont* font = nullptr;
    std::string covered;    // extra characters the atlas was built with
    IconPainter icons;
    unsigned int iconTexture = 0;   // the painted atlas, made once at load
    OutlineFont outline;            // rebuilt with the font
    unsigned int outlineTexture = 0;
};

} // namespace desktop
