// UiCanvas: what the nine notice canvases share — hidden until their event opens them, a close
// control bound once per opening, and one error line for a control the scene forgot.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ListenerList.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"

namespace engine {
class Button;
class CanvasScaler;
} // namespace engine

namespace game {

class UiCanvas : public engine::Component, public IClientEventListener {
public:
    // Closing: hides the canvas (the members add their own steps).
    virtual void OnClickClose();

protected:
    // Waking: listens for types, makes the canvas opaque, keeps it across scene loads when asked,
    // and hides it, so that it never shows before its event.
    void WakeHidden(std::initializer_list<ClientEventType> types, bool survivesSceneLoads);
    void Open();   // activates the canvas; an open one stays as it is

    // Close control: binds a press to OnClickClose, once however often the canvas opens.
    void BindClose(engine::Button* button);
    void UnbindClose();   // removes the binding made here, if the button still exists

    // A control the scene lacks: one error line per control and canvas, never a crash.
    void Missing(std::string_view control);
    [[nodiscard]] engine::Button* FindButton(std::string_view name);   // by object name, active objects only

    // Fits a canvas scaler to the screen: 720x1280 upright, 1280x720 otherwise.
    void FitReferenceResolution(engine::CanvasScaler* scaler);

    [[nodiscard]] virtual std::string_view CanvasName() const = 0;

private:
    ScopedClientEventSubscription subscription;
    engine::Handle<engine::Button> boundButton;
    engine::ListenerId binding = 0;
    std::set<std::string, std::less<>> reported;
};

} // namespace game
