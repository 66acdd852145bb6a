/*
 * Turns a level plan into a tree of scene objects under a container and hands back its root
 * switched off. Every piece goes through Place, which sends those with a mover to PlaceMover and
 * gives the rest a collider, a kinematic body, a looping clip and a look as the plan asks.
 * Followers, danger marks, the finish view and scenery come after the pieces, since the first two
 * need the finished list of placed objects. An outline with the waypoints alone can be built
 * instead.
 */
#include "content/course/CourseBuilder.h"

#include <memory>
#include <string>

#include "content/course/DangerMarks.h"
#include "content/course/FinishView.h"
#include "content/course/ObstacleClips.h"
#include "content/course/SceneryShapes.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Tags.h"
#include "game/track/AnimationManager.h"
#include "game/track/CoinEnabler.h"
#include "game/track/CoinScript.h"
#include "game/track/HurdleMovements.h"
#include "game/track/MRS_Manager.h"
#include "game/track/MovementManager.h"
#include "game/track/ObjectRotator.h"
#include "game/track/Rotate.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Matches exact piece names, so a name not listed here, or one that is later changed, is drawn as
// a box.
engine::MeshKind MeshFor(const Piece& p) {
    if (p.name == "Pendulum" || p.name == "RotatingPendulum") return engine::MeshKind::Sphere;
    if (p.name == "MoveConesToSides" || p.name == "MoveConesToMiddle" || p.name == "Sack") return engine::MeshKind::Cylinder;
    return engine::MeshKind::Box;
}

// The keys hold whole positions, not offsets, so base must be the piece's own local position. With
// hold 1, move 2 and holdAway 3 they fall at 0, 1, 3 and 6 seconds, and the way back takes
// whatever m.Period() leaves after 6. The first and last keys are equal, so the loop closes
// without a jump.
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

// A null result means the piece gets no renderer at all. For hurdles a mover wins over a motion,
// the same order in which Place tests them.
std::shared_ptr<engine::Material> SurfaceOf(const Piece& p, const CourseSurfaces& look) {
    switch (p.kind) {
        case PieceKind::Ground: return p.name == "Corner" ? look.corner : look.ground;
        case PieceKind::Hurdle: return p.mover ? look.mover : p.motion ? look.door : look.hurdle;
        case PieceKind::Decoration: return look.decoration;
        case PieceKind::Platform: return look.platform;
        case PieceKind::Coin: return look.coin;
        // Volumes leave the switch here and are told apart by their tag below.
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
        // The offset counts from the volume's centre. For a volume 2 high it is -0.99, so the
        // strip, 0.02 thick, fills -1 to -0.98 and rests on the volume's floor.
        mesh.SetOffset({0.f, -p.size.y / 2.f + 0.01f, 0.f});
    } else {
        mesh.SetMesh(MeshFor(p));
        mesh.SetSize(p.size);
        mesh.SetOffset(p.offset);
    }
}

// A coin is its trigger volume, which hides and shows the visible coin, its first child.
void DressCoin(SceneObject& volume, const Piece& p, const CourseSurfaces& look) {
    volume.AddComponent<game::CoinEnabler>();
    SceneObject& coin = volume.CreateChild(std::string(kCoinMesh));
    coin.AddComponent<game::CoinScript>();
    auto& mesh = coin.AddComponent<engine::MeshRenderer>();
    mesh.SetMaterials({look.coin});
    mesh.SetMesh(engine::MeshKind::Cylinder);
    mesh.SetSize(p.size);
}

