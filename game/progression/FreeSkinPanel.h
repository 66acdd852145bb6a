// FreeSkinPanel: the free-skin trial offer shown when a race scene starts — one skin the
// player does not own, worn for this race after a rewarded video; closing the panel starts
// the race in the player's own skin. Either way the race hears CanStart once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/RewardedVideo.h"

namespace engine { struct Sprite; }

namespace game {

class FreeSkinPanel : public engine::Component {
public:
    static constexpr float kCloseDelay = 2.f;   // game seconds before the close button shows

    // Scene data
    engine::Handle<engine::Button> Btn_Free;   // watch the video
    engine::Handle<engine::Button> BtnClose;   // decline
    engine::Handle<engine::Image> Img_Free;    // the offered skin
    std::vector<std::shared_ptr<const engine::Sprite>> SkinList;   // by 0-based skin index

    // State
    std::int32_t tempIndex = -1;   // 0-based index of the offered skin; -1 with nothing to offer

    // Buttons
    void OnClickFreeSkin();   // "1" from the video puts the offered skin on for this race
    void OnClosePanel();

    // Engine hooks
    void OnEnable() override;
    void Start() override;

private:
    void GetSkinSprite();
    void Close();
    void OnVideoWatched();
    engine::Routine ShowCloseLater();

    RewardedVideo video;
};

} // namespace game
