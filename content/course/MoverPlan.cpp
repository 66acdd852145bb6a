/*
 * Turns the JSON of one moving piece into a MoverPiece, then maps its track axes onto world axes
 * on request. ReadMoverPiece checks the top-level keys, reads placement and size, finds the one
 * mover component present and hands its JSON to the matching Read function, which fills that
 * component's part of the Mover. Field access goes through Fields, which refuses unknown keys and
 * raises MoverFieldError with the field's path, so a bad record stops at its first error. Reading
 * leaves directions in track terms; MrsToWorldAxes is a separate step, run once the heading is
 * known, and it changes the Mover in place.
 */
#include "content/course/MoverPlan.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/course/LimitText.h"
#include "game/track/AnimationManager.h"

namespace content {

using engine::Vec3;
using nlohmann::json;

namespace {

// One JSON object's fields, each error naming the field by its path.
class Fields {
public:
    // Checks the whole key list up front, before any field is read. The JSON is kept by reference
    // and not copied, so it must outlive this object; the path is moved into the member.
    Fields(const json& object, std::string path, std::initializer_list<const char*> known)
        : object(object), path(std::move(path)) {
        // The parameter path has been moved from by now and hides the member of the same name,
        // hence this->path.
        if (!object.is_object()) throw MoverFieldError("'" + this->path + "' must be an object");
        // A misspelt key such as 'movespeed' is refused here; otherwise the lookup of 'moveSpeed'
        // would find nothing and quietly use the fallback. The comparison is exact, including
        // case.
        for (const auto& [key, value] : object.items()) {
            bool ok = false;
            for (const char* k : known) ok = ok || key == k;
            if (!ok) throw MoverFieldError("'" + Path(key.c_str()) + "' is not a field this piece knows");
        }
    }

    // Joins the section and the key with a dot: 'minMoveDelay' under 'MRS_Manager.movementProps'
    // gives 'MRS_Manager.movementProps.minMoveDelay'. The top-level object has an empty path, so
    // its keys stand alone without a leading dot.
    [[nodiscard]] std::string Path(const char* key) const { return path.empty() ? key : path + "." + key; }
    [[nodiscard]] bool Has(const char* key) const { return object.contains(key); }

    // An absent field returns the fallback without a range check, so a caller may pass a fallback
    // outside the range as a mark for 'not given'; ReadShuttle does this with -1.
    float Number(const char* key, float fallback, float min, float max) const {
        if (!object.contains(key)) return fallback;
        const json& v = object[key];
        if (!v.is_number()) throw MoverFieldError("'" + Path(key) + "' must be a number");
        const double x = v.get<double>();
        // Tested in double, before the narrowing to float, and written as a negated 'inside' test
        // so that a NaN, which fails both comparisons, is refused as well.
        if (!(x >= min && x <= max))
            throw MoverFieldError("'" + Path(key) + "' must lie between " + LimitText(min) + " and " + LimitText(max));
        return static_cast<float>(x);
    }
    // Absent means false. Only JSON true and false are accepted; a 0 or 1 is refused rather than
    // converted.
    bool Flag(const char* key) const {
        if (!object.contains(key)) return false;
        if (!object[key].is_boolean()) throw MoverFieldError("'" + Path(key) + "' must be true or false");
        return object[key].get<bool>();
    }
    // Reads exactly three numbers, and one pair of bounds applies to all three. The fallback
    // replaces the list as a whole; a shorter list is an error, not padded.
    Vec3 Vector(const char* key, Vec3 fallback, float min, float max) const {
        if (!object.contains(key)) return fallback;
        const json& v = object[key];
        if (!v.is_array() || v.size() != 3) throw MoverFieldError("'" + Path(key) + "' must be a list of three numbers");
        Vec3 out;
        for (int i = 0; i < 3; ++i) {
            const json& c = v[static_cast<size_t>(i)];
            // is_number comes first because get<double> on a text or an object would throw the
            // JSON library's own error, which lacks the field path, instead of MoverFieldError.
            if (!c.is_number() || !(c.get<double>() >= min && c.get<double>() <= max))
                throw MoverFieldError("'" + Path(key) + "' must hold numbers between " + LimitText(min) + " and " + LimitText(max));
            out[i] = c.get<float>();
        }
        return out;
    }
    // A choice by name, or by its number as the game's records number them.
    template <class E>
    E Choice(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) const {
        // Several names may share one value, which is how 'across' and 'leftRight' both give the
        // leftRight state. A new alias is just one more pair in the caller's list.
        if (!object.contains(key)) return fallback;
        const json& v = object[key];
        if (v.is_string())
            for (const auto& [name, value] : names)
                if (v.get<std::string>() == name) return value;
        // Only whole JSON numbers reach this test, so 1 can match an enum value while 1.0 or 1.5
        // falls through to the error. A number that no listed pair holds is refused too, so no
        // unnamed enum value gets in.
        if (v.is_number_integer())
            for (const auto& [name, value] : names)
                if (v.get<int64_t>() == static_cast<int64_t>(value)) return value;
        // Reached when neither a name nor a number matched, and also for any other JSON type. The
        // message lists the accepted names, aliases included, in the order the caller gave them.
        std::string list;
        for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
        throw MoverFieldError("'" + Path(key) + "' must be one of " + list);
    }

