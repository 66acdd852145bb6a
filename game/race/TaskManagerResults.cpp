// The results of a race: win or loss, the payout and level advance, the finishing animations,
// the score, the board, the coin count-up, the experience bar, the offer panel, achievements.
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Animations.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/progression/GPGSIds.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/QuestManager.h"
#include "game/race/TaskManager.h"

namespace game {

using engine::SceneObject;

namespace {

// These small helpers skip empty handles, so a scene that lacks a sound or label still runs
// through the whole results sequence.
void Play(const engine::Handle<engine::AudioSource>& s) { if (s) s->Play(); }
void Stop(const engine::Handle<engine::AudioSource>& s) { if (s) s->Stop(); }
void SetText(const engine::Handle<engine::Text>& label, const std::string& text) { if (label) label->SetText(text); }

void Animate(const engine::Handle<SceneObject>& horse, std::string_view state) {
    if (!horse) return;
    if (auto* animator = horse->GetComponent<engine::Animator>()) animator->Play(state);
}

// The badges are the children of the panel's first child, so that child must stay first in the
// scene. An index beyond the last badge is ignored.
void ShowBadge(const engine::Handle<SceneObject>& statsPanel, int index) {
    if (!statsPanel || statsPanel->ChildCount() == 0) return;
    SceneObject& badges = statsPanel->Child(0);
    if (index < badges.ChildCount()) badges.Child(index).SetActive(true);
}

// One material per skin, so this is also the highest number used when the item keys are walked
// from 1 upwards.
int SkinCount(const TaskManager& tm) { return static_cast<int>(tm.playerMaterials.size()); }

} // namespace

// Freezes the race and copies its figures to the board's labels, then leaves the timed part to
// ShowStatusAction.
void TaskManager::ShowStatus() {
    GameManager& gm = GameManager::Instance();
    // Ends the TimeManager loop, so the clock text copied below is the final one.
    gm.stopCountdown = true;
    Stop(gameplay_Sounds.bgSound);
    if (uI_Elements.levelSkipBtn) uI_Elements.levelSkipBtn->GetObject().SetActive(false);
    // Kept as a copy because the place is needed again seconds later, in CheckAchievements, after
    // several waits.
    playerPlace = gm.atPlace;
    SetText(uI_Elements.currentExpLvl, std::to_string(gm.currentExpLvl));
    SetText(uI_Elements.nextExpLvl, std::to_string(gm.nextExpLvl));
    if (uI_Elements.countDownTime) SetText(uI_Elements.finalTime, uI_Elements.countDownTime->GetText());
    if (uI_Elements.coinsPicked) SetText(uI_Elements.boardCoinsPicked, uI_Elements.coinsPicked->GetText());
    StartRoutine(ShowStatusAction());
}

// Runs the results on a fixed timetable: outcome and animations at once, the board after 3 s,
// experience and offers at 3.5 s, the interstitial at 4.5 s. currentLevel keeps the level just
// raced throughout, even after AdvanceLevel has stored the next one.
engine::Routine TaskManager::ShowStatusAction() {
    // Any place other than 1 is a loss, including the 0 that SetInitialValues puts in atPlace.
    const bool win = playerPlace == 1;

    // The outcome is settled while the horses celebrate; the board comes up after.
    bool showUnlockPanel = false;
    if (win) {
        CountWin();
        PayWinnings();
        showUnlockPanel = AdvanceLevel();
        CelebrateWin();
        AddRaceScore();
    } else {
        CountLoss();
        CelebrateOpponentWin();
    }
    co_await engine::WaitSeconds(3.f);

    ShowBoard(win, showUnlockPanel);
    co_await engine::WaitSeconds(0.5f);

    if (win) FillExperience();
    OfferPurchases();
    // One save, after the last of the steps above, covers the payout, the level, the unlock flag
    // and the score.
    GetEngine().Store().Save();
    CheckAchievements();
    co_await engine::WaitSeconds(1.f);

    ClosingInterstitial();
}

// Each result clears the opposite counter, so winCount and loseCount hold unbroken streaks.
// CheckAchievements depends on that for its consecutive wins and losses.
void TaskManager::CountWin() {
    GameManager& gm = GameManager::Instance();
    gm.winCount += 1;
    gm.loseCount = 0;
    // UpdateCrowns changes nothing on a tie, so the winner's crown is switched on here whatever it
    // showed last.
    if (playCrown) playCrown->SetActive(true);
    gm.levelComplete = true;
}

// Pays 20 coins per level number, so winning level 7 pays 140. The label shows the payout alone;
// the balance is counted up later by AddCoins.
void TaskManager::PayWinnings() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    const int earned = currentLevel * 20;
    SetText(uI_Elements.earnedCoins, std::to_string(earned));
    // Read before the new balance is stored, because AddCoins counts from this value up to
    // gm.totalCoins. Read afterwards, both would be equal and the count-up would have no steps.
    getCoins = store.GetInt(Strings::totalCoins);
    gm.totalCoins = AddCoinsSaturating(gm.totalCoins, earned);
    store.SetInt(Strings::totalCoins, gm.totalCoins);
}

