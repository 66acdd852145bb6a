#include "content/course/CoursePlan.h"

#include <algorithm>
#include <cmath>

#include "content/files/ParsedFileCache.h"
#include "engine/device/Json.h"

#include "content/course/LimitText.h"
#include "content/course/MoverPlan.h"
#include "content/course/RunIn.h"
#include "game/foundation/Tags.h"

namespace content {

using engine::Vec3;
using game::Tags;

std::vector<Lane> LanesFor(CourseKind kind, int levelNumber) {
    if (kind == CourseKind::Free) return {{"player", -1.2f}};
    if (kind == CourseKind::Normal && (levelNumber == 1 || levelNumber == 2)) return {{"player", -1.2f}};
    if (kind == CourseKind::Normal && (levelNumber == 3 || levelNumber == 4)) return {{"ai2", 0.6f}, {"player", -0.6f}};
    return {{"ai1", 1.2f}, {"ai2", 0.f}, {"player", -1.2f}};
}

Vec3 StartFor(CourseKind kind, int levelNumber) {
    if (kind == CourseKind::Normal && levelNumber % 2 == 0) return {-80.f, 0.f, 0.f};
    return {0.f, 0.f, 0.f};
}

namespace {

constexpr float kW = kTrackWidth;
// Corner posts are wide across the lane: a horse that a moving platform has set off its line by
// a little still meets its own post, where a narrow one would let it run on off the track.
// The stopping point's marker: shown while an opponent that sees it still has time to cross.
constexpr float kCrossingSeconds = 2.f;   // from seeing the marker to leaving the platform: ray pause, jump, ride
constexpr float kMarkerShownMin = 0.4f;   // seconds: longer than the slowest pause between two looks
constexpr float kMarkerStep = 0.05f;      // seconds it takes to show or hide
constexpr float kMarkerLift = 6.f;        // units above, out of every look, while hidden
constexpr float kCornerPostWidth = 1.2f;   // units: as wide as lanes lie apart, so posts never overlap
// A stopping point's platform. A horse that lands on it as it starts to leave rides it for the
// moment from landing to the jump pad at its far end (about 0.2 s); the platform leaves slowly
// enough that this sets the horse less than half a corner post off its line. Carried further, it
// would miss the next corner, and the checkpoint beyond the platform, which keeps where the horse
// touched it, would send it back off its line to miss that corner after every respawn.
constexpr float kPlatformTravel = 6.f;           // units from its place to the side
constexpr float kPlatformLeaveSeconds = 2.5f;    // seconds to slide away: 2.4 units a second
constexpr float kPlatformReturnSeconds = 2.5f;   // seconds to slide back in
// A horse is under a bar door from its nose reaching it to its tail leaving; the door kills it if
// it is down at any moment of that.
constexpr float kDoorPassSeconds = 0.4f;
// A horse comes back where it stood when it touched the checkpoint, its tail 0.7 behind it. The
// checkpoint after a corner lies far enough on that even the inside lane's horse is then clear of
// its own corner post: one it still touched would turn it a second time as it came back, off the
// track, and from the checkpoint it touched on the way down, again at every respawn.
constexpr float kTurnCheckpointAlong = 1.5f;   // units past the corner's run-out start

// Lays a level out step by step along its centre line, like a turtle.
class Layout {
public:
    Layout(LevelPlan& level) : level(level) { pos = Origin(); }

    // Where the route begins: the start pad's near end, behind the horses.
    [[nodiscard]] Vec3 Origin() const { return level.start + Vec3{0.f, 0.f, -11.f}; }

    [[nodiscard]] Vec3 F() const { return {std::sin(Rad()), 0.f, std::cos(Rad())}; }
    [[nodiscard]] Vec3 R() const { return {std::cos(Rad()), 0.f, -std::sin(Rad())}; }
    [[nodiscard]] float Yaw() const { return 90.f * static_cast<float>(heading); }
    [[nodiscard]] Vec3 At(float along, float across = 0.f, float up = 0.f) const {
        return pos + F() * along + R() * across + Vec3{0.f, up, 0.f};
    }

