/*
 * Paints a UiView's elements, in their order, through ImGui used purely as a drawing library: no
 * ImGui windows, just its background draw list. Load creates the context, the OpenGL backend and
 * the font atlas, and Draw then runs one complete ImGui frame per call. The atlas holds only the
 * glyphs it was built with, so CoverText has to see new text before the Draw that shows it, and
 * never in the middle of a frame, as it may replace the font and its texture. The text gathered so
 * far is kept, so each rebuild still covers what came earlier.
 */
#include "app/desktop/UiRenderer.h"

#include <algorithm>
#include <filesystem>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>
#include <glm/vec3.hpp>

#include "app/desktop/UiView.h"

namespace desktop {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kFontPixels = 30.f;   // baked size; texts of other sizes are scaled from it
// A button 50 high gets corners of radius 11.
constexpr float kRounding = 0.22f;    // corner radius as a share of a button's height

ImU32 Rgba(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Dark text gets a faint light halo and light text a dark one, so both read on any panel.
ImU32 Halo(const glm::vec4& c) {
    // Perceived brightness, with green weighing most: pure green (0.59) counts as light and gets a
    // dark halo, pure red (0.3) a light one. The halo's alpha follows the text's, so both fade
    // together.
    const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return light < 0.5f ? Rgba({1.f, 1.f, 1.f, 0.35f * c.a}) : Rgba({0.f, 0.f, 0.f, 0.45f * c.a});
}

// Is every character of text in the font's ranges?
bool Covers(const ImFont* font, const std::string& text) {
    const char* s = text.c_str();
    const char* end = s + text.size();
    while (s < end) {
        unsigned int c = 0;
        const int used = ImTextCharFromUtf8(&c, s, end);
        if (used <= 0) break;
        s += used;
        // Control characters such as line breaks need no glyph. The lookup without fallback
        // matters, since the ordinary one returns a substitute glyph and would hide the gap.
        if (c >= 0x20 && !font->FindGlyphNoFallback(static_cast<ImWchar>(c))) return false;
    }
    return true;
}

} // namespace

// Needs a current GL context. A false result means only that the game's font is absent: error says
// so, and ImGui's own font is in place, so drawing still works.
bool UiRenderer::Load(const std::string& extraText, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // nothing of ours to remember between runs
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init("#version 330 core");
    ImGui_ImplOpenGL3_CreateDeviceObjects();   // now, so that a rebuilt font replaces its texture
    started = true;
    // Set before BuildFont, which reads it to choose the glyphs.
    covered = extraText;
    return BuildFont(error);
}

// Rebuilds the atlas from nothing. Clearing it frees the old fonts, so the font pointer is dropped
// at once and set again below.
bool UiRenderer::BuildFont(std::string& error) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    font = nullptr;
    bool ok = true;
    if (std::filesystem::exists(kFontFile)) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        // Adds characters outside the common Chinese set, which would otherwise be missing.
        builder.AddText(covered.c_str());
        static ImVector<ImWchar> ranges;   // the atlas reads them until it is built again
        ranges.clear();
        builder.BuildRanges(&ranges);
        ImFontConfig config;
        config.OversampleH = 1;   // large baked glyphs need no sub-pixel copies
        config.OversampleV = 1;
        font = io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels, &config, ranges.Data);
    }
    // Catches both a missing file and a font that could not be added, so font is set when this
    // returns.
    if (!font) {
        error = std::string("font not found: ") + kFontFile + " (texts fall back to ImGui's own)";
        font = io.Fonts->AddFontDefault();
        ok = false;
    }
    io.Fonts->Build();
    // The glyphs have moved within the new atlas, so the old texture has to be swapped for one
    // that matches.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    return ok;
}

// Checks first because a rebuild bakes the whole atlas again. Does nothing before Load, while
// there is no font.
void UiRenderer::CoverText(const std::string& text) {
    if (!font || Covers(font, text)) return;
    covered += text;
    std::string ignored;
    BuildFont(ignored);
}

void UiRenderer::Unload() {
    if (!started) return;
    // The backend goes first, as it keeps its data in the context destroyed next. The font belongs
    // to that context's atlas and is merely forgotten.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    started = false;
    font = nullptr;
}

