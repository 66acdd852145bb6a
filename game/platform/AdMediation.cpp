/*
 * Holds the live service in one process-wide handle that Awake sets, and turns load, show and hide
 * requests into lines appended to a list without performing them.
 */
#include "game/platform/AdMediation.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/process/ProcessState.h"

namespace game {

namespace {
engine::Handle<AdMediation>& Current() {
    // Built on first use, so code running during static initialisation can reach it in any order.
    static engine::Handle<AdMediation> current;
    return current;
}

const engine::ProcessState::Registrar kProcessState(
    {.name = "AdMediation",
     .rank = engine::ProcessState::kServices + 12,
     .reset = [] { Current().Reset(); },
     .describe = []() -> std::string { return Current() ? "a service" : "no service"; }});
} // namespace

AdMediation* AdMediation::Instance() { return Current().Get(); }

void AdMediation::Awake() { Current() = *this; }

void AdMediation::OnDestroy() {
    // If a second instance woke later, the handle points to that one, and destroying the first
    // must leave it in place.
    if (Current().Get() == this) Current().Reset();
}

void AdMediation::LoadRewardedVideo(int placement) { requests.push_back("LoadRewardedVideo " + std::to_string(placement)); }
void AdMediation::ShowBanner(int placement) { requests.push_back("ShowBanner " + std::to_string(placement)); }
void AdMediation::HideBanner() { requests.push_back("HideBanner"); }
void AdMediation::ShowInterstitial(int placement) { requests.push_back("ShowInterstitial " + std::to_string(placement)); }
bool AdMediation::IsRewardedVideoAvailable(int) const { return true; }

} // namespace game
