/*
 * Projects the eight corners of the horse model's idle bounds through the main camera and returns
 * the upright pixel rectangle around them, cut to the picture. DrawnHorse first picks the skin to
 * measure, taking the first active, enabled one that shows the horse model on a direct child of an
 * active player-tagged object. The skin's size, offset and object transform then carry the bounds
 * into the world. Nothing is kept between calls, so each result reflects the scene at that moment.
 */
#include "app/window/HorseOnScreen.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/HorseModel.h"
#include "content/horses/HorseBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Tags.h"

namespace desktop {

namespace {

// The drawn horse of the player's horse object, or nullptr while it shows none.
const engine::SkinnedMeshRenderer* DrawnHorse(engine::Engine& engine) {
    for (const engine::SceneObject* player : engine.FindGameObjectsWithTag(game::Tags::playerTag)) {
        if (!player->ActiveInHierarchy()) continue;
        for (const auto& child : player->Children())
            if (child->ActiveInHierarchy())
                if (const auto* skin = child->GetComponent<engine::SkinnedMeshRenderer>();
                    skin && skin->IsActiveAndEnabled() && skin->Model() == content::kHorseModel)
                    return skin;
    }
    return nullptr;
}

} // namespace

std::optional<ScreenBox> PlayerHorseBox(engine::Engine& engine, int width, int height) {
    const engine::Camera* camera = engine::Camera::Main(engine);
    const engine::SkinnedMeshRenderer* skin = DrawnHorse(engine);
    // The height check also guards the division for the aspect below.
    if (!camera || !skin || width <= 0 || height <= 0) return std::nullopt;
    // The standing model's bounds: a measure that does not flicker with the stride.
    const HorseBounds bounds = HorseModel::Bounds(HorsePose::Idle, 0.f);
    // Applied right to left: size first, then offset, then the object's transform, so the offset
    // is not scaled by the size.
    const glm::mat4 box = glm::scale(glm::translate(skin->GetObject().GetTransform().LocalToWorld(), skin->Offset()), skin->Size());
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    glm::vec2 low{1e9f}, high{-1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks one axis's end: 5 is binary 101, giving high x, low y, high z.
        const glm::vec3 local{corner & 1 ? bounds.high.x : bounds.low.x, corner & 2 ? bounds.high.y : bounds.low.y,
                              corner & 4 ? bounds.high.z : bounds.low.z};
        const engine::Vec3 v = camera->WorldToViewport(engine::Vec3(box * glm::vec4(local, 1.f)), aspect);
        // One corner at or before the near plane rejects the whole box, as its projection would
        // not bound the horse.
        if (v.z <= camera->NearClip()) return std::nullopt;
        // The viewport runs up from the lower left; pictures run down from the top left.
        const glm::vec2 pixel{v.x * static_cast<float>(width), (1.f - v.y) * static_cast<float>(height)};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    low = glm::max(low, glm::vec2(0.f));
    high = glm::min(high, glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    // A box wholly left of the picture, say x from -50 to -10, is clamped to low 0 and high -10,
    // and so ends here.
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return ScreenBox{low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace desktop
