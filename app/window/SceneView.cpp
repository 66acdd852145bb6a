#include "app/window/SceneView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/CoinModel.h"
#include "app/window/CrownModel.h"
#include "app/window/HorseModel.h"
#include "content/course/CourseBuilder.h"
#include "content/horses/HorseBuilder.h"
#include "content/look/CoatPaint.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Animations.h"

namespace desktop {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kShadowReach = 6.f;     // metres below a horse that a shadow still falls on
constexpr float kShadowLift = 0.015f;   // metres above the ground, so the blob never fights it
constexpr float kBreathSeconds = 3.f;   // one slow breath of a standing horse

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

glm::mat4 MeshToWorld(const engine::SceneObject& object, const engine::Renderer& r) {
    glm::mat4 m = object.GetTransform().LocalToWorld();
    m = glm::translate(m, r.Offset());
    return glm::scale(m, r.Size());
}

Color ColorOf(const engine::Renderer& r, size_t index) {
    const auto& list = r.Materials();
    if (index < list.size() && list[index]) return list[index]->color;
    if (auto first = r.Material()) return first->color;
    return Color::Gray();
}

} // namespace

void SceneView::Gather(engine::Engine& engine, float aspect) {
    items.clear();
    order.clear();
    shadows.clear();
    batches.clear();
    const engine::RenderSettings& settings = engine.Render();
    sunDirection = glm::length(settings.sunDirection) > 0.f ? glm::normalize(settings.sunDirection) : Vec3{0.f, -1.f, 0.f};
    sunColor = settings.sunColor;
    ambient = settings.ambientColor;

    engine::Camera* camera = engine::Camera::Main(engine);
    hasCamera = camera != nullptr;
    Color sky = camera ? camera->ClearColor() : Color{0.19f, 0.3f, 0.47f, 1.f};
    bool painted = false;
    if (camera)
        if (auto* box = camera->GetObject().GetComponent<engine::Skybox>(); box && box->IsActiveAndEnabled() && box->GetMaterial())
            sky = box->GetMaterial()->color, painted = true;
    if (!painted && settings.skybox) sky = settings.skybox->color, painted = true;
    // A painted sky fades to a pale haze at the horizon; a plain clear colour stays flat.
    skyTop = sky;
    skyHorizon = painted ? Mix(sky, Color::White(), 0.5f) : sky;

    if (camera) {
        const engine::Transform& t = camera->GetObject().GetTransform();
        eye = t.Position();
        // The engine's world is left-handed (x right, y up, z forward), hence the LH matrices.
        cameraUp = t.Up();
        view = glm::lookAtLH(eye, eye + t.Forward(), t.Up());
        projection = glm::perspectiveLH_NO(glm::radians(camera->FieldOfView()), std::max(aspect, 0.01f),
                                           camera->NearClip(), camera->FarClip());
        farClip = camera->FarClip();
    }
    for (const auto* scene : {&engine.ActiveScene(), &engine.SurvivingObjects()})
        for (const auto& root : scene->Roots()) Walk(*root, engine);

    order.resize(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto depth = [&](int i) {
        const glm::vec4 centre = view * items[static_cast<size_t>(i)].model[3];
        return centre.z;
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return depth(a) < depth(b); });
}

void SceneView::Walk(const engine::SceneObject& object, engine::Engine& engine) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
            if (object.Name() == content::kCrownObject) {   // the leader's crown: its plain shape only marks where it stands
                const glm::mat4 box = CrownModel::Facing(MeshToWorld(object, *mesh), eye, cameraUp);
                for (const CrownPart& part : CrownModel::Posed(engine.Time().GameSeconds()))
                    items.push_back({box * part.local, part.color, part.mesh});
                continue;
            }
            if (object.Name() == content::kCoinMesh) {   // a track coin: a spinning disc on its edge, not a plain can
                const glm::mat4 box = MeshToWorld(object, *mesh);
                for (const CoinPart& part : CoinModel::Posed(engine.Time().GameSeconds(), ColorOf(*mesh, 0)))
                    items.push_back({box * part.local, part.color, part.mesh});
                continue;
            }
            items.push_back({MeshToWorld(object, *mesh), ColorOf(*mesh, 0), mesh->Mesh()});
        } else if (auto* batch = dynamic_cast<const engine::MeshBatch*>(c.get())) {
            if (batch->Shapes()) batches.push_back({object.GetTransform().LocalToWorld(), batch->Shapes()});
        } else if (auto* skin = dynamic_cast<const engine::SkinnedMeshRenderer*>(c.get())) {
            if (skin->Model() == content::kHorseModel) AddHorse(object, *skin, false, engine);
            else if (skin->Model() == content::kRagDollModel) AddHorse(object, *skin, true, engine);
        }
    }
    for (const auto& child : object.Children()) Walk(*child, engine);
}

