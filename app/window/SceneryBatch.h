// SceneryBatch: draws the view's batches of fixed shapes (a level's scenery) — each copied to the
// GPU once, the first frame it shows, as one vertex buffer of its shapes' triangles laid out in
// square chunks of ground, of which only those the camera sees are drawn: the front shapes
// before the scene's own, the backdrop after them. Software GL shades every vertex it is handed on
// one thread, so the chunks the camera cannot see must never reach it; and it is drawn with only
// the outsides of its shapes (FaceCulling.h), so their far sides never reach it either.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/window/GlProgram.h"
#include "app/window/Haze.h"
#include "app/window/UiLayers.h"
#include "engine/render/MeshBatch.h"

namespace desktop {

struct SceneView;

struct BatchVertex {
    float position[3];   // the batch's space
    float normal[3];     // unit, the batch's space
    float colour[4];     // rgb; a is how much haze reaches it (0 for far sky shapes)
};

// A run of a batch's vertices whose shapes stand in one square of ground, with the box round them.
struct BatchChunk {
    int first = 0, count = 0;        // vertices
    glm::vec3 low{0.f}, high{0.f};   // the batch's space
    bool backdrop = false;
};

// A batch's triangles chunk by chunk, the front chunks first and the backdrop's after them.
struct BakedBatch {
    std::vector<BatchVertex> vertices;
    std::vector<BatchChunk> chunks;
    // The backdrop's sheets on the ground (those under kGroundTop), as one box round them.
    bool hasGround = false;
    glm::vec3 groundLow{0.f}, groundHigh{0.f};
};

inline constexpr float kGroundTop = 0.f;   // world height under which a backdrop chunk is ground

inline constexpr float kFrontChunk = 6.f;      // units across a chunk of props and paint: the camera sees a few
inline constexpr float kBackdropChunk = 16.f;  // units across a chunk of the ground's sheets

// The space a camera sees, as the six sides of its clip volume: a box wholly outside one is unseen.
class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& toClip);   // from the space the boxes are in to clip space
    [[nodiscard]] bool Holds(const glm::vec3& low, const glm::vec3& high) const;   // any of the box may be seen

private:
    glm::vec4 planes[6];
};

struct SceneLight {
    glm::mat4 viewProjection{1.f};
    glm::vec3 eye{0.f}, sunDirection{0.f, -1.f, 0.f}, sunColor{1.f}, ambient{0.4f}, haze{1.f};
    glm::vec2 fog{kHazeStart, kHazeEnd};   // metres from the eye where the haze begins and where only haze is left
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

    // Whether the batches' ground sheets fill every pixel the shapes leave: every corner of the
    // view looks down onto them, so no sky shows and it need not be drawn. Only batches already
    // copied count, so it is false on a batch's first frame.
    [[nodiscard]] bool GroundFillsView(const SceneView& view) const;

    // Baking and seeing, for the loader and for checks: whether every corner of the view looks
    // down onto the top of the ground's box (world units).
    [[nodiscard]] static BakedBatch Bake(const engine::BatchShapes& shapes);
    [[nodiscard]] static bool ViewMeetsGround(const SceneView& view, const glm::vec3& low, const glm::vec3& high);

private:
    struct Copy {
        std::weak_ptr<const engine::BatchShapes> source;   // only to know it again, and when it is gone
        unsigned vao = 0, vbo = 0;
        std::vector<BatchChunk> chunks;
        bool hasGround = false;
        glm::vec3 groundLow{0.f}, groundHigh{0.f};
    };
    [[nodiscard]] const Copy* Find(const std::shared_ptr<const engine::BatchShapes>& shapes) const;
    void Upload(const std::shared_ptr<const engine::BatchShapes>& shapes);
    void DropGone();
    void Draw(const SceneView& view, const SceneLight& light, const Veil& veil, bool backdrop) const;

    GlProgram program;
    std::vector<Copy> copies;
};

} // namespace desktop
