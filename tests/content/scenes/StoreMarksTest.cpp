// The skin store tells its coats apart at a glance: the one worn is framed and ticked, one owned
// offers its choice, one the wallet reaches shows its price in gold by a coin, one beyond it a
// greyed price by a lock — and a wallet that moves while the store is open moves the marks.
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/progression/MainMenu.h"
#include "game/progression/StoreItemMark.h"
#include "tests/game/progression/QuestFixture.h"

namespace {

using State = game::StoreItemMark::State;

class StoreMarks : public quest_tests::QuestFixture {
protected:
    StoreMarks() {
        content::RegisterScenes(GetEngine());
        // Skins 1 and 3 bought, 1 worn, and coins for skin 2 (1000) but not skin 4 (2000).
        Store().SetInt(std::string(game::StoredKeys::itemPrefix) + "1", 1);
        Store().SetInt(std::string(game::StoredKeys::itemPrefix) + "3", 1);
        Store().SetInt(game::Strings::selectedIndex, 0);
        Store().SetInt(game::Strings::totalCoins, 1200);
        GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
        Frame();
        EXPECT_TRUE(GetEngine().Find("StoreBtn")->GetComponent<engine::Button>()->Press());
        Frame();
    }
    engine::SceneObject& Item(int n) { return *GetEngine().Find("Item" + std::to_string(n)); }
    bool Shows(int n, const char* path) {
        const engine::SceneObject* o = Item(n).FindChild(path);
        return o && o->ActiveInHierarchy();
    }
    glm::vec4 PriceInk(int n) { return Item(n).FindChild("Buy/Caption")->GetComponent<engine::Text>()->Color(); }
};

TEST_F(StoreMarks, EachOfTheFourStatesHasItsOwnMark) {
    struct Case {
        int item;
        State state;
        bool frame, coin, lock;
        const char* button;   // the one button the coat offers
    };
    const Case cases[] = {
        {1, State::Selected, true, false, false, "Selected"},
        {3, State::Owned, false, false, false, "Select"},
        {2, State::Affordable, false, true, false, "Buy"},
        {4, State::TooDear, false, false, true, "Buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Item(c.item).GetComponent<game::StoreItemMark>()->Shown(), c.state);
        EXPECT_EQ(Shows(c.item, "WornFrame"), c.frame);
        EXPECT_EQ(Shows(c.item, "WornTick"), c.frame);
        EXPECT_EQ(Shows(c.item, "Buy/Coin"), c.coin);
        EXPECT_EQ(Shows(c.item, "Buy/Lock"), c.lock);
        for (const char* button : {"Buy", "Select", "Selected"}) EXPECT_EQ(Shows(c.item, button), std::string(button) == c.button) << button;
    }
    // A price within reach reads in gold, one beyond it in grey.
    EXPECT_GT(PriceInk(2).r, 0.9f);
    EXPECT_LT(PriceInk(2).b, 0.2f);
    EXPECT_NEAR(PriceInk(4).r, PriceInk(4).b, 0.1f);
}

TEST_F(StoreMarks, AWalletThatMovesWhileTheStoreIsOpenMovesTheMarks) {
    Store().SetInt(game::Strings::totalCoins, 2000);   // as a pick-up or a pack writes it, telling no screen
    Frame();
    EXPECT_EQ(Item(4).GetComponent<game::StoreItemMark>()->Shown(), State::Affordable);
    EXPECT_TRUE(Shows(4, "Buy/Coin"));
    EXPECT_FALSE(Shows(4, "Buy/Lock"));

    // Buying skin 2 leaves 1000 coins: skin 4 is beyond reach again, and skin 2 is owned.
    game::MainMenu& menu = *GetEngine().FindObjectOfType<game::MainMenu>();
    menu.BuyItem(2);
    menu.BuyWithCoins();
    Frame();
    EXPECT_EQ(Item(2).GetComponent<game::StoreItemMark>()->Shown(), State::Owned);
    EXPECT_EQ(Item(4).GetComponent<game::StoreItemMark>()->Shown(), State::TooDear);
}

} // namespace
