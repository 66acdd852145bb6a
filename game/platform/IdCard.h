// IdCard: the identity form — checks an 18-character resident identity number by its check character.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// Only the form of the number is checked; neither the number nor the verdict is kept anywhere.
class IdCard : public engine::Component {
public:
    static constexpr int kLength = 18;   // characters of a resident identity number

    engine::Handle<engine::Text> Input;    // set in the scene: what the player typed
    engine::Handle<engine::Text> Output;   // set in the scene: where the verdict is shown
    std::string ID;                        // the number being checked

    // Checking: bound to the form's confirm button.
    void Verification();
    void Resolution();
    void Judge(int allNum, const std::string& LastNum);

private:
    void Pass();
    void Fail();
};

} // namespace game
