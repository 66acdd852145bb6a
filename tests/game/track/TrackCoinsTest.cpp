// Track coins and the rainbow: a taken coin hides until the horse is 15 units away, only the
// player's horse hides coins, a hidden coin pays nothing, the rainbow fills anew at each showing.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/track/CoinEnabler.h"
#include "game/track/RainBow.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

class TrackCoins : public testing_support::EngineFixture {
protected:
    TrackCoins() {
        coinVolume = &GetEngine().CreateObject("Coin");
        coinVolume->SetTag("Coin");
        coinVolume->GetTransform().SetPosition({0.f, 0.6f, 0.f});
        coin = &coinVolume->CreateChild("CoinMesh");
        enabler = &coinVolume->AddComponent<game::CoinEnabler>();
        player = &GetEngine().CreateObject("Player");
        player->SetTag("Player");
        opponent = &GetEngine().CreateObject("Agent1");
        opponent->SetTag("AI");
        Frame();
    }
    void PlaceAt(SceneObject& horse, float z) { horse.GetTransform().SetPosition({0.f, 0.6f, z}); }

    SceneObject* coinVolume = nullptr;
    SceneObject* coin = nullptr;
    SceneObject* player = nullptr;
    SceneObject* opponent = nullptr;
    game::CoinEnabler* enabler = nullptr;
};

TEST_F(TrackCoins, TheCoinHidesAtOnceAndShowsAgainAtExactlyFifteenUnits) {
    EXPECT_TRUE(enabler->Pays(*player));
    enabler->OnTriggerEnter(*player);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(enabler->Pays(*player));   // its own entry, heard in the same frame, still pays
    PlaceAt(*player, 14.9f);
    Frame();
    EXPECT_FALSE(coin->ActiveSelf());
    enabler->OnTriggerEnter(*player);       // back in before leaving: nothing
    EXPECT_FALSE(enabler->Pays(*player));   // and a hidden coin pays nothing
    PlaceAt(*player, 15.f);
    Frame();
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(enabler->isEntered);
    EXPECT_TRUE(enabler->Pays(*player));
}

TEST_F(TrackCoins, OpponentsNeverHideCoins) {
    enabler->OnTriggerEnter(*opponent);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(enabler->isEntered);
    EXPECT_TRUE(enabler->Pays(*player));
}

TEST_F(TrackCoins, TheRainbowFillsOverOneSecondFromEmptyAtEachShowing) {
    SceneObject* shown = nullptr;
    engine::Image* picture = nullptr;
    {
        engine::Engine::BuildBatch build(GetEngine());   // wakes once its field is set, as a scene does
        shown = &GetEngine().CreateObject("RainBow");
        picture = &shown->AddComponent<engine::Image>();
        picture->SetFilled(true);
        shown->AddComponent<game::RainBow>().rainBow = *picture;
    }
    SceneObject& bow = *shown;
    engine::Image& image = *picture;
    const double step = game::RainBow::kFillStepSeconds;   // frames as long as its waits
    RunSeconds(0.5, step);
    EXPECT_NEAR(image.FillAmount(), 0.48f, 0.05f);
    RunSeconds(0.55, step);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.f);
    bow.SetActive(false);
    bow.SetActive(true);
    EXPECT_EQ(image.FillAmount(), 0.f);
    RunSeconds(0.2, step);
    EXPECT_LT(image.FillAmount(), 0.25f);
}

} // namespace
