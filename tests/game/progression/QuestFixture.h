// QuestFixture: fresh process-wide state for the experience ladder's tests, a stand-in channel
// bridge that notes the ad calls and answers every flag with yes, a listener that counts the
// claim events, and a small ladder scene built in code.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/platform/Version.h"
#include "game/progression/GameTool.h"
#include "game/progression/QuestManager.h"
#include "game/progression/QuestSlot.h"
#include "tests/game/foundation/FoundationFixture.h"

namespace quest_tests {

// Notes every ad request by name; all the rest does nothing.
struct FakeBridge : game::VelaSDKInterface {
    // The parameter hides the member of the same name: calls(std::move(calls)) moves the parameter
    // into the field. Only the pointer changes hands, so the creator's own shared_ptr still reads
    // the same list once the bridge belongs to the game.
    explicit FakeBridge(std::shared_ptr<std::vector<std::string>> calls) : calls(std::move(calls)) {}
    void Login() override {}
    void switchAccount() override {}
    void Pay(int, const std::string&, const std::string&, const std::string&) override {}
    void SetPropDeliveredComplete(const std::string&) override {}
    void Gift(const std::string&) override {}
    // The argument becomes part of the note, so a test has to look for the whole string: a message
    // "top" is kept as ShowBanner(top). ShowInters, ShowReward and showBigNative are noted by bare
    // name.
    void ShowBanner(const std::string& msg) override { calls->push_back("ShowBanner(" + msg + ")"); }
    void HideBanner() override {}
    void ShowSplash() override {}
    void ShowInters() override { calls->push_back("ShowInters"); }
    void ShowReward() override { calls->push_back("ShowReward"); }
    void showBigNative() override { calls->push_back("showBigNative"); }
    void hideBigNative() override {}
    void checkBigNative() override {}
    void showNativeInters() override {}
    bool getBigNativeFlag() override { return true; }
    bool getIntersFlag() override { return true; }
    bool getVideoFlag() override { return true; }
    // The one question answered with no; the four flag getters around it answer yes.
    bool isSupportExit() override { return false; }
    bool getNativeIntersFlag() override { return true; }
    void Exit() override {}
    void queryGameData(const std::string&) override {}
    void Openforum() override {}
    void OpenMoreGame() override {}
    void setVibrator(int) override {}
    void UmCustomEvent(const std::string& name) override { calls->push_back("UmCustomEvent(" + name + ")"); }
    void UmRegisterEvent(const std::string&) override {}
    void UmCustomEvents(const std::string&) override {}
    void setGameArchive(const std::string&, const std::string&) override {}
    void getGameArchive(const std::string&) override {}

    // Shared with the fixture, so the notes outlive this bridge, and a bridge put in its place by
    // FreshStart goes on writing to the same list.
    std::shared_ptr<std::vector<std::string>> calls;
};

// Counts the events of the types it registered for, and unregisters them when it goes.
class EventCounter : public game::IClientEventListener {
public:
    explicit EventCounter(std::vector<game::ClientEventType> types) : types(std::move(types)) {
        // It must be this->types: the plain name means the parameter, which the initializer has
        // just moved from, and a loop over that would register nothing.
        for (auto t : this->types) game::EventManager::Instance().RegisterClientEventListener(t, this);
    }
    ~EventCounter() override {
        // Here the plain name is the member, the same list that was registered. Each registration
        // holds this object's address, so all of them have to be undone before the object goes.
        for (auto t : types) game::EventManager::Instance().UnRegisterClientEventListener(t, this);
    }
    // A copy would never have registered itself, yet its destructor would unregister, and its
    // counts would stand still while the original's went on.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    // The map's operator[] starts an unseen type at 0, so the first event makes it 1. The event's
    // parameters are dropped; only the number of events matters here.
    void OnClientEventHandler(game::ClientEventType type, const game::EventParams&) override { ++heard[type]; }
    // Uses find because operator[] would insert a missing type and cannot be called on a const
    // map. A type that was never heard gives 0.
    [[nodiscard]] int Heard(game::ClientEventType type) const {
        const auto it = heard.find(type);
        return it == heard.end() ? 0 : it->second;
    }

private:
    std::vector<game::ClientEventType> types;
    std::map<game::ClientEventType, int> heard;
};

// A test either calls Started, which stores progress, builds the ladder and runs until the
// progress is loaded, or calls Stored and Build itself when it wants to look in between. The
// references handed out belong to the current engine and die with it, so none may be kept across
// FreshStart.
class QuestFixture : public testing_support::EngineFixture {
protected:
    // bridgeCalls has its initializer at its declaration, so the list already exists when this
    // body hands it to the bridge.
    QuestFixture() { game::VelaSDKInterface::ReplaceInstance(std::make_unique<FakeBridge>(bridgeCalls)); }
    ~QuestFixture() override {
        engine.reset();   // the scene's last hooks still see this test's bridge
    }

    // A new start of the program on an empty store, for each case of a table.
    void FreshStart() {
        // The order matters: the engine goes first, while the state its scene uses is still there,
        // and the store's directory is emptied while no engine is running. Restart comes last, so
        // it finds the new bridge and an empty directory. The notes in bridgeCalls are not
        // cleared; a case that reads them has to do that itself.
        engine.reset();
        engine::ProcessState::ResetAll();
        game::VelaSDKInterface::ReplaceInstance(std::make_unique<FakeBridge>(bridgeCalls));
        std::filesystem::remove_all(data.Path());
        // remove_all deletes the directory itself along with its contents, so it has to be made
        // again.
        std::filesystem::create_directories(data.Path());
        Restart();
    }

