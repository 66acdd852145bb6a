#include "content/course/DangerMarks.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/course/DoorSignal.h"
#include "content/look/DangerLook.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Tags.h"

namespace content {

using engine::MeshKind;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Door signals: a stub of a post each side of the door, a little in front of it, topped by a lamp,
// and across the track at the door's foot a line in three parts. Both lie almost on the ground: a
// camera high over the horse has the ground 10 units ahead at the top of its view, and anything
// taller stands past it there. That top is where the race's figures and bars are, so the lamps are
// small enough to pass under them without hiding a name.
constexpr float kPostOut = 0.3f;         // units beyond the track's edge
constexpr float kSignalAhead = 1.f;      // units in front of the door's face
constexpr float kPostWidth = 0.2f;       // units
constexpr float kPostHeight = 0.15f;     // units
constexpr float kLampSize = 0.34f;       // units across the lamp
constexpr float kLineDepth = 0.4f;       // units of ground the line covers, along the track
constexpr float kLineGap = 0.08f;        // units between the line's parts

// Gap lips: a strip on the ground at each edge, yellow with black blocks.
constexpr float kEdgeDepth = 0.36f;      // units of ground the strip covers
constexpr float kEdgeThickness = 0.04f;  // units above the ground
constexpr int kEdgeBlocks = 10;          // yellow and black, in turn, across the track

// A sliding platform's rails: under both of its ends, from its home to where it slides.
constexpr float kRailSize = 0.22f;       // units, square across
constexpr float kRailInset = 0.7f;       // units in from the platform's end, clear of the lip that hides the ground's edge
constexpr float kRailStop = 0.4f;        // units: the block closing each end of a rail

// Jump pads: three white chevrons pointing ahead.
constexpr float kChevronReach = 0.34f;   // units from an arm's foot to the tip, along and across
constexpr float kChevronWidth = 0.14f;   // units
constexpr int kChevrons = 3;

// Hay bales and doors: red (or white) bands around them.
constexpr int kBands = 4;
constexpr float kBandWidth = 0.34f;      // units
constexpr float kBandProud = 0.03f;      // units the band stands off the piece's faces

constexpr float kDoorWarnSeconds = 1.2f; // seconds: the amber lamp and its count before a change

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
    return std::make_shared<engine::Material>(engine::Material{name, color});
}

struct MarkPaints {
    std::shared_ptr<engine::Material> edge = Paint("GapEdge", danger::kEdge);
    std::shared_ptr<engine::Material> edgeDark = Paint("GapEdgeDark", danger::kEdgeDark);
    std::shared_ptr<engine::Material> rail = Paint("PlatformRail", danger::kRail);
    std::shared_ptr<engine::Material> arrow = Paint("PadArrow", danger::kArrow);
    std::shared_ptr<engine::Material> band = Paint("HurdleBand", danger::kBand);
    std::shared_ptr<engine::Material> bandLight = Paint("DoorBand", danger::kBandLight);
    std::shared_ptr<engine::Material> signalBody = Paint("SignalBody", danger::kSignalBody);
};

// An object for marks, standing on the ground under a piece and turned as it is.
SceneObject& Frame(SceneObject& root, std::string_view name, const Piece& p, float groundY) {
    SceneObject& frame = root.CreateChild(std::string(name));
    frame.GetTransform().SetLocalPosition({p.center.x, groundY, p.center.z});
    frame.GetTransform().SetLocalEulerAngles({0.f, p.yaw, 0.f});
    return frame;
}

void Shape(SceneObject& parent, const std::string& name, MeshKind mesh, const Vec3& center, const Vec3& size,
           const std::shared_ptr<engine::Material>& paint, float yaw = 0.f) {
    SceneObject& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition(center);
    if (yaw != 0.f) o.GetTransform().SetLocalEulerAngles({0.f, yaw, 0.f});
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSize(size);
    renderer.SetMaterials({paint});
}

