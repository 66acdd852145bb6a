// CoursePlan: a course set read from its data file and laid out as plain pieces (boxes with a
// tag, a place and a size, some of them moving) — no scene objects yet, so it can be checked
// and tested on its own. CourseBuilder turns a plan into scene objects.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/course/Mover.h"
#include "content/course/ScenerySet.h"
#include "engine/math/MathUtil.h"

namespace content {

// Layers the course uses; opponents look ahead only at hurdles and at the stopping points' markers.
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerVolumes = 2;    // trigger volumes: never seen by rays
inline constexpr int kLayerHurdles = 8;
inline constexpr int kLayerLookAhead = 9;  // "CanJump" markers
inline constexpr int kLayerHorses = 10;     // the three runners: they meet everything
inline constexpr unsigned kDetectMask = (1u << kLayerHurdles) | (1u << kLayerLookAhead);
// The layers of the track itself: its pieces and volumes never touch each other, only horses.
inline constexpr int kTrackLayers[] = {kLayerDefault, kLayerVolumes, kLayerHurdles, kLayerLookAhead};

enum class CourseKind { Normal, Winter, Free };

// Who races on a lane, and where across the track the lane runs (right of the centre line).
struct Lane {
    std::string who;   // "player", "ai1", "ai2"
    float offset;
};

// A level's lanes follow its layout: normal levels 1-2 solo, 3-4 the player and opponent 2
// closer together, every other level (and every winter level) all three.
std::vector<Lane> LanesFor(CourseKind kind, int levelNumber);
// Where the horses of a level start: odd normal levels and every winter level at the origin,
// even normal levels 80 to the left.
engine::Vec3 StartFor(CourseKind kind, int levelNumber);

// A piece that moves back and forth between its place and place + offset: it holds, moves,
// holds away, moves back, and repeats (seconds); phase shifts where in that loop it starts.
struct Motion {
    engine::Vec3 offset{0.f};
    float hold = 1.f;
    float move = 1.f;
    float holdAway = 1.f;
    float moveBack = 1.f;
    float phase = 0.f;
    [[nodiscard]] float Period() const { return hold + move + holdAway + moveBack; }
};

enum class PieceKind { Ground, Volume, Hurdle, Platform, Marker, Coin, Decoration };

struct Piece {
    PieceKind kind = PieceKind::Ground;
    std::string name;
    std::string tag = "Untagged";
    engine::Vec3 center{0.f};   // world, for a child relative to its parent
    engine::Vec3 size{1.f};
    float yaw = 0.f;             // degrees; the track's heading
    bool trigger = false;
    bool solid = true;           // takes part in physics at all
    int layer = kLayerDefault;
    std::optional<Motion> motion;
    std::optional<Mover> mover;  // a mover component drives it instead of a shuttle motion
    engine::Vec3 offset{0.f};    // where its box sits within it, in its own axes
    std::vector<Piece> children;
};

struct LevelPlan {
    int number = 0;                       // 1-based
    std::string name;
    engine::Vec3 start{0.f};
    std::vector<Lane> lanes;
    std::vector<Piece> pieces;
    std::vector<engine::Vec3> waypoints;  // corners in order, then the finish (a loop has none)
    float routeLength = 0.f;              // along the centre line; of one lap for a loop
    bool loop = false;                    // the route runs back into its start: laps, no finish
    std::vector<StepFrame> steps;         // where each step begins, the start pad first
    SceneryOrders scenery;                // what the level's "scenery" record says; it changes no race
};

struct CourseSet {
    CourseKind kind = CourseKind::Normal;
    std::string file;
    std::vector<LevelPlan> levels;
};

struct CourseLoad {
    std::optional<CourseSet> set;
    std::string error;   // "file: level N: step K: what is wrong" when set is empty
};

inline constexpr int kMaxWaypoints = 7;   // the race controller keeps seven
inline constexpr float kTrackWidth = 4.4f;

// Limits a set must keep, so that no file makes a race run for minutes or a build take long.
inline constexpr int kMaxLevels = 100;            // levels in a set; the achievements count up to level 100
inline constexpr int kMaxStepsPerLevel = 64;      // steps in one level's route
inline constexpr int kMaxCoinsPerLevel = 200;     // coins on one level's track
inline constexpr float kFallVolumeSize = 600.f;   // units; the fall volume under a level, centred on its start
inline constexpr float kMaxRouteLength = 280.f;   // units along the centre line; stays inside the fall volume
inline constexpr float kLoopClosing = 0.01f;      // units a loop may end off its start and still join it

// Reading
CourseLoad LoadCourseFile(const std::string& path, CourseKind kind);
CourseLoad ParseCourse(const std::string& text, const std::string& fileName, CourseKind kind);
// A shipped set by the name the tools take ("normal", "winter", "free"): its file in the course
// folder and its kind. Anything else gives nothing.
std::optional<std::pair<std::string, CourseKind>> CourseSetFile(const std::string& setName);

} // namespace content
