// DangerLook: the one look each kind of danger wears on every course, summer or winter — the
// colours of the pieces, of the marks the course builder adds to them, and of the legend that
// explains them before the first door.
#pragma once

#include "engine/render/Color.h"

namespace content::danger {

// Pieces. Each stays clear of the snow by brightness as well as by hue, so one colour serves
// every course.
inline constexpr engine::Color kHurdle{0.86f, 0.58f, 0.14f, 1.f};      // a hay bale's straw
inline constexpr engine::Color kMover{0.95f, 0.42f, 0.05f, 1.f};       // pieces that move and kill
inline constexpr engine::Color kDoor{0.8f, 0.14f, 0.16f, 1.f};         // the bar of a door
inline constexpr engine::Color kJumpPad{0.58f, 0.26f, 0.92f, 1.f};    // violet: unlike grass, snow, ice and every platform

// Marks. Whatever kills on touch carries red and white bands; a fall's edge is yellow and black.
inline constexpr engine::Color kBand{0.86f, 0.1f, 0.12f, 1.f};
inline constexpr engine::Color kBandLight{0.97f, 0.97f, 0.95f, 1.f};
inline constexpr engine::Color kEdge{1.f, 0.8f, 0.05f, 1.f};
inline constexpr engine::Color kEdgeDark{0.1f, 0.1f, 0.12f, 1.f};
inline constexpr engine::Color kArrow{1.f, 1.f, 1.f, 1.f};             // the chevrons on a jump pad
inline constexpr engine::Color kRail{0.94f, 0.95f, 0.98f, 1.f};        // the path a sliding platform runs on
inline constexpr engine::Color kSignalBody{0.13f, 0.14f, 0.17f, 1.f};  // a door's signal posts and heads

// A door's signal: its lamps and the line in front of it, lit in one colour at a time. Lit
// colours are brighter than any lit surface (above 1), so that in shade they still read as lights.
inline constexpr engine::Color kStopLit{1.7f, 0.16f, 0.12f, 1.f};    // the door is down
inline constexpr engine::Color kReadyLit{1.8f, 1.25f, 0.1f, 1.f};    // it is about to lift or drop
inline constexpr engine::Color kGoLit{0.2f, 1.6f, 0.35f, 1.f};       // it is up
inline constexpr engine::Color kLineDark{0.16f, 0.16f, 0.18f, 1.f};  // a part of the line the count has put out

} // namespace content::danger