// Bands around a piece's box, across its width, as children of the piece so they move with it.
void Bands(SceneObject& piece, const Piece& p, const std::shared_ptr<engine::Material>& paint) {
    SceneObject& bands = piece.CreateChild(std::string(kHurdleBands));
    bands.GetTransform().SetLocalPosition(p.offset);
    for (int i = 0; i < kBands; ++i) {
        const float x = p.size.x * ((static_cast<float>(i) + 0.5f) / kBands - 0.5f);
        Shape(bands, "Band" + std::to_string(i + 1), MeshKind::Box, {x, 0.f, 0.f},
              {kBandWidth, p.size.y + 2.f * kBandProud, p.size.z + 2.f * kBandProud}, paint);
    }
}

void MarkDoor(SceneObject& root, const Piece& p, SceneObject& door, const MarkPaints& paints) {
    Bands(door, p, paints.bandLight);
    // The door's lowest place is where it stands on the ground.
    const float groundY = p.center.y + p.offset.y - p.size.y / 2.f;
    SceneObject& frame = Frame(root, kDoorSignal, p, groundY);
    auto& signal = frame.AddComponent<DoorSignal>();
    signal.door = door.GetComponent<engine::Animator>();
    signal.warnSeconds = kDoorWarnSeconds;
    signal.lamp = Paint("DoorLamp", danger::kStopLit);
    for (auto& part : signal.countLamps) part = Paint("DoorLine", danger::kStopLit);

    const float face = p.offset.z - p.size.z / 2.f;   // the door's face towards the horses
    const float side = p.size.x / 2.f + kPostOut;
    for (const float x : {-side, side}) {
        const std::string which = x < 0.f ? "Left" : "Right";
        const float z = face - kSignalAhead;
        Shape(frame, which + "Post", MeshKind::Box, {x, kPostHeight / 2.f, z}, {kPostWidth, kPostHeight, kPostWidth}, paints.signalBody);
        Shape(frame, which + "Lamp", MeshKind::Sphere, {x, kPostHeight + kLampSize * 0.4f, z}, Vec3{kLampSize}, signal.lamp);
    }
    const float width = (p.size.x - (DoorSignal::kCountLamps - 1) * kLineGap) / DoorSignal::kCountLamps;
    for (int i = 0; i < DoorSignal::kCountLamps; ++i) {
        const float x = (width + kLineGap) * (static_cast<float>(i) - (DoorSignal::kCountLamps - 1) / 2.f);
        Shape(frame, "Line" + std::to_string(i + 1), MeshKind::Box, {x, kEdgeThickness / 2.f, face - kLineDepth / 2.f},
              {width, kEdgeThickness, kLineDepth}, signal.countLamps[static_cast<size_t>(i)]);
    }
}

void Lip(SceneObject& edge, const std::string& name, float width, float z, const MarkPaints& paints) {
    Shape(edge, name, MeshKind::Box, {0.f, kEdgeThickness / 2.f, z}, {width, kEdgeThickness, kEdgeDepth}, paints.edge);
    for (int i = 1; i < kEdgeBlocks; i += 2) {
        const float x = width * ((static_cast<float>(i) + 0.5f) / kEdgeBlocks - 0.5f);
        Shape(edge, name + "Block" + std::to_string(i / 2 + 1), MeshKind::Box, {x, kEdgeThickness, z},
              {width / kEdgeBlocks, kEdgeThickness, kEdgeDepth}, paints.edgeDark);
    }
}

void MarkGap(SceneObject& root, const Piece& p, float groundY, const MarkPaints& paints) {
    SceneObject& edge = Frame(root, kGapEdge, p, groundY);
    Lip(edge, "Near", p.size.x, -(p.size.z + kEdgeDepth) / 2.f, paints);
    Lip(edge, "Far", p.size.x, (p.size.z + kEdgeDepth) / 2.f, paints);
}

