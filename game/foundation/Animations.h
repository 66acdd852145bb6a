// Animations: the animator state names the horses and the obstacles play.
#pragma once

#include <string_view>

namespace game {

// Holds only compile-time constants, so no instance is needed. The text on the right is the
// state's name; the constant's own name may differ from it, so search for both before renaming
// either.
class Animations {
public:
    // Horses
    static constexpr std::string_view idleAnim = "Idle";
    // Here the two differ: the constant says run, the state is Sprint.
    static constexpr std::string_view runAnim = "Sprint";
    static constexpr std::string_view deathAnim = "Death";   // reserved: never played
    static constexpr std::string_view finalAnim1 = "FinalAnim1";
    // Has the same text as finalAnim1, so comparing state names cannot tell the two apart.
    static constexpr std::string_view finalAnim2 = "FinalAnim1";   // no state name ends in 2
    static constexpr std::string_view finalAnim3 = "FinalAnim3";
    static constexpr std::string_view loseAnim1 = "LoseAnim1";
    static constexpr std::string_view loseAnim2 = "LoseAnim2";
    static constexpr std::string_view jumpAnim = "Jump";
    static constexpr std::string_view edgeFall = "EdgeFall";   // reserved: never played

    // Obstacles
    static constexpr std::string_view rightLeftAnim = "RightLeftAnim";
    static constexpr std::string_view backForthAnim = "BackForthAnim";
    static constexpr std::string_view pendulumLeftRightAnim = "PendulumLeftRightAnim";
    static constexpr std::string_view pendulumRotationAnim = "PendulumRotationAnim";
    // The cone constants are named unlike their states too: coneSideAnim plays MoveConesToSides,
    // coneMiddleAnim plays MoveConesToMiddle.
    static constexpr std::string_view coneSideAnim = "MoveConesToSides";
    static constexpr std::string_view coneMiddleAnim = "MoveConesToMiddle";
    static constexpr std::string_view hayBaleRL = "HayBaleRL";
    static constexpr std::string_view hayBaleLR = "HayBaleLR";
    static constexpr std::string_view barDoorAnimation = "BarDoorAnimation";
    static constexpr std::string_view sackAnim = "SackAnim";

    // Pop-ups
    static constexpr std::string_view plusOneAnim = "PlusOne";
};

} // namespace game