// Returns true only for the win that unlocks winter mode, which makes ShowBoard open the unlock
// panel as well.
bool TaskManager::AdvanceLevel() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    const std::string_view levelKey = gm.isSnowMode ? Strings::snowLevel : Strings::gameLevel;
    if (currentLevel < totalLevelCount) {
        // loadLevel counts from 0 while the stored level counts from 1. After a win on level 7,
        // loadLevel goes from 6 to 7 and the key receives 8.
        gm.loadLevel += 1;
        store.SetInt(levelKey, currentLevel + 1);
        // The earliest win that can unlock the mode is on level 9 of the normal set. The stored
        // flag keeps the panel from coming up again on later wins.
        if (!gm.isSnowMode && store.GetInt(Strings::winterModeUnlocked) == 0 && currentLevel > 8) {
            store.SetInt(Strings::winterModeUnlocked, 1);
            return true;
        }
    } else {
        // The key is compared first because a debug race can play the last level while the key
        // holds another; that saved level is then left alone.
        if (store.GetInt(levelKey) == totalLevelCount) store.SetInt(levelKey, 1);   // the set starts over
        gm.loadLevel = 0;
    }
    return false;
}

void TaskManager::CelebrateWin() {
    Play(gameplay_Sounds.victory_SFX);
    // One draw steers both choices: 2 changes the opponents' animation, 3 changes the player's,
    // and any other value leaves both on their first variant. The two alternatives therefore never
    // appear together.
    const int r = GetEngine().Random().Range(1, 4);
    Animate(AIPlayer1, r == 2 ? Animations::loseAnim2 : Animations::loseAnim1);
    Animate(AIPlayer2, r == 2 ? Animations::loseAnim2 : Animations::loseAnim1);
    Animate(myPlayer, r == 3 ? Animations::finalAnim3 : Animations::finalAnim1);
}

// A faster run on a higher level earns more: level 4 in 80 s gives 100 / 80 * 50 * 4 = 250 points,
// and level 1 in 70 s gives 71.4, counted as 71.
void TaskManager::AddRaceScore() {
    // A race with no time on the clock scores nothing; its zero seconds would otherwise be the
    // divisor below.
    const bool timed = totalMinutes > 0.f || totalSeconds > 0.f;
    if (!timed || currentLevel == 0) return;
    engine::SettingsStore& store = GetEngine().Store();
    // Single precision in this order, truncated toward zero, as the score has always been counted.
    const float points = 100.f / (totalMinutes * 60.f + totalSeconds) * 50.f * static_cast<float>(currentLevel);
    // The points are added to the stored score, so the leaderboard receives the running total and
    // not the result of this race.
    playerPoints = store.GetInt(Strings::playerScore) + static_cast<int>(points);
    store.SetInt(Strings::playerScore, playerPoints);
    if (GPG_Manager* gpg = GPG_Manager::Instance()) gpg->AddScoreToLeaderBorad(GPGSIds::leaderboard_player_score, playerPoints);
}

void TaskManager::CountLoss() {
    GameManager& gm = GameManager::Instance();
    gm.winCount = 0;
    gm.loseCount += 1;
}