void MarkPlatformPath(SceneObject& root, const Piece& p, const MarkPaints& paints) {
    // The slide in the platform's own axes: across (x) and along (z) the track.
    const float yaw = glm::radians(p.yaw);
    const Vec3 across{std::cos(yaw), 0.f, -std::sin(yaw)}, along{std::sin(yaw), 0.f, std::cos(yaw)};
    const float dx = glm::dot(p.motion->offset, across), dz = glm::dot(p.motion->offset, along);
    const bool sideways = std::abs(dx) >= std::abs(dz);
    const float travel = sideways ? dx : dz;
    const float home = (sideways ? p.size.x : p.size.z) / 2.f;   // half the platform along its slide
    const float end = (sideways ? p.size.z : p.size.x) / 2.f - kRailInset;
    const float from = std::min(-home, travel - home), to = std::max(home, travel + home);
    SceneObject& path = Frame(root, kPlatformPath, p, p.center.y);
    const float y = -p.size.y / 2.f - kRailSize / 2.f;   // just under the platform
    for (const float at : {-end, end}) {
        const std::string which = at < 0.f ? "Near" : "Far";
        const Vec3 mid = sideways ? Vec3{(from + to) / 2.f, y, at} : Vec3{at, y, (from + to) / 2.f};
        const Vec3 size = sideways ? Vec3{to - from, kRailSize, kRailSize} : Vec3{kRailSize, kRailSize, to - from};
        Shape(path, which + "Rail", MeshKind::Box, mid, size, paints.rail);
        for (const float stop : {from, to}) {
            // Level with the rail's top, so the platform passes over it.
            const Vec3 c = sideways ? Vec3{stop, y - kRailSize / 2.f, at} : Vec3{at, y - kRailSize / 2.f, stop};
            Shape(path, which + (stop == from ? "StopA" : "StopB"), MeshKind::Box, c, Vec3{kRailStop, kRailSize * 2.f, kRailStop},
                  paints.edgeDark);
        }
    }
}

void MarkPad(SceneObject& root, const Piece& p, float groundY, const MarkPaints& paints) {
    SceneObject& arrows = Frame(root, kPadArrows, p, groundY);
    const float y = kEdgeThickness / 2.f;
    const float arm = kChevronReach * std::sqrt(2.f) + kChevronWidth;
    for (int i = 0; i < kChevrons; ++i) {
        const float x = p.size.x * ((static_cast<float>(i) + 0.5f) / kChevrons - 0.5f);
        const std::string name = "Chevron" + std::to_string(i + 1);
        const float foot = -kChevronReach / 2.f;
        Shape(arrows, name + "L", MeshKind::Box, {x - kChevronReach / 2.f, y, foot + kChevronReach / 2.f},
              {kChevronWidth, kEdgeThickness, arm}, paints.arrow, 45.f);
        Shape(arrows, name + "R", MeshKind::Box, {x + kChevronReach / 2.f, y, foot + kChevronReach / 2.f},
              {kChevronWidth, kEdgeThickness, arm}, paints.arrow, -45.f);
    }
}

} // namespace

void MarkDangers(SceneObject& root, const LevelPlan& level, const std::vector<SceneObject*>& placed) {
    const MarkPaints paints;
    const float groundY = level.start.y;
    for (size_t i = 0; i < level.pieces.size() && i < placed.size(); ++i) {
        const Piece& p = level.pieces[i];
        if (p.kind == PieceKind::Hurdle && p.name == "BarDoor") MarkDoor(root, p, *placed[i], paints);
        else if (p.kind == PieceKind::Hurdle && p.name == "HayBale" && !p.motion && !p.mover) Bands(*placed[i], p, paints.band);
        else if (p.kind == PieceKind::Platform && p.motion) MarkPlatformPath(root, p, paints);
        else if (p.kind == PieceKind::Volume && p.tag == game::Tags::jumpPointTag) MarkPad(root, p, groundY, paints);
        else if (p.kind == PieceKind::Volume && p.tag == game::Tags::deadPointTag && p.size.x < kFallVolumeSize)
            MarkGap(root, p, groundY, paints);
    }
}

} // namespace content
