// A heal's floating text in the training yard, drawn in a real window under a private Xvfb: Rose mends Wolf
// and "+N HP" rises over him in the text's own colour, where nothing of that colour was before.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "hud/UICharacterInfoText.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "support/FreshSave.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

// Hero looks through the turn list for the player of a given type and returns null if there is
// none, which the test asserts against. The test brings the turn round to Rose, starts her heal,
// hands it Wolf's tile as the target and waits for the exact text. It then counts pixels of the
// text's colour in one screen box, in a shot from before the heal and in one with the text up.
// Wolf's health is checked last against the same amount that the text had to show.
PlayerStateControl* Hero(game::PlayerType type) {
    for (const auto& c : game::MasterControl::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
    return nullptr;
}

class HealTextWindowTest : public testing_support::GameTextsWindowTest {};

}  // namespace

TEST_F(HealTextWindowTest, RosesHealShowsItsAmountOverWolfInTheTrainingYard) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
    // This does more than ask: when another player is waiting, it ends that player's turn and
    // reports false, so calling it once a frame moves the turns on until Rose's comes.
    auto roseWaits = [] {
        PlayerStateControl* player = testing_support::PlayerWaiting();
        if (!player) return false;
        if (player->playerType != game::PlayerType::Rose) {
            player->RequestEndTurn();
            return false;
        }
        return true;
    };
    for (int frame = 0; frame < 64 * 60 && !roseWaits(); ++frame) world.Run(1);
    ASSERT_TRUE(roseWaits()) << "Rose never waited for input";
    // The text's ink is counted pixel by pixel: the anti-aliasing pass would soften the small glyphs' edges.
    if (auto* antialiasing = Camera::main()->gameObject()->GetComponent<engine::Antialiasing>())
        antialiasing->SetEnabled(false);
    world.Run(8);

    PlayerStateControl* rose = Hero(game::PlayerType::Rose);
    PlayerStateControl* wolf = Hero(game::PlayerType::Wolf);
    ASSERT_TRUE(rose && wolf);
    // The third power has to be a SpecialHeal; the cast gives null for any other kind and the
    // assertion below stops the test.
    auto* heal = dynamic_cast<game::SpecialHeal*>(rose->specialPowers()[2].get());
    auto* avatar = dynamic_cast<game::Character*>(wolf->characterModelRef.get());
    ASSERT_TRUE(heal && avatar && avatar->uiCharacterInfoText && avatar->uiCharacterInfoText->text);
    game::UICharacterInfoText* info = avatar->uiCharacterInfoText.get();
    // The last check wants exactly 20 + amount, so Wolf starts low enough to take the whole heal:
    // an amount of 15 must leave him at 35.
    wolf->currHealth = 20;
    const int amount = heal->GetHealAmount();
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);

    // The power has to be picking before a tile click means anything to it, hence the frames and
    // the isPicking check between activation and click.
    heal->SetReadyInstantly();
    heal->SpecialActivated();
    world.Run(48);
    ASSERT_TRUE(heal->isPicking());
    heal->FieldElementClicked(wolf->characterFieldElement.get());
    const std::string expected = fmt::format("+{} HP", amount);
    for (int frame = 0; frame < 64 * 6 && info->shownText() != expected; ++frame) world.Run(1);
    ASSERT_EQ(info->shownText(), expected);
    world.Run(12);  // the text rises into view
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        during->WritePNG(std::string(dir) + "/HealText.png");

    // Around the text, in the text's colour.
    const Vec3 s = Camera::main()->WorldToScreenPoint(info->text->transform().position());
    // The box is centred on the text's projected point: for a point at 640,400 it spans 550 to 730
    // across and 360 to 440 up. No frame has run since the shot, so the position and colour read
    // here belong to it.
    const Rect box{s.x - 90, s.y - 40, 180, 80};
    const Color32 ink = Color32::From(info->text->color);
    auto isInk = [&](Color32 c) {
        return std::abs(c.r - ink.r) <= 40 && std::abs(c.g - ink.g) <= 40 && std::abs(c.b - ink.b) <= 40;
    };
    const int inkDuring = CountPixels(*during, box, isInk), inkBefore = CountPixels(*before, box, isInk);
    // The same box in the earlier shot discounts scenery of a similar colour: with 10 such pixels
    // before, at least 51 are needed now.
    EXPECT_GT(inkDuring, inkBefore + 40) << "the heal's text is drawn over Wolf (" << inkBefore << " before, "
                                         << inkDuring << " during, at " << s.x << "," << s.y << ")";
    EXPECT_EQ(wolf->currHealth, 20 + amount);
}
