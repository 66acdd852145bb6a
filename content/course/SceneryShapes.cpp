#include "content/course/SceneryShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "content/course/RouteFootprint.h"
#include "game/foundation/Tags.h"

namespace content {

using engine::BatchShape;
using engine::BatchShapes;
using engine::Color;
using engine::MeshKind;
using engine::Vec3;

namespace {

constexpr float kWaterLift = 0.03f;      // units above the fields, so the water never fights them
constexpr float kBankLift = 0.015f;      // units above the fields for the bank round the water
constexpr float kStreamBanks = 4.f;      // units the water under a gap runs out on each side of the track
constexpr float kBankWidth = 0.5f;       // units of bank round the water
constexpr float kKerbBlock = 1.f;        // units along the track of one kerb block
constexpr float kKerbTop = 0.04f;        // units a kerb stands above the track
constexpr float kStripePitch = 2.f;      // units along the track from one speed stripe to the next
constexpr float kStripeLength = 1.f;     // units along the track of one stripe
constexpr float kStripeHeight = 0.006f;  // units above the track: a painted film, under the pads' and the finish's paint
constexpr int kClouds = 9;               // clusters round the level
constexpr float kCloudNear = 90.f, kCloudFar = 170.f;     // units from the level's middle
constexpr float kCloudLow = 38.f, kCloudHigh = 62.f;      // units above the track

constexpr Color kMeadows[] = {{0.47f, 0.76f, 0.33f, 1}, {0.38f, 0.67f, 0.29f, 1}, {0.53f, 0.8f, 0.36f, 1},
                              {0.44f, 0.71f, 0.3f, 1},  {0.93f, 0.83f, 0.45f, 1}, {0.58f, 0.82f, 0.4f, 1}};
// Bluer than the track's snow, so that the track stands out from the fields round it.
constexpr Color kSnowfields[] = {{0.76f, 0.84f, 0.95f, 1}, {0.7f, 0.8f, 0.93f, 1}, {0.8f, 0.87f, 0.96f, 1},
                                 {0.56f, 0.76f, 0.94f, 1}, {0.73f, 0.82f, 0.94f, 1}, {0.62f, 0.8f, 0.95f, 1}};
// Teal, so that a gap never reads as the blue jump pad in front of it.
constexpr Color kWater{0.1f, 0.5f, 0.62f, 1}, kOpenWater{0.2f, 0.33f, 0.52f, 1};
constexpr Color kSandBank{0.86f, 0.78f, 0.55f, 1}, kIceRim{0.75f, 0.9f, 1.f, 1};
constexpr Color kKerbRed{0.9f, 0.2f, 0.18f, 1}, kKerbWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kRail{0.98f, 0.98f, 0.96f, 1}, kPlank{0.55f, 0.36f, 0.2f, 1};
constexpr Color kBark{0.5f, 0.32f, 0.18f, 1};
constexpr Color kLeaves[] = {{0.3f, 0.66f, 0.25f, 1}, {0.44f, 0.76f, 0.2f, 1}, {0.24f, 0.56f, 0.3f, 1}, {0.55f, 0.8f, 0.25f, 1}};
constexpr Color kNeedles{0.13f, 0.45f, 0.3f, 1}, kSnowCap{0.96f, 0.98f, 1.f, 1};
constexpr Color kStone{0.62f, 0.64f, 0.68f, 1}, kStoneDark{0.5f, 0.52f, 0.57f, 1};
constexpr Color kHay{0.93f, 0.8f, 0.36f, 1}, kHayDark{0.84f, 0.68f, 0.27f, 1};
constexpr Color kPole{0.95f, 0.95f, 0.95f, 1};
constexpr Color kFlags[] = {{0.95f, 0.25f, 0.3f, 1}, {1.f, 0.8f, 0.1f, 1}, {0.2f, 0.55f, 0.95f, 1}, {0.95f, 0.45f, 0.75f, 1}};
constexpr Color kGateBlue{0.2f, 0.5f, 0.95f, 1}, kGateYellow{1.f, 0.82f, 0.15f, 1};
constexpr Color kArchRed{0.92f, 0.22f, 0.22f, 1}, kChequerDark{0.12f, 0.12f, 0.14f, 1};
constexpr Color kCloud{1.f, 1.f, 1.f, 1};

uint32_t Hash(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

float Unit(uint32_t h) { return static_cast<float>(h & 0xffffu) / 65535.f; }

// A place turned like the track: local x across (right), y up, z along.
glm::mat4 Frame(const Vec3& at, float yaw) {
    const float r = glm::radians(yaw);
    glm::mat4 m(1.f);
    m[0] = {std::cos(r), 0.f, -std::sin(r), 0.f};
    m[2] = {std::sin(r), 0.f, std::cos(r), 0.f};
    m[3] = {at.x, at.y, at.z, 1.f};
    return m;
}

class Shapes {
public:
    explicit Shapes(BatchShapes& out) : out(out) {}
    void Add(const glm::mat4& frame, MeshKind mesh, const Vec3& centre, const Vec3& size, Color color, bool backdrop = false,
             bool hazeFree = false) {
        out.push_back({glm::scale(glm::translate(frame, centre), size), color, mesh, backdrop, hazeFree});
    }

private:
    BatchShapes& out;
};

bool IsLevelFloor(const Piece& p) { return p.size.x >= kFallVolumeSize; }
bool IsGap(const Piece& p) { return p.tag == game::Tags::deadPointTag && p.kind == PieceKind::Volume && !IsLevelFloor(p); }
bool IsStraight(const Piece& p) { return p.kind == PieceKind::Ground && p.name == "Ground"; }

// The route's extent on the ground, to centre the fields and the clouds on.
void Extent(const LevelPlan& level, Vec3& low, Vec3& high) {
    low = high = level.start;
    for (const Room& r : RouteRoom(level)) {
        low = glm::min(low, r.low);
        high = glm::max(high, r.high);
    }
}

void Fields(Shapes& s, const LevelPlan& level, bool snow) {
    Vec3 low, high;
    Extent(level, low, high);
    const int across = static_cast<int>(std::ceil((high.x - low.x + 2.f * kFieldReach) / kFieldCell));
    const int along = static_cast<int>(std::ceil((high.z - low.z + 2.f * kFieldReach) / kFieldCell));
    const glm::mat4 flat(1.f);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            const Vec3 centre{low.x - kFieldReach + (static_cast<float>(i) + 0.5f) * kFieldCell, kFieldLevel,
                              low.z - kFieldReach + (static_cast<float>(j) + 0.5f) * kFieldCell};
            const uint32_t h = Hash(static_cast<int>(std::floor(centre.x / kFieldCell)), static_cast<int>(std::floor(centre.z / kFieldCell)));
            const Color c = snow ? kSnowfields[h % std::size(kSnowfields)] : kMeadows[h % std::size(kMeadows)];
            // A plane is flat whatever its height; a zero would spoil its light.
            s.Add(flat, MeshKind::Plane, centre, {kFieldCell, 1.f, kFieldCell}, c, true);
        }
}

// Water under each gap, running out past the track on both sides with a bank round it.
void Water(Shapes& s, const Piece& gap, bool snow) {
    const glm::mat4 frame = Frame({gap.center.x, kFieldLevel, gap.center.z}, gap.yaw);
    const float across = gap.size.x + 2.f * kStreamBanks, along = gap.size.z;
    s.Add(frame, MeshKind::Plane, {0.f, kWaterLift, 0.f}, {across, 1.f, along}, snow ? kOpenWater : kWater, true);
    s.Add(frame, MeshKind::Plane, {0.f, kBankLift, 0.f}, {across + 2.f * kBankWidth, 1.f, along + 2.f * kBankWidth},
          snow ? kIceRim : kSandBank, true);
}

// Kerbs down both edges and speed stripes across a straight stretch of track.
void Markings(Shapes& s, const Piece& ground, const CourseSurfaces& look, int index) {
    const float length = ground.size.z, half = ground.size.x / 2.f;
    const glm::mat4 frame = Frame({ground.center.x, 0.f, ground.center.z}, ground.yaw);
    const float kerbHeight = kKerbTop - kFieldLevel;
    for (int b = 0; static_cast<float>(b) * kKerbBlock < length; ++b) {
        const float from = static_cast<float>(b) * kKerbBlock, to = std::min(length, from + kKerbBlock);
        const Color c = (b + index) % 2 ? kKerbWhite : kKerbRed;
        for (const float side : {-1.f, 1.f})
            s.Add(frame, MeshKind::Box, {side * (half + kKerbWidth / 2.f), kKerbTop - kerbHeight / 2.f, (from + to) / 2.f - length / 2.f},
                  {kKerbWidth, kerbHeight, to - from}, c);
    }
    const Color ground_ = look.ground ? look.ground->color : Color{0.42f, 0.72f, 0.32f, 1};
    const bool pale = ground_.r + ground_.g + ground_.b > 2.4f;
    const float shade = pale ? 0.95f : 1.1f;   // lighter bands on grass, greyer ones on snow
    const Color stripe{std::min(ground_.r * shade, 1.f), std::min(ground_.g * shade, 1.f), std::min(ground_.b * shade, 1.f), 1};
    for (float at = kStripePitch / 2.f; at + kStripeLength <= length; at += kStripePitch)
        s.Add(frame, MeshKind::Plane, {0.f, kStripeHeight, at + kStripeLength / 2.f - length / 2.f},
              {2.f * half - 0.1f, 1.f, kStripeLength}, stripe);
}

void Fence(Shapes& s, const glm::mat4& f, bool snow) {
    const Color wood = snow ? kPlank : kRail;
    for (const float z : {-0.95f, 0.95f}) s.Add(f, MeshKind::Box, {0.f, 0.45f, z}, {0.14f, 0.9f, 0.14f}, wood);
    for (const float y : {0.38f, 0.72f}) s.Add(f, MeshKind::Box, {0.f, y, 0.f}, {0.07f, 0.11f, 2.f}, wood);
}

void Tree(Shapes& s, const glm::mat4& f, uint32_t h, bool snow) {
    s.Add(f, MeshKind::Box, {0.f, 0.7f, 0.f}, {0.32f, 1.4f, 0.32f}, kBark);
    const Color leaves = snow ? kNeedles : kLeaves[h % std::size(kLeaves)];
    s.Add(f, MeshKind::Gem, {0.f, 2.05f, 0.f}, {1.8f, 1.7f, 1.8f}, leaves);
    s.Add(f, MeshKind::Gem, {0.35f, 2.75f, -0.2f}, {1.1f, 1.f, 1.1f}, snow ? kSnowCap : leaves);
}

void Pine(Shapes& s, const glm::mat4& f, bool snow) {
    s.Add(f, MeshKind::Box, {0.f, 0.35f, 0.f}, {0.26f, 0.7f, 0.26f}, kBark);
    s.Add(f, MeshKind::Cone, {0.f, 1.35f, 0.f}, {1.5f, 1.5f, 1.5f}, kNeedles);
    s.Add(f, MeshKind::Cone, {0.f, 2.35f, 0.f}, {1.15f, 1.3f, 1.15f}, kNeedles);
    if (snow) s.Add(f, MeshKind::Cone, {0.f, 3.15f, 0.f}, {0.6f, 0.7f, 0.6f}, kSnowCap);
    else s.Add(f, MeshKind::Cone, {0.f, 3.1f, 0.f}, {0.75f, 0.9f, 0.75f}, kNeedles);
}

void Rock(Shapes& s, const glm::mat4& f, bool snow) {
    s.Add(f, MeshKind::Gem, {0.f, 0.3f, 0.f}, {1.1f, 0.8f, 0.9f}, kStone);
    s.Add(f, MeshKind::Gem, {0.45f, 0.18f, 0.3f}, {0.5f, 0.45f, 0.5f}, kStoneDark);
    if (snow) s.Add(f, MeshKind::Gem, {0.f, 0.58f, 0.f}, {0.8f, 0.3f, 0.65f}, kSnowCap);
}

// Square bales, two below and one on top, as a farm stacks them.
void Hay(Shapes& s, const glm::mat4& f) {
    s.Add(f, MeshKind::Box, {-0.3f, 0.27f, 0.f}, {0.58f, 0.54f, 1.1f}, kHay);
    s.Add(f, MeshKind::Box, {0.3f, 0.27f, 0.f}, {0.58f, 0.54f, 1.1f}, kHayDark);
    s.Add(f, MeshKind::Box, {0.f, 0.8f, 0.05f}, {0.6f, 0.52f, 1.05f}, kHay);
}

void Flag(Shapes& s, const glm::mat4& f, uint32_t h) {
    s.Add(f, MeshKind::Cylinder, {0.f, 1.2f, 0.f}, {0.09f, 2.4f, 0.09f}, kPole);
    s.Add(f, MeshKind::Box, {0.38f, 2.05f, 0.f}, {0.7f, 0.45f, 0.05f}, kFlags[h % std::size(kFlags)]);
}

// Two posts either side of the track from the fields up, and a banner over it clear of any jump
// and of the race camera, thin along the track so that from below it reads as a banner.
void Span(Shapes& s, const glm::mat4& f, bool finish) {
    constexpr float kBannerThick = 0.16f;   // units along the track
    const PropSize post = SizeOf(PropKind::StartGate);
    const float bottom = kFieldLevel, top = kSpanClear + kSpanBeam;
    const Color pillar = finish ? kArchRed : kGateBlue;
    // Banded white, so that a post close under the camera reads as a pole, not a slab of shade.
    constexpr int kPostBands = 8;
    const float band = (top - bottom) / kPostBands;
    for (const float side : {-1.f, 1.f})
        for (int i = 0; i < kPostBands; ++i)
            s.Add(f, MeshKind::Box, {side * kSpanHalf, bottom + (static_cast<float>(i) + 0.5f) * band, 0.f},
                  {2.f * post.halfAcross, band, 2.f * post.halfAlong}, i % 2 ? kKerbWhite : pillar);
    const float width = 2.f * (kSpanHalf + post.halfAcross);
    const float middle = kSpanClear + kSpanBeam / 2.f;
    if (!finish) {
        s.Add(f, MeshKind::Box, {0.f, middle, 0.f}, {width, kSpanBeam, kBannerThick}, kGateBlue);
        s.Add(f, MeshKind::Box, {0.f, middle, 0.f}, {width - 0.6f, kSpanBeam * 0.6f, kBannerThick + 0.04f}, kGateYellow);
        return;
    }
    // The finish banner: a chequered band, two rows of squares.
    constexpr int squares = 12;
    const float square = width / squares;
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row)
            s.Add(f, MeshKind::Box, {-width / 2.f + (static_cast<float>(i) + 0.5f) * square, kSpanClear + (static_cast<float>(row) + 0.5f) * kSpanBeam / 2.f, 0.f},
                  {square, kSpanBeam / 2.f, kBannerThick}, (i + row) % 2 ? kChequerDark : kKerbWhite);
}

void PropShapes(Shapes& s, const Prop& p, uint32_t h, bool snow) {
    const glm::mat4 f = glm::scale(Frame(p.at, p.yaw), Vec3{p.scale});
    switch (p.kind) {
        case PropKind::Fence: Fence(s, f, snow); break;
        case PropKind::Tree: Tree(s, f, h, snow); break;
        case PropKind::Pine: Pine(s, f, snow); break;
        case PropKind::Rock: Rock(s, f, snow); break;
        case PropKind::Hay: Hay(s, f); break;
        case PropKind::Flag: Flag(s, f, h); break;
        case PropKind::StartGate: Span(s, f, false); break;
        case PropKind::FinishArch: Span(s, f, true); break;
    }
}

// A few puffs of faceted cloud round the level, high up and far out.
void Clouds(Shapes& s, const LevelPlan& level) {
    Vec3 low, high;
    Extent(level, low, high);
    const Vec3 middle = (low + high) / 2.f;
    for (int i = 0; i < kClouds; ++i) {
        const uint32_t h = Hash(level.number, i);
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.6f * Unit(h)) / kClouds;
        const float distance = kCloudNear + (kCloudFar - kCloudNear) * Unit(h >> 16);
        const Vec3 at{middle.x + distance * std::cos(angle), kCloudLow + (kCloudHigh - kCloudLow) * Unit(h >> 8), middle.z + distance * std::sin(angle)};
        const glm::mat4 f = Frame(at, 360.f * Unit(h >> 4));
        const float k = 1.f + Unit(h >> 12);
        s.Add(f, MeshKind::Gem, {0.f, 0.f, 0.f}, Vec3{16.f, 7.f, 10.f} * k, kCloud, true, true);
        s.Add(f, MeshKind::Gem, {-9.f * k, -1.5f * k, 1.f}, Vec3{11.f, 5.f, 8.f} * k, kCloud, true, true);
        s.Add(f, MeshKind::Gem, {8.f * k, -1.f * k, -1.f}, Vec3{12.f, 6.f, 8.f} * k, kCloud, true, true);
    }
}

} // namespace

std::shared_ptr<const BatchShapes> SceneryShapes(const LevelPlan& level, const ScenerySet& scenery, const CourseSurfaces& look) {
    auto shapes = std::make_shared<BatchShapes>();
    Shapes s(*shapes);
    int straight = 0;
    for (const Piece& p : level.pieces) {
        if (IsStraight(p)) Markings(s, p, look, straight++);
        else if (IsGap(p)) Water(s, p, scenery.snow);
    }
    for (size_t i = 0; i < scenery.props.size(); ++i) PropShapes(s, scenery.props[i], Hash(level.number, static_cast<int>(i) + 1000), scenery.snow);
    Fields(s, level, scenery.snow);
    Clouds(s, level);
    return shapes;
}

} // namespace content
