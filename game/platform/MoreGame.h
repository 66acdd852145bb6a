// MoreGame: opens the maker's page of other games in the store, an address set when the game is built.
#pragma once

#include <string_view>

#include "game/platform/ClickButton.h"

namespace game {

class MoreGame : public ClickButton {
public:
    [[nodiscard]] static std::string_view StoreUrl();   // the build's GALLOP_MORE_GAMES_URL
    void OnClick();

protected:
    void OnClicked() override { OnClick(); }
    [[nodiscard]] std::string_view ComponentName() const override { return "MoreGame"; }
};

} // namespace game
