// SceneryBatch: draws the view's batches of fixed shapes (a level's scenery) — each copied to the
// GPU once, the first frame it shows, as one vertex buffer of its shapes' triangles, and drawn in
// two calls a frame: its front shapes before the scene's own, its backdrop after them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/window/GlProgram.h"
#include "app/window/UiLayers.h"
#include "engine/render/MeshBatch.h"

namespace desktop {

struct SceneView;

struct BatchVertex {
    float position[3];   // the batch's space
    float normal[3];     // unit, the batch's space
    float colour[4];     // rgb; a is how much haze reaches it (0 for far sky shapes)
};

// A batch's triangles, the front shapes' first and the backdrop's after them.
struct BakedBatch {
    std::vector<BatchVertex> vertices;
    int frontCount = 0;   // vertices of the front shapes
};

struct SceneLight {
    glm::mat4 viewProjection{1.f};
    glm::vec3 eye{0.f}, sunDirection{0.f, -1.f, 0.f}, sunColor{1.f}, ambient{0.4f}, haze{1.f};
    glm::vec2 fog{40.f, 180.f};   // metres from the eye where the haze begins and where only haze is left
};

class SceneryBatch {
public:
    SceneryBatch() = default;
    ~SceneryBatch();
    SceneryBatch(const SceneryBatch&) = delete;
    SceneryBatch& operator=(const SceneryBatch&) = delete;

    // Life: needs the GL context current; Load reports a shader fault in error.
    bool Load(std::string& error);
    void Unload();

    // Drawing: the front pass also copies a batch seen for the first time to the GPU and lets go
    // of the copies of batches no longer held by anyone; the backdrop pass only draws.
    void DrawFront(const SceneView& view, const SceneLight& light, const Veil& veil);
    void DrawBackdrop(const SceneView& view, const SceneLight& light, const Veil& veil) const;

    // Baking, for the loader and for checks.
    [[nodiscard]] static BakedBatch Bake(const engine::BatchShapes& shapes);

private:
    struct Copy {
        std::weak_ptr<const engine::BatchShapes> source;   // only to know it again, and when it is gone
        unsigned vao = 0, vbo = 0;
        int frontCount = 0, backdropCount = 0;   // vertices
    };
    [[nodiscard]] const Copy* Find(const std::shared_ptr<const engine::BatchShapes>& shapes) const;
    void Upload(const std::shared_ptr<const engine::BatchShapes>& shapes);
    void DropGone();
    void Draw(const SceneView& view, const SceneLight& light, const Veil& veil, bool backdrop) const;

    GlProgram program;
    std::vector<Copy> copies;
};

} // namespace desktop
