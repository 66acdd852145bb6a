// MeshBatch: shapes that never move, handed over once and drawn together — a level's scenery
// (ground to the horizon, props along the route, the track's markings, clouds).
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct BatchShape {
    glm::mat4 model{1.f};         // unit mesh to the batch object's local space
    Color color;
    MeshKind mesh = MeshKind::Box;
    bool backdrop = false;        // drawn after every other shape, so it only fills what they leave (the ground's sheets)
    bool hazeFree = false;        // far sky shapes keep their colour instead of fading into the haze
};

using BatchShapes = std::vector<BatchShape>;

class MeshBatch final : public Component {
public:
    // Shapes: shared and never changed once set, so a host may copy them to the GPU once and
    // know them again by their address for as long as it holds them.
    [[nodiscard]] const std::shared_ptr<const BatchShapes>& Shapes() const { return shapes; }
    void SetShapes(std::shared_ptr<const BatchShapes> value) { shapes = std::move(value); }

private:
    std::shared_ptr<const BatchShapes> shapes;
};

} // namespace engine