void TaskManager::CelebrateOpponentWin() {
    Play(gameplay_Sounds.defeat_SFX);
    const int r = GetEngine().Random().Range(1, 3);
    // Anything but a clear match with AIPlayer1, an empty winnerHorse included, is handled as a
    // win for the second opponent.
    const bool firstWon = winnerHorse && AIPlayer1 && winnerHorse.Get() == AIPlayer1.Get();
    const engine::Handle<SceneObject>& crown = firstWon ? AICrown1 : AICrown2;
    const engine::Handle<SceneObject>& other = firstWon ? AIPlayer2 : AIPlayer1;
    // The draw only picks which losing animation the player and the beaten opponent share; the
    // winner plays finalAnim1 in both branches.
    if (r == 2) {
        if (crown) crown->SetActive(true);
        Animate(other, Animations::loseAnim2);
        Animate(winnerHorse, Animations::finalAnim1);
        Animate(myPlayer, Animations::loseAnim2);
    } else {
        Animate(myPlayer, Animations::loseAnim1);
        Animate(winnerHorse, Animations::finalAnim1);
        if (crown) crown->SetActive(true);
        Animate(other, Animations::loseAnim1);
    }
}

// Opens the board and ranks the horses for either outcome. Only a win starts the coin count-up,
// because only PayWinnings sets the starting balance that AddCoins needs.
void TaskManager::ShowBoard(bool win, bool showUnlockPanel) {
    if (uI_Elements.statsPanel) uI_Elements.statsPanel->SetActive(true);
    if (showUnlockPanel && uI_Elements.modeUnlockPanel) uI_Elements.modeUnlockPanel->SetActive(true);
    CheckRanks();
    resultsShown = true;
    if (win) {
        CheckVideo();
        for (int badge : {0, 1, 6}) ShowBadge(uI_Elements.statsPanel, badge);
        // Emptied here because FillExpBar, started half a second later, adds to whatever the bar
        // already shows.
        if (uI_Elements.expFillBar) uI_Elements.expFillBar->SetFillAmount(0.f);
        StartRoutine(AddCoins());
    } else {
        for (int badge : {2, 5}) ShowBadge(uI_Elements.statsPanel, badge);
        SetText(uI_Elements.earnedCoins, "0");
    }
}

void TaskManager::FillExperience() {
    if (questManager) questManager->GetExp();
    StartRoutine(FillExpBar());
}

// Considers the panel only when loadLevel is even. That is so after winning an even level, since
// AdvanceLevel has raised it, and after losing an odd one: a win on level 4 leaves 4, a loss on
// level 4 leaves 3.
void TaskManager::OfferPurchases() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    if (gm.loadLevel % 2 != 0 || !uI_Elements.purchasePanel) return;
    // The draw decides whether the panel opens: 0 needs a skin still to buy, 1 to 4 need nothing
    // more, 5 needs ads still switched on, and other values open nothing.
    const int a = GetEngine().Random().Range(0, uI_Elements.purchasePanel->ChildCount() - 1);
    int notOwned = 0;
    for (int n = 1; n <= SkinCount(*this); ++n) {
        const std::string key = StoredKeys::ItemKey(n);
        // Only a key that exists and holds 0 counts as not owned; an item whose key was never
        // written is passed over.
        if (store.HasKey(key) && store.GetInt(key) == 0) ++notOwned;
    }
    const bool adsOn = store.HasKey(StoredKeys::noAdds) && store.GetInt(StoredKeys::noAdds) == 0;
    if (((a == 0 && notOwned > 0) || (a >= 1 && a <= 4) || (a == 5 && adsOn)) && !gm.openingChest) {
        uI_Elements.purchasePanel->SetActive(true);
        // Whatever number was drawn, child 1 is the one switched on; the draw does not select the
        // offer.
        if (uI_Elements.purchasePanel->ChildCount() > 1) uI_Elements.purchasePanel->Child(1).SetActive(true);
        engine::Log::Info("弹出金币获取面板");
    }
}

// Closes both a race and a free-mode run. A nonzero noAdds entry or a chest being opened holds the
// ad back.
void TaskManager::ClosingInterstitial() {
    if (GetEngine().Store().GetInt(StoredKeys::noAdds) != 0 || GameManager::Instance().openingChest) return;
    if (AdMediation* ads = AdMediation::Instance()) ads->ShowInterstitial(sequenceIndex);
}

// Started by ReSpawn when the hearts have run out. It pays nothing and ranks nobody: the stats
// panel opens after 2 s and the interstitial follows a second later.
engine::Routine TaskManager::ShowFreeModeStats() {
    Stop(gameplay_Sounds.bgSound);
    Play(gameplay_Sounds.defeat_SFX);
    if (uI_Elements.levelSkipBtn) uI_Elements.levelSkipBtn->GetObject().SetActive(false);
    co_await engine::WaitSeconds(2.f);
    if (uI_Elements.freeModeStatsPanel) uI_Elements.freeModeStatsPanel->SetActive(true);
    resultsShown = true;
    co_await engine::WaitSeconds(1.f);
    ClosingInterstitial();
}

