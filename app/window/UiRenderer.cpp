#include "app/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "app/window/ButtonFace.h"
#include "app/window/GameFont.h"
#include "app/window/Gl.h"
#include "app/window/UiView.h"
#include "app/window/UnhurriedWork.h"
#include "app/window/WheelPainter.h"

namespace desktop {

namespace {

ImU32 Rgba(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

bool IsLight(const glm::vec4& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b >= 0.5f; }

ImTextureID TextureId(unsigned int texture) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)); }

// Lays a folded window layer over everything drawn so far, as its own fill would have: exact for
// shapes and texts (their texels are white), a shade off on a painted icon under a tinted layer.
void VeilVertices(ImDrawList& draw, const Veil& veil) {
    for (ImDrawVert& v : draw.VtxBuffer) {
        const glm::vec3 c = veil.Over(glm::vec3(static_cast<float>((v.col >> IM_COL32_R_SHIFT) & 0xFF),
                                                static_cast<float>((v.col >> IM_COL32_G_SHIFT) & 0xFF),
                                                static_cast<float>((v.col >> IM_COL32_B_SHIFT) & 0xFF)) /
                                      255.f);
        auto channel = [](float x) { return static_cast<ImU32>(std::clamp(x, 0.f, 1.f) * 255.f + 0.5f); };
        v.col = (v.col & (0xFFu << IM_COL32_A_SHIFT)) | channel(c.r) << IM_COL32_R_SHIFT | channel(c.g) << IM_COL32_G_SHIFT |
                channel(c.b) << IM_COL32_B_SHIFT;
    }
}

// Turns the vertices added since first about a window point, counter-clockwise on screen.
void TurnVertices(ImDrawList& draw, int first, glm::vec2 about, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = first; i < draw.VtxBuffer.Size; ++i) {
        ImVec2& p = draw.VtxBuffer[i].pos;
        const float dx = p.x - about.x, dy = p.y - about.y;
        p = ImVec2(about.x + dx * c + dy * s, about.y - dx * s + dy * c);
    }
}

// Window pixels round a text's glyphs that its outline, shadow or halo may reach, per pixel of its
// font size and beyond that.
constexpr float kTextReachShare = 0.25f;
constexpr float kTextReach = 4.f;
constexpr float kWheelReach = 1.3f;   // of a wheel part's radius: the pointer's tip and the ring's shadow

// Where a text's lines stand in its rectangle, by its alignment.
ImVec2 TextOrigin(const UiElement& e, ImVec2 size) {
    const int column = static_cast<int>(e.alignment) % 3, row = static_cast<int>(e.alignment) / 3;
    const float x = column == 0 ? e.min.x : column == 1 ? (e.min.x + e.max.x - size.x) / 2.f : e.max.x - size.x;
    const float y = row == 0 ? e.min.y : row == 1 ? (e.min.y + e.max.y - size.y) / 2.f : e.max.y - size.y;
    return {x, y};
}

ImVec2 TextSize(const UiElement& e, const ImFont& font) {
    return font.CalcTextSizeA(e.fontSize, 1e6f, e.wrap ? e.max.x - e.min.x : 0.f, e.text->c_str());
}

