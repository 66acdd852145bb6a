/*
 * Paints a level plan into an RGBA picture seen from above and writes it as a PNG for the "map"
 * command. DrawCourseMap first measures the pieces to fix the scale, then paints them layer by
 * layer through Canvas, which turns world points into pixels, and lays the route on top. KeyOf
 * decides the label and colour of a piece for both the picture and the legend, so the two agree.
 * Paint is blended over what is already there, so the order of the drawing calls is part of the
 * result.
 */
#include "app/headless/CourseMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include <stb_image_write.h>

#include "app/host/CommandRegistry.h"
#include "content/course/ObstacleClips.h"
#include "content/scenes/RaceScene.h"
#include "game/foundation/Tags.h"
#include "game/track/AnimationManager.h"

namespace headless {

using content::Piece;
using content::PieceKind;
using engine::Vec3;

namespace {

constexpr float kMargin = 4.f;          // world units around the course
constexpr float kBelowSide = 100.f;     // the fall volume under a whole level is wider than this

// Colours, 0xRRGGBB.
constexpr uint32_t kGrass = 0x3f6b35, kSnowField = 0xdfe8ef;
constexpr uint32_t kGround = 0xc8a46e, kIce = 0x9fc4dd, kCorner = 0xb08850, kIceCorner = 0x86aecb;
constexpr uint32_t kGap = 0x2a1a14;
constexpr uint32_t kRoute = 0xffffff, kWaypoint = 0xff3df2;
constexpr uint32_t kCheckpoint = 0x00e0ff, kJumpPad = 0xff8c00, kStopPoint = 0x9b4dff, kFinish = 0x111111;
constexpr uint32_t kCornerPost = 0xffffff;
constexpr uint32_t kCoin = 0xffd400, kStart = 0x19d919;

// Obstacle kinds the courses name, each its own colour; other names get one drawn from the name.
uint32_t ObstacleColour(const std::string& name) {
    // Built once, on the first call. A kind listed here keeps its colour; the hash below serves
    // the names that are not listed.
    static const std::map<std::string, uint32_t> known = {
        {"HayBale", 0xe8d24a}, {"BarDoor", 0xe02020}, {"MovingTrack", 0x2f6fe0}, {"Pendulum", 0xb0306a},
        {"Sack", 0x8a5a2b},    {"Cone", 0xff5a1f},    {"Hurdle", 0xd0d0d0}};
    const auto it = known.find(name);
    if (it != known.end()) return it->second;
    // A 32-bit FNV-1a hash over the bytes of the name: the same name gets the same colour on each
    // map, though two names may happen to share one.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Each channel ends up between 0x40 and 0x7f: a byte 0x12 becomes 0x52, and 0xff becomes 0x7f.
    return (h & 0x7f7f7f) | 0x404040;   // never too dark to see on the ground
}

// Judges by size alone, and both sides must exceed the limit: a strip of 100 by 400 is not a fall
// volume and is still drawn.
bool IsFallUnderLevel(const Piece& p) { return p.size.x > kBelowSide && p.size.z > kBelowSide; }

// What a piece is on the map, or nothing when it is not drawn.
std::optional<std::pair<std::string, uint32_t>> KeyOf(const Piece& p, bool winter) {
    // The kind is settled before the tag, so a ground piece stays ground whatever tag it carries
    // and a marker is never drawn. Kinds without a case here, volumes among them, go on to the tag
    // tests.
    switch (p.kind) {
        case PieceKind::Ground:
            if (p.name == "Corner") return std::pair<std::string, uint32_t>{"corner", winter ? kIceCorner : kCorner};
            return std::pair<std::string, uint32_t>{"ground", winter ? kIce : kGround};
        case PieceKind::Coin: return std::pair<std::string, uint32_t>{"coin", kCoin};
        case PieceKind::Hurdle:
        case PieceKind::Platform: return std::pair<std::string, uint32_t>{p.name, ObstacleColour(p.name)};
        case PieceKind::Marker: return std::nullopt;
        default: break;
    }
    // A dead point volume as wide as the fall under a level matches none of these tests and ends
    // as nothing, which keeps it out of the legend too.
    if (p.tag == game::Tags::deadPointTag && !IsFallUnderLevel(p)) return std::pair<std::string, uint32_t>{"gap", kGap};
    if (p.tag == game::Tags::spawnPointTag) return std::pair<std::string, uint32_t>{"checkpoint", kCheckpoint};
    if (p.tag == game::Tags::jumpPointTag) return std::pair<std::string, uint32_t>{"jump pad", kJumpPad};
    if (p.tag == game::Tags::stopingPoint) return std::pair<std::string, uint32_t>{"stopping point", kStopPoint};
    if (p.tag == game::Tags::finishPointTag) return std::pair<std::string, uint32_t>{"finish", kFinish};
    if (p.tag == game::Tags::rotateLeftTag || p.tag == game::Tags::rotateRightTag)
        return std::pair<std::string, uint32_t>{"corner volume", kCornerPost};
    return std::nullopt;
}

// A world rectangle on the ground, turned by a heading, and the picture it is drawn into.
class Canvas {
public:
    // Holds the image by reference, so the image must outlive the canvas and have its size, scale
    // and pixel buffer set before the first drawing call.
    Canvas(MapImage& image, float minX, float maxZ) : image(image), minX(minX), maxZ(maxZ) {}

