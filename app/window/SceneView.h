// SceneView: what the 3D pass draws this frame, read from the engine's render data — solid
// shapes with their colours, batches of fixed shapes, ground shadows, the camera, the sky and the light. Gathering
// never touches OpenGL, so the picture can be checked without a window.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Engine;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace engine

namespace desktop {

struct DrawItem {
    glm::mat4 model;        // unit mesh to world
    engine::Color color;
    engine::MeshKind mesh;
};

struct GroundShadow {
    engine::Vec3 centre;    // on the ground, world
    float radius;           // world units
    float strength;         // 0 none .. 1 darkest
};

// A batch of fixed shapes (a level's scenery) where its object stands this frame.
struct BatchDraw {
    glm::mat4 model;                                    // the batch's space to world
    std::shared_ptr<const engine::BatchShapes> shapes;  // held for the frame; its address names it to the GPU copy
};

struct SceneView {
    bool hasCamera = false;
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    engine::Vec3 eye{0.f};
    engine::Vec3 cameraUp{0.f, 1.f, 0.f};         // unit, the top of the picture in the world
    engine::Color skyTop, skyHorizon;
    engine::Vec3 sunDirection{0.f, -1.f, 0.f};   // unit, the way the light travels
    engine::Color sunColor, ambient;
    float farClip = 1000.f;
    std::vector<DrawItem> items;
    std::vector<int> order;   // items near to far, so that hidden pixels are skipped early
    std::vector<GroundShadow> shadows;
    std::vector<BatchDraw> batches;

    // Gathering: refills this view (keeping its storage) for a picture of the given aspect.
    void Gather(engine::Engine& engine, float aspect);

private:
    void Walk(const engine::SceneObject& object, engine::Engine& engine);
    void AddHorse(const engine::SceneObject& object, const engine::SkinnedMeshRenderer& skin, bool fallen, engine::Engine& engine);
    void AddShadow(const engine::SceneObject& owner, const glm::mat4& box, engine::Engine& engine);
};

} // namespace desktop