// All that drawing an element may touch (window pixels), its turn and its fringes included.
std::pair<glm::vec2, glm::vec2> DrawnBounds(const UiElement& e, const ImFont& font) {
    glm::vec2 min = e.min, max = e.max;
    const bool wheel = e.shape == UiShape::Panel && e.text && WheelPainter::Draws(*e.text);
    if (wheel) {
        const glm::vec2 centre = (e.min + e.max) * 0.5f;
        const float reach = std::min(e.max.x - e.min.x, e.max.y - e.min.y) * 0.5f * kWheelReach;
        min = centre - reach;
        max = centre + reach;
    } else if (e.shape == UiShape::Text) {
        const ImVec2 size = TextSize(e, font), at = TextOrigin(e, size);
        const float reach = e.fontSize * kTextReachShare + kTextReach;
        min = glm::min(min, glm::vec2(at.x, at.y) - reach);
        max = glm::max(max, glm::vec2(at.x + size.x, at.y + size.y) + reach);
    } else if (e.shape == UiShape::Button) {
        max.y += ButtonFace::kShadowDrop;
    }
    if (e.angle != 0.f && !wheel) {   // turned about the rectangle's middle
        const glm::vec2 centre = (e.min + e.max) * 0.5f;
        const float reach = glm::length(glm::max(max - centre, centre - min));
        min = centre - reach;
        max = centre + reach;
    }
    if (e.clipped) {
        min = glm::max(min, e.clipMin);
        max = glm::min(max, e.clipMax);
    }
    return {min - 1.f, max + 1.f};   // an anti-aliased fringe
}

} // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() { Unload(); }

void UiRenderer::Prepare(const std::string& extraText) {
    if (baking.valid() || started) return;
    covered = extraText;
    // Neither is drawn before the first frame is up, which they must not slow down.
    baking = StartUnhurried([text = covered] { return BakeFont(text, FontReach::Everything); });
    painting = StartUnhurried([] {
        IconPainter painted;
        painted.Paint();
        return painted;
    });
}

