#include "app/window/WheelPainter.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

namespace desktop {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kArcSegments = 24;        // per sector: smooth at 1080 pixels across
constexpr int kStuds = 12;              // lights round the ring, two to a sector
constexpr float kSeamWidth = 0.025f;    // of the radius: the white line between two sectors
constexpr float kShineShare = 0.62f;    // of the radius: where a sector's lighter outer band starts
constexpr float kShineLift = 0.18f;     // how much lighter that band is
constexpr int kRingSegments = 64;       // round the ring and its shadow
constexpr float kRingShadowDrop = 0.04f;   // of the radius: how far below the ring its shadow lies
constexpr float kGoldShare = 0.95f;     // of the radius: the gold inside the darker rim
constexpr float kHiddenMargin = 1.5f;   // window pixels a hidden middle keeps in from the edge above it
constexpr float kWholeWidthSlack = 0.01f;   // window pixels a band's width is kept off a whole number by

ImU32 Rgba(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), c.a));
}

glm::vec4 Lifted(glm::vec4 c, float by) { return {c.r + (1.f - c.r) * by, c.g + (1.f - c.g) * by, c.b + (1.f - c.b) * by, c.a}; }
glm::vec4 Shaded(glm::vec4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A point at a distance from the centre in a direction counter-clockwise on screen from the right.
ImVec2 At(glm::vec2 centre, float distance, float direction) {
    return {centre.x + distance * std::cos(direction), centre.y - distance * std::sin(direction)};
}

// A filled ring slice between two radii over two directions (on screen, counter-clockwise).
void Slice(ImDrawList& draw, glm::vec2 centre, float inner, float outer, float from, float to, ImU32 colour) {
    draw.PathClear();
    for (int i = 0; i <= kArcSegments; ++i) draw.PathLineTo(At(centre, outer, from + (to - from) * static_cast<float>(i) / kArcSegments));
    if (inner <= 0.f) {
        draw.PathLineTo(At(centre, 0.f, from));
    } else {
        for (int i = kArcSegments; i >= 0; --i) draw.PathLineTo(At(centre, inner, from + (to - from) * static_cast<float>(i) / kArcSegments));
    }
    draw.PathFillConvex(colour);
}

void Sector(ImDrawList& draw, glm::vec2 centre, float radius, float angle, glm::vec4 colour) {
    const float half = WheelPainter::kSectorDegrees * kPi / 360.f, up = kPi * 0.5f + angle;
    // Convex pieces: ImGui fills only convex paths, and a sector of 60° is one, its outer band another.
    Slice(draw, centre, 0.f, radius * kShineShare, up - half, up + half, Rgba(colour));
    Slice(draw, centre, radius * kShineShare, radius, up - half, up + half, Rgba(Lifted(colour, kShineLift)));
    const ImU32 seam = Rgba({1.f, 1.f, 1.f, colour.a});
    for (const float edge : {up - half, up + half}) draw.AddLine(At(centre, 0.f, edge), At(centre, radius, edge), seam, radius * kSeamWidth);
}

// A disc of which an opaque shape drawn over it will hide everything inside `open` (a radius):
// only the band outside is filled, its outer edge drawn as the disc's own would be — a closed
// stroke's outer fringe lies where a filled shape's does — so software GL fills no hidden pixel.
void Band(ImDrawList& draw, ImVec2 centre, float radius, float open, ImU32 colour) {
    float width = radius - open;
    // A stroke of a whole width is drawn from the atlas's baked lines, whose fringe differs.
    if (width - std::floor(width) < kWholeWidthSlack) width += kWholeWidthSlack;
    const float along = kRingSegments - 1.f;
    draw.PathArcTo(centre, radius - width * 0.5f, 0.f, 2.f * kPi * along / kRingSegments, kRingSegments - 1);
    draw.PathStroke(colour, ImDrawFlags_Closed, width);
}

void Ring(ImDrawList& draw, glm::vec2 centre, float radius, float angle, glm::vec4 colour) {
    const ImVec2 c{centre.x, centre.y}, shadowAt{centre.x, centre.y + radius * kRingShadowDrop};
    const ImU32 shadow = Rgba({0.f, 0.f, 0.f, 0.3f * colour.a}), rim = Rgba(Shaded(colour, 0.72f));
    if (colour.a >= 1.f) {
        // The rim hides the shadow but for a crescent below it, and the gold the rim but for its edge.
        Band(draw, shadowAt, radius, radius * (1.f - kRingShadowDrop) - kHiddenMargin, shadow);
        Band(draw, c, radius, radius * kGoldShare - kHiddenMargin, rim);
    } else {
        draw.AddCircleFilled(shadowAt, radius, shadow, kRingSegments);
        draw.AddCircleFilled(c, radius, rim, kRingSegments);
    }
    draw.AddCircleFilled(c, radius * kGoldShare, Rgba(colour), kRingSegments);
    for (int i = 0; i < kStuds; ++i) {
        const ImVec2 stud = At(centre, radius * 0.905f, angle + 2.f * kPi * (static_cast<float>(i) + 0.5f) / kStuds);
        draw.AddCircleFilled(stud, radius * 0.035f, Rgba({1.f, 0.98f, 0.85f, colour.a}), 12);
    }
}

void Hub(ImDrawList& draw, glm::vec2 centre, float radius, float angle, glm::vec4 colour) {
    const ImVec2 c{centre.x, centre.y};
    draw.AddCircleFilled(c, radius, Rgba(Shaded(colour, 0.7f)), 32);
    draw.AddCircleFilled(c, radius * 0.84f, Rgba(colour), 32);
    // A five-pointed star, as the crown's gold and the coin's shine.
    ImVec2 star[10];
    for (int i = 0; i < 10; ++i) star[i] = At(centre, radius * (i % 2 ? 0.26f : 0.62f), angle + kPi * 0.5f + kPi * static_cast<float>(i) / 5.f);
    const ImU32 white = Rgba({1.f, 1.f, 1.f, colour.a});
    for (int i = 0; i < 10; i += 2) draw.AddTriangleFilled(c, star[i], star[(i + 1) % 10], white), draw.AddTriangleFilled(c, star[i], star[(i + 9) % 10], white);
}

void Pointer(ImDrawList& draw, glm::vec2 centre, float radius, glm::vec4 colour) {
    const ImVec2 left{centre.x - radius * 0.7f, centre.y - radius}, right{centre.x + radius * 0.7f, centre.y - radius};
    const ImVec2 tip{centre.x, centre.y + radius};
    draw.AddTriangleFilled({left.x - radius * 0.16f, left.y - radius * 0.12f}, {right.x + radius * 0.16f, right.y - radius * 0.12f},
                           {tip.x, tip.y + radius * 0.2f}, Rgba({1.f, 1.f, 1.f, colour.a}));
    draw.AddTriangleFilled(left, right, tip, Rgba(colour));
    draw.AddCircleFilled({centre.x, centre.y - radius * 0.45f}, radius * 0.2f, Rgba(Lifted(colour, 0.5f)), 12);
}

} // namespace

bool WheelPainter::Draws(const std::string& sprite) {
    return sprite == kSector || sprite == kRing || sprite == kHub || sprite == kPointer;
}

void WheelPainter::Draw(ImDrawList& draw, const std::string& sprite, glm::vec2 centre, float radius, float angle, glm::vec4 colour) {
    if (sprite == kSector) Sector(draw, centre, radius, angle, colour);
    else if (sprite == kRing) Ring(draw, centre, radius, angle, colour);
    else if (sprite == kHub) Hub(draw, centre, radius, angle, colour);
    else if (sprite == kPointer) Pointer(draw, centre, radius, colour);
}

} // namespace desktop
