#include "content/horses/HorseBuilder.h"

#include <string>

#include "content/course/CoursePlan.h"
#include "content/horses/HorseClips.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kCrownHeight = 0.95f;   // units above the horse's centre: just clear of its back and head

} // namespace

SceneObject& BuildHorse(SceneObject& parent, const char* name, std::string_view tag, Vec3 localPosition,
                        std::shared_ptr<engine::Material> coat) {
    SceneObject& horse = parent.CreateChild(name);
    horse.SetTag(std::string(tag));
    horse.SetLayer(kLayerHorses);
    horse.GetTransform().SetLocalPosition(localPosition);
    auto& body = horse.AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& box = horse.AddComponent<engine::BoxCollider>();
    box.SetSize(kHorseSize);
    AddHorseStates(horse.AddComponent<engine::Animator>());

    SceneObject& nameTag = horse.CreateChild("NameTag");
    nameTag.GetTransform().SetLocalPosition({0.f, 1.3f, 0.f});
    SceneObject& mesh = horse.CreateChild("Horse");
    auto& skin = mesh.AddComponent<engine::SkinnedMeshRenderer>();
    skin.SetModel(std::string(kHorseModel));
    skin.SetMaterials({coat, coat});
    skin.SetSize(kHorseSize);

    // Ray origins just ahead of the nose, so a horse never sees itself.
    const float front = kHorseSize.z / 2.f + 0.05f;
    const char* rays[] = {"RayLow", "RayMiddle", "RayHigh"};
    const float heights[] = {-0.25f, 0.05f, 0.35f};
    for (int i = 0; i < 3; ++i) horse.CreateChild(rays[i]).GetTransform().SetLocalPosition({0.f, heights[i], front});

    SceneObject& crown = horse.CreateChild(std::string(kCrownObject));
    // Low over the withers and small: on the levels whose camera rides 4 units above the horse, a
    // crown held high fills the view and hides the horse it marks.
    crown.GetTransform().SetLocalPosition({0.f, kCrownHeight, 0.1f});
    auto& gold = crown.AddComponent<engine::MeshRenderer>();
    gold.SetMesh(engine::MeshKind::Cylinder);
    gold.SetSize({0.34f, 0.24f, 0.34f});
    auto crownColour = std::make_shared<engine::Material>();
    crownColour->name = "Crown";
    crownColour->color = {1.f, 0.82f, 0.1f, 1.f};
    gold.SetMaterials({crownColour});
    crown.SetActive(false);
    return horse;
}

engine::ObjectTemplate RagDollTemplate(std::shared_ptr<engine::Material> coat) {
    return {"RagDoll", [coat](SceneObject& root) {
                // Lies on its side where the horse fell, in the fallen horse's skin; drawn only, it takes
                // no part in the race.
                SceneObject& mesh = root.CreateChild("Horse");
                mesh.GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f});
                mesh.GetTransform().SetLocalPosition({0.f, -0.2f, 0.f});
                auto& skin = mesh.AddComponent<engine::SkinnedMeshRenderer>();
                skin.SetModel(std::string(kRagDollModel));
                skin.SetMaterials({coat, coat});
                skin.SetSize(kHorseSize);
            }};
}

} // namespace content
