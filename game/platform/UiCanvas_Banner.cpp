/*
 * Routes the hide event through OnClickClose, so closing steps placed there run as well.
 */
#include "game/platform/UiCanvas_Banner.h"

namespace game {

void UiCanvas_Banner::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::OpenBanner) Open();
    else if (type == ClientEventType::HiddenBanner) OnClickClose();
}

} // namespace game
