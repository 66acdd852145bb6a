// CoinEnabler: a coin's trigger volume — the coin hides when the player's horse takes it and
// shows again once that horse is far enough away, so a course can be run again with its coins.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class CoinEnabler : public engine::Component {
public:
    static constexpr float kShowAgainDistance = 15.f;   // world units from the coin

    // Working state
    engine::Handle<engine::SceneObject> playerHorse;   // the horse that last took the coin
    bool isEntered = false;                            // hidden, waiting for the horse to leave

    // Shows the coin (its first child) again.
    void EnableCoin();
    // Whether a horse entering now is paid: the coin is showing, or this horse's own entry is
    // what hid it in this very frame (the two sides of a contact hear it in either order).
    [[nodiscard]] bool Pays(const engine::SceneObject& horse) const;

    // Engine hooks
    void Update() override;
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    int64_t enteredFrame = -1;
};

} // namespace game