    Piece& Add(PieceKind kind, std::string name, std::string_view tag, Vec3 center, Vec3 size) {
        Piece p;
        p.kind = kind;
        p.name = std::move(name);
        p.tag = tag;
        p.center = center;
        p.size = size;
        p.yaw = Yaw();
        p.trigger = kind == PieceKind::Volume || kind == PieceKind::Coin || kind == PieceKind::Marker;
        p.layer = kind == PieceKind::Hurdle ? kLayerHurdles : p.trigger ? kLayerVolumes : kLayerDefault;
        level.pieces.push_back(std::move(p));
        return level.pieces.back();
    }
    void Ground(float from, float to) {
        Add(PieceKind::Ground, "Ground", Tags::groundTag, At((from + to) / 2.f, 0.f, -0.5f), {kW, 1.f, to - from});
    }
    void Volume(std::string_view tag, float along, float depth = 1.f, float height = 2.f) {
        Add(PieceKind::Volume, std::string(tag), tag, At(along, 0.f, height / 2.f), {kW, height, depth});
    }
    void Checkpoint(float along) { Volume(Tags::spawnPointTag, along, 0.4f); }
    void Gap(float from, float to) {
        Add(PieceKind::Volume, std::string(Tags::deadPointTag), Tags::deadPointTag, At((from + to) / 2.f, 0.f, -2.4f), {kW, 4.f, to - from});
    }
    void Advance(float length) {
        pos += F() * length;
        level.routeLength += length;
    }
    void Turn(bool left) {
        const Vec3 f = F(), r = R();
        const Vec3 corner = pos + f * (kW / 2.f);
        Add(PieceKind::Ground, "Corner", Tags::groundTag, corner + Vec3{0.f, -0.5f, 0.f}, {kW, 1.f, kW});
        // Each lane turns on its own point so that the lanes stay parallel after the corner,
        // and each horse has a volume of its own (opponents switch theirs off as they pass).
        for (const Lane& lane : level.lanes) {
            const Vec3 point = corner + lane.offset * (left ? r + f : r - f);
            const std::string_view tag = left ? Tags::rotateLeftTag : Tags::rotateRightTag;
            Add(PieceKind::Volume, std::string(tag) + "_" + lane.who, tag, point + Vec3{0.f, 1.f, 0.f}, {kCornerPostWidth, 2.f, 0.5f});
        }
        level.waypoints.push_back(corner);
        heading = (heading + (left ? 3 : 1)) % 4;
        pos = corner + F() * (kW / 2.f);
        level.routeLength += kW;
    }

