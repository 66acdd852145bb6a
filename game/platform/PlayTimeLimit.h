// PlayTimeLimit: what a minor sees once today's play time is used up — a notice, the menu, and no more races this run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/process/ProcessState.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"

namespace game {

// Lives on an object that survives scene loads. The facade dispatches OpenNonAge every check
// once the limit is passed; only the first one acts.
class PlayTimeLimit : public engine::Component, public IClientEventListener {
public:
    static bool IsUsedUp;                         // no race starts until the app restarts
    engine::Handle<engine::SceneObject> notice;   // set in the scene: the notice canvas, shown once

    // Start-up: once per process, puts the listener with its notice on the facade's object,
    // which survives scene loads. Later calls do nothing. (FirstIn arms the facade's check.)
    static void Install(engine::Handle<engine::SceneObject> noticeCanvas);
    [[nodiscard]] static bool Installed() { return installed; }

    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override;

private:
    ScopedClientEventSubscription subscription;
    static bool installed;
    static const engine::ProcessState::Registrar processState;   // forgets the installation and the used-up flag
};

} // namespace game
