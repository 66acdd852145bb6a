// RoundedCaps: the rounded ends of the UI's shapes baked into the font atlas, so that a rounded
// rectangle is three plain quads of the texture every shape already uses — its left end, its
// middle and its right end — rather than a fan of thin triangles with anti-aliased fringes, which
// software GL pays for sliver by sliver.
#pragma once

#include <imgui.h>

namespace desktop {

// The ends baked, by the radius of their corners as a share of the shape's height.
enum class Cap {
    Button,    // a button's face and shadow: corners of 0.22 of the height
    Capsule,   // bars, a button's sheen: ends of half circles
};

class RoundedCaps {
public:
    static constexpr float kButtonRounding = 0.22f;   // a button's corner radius over its height
    static constexpr int kHeightTexels = 128;         // each end's height in the atlas; drawn ends scale it

    // Baking, on the atlas being made: Reserve before it is built, Paint after (its alpha still held).
    void Reserve(ImFontAtlas& atlas);
    void Paint(ImFontAtlas& atlas);

    // Drawing with the atlas's texture current: a rectangle a..b (window pixels) in one colour
    // with those ends. Before Paint it draws a plain rectangle.
    void Fill(ImDrawList& draw, ImVec2 a, ImVec2 b, ImU32 colour, Cap cap) const;
    // The same rectangle's two ends alone, for a caller that fills its middle piece by piece.
    void FillEnds(ImDrawList& draw, ImVec2 a, ImVec2 b, ImU32 colour, Cap cap) const;
    // Where that middle lies across (window pixels, left and right): between the ends once
    // painted, the whole width before.
    [[nodiscard]] ImVec2 Middle(ImVec2 a, ImVec2 b, Cap cap) const;

private:
    struct End {
        int rect = -1;                             // the atlas's custom rectangle
        ImVec2 outer{0.f, 0.f}, inner{0.f, 0.f};   // UVs of the left end's outside top and its inside bottom
    };
    End ends[2];
    bool painted = false;
};

} // namespace desktop