    const json& object;
    std::string path;
};


// Applied to both signs: distances and target coordinates run from -100 to 100, so a piece can
// also move against its axis.
constexpr float kLongest = 100.f;      // units a piece may travel
constexpr float kFastest = 50.f;       // units per second
// Also the upper bound of rotationTime, scaleTime and the animation's delayValue, so raising it
// widens those as well.
constexpr float kLongestPause = 60.f;  // seconds
// Also caps a hurdle's moveSpeed, which counts degrees per second when the hurdle is a door.
constexpr float kWidestTurn = 3600.f;  // degrees, or degrees per second

// The pause between loops, read the same way for a slide, a turn and a scale: a fixed pause or a
// random one between two bounds, never both.
struct Pause {
    bool fix = false;
    float value = 0.f;
    bool random = false;
    float min = 0.f;
    float max = 0.f;
};

// The five keys differ from section to section, so the caller passes them in; path is used only
// for the message that concerns the section as a whole. Values are range-checked and returned even
// when their switch is off.
Pause ReadPause(const Fields& f, const std::string& path, const char* fixKey, const char* valueKey,
                const char* randomKey, const char* minKey, const char* maxKey) {
    Pause p;
    p.fix = f.Flag(fixKey);
    p.value = f.Number(valueKey, 0.f, 0.f, kLongestPause);
    p.random = f.Flag(randomKey);
    p.min = f.Number(minKey, 0.f, 0.f, kLongestPause);
    p.max = f.Number(maxKey, 0.f, 0.f, kLongestPause);
    // Missing bounds count as 0, so a record giving only a minimum of 2 is refused as 2 > 0, while
    // a maximum alone is fine. Equal bounds pass. The check runs whether or not the random switch
    // is set.
    if (p.min > p.max) throw MoverFieldError("'" + f.Path(minKey) + "' must not exceed '" + f.Path(maxKey) + "'");
    // The authoring rules, as an editor would run them: whichever switch ran last would win,
    // so a record with both is refused rather than guessed at.
    if (p.fix && p.random)
        throw MoverFieldError("'" + path + "' sets both a fixed and a random pause (" + fixKey + ", " + randomKey + ")");
    return p;
}

// The track words name the track's own axes: across (x, to the right), up (y), along (z, ahead).
using Move = game::MovementProperties;
using Turn = game::RotationProperties;
using Grow = game::ScaleProperties;

// Reads one slide. Directions are still track directions here, even when written as leftRight or
// backForth; MrsToWorldAxes turns them later.
game::MovementProperties ReadMovement(const json& j, const std::string& path) {
    const Fields f(j, path, {"moveTowards", "movementStyle", "moveDistance", "moveSpeed", "fixMoveDelay", "moveDelayValue",
                             "randomMoveDelay", "minMoveDelay", "maxMoveDelay", "isInLoop"});
    Move m;
    m.moveTowards = f.Choice("moveTowards", Move::MovementState::none,
                             {{"none", Move::MovementState::none}, {"upDown", Move::MovementState::upDown},
                              {"leftRight", Move::MovementState::leftRight}, {"backForth", Move::MovementState::backForth},
                              {"across", Move::MovementState::leftRight}, {"along", Move::MovementState::backForth}});
    m.movementStyle = f.Choice("movementStyle", Move::MovementStyle::onlyOnce,
                               {{"onlyOnce", Move::MovementStyle::onlyOnce}, {"inLoop", Move::MovementStyle::inLoop}});
    // The distance carries the direction by its sign, so it may be negative; the speed is a plain
    // rate and may not.
    m.moveDistance = f.Number("moveDistance", 0.f, -kLongest, kLongest);
    m.moveSpeed = f.Number("moveSpeed", 0.f, 0.f, kFastest);
    const Pause p = ReadPause(f, path, "fixMoveDelay", "moveDelayValue", "randomMoveDelay", "minMoveDelay", "maxMoveDelay");
    m.fixMoveDelay = p.fix;
    m.moveDelayValue = p.value;
    m.randomMoveDelay = p.random;
    m.minMoveDelay = p.min;
    m.maxMoveDelay = p.max;
    // Must follow the copying of the pause fields above, since HasPause is asked of the record
    // itself. Without this refusal an author could write a pause that a single slide has no loop
    // to use.
    if (m.movementStyle == Move::MovementStyle::onlyOnce && m.HasPause())
        throw MoverFieldError("'" + path + "' pauses, but only an inLoop slide pauses");
    // Called last, when the style and the other fields already hold what was read.
    m.OnMovementStyleChange();
    return m;
}

// Reads one turn, with the same pause handling as a slide but three styles. Names and aliases
// refer to track axes until MrsToWorldAxes runs.
game::RotationProperties ReadRotation(const json& j, const std::string& path) {
    const Fields f(j, path, {"rotateTowards", "rotationStyle", "rotationSpeed", "rotationTime", "rotationAngle",
                             "fixRotationDelay", "rotationDelayValue", "randomRotationDelay", "minRotationDelay",
                             "maxRotationDelay", "isStyleChanged", "isFixOrRandomRotation", "isLoop"});
    Turn r;
    r.rotateTowards = f.Choice("rotateTowards", Turn::RotationDirection::none,
                               {{"none", Turn::RotationDirection::none}, {"xAxis", Turn::RotationDirection::xAxis},
                                {"yAxis", Turn::RotationDirection::yAxis}, {"zAxis", Turn::RotationDirection::zAxis},
                                {"across", Turn::RotationDirection::xAxis}, {"up", Turn::RotationDirection::yAxis},
                                {"along", Turn::RotationDirection::zAxis}});
    r.rotationStyle = f.Choice("rotationStyle", Turn::RotationStyle::onlyOnce,
                               {{"onlyOnce", Turn::RotationStyle::onlyOnce}, {"inLoop", Turn::RotationStyle::inLoop},
                                {"pingPong", Turn::RotationStyle::pingPong}});
    // Speed and angle may both be negative, as either can carry the sense of the turn;
    // MrsToWorldAxes therefore flips both when an axis is reversed.
    r.rotationSpeed = f.Number("rotationSpeed", 0.f, -kWidestTurn, kWidestTurn);
    r.rotationTime = f.Number("rotationTime", 0.f, 0.f, kLongestPause);
    r.rotationAngle = f.Number("rotationAngle", 0.f, -kWidestTurn, kWidestTurn);
    const Pause p = ReadPause(f, path, "fixRotationDelay", "rotationDelayValue", "randomRotationDelay", "minRotationDelay",
                              "maxRotationDelay");
    r.fixRotationDelay = p.fix;
    r.rotationDelayValue = p.value;
    r.randomRotationDelay = p.random;
    r.minRotationDelay = p.min;
    r.maxRotationDelay = p.max;
    if (r.rotationStyle == Turn::RotationStyle::onlyOnce && r.HasPause())
        throw MoverFieldError("'" + path + "' pauses, but only an inLoop or pingPong turn pauses");
    // rotationTime falls back to 0, so an inLoop turn with a pause has to state it. A pingPong
    // turn with a pause does not come under this rule.
    if (r.rotationStyle == Turn::RotationStyle::inLoop && r.HasPause() && !(r.rotationTime > 0.f))
        throw MoverFieldError("'" + path + ".rotationTime' must be above 0 for a spin that pauses");
    r.OnRotationStyleChange();
    return r;
}

// Reads one scaling. Unlike a slide or a turn, its value has no sign to reverse, so a change of
// heading can only rename the axis.
game::ScaleProperties ReadScale(const json& j, const std::string& path) {
    const Fields f(j, path, {"scaleTo", "scaleStyle", "scaleValue", "scaleTime", "fixScaleDelay", "scaleDelay",
                             "randomScaleDelay", "minScaleDelay", "maxScaleDelay", "isPingPong"});
    Grow s;
    s.scaleTo = f.Choice("scaleTo", Grow::ScaleState::none,
                         {{"none", Grow::ScaleState::none}, {"xAxis", Grow::ScaleState::xAxis},
                          {"yAxis", Grow::ScaleState::yAxis}, {"zAxis", Grow::ScaleState::zAxis},
                          {"xyzAxis", Grow::ScaleState::xyzAxis}, {"across", Grow::ScaleState::xAxis},
                          {"up", Grow::ScaleState::yAxis}, {"along", Grow::ScaleState::zAxis}});
    s.scaleStyle = f.Choice("scaleStyle", Grow::ScaleStyle::onlyOnce,
                            {{"onlyOnce", Grow::ScaleStyle::onlyOnce}, {"pingPong", Grow::ScaleStyle::pingPong}});
    // The lower bounds of the value and the time sit above 0, so neither a piece shrunk to nothing
    // nor a change that takes no time can be written. Both fall back to 1.
    s.scaleValue = f.Number("scaleValue", 1.f, 0.05f, 20.f);
    s.scaleTime = f.Number("scaleTime", 1.f, 0.05f, kLongestPause);
    const Pause p = ReadPause(f, path, "fixScaleDelay", "scaleDelay", "randomScaleDelay", "minScaleDelay", "maxScaleDelay");
    s.fixScaleDelay = p.fix;
    s.scaleDelay = p.value;
    s.randomScaleDelay = p.random;
    s.minScaleDelay = p.min;
    s.maxScaleDelay = p.max;
    if (s.scaleStyle == Grow::ScaleStyle::onlyOnce && s.HasPause())
        throw MoverFieldError("'" + path + "' pauses, but only a pingPong scale pauses");
    s.OnScaleStyleChange();
    return s;
}

// Each of the three sections is optional, and one left out keeps the defaults of its record. Full
// paths are passed down because a nested section does not know its parent.
void ReadMrs(const json& j, Mover& m) {
    const Fields f(j, "MRS_Manager", {"movementProps", "rotationProps", "scaleProps"});
    if (f.Has("movementProps")) m.movementProps = ReadMovement(j["movementProps"], "MRS_Manager.movementProps");
    if (f.Has("rotationProps")) m.rotationProps = ReadRotation(j["rotationProps"], "MRS_Manager.rotationProps");
    if (f.Has("scaleProps")) m.scaleProps = ReadScale(j["scaleProps"], "MRS_Manager.scaleProps");
}

// movingObject goes to the caller's variable and not into m: the number read here counts pieces of
// this step, while Mover::movingObject is an index into the level's pieces and stays -1.
void ReadShuttle(const json& j, Mover& m, int& movingObject) {
    const Fields f(j, "MovementManager", {"moveTowards", "movementStyle", "moveDistance", "moveSpeed", "canStop",
                                          "isAttatched", "movingObject", "rotateTowards", "rotationStyle",
                                          "rotationSpeed", "rotationAngle"});
    ShuttleFields& s = m.shuttle;
    using game::MovementState, game::MovementStyle, game::RotationDirection, game::RotationStyle;
    s.moveTowards = f.Choice("moveTowards", MovementState::none,
                             {{"none", MovementState::none}, {"upDown", MovementState::upDown},
                              {"leftRight", MovementState::leftRight}, {"backForth", MovementState::backForth},
                              {"across", MovementState::leftRight}, {"along", MovementState::backForth}});
    s.movementStyle = f.Choice("movementStyle", MovementStyle::onlyOnce,
                               {{"onlyOnce", MovementStyle::onlyOnce}, {"inLoop", MovementStyle::inLoop}});
    s.moveDistance = f.Number("moveDistance", 0.f, -kLongest, kLongest);
    s.moveSpeed = f.Number("moveSpeed", 0.f, 0.f, kFastest);
    s.canStop = f.Flag("canStop");
    s.isAttatched = f.Flag("isAttatched");
    // -1, 'no follower', can only come from the fallback; a written -1 lies outside 0 to 63 and is
    // refused.
    movingObject = static_cast<int>(f.Number("movingObject", -1.f, 0.f, 63.f));
    // The cast above would cut 2.5 down to 2 and point at a wrong piece, so the JSON type is
    // checked too. This also refuses 2.0, as it is not stored as an integer.
    if (f.Has("movingObject") && !j["movingObject"].is_number_integer())
        throw MoverFieldError("'MovementManager.movingObject' must be the number of a piece of this step, from 0");
    s.rotateTowards = f.Choice("rotateTowards", RotationDirection::none,
                               {{"none", RotationDirection::none}, {"xAxis", RotationDirection::xAxis},
                                {"yAxis", RotationDirection::yAxis}, {"zAxis", RotationDirection::zAxis},
                                {"across", RotationDirection::xAxis}, {"up", RotationDirection::yAxis},
                                {"along", RotationDirection::zAxis}});
    s.rotationStyle = f.Choice("rotationStyle", RotationStyle::onlyOnce,
                               {{"onlyOnce", RotationStyle::onlyOnce}, {"inLoop", RotationStyle::inLoop},
                                {"pingPong", RotationStyle::pingPong}});
    s.rotationSpeed = f.Number("rotationSpeed", 0.f, -kWidestTurn, kWidestTurn);
    s.rotationAngle = f.Number("rotationAngle", 0.f, -kWidestTurn, kWidestTurn);
}

// Reads the target and the mode switches, then refuses a slide whose target would leave it at its
// start.
void ReadHurdle(const json& j, Mover& m) {
    const Fields f(j, "HurdleMovements", {"targetPos", "moveSpeed", "moveUpDown", "moveLeftRight", "moveForwardBackward",
                                          "moveUpDownForward", "rotateDoor"});
    HurdleFields& h = m.hurdle;
    h.targetPos = f.Vector("targetPos", Vec3{0.f}, -kLongest, kLongest);
    // One bound serves slides and doors alike, which is why it is the turning limit and not
    // kFastest.
    h.moveSpeed = f.Number("moveSpeed", 0.f, 0.f, kWidestTurn);
    h.moveUpDown = f.Flag("moveUpDown");
    h.moveLeftRight = f.Flag("moveLeftRight");
    h.moveForwardBackward = f.Flag("moveForwardBackward");
    h.moveUpDownForward = f.Flag("moveUpDownForward");
    h.rotateDoor = f.Flag("rotateDoor");
    if (!(h.moveUpDown || h.moveLeftRight || h.moveForwardBackward || h.moveUpDownForward || h.rotateDoor))
        throw MoverFieldError("'HurdleMovements' needs one of moveUpDown, moveLeftRight, moveForwardBackward, "
                              "moveUpDownForward, rotateDoor");
    // A shuttle turns back when the coordinate it watches reaches the target's, and the hurdle
    // starts at its place: a target level with it there turns it back every frame, so it never
    // leaves (up-and-forward watches the along coordinate, so a rise alone goes nowhere).
    struct Watched { bool on; int axis; const char* mode; const char* name; };
    // The list stands in the order in which the modes take precedence, with axis 0 across, 1 up
    // and 2 along. With moveUpDown a targetPos of [0, 2, 0] passes, since entry 1 is 2; with
    // moveUpDownForward the same target is refused, since entry 2 is 0. rotateDoor is not listed,
    // so a door alone needs no targetPos.
    for (const Watched& w : {Watched{h.moveUpDown, 1, "moveUpDown", "up"}, Watched{h.moveLeftRight, 0, "moveLeftRight", "across"},
                             Watched{h.moveForwardBackward, 2, "moveForwardBackward", "along"},
                             Watched{h.moveUpDownForward, 2, "moveUpDownForward", "along"}}) {
        if (!w.on) continue;
        if (h.targetPos[w.axis] == 0.f)
            throw MoverFieldError("'HurdleMovements." + std::string(w.mode) + "' turns back where its 'targetPos' " + w.name +
                                  " equals its start, so 'targetPos' must move it " + w.name + " the track");
        break;   // the first mode set is the one it runs
    }
}

// The axis takes only X, Y or Z, or their numbers; the track words that other components accept
// are not aliases here.
void ReadRotator(const json& j, Mover& m) {
    const Fields f(j, "ObjectRotator", {"initialValue", "RotateAxis", "RotarSpeed"});
    m.rotator.initialValue = f.Number("initialValue", 0.f, -360.f, 360.f);
    m.rotator.RotateAxis = f.Choice("RotateAxis", game::ObjectRotator::Axis::X,
                                    {{"X", game::ObjectRotator::Axis::X}, {"Y", game::ObjectRotator::Axis::Y},
                                     {"Z", game::ObjectRotator::Axis::Z}});
    m.rotator.RotarSpeed = f.Number("RotarSpeed", 0.f, -kWidestTurn, kWidestTurn);
}

// Holds only the timing. Which animation plays depends on the piece's name, which ReadMoverPiece
// checks after this returns.
void ReadAnimation(const json& j, Mover& m) {
    const Fields f(j, "AnimationManager", {"changeSpeed", "animSpeed", "initialDelay", "delayValue"});
    m.animation.changeSpeed = f.Flag("changeSpeed");
    m.animation.animSpeed = f.Number("animSpeed", 1.f, 0.f, 10.f);
    m.animation.initialDelay = f.Flag("initialDelay");
    m.animation.delayValue = f.Number("delayValue", 0.f, 0.f, kLongestPause);
}

// Maps each component's key to its kind. A new component needs an entry here, its key in the list
// ReadMoverPiece gives to Fields, or it is refused as unknown, and a case in the switch there.
constexpr std::pair<const char*, MoverKind> kComponents[] = {
    {"AnimationManager", MoverKind::AnimationManager}, {"MRS_Manager", MoverKind::MRS_Manager},
    {"MovementManager", MoverKind::MovementManager},   {"HurdleMovements", MoverKind::HurdleMovements},
    {"Rotate", MoverKind::Rotate},                     {"ObjectRotator", MoverKind::ObjectRotator},
};

} // namespace

// The path is empty at this level, so errors name 'at' or 'size' directly. The caller supplies
// stepLength because it sets both the range and the default of 'at'.
MoverPiece ReadMoverPiece(const json& j, float stepLength) {
    const Fields f(j, "", {"piece", "name", "at", "across", "up", "size", "center", "AnimationManager", "MRS_Manager",
                           "MovementManager", "HurdleMovements", "Rotate", "ObjectRotator"});
    MoverPiece p;
    p.shape = f.Choice("piece", MoverShape::Hurdle,
                       {{"hurdle", MoverShape::Hurdle}, {"ground", MoverShape::Ground}, {"decoration", MoverShape::Decoration}});
    // Measured from the start of the step and kept within it; without the field the piece stands
    // halfway, so a step of 40 gives 20.
    p.at = f.Number("at", stepLength / 2.f, 0.f, stepLength);
    p.across = f.Number("across", 0.f, -12.f, 12.f);
    p.up = f.Number("up", 0.f, -5.f, 12.f);
    p.size = f.Vector("size", Vec3{1.f}, 0.05f, 30.f);
    p.center = f.Vector("center", Vec3{0.f}, -10.f, 10.f);

    int components = 0;
    // Every key is looked at, without stopping at the first match, so that two components are
    // counted as 2 and refused. Once the count is known to be 1, kind can only have come from that
    // one match.
    for (const auto& [key, kind] : kComponents)
        if (f.Has(key)) {
            ++components;
            p.mover.kind = kind;
        }
    if (components != 1)
        throw MoverFieldError("a moving piece carries exactly one of AnimationManager, MRS_Manager, MovementManager, "
                              "HurdleMovements, Rotate, ObjectRotator");
    // The lookups below rely on the count check: j is const, and indexing a const JSON object by a
    // missing key is not allowed, but here the key for this kind is known to exist.
    switch (p.mover.kind) {
        case MoverKind::AnimationManager: ReadAnimation(j["AnimationManager"], p.mover); break;
        case MoverKind::MRS_Manager: ReadMrs(j["MRS_Manager"], p.mover); break;
        case MoverKind::MovementManager: ReadShuttle(j["MovementManager"], p.mover, p.movingObject); break;
        case MoverKind::HurdleMovements: ReadHurdle(j["HurdleMovements"], p.mover); break;
        // Built only for its checks and then dropped. The list of known fields is empty, so
        // 'Rotate' must be an object with nothing in it.
        case MoverKind::Rotate: (void)Fields(j["Rotate"], "Rotate", {}); break;
        case MoverKind::ObjectRotator: ReadRotator(j["ObjectRotator"], p.mover); break;
    }

    // Read after the component, because the kind decides whether the name selects an animation or
    // is only a label with a default.
    const bool named = f.Has("name");
    if (named && !j["name"].is_string()) throw MoverFieldError("'name' must be text");
    p.name = named ? j["name"].get<std::string>() : "";
    if (p.mover.kind == MoverKind::AnimationManager) {
        // The animation is chosen by the name, whole and exact: a near miss would stand still.
        if (game::AnimationManager::StateFor(p.name).empty())
            throw MoverFieldError("'name' \"" + p.name + "\" plays no animation; use RigthLeft, BackForth, Pendulum, "
                                  "RotatingPendulum, MoveConesToSides, MoveConesToMiddle, HayBaleRL, HayBaleLR, BarDoor or Sack");
    } else if (p.name.empty()) {
        // A missing or empty name gets a default that depends on the shape.
        p.name = p.shape == MoverShape::Ground ? "MovingTrack" : p.shape == MoverShape::Hurdle ? "Hurdle" : "Decoration";
    }
    return p;
}

// The remainder is taken twice because % keeps the sign in C++: -1 gives -1, then 3, the same as
// three turns to the right. At heading 1 along becomes +x and across becomes -z, so {2, 0, 5}
// turns into {5, 0, -2}.
Vec3 TrackToWorld(const Vec3& v, int heading) {
    switch (((heading % 4) + 4) % 4) {
        case 1: return {v.z, v.y, -v.x};
        case 2: return {-v.x, v.y, -v.z};
        case 3: return {-v.z, v.y, v.x};
        default: return v;
    }
}

// A size has no direction, so only the swap of across and along matters and nothing is negated:
// {2, 1, 6} becomes {6, 1, 2} at heading 1 or 3. Testing for 'not even' also holds for negative
// headings, where % 2 gives -1.
Vec3 TrackSizeToWorld(const Vec3& size, int heading) {
    return heading % 2 == 0 ? size : Vec3{size.z, size.y, size.x};
}

// Apply it once per mover: the result is stored in the same fields, so a second call would turn it
// again. Vertical slides, turns about y and uniform scaling are left alone, as a heading turns
// about the vertical axis.
void MrsToWorldAxes(Mover& mover, int heading) {
    // Each track axis lands on one world axis, perhaps reversed; distances and angles about a
    // reversed axis change sign.
    const auto world = [heading](int trackAxis, float& sign) {
        // Sends a unit vector along the track axis through TrackToWorld and looks where it lands,
        // so the axis mapping is kept in that one function. The component left non-zero gives the
        // world axis, and its value, 1 or -1, the sign. A zero that was negated still compares
        // equal to 0 and is passed over.
        Vec3 unit{0.f};
        unit[trackAxis] = 1.f;
        const Vec3 w = TrackToWorld(unit, heading);
        for (int i = 0; i < 3; ++i)
            if (w[i] != 0.f) {
                sign = w[i];
                return i;
            }
        sign = 1.f;
        return trackAxis;
    };
    float sign = 1.f;
    auto& m = mover.movementProps;
    if (m.moveTowards == Move::MovementState::leftRight || m.moveTowards == Move::MovementState::backForth) {
        // At heading 1 a leftRight slide of 3 lands on z with sign -1 and becomes backForth with
        // distance -3; a backForth slide of 3 lands on x with sign 1 and becomes leftRight with 3.
        const int axis = world(m.moveTowards == Move::MovementState::leftRight ? 0 : 2, sign);
        m.moveTowards = axis == 0 ? Move::MovementState::leftRight : Move::MovementState::backForth;
        m.moveDistance *= sign;
    }
    auto& r = mover.rotationProps;
    if (r.rotateTowards == Turn::RotationDirection::xAxis || r.rotateTowards == Turn::RotationDirection::zAxis) {
        // At heading 1 a turn of 90 about the track's x axis becomes -90 about the world's z axis.
        // The speed changes sign along with the angle, so the two keep agreeing.
        const int axis = world(r.rotateTowards == Turn::RotationDirection::xAxis ? 0 : 2, sign);
        r.rotateTowards = axis == 0 ? Turn::RotationDirection::xAxis : Turn::RotationDirection::zAxis;
        r.rotationAngle *= sign;
        r.rotationSpeed *= sign;
    }
    auto& s = mover.scaleProps;
    // Only odd headings exchange x and z; a half turn merely reverses them, which makes no
    // difference to a scale.
    if (heading % 2 != 0) {
        // The else matters: with two separate ifs, an xAxis just changed to zAxis would be changed
        // straight back.
        if (s.scaleTo == Grow::ScaleState::xAxis) s.scaleTo = Grow::ScaleState::zAxis;
        else if (s.scaleTo == Grow::ScaleState::zAxis) s.scaleTo = Grow::ScaleState::xAxis;
    }
}

} // namespace content
