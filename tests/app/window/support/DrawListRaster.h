// DrawListRaster: paints an ImGui draw list on the CPU as GL would into an 8-bit picture — pixel
// centres, the top-left rule, colours interpolated, straight alpha blending, texels by nearest
// lookup in one alpha atlas — so that two ways of filling a shape can be held to the same picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

namespace testing_support {

class DrawListRaster {
public:
    // A picture of width x height, opaque, in one colour; texels: the atlas's alpha, or none (white).
    DrawListRaster(int width, int height, ImU32 ground, const unsigned char* texels = nullptr, int texelsWide = 0, int texelsHigh = 0);

    void Paint(const ImDrawList& draw);

    [[nodiscard]] std::array<int, 3> At(int x, int y) const;
    // The largest difference of one channel between two pictures of the same size.
    [[nodiscard]] int MostApart(const DrawListRaster& other) const;
    // How many pixels the painting filled, each time it filled them.
    [[nodiscard]] long Fragments() const { return fragments; }

private:
    int width, height;
    std::vector<std::array<float, 3>> pixels;   // 0..255, rounded after each fill as 8 bits would be
    const unsigned char* texels;
    int texelsWide, texelsHigh;
    long fragments = 0;
};

// A draw list without an ImGui context, ready for Prim* calls with the white texel at uv.
struct LooseDrawList {
    ImDrawListSharedData shared;
    ImDrawList list{&shared};
    explicit LooseDrawList(ImVec2 whiteTexel = ImVec2(0.f, 0.f));
};

} // namespace testing_support
