// UiRenderer: draws a UiView with Dear ImGui over the 3D picture — rounded panels and buttons,
// bars, toggles and texts in one font that covers the game's Chinese.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "app/window/GameFont.h"
#include "app/window/IconPainter.h"
#include "app/window/OutlineFont.h"
#include "app/window/RoundedCaps.h"
#include "app/window/UiDepthMask.h"
#include "app/window/UiLayers.h"

struct ImFont;
struct ImFontAtlas;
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
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Life: Prepare starts what needs no GL on threads of its own — the font baked with every
    // character the game can show and any others in extraText, the icons painted — while the
    // window opens. Load (the GL context current) is quick: until Complete, the UI draws with a
    // font of Latin and the texts on screen (baked as the first frame is drawn, CoverText) and
    // without icons. Complete, after the first frame, waits for the threads and takes what they
    // made; it does nothing a second time and reports a missing font file in error, but the UI
    // still draws. Load prepares first when Prepare was not called.
    void Prepare(const std::string& extraText);
    bool Load(std::string& error);
    bool Complete(std::string& error);
    void Unload();
    // Adds the characters of text that the font lacks; rebuilds the atlas only then, which
    // only a name the player typed in a rare script can still ask for.
    void CoverText(const std::string& text);

    // Drawing: over whatever is in the viewport of the given size, the elements as the layers
    // plan them — the folded window layers tint what came before instead of being filled.
    void Draw(const UiView& view, const UiLayers& layers, int width, int height, float deltaSeconds,
              const UiOverlay& overlay = {});
    // Before the 3D pass shades, with its depth cleared: marks where the layers' opaque shapes will
    // cover it, so that none of those pixels is shaded for nothing.
    void MarkCovers(const UiLayers& layers, int width, int height) { mask.Mark(layers.Covers(), width, height); }

private:
    // A font baked into an atlas with its outline: CPU work, on any thread, touching nothing else.
    struct Baked {
        std::unique_ptr<ImFontAtlas> atlas;
        ImFont* font = nullptr;
        std::unique_ptr<OutlineFont> outline;
        RoundedCaps caps;     // the shapes' rounded ends, in the same atlas
        bool found = false;   // the game's font file, not ImGui's own
    };
    static Baked BakeFont(const std::string& text, FontReach reach);
    // Takes a baked font in place of the one drawn with and hands it to GL.
    void UseFont(Baked&& baked);
    void UploadOutline();
    void UploadIcons();
    // A sprite's picture from the atlas, fitted square in a..b and cut at the filled share.
    void DrawIcon(ImDrawList& draw, const UiElement& e) const;

    bool started = false;
    bool complete = false;
    Baked drawn;            // the font drawn with; the ImGui context borrows its atlas
    std::string covered;    // extra characters the atlas was built with
    std::future<Baked> baking;           // the whole font, until Complete takes it
    std::future<IconPainter> painting;   // the icons, until Complete takes them
    IconPainter icons;
    UiDepthMask mask;
    unsigned int iconTexture = 0;   // the painted atlas, uploaded once by Complete
    unsigned int outlineTexture = 0;
};

} // namespace desktop