    engine::SettingsStore& Store() { return GetEngine().Store(); }
    game::GameManager& GM() { return game::GameManager::Instance(); }

    // What the store holds when the race scene starts; a negative level leaves the key absent.
    void Stored(float exp, float level) {
        Store().SetFloat("Total_Experience", exp);
        // Level 0 counts as a real value and is written; only a negative one skips the key.
        // Skipping does not erase, so a level stored by an earlier call stays in place.
        if (level >= 0.f) Store().SetFloat("Quest_In_Progress", level);
        Store().Save();
    }

    // A ladder of coin rewards (10, 20, 30 ...) with rows 100, 200, 300 ... apart, built and
    // started; the stored progress is read a second later.
    game::QuestManager& Build(int rows = 3, float expPerLevel = 100.f) {
        std::vector<game::QuestProperties> rewards;
        for (int i = 0; i < rows; ++i) rewards.push_back(Coins(10 * (i + 1)));
        return Build(rewards, expPerLevel);
    }
    game::QuestManager& Build(std::vector<game::QuestProperties> rewards, float expPerLevel = 100.f) {
        // The batch lasts until the function returns, so the fields and references set below,
        // after AddComponent, are all in place before it ends.
        engine::Engine::BuildBatch batch(GetEngine());
        auto& qm = GetEngine().CreateObject("QuestManager").AddComponent<game::QuestManager>();
        qm.expPerLevel = expPerLevel;
        qm.expMultiplier = 100.f;
        // The list came in by value, so moving it out leaves the caller's own list untouched.
        qm.questProps = std::move(rewards);
        // A recipe for a row, not a row: the function runs on a row object and gives it its own
        // icon, bar and three labels as children. It captures nothing, so it can be called long
        // after Build has returned.
        qm.questSlot = {"Row", [](engine::SceneObject& row) {
                            auto& slot = row.AddComponent<game::QuestSlot>();
                            slot.rewardIcon = row.CreateChild("Icon").AddComponent<engine::Image>();
                            slot.fillBar = row.CreateChild("Bar").AddComponent<engine::Image>();
                            slot.rewardAmount = row.CreateChild("Amount").AddComponent<engine::Text>();
                            slot.requiredExp = row.CreateChild("Required").AddComponent<engine::Text>();
                            slot.expLvl = row.CreateChild("Level").AddComponent<engine::Text>();
                        }};
        engine::SceneObject& list = GetEngine().CreateObject("QuestPanel");
        qm.questHolder = list.CreateChild("Content");
        // The holder and the rectTransform are the same object, Content, which is a child of the
        // panel.
        qm.rectTransform = qm.questHolder->AddComponent<engine::RectTransform>();
        // Only the list is switched off. The manager sits on an object of its own and stays
        // active, so it can start while the panel is closed.
        list.SetActive(false);
        game::Quest_UI& ui = qm.quest_UI;
        ui.questPanel = list;
        // The pop-ups and the equip button begin hidden, so finding one active later means the
        // manager opened it.
        ui.levelUpPanel = Hidden("LevelUpPanel");
        ui.rewardPanel = Hidden("RewardPanel");
        ui.equipBtn = Hidden("EquipBtn");
        ui.rewardIcon = GetEngine().CreateObject("RewardIcon").AddComponent<engine::Image>();
        ui.rewardInfo = Label("RewardInfo");
        ui.levelUp = Label("LevelUp");
        ui.fromLevel = Label("FromLevel");
        ui.toLevel = Label("ToLevel");
        ui.totalCoins = Label("TotalCoins");
        return qm;
    }
    // Builds, then lets the first frame start the manager and the stored progress load.
    game::QuestManager& Started(float exp, float level, int rows = 3, float expPerLevel = 100.f) {
        // Has to come before Build, because the manager reads the store after it starts.
        Stored(exp, level);
        game::QuestManager& qm = Build(rows, expPerLevel);
        // The progress is read one second after the start; the extra tenth makes sure that moment
        // has passed.
        RunSeconds(1.1);
        return qm;
    }

    // The two icons differ in both name and colour, so a test can tell which one a row shows. Each
    // call makes new sprites, so no two rewards share one.
    static game::QuestProperties Coins(int amount) {
        game::QuestProperties p;
        p.rewardAmount = amount;
        p.rewardIcon = std::make_shared<engine::Sprite>(engine::Sprite{"Locked", engine::Color::Gray()});
        p.unlockRewardIcon = std::make_shared<engine::Sprite>(engine::Sprite{"Unlocked", engine::Color::White()});
        return p;
    }

    // One fill per row, in the order of myQuests, so a test can compare the whole ladder with a
    // single list. Each row must already have its fillBar wired, as the recipe in Build does.
    [[nodiscard]] static std::vector<float> Fills(const game::QuestManager& qm) {
        std::vector<float> fills;
        for (const auto& row : qm.myQuests) fills.push_back(row->fillBar->FillAmount());
        return fills;
    }

    std::shared_ptr<std::vector<std::string>> bridgeCalls = std::make_shared<std::vector<std::string>>();

private:
    engine::SceneObject& Hidden(const std::string& name) {
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.SetActive(false);
        return o;
    }
    engine::Text& Label(const std::string& name) { return GetEngine().CreateObject(name).AddComponent<engine::Text>(); }
};

} // namespace quest_tests
