// The detonation's colour choice and the justice tint in a real window under a private Xvfb: Rose takes the
// detonation in the first level, the choice of colours is drawn over the board, an X pointer press on the
// Will button detonates the mind tiles and pays; then blades of justice show their symbol over the screen and
// darken the yard while they strike.
#include <gtest/gtest.h>

#include <memory>

#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "hud/UIMaster.h"
#include "hud/UITransitionDetonateTilesSelect.h"
#include "level/MasterControl.h"
#include "powers/SpecialBoardTilePowers.h"
#include "powers/SpecialJusticePowers.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

// The mean brightness (0 to 255) of a screen rectangle.
double Brightness(const Texture& t, Rect r) {
    // The loops start one pixel inside the rectangle and stop before its far edge, so border
    // pixels stay out of the mean. With y 10 and height 4, rows 11, 12 and 13 are read.
    double sum = 0;
    int n = 0;
    for (int y = int(r.y) + 1; y < int(r.yMax()); ++y)
        for (int x = int(r.x) + 1; x < int(r.xMax()); ++x) {
            const Color32 c = t.GetPixel32(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
        }
    // A rectangle too small to hold an inner pixel yields 0 instead of a division by zero.
    return n ? sum / n : 0;
}

// Puts a power made from a template into one of Rose's slots, free of action points and ready at
// once, so a test need not earn it. Failure is reported as null because gtest's ASSERT macros
// cannot be used in a function that returns a value; callers must check the result before using
// it.
template <typename Power>
Power* Give(PlayerStateControl* rose, const char* path, int slot) {
    SceneObject* made = Instantiate(TemplateLoader::Load(path));
    if (!made) return nullptr;
    made->transform().SetParent(rose->gameObject(), false);
    auto* power = made->GetComponent<Power>();
    if (!power) return nullptr;
    power->Init(rose);
    power->actionPointCost = 0;
    // Whatever the slot held before is replaced in the list.
    rose->specialPowers()[slot] = power;
    power->SetReadyInstantly();
    return power;
}

}  // namespace

class BoardPowersWindowTest : public testing_support::LevelZeroPointerWindowTest {};