    void Clear(uint32_t rgb) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) Dot(x, y, rgb, 1.f);
    }
    // Fills a box of the given size (across, along) centred on a ground point and turned by yaw.
    void Box(Vec3 centre, float across, float along, float yawDegrees, uint32_t rgb, float alpha = 1.f,
             bool outline = false) {
        // r and f are the box's own across and along axes on the ground. Yaw 0 gives r = +x and f
        // = +z; yaw 90 turns f to +x, so headings run from north towards east.
        const float a = glm::radians(yawDegrees);
        const Vec3 r{std::cos(a), 0.f, -std::sin(a)}, f{std::sin(a), 0.f, std::cos(a)};
        // Half the sum of the sides covers the box at any yaw, so the scan below needs no corners:
        // a box of 4 by 2 is searched 3 units each way.
        const float reach = 0.5f * (std::abs(across) + std::abs(along));
        int x0, y0, x1, y1;
        // World z grows upwards while rows grow downwards, hence the opposite signs: the first
        // point is the top left of the search area, the second the bottom right.
        Pixel(centre - Vec3{reach, 0.f, -reach}, x0, y0);
        Pixel(centre + Vec3{reach, 0.f, -reach}, x1, y1);
        const float edge = 1.2f / image.pixelsPerUnit;   // an outline is a little over a pixel wide
        for (int y = std::max(0, y0 - 1); y <= std::min(image.height - 1, y1 + 1); ++y)
            for (int x = std::max(0, x0 - 1); x <= std::min(image.width - 1, x1 + 1); ++x) {
                // Tests the centre of each pixel in the box's own axes. Both axes are flat, so the
                // height of the box has no effect.
                const Vec3 d = World(x, y) - centre;
                const float u = std::abs(glm::dot(d, r)), v = std::abs(glm::dot(d, f));
                const float hu = std::max(across / 2.f, 0.5f / image.pixelsPerUnit);
                const float hv = std::max(along / 2.f, 0.5f / image.pixelsPerUnit);
                if (u > hu || v > hv) continue;
                // Leaves the inside of an outline untouched. A box narrower than two edges has no
                // inside and comes out filled: at 10 pixels per unit the edge is 0.12, more than
                // the half-width 0.1 of a box 0.2 wide.
                if (outline && u < hu - edge && v < hv - edge) continue;
                Dot(x, y, rgb, alpha);
            }
    }
    void Disc(Vec3 centre, float radius, uint32_t rgb) { Box(centre, 0.f, 0.f, 0.f, rgb), Round(centre, radius, rgb); }
    void Line(Vec3 from, Vec3 to, float width, uint32_t rgb, float alpha = 1.f) {
        const Vec3 d = to - from;
        const float length = glm::length(Vec3{d.x, 0.f, d.z});
        // Points that coincide, or lie straight above each other, give no heading on the ground,
        // so nothing is drawn.
        if (length <= 0.f) return;
        // atan2 takes x first to measure the angle from +z towards +x, as Box expects: a step of
        // (3, 0, 0) gives yaw 90.
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        Box((from + to) * 0.5f, width, length, yaw, rgb, alpha);
    }

private:
    void Round(Vec3 centre, float radius, uint32_t rgb) {
        int cx, cy;
        Pixel(centre, cx, cy);
        // The radius is cut down to whole pixels but kept at 1 or more, so a disc stays visible on
        // a long course: 0.35 at 10 pixels per unit gives 3.
        const int r = std::max(1, static_cast<int>(radius * image.pixelsPerUnit));
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Dot(x, y, rgb, 1.f);
    }
    void Pixel(Vec3 w, int& x, int& y) const {
        // floor, not a plain cast: a cast rounds towards zero and would pull a point half a pixel
        // left of the picture into column 0 instead of -1.
        x = static_cast<int>(std::floor((w.x - minX) * image.pixelsPerUnit));
        y = static_cast<int>(std::floor((maxZ - w.z) * image.pixelsPerUnit));
    }
    // Gives the middle of a pixel, hence the added half: at 10 pixels per unit column 0 lies 0.05
    // right of minX.
    [[nodiscard]] Vec3 World(int x, int y) const {
        return {minX + (static_cast<float>(x) + 0.5f) / image.pixelsPerUnit, 0.f,
                maxZ - (static_cast<float>(y) + 0.5f) / image.pixelsPerUnit};
    }
    void Dot(int x, int y, uint32_t rgb, float alpha) {
        // The one place where drawing is clipped for certain; Round relies on it when a disc
        // reaches over the border.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        uint8_t* px = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        const uint8_t c[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
        // Mixes the colour with what is there already: 200 laid over 100 at alpha 0.3 gives 130.
        // Drawing a faint shape twice therefore makes it stronger.
        for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::lround(px[i] * (1.f - alpha) + c[i] * alpha));
        px[3] = 255;
    }

    MapImage& image;
    float minX, maxZ;   // the world point at the picture's top left corner
};

