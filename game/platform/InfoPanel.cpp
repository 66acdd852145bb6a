/*
 * Opens a panel on the event its derived class names, then fills it and binds its close button
 * whenever it is shown.
 */
#include "game/platform/InfoPanel.h"

#include "engine/log/Log.h"

namespace game {

void InfoPanel::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == OpensOn()) Open();
}

void InfoPanel::show() {
    engine::Log::Info("show");
    Fill();
    BindClose(FindButton(CloseButtonName()));
}

} // namespace game
