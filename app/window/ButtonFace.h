// ButtonFace: a button's shadow, face and sheen, filled so that software GL pays for each pixel
// of an opaque face once: the sheen's colour over such a face is worked out here and filled in
// its place, and only the sheen's rounded ends are blended over the face.
#pragma once

#include <imgui.h>

#include "app/window/RoundedCaps.h"

namespace desktop {

class ButtonFace {
public:
    static constexpr float kShadowDrop = 3.f;     // window pixels the shadow lies below the face
    static constexpr float kSheenAlpha = 0.18f;   // of white over the face's upper half
    static constexpr float kShadowAlpha = 0.25f;  // of black under the face

    // A face of colour (rgba, 0..1) over a..b, window pixels.
    static void Fill(ImDrawList& draw, const RoundedCaps& caps, ImVec2 a, ImVec2 b, ImVec4 colour);
    // What blending colour `over` with its alpha onto an opaque `under` leaves in an 8-bit picture.
    static ImU32 Blended(ImU32 under, ImU32 over);
};

} // namespace desktop
