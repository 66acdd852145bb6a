// The wallet as the shipped screens show it: whoever pays or charges — the skin store, the coin
// packs, the sign-in, the wheel and its doubling, a coin picked up on the track — every coin
// label on screen reads the stored wallet by the end of the frame.
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/GameContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/progression/MainMenu.h"
#include "game/progression/WalletLabel.h"
#include "tests/game/progression/QuestFixture.h"

using engine::SceneObject;

namespace {

class WalletFiguresInTheMenu : public quest_tests::QuestFixture {
protected:
    WalletFiguresInTheMenu() {
        Store().SetInt(std::string(game::Strings::totalCoins), 5700);
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow("MainMenu");
        Frame();
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* canvas = GetEngine().Find("MenuCanvas");
        SceneObject* o = canvas ? canvas->FindChild(path) : nullptr;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void Click(const std::string& path) { ASSERT_TRUE(Find(path).GetComponent<engine::Button>()->Press()) << path; }
    static void Video(const std::string& code) {
        auto& answer = game::VelaSDKInterface::Instance().OnRewardVideo;
        ASSERT_TRUE(answer) << "no video was asked for";
        answer(code);
    }
    game::MainMenu& Menu() { return *GetEngine().FindObjectOfType<game::MainMenu>(); }
    int Wallet() { return Store().GetInt(std::string(game::Strings::totalCoins)); }

    // The menu's coin labels that show: the main page's (over the coins panel too) and the store's.
    void ExpectShownLabelsReadTheWallet(const std::string& after) {
        RunSeconds(game::WalletLabel::kCountSeconds);   // a gain counts up on the labels
        const std::string wallet = std::to_string(Wallet());
        for (const engine::Text* label : {Menu().totalCoins2.Get(), Menu().totalCoins.Get()})
            if (label->GetObject().ActiveInHierarchy()) {
                EXPECT_EQ(label->GetText(), wallet) << label->GetObject().Name() << ", after " << after;
            }
    }

    static constexpr const char* kSignIn = "DailyRewards/SignInPanel";
};

TEST_F(WalletFiguresInTheMenu, EveryPaymentAndChargeShowsOnBothCoinLabels) {
    struct Step {
        const char* name;
        std::function<void()> act;
        int change;   // coins the step moves the wallet by
    };
    int prize = 0;
    const Step steps[] = {
        {"the sign-in's day 1", [&] { Click(std::string(kSignIn) + "/Box/Claim"); Click(std::string(kSignIn) + "/PanelReward/Box/Close");
                                     Click(std::string(kSignIn) + "/Box/Close"); }, 200},
        {"buying skin 5 in the store", [&] { Click("UiManager/StoreBtn"); Menu().BuyItem(5); Menu().BuyWithCoins(); Click("StorePanel/Close"); },
         -2500},
        {"a coin pack", [&] { Click("UiManager/CoinsBtn"); Menu().BuyCoins(1); Menu().BackToStore(); }, 1500},
        {"a video coin pack", [&] { Click("UiManager/CoinsBtn"); RunSeconds(1.0); Click("CoinsPanel/VideoPack1"); Video("1"); Menu().BackToStore(); }, 500},
        {"the wheel", [&] { Click("UiManager/WheelBtn"); Frame(); Click("WheelPanel/Box/Spin"); RunSeconds(4.0);
                           prize = std::stoi(Find("WheelPanel/PrizePanel/Box/Amount").GetComponent<engine::Text>()->GetText()); }, 0},
        {"the wheel's doubling", [&] { Click("WheelPanel/PrizePanel/Box/DoubleCoins"); Video("1"); Click("WheelPanel/PrizePanel/Box/Close");
                                      Click("WheelPanel/Box/Close"); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = Wallet();
        step.act();
        if (step.change != 0) {
            EXPECT_EQ(Wallet(), before + step.change) << step.name;
        }
        ExpectShownLabelsReadTheWallet(step.name);
        Click("UiManager/StoreBtn");
        ExpectShownLabelsReadTheWallet(std::string(step.name) + ", in the store");
        Click("StorePanel/Close");
        ExpectShownLabelsReadTheWallet(std::string(step.name) + ", back on the main page");
    }
    EXPECT_EQ(Wallet(), 5700 + 200 - 2500 + 1500 + 500 + 2 * prize);
}

} // namespace