// Two powers are played one after the other in the same world, and each is judged by comparing a
// shot taken before its activation with one taken while it shows. The first must have finished
// before the second is handed out, so the waits between them are part of the test and not just
// delays.
TEST_F(BoardPowersWindowTest, TheColourChoiceIsDrawnAndPressedAndTheJusticeSymbolAndTintShow) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(PlayUntilRoseWaits(world)) << "Rose never waited for input";
    // The cast gives null when the current character is not a player, so the assertion below also
    // confirms whose turn it is.
    auto* rose = dynamic_cast<PlayerStateControl*>(game::MasterControl::instance()->currCharacter());
    ASSERT_TRUE(rose);
    auto* detonate = Give<game::SpecialDetonateTiles>(rose, "Prefabs/SpecialPower/SpecialDetonateTiles", 1);
    ASSERT_TRUE(detonate);
    auto* select = game::UITransitionDetonateTilesSelect::instance();
    ASSERT_TRUE(select);
    SceneObject* will = select->gameObject()->FindChild("Panel/Will");
    ASSERT_TRUE(will);
    // Measured once, while the choice is still closed; the same rectangle later bounds the pixel
    // comparison and supplies the point to click.
    const Rect willRect = testing_support::ScreenRectOf(will, "the Will button");
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);

    detonate->SpecialActivated();
    // Waits at most 192 frames, three seconds, and leaves early once the choice opens; the
    // assertion after the loop tells a timeout from success.
    for (int i = 0; i < 64 * 3 && !select->isActivated(); ++i) world.Run(1);
    ASSERT_TRUE(select->isActivated()) << "the colour choice opens";
    world.Run(40);
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    int changed = 0;
    for (int y = int(willRect.y) + 1; y < int(willRect.yMax()); ++y)
        for (int x = int(willRect.x) + 1; x < int(willRect.xMax()); ++x) {
            const Color32 a = before->GetPixel32(x, y), b = during->GetPixel32(x, y);
            // The three channel differences are added up, and a sum above 30 counts as a change.
            // Going from (100, 100, 100) to (110, 110, 111) gives 31 and counts; to (110, 110,
            // 110) gives 30 and does not.
            if (std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) +
                    std::abs(int(a.b) - int(b.b)) >
                30)
                ++changed;
        }
    EXPECT_GT(changed, int(willRect.width * willRect.height) / 4)
        << "the Will button is drawn over the board";

    // Read before the click, since the expected payment depends on the tiles the detonation finds,
    // and they may be gone afterwards.
    const int willTiles = int(
        game::SpecialDetonateTiles::TilesByColour()[static_cast<int>(game::CollectibleType::Will)].size());
    ClickAt(world, Vec2{willRect.x + willRect.width / 2, willRect.y + willRect.height / 2});
    for (int i = 0; i < 64 * 10 && detonate->IsActive(); ++i) world.Run(1);
    EXPECT_EQ(select->response, game::UITransitionDetonateTilesSelect::DetonateTileResponse::WILL);
    // The power is paid for only if there was something to detonate: with three mind tiles the
    // collected power must drop to 0, with none it must still equal the full cost.
    EXPECT_EQ(detonate->powerCollected(), willTiles > 0 ? 0 : detonate->powerCost);
    // The request has to clear before another power is activated on the same character; this
    // allows it five seconds.
    for (int i = 0; i < 64 * 5 && rose->activateRequestedSpecialPower; ++i) world.Run(1);

    // Blades of justice: the yard darkens under the tint while they strike.
    auto* blades = Give<game::SpecialBladesOfJustice>(rose, "Prefabs/SpecialPower/SpecialBladesOfJustice", 4);
    ASSERT_TRUE(blades);
    // The middle half of the window in both directions, starting a quarter in from the sides.
    const Rect yard{kWidth * 0.25f, kHeight * 0.25f, kWidth * 0.5f, kHeight * 0.5f};
    world.Run(10);
    // This shot is the baseline twice over: for the gold at the symbol's post and for the yard's
    // brightness.
    auto light = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(light);
    game::UIMaster* master = game::UIMaster::instance();
    ASSERT_TRUE(master && master->justiceSymbolOverlay);
    game::TriggerStandard* symbol = master->justiceSymbolOverlay.get();
    SceneObject* post = symbol->gameObject()->FindChild("Panel/Symbol/Post");
    ASSERT_TRUE(post);
    const Rect postRect = testing_support::ScreenRectOf(post, "the symbol's post");
    // The last condition demands a clear gap between red and blue, which drops pale tones: (200,
    // 150, 60) passes, while (200, 150, 125) fails because 200 is not above 205.
    auto gold = [](Color32 c) { return c.r > 170 && c.g > 120 && c.b < 130 && c.r > c.b + 80; };
    const int goldBefore = testing_support::CountPixels(*light, postRect, gold);
    blades->SpecialActivated();
    for (int i = 0; i < 64 * 3 && !symbol->isActivated; ++i) world.Run(1);
    ASSERT_TRUE(symbol->isActivated) << "the justice symbol starts with the power";
    world.Run(30);
    auto shown = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shown);
    const int goldShown = testing_support::CountPixels(*shown, postRect, gold);
    // More than half of the post's area must be gold. The comparison after it covers a yard that
    // already had gold at that place.
    EXPECT_GT(goldShown, int(postRect.width * postRect.height) / 2)
        << "the justice symbol is drawn over the yard";
    EXPECT_GT(goldShown, goldBefore) << "and was not there before";
    // The symbol plays out by itself while the tint stays until the blades have struck.
    for (int i = 0; i < 64 * 3 && symbol->isActivated; ++i) world.Run(1);
    EXPECT_FALSE(symbol->isActivated) << "the symbol goes by itself";
    // The symbol has to be gone before this shot, or its own bright pixels could enter the yard's
    // mean.
    world.Run(6);
    auto dark = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(dark);
    // The yard must lose more than 15 percent of its brightness: a mean of 100 before has to fall
    // below 85.
    EXPECT_LT(Brightness(*dark, yard), Brightness(*light, yard) * 0.85) << "the world tint darkens the yard";
    // Up to twenty seconds for the strikes to run out, after which the collected power must have
    // been spent to 0.
    for (int i = 0; i < 64 * 20 && rose->activateRequestedSpecialPower; ++i) world.Run(1);
    EXPECT_EQ(blades->powerCollected(), 0);
}
