// ConsentScript: the consent scene's script; it passes straight on to the splash scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class ConsentScript : public engine::Component {
public:
    std::string PrivacyPolicyLink;            // set in the scene; not used
    std::string TermConditionsLink;           // set in the scene; not used
    std::string SplashScreen = "SplashScreen";   // the scene to go to
    engine::Handle<engine::SceneObject> dialog;  // set in the scene; not used

    // Dialog: both answers store the pass and go on; the dialog is never waited for.
    void Yes();
    void No();
    void openPrivacyPolicy() {}
    void openTermPolicy() {}

    // Hooks
    void Start() override { No(); }
};

} // namespace game
