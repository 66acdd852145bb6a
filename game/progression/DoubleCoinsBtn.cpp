/*
 * Pays a second time whatever amount the reward label shows, so that text is the only record of
 * the prize here. A click asks for a video, and its callback parses the label, adds the coins to
 * the wallet, rewrites the texts and hides the object. Each enabling drops a request left over
 * from an earlier showing.
 */
#include "game/progression/DoubleCoinsBtn.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinMath.h"
#include "game/progression/GameTool.h"

namespace game {

void DoubleCoinsBtn::Start() {
    engine::Handle<DoubleCoinsBtn> self = *this;
    if (BtnDouble) BtnDouble->AddListener(engine::Bind(self, &DoubleCoinsBtn::OnClickDouble));
}

void DoubleCoinsBtn::OnEnable() { video.Drop(); }

void DoubleCoinsBtn::OnClickDouble() { video.Ask(engine::Handle<DoubleCoinsBtn>(*this), &DoubleCoinsBtn::OnVideoWatched); }

void DoubleCoinsBtn::OnVideoWatched() {
    const std::string text = TxtReward ? TxtReward->GetText() : std::string();
    std::int32_t coins = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
    // The whole text must be one number: "250" pays 250, while "250 coins", "+250" or an empty
    // label pays nothing.
    if (error != std::errc() || end != text.data() + text.size() || coins < 1) {
        engine::Log::Error(engine::Format("双倍金币: \"{0}\" 不是金币数，未发放", text));
        return;
    }
    GameTool::AddCoin(coins);
    // The prize on show is now twice what the first payment said.
    const std::int32_t doubled = AddCoinsSaturating(coins, coins);
    TxtReward->SetText(std::to_string(doubled));
    if (TxtPrize && !PrizeFormat.empty()) TxtPrize->SetText(engine::Format(PrizeFormat, doubled));
    GetObject().SetActive(false);
}

} // namespace game
