#include "app/window/ButtonFace.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr float kSheenInsetX = 3.f;   // window pixels the sheen stands in from the face's sides
constexpr float kSheenInsetY = 2.f;   // and from its top

ImU32 Rgba(float r, float g, float b, float a) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

} // namespace

ImU32 ButtonFace::Blended(ImU32 under, ImU32 over) {
    const float alpha = static_cast<float>((over >> IM_COL32_A_SHIFT) & 0xFF) / 255.f;
    ImU32 out = IM_COL32_A_MASK;
    for (const int shift : {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT}) {
        const float below = static_cast<float>((under >> shift) & 0xFF), above = static_cast<float>((over >> shift) & 0xFF);
        out |= static_cast<ImU32>(std::lround(above * alpha + below * (1.f - alpha))) << shift;
    }
    return out;
}

void ButtonFace::Fill(ImDrawList& draw, const RoundedCaps& caps, ImVec2 a, ImVec2 b, ImVec4 tint) {
    const ImU32 colour = ImGui::ColorConvertFloat4ToU32(tint), shadow = Rgba(0.f, 0.f, 0.f, kShadowAlpha * tint.w),
                sheen = Rgba(1.f, 1.f, 1.f, kSheenAlpha * tint.w);
    // The sheen: the face's upper half, a little in from its sides and top.
    const ImVec2 sheenA(a.x + kSheenInsetX, a.y + kSheenInsetY), sheenB(b.x - kSheenInsetX, (a.y + b.y) / 2.f);
    const ImVec2 face = caps.Middle(a, b, Cap::Button), lit = caps.Middle(sheenA, sheenB, Cap::Capsule);
    // Under an opaque face only the shadow's lowest band shows: a capsule as high as two corner
    // radii has the same lower corners, and its upper ones hide behind the face. The sheen's own
    // middle then takes its blended colour in place of the face's, where it lies within the
    // face's middle (on any face but a squeezed one).
    const float band = 2.f * RoundedCaps::kButtonRounding * (b.y - a.y);
    const bool merged = tint.w >= 1.f && band < b.y - a.y && lit.x >= face.x && lit.y <= face.y && lit.x <= lit.y &&
                        sheenA.y >= a.y && sheenB.y <= b.y && sheenA.y <= sheenB.y;
    if (!merged) {
        caps.Fill(draw, ImVec2(a.x, a.y + kShadowDrop), ImVec2(b.x, b.y + kShadowDrop), shadow, Cap::Button);
        caps.Fill(draw, a, b, colour, Cap::Button);
        caps.Fill(draw, sheenA, sheenB, sheen, Cap::Capsule);
        return;
    }
    caps.Fill(draw, ImVec2(a.x, b.y + kShadowDrop - band), ImVec2(b.x, b.y + kShadowDrop), shadow, Cap::Capsule);
    caps.FillEnds(draw, a, b, colour, Cap::Button);
    // The face's middle in five pieces: the sheen's middle, and the face around it.
    const float left = lit.x, right = lit.y, top = sheenA.y, bottom = sheenB.y;
    draw.PrimReserve(30, 20);
    draw.PrimRect(ImVec2(face.x, a.y), ImVec2(left, b.y), colour);
    draw.PrimRect(ImVec2(right, a.y), ImVec2(face.y, b.y), colour);
    draw.PrimRect(ImVec2(left, a.y), ImVec2(right, top), colour);
    draw.PrimRect(ImVec2(left, bottom), ImVec2(right, b.y), colour);
    draw.PrimRect(ImVec2(left, top), ImVec2(right, bottom), Blended(colour, sheen));
    caps.FillEnds(draw, sheenA, sheenB, sheen, Cap::Capsule);
}

} // namespace desktop
