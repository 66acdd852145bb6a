/*
 * Asks the platform to open the address compiled into the build when the button is clicked;
 * without the macro, compilation stops.
 */
#include "game/platform/MoreGame.h"

#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

#ifndef GALLOP_MORE_GAMES_URL
#error "the build sets GALLOP_MORE_GAMES_URL, the address MoreGame opens"
#endif

namespace game {

std::string_view MoreGame::StoreUrl() { return GALLOP_MORE_GAMES_URL; }

void MoreGame::OnClick() { GetEngine().App().OpenURL(std::string(StoreUrl())); }

} // namespace game
