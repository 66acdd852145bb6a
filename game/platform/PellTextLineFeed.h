// PellTextLineFeed: turns the typed two characters backslash and n in its own label into line breaks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class PellTextLineFeed : public engine::Component {
public:
    engine::Handle<engine::Text> myText;   // the label of its own object

    void Start() override;
};

} // namespace game
