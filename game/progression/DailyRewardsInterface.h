// DailyRewardsInterface: the sign-in panel — the day entries, the claim (doubled for a
// rewarded video when the toggle is on), the prize pop-up and the countdown to the next day.
// It sits on the tracker's object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/ListenerList.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/RewardedVideo.h"

namespace engine { class ScrollRect; }

namespace game {

class DailyRewards;
class DailyRewardUI;

class DailyRewardsInterface : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::SceneObject> canvas;              // the panel
    engine::ObjectTemplate dailyRewardPrefab;                // one day entry, with a DailyRewardUI
    engine::Handle<engine::SceneObject> dailyRewardsGroup;   // holds the entries
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::SceneObject> panelReward;         // the prize pop-up
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Image> imageReward;
    engine::Handle<engine::Button> buttonCloseReward;
    engine::Handle<engine::Button> buttonClaim;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::Button> buttonCloseWindow;
    engine::Handle<engine::Text> textTimeDue;
    bool isDebug = false;                                    // shows panelDebug
    engine::Handle<engine::SceneObject> panelDebug;
    engine::Handle<engine::Button> buttonAdvanceDay;         // the debug buttons, where the scene has them
    engine::Handle<engine::Button> buttonAdvanceHour;
    engine::Handle<engine::Button> buttonReset;
    engine::Handle<engine::Button> buttonReloadScene;

    // State
    bool readyToClaim = false;
    std::vector<engine::Handle<DailyRewardUI>> dailyRewardsUI;   // made at start, day 1 first
    engine::Handle<DailyRewards> dailyRewards;

    // The tracker's handlers
    void OnClaimPrize(std::int32_t day);   // pays the day's prize
    void OnInitialize(bool error, const std::string& errorMessage);

    // Showing
    void UpdateUI();
    void CheckTimeDifference();
    void SnapToReward();

    // Buttons
    void OnClickClaim();   // with the toggle on, "1" from the video claims the day, doubled

    // Engine hooks
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Claim();
    void CreateEntries();
    void WireButtons();
    void WireDebugButtons();
    void AdvanceDebugTime(std::int64_t ticks);
    void ShowPanel();
    [[nodiscard]] std::string PrizeText(std::int32_t amount, const std::string& unit) const;
    engine::Routine Countdown();

    engine::ListenerId claimListener = 0;
    engine::ListenerId initializeListener = 0;
    RewardedVideo video;
};

} // namespace game
