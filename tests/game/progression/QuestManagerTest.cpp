// QuestManager: experience from won races, the levels it reaches, the rows' bars, the level-up
// sequence and the reward's claim.
#include <gmock/gmock.h>

#include <limits>

#include "engine/ui/RectTransform.h"
#include "tests/game/progression/QuestFixture.h"

using namespace game;
using namespace quest_tests;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Checks the experience ladder from a stored state to its visible result. A typical test starts a
// manager on given experience and level, reports wins through GetExp(), and then looks at the
// level, the row bars, the global display values and the store. Later tests close the level-up
// panel and dispatch claim events to follow a reward into the wallet. Where saving matters, a test
// restarts the engine, after which only what reached the disk is left.
class QuestLadder : public QuestFixture {};

TEST_F(QuestLadder, ExperienceAddsUpAndCarriesOverIntoTheNextLevels) {
    // Rows need 100, 200 and 300 on top of each other: levels 2, 3, 4 at 100, 300, 600.
    struct Case {
        const char* what;
        float storedExp, storedLevel, perWin;
        int wins;
        float exp, level;
        int currentExpLvl, nextExpLvl;
        float fillAmount;
        std::vector<float> fills;
    };
    // A total fills the rows in order. 250 takes 100 for the first row and leaves 150 of the
    // second's 200, hence 0.75; 350 fills two rows with 300 and leaves 50 of 300. At exactly 300
    // the global fill is 1, that of the row just completed, while the third row's own bar is still
    // 0.
    const Case cases[] = {
        {"one threshold", 0, 1, 250, 1, 250, 2, 2, 3, 0.75f, {1, 0.75f, 0}},
        {"two thresholds in one win", 0, 1, 300, 1, 300, 3, 3, 4, 1.f, {1, 1, 0}},
        {"the rest carries into the next row", 250, 2, 100, 1, 350, 3, 3, 4, 50.f / 300.f, {1, 1, 50.f / 300.f}},
        {"wins add up", 0, 1, 50, 3, 150, 2, 2, 3, 0.25f, {1, 0.25f, 0}},
        {"short of the first threshold", 0, 1, 50, 1, 50, 1, 1, 2, 0.5f, {0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty store and fresh global values, or the level reached in the one
        // before would carry over.
        FreshStart();
        // The win size goes in as expPerLevel, so several wins of 50 and one win of 300 run
        // through the same code.
        QuestManager& qm = Started(c.storedExp, c.storedLevel, 3, c.perWin);
        for (int i = 0; i < c.wins; ++i) qm.GetExp();
        EXPECT_FLOAT_EQ(qm.EXP, c.exp);
        EXPECT_FLOAT_EQ(qm.questInProgress, c.level);
        EXPECT_EQ(GM().currentExpLvl, c.currentExpLvl);
        EXPECT_EQ(GM().nextExpLvl, c.nextExpLvl);
        EXPECT_NEAR(GM().fillAmount, c.fillAmount, 1e-6f);
        EXPECT_THAT(Fills(qm), Pointwise(FloatNear(1e-6f), c.fills));
    }
}

TEST_F(QuestLadder, AtSceneStartTheBarsFillButTheLevelNeverRises) {
    // 250 would be enough for level 2, but the stored level is 1. Loading only draws the bars; the
    // level rises in GetExp(), so no panel opens and the stored level stays as it was.
    QuestManager& qm = Started(250, 1);
    EXPECT_THAT(Fills(qm), Pointwise(FloatNear(1e-6f), std::vector<float>{1, 0.75f, 0}));
    EXPECT_FLOAT_EQ(qm.questInProgress, 1.f);
    EXPECT_EQ(GM().currentExpLvl, 1);
    EXPECT_FALSE(qm.quest_UI.levelUpPanel->ActiveSelf());
    EXPECT_FALSE(GM().openingChest);
    EXPECT_FLOAT_EQ(Store().GetFloat("Quest_In_Progress"), 1.f);
}

// A requirement is shown as the shortest text that reads back as the same float.
TEST_F(QuestLadder, RequirementsReadAsTheShortestPlainNumber) {
    // The third row needs three times the multiplier. The last two cases guard the format:
    // 3000000000 is beyond a signed 32-bit integer, and the tiny values have to be written out
    // without an exponent.
    const struct { float multiplier; const char* first; const char* third; } cases[] = {
        {100.f, "100", "300"},
        {1.1f, "1.1", "3.3000002"},   // 3 x 1.1f is not 3.3f
        {0.5f, "0.5", "1.5"},
        {1e9f, "1000000000", "3000000000"},
        {2.5e-7f, "0.00000025", "0.00000075"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        FreshStart();
        QuestManager& qm = Build();
        // Set between Build() and the first frame, because the rows and their texts are made when
        // the manager starts.
        qm.expMultiplier = c.multiplier;
        Frame();
        ASSERT_EQ(qm.myQuests.size(), 3u);
        EXPECT_EQ(qm.myQuests[0]->requiredExp->GetText(), c.first);
        EXPECT_EQ(qm.myQuests[2]->requiredExp->GetText(), c.third);
    }
}

TEST_F(QuestLadder, TheStoredProgressIsReadOnlyASecondAfterTheSceneStarts) {
    Stored(250, 2);
    QuestManager& qm = Build();
    // Still short of one second, so the experience is at its initial 0; the next 0.2 s cross the
    // mark at 1.1 s in total.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(qm.EXP, 0.f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(qm.EXP, 250.f);
    EXPECT_FLOAT_EQ(qm.questInProgress, 2.f);
}

TEST_F(QuestLadder, RowsShowTheirLevelRewardAndRequirement) {
    QuestManager& qm = Started(100, 2);
    ASSERT_EQ(qm.myQuests.size(), 3u);
    EXPECT_EQ(qm.myQuests[0]->GetObject().Parent(), qm.questHolder.Get());
    // The first row stands for level 2, since level 1 is where everyone begins; so the row at
    // index 2 shows level 4, needs 3 x 100 and pays 30.
    EXPECT_EQ(qm.myQuests[2]->expLvl->GetText(), "等级 - 4");
    EXPECT_EQ(qm.myQuests[2]->requiredExp->GetText(), "300");
    EXPECT_EQ(qm.myQuests[2]->rewardAmount->GetText(), "30");
    // A reached row shows its reward unlocked; the others keep the locked icon.
    EXPECT_EQ(qm.myQuests[0]->rewardIcon->GetSprite()->name, "Unlocked");
    EXPECT_EQ(qm.myQuests[1]->rewardIcon->GetSprite()->name, "Locked");
}

TEST_F(QuestLadder, AWinStoresTheExperienceAndTheLevelGainedOnDisk) {
    QuestManager& qm = Started(250, 2);
    // 250 plus the default win of 100 makes 350, past the 300 needed for level 3.
    qm.GetExp();
    EXPECT_TRUE(log->Contains("获取经验"));
    Restart();   // only what was saved survives
    // The default of -1 can't be mistaken for a stored value, so a missing key fails the check
    // plainly.
    EXPECT_FLOAT_EQ(Store().GetFloat("Total_Experience", -1.f), 350.f);
    EXPECT_FLOAT_EQ(Store().GetFloat("Quest_In_Progress", -1.f), 3.f);
}

TEST_F(QuestLadder, TheLastLevelIsTheTopOfTheLadder) {
    QuestManager& qm = Started(550, 3);   // 50 short of level 4, the last of three rows
    qm.GetExp();
    EXPECT_FLOAT_EQ(qm.questInProgress, 4.f);
    EXPECT_EQ(GM().currentExpLvl, 3);
    EXPECT_EQ(GM().nextExpLvl, 4);
    // Cleared so that the log check at the end speaks only of the win made at the top of the
    // ladder.
    log->Clear();
    qm.GetExp();
    EXPECT_FLOAT_EQ(qm.EXP, 650.f);
    // After the second win the total stays at 650 and nothing waits to be written: a win at the
    // top level neither adds experience nor touches the store.
    EXPECT_EQ(Store().PendingChanges(), 0);
    Restart();
    EXPECT_FLOAT_EQ(Store().GetFloat("Total_Experience"), 650.f);
    EXPECT_FALSE(log->Contains("获取经验"));
}

TEST_F(QuestLadder, AStoreWithoutALevelStartsAtLevelOne) {
    // A negative level makes Stored() leave the key out, so the manager has to supply level 1
    // itself; one win of 100 then reaches level 2.
    QuestManager& qm = Started(0, -1);
    qm.GetExp();
    EXPECT_FLOAT_EQ(qm.questInProgress, 2.f);
    EXPECT_TRUE(qm.quest_UI.levelUpPanel->ActiveSelf());
}

TEST_F(QuestLadder, ALevelGainedOpensTheLevelUpPanelAndHoldsBackTheRaceOffers) {
    QuestManager& qm = Started(0, 1, 3, 300);
    qm.GetExp();   // levels 2 and 3 at once: the panel tells of the last
    EXPECT_TRUE(qm.quest_UI.levelUpPanel->ActiveSelf());
    EXPECT_EQ(qm.quest_UI.levelUp->GetText(), "3");
    // The panel names the last step only: from 2 to 3, although the win began at level 1.
    EXPECT_EQ(qm.quest_UI.fromLevel->GetText(), "2");
    EXPECT_EQ(qm.quest_UI.toLevel->GetText(), "3");
    EXPECT_TRUE(GM().openingChest);
}

TEST_F(QuestLadder, ClosingTheLevelUpPanelScrollsTheListAndShowsTheRewardHalfASecondLater) {
    QuestManager& qm = Started(250, 2);
    qm.GetExp();   // level 3
    qm.CloseLevelUpPanel();
    EXPECT_FALSE(qm.quest_UI.levelUpPanel->ActiveSelf());
    EXPECT_TRUE(qm.quest_UI.questPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(qm.rectTransform->AnchoredPosition().y, -250.f);
    // Level 3 belongs to the second row, whose reward is 20; the text and the unlocked icon are
    // already set while the reward panel is still hidden.
    EXPECT_EQ(qm.quest_UI.rewardInfo->GetText(), "您获得 20 金币");
    EXPECT_EQ(qm.quest_UI.rewardIcon->GetSprite()->name, "Unlocked");
    // The two waits straddle the half second: nothing is shown at 0.4 s, and the panel is open by
    // 0.6 s.
    RunSeconds(0.4);
    EXPECT_FALSE(qm.quest_UI.rewardPanel->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(qm.quest_UI.rewardPanel->ActiveSelf());
}

// Follows a reward from the moment it is announced to the moment it is paid. Opened() gives the
// usual starting point, a wallet of 1000 coins and level 2 just reached, so a test only has to
// choose the reward and send the claim.
class QuestRewards : public QuestFixture {
protected:
    // A ladder whose level 2 pays the given reward, reached and opened.
    QuestManager& Opened(QuestProperties reward) {
        Stored(0, 1);
        Store().SetInt("totalCoins", 1000);
        // The first row carries the reward under test, and the single win of 100 meets its need
        // exactly. The second row keeps level 2 from being the top of the ladder.
        QuestManager& qm = Build({reward, Coins(10)});
        RunSeconds(1.1);
        qm.GetExp();
        qm.CloseLevelUpPanel();
        return qm;
    }
    // Starts from a coin reward to get the icons, then sets the type and the skin number; the
    // number is 0 for tests that don't need it.
    static QuestProperties Of(QuestProperties::RewardType type, int amount, int skin = 0) {
        QuestProperties p = Coins(amount);
        p.rewardType = type;
        p.itemIndex = skin;
        return p;
    }
};

TEST_F(QuestRewards, EachTypeIsAnnouncedAndPaysItsAmountOnceWhetherClaimedOrDoubled) {
    using Type = QuestProperties::RewardType;
    struct Case {
        Type type;
        bool doubled;
        const char* info;
        ClientEventType sign;
        int paid;
    };
    // The payment depends only on the amount and on doubling, not on the type: 50 or 100 on top of
    // the 1000. The type decides the wording and whether the ad sign is shown or hidden.
    const Case cases[] = {
        {Type::Coins, false, "您获得 50 金币", ClientEventType::ShowADSign, 50},
        {Type::Coins, true, "您获得 50 金币", ClientEventType::ShowADSign, 100},
        {Type::Price, false, "您获得 50 现金", ClientEventType::ShowADSign, 50},
        {Type::Price, true, "您获得 50 现金", ClientEventType::ShowADSign, 100},
        {Type::Other, false, "您获得 50 皮肤", ClientEventType::HidenADSign, 50},
        {Type::Other, true, "您获得 50 皮肤", ClientEventType::HidenADSign, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.info) + (c.doubled ? " doubled" : ""));
        FreshStart();
        // Made after FreshStart(), so that it registers on the new state, and before Opened(),
        // because the sign event is sent while the reward is being opened.
        EventCounter events({ClientEventType::ShowADSign, ClientEventType::HidenADSign, ClientEventType::RefeshCoin});
        QuestManager& qm = Opened(Of(c.type, 50, 7));
        EXPECT_EQ(qm.quest_UI.rewardInfo->GetText(), c.info);
        EXPECT_EQ(events.Heard(c.sign), 1);
        EXPECT_EQ(events.Heard(ClientEventType::RefeshCoin), 0);   // nothing is paid before the claim

        const ClientEventType claim = c.doubled ? ClientEventType::DoubleClaim : ClientEventType::Claim;
        EventManager::Instance().DispatchClientEvent(claim);
        // Repeats the same claim and then sends a plain one. Neither may pay again, which the
        // single RefeshCoin event and the unchanged wallet confirm.
        EventManager::Instance().DispatchClientEvent(claim);
        EventManager::Instance().DispatchClientEvent(ClientEventType::Claim);
        EXPECT_EQ(Store().GetInt("totalCoins"), 1000 + c.paid);
        EXPECT_EQ(GM().totalCoins, 1000 + c.paid);
        EXPECT_EQ(events.Heard(ClientEventType::RefeshCoin), 1);
        EXPECT_EQ(qm.quest_UI.totalCoins->GetText(), std::to_string(1000 + c.paid));
        EXPECT_TRUE(log->Contains("领取的金币数量：" + std::to_string(c.paid)));
    }
}

TEST_F(QuestRewards, ADoubledClaimOnANearlyFullWalletStopsAtTheTopOnTheLabelToo) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Half the maximum plus 10 is 1073741833. Doubled, that is 2147483666, 19 more than an int can
    // hold, so the doubling has to be capped even before the wallet is added.
    QuestManager& qm = Opened(Of(QuestProperties::RewardType::Coins, kTop / 2 + 10));
    // Replaces the 1000 coins set by Opened() with a wallet only 100 short of the top, so the
    // addition has to be capped as well.
    Store().SetInt("totalCoins", kTop - 100);
    EventManager::Instance().DispatchClientEvent(ClientEventType::DoubleClaim);
    EXPECT_EQ(Store().GetInt("totalCoins"), kTop);
    EXPECT_EQ(GM().totalCoins, kTop);
    EXPECT_EQ(qm.quest_UI.totalCoins->GetText(), std::to_string(kTop));
    EXPECT_TRUE(log->Contains("领取的金币数量：" + std::to_string(kTop)));
}

TEST_F(QuestRewards, ASkinIsOwnedAtOnceAndCanBeEquipped) {
    QuestManager& qm = Opened(Of(QuestProperties::RewardType::Other, 1, 12));
    // Skin 12 is marked as owned and saved while the reward is being opened, before any claim. The
    // store key uses the number as given, but skinIndex is one lower, 11, because it counts from
    // 0.
    EXPECT_EQ(Store().GetInt("Item12"), 1);
    EXPECT_EQ(Store().PendingChanges(), 0);
    EXPECT_EQ(GM().skinIndex, 11);
    EXPECT_TRUE(qm.quest_UI.equipBtn->ActiveSelf());
    // Equipping writes the index counted from 0; the restart shows that the choice was saved and
    // not merely set.
    qm.EquipSkin();
    Restart();
    EXPECT_EQ(Store().GetInt("selectedIndex", -1), 11);
}

TEST_F(QuestRewards, ACoinRewardHidesTheEquipButtonAndOwnsNoSkin) {
    // The skin number 12 is filled in on purpose: for a coin reward it has to be ignored, so no
    // Item12 key may appear.
    QuestManager& qm = Opened(Of(QuestProperties::RewardType::Coins, 50, 12));
    EXPECT_FALSE(qm.quest_UI.equipBtn->ActiveSelf());
    EXPECT_FALSE(Store().HasKey("Item12"));
}

TEST_F(QuestRewards, AClaimBeforeAnyLevelIsReachedPaysNothing) {
    Stored(0, 1);
    QuestManager& qm = Build();
    RunSeconds(1.1);
    // Opens the quest list without any level gained, so no reward is waiting. Both claim events
    // must then leave the wallet at 0, the value read for a key that was never set.
    qm.OpenQuest();
    EventManager::Instance().DispatchClientEvent(ClientEventType::Claim);
    EventManager::Instance().DispatchClientEvent(ClientEventType::DoubleClaim);
    EXPECT_EQ(Store().GetInt("totalCoins"), 0);
}

TEST_F(QuestRewards, TheManagerStopsListeningWhenItsSceneGoes) {
    QuestManager& qm = Started(0, 1);
    // Exactly one registration is expected; a second one for the same manager would handle each
    // claim twice.
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::Claim), 1);
    GetEngine().Destroy(qm.GetObject());
    // Checked after a frame, to give the destroyed object time to go. A listener left behind would
    // be called on an object that no longer exists.
    Frame();
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::Claim), 0);
    EXPECT_EQ(EventManager::Instance().ListenerCount(ClientEventType::DoubleClaim), 0);
}

TEST_F(QuestRewards, TheSceneStartEndsATrialSkinLeftFromTheLastRace) {
    Store().SetInt("selectedIndex", 4);
    // The player's own choice, 4, is stored first and the trial of skin 9 begins on top of it.
    // Starting the race scene must end the trial, reset the remembered index to -1 and leave 4 as
    // the selection on disk.
    GameTool::ShowSelectSkin(9);
    Started(0, 1);
    EXPECT_FALSE(GameTool::isTrialInForce);
    EXPECT_EQ(GameTool::LastSelectSkinIndex, -1);
    Restart();
    EXPECT_EQ(Store().GetInt("selectedIndex"), 4);
}
