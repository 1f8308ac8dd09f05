// An engine avatar's beam drawn in a real window under a private Xvfb: in the engine's heart an avatar spins
// and fires, and its beam's colour covers far more of the screen along its cross than before.
#include <gtest/gtest.h>

#include <cstdlib>

#include "avatars/EngineAvatar.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/ScreenCapture.h"
#include "level/MasterControl.h"
#include "support/FreshSave.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;

namespace {

class EngineAvatarBeamWindowTest : public testing_support::GameTextsWindowTest {};

}  // namespace

TEST_F(EngineAvatarBeamWindowTest, AnAvatarsBeamIsDrawnAlongItsCross) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/EngineCore01"));
    for (int frame = 0; frame < 64 * 60 && !testing_support::TurnLoopRuns(); ++frame) world.Run(1);
    ASSERT_TRUE(testing_support::TurnLoopRuns());
    game::MasterControl* master = game::MasterControl::instance();
    std::vector<Ref<game::EngineAvatar>> avatars;
    for (const auto& c : master->characterTurnList)
        if (dynamic_cast<game::EnemyEngineAvatarStateControl*>(c.get()))
            if (auto* body = dynamic_cast<game::EngineAvatar*>(c->characterModelRef.get()))
                avatars.emplace_back(body);
    ASSERT_FALSE(avatars.empty());
    // The avatars patrol until the fight's first blow, which the heroes here never strike: wake them.
    for (const auto& c : master->characterTurnList)
        if (auto* avatar = dynamic_cast<game::EnemyEngineAvatarStateControl*>(c.get())) avatar->SetAttackMode();
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    game::TriggerStandard* beam = nullptr;
    auto firing = [&] {
        for (const auto& a : avatars)
            if (a && a->weaponTriggerSmall && a->weaponTriggerSmall->isActivated)
                beam = a->weaponTriggerSmall.get();
        return beam != nullptr;
    };
    for (int frame = 0; frame < 64 * 180 && !firing(); ++frame) {
        // The engine's heart has its word as the fight begins.
        if (auto* dialogue = game::DialogueController2::instance(); dialogue && dialogue->dialoguePlaying)
            dialogue->Skip();
        if (auto* player = dynamic_cast<game::PlayerStateControl*>(master->currCharacter()))
            if (player->GetCurrentInputState() ==
                game::PlayerStateControl::EvaluateTurnInputState::WaitingForInput)
                player->RequestEndTurn();
        world.Run(1);
    }
    ASSERT_TRUE(firing()) << "no avatar fired";
    world.Run(12);  // the spin's last degrees: the cross squares up with the board
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        during->WritePNG(std::string(dir) + "/EngineBeam.png");
    const Rect screen{0, 0, static_cast<float>(during->width()), static_cast<float>(during->height())};
    auto isBeam = [](Color32 c) {
        return std::abs(c.r - 127) <= 30 && std::abs(c.g - 242) <= 30 && std::abs(c.b - 255) <= 30;
    };
    const int lit = CountPixels(*during, screen, isBeam), unlit = CountPixels(*before, screen, isBeam);
    EXPECT_GT(lit, unlit + 400) << "the beam is drawn (" << unlit << " before, " << lit << " during)";
}
