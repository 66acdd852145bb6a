// RewardPanel: the level-up reward panel — a claim, or a claim doubled by a rewarded video
// when its toggle is on.
//
// The panel hears neither ShowADSign nor HidenADSign: both are sent while it is still hidden,
// before it has ever woken, and a skin's claim pays coins like any other reward, so its video
// doubling stays on offer for every reward type.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

class RewardPanel : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::SceneObject> ObjAD;          // the video part of the panel
    engine::Handle<engine::SceneObject> ObjNormalTxt;   // caption of a normal claim
    engine::Handle<engine::SceneObject> ObjADTxt;       // caption of a video claim
    engine::Handle<engine::SceneObject> ObjSign;        // the toggle's tick
    engine::Handle<engine::Button> BtnToggle;
    engine::Handle<engine::Button> BtnReward;

    // Toggle: setting it also sets GameTool::isSelected.
    [[nodiscard]] bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);

    // Buttons
    void OnClickToggle();
    void OnClickReward();

    // Video: the rewarded video's result; only "1" doubles the claim.
    void OnRewardVideo(const std::string& code);

    // Engine hooks
    void OnEnable() override;
    void Start() override;

private:
    void ShowState(bool selected);
    void ShowPaid(bool paid);

    bool isSelected = false;
};

} // namespace game
