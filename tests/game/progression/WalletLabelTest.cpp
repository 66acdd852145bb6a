// The wallet's label: a gain counts up to exactly the stored figure and never past it, a charge
// shows at once, and a count-up the game runs on the same label has the last word.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"
#include "game/progression/WalletLabel.h"
#include "support/EngineFixture.h"

namespace {

class WalletLabels : public testing_support::EngineFixture {
protected:
    WalletLabels() {
        engine::SceneObject& o = GetEngine().CreateObject("Coins");
        label = &o.AddComponent<engine::Text>();
        o.AddComponent<game::WalletLabel>();
    }
    void SetWallet(std::int32_t coins) { GetEngine().Store().SetInt(game::Strings::totalCoins, coins); }
    [[nodiscard]] std::int64_t Shown() const { return std::stoll(label->GetText()); }
    // The figures shown frame by frame over that many seconds.
    std::vector<std::int64_t> Watch(double seconds) {
        std::vector<std::int64_t> seen;
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frame();
            seen.push_back(Shown());
        }
        return seen;
    }

    engine::Text* label = nullptr;
};

} // namespace

TEST_F(WalletLabels, AGainCountsUpToExactlyTheStoredFigureNeverShowingMore) {
    const struct { const char* what; std::int32_t from, to; } gains[] = {
        {"a day's prize", 5700, 5900},
        {"one coin", 10, 11},
        {"a pack at the top of the wallet", std::numeric_limits<std::int32_t>::max() - 600, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& gain : gains) {
        SCOPED_TRACE(gain.what);
        SetWallet(gain.from);
        Watch(game::WalletLabel::kCountSeconds + 0.05);
        ASSERT_EQ(Shown(), gain.from);
        SetWallet(gain.to);
        const std::vector<std::int64_t> seen = Watch(game::WalletLabel::kCountSeconds + 0.05);
        std::int64_t last = gain.from;
        for (const std::int64_t figure : seen) {
            EXPECT_GE(figure, last) << "the count went back";
            EXPECT_LE(figure, gain.to);
            last = figure;
        }
        EXPECT_EQ(seen.back(), gain.to);
        const std::int64_t halfway = seen[seen.size() / 3];
        if (gain.to - gain.from > 1) {
            EXPECT_TRUE(halfway > gain.from && halfway < gain.to) << "it jumped instead of counting: " << halfway;
        }
        EXPECT_EQ(seen[seen.size() - 5], gain.to) << "the count-up takes longer than it should";
    }
}

TEST_F(WalletLabels, AChargeShowsAtOnceEvenInTheMiddleOfACountUp) {
    SetWallet(1000);
    Frame();
    ASSERT_EQ(Shown(), 1000) << "a label shows the wallet as it first finds it, without counting";
    SetWallet(3000);
    Frames(5);
    ASSERT_GT(Shown(), 1000);
    SetWallet(500);
    Frame();
    EXPECT_EQ(Shown(), 500);
    // A gain over a count still on its way goes on from where the figure stood.
    SetWallet(1000);
    Frame();
    SetWallet(2000);
    Frames(5);
    const std::int64_t midway = Shown();
    SetWallet(2600);
    Frame();
    EXPECT_GE(Shown(), midway);
    Watch(game::WalletLabel::kCountSeconds);
    EXPECT_EQ(Shown(), 2600);
}

TEST_F(WalletLabels, ACountUpTheGameRunsOnTheSameLabelIsLeftToEndOnItsOwnFigure) {
    SetWallet(100);
    Frame();
    // The results pay into the wallet, then count their own way up on the label.
    SetWallet(160);
    Frames(3);
    for (const int figure : {100, 120, 140}) {
        label->SetText(std::to_string(figure));
        Frames(2);
        EXPECT_EQ(Shown(), figure) << "the wallet's label wrote over the results' count";
    }
    label->SetText("160");
    Watch(1.0);
    EXPECT_EQ(Shown(), 160);
    // The next change is the label's to show again.
    SetWallet(150);
    Frame();
    EXPECT_EQ(Shown(), 150);
    // A pack's pay written on the label at once, as the menu's handler does, counts up all the same.
    SetWallet(650);
    label->SetText("650");
    Frames(5);
    EXPECT_GT(Shown(), 150);
    EXPECT_LT(Shown(), 650);
    Watch(game::WalletLabel::kCountSeconds);
    EXPECT_EQ(Shown(), 650);
}
