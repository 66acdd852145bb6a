// NoticeCanvases: the notice canvases' scene data — the four information panels a menu scene
// holds (contact, settings, privacy policy, user agreement) and the five canvases that live for
// the whole process (the simulated banner, interstitial and rewarded video, the coin offer, the tip).
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace content {

struct NoticePanels {
    engine::Handle<engine::SceneObject> emailPanel;      // the canvas of UiCanvas_EmailPanel
    engine::Handle<engine::SceneObject> settingPanel;    // the canvas of UiCanvas_SettingPanel
    // The settings panel's window. Its upper part (reference pixels y 560 to 700 on the 540x960
    // screen) is left free for the menu's own controls (the sound switch); the legal buttons
    // and the close button sit below it.
    engine::Handle<engine::SceneObject> settingWindow;
    engine::Handle<engine::SceneObject> privacyPolicy;   // the canvas of UiCanvas_PrivacyPolicy
    engine::Handle<engine::SceneObject> userAgreement;   // the canvas of UiCanvas_UserAgreement
};

// Adds the four information panels, hidden, to the scene being built; they go with it.
NoticePanels AddNoticePanels(engine::Engine& engine);

// Builds the five canvases that survive scene loads; once per process (per engine), so every
// scene that the game may start at can call it.
void BuildProcessCanvases(engine::Engine& engine);

} // namespace content