// The mover component a piece carries, with its fields.
void Fit(SceneObject& o, const Piece& p) {
    // Requires p.mover to be set; PlaceMover is reached only when it is.
    const Mover& m = *p.mover;
    switch (m.kind) {
        case MoverKind::AnimationManager: {
            // The state is chosen by the piece's name, and the same string names the animator
            // state and picks its clip, so the two can't drift apart.
            const std::string_view state = game::AnimationManager::StateFor(p.name);
            auto& animator = o.AddComponent<engine::Animator>();
            animator.AddState(std::string(state), ObstacleClip(state));
            animator.SetSleepsFar(true);
            auto& a = o.AddComponent<game::AnimationManager>();
            a.changeSpeed = m.animation.changeSpeed;
            a.animSpeed = m.animation.animSpeed;
            a.initialDelay = m.animation.initialDelay;
            a.delayValue = m.animation.delayValue;
            break;
        }
        case MoverKind::MRS_Manager: {
            auto& a = o.AddComponent<game::MRS_Manager>();
            a.movementProps = m.movementProps;
            a.rotationProps = m.rotationProps;
            a.scaleProps = m.scaleProps;
            break;
        }
        case MoverKind::MovementManager: {
            auto& a = o.AddComponent<game::MovementManager>();
            const ShuttleFields& f = m.shuttle;
            a.moveTowards = f.moveTowards;
            a.movementStyle = f.movementStyle;
            a.moveDistance = f.moveDistance;
            a.moveSpeed = f.moveSpeed;
            a.canStop = f.canStop;
            a.isAttatched = f.isAttatched;
            a.rotateTowards = f.rotateTowards;
            a.rotationStyle = f.rotationStyle;
            a.rotationSpeed = f.rotationSpeed;
            a.rotationAngle = f.rotationAngle;
            break;
        }
        case MoverKind::HurdleMovements: {
            auto& a = o.AddComponent<game::HurdleMovements>();
            const HurdleFields& f = m.hurdle;
            a.targetPos = f.targetPos;
            a.moveSpeed = f.moveSpeed;
            a.moveUpDown = f.moveUpDown;
            a.moveLeftRight = f.moveLeftRight;
            a.moveForwardBackward = f.moveForwardBackward;
            a.moveUpDownForward = f.moveUpDownForward;
            a.rotateDoor = f.rotateDoor;
            break;
        }
        case MoverKind::Rotate: o.AddComponent<game::Rotate>(); break;
        case MoverKind::ObjectRotator: {
            auto& a = o.AddComponent<game::ObjectRotator>();
            a.initialValue = m.rotator.initialValue;
            a.RotateAxis = m.rotator.RotateAxis;
            a.RotarSpeed = m.rotator.RotarSpeed;
            break;
        }
    }
}

// A moving piece. Movers that work in local coordinates stand at the origin of a frame turned
// to the track's heading, so their axes are the track's; the others stand where the world's
// axes and their own agree.
SceneObject& PlaceMover(SceneObject& parent, const Piece& p, const CourseSurfaces& look) {
    // A framed piece leaves its position and yaw to the frame and keeps a zero local pose of its
    // own. With centre (10, 0, 5) and yaw 90 the frame takes both, and the mover then works from
    // local zero.
    const bool framed = p.mover->InTrackFrame();
    SceneObject* holder = &parent;
    if (framed) {
        holder = &parent.CreateChild(p.name + "Frame");
        holder->GetTransform().SetLocalPosition(p.center);
        holder->GetTransform().SetLocalEulerAngles({0.f, p.yaw, 0.f});
    }
    SceneObject& o = holder->CreateChild(p.name);
    o.SetTag(p.tag);
    o.SetLayer(p.layer);
    if (!framed) {
        o.GetTransform().SetLocalPosition(p.center);
        o.GetTransform().SetLocalEulerAngles({0.f, p.yaw, 0.f});
    }
    if (p.solid) {
        // Collider and mesh get the same offset, so they stay together while the object's origin
        // remains the pivot the mover turns about.
        auto& box = o.AddComponent<engine::BoxCollider>(p.size, p.offset);
        box.SetTrigger(p.trigger);
        auto& body = o.AddComponent<engine::Rigidbody>();   // moved by its mover, so physics follows
        body.SetKinematic(true);
        body.SetUseGravity(false);
    }
    Fit(o, p);
    Dress(o, p, look);
    if (p.kind != PieceKind::Decoration && p.offset.y < -0.5f) {
        // A weight hung below its pivot (a pendulum's bob) shows the rope it swings on.
        auto& rope = o.CreateChild("Rope").AddComponent<engine::MeshRenderer>();
        rope.SetMaterials({look.corner});
        // With an offset of -3 the rope is 3 long and centred at -1.5, so it runs from the pivot
        // down to the middle of the weight.
        rope.SetSize({0.08f, -p.offset.y, 0.08f});
        rope.SetOffset({p.offset.x, p.offset.y / 2.f, p.offset.z});
    }
    // The piece is returned, not its frame, because BuildLevel looks for the MovementManager on
    // the object it gets back.
    return o;
}