bool UiRenderer::Load(std::string& error) {
    Prepare("");
    IMGUI_CHECKVERSION();
    // Until the first frame bakes its own, the context holds an empty atlas of ours.
    drawn = {};
    drawn.atlas = std::make_unique<ImFontAtlas>();
    ImGui::CreateContext(drawn.atlas.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // nothing of ours to remember between runs
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    ImGui_ImplOpenGL3_CreateDeviceObjects();   // now, so that a rebuilt font replaces its texture
    started = true;
    complete = false;
    // The font file is looked for as the first frame is drawn; Complete reports it. Without its
    // mask the scene is only shaded in full.
    if (std::string maskError; !mask.Load(maskError)) {
        error = "UI depth mask: " + maskError;
        return false;
    }
    return true;
}

bool UiRenderer::Complete(std::string& error) {
    if (!started || complete) return true;
    complete = true;
    icons = painting.get();
    UploadIcons();
    Baked whole = baking.get();
    // What the frames so far asked for that the whole font may still lack (a typed name's script).
    if (drawn.font && !MissingCharacters(*whole.font, covered).empty()) whole = BakeFont(covered, FontReach::Everything);
    UseFont(std::move(whole));
    if (drawn.found) return true;
    error = std::string("font not found: ") + kFontFile + " (texts fall back to ImGui's own)";
    return false;
}

void UiRenderer::UploadIcons() {
    glGenTextures(1, &iconTexture);
    glBindTexture(GL_TEXTURE_2D, iconTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, icons.Width(), icons.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, icons.Pixels().data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void UiRenderer::DrawIcon(ImDrawList& draw, const UiElement& e) const {
    if (!iconTexture) return;   // still being painted: the first frame goes without
    const IconPainter::Cell& cell = icons.Find(*e.text);
    // The UI multiplied the sprite's own colour into the tint; the picture already has it.
    glm::vec4 tint = e.color;
    for (int c = 0; c < 3; ++c) tint[c] = cell.color[c] > 0.f ? std::min(1.f, tint[c] / cell.color[c]) : 1.f;
    const float side = std::min(e.max.x - e.min.x, e.max.y - e.min.y);
    const ImVec2 centre((e.min.x + e.max.x) / 2.f, (e.min.y + e.max.y) / 2.f);
    const ImVec2 a(centre.x - side / 2.f, centre.y - side / 2.f), b(centre.x + side / 2.f, centre.y + side / 2.f);
    const bool cut = e.fill < 1.f;
    if (cut) draw.PushClipRect(ImVec2(e.min.x, e.min.y), ImVec2(e.min.x + (e.max.x - e.min.x) * e.fill, e.max.y), true);
    const int first = draw.VtxBuffer.Size;
    draw.AddImage(TextureId(iconTexture), a, b, ImVec2(cell.uvMin.x, cell.uvMin.y),
                  ImVec2(cell.uvMax.x, cell.uvMax.y), Rgba(tint));
    if (e.angle != 0.f) TurnVertices(draw, first, {centre.x, centre.y}, e.angle);
    if (cut) draw.PopClipRect();
}

UiRenderer::Baked UiRenderer::BakeFont(const std::string& text, FontReach reach) {
    Baked baked;
    baked.atlas = std::make_unique<ImFontAtlas>();
    baked.outline = std::make_unique<OutlineFont>();
    ImFontAtlas& atlas = *baked.atlas;
    atlas.TexGlyphPadding = OutlineFont::kGlyphPadding;
    baked.font = AddGameFont(atlas, GALLOP_CONTENT_DIR "/texts", text, reach);
    baked.found = baked.font != nullptr;
    if (!baked.font) baked.font = atlas.AddFontDefault();
    baked.caps.Reserve(atlas);
    atlas.Build();
    baked.caps.Paint(atlas);
    baked.outline->Build(*baked.font, atlas);
    return baked;
}

void UiRenderer::UseFont(Baked&& baked) {
    // The context borrows the atlas; the one it held goes once the context has the new one.
    ImGui::GetIO().Fonts = baked.atlas.get();
    drawn = std::move(baked);
    UploadOutline();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void UiRenderer::UploadOutline() {
    if (!outlineTexture) glGenTextures(1, &outlineTexture);
    glBindTexture(GL_TEXTURE_2D, outlineTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Each coverage byte as white of that coverage, as the text shader expects (spelled out, since
    // WebGL has no texture swizzle).
    std::vector<uint8_t> white(drawn.outline->Pixels().size() * 4, 255);
    for (size_t i = 0; i < drawn.outline->Pixels().size(); ++i) white[i * 4 + 3] = drawn.outline->Pixels()[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawn.outline->Width(), drawn.outline->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void UiRenderer::CoverText(const std::string& text) {
    if (drawn.font && MissingCharacters(*drawn.font, text).empty()) return;
    covered += text;
    UseFont(BakeFont(covered, complete ? FontReach::Everything : FontReach::LatinAndGiven));
}

void UiRenderer::Unload() {
    // The threads end before what they fill goes.
    if (baking.valid()) baking.wait();
    if (painting.valid()) painting.wait();
    baking = {};
    painting = {};
    if (!started) return;
    glDeleteTextures(1, &iconTexture);
    iconTexture = 0;
    glDeleteTextures(1, &outlineTexture);
    outlineTexture = 0;
    mask.Unload();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    drawn = {};
    started = false;
    complete = false;
}

void UiRenderer::Draw(const UiView& view, const UiLayers& layers, int width, int height, float deltaSeconds,
                      const UiOverlay& overlay) {
    if (!drawn.font) CoverText("");   // a frame drawn before any text was looked at
    ImFont* font = drawn.font;
    const OutlineFont& outline = *drawn.outline;
    const RoundedCaps& caps = drawn.caps;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    if (overlay.beneath && !layers.SceneVeil().Hides()) overlay.beneath(*draw, *font);
    const std::vector<UiElement>& elements = view.Elements();
    for (size_t i = layers.FirstDrawn(); i < elements.size(); ++i) {
        const UiElement& e = elements[i];
        if (layers.Folded(i)) {
            VeilVertices(*draw, layers.VeilOf(i));
            continue;
        }
        if (const auto [low, high] = DrawnBounds(e, *font); layers.Buried(i, low, high)) continue;
        const ImVec2 a(e.min.x, e.min.y), b(e.max.x, e.max.y);
        if (e.clipped) {
            if (e.max.y < e.clipMin.y || e.min.y > e.clipMax.y) continue;   // scrolled out of sight
            draw->PushClipRect(ImVec2(e.clipMin.x, e.clipMin.y), ImVec2(e.clipMax.x, e.clipMax.y), true);
        }
        switch (e.shape) {
            case UiShape::Panel: {
                if (e.text && WheelPainter::Draws(*e.text)) {   // the prize wheel's parts, sharp at any size
                    WheelPainter::Draw(*draw, *e.text, (e.min + e.max) * 0.5f, std::min(b.x - a.x, b.y - a.y) * 0.5f, e.angle, e.color);
                    break;
                }
                if (e.text) {   // a sprite: its painted picture
                    DrawIcon(*draw, e);
                    break;
                }
                draw->AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * e.fill, b.y), Rgba(e.color));
                break;
            }
            case UiShape::Button: {
                glm::vec4 c = e.color;
                if (!e.pressable) c = glm::vec4(glm::vec3(c) * 0.5f + 0.25f, c.a * 0.7f);
                ButtonFace::Fill(*draw, caps, a, b, ImVec4(c.r, c.g, c.b, c.a));
                break;
            }
            case UiShape::Bar: {
                caps.Fill(*draw, a, b, Rgba({0.f, 0.f, 0.f, 0.35f * e.color.a}), Cap::Capsule);
                if (e.fill > 0.f) caps.Fill(*draw, a, ImVec2(a.x + (b.x - a.x) * e.fill, b.y), Rgba(e.color), Cap::Capsule);
                break;
            }
            case UiShape::Toggle: {
                const float side = std::min(b.x - a.x, b.y - a.y);
                const ImVec2 box(a.x, (a.y + b.y - side) / 2.f), end(a.x + side, (a.y + b.y + side) / 2.f);
                caps.Fill(*draw, box, end, Rgba({0.f, 0.f, 0.f, 0.4f * e.color.a}), Cap::Button);
                if (e.on)
                    caps.Fill(*draw, ImVec2(box.x + side * 0.22f, box.y + side * 0.22f), ImVec2(end.x - side * 0.22f, end.y - side * 0.22f),
                              Rgba(e.color), Cap::Button);
                break;
            }
            case UiShape::Text: {
                const float wrap = e.wrap ? b.x - a.x : 0.f;
                const ImVec2 at = TextOrigin(e, TextSize(e, *font));
                const float x = at.x, y = at.y;
                // A long document draws only the lines inside the clip.
                const ImVec4* fine = e.clipped ? &draw->_ClipRectStack.back() : nullptr;
                const int firstVertex = draw->VtxBuffer.Size;
                // Light text gets a dark outline and a drop shadow, so that it still reads on
                // snow, sky or a white panel; dark text a faint light halo.
                if (const ImFont* outlined = outline.Font(); outlined && IsLight(e.color)) {
                    draw->PushTextureID(TextureId(outlineTexture));
                    outlined->RenderText(draw, e.fontSize, ImVec2(x, y), Rgba({0.f, 0.f, 0.f, e.color.a}),
                                         fine ? *fine : draw->_ClipRectStack.back(), e.text->c_str(), nullptr, wrap, fine != nullptr);
                    draw->PopTextureID();
                } else {
                    draw->AddText(font, e.fontSize, ImVec2(x + 1.f, y + 1.5f), Rgba({1.f, 1.f, 1.f, 0.35f * e.color.a}),
                                  e.text->c_str(), nullptr, wrap, fine);
                }
                draw->AddText(font, e.fontSize, ImVec2(x, y), Rgba(e.color), e.text->c_str(), nullptr, wrap, fine);
                if (e.angle != 0.f) TurnVertices(*draw, firstVertex, (e.min + e.max) * 0.5f, e.angle);   // a prize on the turning wheel
                break;
            }
        }
        if (e.clipped) draw->PopClipRect();
    }
    if (overlay.over) overlay.over(*ImGui::GetForegroundDrawList(), *font);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace desktop
