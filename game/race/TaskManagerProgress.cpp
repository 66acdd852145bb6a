// The race between set-up and finish: the start tap, the clock, crowns, respawns and the board.
#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "game/platform/AdMediation.h"
#include "game/platform/PlayTimeLimit.h"
#include "game/race/IRespawnable.h"
#include "game/race/TaskManager.h"

namespace game {

using engine::SceneObject;

namespace {

constexpr float kAbsentRowAlpha = 0.35f;   // opacity of a board row whose horse never ran

// A bar index past the list or an empty handle reads as 0, so callers treat a horse without a bar
// as one that has covered no ground.
float BarValue(const std::vector<engine::Handle<engine::Slider>>& bars, size_t i) {
    return i < bars.size() && bars[i] ? bars[i]->Value() : 0.f;
}

void Show(const engine::Handle<SceneObject>& o, bool visible) {
    if (o) o->SetActive(visible);
}

} // namespace

// Waits for the press that starts the race, then, while a race with opponents is running, moves
// the crowns each frame. The press counts only when no instruction is open and mCanStart, which
// Start clears, has been set.
void TaskManager::Update() {
    GameManager& gm = GameManager::Instance();
    // A minor whose play time is used up starts no race until the app restarts.
    if (GetEngine().Input().PointerPressedThisFrame() && !isDone && !isInstruction && mCanStart &&
        !PlayTimeLimit::IsUsedUp) {
        // Set before the routines start, so a second press cannot launch a second TimeManager,
        // which would count every second twice.
        isDone = true;
        StartRoutine(StartRunning());
        StartRoutine(TimeManager());
    }
    // startPlaying turns true only 0.1 s after the press, in StartRunning. Free mode has no
    // opponents to compare with, so it skips the crowns.
    if (!gm.startPlaying || gm.isFreeMode) return;
    UpdateCrowns();
}

// The smallest remaining distance takes the crown. With a course of 100 and bars at 40, 55 and 30,
// the remainders are 60, 45 and 70, so AICrown1 is shown and the other two are hidden.
void TaskManager::UpdateCrowns() {
    playerRemainingDistance = totalDistance - BarValue(sliderBar, 0);
    AI1RemainingDistance = totalDistance - BarValue(sliderBar, 1);
    AI2RemainingDistance = totalDistance - BarValue(sliderBar, 2);
    const float p = playerRemainingDistance, a1 = AI1RemainingDistance, a2 = AI2RemainingDistance;
    if (p < a2 && p < a1) {
        Show(playCrown, true);
        Show(AICrown1, false);
        Show(AICrown2, false);
    } else if (a1 < p && a1 < a2) {
        Show(playCrown, false);
        Show(AICrown1, true);
        Show(AICrown2, false);
    } else if (a2 < p && a2 < a1) {
        Show(playCrown, false);
        Show(AICrown1, false);
        Show(AICrown2, true);
    }
    // A tie for the lead leaves the crowns where they are.
}

// The prompt goes at once, but the race opens a tenth of a second later. The pause button comes up
// only after startPlaying is set, so it cannot be pressed before the race runs.
engine::Routine TaskManager::StartRunning() {
    Show(uI_Elements.tapToRun, false);
    co_await engine::WaitSeconds(0.1f);
    GameManager::Instance().startPlaying = true;
    if (uI_Elements.pauseBtn) uI_Elements.pauseBtn->GetObject().SetActive(true);
}

// Starts a further clock loop without looking for a running one. Call it only when the earlier
// loop has ended, since two loops would both add to totalSeconds.
void TaskManager::Timer() { StartRoutine(TimeManager()); }

// Runs until stopCountdown is set, which ShowStatus does at the finish. Only the state at the end
// of each tick matters: a pause that begins and ends within one second costs the clock nothing.
engine::Routine TaskManager::TimeManager() {
    // Real-time ticks, so the pause (time scale 0) skips them instead of stretching them.
    while (!GameManager::Instance().stopCountdown) {
        co_await engine::WaitRealtime(1.f);
        // stopCountdown is tested again because the race can end during the wait. The unfinished
        // second is then dropped, and the time on the label stays the one ShowStatus copied.
        if (!isPaused && !GameManager::Instance().stopCountdown) {
            totalSeconds += 1.f;
            SetTime();
        }
    }
}

// Expects totalSeconds to have just been advanced. Called with 0 seconds it would add a minute,
// because 0 also passes the test for a full minute.
void TaskManager::SetTime() {
    // The seconds grow by whole steps, which a float holds exactly at this size, so the comparison
    // with 0 is reliable: 59 becomes 60, the minute goes up and the seconds return to 0.
    if (std::fmod(totalSeconds, 60.f) == 0.f) {
        totalMinutes += 1.f;
        totalSeconds = 0.f;
    }
    _Minutes = std::to_string(static_cast<int>(totalMinutes));
    _Seconds = std::to_string(static_cast<int>(totalSeconds));
    // Only values under 10 take the leading _Zero, which keeps both halves of the clock at two
    // characters up to 99 minutes.
    if (totalMinutes < 10.f) _Minutes = _Zero + _Minutes;
    if (totalSeconds < 10.f) _Seconds = _Zero + _Seconds;
    levelTime = _Minutes + _Colon + _Seconds;
    if (uI_Elements.countDownTime) uI_Elements.countDownTime->SetText(levelTime);
}

// Decides whether a fallen horse comes back. In free mode every call costs a heart: from 3 hearts
// the first two falls respawn, hiding hearts 2 and 1, and the third hides heart 0 and ends the
// run.
void TaskManager::ReSpawn(SceneObject& obj, engine::Vec3 hurdlePos, SceneObject& regDoll) {
    bool endRun = false;
    if (GameManager::Instance().isFreeMode) {
        totalHearts -= 1;
        // Tested before the heart icons are touched, so Child is never asked for a negative index.
        if (totalHearts < 0) {
            endRun = true;
        } else if (uI_Elements.playerHearts && totalHearts < uI_Elements.playerHearts->ChildCount()) {
            uI_Elements.playerHearts->Child(totalHearts).SetActive(false);
        }
    }
    // Outside free mode the count is not lowered here, but it still has to be above 0 for the
    // horse to return.
    if (!endRun && totalHearts > 0) {
        StartRoutine(ReSpawnAction(obj, hurdlePos, regDoll));
        return;
    }
    // The free-mode run is over.
    if (uI_Elements.coinsPicked && uI_Elements.totalCollectedCoins)
        uI_Elements.totalCollectedCoins->SetText(uI_Elements.coinsPicked->GetText());
    obj.SetActive(false);
    StartRoutine(ShowFreeModeStats());
}

// The parameters are handles held by value because the routine outlives the call to ReSpawn.
// Either object may be gone after the delay, so both are checked again before use.
engine::Routine TaskManager::ReSpawnAction(engine::Handle<SceneObject> obj, engine::Vec3 spawnPoint,
                                           engine::Handle<SceneObject> regDoll) {
    if (obj) obj->SetActive(false);
    co_await engine::WaitSeconds(respawnDelay);
    // Comes before the early exit, so the doll is removed even when the horse itself no longer
    // exists.
    if (regDoll) GetEngine().Destroy(*regDoll);
    if (!obj) co_return;
    // Moved while still inactive, so the horse appears at the spawn point and not for a moment
    // where it fell.
    obj->GetTransform().SetPosition(spawnPoint);
    obj->SetActive(true);
    // Only the player's respawns count towards the level-skip offer; an opponent is just reset.
    if (obj->CompareTag(Tags::playerTag)) {
        if (auto* player = obj->GetComponent<IRespawnable>()) player->ResetVariables();
        KillStatus();
    } else if (obj->CompareTag(Tags::AITag)) {
        if (auto* ai = obj->GetComponent<IRespawnable>()) ai->ResetVariables();
    }
}

// From the fifth respawn on, every further one tries to offer the level skip. If no video is ready
// at the fifth, the sixth asks again.
void TaskManager::KillStatus() {
    killCount += 1;
    if (killCount < 5) return;
    AdMediation* ads = AdMediation::Instance();
    if (ads && ads->IsRewardedVideoAvailable(3) && uI_Elements.levelSkipBtn &&
        !uI_Elements.levelSkipBtn->GetObject().ActiveInHierarchy())
        uI_Elements.levelSkipBtn->GetObject().SetActive(true);
}

// The panel disappears at once, but isInstruction stays set for another half second. Without that
// delay the press that closes the panel could also pass the test in Update and start the race.
void TaskManager::CloseInstructionPanel() {
    Show(uI_Elements.instructionPanel, false);
    StartRoutine(InstructionIsClosing());
}

engine::Routine TaskManager::InstructionIsClosing() {
    co_await engine::WaitSeconds(0.5f);
    isInstruction = false;
}

// Fills the three places from the progress bars, highest value first. The player wins every tie:
// with bars at 50, 70 and 50, agent1 is first, the player second and agent2 third.
void TaskManager::CheckRanks() {
    const float s0 = BarValue(sliderBar, 0), s1 = BarValue(sliderBar, 1), s2 = BarValue(sliderBar, 2);
    struct Entry {
        std::shared_ptr<const engine::Sprite> icon;
        std::string name;
        bool ran = true;   // false: a horse this level never put on the course
    };
    // An index outside the list gives a null sprite in place of an out-of-range read.
    auto spriteAt = [](const std::vector<std::shared_ptr<const engine::Sprite>>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
    };
    auto textOf = [](const engine::Handle<engine::Text>& label) { return label ? label->GetText() : std::string(); };
    // The picture list is shifted by one against the stored index: index 0 shows playerSkins[1],
    // and -1 shows playerSkins[0]. SetInitialValues uses the same shift, so change both together.
    const Entry player{spriteAt(playerSkins, GetEngine().Store().GetInt(Strings::selectedIndex) + 1),
                       textOf(uI_Elements.playerName)};
    // A solo level hides the opponents' bars with the opponents: a hidden bar is a horse that never ran.
    auto ran = [this](size_t bar) { return bar < sliderBar.size() && sliderBar[bar] && sliderBar[bar]->GetObject().ActiveInHierarchy(); };
    const Entry agent1{spriteAt(AISkins, matIndex1), textOf(uI_Elements.agentName1), ran(1)};
    const Entry agent2{spriteAt(AISkins, matIndex2), textOf(uI_Elements.agentName2), ran(2)};

    const Entry *first, *second, *third;
    if (s0 >= s1 && s0 >= s2) {
        first = &player;
        // With the player ahead and the two opponents level, agent2 takes second place, because
        // agent1 needs a strictly higher value.
        second = s1 > s2 ? &agent1 : &agent2;
        third = s1 > s2 ? &agent2 : &agent1;
    } else if (s1 > s0 && s1 >= s2) {
        first = &agent1;
        second = s0 >= s2 ? &player : &agent2;
        third = s0 >= s2 ? &agent2 : &player;
    } else if (s2 > s0 && s2 >= s1) {
        first = &agent2;
        second = s0 >= s1 ? &player : &agent1;
        third = s0 >= s1 ? &agent1 : &player;
    } else {
        return;   // values that do not compare leave the board as it is
    }
    // The board still fills its three places; a horse that never ran is drawn dimmed there.
    auto place = [](const engine::Handle<engine::Image>& img, const engine::Handle<engine::Text>& label, const Entry& e) {
        const float alpha = e.ran ? 1.f : kAbsentRowAlpha;
        if (img) {
            img->SetSprite(e.icon);
            // Only the alpha is replaced; the colour set on the image is read back and kept. Alpha
            // is written for horses that ran as well, so a place dimmed earlier becomes fully
            // opaque again.
            img->SetColor({glm::vec3(img->Color()), alpha});
        }
        if (label) {
            label->SetText(e.name);
            label->SetColor({glm::vec3(label->Color()), alpha});
        }
    };
    place(uI_Elements.firstPlayerImg, uI_Elements.firstPlayerName, *first);
    place(uI_Elements.secondPlayerImg, uI_Elements.secondPlayerName, *second);
    place(uI_Elements.thirdPlayerImg, uI_Elements.thirdPlayerName, *third);
}

} // namespace game