SceneObject& Place(SceneObject& parent, const Piece& p, const CourseSurfaces& look, bool underMotion) {
    if (p.mover) return PlaceMover(parent, p, look);
    SceneObject& o = parent.CreateChild(p.name);
    o.SetTag(p.tag);
    o.SetLayer(p.layer);
    o.GetTransform().SetLocalPosition(p.center);
    // A part keeps its parent's turn and its own yaw is ignored: under a parent at yaw 90 it
    // stands at 90, whatever the plan gives the part.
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
        animator.SetSleepsFar(true);
        // The phase is divided by the period to give a fraction of the clip: phase 1 in a period
        // of 4 starts at 0.25. The period must not be zero.
        animator.Play("Shuttle", p.motion->phase / p.motion->Period());
    }
    // The coin has to be dressed before the children are placed, or the visible coin would not be
    // the volume's first child.
    if (p.kind == PieceKind::Coin) DressCoin(o, p, look);
    else Dress(o, p, look);
    // True is passed down even when this piece has no motion, so a child without a mover always
    // gets a kinematic body.
    for (const Piece& child : p.children) Place(o, child, look, true);
    return o;
}

SceneObject& LevelWithWaypoints(SceneObject& container, const LevelPlan& level) {
    SceneObject& root = container.CreateChild(level.name);
    SceneObject& waypoints = root.CreateChild("Waypoints");
    // Names count from 1 while the plan counts from 0, so waypoints[0] becomes Waypoint1.
    for (size_t i = 0; i < level.waypoints.size(); ++i)
        waypoints.CreateChild("Waypoint" + std::to_string(i + 1)).GetTransform().SetLocalPosition(level.waypoints[i]);
    return root;
}

} // namespace

// Shares LevelWithWaypoints with BuildLevel, so both give the same root name and waypoints.
SceneObject& BuildLevelOutline(SceneObject& container, const LevelPlan& level) {
    SceneObject& root = LevelWithWaypoints(container, level);
    root.SetActive(false);
    return root;
}

SceneObject& BuildLevel(SceneObject& container, const LevelPlan& level, const CourseSurfaces& look) {
    SceneObject& root = LevelWithWaypoints(container, level);
    // Kept in step with level.pieces, one entry for each top-level piece, because movingObject is
    // an index into that list. Children are not entered, so they can't be followers.
    std::vector<SceneObject*> placed;
    placed.reserve(level.pieces.size());
    for (const Piece& p : level.pieces) placed.push_back(&Place(root, p, look, false));
    // Leaders learn their followers once every piece stands.
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const Piece& p = level.pieces[i];
        // A negative index means no follower. Any other must lie within level.pieces, and it may
        // point to a later piece, such as piece 2 leading piece 5, which is why this is a second
        // pass.
        if (!p.mover || p.mover->movingObject < 0) continue;
        if (auto* leader = placed[i]->GetComponent<game::MovementManager>())
            leader->movingObject = *placed[static_cast<size_t>(p.mover->movingObject)];
    }
    MarkDangers(root, level, placed);
    PlaceFinishView(root, level);
    SceneObject& scenery = root.CreateChild(std::string(kSceneryObject));
    scenery.AddComponent<engine::MeshBatch>().SetShapes(SceneryShapes(level, PlanScenery(level, look.snowy), look));
    root.SetActive(false);
    return root;
}

// The loops also pair a layer with itself, so two track pieces in the same layer ignore each other
// as well.
void KeepTrackLayersApart(engine::PhysicsWorld& physics) {
    for (int a : kTrackLayers)
        for (int b : kTrackLayers) physics.IgnoreLayerCollision(a, b);
}

} // namespace content
