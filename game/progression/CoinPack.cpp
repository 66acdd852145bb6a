/*
 * Runs one coin-pack button from click to payout. A click asks for a rewarded video, and a watched
 * one pays and refreshes the progress text. Pack 1 adds coins and announces ShowTimer on the event
 * bus, while packs 2 to 4 leave the counting to GameTool. OnClientEventHandler locks or unlocks
 * the button when an event carries its Index.
 */
#include "game/progression/CoinPack.h"

#include <string>
#include <variant>

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/progression/GameTool.h"

namespace game {

void CoinPack::Start() {
    subscription.Subscribe(this, {ClientEventType::ButtonClick, ClientEventType::ShowTimer});
    engine::Handle<CoinPack> self = *this;
    if (engine::Button* button = GetObject().GetComponent<engine::Button>())
        button->AddListener(engine::Bind(self, &CoinPack::OnClickVideo));
}

void CoinPack::OnDestroy() { subscription.Reset(); }

void CoinPack::OnEnable() {
    SetInteractable(true);
    if (ObjTimer) ObjTimer->SetActive(false);
    ShowProgress();
}

void CoinPack::SetInteractable(bool value) {
    if (engine::Button* button = GetObject().GetComponent<engine::Button>()) button->SetInteractable(value);
}

void CoinPack::ShowProgress() {
    if (!ReliveTxt) return;
    switch (Index) {
    case 2: ReliveTxt->SetText("[" + std::to_string(GameTool::GetCoinPack1Times()) + "/2]"); break;
    case 3: ReliveTxt->SetText("[" + std::to_string(GameTool::GetCoinPack2Times()) + "/3]"); break;
    case 4: ReliveTxt->SetText("[" + std::to_string(GameTool::GetCoinPack3Times()) + "/5]"); break;
    // Pack 1 has no series to count, so its text stays as it is.
    default: break;
    }
}

void CoinPack::OnClickVideo() { video.Ask(engine::Handle<CoinPack>(*this), &CoinPack::OnVideoWatched); }

void CoinPack::OnVideoWatched() {
    // Paying comes first so that the text shows the count after this video.
    Pay();
    ShowProgress();
}

void CoinPack::Pay() {
    switch (Index) {
    case 1:
        GameTool::AddCoin(kSingleVideoCoins);
        // This pack listens for the event too: its own Index travels as the first parameter, so
        // the handler finds a match and locks the button.
        EventManager::Instance().DispatchClientEvent(ClientEventType::ShowTimer, {Index});
        break;
    case 2: GameTool::RefeshCoinPack1Times(); break;
    case 3: GameTool::RefeshCoinPack2Times(); break;
    case 4: GameTool::RefeshCoinPack3Times(); break;
    default: break;
    }
}

void CoinPack::OnClientEventHandler(ClientEventType type, const EventParams& param) {
    if (param.empty()) return;
    // get_if gives null when the first parameter is not an int, so an event of another shape is
    // passed over.
    const int* pack = std::get_if<int>(&param.front());
    if (!pack || *pack != Index) return;
    if (type == ClientEventType::ShowTimer) {
        SetInteractable(false);
        if (ObjTimer) ObjTimer->SetActive(true);
    } else if (type == ClientEventType::ButtonClick) {
        SetInteractable(true);
    }
}

} // namespace game
