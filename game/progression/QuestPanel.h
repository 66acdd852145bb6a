// QuestPanel: the experience ladder's list panel; it asks for a banner and an interstitial
// shortly after it appears.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

class QuestPanel : public engine::Component {
public:
    // Engine hooks
    void OnEnable() override;

private:
    engine::Routine AskForAds();
};

} // namespace game