// A vector in a piece's own axes (across, up, along its heading) in the world's.
Vec3 TurnedBy(const Vec3& v, float yawDegrees) {
    // Uses the same axes as Canvas::Box, so an offset found here lines up with the box drawn at
    // that yaw. Height passes through unchanged: (1, 0, 0) at yaw 90 becomes (0, 0, -1).
    const float a = glm::radians(yawDegrees);
    return Vec3{std::cos(a), 0.f, -std::sin(a)} * v.x + Vec3{0.f, v.y, 0.f} + Vec3{std::sin(a), 0.f, std::cos(a)} * v.z;
}

// A template so that it takes any enum with these three enumerators, which lets both sliding kinds
// of mover share it. Another value gives no movement, and MoverReach then drops it.
template <class State>
Vec3 AlongAxis(State axis, float distance) {
    switch (axis) {
        case State::upDown: return {0.f, distance, 0.f};
        case State::leftRight: return {distance, 0.f, 0.f};
        case State::backForth: return {0.f, 0.f, distance};
        default: return Vec3{0.f};
    }
}

// Where a mover's box goes, as offsets from where it stands, in the world's axes: the ends of a
// slide, or the keys of the clip that moves or swings it. Empty when it only turns in place.
std::vector<Vec3> MoverReach(const Piece& p) {
    // The caller must have checked that the piece has a mover.
    const content::Mover& m = *p.mover;
    std::vector<Vec3> reach;
    switch (m.kind) {
        case content::MoverKind::MRS_Manager:   // already in world axes
            reach.push_back(AlongAxis(m.movementProps.moveTowards, m.movementProps.moveDistance));
            break;
        case content::MoverKind::MovementManager:
            reach.push_back(TurnedBy(AlongAxis(m.shuttle.moveTowards, m.shuttle.moveDistance), p.yaw));
            break;
        case content::MoverKind::HurdleMovements:
            // A hurdle that rotates its door adds nothing here, which leaves the list empty and
            // makes DrawPiece treat it as standing.
            if (!m.hurdle.rotateDoor) reach.push_back(TurnedBy(m.hurdle.targetPos, p.yaw));
            break;
        case content::MoverKind::AnimationManager: {
            const auto clip = content::ObstacleClip(game::AnimationManager::StateFor(p.name));
            if (!clip) break;
            for (const engine::TransformTrack& track : clip->tracks) {
                // Tracks that name a path are passed over; the offsets come from those without
                // one.
                if (!track.path.empty()) continue;
                // Positions count from the first key, so that key itself gives a zero offset and
                // is filtered out below.
                const Vec3 rest = track.position.empty() ? Vec3{0.f} : track.position.front().value;
                for (const engine::VectorKey& k : track.position) reach.push_back(TurnedBy(k.value - rest, p.yaw));
                // The box hangs at p.offset from the point it turns about, so its travel is the
                // turned offset less the resting one. For an offset 2 straight down, a quarter
                // turn sideways moves the box 2 to the side and 2 up.
                for (const engine::VectorKey& k : track.eulerAngles)
                    reach.push_back(TurnedBy(engine::math::Euler(k.value) * p.offset - p.offset, p.yaw));
            }
            break;
        }
        default: break;
    }
    // Drops an offset only when it is small on both ground axes. Purely vertical movement goes
    // too, since it cannot be seen from above.
    std::erase_if(reach, [](const Vec3& v) { return std::abs(v.x) < 0.05f && std::abs(v.z) < 0.05f; });
    return reach;
}

