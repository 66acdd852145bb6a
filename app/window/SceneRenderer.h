// SceneRenderer: draws a SceneView with OpenGL — the sky's gradient, the lit shapes with a
// thin darker rim on box edges so the track reads at a glance, the scenery's batches round them,
// and the ground shadows.
#pragma once

#include <functional>
#include <string>

#include "app/window/GlProgram.h"
#include "app/window/MeshLibrary.h"
#include "app/window/SceneryBatch.h"
#include "app/window/UiLayers.h"

namespace desktop {

struct SceneView;

class SceneRenderer {
public:
    // Life: needs the GL context current; Load reports a shader fault in error.
    bool Load(std::string& error);
    void Unload();

    // Drawing: fills the whole viewport of the given size, every colour seen through the veil
    // of the UI's window layers over it; only clears it when the veil hides the scene. A batch
    // seen for the first time is copied to the GPU here. underUi marks in the cleared depth what
    // the UI will paint over, before anything is shaded.
    void Draw(const SceneView& view, int width, int height, const Veil& veil = {}, const std::function<void()>& underUi = {});

private:
    void DrawSky(const SceneView& view, const Veil& veil) const;

    MeshLibrary meshes;
    SceneryBatch scenery;
    GlProgram lit, sky, shadow;
    unsigned emptyVao = 0;   // the sky's triangle is made in its vertex shader
};

} // namespace desktop
