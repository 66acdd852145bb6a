#include "content/course/CourseBuilder.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Tags.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

std::shared_ptr<const engine::AnimationClip> MotionClip(const Vec3& base, const Motion& m) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Shuttle";
    clip->loop = true;
    clip->length = m.Period();
    engine::TransformTrack track;
    const Vec3 away = base + m.offset;
    const float t1 = m.hold, t2 = t1 + m.move, t3 = t2 + m.holdAway;
    track.position = {{0.f, base}, {t1, base}, {t2, away}, {t3, away}, {clip->length, base}};
    clip->tracks.push_back(track);
    return clip;
}

std::shared_ptr<engine::Material> SurfaceOf(const Piece& p, const CourseSurfaces& look) {
    switch (p.kind) {
        case PieceKind::Ground: return p.name == "Corner" ? look.corner : look.ground;
        case PieceKind::Hurdle: return p.motion ? look.door : look.hurdle;
        case PieceKind::Platform: return look.platform;
        case PieceKind::Coin: return look.coin;
        default: break;
    }
    if (p.tag == game::Tags::jumpPointTag) return look.pad;
    if (p.tag == game::Tags::stopingPoint) return look.stop;
    if (p.tag == game::Tags::finishPointTag) return look.finish;
    return nullptr;   // the other volumes are not seen
}

void Dress(SceneObject& o, const Piece& p, const CourseSurfaces& look) {
    auto material = SurfaceOf(p, look);
    if (!material) return;
    auto& mesh = o.AddComponent<engine::MeshRenderer>();
    mesh.SetMaterials({material});
    if (p.kind == PieceKind::Volume) {
        // A painted strip on the ground where the volume stands.
        mesh.SetSize({p.size.x, 0.02f, p.size.z});
        mesh.SetOffset({0.f, -p.size.y / 2.f + 0.01f, 0.f});
    } else if (p.kind == PieceKind::Coin) {
        mesh.SetMesh(engine::MeshKind::Cylinder);
        mesh.SetSize(p.size);
    } else {
        mesh.SetSize(p.size);
    }
}

SceneObject& Place(SceneObject& parent, const Piece& p, const CourseSurfaces& look, bool underMotion) {
    SceneObject& o = parent.CreateChild(p.name);
    o.SetTag(p.tag);
    o.SetLayer(p.layer);
    o.GetTransform().SetLocalPosition(p.center);
    o.GetTransform().SetLocalEulerAngles({0.f, underMotion ? 0.f : p.yaw, 0.f});
    if (p.solid) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(p.size);
        box.SetTrigger(p.trigger);
    }
    // Moving pieces are kinematic bodies so that physics follows them; so are their parts.
    if (p.motion || underMotion) {
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
    }
    if (p.motion) {
        auto& animator = o.AddComponent<engine::Animator>();
        animator.AddState("Shuttle", MotionClip(p.center, *p.motion));
        animator.Play("Shuttle", p.motion->phase / p.motion->Period());
    }
    Dress(o, p, look);
    for (const Piece& child : p.children) Place(o, child, look, true);
    return o;
}

} // namespace

SceneObject& BuildLevel(SceneObject& container, const LevelPlan& level, const CourseSurfaces& look) {
    SceneObject& root = container.CreateChild(level.name);
    SceneObject& waypoints = root.CreateChild("Waypoints");
    for (size_t i = 0; i < level.waypoints.size(); ++i)
        waypoints.CreateChild("Waypoint" + std::to_string(i + 1)).GetTransform().SetLocalPosition(level.waypoints[i]);
    for (const Piece& p : level.pieces) Place(root, p, look, false);
    root.SetActive(false);
    return root;
}

} // namespace content
