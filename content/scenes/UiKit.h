// UiKit: the menu screens' building blocks — nodes placed by their centre on the 540x960 grid
// of the portrait layout, whatever their parent's rectangle, and the panels, labels, buttons
// and swatches made of them. The canvases' reference resolution is the 720x1280 portrait
// screen, four thirds of a reference pixel to a grid step. The layout stays centred in a window
// of another shape; screen-filling panels stretch over the whole window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/math/MathUtil.h"

namespace engine {
class Engine;
class SceneObject;
class Text;
class Button;
class Image;
struct Sprite;
} // namespace engine

namespace content::ui {

inline constexpr engine::Vec2 kScreen{540.f, 960.f};       // grid steps of the layout, from the bottom left
inline constexpr engine::Vec2 kReference{720.f, 1280.f};   // pixels: the canvases' reference resolution
inline constexpr float kPixelsPerStep = kReference.x / kScreen.x;

// From the layout's grid to reference pixels, for rectangles and fonts set up by hand.
[[nodiscard]] constexpr engine::Vec2 Pixels(engine::Vec2 steps) { return steps * kPixelsPerStep; }
[[nodiscard]] constexpr float Pixels(float steps) { return steps * kPixelsPerStep; }
// Rounded down, so that a text that fits its box on the grid still fits it.
[[nodiscard]] constexpr int FontPixels(int steps) { return static_cast<int>(static_cast<float>(steps) * kPixelsPerStep); }

inline constexpr glm::vec4 kInk{1.f, 1.f, 1.f, 1.f};              // texts on dark panels
inline constexpr glm::vec4 kButtonInk{0.25f, 0.12f, 0.02f, 1.f};  // captions on the orange buttons
inline constexpr glm::vec4 kButtonFace{0.95f, 0.6f, 0.15f, 1.f};

// A screen-filling canvas root with the reference resolution; sortOrder stacks canvases (higher on top).
engine::SceneObject& CanvasRoot(engine::Engine& engine, const std::string& name, int sortOrder = 0);
// A child placed by its centre on the screen.
engine::SceneObject& Node(engine::SceneObject& parent, const std::string& name, engine::Vec2 center, engine::Vec2 size);
// A child stretched over its parent; what it holds is placed as in the layout, centred.
engine::SceneObject& Layer(engine::SceneObject& parent, const std::string& name);
// A coloured rectangle, hidden unless shown. Unless told otherwise it fills the whole window
// (stretched over its parent), and like every image it stops the clicks meant for what lies under it.
engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, glm::vec4 colour, bool shown = false,
                           engine::Vec2 center = kScreen * 0.5f, engine::Vec2 size = kScreen);
engine::Text& Label(engine::SceneObject& parent, const std::string& name, engine::Vec2 center, const std::string& text,
                    int fontSize = 28, engine::Vec2 box = {360.f, 48.f});
// A button with its caption inside it.
engine::Button& Button(engine::SceneObject& parent, const std::string& name, engine::Vec2 center, const std::string& caption,
                       std::function<void()> onClick, engine::Vec2 size = {220.f, 64.f}, glm::vec4 face = kButtonFace,
                       int fontSize = 26);
// Makes a panel pop in each time it shows: its items grow from nothing one after another, about
// their middles, overshooting a little, on real time (so a panel shown in the pause pops in too).
// Items are what stays shown while the panel is: one the game shows and hides by itself would
// stay at nothing.
void PopIn(engine::SceneObject& panel, const std::vector<engine::SceneObject*>& items, float each = 0.35f, float gap = 0.08f);
// The same with every part the panel holds when it is called, in the order they were built.
void PopInParts(engine::SceneObject& panel, float each, float gap);
// Anchors a node of a screen-filling parent to the edges it lies near (a corner, a side, or the
// middle), keeping its place in the layout: in a window wider or squarer than the layout it
// moves out with those edges instead of staying in the layout's middle column.
void PinToEdges(engine::SceneObject& node);
engine::Image& Swatch(engine::SceneObject& parent, const std::string& name, engine::Vec2 center, engine::Vec2 size,
                      glm::vec4 colour);
// The screen a scene load waits behind: dark, its first child the row of five dots that fill in
// one by one ("Dots"), over the words 加载中. Hidden until the load begins.
engine::SceneObject& LoadingScreen(engine::SceneObject& canvas, const std::string& name);
// The coin's picture, as the wallet and the prizes show it.
[[nodiscard]] std::shared_ptr<const engine::Sprite> CoinSprite();
engine::Image& CoinMark(engine::SceneObject& parent, const std::string& name, engine::Vec2 center, float side = 34.f);

} // namespace content::ui
