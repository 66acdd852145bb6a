// Palette: the materials, sprites and sounds the scenes share — 30 skins (coat, mane, markings
// and saddle-cloth each) and the horse's own look, opponent colours, skies, course surfaces and
// the race's sound clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace content {

inline constexpr int kSkinCount = 30;

struct CourseSurfaces {
    std::shared_ptr<engine::Material> ground, corner, hurdle, door, platform, pad, stop, finish, coin, mover, decoration;
    bool snowy = false;   // the world round the track: snowfields and ice instead of fields and water
};

class Palette {
public:
    // Skins: materials by 0-based skin index, and icons where entry 0 is the horse's own look.
    [[nodiscard]] static std::vector<std::shared_ptr<engine::Material>> SkinMaterials();
    [[nodiscard]] static std::shared_ptr<engine::Material> OwnLook();
    // The ghost horse: a pale coat seen through, so the player's own horse shows behind it.
    [[nodiscard]] static std::shared_ptr<engine::Material> GhostLook();
    [[nodiscard]] static std::vector<std::shared_ptr<const engine::Sprite>> SkinIcons();

    // Opponents: a coat of no markings that takes its body colour at the start, five body
    // colours and their icons, by colour index.
    [[nodiscard]] static std::shared_ptr<engine::Material> RivalCoat();
    [[nodiscard]] static std::vector<engine::Color> OpponentColors();
    [[nodiscard]] static std::vector<std::shared_ptr<const engine::Sprite>> OpponentIcons();

    // Skies of levels 1-10, 11-20 and 21 on.
    [[nodiscard]] static std::vector<std::shared_ptr<engine::Material>> Skies();

    [[nodiscard]] static CourseSurfaces Summer();
    [[nodiscard]] static CourseSurfaces Winter();
    // The dark open water of the winter courses' gaps, so that a gap stands out from the snow round it.
    [[nodiscard]] static std::shared_ptr<engine::Material> FrozenLake();

    [[nodiscard]] static std::shared_ptr<const engine::AudioClip> Sound(const std::string& name, float seconds);
};

} // namespace content
