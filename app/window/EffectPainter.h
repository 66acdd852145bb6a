// EffectPainter: draws an EffectLayer with Dear ImGui — the specks, the "+1" and the checkpoints'
// rings of the world projected through the race camera beneath the screens, the confetti, the
// flash and the coins flying to the wallet over them.
#pragma once

struct ImDrawList;
struct ImFont;

namespace desktop {

class EffectLayer;
struct SceneView;

class EffectPainter {
public:
    // Beneath the screens: sparkles, dust and rising texts where the camera sees them.
    static void DrawWorld(ImDrawList& draw, ImFont& font, const EffectLayer& effects, const SceneView& view, int width, int height);
    // Over the screens: falling confetti, paid coins on their way and the flash.
    static void DrawScreen(ImDrawList& draw, const EffectLayer& effects, int width, int height);
};

} // namespace desktop
