// The picking of Rose's heal in the first level, drawn in a real window under a private Xvfb: the scene
// takes the tint (the yard's walls turn towards the tip colour), the tip banner shows at the top, the
// target markers lie under Wolf and Rose, and the cancel button is drawn at the bottom; a press on the
// button takes all of it away again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionSpecialCancel.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::Near;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

PlayerStateControl* Hero(game::PlayerType type) {
    for (const auto& c : game::MasterControl::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
    return nullptr;
}

Vec2 ScreenPointOf(const Vec3& world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The pixels around a point that match.
template <typename Pred>
int CountAround(const Texture& t, Vec2 at, int radius, Pred match) {
    return CountPixels(t, Rect{at.x - radius, at.y - radius, 2.0f * radius, 2.0f * radius}, match);
}

}  // namespace

class PowerPickingWindowTest : public testing_support::GameTextsWindowTest {};

TEST_F(PowerPickingWindowTest, TheTintTheTipTheMarkersAndTheCancelButtonAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(world.LoadScene("Map"));
    testing_support::BootIntroDriver intro([&] { world.Run(1); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    auto roseWaits = [] { return testing_support::RoseWaiting() != nullptr; };
    for (int frame = 0; frame < 64 * 30 && !roseWaits(); ++frame) world.Run(1);
    ASSERT_TRUE(roseWaits()) << "Rose never waited for input";
    world.Run(8);

    PlayerStateControl* rose = Hero(game::PlayerType::Rose);
    PlayerStateControl* wolf = Hero(game::PlayerType::Wolf);
    auto* heal = dynamic_cast<game::SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_TRUE(wolf && heal);
    game::FieldElement* wall = game::GameField::instance()->GetElement(0, 0);
    const Vec2 wallTop = ScreenPointOf(wall->transform().position() + Vec3{0, 1, 0});
    const Vec2 wolfTile = ScreenPointOf(wolf->characterFieldElement->transform().position());
    const Color32 ring{255, 46, 31, 255};
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);

    heal->SetReadyInstantly();
    heal->SpecialActivated();
    world.Run(48);
    ASSERT_TRUE(heal->isPicking());
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS")) {
        before->WritePNG(std::string(dir) + "/PickingBefore.png");
        during->WritePNG(std::string(dir) + "/Picking.png");
    }
    Canvas::ForceUpdateCanvases();

    // The tint: the walls turn towards the tip's gold (more red than blue), the sky behind them does not.
    const Color32 wallBefore = before->GetPixel32(int(wallTop.x), int(wallTop.y));
    const Color32 wallDuring = during->GetPixel32(int(wallTop.x), int(wallTop.y));
    EXPECT_GT(wallDuring.r - wallDuring.b, wallBefore.r - wallBefore.b + 25)
        << "before " << int(wallBefore.r) << "," << int(wallBefore.g) << "," << int(wallBefore.b)
        << " during " << int(wallDuring.r) << "," << int(wallDuring.g) << "," << int(wallDuring.b);

    // The tip banner at the top: its light text on its dark frame.
    auto* banner = game::UISpecialInfo::instance();
    const Rect tip =
        testing_support::ScreenRectOf(banner->gameObject()->FindChild("Panel/Top"), "the tip's frame");
    EXPECT_GT(tip.y, 720 - 140) << "at the top of the screen";
    const Color32 light{242, 242, 247, 255};
    auto isText = [&](Color32 c) { return Near(c, light, 30); };
    EXPECT_GT(CountPixels(*during, tip, isText), 150) << "the tip's text";
    EXPECT_LT(CountPixels(*before, tip, isText), 30) << "not before";

    // The markers under the heal's targets.
    const int radius = 24;
    EXPECT_GT(CountAround(*during, wolfTile, radius, [&](Color32 c) { return Near(c, ring, 60); }), 30)
        << "Wolf's marker";
    EXPECT_LT(CountAround(*before, wolfTile, radius, [&](Color32 c) { return Near(c, ring, 60); }), 10);

    // The cancel button at the bottom, filled with its red.
    auto* cancel = game::UITransitionSpecialCancel::instance();
    const Rect button =
        testing_support::ScreenRectOf(cancel->gameObject()->FindChild("Panel/Button"), "cancel button");
    EXPECT_LT(button.y, 140) << "at the bottom of the screen";
    const Color32 red{199, 51, 46, 255};
    EXPECT_GT(CountPixels(*during, button, [&](Color32 c) { return Near(c, red, 24); }),
              int(button.width * button.height) / 2);

    // Its press ends the picking and takes everything away.
    cancel->CancelClicked();
    world.Run(24);
    EXPECT_FALSE(heal->isPicking());
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(after);
    EXPECT_LT(CountPixels(*after, button, [&](Color32 c) { return Near(c, red, 24); }), 50);
    EXPECT_LT(CountPixels(*after, tip, isText), 30);
    const Color32 wallAfter = after->GetPixel32(int(wallTop.x), int(wallTop.y));
    EXPECT_TRUE(Near(wallAfter, wallBefore, 6)) << "the walls have their own colour back";
}
