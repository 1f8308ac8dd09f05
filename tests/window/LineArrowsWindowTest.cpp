// The direction arrows of a line power in the first level, drawn in a real window under a private Xvfb:
// Rose takes a wave blade, its arrows are drawn around her (the gold of the arrow template) wherever the
// first tile of the line may be used and nowhere else, and a press of the X pointer on an arrow takes that
// direction: the wave runs, the cost is paid and the arrows go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/XPointer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "level/MasterControl.h"
#include "powers/SpecialLinePowers.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"
#include "window/XServer.h"

using namespace engine;
using game::GameFieldArrow;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

// The arrows' gold (their unlit material keeps its colour on screen); the yard's sand walls are paler.
bool Gold(Color32 c) {
    return c.r > 225 && c.g > 180 && c.g < 235 && c.b < 95;
}

Vec2 ScreenPointOf(const Vec3& world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

int GoldAround(const Texture& t, Vec2 at) {
    return CountPixels(t, Rect{at.x - 10, at.y - 10, 20, 20}, Gold);
}

}  // namespace

class LineArrowsWindowTest : public testing_support::LevelZeroPointerWindowTest {};

TEST_F(LineArrowsWindowTest, TheArrowsAreDrawnWhereTheLineMayStartAndAClickTakesADirection) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(PlayUntilRoseWaits(world)) << "Rose never waited for input";
    auto* rose = dynamic_cast<PlayerStateControl*>(game::MasterControl::instance()->currCharacter());
    ASSERT_TRUE(rose);

    // Rose takes the wave blade into her empty eye slot.
    SceneObject* made = Instantiate(TemplateLoader::Load("Prefabs/SpecialPower/SpecialWaveBlade"));
    ASSERT_TRUE(made);
    made->transform().SetParent(rose->gameObject(), false);
    auto* blade = made->GetComponent<game::SpecialWaveBlade>();
    ASSERT_TRUE(blade);
    blade->Init(rose);
    rose->specialPowers()[1] = blade;
    blade->SetReadyInstantly();
    blade->SpecialActivated();
    for (int i = 0; i < 64 && !blade->waitingForArrowClick; ++i) world.Run(1);
    ASSERT_TRUE(blade->waitingForArrowClick) << "the blade asks for a direction";
    world.Run(30);
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        during->WritePNG(std::string(dir) + "/Arrows.png");

    GameFieldArrow* arrows = blade->arrowRef.get();
    ASSERT_TRUE(arrows);
    ASSERT_EQ(arrows->arrows.size(), 8u);
    int shown = 0, leastDrawn = 1 << 30;
    GameFieldArrow::ArrowDirection clickThis = GameFieldArrow::ArrowDirection::Undefined;
    std::vector<int> hiddenGold;
    for (int i = 0; i < 8; ++i) {
        const auto dir = static_cast<GameFieldArrow::ArrowDirection>(i);
        SCOPED_TRACE(EnumName(dir));
        EXPECT_EQ(arrows->IsArrowShown(dir), blade->IsDirectionValid(dir));
        SceneObject* arrow = arrows->arrows[i].get();
        ASSERT_TRUE(arrow);
        // A hidden arrow's object is inactive but keeps its place around Rose.
        const Vec2 at = ScreenPointOf(arrow->transform().position());
        const int gold = GoldAround(*during, at);
        const Color32 centre = during->GetPixel32(int(at.x), int(at.y));
        if (arrows->IsArrowShown(dir)) {
            ++shown;
            leastDrawn = std::min(leastDrawn, gold);
            EXPECT_GT(gold, 40) << "drawn; centre " << int(centre.r) << "," << int(centre.g) << ","
                                << int(centre.b);
            if (clickThis == GameFieldArrow::ArrowDirection::Undefined) clickThis = dir;
        } else {
            hiddenGold.push_back(gold);
        }
    }
    ASSERT_GT(shown, 0);
    for (int gold : hiddenGold) EXPECT_LT(gold, leastDrawn / 4) << "a hidden arrow is not drawn";

    // A press on a shown arrow takes its direction.
    ClickAt(world, ScreenPointOf(arrows->arrows[static_cast<int>(clickThis)]->transform().position()));
    for (int i = 0; i < 64 * 5 && rose->activateRequestedSpecialPower; ++i) world.Run(1);
    EXPECT_EQ(blade->clickedArrowDirection, clickThis);
    EXPECT_EQ(blade->powerCollected(), 0) << "paid on the direction";
    EXPECT_FALSE(blade->arrowGO->activeSelf()) << "the arrows are gone";
}