// Counts the label from the old balance to the new one. Differences of 20 or more take exactly 20
// steps, about 0.8 s whatever the amount: 130 coins go up by 6 per step to 120, and the last 10
// follow at the end. Smaller gains go up one coin at a time.
engine::Routine TaskManager::AddCoins() {
    GameManager& gm = GameManager::Instance();
    const int d = gm.totalCoins - getCoins;
    int steps, perStep, rest;
    if (d >= 20 || d <= -20) {
        steps = 20;
        perStep = d / 20;
        rest = d % 20;
    } else {
        steps = d;
        perStep = 1;
        rest = 0;
    }
    Play(gameplay_Sounds.coin_SFX);
    for (int i = 0; i < steps; ++i) {
        getCoins += perStep;
        SetText(uI_Elements.totalCoins, std::to_string(getCoins));
        co_await engine::WaitRealtime(0.04f);
    }
    // Integer division drops the remainder, so it is added here and the label ends on the exact
    // balance. The remainder has the same sign as the difference, which makes this work for a
    // falling balance too.
    getCoins += rest;
    SetText(uI_Elements.totalCoins, std::to_string(getCoins));
    Stop(gameplay_Sounds.coin_SFX);
}

// Adds fillAmount to the bar in 60 equal parts.
engine::Routine TaskManager::FillExpBar() {
    // The same number serves as the amount per step and as the seconds between steps, so the bar
    // always fills at one unit per second: a fillAmount of 0.6 gives 60 steps of 0.01 and takes
    // 0.6 s.
    const float step = GameManager::Instance().fillAmount / 60.f;
    co_await engine::WaitRealtime(step);
    for (int i = 1; i <= 60; ++i) {
        if (uI_Elements.expFillBar) uI_Elements.expFillBar->SetFillAmount(uI_Elements.expFillBar->FillAmount() + step);
        // The last step needs no wait after it, which together with the one before the loop makes
        // 60 waits.
        if (i < 60) co_await engine::WaitRealtime(step);
    }
}

// Pays the winnings a second time. It relies on AdvanceLevel having stored the next level, so
// level - 1 is the one just won: after level 7 the key holds 8, another 140 coins are added and
// the label shows 280.
void TaskManager::DoubleUpCoins() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    Play(gameplay_Sounds.purchase_SFX);
    const int level = store.GetInt(gm.isSnowMode ? Strings::snowLevel : Strings::gameLevel);
    gm.totalCoins = AddCoinsSaturating(store.GetInt(Strings::totalCoins), 20 * (level - 1));
    SetText(uI_Elements.earnedCoins, std::to_string(40 * (level - 1)));
    SetText(uI_Elements.totalCoins, std::to_string(gm.totalCoins));
    store.SetInt(Strings::totalCoins, gm.totalCoins);
    // Hidden after use, so the same win cannot be doubled again from this button.
    if (uI_Elements.rewardedCoinsBtn) uI_Elements.rewardedCoinsBtn->GetObject().SetActive(false);
    store.Save();
}

// The 3 is the number Start passes to LoadRewardedVideo, and KillStatus asks with it too; the
// three have to agree. With no video ready the button is left as it was.
void TaskManager::CheckVideo() {
    AdMediation* ads = AdMediation::Instance();
    if (ads && ads->IsRewardedVideoAvailable(3) && uI_Elements.rewardedCoinsBtn)
        uI_Elements.rewardedCoinsBtn->GetObject().SetActive(true);
}