// A piece's footprint on the ground: across and along its own heading.
void Footprint(const Piece& p, float& across, float& along) {
    across = p.size.x;
    along = p.size.z;
}

// Draws a piece and then its children, passing its place and heading down. A piece without a key
// is skipped itself, but its children are still drawn.
void DrawPiece(Canvas& canvas, const Piece& p, const Vec3& parent, float parentYaw, bool winter) {
    const auto key = KeyOf(p, winter);
    const Vec3 at = parent + p.center;
    const float yaw = parentYaw + p.yaw;
    float across, along;
    Footprint(p, across, along);
    if (key) {
        const uint32_t rgb = key->second;
        if (p.kind == PieceKind::Coin) {
            canvas.Disc(at, 0.3f, rgb);
        } else if (p.kind == PieceKind::Volume && p.tag != game::Tags::deadPointTag) {
            // Volumes are painted strips; corner volumes are posts.
            const bool post = p.tag == game::Tags::rotateLeftTag || p.tag == game::Tags::rotateRightTag;
            // Strips get at least 0.3 along the heading so that a thin trigger still shows. Gaps
            // are kept out of this branch and are painted at their real size.
            canvas.Box(at, across, post ? along : std::max(along, 0.3f), yaw, rgb, post ? 0.9f : 0.85f);
        } else if (p.mover && !MoverReach(p).empty()) {
            // A mover: lightly over every place its box goes, outlined at the far ends.
            for (const Vec3& r : MoverReach(p)) {
                canvas.Line(at, at + r, std::max(0.15f, std::min(across, along)), rgb, 0.3f);
                canvas.Box(at + r, across, along, yaw, rgb, 1.f, true);
            }
            // Painted after the faint paths, which start at this spot and would otherwise tint the
            // resting box.
            canvas.Box(at, across, along, yaw, rgb, 1.f);
        } else if (p.motion) {
            // Where it moves over, lightly; where it rests at each end, outlined; and the way between.
            const Vec3 away = at + p.motion->offset;
            const Vec3 step = p.motion->offset;
            // The swept area grows by the part of the step that lies on each of the box's axes. A
            // box 2 across that moves 6 sideways needs 8, centred halfway at 3, which spans -1 to
            // 7.
            const float reachAcross = across + std::abs(glm::dot(step, Vec3{std::cos(glm::radians(yaw)), 0.f, -std::sin(glm::radians(yaw))}));
            const float reachAlong = along + std::abs(glm::dot(step, Vec3{std::sin(glm::radians(yaw)), 0.f, std::cos(glm::radians(yaw))}));
            canvas.Box((at + away) * 0.5f, reachAcross, reachAlong, yaw, rgb, 0.3f);
            canvas.Box(at, across, along, yaw, rgb, 1.f);
            canvas.Box(away, across, along, yaw, rgb, 1.f, true);
            canvas.Line(at, away, 0.15f, rgb);
        } else {
            canvas.Box(at, across, along, yaw, rgb, 1.f);
        }
    }
    for (const Piece& child : p.children) DrawPiece(canvas, child, at, yaw, winter);
}

