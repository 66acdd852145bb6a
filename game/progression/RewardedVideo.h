// RewardedVideo: a panel's request for a rewarded video — the answer "1" runs the panel's
// reward once; any other answer, a second answer, or one after the request was dropped or the
// panel has gone does nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKInterface.h"

namespace game {

class RewardedVideo {
public:
    // Puts the handler in the bridge's slot (replacing any other) and asks for the video.
    template <typename T>
    void Ask(engine::Handle<T> target, void (T::*onWatched)()) {
        auto open = std::make_shared<bool>(true);
        pending = open;
        VelaSDKInterface::Instance().OnRewardVideo = [watched = engine::Bind(target, onWatched), open](const std::string& code) {
            if (!*open) return;
            *open = false;
            if (code == "1") watched();
        };
        SDKManager::Instance().ShowReward();
    }

    // The answer to the request in flight, if any, will be ignored.
    void Drop() {
        if (pending) *pending = false;
        pending.reset();
    }

    [[nodiscard]] bool Pending() const { return pending && *pending; }

private:
    std::shared_ptr<bool> pending;   // shared with the handler in the slot; false once answered
};

} // namespace game