void UiRenderer::Draw(const UiView& view, int width, int height, float deltaSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui requires a positive time step, so a zero-length frame is raised to 0.1 ms.
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (const UiElement& e : view.Elements()) {
        const ImVec2 a(e.min.x, e.min.y), b(e.max.x, e.max.y);
        if (e.clipped) {
            // Leaves before the clip is pushed, so the pop at the end of the loop stays matched.
            if (e.max.y < e.clipMin.y || e.min.y > e.clipMax.y) continue;   // scrolled out of sight
            draw->PushClipRect(ImVec2(e.clipMin.x, e.clipMin.y), ImVec2(e.clipMax.x, e.clipMax.y), true);
        }
        switch (e.shape) {
            case UiShape::Panel: {
                // The fill cuts the panel from the right: 0.25 of a panel 200 wide paints the left
                // 50.
                const ImVec2 filled(a.x + (b.x - a.x) * e.fill, b.y);
                draw->AddRectFilled(a, filled, Rgba(e.color));
                if (e.text && e.fontSize >= 7.f) {
                    // A picture without its file: its swatch, named along the bottom.
                    const ImVec2 size = font->CalcTextSizeA(e.fontSize, b.x - a.x, 0.f, e.text->c_str());
                    draw->AddText(font, e.fontSize, ImVec2((a.x + b.x - size.x) / 2.f, b.y - size.y - 2.f),
                                  Halo(e.color), e.text->c_str());
                }
                break;
            }
            case UiShape::Button: {
                const float radius = (b.y - a.y) * kRounding;
                glm::vec4 c = e.color;
                // Halving and adding 0.25 squeezes each channel into 0.25 .. 0.75, so a button
                // that cannot be pressed looks washed out; it also turns more transparent.
                if (!e.pressable) c = glm::vec4(glm::vec3(c) * 0.5f + 0.25f, c.a * 0.7f);
                // Back to front: a shadow 3 pixels lower, the face, then a pale gloss over the
                // upper half.
                draw->AddRectFilled(ImVec2(a.x, a.y + 3.f), ImVec2(b.x, b.y + 3.f), Rgba({0.f, 0.f, 0.f, 0.25f * c.a}), radius);
                draw->AddRectFilled(a, b, Rgba(c), radius);
                draw->AddRectFilled(ImVec2(a.x + 3.f, a.y + 2.f), ImVec2(b.x - 3.f, (a.y + b.y) / 2.f),
                                    Rgba({1.f, 1.f, 1.f, 0.18f * c.a}), radius);
                break;
            }
            case UiShape::Bar: {
                const float radius = (b.y - a.y) / 2.f;
                draw->AddRectFilled(a, b, Rgba({0.f, 0.f, 0.f, 0.35f * e.color.a}), radius);
                // An empty bar shows its dark track alone.
                if (e.fill > 0.f) draw->AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * e.fill, b.y), Rgba(e.color), radius);
                break;
            }
            case UiShape::Toggle: {
                // The box is a square on the shorter side, at the left and centred in height: an
                // area of 100 by 40 gives a 40 by 40 box.
                const float side = std::min(b.x - a.x, b.y - a.y);
                const ImVec2 box(a.x, (a.y + b.y - side) / 2.f), end(a.x + side, (a.y + b.y + side) / 2.f);
                draw->AddRectFilled(box, end, Rgba({0.f, 0.f, 0.f, 0.4f * e.color.a}), side * 0.2f);
                if (e.on)
                    draw->AddRectFilled(ImVec2(box.x + side * 0.22f, box.y + side * 0.22f),
                                        ImVec2(end.x - side * 0.22f, end.y - side * 0.22f), Rgba(e.color), side * 0.12f);
                break;
            }
            case UiShape::Text: {
                // Zero tells ImGui not to wrap; the same value goes to measuring and drawing, or
                // the alignment would be off.
                const float wrap = e.wrap ? b.x - a.x : 0.f;
                const ImVec2 size = font->CalcTextSizeA(e.fontSize, 1e6f, wrap, e.text->c_str());
                // Relies on the alignments being numbered row by row from the upper left, three to
                // a row: 5 gives column 2 and row 1, the right edge at middle height.
                const int column = static_cast<int>(e.alignment) % 3, row = static_cast<int>(e.alignment) / 3;
                const float x = column == 0 ? a.x : column == 1 ? (a.x + b.x - size.x) / 2.f : b.x - size.x;
                const float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - size.y) / 2.f : b.y - size.y;
                const ImU32 halo = Halo(e.color);
                // A long document draws only the lines inside the clip.
                const ImVec4* fine = e.clipped ? &draw->_ClipRectStack.back() : nullptr;
                // The halo comes first, slightly down and to the right, so that the text lies over
                // it.
                draw->AddText(font, e.fontSize, ImVec2(x + 1.f, y + 1.5f), halo, e.text->c_str(), nullptr, wrap, fine);
                draw->AddText(font, e.fontSize, ImVec2(x, y), Rgba(e.color), e.text->c_str(), nullptr, wrap, fine);
                break;
            }
        }
        // The breaks above leave only the switch, so each pushed clip is popped here.
        if (e.clipped) draw->PopClipRect();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace desktop