// Draw order: what lies under is drawn first, so checkpoints and obstacles show on the ground.
int Layer(const Piece& p) {
    // Tested before the kind, since a gap may itself be a volume and would otherwise land on layer
    // 2, over the ground. A new layer above 4 also needs the loop in DrawCourseMap extended.
    if (p.tag == game::Tags::deadPointTag) return 0;
    if (p.kind == PieceKind::Ground) return 1;
    if (p.kind == PieceKind::Volume) return 2;
    if (p.kind == PieceKind::Coin) return 4;
    return 3;
}

} // namespace

// Uses the same rounding as Canvas::Pixel, so it reads the pixel that was drawn for the point.
// Outside the picture it gives 0.
uint32_t MapImage::At(float x, float z) const {
    const int px = static_cast<int>(std::floor((x - left) * pixelsPerUnit));
    const int py = static_cast<int>(std::floor((top - z) * pixelsPerUnit));
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    const uint8_t* c = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4];
    return (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
}

MapImage DrawCourseMap(const content::LevelPlan& level, bool winter) {
    // Bounds: every piece but the fall volume under the level, and the start.
    float minX = level.start.x, maxX = level.start.x, minZ = level.start.z, maxZ = level.start.z;
    for (const Piece& p : level.pieces) {
        if (IsFallUnderLevel(p)) continue;
        // The farthest a moving piece gets from its resting place, taken in all directions alike,
        // so that the ends of its range count towards the picture's size.
        float travel = p.motion ? glm::length(p.motion->offset) : 0.f;
        if (p.mover)
            for (const Vec3& r : MoverReach(p)) travel = std::max(travel, glm::length(r));
        // The longer side serves for both axes: a box of 2 by 6 that travels 4 reaches 3 + 4 = 7
        // each way.
        const float reach = 0.5f * std::max(p.size.x, p.size.z) + travel;
        minX = std::min(minX, p.center.x - reach), maxX = std::max(maxX, p.center.x + reach);
        minZ = std::min(minZ, p.center.z - reach), maxZ = std::max(maxZ, p.center.z + reach);
    }
    // The margin also keeps the sides above zero for a plan without pieces, which the division
    // below needs.
    minX -= kMargin, maxX += kMargin, minZ -= kMargin, maxZ += kMargin;
    MapImage image;
    // The longer side decides the scale. A course 480 units long gets 2400 / 480 = 5 pixels per
    // unit, while one of 100 could have 24 and is held at 10.
    image.pixelsPerUnit = std::min(kMapPixelsPerUnit, static_cast<float>(kMapMaxSide) / std::max(maxX - minX, maxZ - minZ));
    image.width = static_cast<int>(std::ceil((maxX - minX) * image.pixelsPerUnit));
    image.height = static_cast<int>(std::ceil((maxZ - minZ) * image.pixelsPerUnit));
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);

    // Must be the same corner the canvas gets, or At would read other pixels than the ones drawn.
    image.left = minX;
    image.top = maxZ;
    Canvas canvas(image, minX, maxZ);
    canvas.Clear(winter ? kSnowField : kGrass);
    // One pass over the plan per layer; within a layer the pieces keep the plan's order. Children
    // are painted with their parent, whatever layer they would have themselves.
    for (int layer = 0; layer <= 4; ++layer)
        for (const Piece& p : level.pieces)
            if (Layer(p) == layer && !IsFallUnderLevel(p)) DrawPiece(canvas, p, Vec3{0.f}, 0.f, winter);

    // The route on top: from the start through each corner to the finish, or round to the
    // start again on a loop.
    Vec3 from = level.start;
    for (const Vec3& point : level.waypoints) {
        canvas.Line(from, point, 0.12f, kRoute, 0.8f);
        from = point;
    }
    if (level.loop) canvas.Line(from, level.start, 0.12f, kRoute, 0.8f);
    // After all the lines, so that no stretch of route crosses a marker. The larger finish disc
    // then covers the last waypoint's.
    for (const Vec3& point : level.waypoints) canvas.Disc(point, 0.35f, kWaypoint);
    canvas.Disc(level.start, 0.6f, kStart);
    if (!level.waypoints.empty() && !level.loop) canvas.Disc(level.waypoints.back(), 0.6f, kFinish);
    return image;
}