    Vec3 pos;
    int heading = 0;   // quarter turns to the right from +z
    LevelPlan& level;

private:
    [[nodiscard]] float Rad() const { return glm::radians(Yaw()); }
};

struct StepError {
    std::string what;
};

float Number(const nlohmann::json& step, const char* key, float fallback, float min, float max) {
    if (!step.contains(key)) return fallback;
    const auto& v = step[key];
    if (!v.is_number()) throw StepError{std::string("'") + key + "' must be a number"};
    // Checked as a double: a number beyond the float range has no float to check.
    const double x = v.get<double>();
    if (!(x >= min && x <= max))
        throw StepError{std::string("'") + key + "' must lie between " + LimitText(min) + " and " + LimitText(max)};
    return static_cast<float>(x);
}

// A count: a whole number within its bounds, never a fraction cut down to one.
int Count(const nlohmann::json& step, const char* key, int min, int max) {
    const float x = Number(step, key, static_cast<float>(min), static_cast<float>(min), static_cast<float>(max));
    if (step.contains(key) && !step[key].is_number_integer() && step[key].get<double>() != std::floor(step[key].get<double>()))
        throw StepError{std::string("'") + key + "' must be a whole number"};
    return static_cast<int>(x);
}

std::string Text(const nlohmann::json& object, const char* key, std::string fallback) {
    if (!object.contains(key)) return fallback;
    const auto& v = object[key];
    if (!v.is_string()) throw StepError{std::string("'") + key + "' must be text"};
    return v.get<std::string>();
}

std::vector<float> Places(const nlohmann::json& step, const char* key, std::vector<float> fallback, float length) {
    if (!step.contains(key)) return fallback;
    const auto& v = step[key];
    if (!v.is_array() || v.size() > 16) throw StepError{std::string("'") + key + "' must be a list of up to 16 numbers"};
    std::vector<float> out;
    for (const auto& x : v) {
        if (!x.is_number() || !(x.get<double>() >= 0.0 && x.get<double>() <= length))
            throw StepError{std::string("'") + key + "' must hold places between 0 and the step's length"};
        out.push_back(x.get<float>());
    }
    return out;
}

// A stretch of track with pieces that move by themselves: its ground (or a gap in it), jump
// pads and checkpoints where the step says, and each moving piece in the track's frame.
void LayMovers(Layout& lay, const nlohmann::json& step) {
    const float length = Number(step, "length", 8.f, 2.f, 200.f);
    std::vector<float> gap = Places(step, "gap", {}, length);
    if (!gap.empty() && (gap.size() != 2 || !(gap[0] < gap[1])))
        throw StepError{"'gap' must be [from, to], from below to"};
    if (gap.empty()) {
        lay.Ground(0.f, length);
    } else {
        if (gap[0] > 0.f) lay.Ground(0.f, gap[0]);
        lay.Gap(gap[0], gap[1]);
        if (gap[1] < length) lay.Ground(gap[1], length);
    }
    for (float at : Places(step, "jumpPads", {}, length)) lay.Volume(Tags::jumpPointTag, at);
    for (float at : Places(step, "checkpoints", {length - 1.f}, length)) lay.Checkpoint(at);
    if (!step.contains("pieces") || !step["pieces"].is_array() || step["pieces"].empty() || step["pieces"].size() > 32)
        throw StepError{"a movers step needs a 'pieces' list of 1 to 32 pieces"};

    const auto& pieces = step["pieces"];
    const size_t first = lay.level.pieces.size();
    std::vector<int> leads;
    for (size_t i = 0; i < pieces.size(); ++i) {
        MoverPiece m;
        try {
            m = ReadMoverPiece(pieces[i], length);
        } catch (const MoverFieldError& e) {
            throw StepError{"piece " + std::to_string(i + 1) + ": " + e.what()};
        }
        if (m.movingObject >= static_cast<int>(pieces.size()) || m.movingObject == static_cast<int>(i))
            throw StepError{"piece " + std::to_string(i + 1) +
                            ": 'MovementManager.movingObject' must be another piece of this step, counted from 0"};
        leads.push_back(m.movingObject);
        const PieceKind kind = m.shape == MoverShape::Ground ? PieceKind::Platform
                             : m.shape == MoverShape::Hurdle ? PieceKind::Hurdle : PieceKind::Decoration;
        const std::string_view tag = m.shape == MoverShape::Ground ? Tags::movingTrackTag
                                   : m.shape == MoverShape::Hurdle ? Tags::hurdleTag : std::string_view("Untagged");
        Piece& p = lay.Add(kind, m.name, tag, lay.At(m.at, m.across, m.up), m.size);
        p.solid = kind != PieceKind::Decoration;
        p.offset = m.center;
        if (m.mover.kind == MoverKind::MRS_Manager) {
            // Its motions run in world axes on an unturned object: say the track's axes in them.
            p.yaw = 0.f;
            p.size = TrackSizeToWorld(m.size, lay.heading);
            p.offset = TrackToWorld(m.center, lay.heading);
            MrsToWorldAxes(m.mover, lay.heading);
        }
        p.mover = m.mover;
    }
    for (size_t i = 0; i < leads.size(); ++i)
        if (leads[i] >= 0) lay.level.pieces[first + i].mover->movingObject = static_cast<int>(first) + leads[i];
    lay.Advance(length);
}

// The free run ends only with its last life, so its course has no finish: it closes on itself
// and is run lap after lap; the other sets end at a finish line.
void CloseLoop(Layout& lay, bool last) {
    if (!last) throw StepError{"the loop must be the last step"};
    const Vec3 miss = lay.pos - lay.Origin();
    if (glm::length(miss) > kLoopClosing || lay.heading != 0)
        throw StepError{"the loop must come back to the start facing the way it starts; it ends " +
                        LimitText(std::round(glm::length(miss) * 100.f) / 100.f) + " units away, " +
                        std::to_string(lay.heading * 90) + " degrees right of it"};
    lay.level.loop = true;
}

void LayStep(Layout& lay, const nlohmann::json& step, bool last, CourseKind kind) {
    if (!step.is_object() || !step.contains("type") || !step["type"].is_string())
        throw StepError{"a step must be an object with a text 'type'"};
    const std::string type = step["type"].get<std::string>();
    if (type == "finish" && kind == CourseKind::Free)
        throw StepError{"the free course has no finish: a free run ends with its last life, so its route loops"};
    if (type == "loop" && kind != CourseKind::Free) throw StepError{"only the free course loops; a race ends at its finish"};
    const char* end = kind == CourseKind::Free ? "loop" : "finish";
    if (type != end && last)
        throw StepError{kind == CourseKind::Free ? "the last step must be the loop back to the start" : "the last step must be the finish"};
    if (type == "straight") {
        const float length = Number(step, "length", 0.f, 1.f, 200.f);
        if (length == 0.f) throw StepError{"a straight needs a 'length'"};
        const int coins = Count(step, "coins", 0, 50);
        lay.Ground(0.f, length);
        float playerLane = 0.f;
        for (const Lane& l : lay.level.lanes)
            if (l.who == "player") playerLane = l.offset;
        for (int i = 0; i < coins; ++i) {
            const float along = length * static_cast<float>(i + 1) / static_cast<float>(coins + 1);
            lay.Add(PieceKind::Coin, std::string(Tags::coinTag), Tags::coinTag, lay.At(along, playerLane, 0.6f), {0.4f, 0.4f, 0.4f});
        }
        lay.Advance(length);
    } else if (type == "turn") {
        const std::string dir = Text(step, "direction", "");
        if (dir != "left" && dir != "right") throw StepError{"a turn's 'direction' must be \"left\" or \"right\""};
        lay.Turn(dir == "left");
        lay.Ground(0.f, 2.f);   // a short run-out, so the checkpoint lies past the corner
        lay.Checkpoint(kTurnCheckpointAlong);
        lay.Advance(2.f);
    } else if (type == "jump") {
        const float gap = Number(step, "gap", 2.f, 1.f, 2.5f);   // a jump carries a horse about 5 units
        lay.Ground(0.f, 1.f);
        lay.Volume(Tags::jumpPointTag, 0.5f);
        lay.Gap(1.f, 1.f + gap);
        lay.Ground(1.f + gap, 5.f + gap);
        lay.Checkpoint(3.5f + gap);
        lay.Advance(5.f + gap);
    } else if (type == "hurdle") {
        // A hay bale low enough to clear from the jump pad in front of it, and far enough from the
        // pad that an opponent's look-ahead (1.6) cannot see it before the pad has made it jump.
        lay.Ground(0.f, 8.f);
        lay.Volume(Tags::jumpPointTag, 0.5f);
        lay.Add(PieceKind::Hurdle, "HayBale", Tags::hurdleTag, lay.At(2.3f, 0.f, 0.3f), {kW, 0.6f, 0.6f});
        lay.Checkpoint(7.f);
        lay.Advance(8.f);
    } else if (type == "door") {
        // A bar door that drops across the track and lifts clear of the horses.
        const Motion m{{0.f, 2.6f, 0.f}, Number(step, "down", 2.f, 0.5f, 10.f), 0.35f,
                       Number(step, "up", 2.5f, 1.5f, 10.f), 0.3f, Number(step, "phase", 0.f, 0.f, 60.f)};
        // It has a checkpoint of its own in front of it, so that a horse killed there comes back
        // at a moment of the door's cycle that lets it through by its third try.
        const float runIn = RunIn({m.Period(), m.hold + m.move + m.moveBack + kDoorPassSeconds, 3.f});
        lay.Ground(0.f, runIn + 7.f);
        lay.Checkpoint(0.5f);
        lay.Add(PieceKind::Hurdle, "BarDoor", Tags::hurdleTag, lay.At(runIn + 3.5f, 0.f, 0.8f), {kW, 1.6f, 0.4f}).motion = m;
        lay.Checkpoint(runIn + 6.f);
        lay.Advance(runIn + 7.f);
    } else if (type == "stop") {
        // A gap bridged by a platform that slides in from the side: the player jumps as soon as
        // it reaches the stopping point, opponents wait there until they see the platform. A
        // horse on the platform rides it until it jumps again, so a jump pad at the platform's
        // far end takes it off onto the ground beyond.
        const Motion m{lay.R() * kPlatformTravel, Number(step, "hold", 3.f, 2.5f, 10.f), kPlatformLeaveSeconds,
                       Number(step, "away", 1.5f, 0.5f, 10.f), kPlatformReturnSeconds, Number(step, "phase", 0.f, 0.f, 60.f)};
        lay.Ground(0.f, 1.f);
        lay.Volume(Tags::stopingPoint, 0.5f);
        lay.Gap(1.f, 7.f);
        Piece& platform = lay.Add(PieceKind::Platform, std::string(Tags::movingTrackTag), Tags::movingTrackTag, lay.At(4.f, 0.f, -0.25f), {kW, 0.5f, 6.f});
        platform.motion = m;
        // What a waiting opponent looks for: the platform's near end, at a horse's eye height.
        // It shows only in the early part of the platform's stay, so that an opponent that sees
        // it is across before the platform slides away again; one that comes too late waits
        // for the next stay instead of riding the platform off its line.
        Piece& marker = lay.Add(PieceKind::Marker, std::string(Tags::canJumpTag), Tags::canJumpTag, lay.At(1.25f, 0.f, 1.f), {kW, 1.5f, 0.5f});
        marker.layer = kLayerLookAhead;
        const float shown = std::max(kMarkerShownMin, m.hold - kCrossingSeconds);
        marker.motion = Motion{{0.f, kMarkerLift, 0.f}, shown, kMarkerStep, m.Period() - shown - 2.f * kMarkerStep, kMarkerStep, m.phase};
        lay.Volume(Tags::jumpPointTag, 6.6f, 0.8f);
        lay.Ground(7.f, 15.f);
        lay.Checkpoint(13.f);
        lay.Advance(15.f);
    } else if (type == "movers") {
        LayMovers(lay, step);
    } else if (type == "loop") {
        CloseLoop(lay, last);
    } else if (type == "finish") {
        if (!last) throw StepError{"the finish must be the last step"};
        lay.Ground(0.f, 12.f);
        lay.Volume(Tags::finishPointTag, 0.5f, 1.f, 3.f);
        lay.level.waypoints.push_back(lay.At(0.5f));
        lay.Advance(0.5f);
    } else {
        throw StepError{"unknown step type '" + type + "'"};
    }
}

// Lays out one level; a fault throws, its text saying which step when a step is at fault.
LevelPlan PlanLevel(const nlohmann::json& lv, int number, CourseKind kind) {
    if (!lv.is_object() || !lv.contains("route") || !lv["route"].is_array() || lv["route"].empty())
        throw StepError{"needs a non-empty 'route' list"};
    const auto& route = lv["route"];
    if (route.size() > static_cast<size_t>(kMaxStepsPerLevel))
        throw StepError{std::to_string(route.size()) + " steps; at most " + std::to_string(kMaxStepsPerLevel)};
    LevelPlan level;
    level.number = number;
    level.name = Text(lv, "name", "Level " + std::to_string(number));
    level.start = StartFor(kind, number);
    level.lanes = LanesFor(kind, number);
    Layout lay(level);
    lay.Ground(0.f, 7.f);    // the start: horses stand 3 units in, the first checkpoint is ahead of them
    lay.Checkpoint(5.5f);
    lay.Advance(7.f);
    level.steps.push_back({lay.Origin(), 0, 7.f});
    for (size_t si = 0; si < route.size(); ++si) {
        const std::string step = "step " + std::to_string(si + 1) + ": ";
        level.steps.push_back({lay.pos, lay.heading, -level.routeLength});
        try {
            LayStep(lay, route[si], si + 1 == route.size(), kind);
        } catch (const StepError& e) {
            throw StepError{step + e.what};
        } catch (const nlohmann::json::exception& e) {
            throw StepError{step + e.what()};
        }
        const auto coins = std::count_if(level.pieces.begin(), level.pieces.end(),
                                         [](const Piece& p) { return p.kind == PieceKind::Coin; });
        if (coins > kMaxCoinsPerLevel)
            throw StepError{step + std::to_string(coins) + " coins in the level; at most " + std::to_string(kMaxCoinsPerLevel)};
        level.steps.back().length += level.routeLength;
        if (level.routeLength > kMaxRouteLength)
            throw StepError{step + "the route grows to " + std::to_string(static_cast<int>(std::ceil(level.routeLength))) +
                            " units; at most " + std::to_string(static_cast<int>(kMaxRouteLength))};
    }
    if (static_cast<int>(level.waypoints.size()) > kMaxWaypoints)
        throw StepError{std::to_string(level.waypoints.size() - 1) + " corners; at most " + std::to_string(kMaxWaypoints - 1) +
                        " fit, since the race set-up keeps seven waypoints (the corners and the finish)"};
    try {
        level.scenery = ReadSceneryOrders(lv.contains("scenery") ? &lv["scenery"] : nullptr, level.steps);
    } catch (const SceneryFieldError& e) {
        throw StepError{std::string("scenery: ") + e.what()};
    }
    // One fall volume under the whole level, just below the track's surface: a horse that
    // leaves the track (or rides a platform away) dies at once instead of drifting off.
    Piece below;
    below.kind = PieceKind::Volume;
    below.name = below.tag = Tags::deadPointTag;
    below.center = level.start + Vec3{0.f, -1.25f, 0.f};
    below.size = {kFallVolumeSize, 2.f, kFallVolumeSize};
    below.trigger = true;
    below.layer = kLayerVolumes;
    level.pieces.push_back(below);
    return level;
}

} // namespace

CourseLoad ParseCourse(const std::string& text, const std::string& fileName, CourseKind kind) {
    CourseLoad result;
    std::string why;
    const std::optional<engine::Json> doc = engine::ParseJson(text, &why);
    if (!doc) {
        result.error = fileName + ": " + why;
        return result;
    }
    if (!doc->is_object() || !doc->contains("levels") || !(*doc)["levels"].is_array() || (*doc)["levels"].empty()) {
        result.error = fileName + ": needs a non-empty 'levels' list";
        return result;
    }
    const auto& levels = (*doc)["levels"];
    if (levels.size() > static_cast<size_t>(kMaxLevels)) {
        result.error = fileName + ": " + std::to_string(levels.size()) + " levels; at most " + std::to_string(kMaxLevels);
        return result;
    }
    CourseSet set;
    set.kind = kind;
    set.file = fileName;
    for (size_t li = 0; li < levels.size(); ++li) {
        const int number = static_cast<int>(li) + 1;
        try {
            set.levels.push_back(PlanLevel(levels[li], number, kind));
        } catch (const StepError& e) {
            result.error = fileName + ": level " + std::to_string(number) + ": " + e.what;
            return result;
        } catch (const nlohmann::json::exception& e) {
            result.error = fileName + ": level " + std::to_string(number) + ": " + e.what();
            return result;
        }
    }
    result.set = std::move(set);
    return result;
}

CourseLoad LoadCourseFile(const std::string& path, CourseKind kind) {
    const std::optional<std::string> text = ReadFileText(path);
    if (!text) return {std::nullopt, path + ": cannot be read"};
    return ParseCourse(*text, path, kind);
}

std::optional<std::pair<std::string, CourseKind>> CourseSetFile(const std::string& setName) {
    if (setName == "normal") return std::pair<std::string, CourseKind>{"normal.json", CourseKind::Normal};
    if (setName == "winter") return std::pair<std::string, CourseKind>{"winter.json", CourseKind::Winter};
    if (setName == "free") return std::pair<std::string, CourseKind>{"free.json", CourseKind::Free};
    return std::nullopt;
}

} // namespace content
