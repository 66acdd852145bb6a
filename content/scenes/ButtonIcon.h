// ButtonIcon: a small picture at the left end of a button, beside its caption, which moves over
// so that the two share the face without touching.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
struct Sprite;
} // namespace engine

namespace content::ui {

// Where the caption goes: over into the room right of the picture (a small button), or left in
// the middle of a wide one, whose centred words never reach its left end.
enum class CaptionPlace { Beside, Centred };

// The picture's image, a square a little smaller than the button's height. Called again with
// another name it lays a second picture in the same place (one shown at a time); the caption
// moves only once.
engine::Image& AddButtonIcon(engine::Button& button, std::shared_ptr<const engine::Sprite> sprite, const std::string& name = "Icon",
                             CaptionPlace place = CaptionPlace::Beside);
// A sprite the window paints by that name, in its own colours.
[[nodiscard]] std::shared_ptr<const engine::Sprite> PaintedSprite(const std::string& name);

} // namespace content::ui
