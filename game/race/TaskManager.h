// TaskManager: the race controller of a race scene — set-up, the start tap, the clock, crowns,
// respawns, free-mode lives and the results board.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "game/foundation/ClientEventType.h"
#include "game/foundation/Gameplay_Sounds.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/UI_Elements.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
class Animator;
class Skybox;
struct Material;
struct Sprite;
} // namespace engine

namespace game {

class QuestManager;

class TaskManager : public engine::Component, public IClientEventListener {
public:
    TaskManager();

    // Scene data
    engine::Handle<engine::SceneObject> Obj_FreeSkinPanel;
    Gameplay_Sounds gameplay_Sounds;
    engine::Handle<engine::SceneObject> totalLevels;        // child i is level i + 1
    engine::Handle<engine::SceneObject> totalSnowLevels;    // its parent is the winter scenery
    engine::Handle<engine::SceneObject> freeModeLevel;
    std::vector<std::shared_ptr<engine::Material>> playerMaterials;   // by skin index
    std::vector<engine::Color> matColors;                             // opponent colours
    std::vector<std::shared_ptr<const engine::Sprite>> playerSkins;   // 0: own look, i + 1: skin i
    std::vector<std::shared_ptr<const engine::Sprite>> AISkins;       // by colour index
    std::vector<std::shared_ptr<engine::Material>> skyboxMats;        // levels 1-10, 11-20, 21+
    std::vector<engine::Handle<engine::Slider>> sliderBar;            // 0 player, 1 and 2 opponents
    std::vector<std::string> coinIAPs;
    UI_Elements uI_Elements;
    bool isDebug = false;   // play playLevel instead of the stored level
    int playLevel = 1;
    engine::Handle<engine::Skybox> customSkybox;   // the camera's sky
    engine::Handle<QuestManager> questManager;
    engine::Handle<engine::Animator> plusOneAnimator;
    engine::Handle<engine::SceneObject> myPlayer;
    engine::Handle<engine::SceneObject> AIPlayer1;
    engine::Handle<engine::SceneObject> AIPlayer2;
    engine::Handle<engine::SceneObject> allPlayers;   // children: opponent 1, opponent 2, player
    engine::Handle<engine::SceneObject> camHolder;
    engine::Handle<engine::SceneObject> playCrown;
    engine::Handle<engine::SceneObject> AICrown1;
    engine::Handle<engine::SceneObject> AICrown2;
    engine::Handle<engine::SceneObject> standingPosition;
    engine::Handle<engine::SceneObject> winnerHorse;
    int sequenceIndex = 0;   // ad placement of the race's banner and interstitials
    std::string unlockEverythingIAP;
    std::string unlockAllSkinsIAP;
    std::vector<engine::Vec3> targetPos;   // waypoints of the level, 7 entries
    engine::Handle<engine::SceneObject> ObjFadePanel;

    // Working state
    bool mCanStart = false;
    std::array<std::string, 8> agentNames;
    static constexpr float kRespawnDelay = 1.5f;   // seconds; what courses are laid out for
    float respawnDelay = kRespawnDelay;   // seconds a dead horse stays hidden
    float totalDistance = 0.f;
    int nameIndex = 0;
    int tempIndex = 0;
    int getCoins = 0;
    int matIndex1 = 0;
    int matIndex2 = 0;
    bool isDone = false;
    bool isPaused = false;
    int playerPlace = 0;
    int killCount = 0;
    int playTime = 0;
    int playerPoints = 0;
    std::shared_ptr<engine::Material> getMaterial;
    engine::Vec3 setPosition1{0.f, 0.f, 0.f};
    engine::Vec3 setPosition2{-80.f, 0.f, 0.f};
    std::array<int, 4> inAppCoins{500, 1500, 3000, 5000};
    std::string itemStringValue{StoredKeys::itemPrefix};
    float playerRemainingDistance = 0.f;
    float AI1RemainingDistance = 0.f;
    float AI2RemainingDistance = 0.f;
    float totalMinutes = 0.f;
    float totalSeconds = 0.f;
    int currentLevel = 0;
    int totalLevelCount = 0;
    int totalHearts = 3;
    std::string levelTime;
    std::string _Minutes;
    std::string _Seconds;
    std::string _Zero = "0";
    std::string _Colon = " : ";
    bool isInstruction = false;
    float questInProgress = 0.f;
    std::vector<engine::Handle<engine::SceneObject>> levelsList;

    // Set-up
    void SetInitialValues();
    void ActivateLevel();
    void SetPlayers();
    void CalculateDistance();
    void SoundsManagement();
    void SetAgentName(engine::Text& label);
    void GetMatIndex(const std::string& agentName, int matIndex);

    // Progress (routines are members: their frames die with this component)
    void Timer();
    engine::Routine TimeManager();
    void SetTime();
    engine::Routine StartRunning();
    void ReSpawn(engine::SceneObject& obj, engine::Vec3 hurdlePos, engine::SceneObject& regDoll);
    engine::Routine ReSpawnAction(engine::Handle<engine::SceneObject> obj, engine::Vec3 spawnPoint,
                                  engine::Handle<engine::SceneObject> regDoll);
    void KillStatus();
    void CloseInstructionPanel();
    engine::Routine InstructionIsClosing();
    void CheckRanks();

    // Results
    void ShowStatus();
    engine::Routine ShowStatusAction();
    engine::Routine ShowFreeModeStats();
    engine::Routine AddCoins();
    engine::Routine FillExpBar();
    void DoubleUpCoins();
    void CheckAchievements();
    void CheckVideo();
    [[nodiscard]] bool ResultsShown() const { return resultsShown; }   // the board (or the free-mode panel) is up

    // Race menu (the race screen's buttons)
    void PauseGame();
    void ResumeGame();
    void Restart();
    void Next();
    void LoadMainMenu();
    void SkipLevel();
    engine::Routine Loading(std::string sceneToLoad);

    // Grants bound to the race screen's offer buttons
    void BuyCoins(int index);
    void UnlockALlSkins();
    void UnlockEverything();
    void ClosedPanal();

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The stages of the results, in the order ShowStatusAction runs them
    void CountWin();
    void PayWinnings();
    bool AdvanceLevel();   // true when this win opens the winter course set
    void CelebrateWin();
    void AddRaceScore();
    void CountLoss();
    void CelebrateOpponentWin();
    void ShowBoard(bool win, bool showUnlockPanel);
    void FillExperience();
    void OfferPurchases();

    void UpdateCrowns();
    void ClosingInterstitial();
    void GrantEverySkin();
    engine::Routine CloseOffersLater();
    bool resultsShown = false;
    ScopedClientEventSubscription subscription;   // CanStart, from waking
};

} // namespace game
