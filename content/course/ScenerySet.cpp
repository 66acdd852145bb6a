#include "content/course/ScenerySet.h"
#include "content/course/Heading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "content/course/CoursePlan.h"
#include "content/course/LimitText.h"
#include "content/course/RouteFootprint.h"
#include "game/foundation/Tags.h"

namespace content {

using engine::Vec3;

namespace {

constexpr std::string_view kNames[kPropKindCount] = {"fence", "tree", "pine", "rock", "hay", "flag", "startGate", "finishArch"};

constexpr int kMaxGivenProps = 64;            // a level's own props
constexpr float kPastStep = 12.f;             // units past its step's end a prop may stand: as far as the finish's ground runs
constexpr float kFenceSection = 2.f;          // units of fence between two posts
constexpr float kFenceSetback = 0.55f;        // units from the track's edge to the fence line
constexpr float kFlagSetback = 1.1f;          // units from the track's edge to a flag's pole
constexpr float kFlagSpacing = 9.f;           // units along a straight between two flags
constexpr float kNearSetback = 1.4f;          // units from the track's edge to the nearest scattered prop
constexpr float kFarSetback = 2.5f;           // units past the scattered props where the far trees begin
constexpr float kFarDepth = 9.f;              // units the far trees spread over
constexpr float kShortestStretch = 3.f;       // units: shorter ground (a corner's run-out) gets no props of its own
constexpr float kRouteMargin = 0.1f;          // units a fence, flag or gate keeps off the route
constexpr float kCrownMargin = 0.6f;          // units a scattered prop keeps off it: crowns never hang over the track
constexpr float kPropMargin = 0.15f;          // units between two props
constexpr float kMinScale = 0.8f, kMaxScale = 1.3f;   // of the scattered props, drawn evenly

// A small generator of the scenery's own, seeded by the level: the race's random numbers stay the race's.
class Scatter {
public:
    explicit Scatter(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    float Next() {   // 0 .. 1
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<float>((state * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }

private:
    uint64_t state;
};

// Reading helpers: each names the field it reads in what it throws.
float NumberField(const nlohmann::json& o, const char* key, float fallback, float min, float max) {
    if (!o.contains(key)) return fallback;
    const auto& v = o[key];
    if (!v.is_number()) throw SceneryFieldError(std::string("'") + key + "' must be a number");
    const double x = v.get<double>();
    if (!(x >= min && x <= max))
        throw SceneryFieldError(std::string("'") + key + "' must lie between " + LimitText(min) + " and " + LimitText(max));
    return static_cast<float>(x);
}

std::string KindList() {
    std::string list;
    for (const std::string_view n : kNames) list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
}

PropKind KindField(const nlohmann::json& v, const std::string& what) {
    const std::optional<PropKind> kind = v.is_string() ? PropNamed(v.get<std::string>()) : std::nullopt;
    if (!kind) throw SceneryFieldError(what + " must be one of " + KindList());
    return *kind;
}

SceneryOrders::Given ReadGiven(const nlohmann::json& o, const std::vector<StepFrame>& steps) {
    if (!o.is_object()) throw SceneryFieldError("must be an object with a 'prop'");
    for (const auto& [key, value] : o.items())
        if (key != "prop" && key != "step" && key != "at" && key != "across" && key != "turn" && key != "scale")
            throw SceneryFieldError("unknown field '" + key + "'; a prop has prop, step, at, across, turn and scale");
    if (!o.contains("prop")) throw SceneryFieldError("needs a 'prop'");
    SceneryOrders::Given g;
    g.kind = KindField(o["prop"], "'prop'");
    const float last = static_cast<float>(steps.size() - 1);
    const float step = NumberField(o, "step", 0.f, 0.f, last);
    if (step != std::floor(step)) throw SceneryFieldError("'step' must be a whole number");
    g.step = static_cast<int>(step);
    g.at = NumberField(o, "at", 0.f, 0.f, steps[static_cast<size_t>(g.step)].length + kPastStep);
    g.across = NumberField(o, "across", 0.f, -60.f, 60.f);
    g.turn = NumberField(o, "turn", 0.f, -360.f, 360.f);
    g.scale = NumberField(o, "scale", 1.f, 0.25f, 4.f);
    return g;
}

// Placing: a prop is kept only where its body meets neither the route (by the margin given),
// nor a decoration, nor a prop kept before it (fence sections may touch each other).
class Placer {
public:
    Placer(const LevelPlan& level, const SceneryOrders& orders, ScenerySet& out)
        : route(RouteRoom(level)), decorations(DecorationRoom(level)), orders(orders), out(out) {}

    bool Place(const Prop& p, float routeMargin) {
        if (orders.leave[static_cast<size_t>(p.kind)]) return false;
        std::vector<Room> body = PropRoom(p);
        for (const Room& b : body) {
            for (const Room& r : route)
                if (b.Meets(r, routeMargin)) return false;
            for (const Room& d : decorations)
                if (b.Meets(d, kPropMargin)) return false;
            for (const Kept& k : kept) {
                if (p.kind == PropKind::Fence && k.kind == PropKind::Fence) continue;
                for (const Room& o : k.body)
                    if (b.Meets(o, kPropMargin)) return false;
            }
        }
        kept.push_back({p.kind, std::move(body)});
        out.props.push_back(p);
        return true;
    }

private:
    struct Kept {
        PropKind kind;
        std::vector<Room> body;
    };
    std::vector<Room> route, decorations;
    std::vector<Kept> kept;
    const SceneryOrders& orders;
    ScenerySet& out;
};

PropKind ScatteredKind(Scatter& dice, bool winter) {
    // Summer: mostly round trees, hay and rocks among them; winter: snowy pines and rocks.
    constexpr PropKind summer[] = {PropKind::Tree, PropKind::Tree, PropKind::Tree, PropKind::Pine,
                                   PropKind::Rock, PropKind::Hay,  PropKind::Hay,  PropKind::Tree};
    constexpr PropKind snowy[] = {PropKind::Pine, PropKind::Pine, PropKind::Pine, PropKind::Pine,
                                   PropKind::Rock, PropKind::Rock, PropKind::Tree, PropKind::Pine};
    const auto i = std::min<size_t>(static_cast<size_t>(dice.Next() * 8.f), 7);
    return winter ? snowy[i] : summer[i];
}

// The props a straight stretch of ground gets beside it: a fence on each side, flags along the
// fences, and trees, rocks and hay scattered beyond them, fewer and further out the further away.
void Dress(Placer& placer, Scatter& dice, const Piece& ground, const SceneryOrders& orders, bool winter) {
    const float length = ground.size.z;
    if (length < kShortestStretch) return;
    const Vec3 f = Ahead(ground.yaw), r = RightOf(ground.yaw);
    Vec3 begin = ground.center - f * (length / 2.f);
    begin.y = kFieldLevel;
    const float edge = ground.size.x / 2.f;
    auto at = [&](float along, float across) { return begin + f * along + r * across; };
    for (const float side : {-1.f, 1.f}) {
        const int sections = static_cast<int>(length / kFenceSection);
        const float first = (length - static_cast<float>(sections) * kFenceSection + kFenceSection) / 2.f;
        for (int i = 0; i < sections; ++i)
            placer.Place({PropKind::Fence, at(first + static_cast<float>(i) * kFenceSection, side * (edge + kFenceSetback)), ground.yaw, 1.f, 0},
                         kRouteMargin);
        for (float along = side < 0.f ? kFlagSpacing / 2.f : kFlagSpacing; along < length; along += kFlagSpacing)
            placer.Place({PropKind::Flag, at(along, side * (edge + kFlagSetback)), ground.yaw + (side < 0.f ? 180.f : 0.f), 1.f, 0},
                         kRouteMargin);
        for (float along = dice.Between(0.f, orders.spacing); along < length; along += orders.spacing * dice.Between(0.7f, 1.3f)) {
            const float across = side * (edge + kNearSetback + dice.Between(0.f, orders.reach));
            placer.Place({ScatteredKind(dice, winter), at(along, across), dice.Between(0.f, 360.f), dice.Between(kMinScale, kMaxScale), 0},
                         kCrownMargin);
        }
        for (float along = dice.Between(0.f, orders.spacing); along < length; along += 2.f * orders.spacing * dice.Between(0.7f, 1.3f)) {
            const float across = side * (edge + kNearSetback + orders.reach + kFarSetback + dice.Between(0.f, kFarDepth));
            placer.Place({winter ? PropKind::Pine : PropKind::Tree, at(along, across), dice.Between(0.f, 360.f),
                          dice.Between(1.f, 1.6f), 0},
                         kCrownMargin);
        }
    }
}

} // namespace

std::string_view PropName(PropKind kind) { return kNames[static_cast<size_t>(kind)]; }

std::optional<PropKind> PropNamed(std::string_view name) {
    for (int i = 0; i < kPropKindCount; ++i)
        if (kNames[i] == name) return static_cast<PropKind>(i);
    return std::nullopt;
}

PropSize SizeOf(PropKind kind) {
    switch (kind) {
        case PropKind::Fence: return {0.08f, 1.f, 0.9f};
        case PropKind::Tree: return {0.9f, 0.9f, 3.2f};
        case PropKind::Pine: return {0.75f, 0.75f, 3.6f};
        case PropKind::Rock: return {0.6f, 0.5f, 0.7f};
        case PropKind::Hay: return {0.6f, 0.6f, 1.3f};
        case PropKind::Flag: return {0.45f, 0.1f, 2.4f};
        case PropKind::StartGate:
        case PropKind::FinishArch: return {0.16f, 0.16f, kSpanClear + kSpanBeam};
    }
    return {0.5f, 0.5f, 1.f};
}

float BaseOf(PropKind kind) { return kind == PropKind::StartGate || kind == PropKind::FinishArch ? 0.f : kFieldLevel; }

SceneryOrders ReadSceneryOrders(const nlohmann::json* record, const std::vector<StepFrame>& steps) {
    SceneryOrders orders;
    if (!record) return orders;
    const nlohmann::json& o = *record;
    if (!o.is_object()) throw SceneryFieldError("must be an object");
    for (const auto& [key, value] : o.items())
        if (key != "fromRoute" && key != "leave" && key != "spacing" && key != "reach" && key != "props")
            throw SceneryFieldError("unknown field '" + key + "'; the scenery has fromRoute, leave, spacing, reach and props");
    if (o.contains("fromRoute")) {
        if (!o["fromRoute"].is_boolean()) throw SceneryFieldError("'fromRoute' must be true or false");
        orders.fromRoute = o["fromRoute"].get<bool>();
    }
    if (o.contains("leave")) {
        if (!o["leave"].is_array()) throw SceneryFieldError("'leave' must be a list of prop kinds");
        for (const auto& name : o["leave"]) orders.leave[static_cast<size_t>(KindField(name, "each of 'leave'"))] = true;
    }
    orders.spacing = NumberField(o, "spacing", orders.spacing, 1.5f, 50.f);
    orders.reach = NumberField(o, "reach", orders.reach, 0.f, 30.f);
    if (o.contains("props")) {
        const auto& list = o["props"];
        if (!list.is_array() || list.size() > static_cast<size_t>(kMaxGivenProps))
            throw SceneryFieldError("'props' must be a list of up to " + std::to_string(kMaxGivenProps) + " props");
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                orders.props.push_back(ReadGiven(list[i], steps));
            } catch (const SceneryFieldError& e) {
                throw SceneryFieldError("prop " + std::to_string(i + 1) + ": " + e.what());
            }
        }
    }
    return orders;
}

ScenerySet PlanScenery(const LevelPlan& level, bool winter) {
    ScenerySet set;
    set.snow = winter;
    const SceneryOrders& orders = level.scenery;
    if (orders.fromRoute) {
        Placer placer(level, orders, set);
        Scatter dice(static_cast<uint64_t>(level.number) * 131u + (winter ? 7u : 0u) + (level.loop ? 3u : 0u));
        // The gate and the arch first: they mark the ends of the race, and the fences give way to them.
        if (!level.steps.empty()) {
            const StepFrame& pad = level.steps.front();
            const float yaw = 90.f * static_cast<float>(pad.heading);
            Vec3 at = pad.start + Ahead(yaw) * (pad.length - 0.5f);
            at.y = BaseOf(PropKind::StartGate);
            placer.Place({PropKind::StartGate, at, yaw, 1.f, 0}, kRouteMargin);
        }
        for (const Piece& p : level.pieces)
            if (p.tag == game::Tags::finishPointTag)
                placer.Place({PropKind::FinishArch, Vec3{p.center.x, BaseOf(PropKind::FinishArch), p.center.z}, p.yaw, 1.f, 0},
                             kRouteMargin);
        for (const Piece& p : level.pieces)
            if (p.kind == PieceKind::Ground && p.name == "Ground") Dress(placer, dice, p, orders, winter);
    }
    for (size_t i = 0; i < orders.props.size(); ++i) {
        const SceneryOrders::Given& g = orders.props[i];
        const StepFrame& step = level.steps[static_cast<size_t>(g.step)];
        const float yaw = 90.f * static_cast<float>(step.heading);
        Vec3 at = step.start + Ahead(yaw) * g.at + RightOf(yaw) * g.across;
        at.y = BaseOf(g.kind);
        set.props.push_back({g.kind, at, yaw + g.turn, g.scale, static_cast<int>(i) + 1});
    }
    return set;
}

} // namespace content
