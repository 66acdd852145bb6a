/*
 * Rasterises an ImGui draw list in plain C++, one triangle at a time, so that tests can compare
 * pictures and count filled pixels without a GPU. LooseDrawList prepares a list outside any ImGui
 * context; a test fills it and hands it to Paint, which blends its triangles over the ground
 * colour in index order. The pixels and the fragment count build up over calls to Paint, so a
 * fresh picture needs a new raster. At and MostApart then read the pixels.
 */
#include "app/window/support/DrawListRaster.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

namespace testing_support {

namespace {

// Gives twice the signed area of the triangle a, b, (x, y): for (0,0), (4,0), (0,3) it is 4 * 3 =
// 12. With y growing downwards, a positive value means clockwise on the screen.
float Edge(ImVec2 a, ImVec2 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Whether an edge is a top or left one of a triangle wound as `sign` says (y grows downwards).
bool TopLeft(ImVec2 a, ImVec2 b, float sign) {
    const float dx = (b.x - a.x) * sign, dy = (b.y - a.y) * sign;
    return (dy == 0.f && dx < 0.f) || dy > 0.f;
}

float Channel(ImU32 c, int shift) { return static_cast<float>((c >> shift) & 0xFF); }

} // namespace

LooseDrawList::LooseDrawList(ImVec2 whiteTexel) {
    shared.TexUvWhitePixel = whiteTexel;
    shared.ClipRectFullscreen = ImVec4(-8192.f, -8192.f, 8192.f, 8192.f);
    // The reset overwrites the flags from the shared data, so they are set after it.
    list._ResetForNewFrame();
    list.Flags = ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines;   // as the UI draws, less baked lines
    list.PushClipRectFullScreen();
    list.PushTextureID(ImTextureID{});
}

// The texels are not copied: they must outlive every Paint. The ground's alpha is dropped.
DrawListRaster::DrawListRaster(int width, int height, ImU32 ground, const unsigned char* texels, int texelsWide, int texelsHigh)
    : width(width), height(height),
      pixels(static_cast<size_t>(width * height),
             {Channel(ground, IM_COL32_R_SHIFT), Channel(ground, IM_COL32_G_SHIFT), Channel(ground, IM_COL32_B_SHIFT)}),
      texels(texels), texelsWide(texelsWide), texelsHigh(texelsHigh) {}

void DrawListRaster::Paint(const ImDrawList& draw) {
    // Only the index and vertex buffers are read, so the list's clip rectangles and textures have
    // no effect here.
    for (int t = 0; t + 2 < draw.IdxBuffer.Size; t += 3) {
        const ImDrawVert& v0 = draw.VtxBuffer[draw.IdxBuffer[t]];
        const ImDrawVert& v1 = draw.VtxBuffer[draw.IdxBuffer[t + 1]];
        const ImDrawVert& v2 = draw.VtxBuffer[draw.IdxBuffer[t + 2]];
        const float area = Edge(v0.pos, v1.pos, v2.pos.x, v2.pos.y);
        // A triangle without area covers nothing and would divide by zero below.
        if (area == 0.f) continue;
        const float sign = area > 0.f ? 1.f : -1.f;
        // The box is clamped to the picture, so a triangle wholly outside leaves the loops empty.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({v0.pos.x, v1.pos.x, v2.pos.x}))));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({v0.pos.x, v1.pos.x, v2.pos.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({v0.pos.y, v1.pos.y, v2.pos.y}))));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({v0.pos.y, v1.pos.y, v2.pos.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float w0 = Edge(v1.pos, v2.pos, px, py) * sign, w1 = Edge(v2.pos, v0.pos, px, py) * sign,
                            w2 = Edge(v0.pos, v1.pos, px, py) * sign;
                // Two triangles of one winding run along a shared edge in opposite directions, so
                // a pixel centre exactly on it goes to just one of them and is not blended twice.
                auto in = [&](float w, ImVec2 a, ImVec2 b) { return w > 0.f || (w == 0.f && TopLeft(a, b, sign)); };
                if (!in(w0, v1.pos, v2.pos) || !in(w1, v2.pos, v0.pos) || !in(w2, v0.pos, v1.pos)) continue;
                // Each weight belongs to the corner opposite its edge. For (0,0), (4,0), (0,3) and
                // the centre (0.5, 0.5), the edges give 8.5, 1.5 and 2, which over 12 are about
                // 0.71, 0.12 and 0.17.
                const float k0 = w0 / (area * sign), k1 = w1 / (area * sign), k2 = 1.f - k0 - k1;
                float coverage = 1.f;
                if (texels) {
                    const float u = v0.uv.x * k0 + v1.uv.x * k1 + v2.uv.x * k2, v = v0.uv.y * k0 + v1.uv.y * k1 + v2.uv.y * k2;
                    // At u = 1 the product is texelsWide, one past the last column, hence the
                    // clamp.
                    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(texelsWide)), 0, texelsWide - 1);
                    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(texelsHigh)), 0, texelsHigh - 1);
                    coverage = static_cast<float>(texels[ty * texelsWide + tx]) / 255.f;
                }
                // Vertex colours are interpolated, as GL does (an anti-aliased fringe fades out).
                auto mixed = [&](int shift) { return Channel(v0.col, shift) * k0 + Channel(v1.col, shift) * k1 + Channel(v2.col, shift) * k2; };
                const float alpha = mixed(IM_COL32_A_SHIFT) / 255.f * coverage;
                std::array<float, 3>& p = pixels[static_cast<size_t>(y * width + x)];
                const int shifts[3] = {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT};
                // White at alpha 0.5 over 40 gives 127.5 + 20 = 147.5, stored as 148.
                for (int c = 0; c < 3; ++c) p[c] = std::round(mixed(shifts[c]) * alpha + p[c] * (1.f - alpha));
                // Counted even where alpha is 0, since the pixel was still processed.
                ++fragments;
            }
    }
}

// x and y must lie inside the picture. The channels are whole numbers already, so the casts lose
// nothing.
std::array<int, 3> DrawListRaster::At(int x, int y) const {
    const auto& p = pixels[static_cast<size_t>(y * width + x)];
    return {static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])};
}

int DrawListRaster::MostApart(const DrawListRaster& other) const {
    float most = 0.f;
    for (size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(pixels[i][c] - other.pixels[i][c]));
    return static_cast<int>(most);
}

} // namespace testing_support