std::vector<MapKey> MapLegend(const content::LevelPlan& level, bool winter) {
    std::vector<MapKey> legend = {{"start", kStart}, {"route", kRoute}, {"corner (waypoint)", kWaypoint}};
    for (const Piece& p : level.pieces) {
        const auto key = KeyOf(p, winter);
        if (!key) continue;
        // One entry per label, coloured as the first piece that has it. The three entries above
        // are there for each level, with or without pieces.
        if (std::none_of(legend.begin(), legend.end(), [&](const MapKey& k) { return k.what == key->first; }))
            legend.push_back({key->first, key->second});
    }
    return legend;
}

namespace {

int Map(const host::CommandOptions& o) {
    const std::string& set = o.set;
    const std::string& out = o.out;
    // Taken without a test: kMapCommand declares the option Required, and this line depends on
    // that.
    const long long level = *o.level;
    const auto file = content::CourseSetFile(set);
    if (!file) return host::BadArguments(kMapCommand.spec, "--set takes normal, winter or free");
    const content::CourseLoad load = content::LoadCourseFile(content::CourseFolder() + "/" + file->first, file->second);
    if (!load.set) return host::Refuse(kMapCommand.spec, load.error);
    if (level > static_cast<long long>(load.set->levels.size()))
        return host::BadArguments(kMapCommand.spec, "the " + set + " set has " + std::to_string(load.set->levels.size()) + " levels");
    // Levels count from 1 for the user and from 0 in the list. The plan is a reference into load,
    // which must stay alive until the legend is printed.
    const content::LevelPlan& plan = load.set->levels[static_cast<size_t>(level - 1)];
    const bool winter = file->second == content::CourseKind::Winter;
    const MapImage image = DrawCourseMap(plan, winter);
    // The last argument is the length of a row in bytes, four per pixel with no padding; a result
    // of 0 means the file was not written.
    if (!stbi_write_png(out.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        std::fprintf(stderr, "gallop map: cannot write '%s'\n", out.c_str());
        return 1;
    }
    std::printf("%s level %lld \"%s\": %dx%d pixels, %.1f per unit, north up -> %s\n", set.c_str(), level,
                plan.name.c_str(), image.width, image.height, static_cast<double>(image.pixelsPerUnit), out.c_str());
    for (const MapKey& k : MapLegend(plan, winter)) std::printf("  #%06x  %s\n", k.rgb, k.what.c_str());
    return 0;
}

} // namespace

// Map names this command in its messages before it is defined here. The extern declaration in the
// header makes that possible, and it also gives the constant external linkage, which a const at
// namespace scope lacks by default.
const host::Command kMapCommand{
    {"map",
     "draw a level from above: ground, route, checkpoints, obstacles, coins",
     "  draws the level from above into a PNG, north (the way the start faces) up, and prints what\n"
     "  each colour means; it needs no display.\n",
     {{host::Option::Set, "the course set", host::Need::Required},
      {host::Option::Level, "the level to draw, from 1", host::Need::Required},
      {host::Option::Out, nullptr, host::Need::Required}, host::Option::Courses}},
    Map};

int MapCommand(const std::vector<std::string>& args) { return host::RunCommand(kMapCommand, args); }

} // namespace headless
