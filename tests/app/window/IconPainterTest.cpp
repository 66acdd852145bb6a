// IconPainter: every sprite the scenes can show has its own painted picture in the atlas, and a
// name without one gets the neutral shape.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/window/IconPainter.h"
#include "app/window/WheelPainter.h"
#include "content/GameContent.h"
#include "content/look/CoatPaint.h"
#include "content/look/Palette.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/foundation/Strings.h"
#include "game/progression/DailyRewards.h"
#include "game/progression/FreeSkinPanel.h"
#include "game/progression/QuestManager.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

namespace {

// Paints the icon atlas once for the whole suite, then reads single cells back as raw bytes and
// judges the pictures by their pixels. One test loads the scenes, gathers the sprite names their
// components hold, and asks that each has a drawing unlike the others. The rest need no scene:
// they look cells up by name and check the fallback shape, the grey of locked icons and the
// colours of each skin's horse. PixelsOf is the path from a cell to bytes on which these pixel
// checks rest.
class IconPainterTest : public testing_support::EngineFixture {
protected:
    static void SetUpTestSuite() { painter.Paint(); }

    // Components of a type anywhere in the loaded scenes, hidden ones included.
    template <typename T>
    std::vector<T*> All() {
        // These are borrowed pointers into the loaded scenes. SpriteNames is done with them before
        // it returns, so none outlives the next scene load.
        std::vector<T*> found;
        for (engine::Scene* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
            for (const auto& root : scene->Roots())
                for (T* t : root->template GetComponentsInChildren<T>(true)) found.push_back(t);
        return found;
    }

    // The names on every image, and in every list of sprites the game's components swap in.
    std::set<std::string> SpriteNames() {
        std::set<std::string> names;
        // Empty sprite slots are passed over, and the set folds a sprite used in several places
        // into one name.
        auto add = [&names](const std::shared_ptr<const engine::Sprite>& s) {
            if (s) names.insert(s->name);
        };
        for (auto* image : All<engine::Image>()) add(image->GetSprite());
        for (auto* tm : All<game::TaskManager>()) {
            for (const auto& s : tm->playerSkins) add(s);
            for (const auto& s : tm->AISkins) add(s);
        }
        for (auto* panel : All<game::FreeSkinPanel>())
            for (const auto& s : panel->SkinList) add(s);
        for (auto* quests : All<game::QuestManager>())
            for (const auto& q : quests->questProps) {
                add(q.rewardIcon);
                add(q.unlockRewardIcon);
            }
        for (auto* daily : All<game::DailyRewards>())
            for (const auto& r : daily->rewards) add(r.sprite);
        return names;
    }

    // The cell's pixels as a string of bytes, to compare pictures.
    static std::string PixelsOf(const desktop::IconPainter::Cell& cell) {
        // Adding a half before the cast rounds to the nearest pixel. A corner that comes back as
        // 127.99999 gives 128, where the cast alone would cut it to 127 and shift the whole
        // picture.
        const int x0 = static_cast<int>(cell.uvMin.x * static_cast<float>(painter.Width()) + 0.5f);
        const int y0 = static_cast<int>(cell.uvMin.y * static_cast<float>(painter.Height()) + 0.5f);
        std::string bytes;
        // A cell is only part of each atlas row, so it is copied row by row, four bytes to a
        // pixel. The pointer is cast before the offset is added, so that the offset counts bytes.
        for (int y = y0; y < y0 + desktop::IconPainter::kCellPixels; ++y)
            bytes.append(reinterpret_cast<const char*>(painter.Pixels().data()) + (y * painter.Width() + x0) * 4,
                         desktop::IconPainter::kCellPixels * 4);
        return bytes;
    }
    static int OpaquePixels(const std::string& bytes) {
        int opaque = 0;
        // Starts at byte 3, the alpha of the first pixel. Without the unsigned cast, an alpha of
        // 255 could read as -1 where char is signed, and would not count as opaque.
        for (size_t i = 3; i < bytes.size(); i += 4) opaque += static_cast<unsigned char>(bytes[i]) > 200;
        return opaque;
    }

    static desktop::IconPainter painter;
};

desktop::IconPainter IconPainterTest::painter;

} // namespace

TEST_F(IconPainterTest, EverySpriteTheScenesUseHasItsOwnPicture) {
    content::RegisterScenes(GetEngine());
    // Keyed by name, so a sprite met in several scenes is stored once and is not later reported as
    // a copy of itself.
    std::map<std::string, std::string> pictures;   // name → pixels, to tell them apart
    for (std::string_view scene : {game::Strings::mainMenu, game::Strings::mainScene, game::Strings::freeModeScene}) {
        GetEngine().LoadSceneNow(std::string(scene));
        Frame();
        const std::set<std::string> names = SpriteNames();
        EXPECT_FALSE(names.empty()) << scene;
        for (const std::string& name : names) {
            if (desktop::WheelPainter::Draws(name)) continue;   // the prize wheel's parts are drawn as shapes, not from the atlas
            EXPECT_TRUE(painter.Holds(name)) << name << " in " << scene << " has no drawing";
            pictures[name] = PixelsOf(painter.Find(name));
        }
    }
    EXPECT_GT(pictures.size(), static_cast<size_t>(content::kSkinCount));   // the skins at least, and more
    // Find answers with this shape for an unknown name, so a picture equal to it counts as no
    // drawing at all.
    const std::string neutral = PixelsOf(painter.Placeholder());
    std::set<std::string> distinct;
    for (const auto& [name, pixels] : pictures) {
        // The bar is as many opaque pixels as fill four full rows of the cell.
        EXPECT_GT(OpaquePixels(pixels), desktop::IconPainter::kCellPixels * 4) << name << " is nearly empty";
        EXPECT_NE(pixels, neutral) << name;
        // The insert reports false when the same bytes are already in the set, which compares each
        // picture with all those before it.
        EXPECT_TRUE(distinct.insert(pixels).second) << name << " looks like another sprite";
    }
}

TEST_F(IconPainterTest, TheSkinsAndTheBoardsHorsesAndTheRewardsAreAllInTheAtlas) {
    // These names are required whether or not a scene shows them. Holds is asked because Find
    // returns a cell even for a name without a drawing.
    for (const char* name : {"Coin", "Icon_Coins", "Icon_Cash", "Chest", "Lock", "Mode_Levels", "Mode_Free", "Ad_Video",
                             "Ad_Banner", "Icon_Chestnut", "Icon_Skin1", "Icon_Skin30", "Icon_Skin30_Locked", "Icon_Black",
                             "Icon_Palomino", "Icon_Coins_Locked"})
        EXPECT_TRUE(painter.Holds(name)) << name;
}

TEST_F(IconPainterTest, ANameWithoutADrawingGetsTheNeutralShapeWhichIsAPicture) {
    const auto& cell = painter.Find("NoSuchSprite");
    // Equal corners mean the very same cell, which is stricter than two cells that look alike.
    EXPECT_EQ(cell.uvMin, painter.Placeholder().uvMin);
    EXPECT_FALSE(painter.Holds("NoSuchSprite"));
    EXPECT_GT(OpaquePixels(PixelsOf(cell)), desktop::IconPainter::kCellPixels * 4);
}

TEST_F(IconPainterTest, ALockedPictureIsGreyExceptForItsLock) {
    // The upper left quarter of a locked skin holds no lock: every pixel there is grey.
    const std::string locked = PixelsOf(painter.Find("Icon_Skin5_Locked"));
    // The unlocked picture is the control: if that quarter held no colour to begin with, the grey
    // check on the locked one would prove nothing.
    const std::string open = PixelsOf(painter.Find("Icon_Skin5"));
    int coloured = 0;
    for (int y = 0; y < desktop::IconPainter::kCellPixels / 2; ++y)
        for (int x = 0; x < desktop::IconPainter::kCellPixels / 2; ++x) {
            // Byte offset of the pixel's red within the cell: y full rows plus x pixels, times
            // four. Green and blue follow it, and grey means all three are equal.
            const size_t i = static_cast<size_t>((y * desktop::IconPainter::kCellPixels + x) * 4);
            EXPECT_EQ(locked[i], locked[i + 1]);
            EXPECT_EQ(locked[i + 1], locked[i + 2]);
            coloured += open[i] != open[i + 1] || open[i + 1] != open[i + 2];
        }
    EXPECT_GT(coloured, 0);   // the open skin is in its colours there
}

TEST_F(IconPainterTest, EachSkinsHorseIsPaintedInItsCoatManeClothAndDapples) {
    // Pixels of exactly one colour, as the atlas stores it.
    auto count = [](const std::string& bytes, engine::Color c) {
        // Rounds to the nearest byte, so 0.5 * 255 = 127.5 becomes 128. The match is exact, and a
        // pixel blended with its neighbour's colour does not count.
        auto byte = [](float v) { return static_cast<unsigned char>(std::lround(v * 255.f)); };
        int n = 0;
        for (size_t i = 0; i + 3 < bytes.size(); i += 4)
            n += static_cast<unsigned char>(bytes[i]) == byte(c.r) && static_cast<unsigned char>(bytes[i + 1]) == byte(c.g) &&
                 static_cast<unsigned char>(bytes[i + 2]) == byte(c.b);
        return n;
    };
    const auto skins = content::Palette::SkinMaterials();
    for (size_t i = 0; i < skins.size(); ++i) {
        const content::CoatPaint paint = content::CoatPaint::Of(*skins[i]);
        // Icon names count from 1 and the list from 0, so skins[0] is Icon_Skin1. The order of
        // SkinMaterials thus has to follow the icon numbers.
        const std::string pixels = PixelsOf(painter.Find("Icon_Skin" + std::to_string(i + 1)));
        EXPECT_GT(count(pixels, paint.coat), 200) << skins[i]->name << " coat";
        EXPECT_GT(count(pixels, paint.mane), 20) << skins[i]->name << " mane";
        EXPECT_GT(count(pixels, paint.cloth), 30) << skins[i]->name << " cloth";
        // Spots are optional in a paint; a skin without them is checked for coat, mane and cloth
        // alone.
        if (paint.spots) {
            EXPECT_GT(count(pixels, *paint.spots), 4) << skins[i]->name << " dapples";
        }
    }
}