// Runs after the payout and the level advance, so the stored coins already include this win. Marks
// tied to one moment are compared for equality, while totals use at least, so a total that jumps
// over a mark still unlocks it.
void TaskManager::CheckAchievements() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    const int coins = store.GetInt(Strings::totalCoins);
    questInProgress = store.GetFloat(Strings::questInProgress);
    GPG_Manager* gpg = GPG_Manager::Instance();
    if (!gpg) return;
    const bool won = playerPlace == 1;
    auto unlock = [&](std::string_view id) { gpg->UnlockAchievement(std::string(id)); };

    // Levels 1 and 2 are run without opponents, so level 3 is the first on which another horse can
    // be beaten.
    if (won && currentLevel == 3) unlock(GPGSIds::achievement_got_first_win);
    if (won) {
        const struct { float level; std::string_view id; } experience[] = {
            {6, GPGSIds::achievement_gained_level_5_experience},   {11, GPGSIds::achievement_gained_level_10_experience},
            {16, GPGSIds::achievement_gained_level_15_experience}, {21, GPGSIds::achievement_gained_level_20_experience},
            {26, GPGSIds::achievement_gained_level_25_experience}, {31, GPGSIds::achievement_gained_level_30_experience}};
        for (const auto& e : experience)
            if (questInProgress == e.level) unlock(e.id);
        // Each entry holds the level before the one its achievement names, because winning level 4
        // is what opens level 5.
        const struct { int level; std::string_view id; } reached[] = {
            {4, GPGSIds::achievement_level_5_reached},   {9, GPGSIds::achievement_level_10_reached},
            {19, GPGSIds::achievement_level_20_reached}, {29, GPGSIds::achievement_level_30_reached},
            {39, GPGSIds::achievement_level_40_reached}, {49, GPGSIds::achievement_level_50_reached},
            {59, GPGSIds::achievement_level_60_reached}, {69, GPGSIds::achievement_level_70_reached},
            {79, GPGSIds::achievement_level_80_reached}, {89, GPGSIds::achievement_level_90_reached},
            {99, GPGSIds::achievement_level_100_reached}};
        for (const auto& e : reached)
            if (currentLevel == e.level) unlock(e.id);
        const struct { int wins; std::string_view id; } streaks[] = {{3, GPGSIds::achievement_3_consecutive_wins},
                                                                     {5, GPGSIds::achievement_5_consecutive_wins},
                                                                     {10, GPGSIds::achievement_10_consecutive_wins}};
        // Compared for equality, so a streak of 4 unlocks nothing new; CountLoss sets the count
        // back to 0.
        for (const auto& e : streaks)
            if (gm.winCount == e.wins) unlock(e.id);
    }
    const struct { int losses; std::string_view id; } losses[] = {{3, GPGSIds::achievement_lost_3_consecutive_races},
                                                                  {5, GPGSIds::achievement_the_rock},
                                                                  {10, GPGSIds::achievement_i_dont_know_what_i_am_doing}};
    // Needs no test for a loss, because CountWin has cleared loseCount after a win and 0 matches
    // no entry.
    for (const auto& e : losses)
        if (gm.loseCount == e.losses) unlock(e.id);

    if (store.GetInt(StoredKeys::ItemKey(1)) == 1) unlock(GPGSIds::achievement_first_skin_unlocked);
    int owned = 0;
    for (int n = 1; n <= SkinCount(*this); ++n)
        if (store.GetInt(StoredKeys::ItemKey(n)) == 1) ++owned;
    const struct { int count; std::string_view id; } skins[] = {
        {5, GPGSIds::achievement_5_skins_unlocked},   {10, GPGSIds::achievement_10_skins_unlocked},
        {15, GPGSIds::achievement_15_skins_unlocked}, {20, GPGSIds::achievement_20_skins_unlocked},
        {25, GPGSIds::achievement_25_skins_unlocked}, {30, GPGSIds::achievement_30_skins_unlocked}};
    // With 12 skins owned, both the 5 and the 10 mark are unlocked.
    for (const auto& e : skins)
        if (owned >= e.count) unlock(e.id);
    const struct { int coins; std::string_view id; } wallet[] = {
        {2000, GPGSIds::achievement_2000_coins_earned},   {5000, GPGSIds::achievement_5000_coins_earned},
        {10000, GPGSIds::achievement_10000_coins_earned}, {15000, GPGSIds::achievement_15000_coins_earned},
        {20000, GPGSIds::achievement_20000_coins_earned}, {25000, GPGSIds::achievement_25000_coins_earned},
        {30000, GPGSIds::achievement_30000_coins_earned}, {35000, GPGSIds::achievement_35000_coins_earned},
        {40000, GPGSIds::achievement_40000_coins_earned}, {50000, GPGSIds::achievement_50000_coins_earned}};
    // Measures the balance held now, not everything ever earned, so coins spent before reaching a
    // mark do not count towards it.
    for (const auto& e : wallet)
        if (coins >= e.coins) unlock(e.id);
}

} // namespace game
