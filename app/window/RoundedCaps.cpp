#include "app/window/RoundedCaps.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr int kSubsamples = 4;   // per texel side, for the edge's coverage

float Rounding(Cap cap) { return cap == Cap::Button ? RoundedCaps::kButtonRounding : 0.5f; }

int WidthTexels(Cap cap) { return static_cast<int>(std::lround(Rounding(cap) * RoundedCaps::kHeightTexels)); }

// Whether a point (texels from the end's outer top corner) lies inside a left end of width w,
// which is its corners' radius, and height h.
bool Inside(float u, float v, float w, float h) {
    if (u < 0.f || v < 0.f || v > h) return false;
    if (v < w) return std::hypot(w - u, w - v) <= w;
    if (v > h - w) return std::hypot(w - u, v - (h - w)) <= w;
    return true;
}

// The painted end has a texel of outside above, below and to its left, and one of inside to its
// right, so that filtering at the quad's edges blends the end with what lies beyond it.
void PaintEnd(unsigned char* pixels, int stride, const ImFontAtlasCustomRect& place, Cap cap) {
    const float w = static_cast<float>(WidthTexels(cap)), h = static_cast<float>(RoundedCaps::kHeightTexels);
    for (int y = 0; y < place.Height; ++y)
        for (int x = 0; x < place.Width; ++x) {
            int inside = 0;
            for (int i = 0; i < kSubsamples; ++i)
                for (int j = 0; j < kSubsamples; ++j) {
                    const float u = static_cast<float>(x - 1) + (static_cast<float>(i) + 0.5f) / kSubsamples;
                    const float v = static_cast<float>(y - 1) + (static_cast<float>(j) + 0.5f) / kSubsamples;
                    inside += Inside(std::min(u, w), v, w, h) ? 1 : 0;
                }
            pixels[(place.Y + y) * stride + place.X + x] = static_cast<unsigned char>(255 * inside / (kSubsamples * kSubsamples));
        }
}

} // namespace

void RoundedCaps::Reserve(ImFontAtlas& atlas) {
    for (Cap cap : {Cap::Button, Cap::Capsule})
        ends[static_cast<int>(cap)].rect = atlas.AddCustomRectRegular(WidthTexels(cap) + 2, kHeightTexels + 2);
    painted = false;
}

void RoundedCaps::Paint(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!pixels) return;
    const ImVec2 texel(1.f / static_cast<float>(width), 1.f / static_cast<float>(height));
    for (Cap cap : {Cap::Button, Cap::Capsule}) {
        End& end = ends[static_cast<int>(cap)];
        if (end.rect < 0) return;
        const ImFontAtlasCustomRect& place = *atlas.GetCustomRectByIndex(end.rect);
        if (!place.IsPacked()) return;
        PaintEnd(pixels, width, place, cap);
        end.outer = ImVec2(static_cast<float>(place.X + 1) * texel.x, static_cast<float>(place.Y + 1) * texel.y);
        end.inner = ImVec2(static_cast<float>(place.X + 1 + WidthTexels(cap)) * texel.x,
                           static_cast<float>(place.Y + 1 + kHeightTexels) * texel.y);
    }
    painted = true;
}

void RoundedCaps::Fill(ImDrawList& draw, ImVec2 a, ImVec2 b, ImU32 colour, Cap cap) const {
    if (b.x <= a.x || b.y <= a.y || (colour & IM_COL32_A_MASK) == 0) return;
    FillEnds(draw, a, b, colour, cap);
    const ImVec2 middle = Middle(a, b, cap);
    draw.PrimReserve(6, 4);
    draw.PrimRect(ImVec2(middle.x, a.y), ImVec2(middle.y, b.y), colour);
}

ImVec2 RoundedCaps::Middle(ImVec2 a, ImVec2 b, Cap cap) const {
    if (!painted) return {a.x, b.x};
    // A shape narrower than its two ends squeezes them.
    const float r = std::min(Rounding(cap) * (b.y - a.y), (b.x - a.x) * 0.5f);
    return {a.x + r, b.x - r};
}

void RoundedCaps::FillEnds(ImDrawList& draw, ImVec2 a, ImVec2 b, ImU32 colour, Cap cap) const {
    if (!painted || b.x <= a.x || b.y <= a.y || (colour & IM_COL32_A_MASK) == 0) return;
    const ImVec2 middle = Middle(a, b, cap);
    const End& end = ends[static_cast<int>(cap)];
    draw.PrimReserve(12, 8);
    draw.PrimRectUV(a, ImVec2(middle.x, b.y), end.outer, end.inner, colour);
    draw.PrimRectUV(ImVec2(middle.y, a.y), b, ImVec2(end.inner.x, end.outer.y), ImVec2(end.outer.x, end.inner.y), colour);
}

} // namespace desktop
