// The race set-up: which level, where the horses stand, how long the course is.
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/StoredLevel.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/platform/SDKManager.h"
#include "game/progression/GameTool.h"
#include "game/race/TaskManager.h"

namespace game {

using engine::SceneObject;

namespace {

void Show(const engine::Handle<SceneObject>& o, bool visible) {
    if (o) o->SetActive(visible);
}

// Gives null both for an empty handle and for an object without a parent. It is used to reach the
// object above totalSnowLevels, so the whole winter branch can be shown or destroyed in one go.
SceneObject* ParentOf(const engine::Handle<SceneObject>& o) { return o ? o->Parent() : nullptr; }

} // namespace

// Prepares the scene in a fixed order: SetInitialValues chooses the level, ActivateLevel fills
// levelsList from it, SetPlayers places the horses, and CalculateDistance measures from those
// positions along that level.
void TaskManager::Start() {
    engine::Engine& engine = GetEngine();
    // A trial skin left by a race that was never left through its menu (the game was killed)
    // comes off before the horse is dressed.
    GameTool::RestoreSkin();
    engine.Time().SetTimeScale(1.f);   // a race left from the pause panel starts unpaused
    Show(ObjFadePanel, false);
    if (AdMediation* ads = AdMediation::Instance()) {
        // Requested at the start because KillStatus and CheckVideo only ask whether a video is
        // already available.
        ads->LoadRewardedVideo(3);
        ads->HideBanner();
        if (engine.Store().GetInt(StoredKeys::noAdds) == 0) ads->ShowBanner(sequenceIndex);
    }
    // Free mode uses neither set of levels, so both are destroyed here. A race keeps them for
    // ActivateLevel and hides the counter of picked coins instead.
    if (GameManager::Instance().isFreeMode) {
        if (totalLevels) engine.Destroy(*totalLevels);
        if (SceneObject* winter = ParentOf(totalSnowLevels)) engine.Destroy(*winter);
    } else if (uI_Elements.coinsPicked) {
        if (SceneObject* counter = uI_Elements.coinsPicked->GetObject().Parent()) counter->SetActive(false);
    }
    Show(Obj_FreeSkinPanel, true);
    // Keeps Update from taking a press as the start until mCanStart is set again.
    mCanStart = false;
    SetInitialValues();
    ActivateLevel();
    SetPlayers();
    CalculateDistance();
    SoundsManagement();
    SDKManager::Instance().ShowBanner("0");
}

// Settles the level to play, fills the labels and resets the race state held by GameManager. It
// has to run before the other set-up steps, which all read currentLevel or the flags.
void TaskManager::SetInitialValues() {
    GameManager& gm = GameManager::Instance();
    engine::SettingsStore& store = GetEngine().Store();
    const std::string_view levelKey = gm.isSnowMode ? Strings::snowLevel : Strings::gameLevel;
    const engine::Handle<SceneObject>& set = gm.isSnowMode ? totalSnowLevels : totalLevels;
    // Without a set the count is 0, and a win then takes the last-level branch of AdvanceLevel.
    totalLevelCount = set ? set->ChildCount() : 0;
    // Whatever the key holds, the race plays a level of the set, and the key is put right for
    // the races after it.
    const int storedLevel = HealStoredLevel(store, levelKey, totalLevelCount);
    if (isDebug) {
        // Debug play takes its level from playLevel, capped at the size of the set, and ignores
        // the stored one.
        currentLevel = std::min(playLevel, totalLevelCount);
    } else {
        if (gm.isSnowMode) {
            if (SceneObject* winter = ParentOf(totalSnowLevels)) winter->SetActive(true);
        }
        currentLevel = storedLevel;
    }

    if (skyboxMats.size() >= 3) {
        // Levels 1 to 10 use the first sky, 11 to 20 the second and all later ones the third. With
        // fewer than three materials the sky is left alone.
        const size_t sky = currentLevel <= 10 ? 0 : currentLevel <= 20 ? 1 : 2;
        if (customSkybox) customSkybox->SetMaterial(skyboxMats[sky]);
    }

    if (uI_Elements.agentName1) SetAgentName(*uI_Elements.agentName1);
    if (uI_Elements.agentName2) SetAgentName(*uI_Elements.agentName2);

    if (!gm.isSnowMode) {
        if ((currentLevel == 3 && store.GetInt(Strings::showInstruction) == 0) || gm.isFreeMode) {
            Show(uI_Elements.instructionPanel, true);
            // Blocks the starting press in Update until InstructionIsClosing clears it, half a
            // second after the panel is closed.
            isInstruction = true;
        }
        if (gm.isFreeMode) {
            if (uI_Elements.levelInstruction) uI_Elements.levelInstruction->SetText("欢迎来到免费模式…避免障碍并收集硬币");
        } else {
            store.SetInt(Strings::showInstruction, 1);
            store.Save();
        }
    }

    auto setLabel = [](const engine::Handle<engine::Text>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    setLabel(uI_Elements.gameLevel, std::to_string(currentLevel));
    setLabel(uI_Elements.totalCoins, std::to_string(store.GetInt(Strings::totalCoins)));
    setLabel(uI_Elements.playerName, gm.playerName);
    setLabel(uI_Elements.freeModePlayerName, gm.playerName);
    setLabel(uI_Elements.currentExpLvl, std::to_string(gm.currentExpLvl));
    setLabel(uI_Elements.nextExpLvl, std::to_string(gm.nextExpLvl));
    // The same shift by one as in CheckRanks, checked against the list because the stored index
    // may not fit it.
    const int icon = store.GetInt(Strings::selectedIndex) + 1;
    if (uI_Elements.freeModeImg && icon >= 0 && icon < static_cast<int>(playerSkins.size()))
        uI_Elements.freeModeImg->SetSprite(playerSkins[static_cast<size_t>(icon)]);

    // Counts from 0, so level 7 is held as 6; AdvanceLevel adds 1 to it on a win.
    gm.loadLevel = currentLevel - 1;
    gm.finished = false;
    // GameManager carries values over from the previous race, so they are reset here. A
    // startPlaying left true would run the crowns before the tap, and a stopCountdown left true
    // would end the clock at its first check. The win and loss streaks are not reset, as they span
    // races.
    gm.startPlaying = false;
    gm.firstPosition = true;
    gm.camLookTargetIndex = 0;
    gm.levelComplete = false;
    gm.atPlace = 0;
    gm.stopCountdown = false;
    gm.openingChest = false;
    gm.totalCoins = store.GetInt(Strings::totalCoins);
}

// Both indexes are equal after every call, so the next call has to draw until it finds a different
// name. That keeps the two opponents of a race from sharing one. agentNames must cover the whole
// range of the draw.
void TaskManager::SetAgentName(engine::Text& label) {
    if (nameIndex == tempIndex) {
        while (nameIndex == tempIndex) nameIndex = GetEngine().Random().Range(0, 8);
    }
    tempIndex = nameIndex;
    label.SetText(agentNames[static_cast<size_t>(nameIndex)]);
}

// Stores the index, despite its name; CheckRanks later uses it to pick the opponent's picture. Any
// other agent name is ignored.
void TaskManager::GetMatIndex(const std::string& agentName, int matIndex) {
    if (agentName == "Agent1") matIndex1 = matIndex;
    else if (agentName == "Agent2") matIndex2 = matIndex;
}

// Leaves only the level being played in the scene and destroys the rest, along with the other
// mode's set.
void TaskManager::ActivateLevel() {
    GameManager& gm = GameManager::Instance();
    engine::Engine& engine = GetEngine();
    if (gm.isFreeMode) {
        Show(freeModeLevel, true);
        return;
    }
    const engine::Handle<SceneObject>& set = gm.isSnowMode ? totalSnowLevels : totalLevels;
    // All levels are collected before any is destroyed, so the position in levelsList remains the
    // level number minus 1. CalculateDistance relies on that, which also means the list must be
    // empty on entry.
    if (set)
        for (int i = 0; i < set->ChildCount(); ++i) levelsList.emplace_back(set->Child(i));
    if (gm.isSnowMode) {
        if (totalLevels) engine.Destroy(*totalLevels);
    } else if (SceneObject* winter = ParentOf(totalSnowLevels)) {
        engine.Destroy(*winter);
    }
    for (size_t i = 0; i < levelsList.size(); ++i) {
        if (!levelsList[i]) continue;
        // The list counts from 0, so level 7 is the entry at index 6.
        if (static_cast<int>(i) + 1 == currentLevel) levelsList[i]->SetActive(true);
        else engine.Destroy(*levelsList[i]);
    }
    if (freeModeLevel) engine.Destroy(*freeModeLevel);
}

// Places the horses and decides which of them run. Children 0 and 1 can be switched off while
// child 2 always stays, and the code expects all three to exist.
void TaskManager::SetPlayers() {
    GameManager& gm = GameManager::Instance();
    if (!allPlayers) return;
    SceneObject& horses = *allPlayers;
    auto bar = [&](size_t i) -> SceneObject* {
        return i < sliderBar.size() && sliderBar[i] ? &sliderBar[i]->GetObject() : nullptr;
    };
    if (!gm.isFreeMode || gm.isSnowMode) {
        // Odd levels and every snow level start from setPosition1, even normal levels from
        // setPosition2.
        const engine::Vec3 p = (currentLevel % 2 == 1 || gm.isSnowMode) ? setPosition1 : setPosition2;
        horses.GetTransform().SetPosition(p);
        if (camHolder) {
            const engine::Vec3 cam = camHolder->GetTransform().Position();
            // Only x follows the horses; the camera keeps its own height and depth.
            camHolder->GetTransform().SetPosition({p.x, cam.y, cam.z});
        }
        if (standingPosition) standingPosition->GetTransform().SetPosition({p.x, -0.5f, -8.f});
        // Levels 1 and 2 are run alone. The bars are hidden together with the horses because
        // CheckRanks takes a hidden bar to mean a horse that never ran.
        if (!gm.isSnowMode && (currentLevel == 1 || currentLevel == 2)) {
            horses.Child(0).SetActive(false);
            horses.Child(1).SetActive(false);
            if (SceneObject* b = bar(1)) b->SetActive(false);
            if (SceneObject* b = bar(2)) b->SetActive(false);
        } else if (!gm.isSnowMode && (currentLevel == 3 || currentLevel == 4)) {
            // Levels 3 and 4 have a single opponent. The two horses left are set 0.6 to either
            // side of the middle, at equal depth, so neither starts ahead.
            if (SceneObject* b = bar(1)) b->SetActive(false);
            horses.Child(0).SetActive(false);
            horses.Child(1).GetTransform().SetLocalPosition({0.6f, 0.51f, -8.f});
            horses.Child(2).GetTransform().SetLocalPosition({-0.6f, 0.51f, -8.f});
        }
    } else {
        horses.Child(0).SetActive(false);
        horses.Child(1).SetActive(false);
        if (SceneObject* b = bar(0))
            if (SceneObject* display = b->Parent()) display->SetActive(false);
    }
    const int skin = GetEngine().Store().GetInt(Strings::selectedIndex);
    // An index below 0 or beyond the material list leaves the horse in the look it has in the
    // scene.
    if (skin >= 0 && myPlayer && myPlayer->ChildCount() > 1 && skin < static_cast<int>(playerMaterials.size())) {
        if (auto* renderer = myPlayer->Child(1).GetComponent<engine::SkinnedMeshRenderer>())
            renderer->SetMaterials({playerMaterials[static_cast<size_t>(skin)], playerMaterials[static_cast<size_t>(skin)]});
    }
    // Switched on last, so the horses first appear in their final places and with the chosen skin.
    horses.SetActive(true);
}

// Adds up the legs from child 2 of the horses through every waypoint of the level. Legs of 10, 20
// and 15 give 45, less 1, so the bars run to 44. The sum is added to totalDistance, which
// therefore has to be 0 beforehand.
void TaskManager::CalculateDistance() {
    if (GameManager::Instance().isFreeMode) return;
    // A currentLevel of 0 wraps round to the largest size_t, so the bounds test below catches it
    // as well.
    const size_t index = static_cast<size_t>(currentLevel - 1);
    if (index >= levelsList.size() || !levelsList[index] || levelsList[index]->ChildCount() == 0) return;
    SceneObject& waypoints = levelsList[index]->Child(0);
    engine::Vec3 previous = allPlayers && allPlayers->ChildCount() > 2 ? allPlayers->Child(2).GetTransform().Position()
                                                                        : engine::Vec3{0.f};
    for (int i = 0; i < waypoints.ChildCount(); ++i) {
        const engine::Vec3 point = waypoints.Child(i).GetTransform().Position();
        // Waypoints beyond the size of targetPos still lengthen the course but are not stored.
        if (static_cast<size_t>(i) < targetPos.size()) targetPos[static_cast<size_t>(i)] = point;
        totalDistance += glm::distance(previous, point);
        previous = point;
    }
    totalDistance -= 1.f;
    // The bars take the same length that UpdateCrowns subtracts from, so a full bar means nothing
    // is left to run.
    for (auto& bar : sliderBar)
        if (bar) bar->SetMaxValue(totalDistance);
}

// With sound switched off, the listed sources are disabled once at set-up; the methods that play
// them during a race do not look at playSound themselves.
void TaskManager::SoundsManagement() {
    if (GameManager::Instance().playSound) return;
    Gameplay_Sounds& s = gameplay_Sounds;
    for (auto* source : {&s.bgSound, &s.defaultBtn_SFX, &s.defeat_SFX, &s.death_SFX, &s.victory_SFX, &s.running_SFX,
                         &s.jump_SFX, &s.land_SFX, &s.coin_SFX})
        if (*source) (*source)->SetEnabled(false);
}

} // namespace game
