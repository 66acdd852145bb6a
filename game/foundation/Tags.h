// Tags: the tags course objects carry; a horse decides what a contact means by them.
#pragma once

#include <string_view>

namespace game {

class Tags {
public:
    // Horses
    static constexpr std::string_view playerTag = "Player";
    static constexpr std::string_view AITag = "AI";

    // Course
    static constexpr std::string_view rotateLeftTag = "RotateLeft";
    static constexpr std::string_view rotateRightTag = "RotateRight";
    static constexpr std::string_view hurdleTag = "Hurdle";
    static constexpr std::string_view finishPointTag = "FinishPoint";
    static constexpr std::string_view jumpPointTag = "JumpPoint";
    static constexpr std::string_view deadPointTag = "DeadPoint";
    static constexpr std::string_view stopingPoint = "StopingPoint";
    static constexpr std::string_view canJumpTag = "CanJump";
    static constexpr std::string_view groundTag = "Ground";   // reserved: no contact tests it
    static constexpr std::string_view spawnPointTag = "SpawnPoint";
    static constexpr std::string_view movingTrackTag = "MovingTrack";
    static constexpr std::string_view deadTriggerTag = "DeadTrigger";
    static constexpr std::string_view bgMusicTag = "BgSound";   // reserved: no contact tests it
    static constexpr std::string_view camLookPointTag = "CamLookPoint";   // reserved: no contact tests it
    static constexpr std::string_view coinTag = "Coin";
};

} // namespace game