namespace {

float Fraction(float t) { return t - std::floor(t); }

// The pose a horse's animator plays: the sprint gallops, the jump tucks, the finish cheers or
// sulks, anything else stands.
std::pair<HorsePose, float> PoseOf(const engine::Animator* animator) {
    using game::Animations;
    if (!animator || !animator->IsActiveAndEnabled()) return {HorsePose::Idle, 0.f};
    const float t = animator->NormalizedTime();
    if (animator->IsPlaying(Animations::runAnim)) return {HorsePose::Gallop, Fraction(t)};
    if (animator->IsPlaying(Animations::jumpAnim)) return {HorsePose::Jump, std::clamp(t, 0.f, 1.f)};
    if (animator->IsPlaying(Animations::finalAnim1) || animator->IsPlaying(Animations::finalAnim3))
        return {HorsePose::Cheer, Fraction(t)};
    const float length = animator->CurrentClip() ? animator->CurrentClip()->length : 1.f;
    const float breath = Fraction(t * length / kBreathSeconds);
    if (animator->IsPlaying(Animations::loseAnim1) || animator->IsPlaying(Animations::loseAnim2)) return {HorsePose::Sulk, breath};
    return {HorsePose::Idle, breath};
}

} // namespace

void SceneView::AddHorse(const engine::SceneObject& object, const engine::SkinnedMeshRenderer& skin, bool fallen,
                         engine::Engine& engine) {
    const glm::mat4 box = MeshToWorld(object, skin);
    const engine::SceneObject* owner = object.Parent() ? object.Parent() : &object;
    const auto [pose, phase] = fallen ? std::pair{HorsePose::Fallen, 0.f} : PoseOf(owner->GetComponent<engine::Animator>());
    // A skin is one material: its coat, mane, markings and cloth are all in it.
    engine::Material plain{"", Color::Gray()};
    const auto material = skin.Material();
    const auto shades = HorseModel::Shades(content::CoatPaint::Of(material ? *material : plain));
    const float opacity = material ? material->opacity : 1.f;
    for (const HorsePart& part : HorseModel::Posed(pose, phase))
        if (const auto& colour = shades[static_cast<size_t>(part.shade)])
            items.push_back({box * part.local, {colour->r, colour->g, colour->b, opacity}, part.mesh});
    // A horse seen through casts none: it has no weight on the ground.
    if (opacity >= 1.f) AddShadow(*owner, box, engine);
}

void SceneView::AddShadow(const engine::SceneObject& owner, const glm::mat4& box, engine::Engine& engine) {
    // A soft dark patch on whatever solid ground is under the horse, smaller and fainter the higher it flies.
    const Vec3 centre = Vec3(box * glm::vec4(0.f, 0.f, 0.f, 1.f));
    const float length = glm::length(Vec3(box[2]));
    // From the horse's middle: the ground under its hooves lies inside its own half height.
    const float half = 0.5f * glm::length(Vec3(box[1]));
    auto hit = engine.Physics().Raycast(centre, {0.f, -1.f, 0.f}, kShadowReach, engine::PhysicsWorld::kAllLayers, false);
    // Met its own box: look on from just under the hooves, which stand a hair above the ground.
    if (hit && hit->object == &owner)
        hit = engine.Physics().Raycast(hit->point - Vec3{0.f, 0.001f, 0.f}, {0.f, -1.f, 0.f}, kShadowReach,
                                       engine::PhysicsWorld::kAllLayers, false);
    if (!hit) return;
    const float height = std::max(glm::distance(hit->point, centre) - half, 0.f);
    const float fade = std::clamp(1.f - height / 3.f, 0.f, 1.f);
    if (fade <= 0.f) return;
    shadows.push_back({hit->point + Vec3{0.f, kShadowLift, 0.f}, length * (0.45f + 0.1f * fade), 0.45f * fade});
}

} // namespace desktop
