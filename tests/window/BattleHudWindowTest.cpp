// The battle HUD of the first level in a real window under a private Xvfb, driven by X pointer events:
// the turn order, Rose's panel and her lit action pips are drawn; a click on her charged heal's button
// opens its panel, a click on Activate starts the choice and a click on Wolf's tile aims it; then the
// button's fill is drawn empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/XPointer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UIHealthBar.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "hud/UITurnListPortraits.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"
#include "window/XServer.h"

using namespace engine;
using game::PlayerStateControl;
using testing_support::CountPixels;
using testing_support::Near;
using testing_support::ScreenRectOf;

namespace {

Color32 ToColor32(Color c) {
    return {uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f), 255};
}

PlayerStateControl* Hero(game::PlayerType type) {
    for (const auto& c : game::MasterControl::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
    return nullptr;
}

Vec2 Centre(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

class BattleHudWindowTest : public testing_support::LevelZeroPointerWindowTest {};

TEST_F(BattleHudWindowTest, TheTurnListPanelPipsAndPowerButtonAreDrawnAndTheHealIsUsedByPointer) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(PlayUntilRoseWaits(world)) << "Rose never waited for input";
    PlayerStateControl* rose = Hero(game::PlayerType::Rose);
    PlayerStateControl* wolf = Hero(game::PlayerType::Wolf);
    auto* heal = dynamic_cast<game::SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_TRUE(wolf && heal);
    // Wolf is hurt, so that the heal has somewhere to go; the charge is given, the rest is done by pointer.
    wolf->ModifyHealth(1 - wolf->currHealth, false);
    heal->SetReadyInstantly();
    world.Run(24);

    auto* hud = game::UITransitionGame::instance();
    ASSERT_TRUE(hud && hud->isActivated());
    game::UISpecialPower* button = hud->uiSpecialPowers[2].get();
    ASSERT_TRUE(button && button->isActive());
    Canvas::ForceUpdateCanvases();
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        before->WritePNG(std::string(dir) + "/Hud.png");

    // The turn list: Rose's portrait comes first, her face; four portraits at most.
    auto* list = hud->uiTurnListPortraits.get();
    ASSERT_EQ(list->portraits()[0].get(), rose);
    EXPECT_LE(list->shownCount(), 4);
    ASSERT_TRUE(list->PortraitAt(0));
    const Rect first = ScreenRectOf(list->PortraitAt(0)->gameObject(), "the first portrait");
    EXPECT_GT(first.y, kHeight - 160) << "at the top";
    // Her face: her skin and her red hair show in the picture.
    auto isSkin = [&](Color32 c) { return Near(c, Color32(239, 195, 164, 255), 28); };
    auto isHair = [&](Color32 c) { return Near(c, Color32(140, 42, 36, 255), 28); };
    auto showsRose = [&](const Rect& r) {
        const int area = int(r.width * r.height);
        return CountPixels(*before, r, isSkin) > area / 20 && CountPixels(*before, r, isHair) > area / 50;
    };
    EXPECT_TRUE(showsRose(first));
    EXPECT_EQ(list->portraitSlots.size(), 4u) << "the fifth template portrait only marks the exit slot";

    // The active character's panel shows her portrait too.
    const Rect portrait =
        ScreenRectOf(hud->uiActiveCharacter->portraitImage->gameObject(), "the panel portrait");
    EXPECT_TRUE(showsRose(portrait));

    // Her action pips: two lit pips under her health bar.
    auto* avatar = dynamic_cast<game::Character*>(rose->characterModelRef.get());
    ASSERT_TRUE(avatar && avatar->uiHealthBar && avatar->uiHealthBar->actionsShown());
    Vec3 barPoint = Camera::main()->WorldToScreenPoint(avatar->uiHealthBar->transform().position());
    const Rect pipArea{barPoint.x - 40, barPoint.y - 40, 80, 40};
    const Color32 pipColour{255, 217, 51, 255};
    EXPECT_GT(CountPixels(*before, pipArea, [&](Color32 c) { return Near(c, pipColour, 30); }), 40)
        << "lit pips under Rose's bar";

    // The heal's button: filled with the heart colour.
    const Rect fill = ScreenRectOf(button->fillImage->gameObject(), "the heal's fill");
    const Color32 heart = ToColor32(button->fillImage->color());
    auto isHeart = [&](Color32 c) { return Near(c, heart, 14); };
    EXPECT_GT(CountPixels(*before, fill, isHeart), int(fill.width * fill.height) / 2) << "charged";

    // Clicks: the button, Activate, then Wolf's tile.
    ClickAt(world, Centre(ScreenRectOf(button->visual.get(), "the heal's button")));
    auto* panel = game::UITransitionPower::instance();
    ASSERT_TRUE(panel && panel->isActivated()) << "the button's click opened the panel";
    world.Run(20);
    ClickAt(world, Centre(ScreenRectOf(panel->uiActivateButton->gameObject(), "Activate")));
    for (int i = 0; i < 20 && !heal->isPicking(); ++i) world.Run(1);
    ASSERT_TRUE(heal->isPicking()) << "Activate started the choice";
    world.Run(40);
    Vec3 wolfPoint = Camera::main()->WorldToScreenPoint(wolf->characterFieldElement->transform().position());
    ClickAt(world, {wolfPoint.x, wolfPoint.y});
    for (int i = 0; i < 64 * 5 && rose->activateRequestedSpecialPower; ++i) world.Run(1);
    EXPECT_EQ(heal->targetCharacter.get(), wolf);
    EXPECT_EQ(heal->powerCollected(), 0) << "paid";
    world.Run(40);
    ASSERT_TRUE(hud->isActivated()) << "the HUD is back";
    ASSERT_TRUE(button->isActive());

    Canvas::ForceUpdateCanvases();
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(after);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        after->WritePNG(std::string(dir) + "/HudAfter.png");
    EXPECT_LT(CountPixels(*after, fill, isHeart), int(fill.width * fill.height) / 20) << "the emptied fill";
}
