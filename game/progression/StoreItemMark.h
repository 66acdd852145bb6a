// StoreItemMark: how a coat in the skin store reads at a glance — worn, owned, within the
// wallet's reach or beyond it — kept up whichever road moved the wallet or the choice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

class StoreItemMark : public engine::Component {
public:
    enum class State { Owned, Selected, Affordable, TooDear };
    // What a coat shows: the one worn is selected, any other owned one owned, and one not owned
    // affordable while the wallet holds its price.
    [[nodiscard]] static State StateOf(bool owned, bool selected, std::int32_t wallet, std::int32_t price);

    // Scene data (ours)
    std::int32_t skinNumber = 0;                          // 1 .. the store's count
    std::int32_t price = 0;                               // coins
    std::string ownedKey;                                 // the stored key that is 1 once it is bought
    engine::Handle<engine::SceneObject> selectedFrame;    // the gold frame round the worn coat's card
    engine::Handle<engine::SceneObject> selectedTick;     // and the tick over its corner
    engine::Handle<engine::SceneObject> coinMark;         // on the price of a coat within reach
    engine::Handle<engine::SceneObject> lockMark;         // on the price of a coat beyond it
    engine::Handle<engine::Image> priceFace;              // the price button's face
    engine::Handle<engine::Text> priceText;
    glm::vec4 affordableFace{0.2f, 0.24f, 0.42f, 1.f};    // rgba: a dark face under a gold price
    glm::vec4 affordableInk{1.f, 0.84f, 0.f, 1.f};
    glm::vec4 tooDearFace{0.42f, 0.44f, 0.48f, 1.f};      // rgba: greyed
    glm::vec4 tooDearInk{0.72f, 0.74f, 0.78f, 1.f};

    // Reading: the state on show, none before the first frame.
    [[nodiscard]] std::optional<State> Shown() const { return shown; }

    // Engine hooks
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(State state);

    std::optional<State> shown;
};

} // namespace game
