// A boss's caption drawn in a real window under a private Xvfb: in the ambush Zero cries war in his turn and
// the swipe over him reads the war cry, drawn in the swipe text's colour where it was not before.
#include <gtest/gtest.h>

#include <cstdlib>

#include "avatars/Character.h"
#include "characters/PlayerStateControl.h"
#include "enemies/ZeroChapter1Control.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "hud/UIPowerInfoSwipe.h"
#include "level/MasterControl.h"
#include "support/FreshSave.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;

namespace {

class BossCaptionWindowTest : public testing_support::GameTextsWindowTest {};

}  // namespace

// Zero's counters are set so that the war cry comes first, then the player's turns are ended as
// they come up until the swipe carries the expected text. The proof is a pixel count: the text's
// colour near Zero, before the cry and during it.
TEST_F(BossCaptionWindowTest, ZerosWarCryIsWrittenOverHimInTheAmbush) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Ambush01"));
    for (int frame = 0; frame < 64 * 60 && !testing_support::TurnLoopRuns(); ++frame) world.Run(1);
    ASSERT_TRUE(testing_support::TurnLoopRuns());
    game::MasterControl* master = game::MasterControl::instance();
    Ref<game::ZeroChapter1Control> zero;
    // The turn list holds characters of several kinds, so the cast picks out Zero; if more than
    // one matched, the last would be kept.
    for (const auto& c : master->characterTurnList)
        if (auto* z = dynamic_cast<game::ZeroChapter1Control*>(c.get())) zero = z;
    ASSERT_TRUE(zero);
    // The war cry is his first power this time; the blast and the charge wait.
    zero->turnsBeforePower = -5;
    zero->turnsBeforeKnockback = 50;
    zero->turnsBeforeCharge = 50;
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    game::UIPowerInfoSwipe* swipe = nullptr;
    // The text is looked up by its key, so the comparison follows the loaded localisation instead
    // of a fixed wording.
    const std::string expected = Localization::Get("Combat/WarCry");
    // The swipe is fetched anew on each call and stored outside the lambda, because the checks
    // after the loop use it. Both it and Zero are tested for null first, and the cry counts only
    // when the caption reads as expected and Zero's own counter has risen above 0.
    auto cried = [&] {
        swipe = game::UIPowerInfoSwipe::instance();
        return swipe && swipe->text() == expected && zero && zero->warCries() > 0;
    };
    // Gives the cry up to two minutes of frames. A turn is ended only while the player is waiting
    // for input; in other states the loop just lets the frame pass.
    for (int frame = 0; frame < 64 * 120 && !cried(); ++frame) {
        if (auto* player = dynamic_cast<game::PlayerStateControl*>(master->currCharacter()))
            if (player->GetCurrentInputState() ==
                game::PlayerStateControl::EvaluateTurnInputState::WaitingForInput)
                player->RequestEndTurn();
        world.Run(1);
    }
    ASSERT_TRUE(cried()) << "Zero never cried war";
    // The text alone would not show whose caption it is, so the swipe's character is compared with
    // Zero's model.
    EXPECT_EQ(swipe->character(), dynamic_cast<game::Character*>(zero->characterModelRef.get()));
    world.Run(10);
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        during->WritePNG(std::string(dir) + "/BossCaption.png");
    ASSERT_TRUE(swipe->nameOfEffectText);
    const Vec3 s = Camera::main()->WorldToScreenPoint(zero->characterModelRef->transform().position());
    // A box centred on Zero's projected position: a point at (640, 360) gives x from 480 to 800
    // and y from 220 to 500.
    const Rect box{s.x - 160, s.y - 140, 320, 280};
    // The reference colour comes from the text object itself, so the count follows a change of the
    // caption's colour.
    const Color32 ink = Color32::From(swipe->nameOfEffectText->color);
    auto isInk = [&](Color32 c) {
        // A tolerance of 40 on each channel lets in pixels whose colour was slightly blended with
        // the background. The byte channels are promoted to int before the subtraction, so a
        // negative difference does not wrap.
        return std::abs(c.r - ink.r) <= 40 && std::abs(c.g - ink.g) <= 40 && std::abs(c.b - ink.b) <= 40;
    };
    const int inkDuring = CountPixels(*during, box, isInk), inkBefore = CountPixels(*before, box, isInk);
    // The ambush scene may already hold pixels of this colour, so the caption must add more than
    // 30 to the earlier count.
    EXPECT_GT(inkDuring, inkBefore + 30)
        << "the caption is drawn near Zero (" << inkBefore << " before, " << inkDuring << " during)";
}
