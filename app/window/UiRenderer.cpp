#include "app/window/UiRenderer.h"

#include <algorithm>
#include <vector>
#include <cstdint>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>
#include <glm/vec3.hpp>

#include "app/window/GameFont.h"
#include "app/window/Gl.h"
#include "app/window/UiView.h"

namespace desktop {

namespace {

constexpr float kRounding = 0.22f;    // corner radius as a share of a button's height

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

} // namespace

bool UiRenderer::Load(const std::string& extraText, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // nothing of ours to remember between runs
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    ImGui_ImplOpenGL3_CreateDeviceObjects();   // now, so that a rebuilt font replaces its texture
    started = true;
    covered = extraText;
    LoadIcons();
    return BuildFont(error);
}

void UiRenderer::LoadIcons() {
    icons.Paint();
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
    const IconPainter::Cell& cell = icons.Find(*e.text);
    // The UI multiplied the sprite's own colour into the tint; the picture already has it.
    glm::vec4 tint = e.color;
    for (int c = 0; c < 3; ++c) tint[c] = cell.color[c] > 0.f ? std::min(1.f, tint[c] / cell.color[c]) : 1.f;
    const float side = std::min(e.max.x - e.min.x, e.max.y - e.min.y);
    const ImVec2 centre((e.min.x + e.max.x) / 2.f, (e.min.y + e.max.y) / 2.f);
    const ImVec2 a(centre.x - side / 2.f, centre.y - side / 2.f), b(centre.x + side / 2.f, centre.y + side / 2.f);
    const bool cut = e.fill < 1.f;
    if (cut) draw.PushClipRect(ImVec2(e.min.x, e.min.y), ImVec2(e.min.x + (e.max.x - e.min.x) * e.fill, e.max.y), true);
    draw.AddImage(TextureId(iconTexture), a, b, ImVec2(cell.uvMin.x, cell.uvMin.y),
                  ImVec2(cell.uvMax.x, cell.uvMax.y), Rgba(tint));
    if (cut) draw.PopClipRect();
}

bool UiRenderer::BuildFont(std::string& error) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.Fonts->TexGlyphPadding = OutlineFont::kGlyphPadding;
    font = nullptr;
    bool ok = true;
    font = AddGameFont(*io.Fonts, GALLOP_CONTENT_DIR "/texts", covered);
    if (!font) {
        error = std::string("font not found: ") + kFontFile + " (texts fall back to ImGui's own)";
        font = io.Fonts->AddFontDefault();
        ok = false;
    }
    io.Fonts->Build();
    outline.Build(*font, *io.Fonts);
    UploadOutline();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    return ok;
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
    std::vector<uint8_t> white(outline.Pixels().size() * 4, 255);
    for (size_t i = 0; i < outline.Pixels().size(); ++i) white[i * 4 + 3] = outline.Pixels()[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, outline.Width(), outline.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void UiRenderer::CoverText(const std::string& text) {
    if (!font || MissingCharacters(*font, text).empty()) return;
    covered += text;
    std::string ignored;
    BuildFont(ignored);
}

void UiRenderer::Unload() {
    if (!started) return;
    glDeleteTextures(1, &iconTexture);
    iconTexture = 0;
    glDeleteTextures(1, &outlineTexture);
    outlineTexture = 0;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    started = false;
    font = nullptr;
}

void UiRenderer::Draw(const UiView& view, const UiLayers& layers, int width, int height, float deltaSeconds,
                      const UiOverlay& overlay) {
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
        const ImVec2 a(e.min.x, e.min.y), b(e.max.x, e.max.y);
        if (e.clipped) {
            if (e.max.y < e.clipMin.y || e.min.y > e.clipMax.y) continue;   // scrolled out of sight
            draw->PushClipRect(ImVec2(e.clipMin.x, e.clipMin.y), ImVec2(e.clipMax.x, e.clipMax.y), true);
        }
        switch (e.shape) {
            case UiShape::Panel: {
                if (e.text) {   // a sprite: its painted picture
                    DrawIcon(*draw, e);
                    break;
                }
                draw->AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * e.fill, b.y), Rgba(e.color));
                break;
            }
            case UiShape::Button: {
                const float radius = (b.y - a.y) * kRounding;
                glm::vec4 c = e.color;
                if (!e.pressable) c = glm::vec4(glm::vec3(c) * 0.5f + 0.25f, c.a * 0.7f);
                draw->AddRectFilled(ImVec2(a.x, a.y + 3.f), ImVec2(b.x, b.y + 3.f), Rgba({0.f, 0.f, 0.f, 0.25f * c.a}), radius);
                draw->AddRectFilled(a, b, Rgba(c), radius);
                draw->AddRectFilled(ImVec2(a.x + 3.f, a.y + 2.f), ImVec2(b.x - 3.f, (a.y + b.y) / 2.f),
                                    Rgba({1.f, 1.f, 1.f, 0.18f * c.a}), radius);
                break;
            }
            case UiShape::Bar: {
                const float radius = (b.y - a.y) / 2.f;
                draw->AddRectFilled(a, b, Rgba({0.f, 0.f, 0.f, 0.35f * e.color.a}), radius);
                if (e.fill > 0.f) draw->AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * e.fill, b.y), Rgba(e.color), radius);
                break;
            }
            case UiShape::Toggle: {
                const float side = std::min(b.x - a.x, b.y - a.y);
                const ImVec2 box(a.x, (a.y + b.y - side) / 2.f), end(a.x + side, (a.y + b.y + side) / 2.f);
                draw->AddRectFilled(box, end, Rgba({0.f, 0.f, 0.f, 0.4f * e.color.a}), side * 0.2f);
                if (e.on)
                    draw->AddRectFilled(ImVec2(box.x + side * 0.22f, box.y + side * 0.22f),
                                        ImVec2(end.x - side * 0.22f, end.y - side * 0.22f), Rgba(e.color), side * 0.12f);
                break;
            }
            case UiShape::Text: {
                const float wrap = e.wrap ? b.x - a.x : 0.f;
                const ImVec2 size = font->CalcTextSizeA(e.fontSize, 1e6f, wrap, e.text->c_str());
                const int column = static_cast<int>(e.alignment) % 3, row = static_cast<int>(e.alignment) / 3;
                const float x = column == 0 ? a.x : column == 1 ? (a.x + b.x - size.x) / 2.f : b.x - size.x;
                const float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - size.y) / 2.f : b.y - size.y;
                // A long document draws only the lines inside the clip.
                const ImVec4* fine = e.clipped ? &draw->_ClipRectStack.back() : nullptr;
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
