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
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"
#include "window/XServer.h"

using namespace engine;
using game::GameFieldArrow;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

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

class LineArrowsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::XPointer>(testing_support::XServer::Get().display);
        if (!pointer->ok()) GTEST_SKIP() << pointer->reason << ". This window test is SKIPPED, not passed.";
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        if (!Localization::HasTerm("Power/Instruction/ChooseDirection"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
        Localization::SetLanguage("English");
        Files::SetAppDataFolder(temp.path());
        StoredSettings::SetStore(nullptr);
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
    }
    void TearDown() override {
        game::ZQPlayerPrefs::Unload();
        StoredSettings::SetStore(nullptr);
        Files::SetAppDataFolder({});
        WindowTest::TearDown();
    }

    void ClickAt(World& world, Vec2 at) {
        pointer->MoveTo(int(at.x), kHeight - 1 - int(at.y));
        world.Run(3);
        pointer->Press(true);
        world.Run(3);
        pointer->Press(false);
        world.Run(4);
    }

    testing_support::TempFolder temp;
    std::unique_ptr<testing_support::XPointer> pointer;
};

TEST_F(LineArrowsWindowTest, TheArrowsAreDrawnWhereTheLineMayStartAndAClickTakesADirection) {
    SdlBackendOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.fixedFrameSeconds = 1.0 / 64;
    options.audio = false;
    std::string why;
    auto backend = SdlBackend::Create(options, &why);
    ASSERT_TRUE(backend) << why;
    World world(std::move(backend));
    ASSERT_TRUE(world.LoadScene("Map"));
    testing_support::BootIntroDriver intro([&] { world.Run(1); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    auto roseWaits = [] {
        testing_support::LetTheStartCardCloseItself();
        auto* master = game::MasterControl::instance();
        if (!master || !master->turnLoopRunning()) return false;
        auto* player = dynamic_cast<PlayerStateControl*>(master->currCharacter());
        if (!player ||
            player->GetCurrentInputState() != PlayerStateControl::EvaluateTurnInputState::WaitingForInput)
            return false;
        if (player->playerType == game::PlayerType::Wolf) player->RequestEndTurn();
        return player->playerType == game::PlayerType::Rose;
    };
    for (int frame = 0; frame < 64 * 30 && !roseWaits(); ++frame) world.Run(1);
    ASSERT_TRUE(roseWaits()) << "Rose never waited for input";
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
