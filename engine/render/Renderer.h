// Renderer: what every drawn component has — its materials, one per sub-mesh, and where its
// mesh sits in the object's local space.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    // Materials
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<std::shared_ptr<engine::Material>> value) { materials = std::move(value); }
    [[nodiscard]] std::shared_ptr<engine::Material> Material() const;   // the first, or empty
    void SetMaterial(std::shared_ptr<engine::Material> value);          // replaces the first

    // Mesh placement
    [[nodiscard]] const Vec3& Offset() const { return offset; }
    void SetOffset(const Vec3& value) { offset = value; }
    [[nodiscard]] const Vec3& Size() const { return size; }
    void SetSize(const Vec3& value) { size = value; }

private:
    std::vector<std::shared_ptr<engine::Material>> materials;
    Vec3 offset{0.f};   // the mesh's centre, in local units
    Vec3 size{1.f};     // the mesh's full extent along each local axis, in local units
};

} // namespace engine
