/*
 * Turns a winning run into JSON text and back, keeps the best one per level in the settings store,
 * and works out the ghost's pose at a given time. Saving goes through Load, so a stored run that
 * would not be loaded does not count as a rival either. Parse accepts only the current version and
 * reports malformed fields as no run.
 */
#include "game/track/BestRun.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"
#include "game/foundation/StoredKeys.h"

namespace game {

namespace {

constexpr double kPlaces = 100.0;   // poses keep centimetres and hundredths of a degree: a few bytes each

// 1.234 becomes 123.4, rounds to 123 and is kept as 1.23.
double Rounded(float value) { return std::round(static_cast<double>(value) * kPlaces) / kPlaces; }

float YawBetween(float from, float to, float t) {
    // From 350 to 10 the remainder of -340 is 20, so halfway gives 360 rather than 180. The result
    // is not wrapped back below 360.
    const float turn = std::remainder(to - from, 360.f);   // the short way round
    return from + turn * t;
}

} // namespace

GhostPose BestRun::PoseAt(double seconds) const {
    if (poses.empty()) return {};
    // Negative times count as 0, which keeps the cast to an index valid. At 0.25 seconds this is
    // 2.5: halfway between poses 2 and 3.
    const double at = std::max(seconds, 0.0) / kPoseSeconds;
    const size_t i = static_cast<size_t>(at);
    if (i + 1 >= poses.size()) return poses.back();
    const GhostPose& a = poses[i];
    const GhostPose& b = poses[i + 1];
    if (glm::distance(a.at, b.at) > kJumpDistance) return a;
    const float t = static_cast<float>(at - static_cast<double>(i));
    return {glm::mix(a.at, b.at, t), YawBetween(a.yaw, b.yaw, t)};
}

std::string BestRun::Text() const {
    nlohmann::json out;
    out["version"] = kVersion;
    out["course"] = course;
    out["seed"] = seed;
    out["frames"] = frames;
    nlohmann::json moments = nlohmann::json::array();
    for (const FingerMoment& m : finger) moments.push_back({m.frame, m.down ? 1 : 0});
    out["finger"] = moments;
    // Four numbers per pose, in the order x, y, z, yaw; Parse relies on that order and refuses a
    // length that is not a multiple of four.
    std::vector<double> flat;
    flat.reserve(poses.size() * 4);
    for (const GhostPose& p : poses)
        for (float v : {p.at.x, p.at.y, p.at.z, p.yaw}) flat.push_back(Rounded(v));
    out["poses"] = flat;
    return out.dump();
}

std::optional<BestRun> BestRun::Parse(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // Parsing without exceptions yields a non-object for broken text, and a missing version reads
    // as 0, which is not kVersion.
    if (!json.is_object() || json.value("version", 0) != kVersion) return std::nullopt;
    try {
        BestRun run;
        run.course = json.at("course").get<std::string>();
        run.seed = json.at("seed").get<uint64_t>();
        run.frames = json.at("frames").get<int64_t>();
        for (const auto& [frame, down] : json.at("finger").get<std::vector<std::pair<int64_t, int>>>())
            run.finger.push_back({frame, down != 0});
        const auto flat = json.at("poses").get<std::vector<float>>();
        if (flat.size() % 4 != 0) return std::nullopt;
        for (size_t i = 0; i < flat.size(); i += 4) {
            const GhostPose pose{{flat[i], flat[i + 1], flat[i + 2]}, flat[i + 3]};
            if (!std::isfinite(pose.at.x) || !std::isfinite(pose.at.y) || !std::isfinite(pose.at.z) || !std::isfinite(pose.yaw))
                return std::nullopt;
            run.poses.push_back(pose);
        }
        return run;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<BestRun> BestRun::Load(const engine::SettingsStore& store, std::string_view set, int level, std::string_view course) {
    const std::string key = StoredKeys::BestRunKey(set, level);
    if (!store.HasKey(key)) return std::nullopt;
    std::optional<BestRun> run = Parse(store.GetString(key));
    if (!run || run->course != course || run->poses.empty()) return std::nullopt;
    return run;
}

bool BestRun::KeepIfBest(engine::SettingsStore& store, std::string_view set, int level, const BestRun& run) {
    // A tie keeps the old run: 600 frames against 600 is not faster. A stored run from another
    // course is replaced even if it was quicker.
    if (const auto kept = Load(store, set, level, run.course); kept && !run.Faster(*kept)) return false;
    store.SetString(StoredKeys::BestRunKey(set, level), run.Text());
    return true;
}

} // namespace game
