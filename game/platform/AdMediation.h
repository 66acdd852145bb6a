// AdMediation: the outside ad mediation service — a single instance that may be absent. The one
// we ship answers every availability question with yes and performs nothing; the channel SDK
// behind the ad facade carries the real advertising. Callers test Instance() and skip when empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class AdMediation : public engine::Component {
public:
    // The live instance, or nullptr when the scene has none.
    [[nodiscard]] static AdMediation* Instance();

    // Requests (placement numbers as the scenes give them)
    void LoadRewardedVideo(int placement);
    void ShowBanner(int placement);
    void HideBanner();
    void ShowInterstitial(int placement);
    [[nodiscard]] bool IsRewardedVideoAvailable(int placement) const;

    // Settings and links
    bool hideAds = false;
    std::string rateUsLink;      // opened by the menu's rate-us button
    std::string moreGamesLink;

    // What was asked of it, in order ("ShowBanner 3" ...), for tests and tools.
    [[nodiscard]] const std::vector<std::string>& Requests() const { return requests; }

    // Engine hooks
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::string> requests;
};

} // namespace game
