// The scatter shot's cone and the lucky shot's slot machine drawn in a real window under a private Xvfb, in
// the training yard: the cone's orange wedge lies on the board between the hero and the picked raider, and
// the machine's reels come up over the middle of the screen once a raider is picked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UITransitionSpecialCancel.h"
#include "level/MasterControl.h"
#include "powers/SpecialLuckyShot.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialScatterShot.h"
#include "support/FreshSave.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"
#include "support/LevelLaunch.h"

using namespace engine;
using testing_support::Near;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

Vec2 ScreenPointOf(const Vec3& world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

PlayerStateControl* Waiting() { return testing_support::PlayerWaiting(); }

game::CharacterStateControl* FirstRaider() {
    for (const auto& c : game::MasterControl::instance()->characterTurnList)
        if (auto* e = dynamic_cast<game::EnemyStateControl*>(c.get()); e && e->IsAlive()) return e;
    return nullptr;
}

// The power of the template in the hero's eye slot, charged and reaching the whole yard.
template <typename Power>
Power* Equip(PlayerStateControl* hero, const std::string& name) {
    game::SpecialPowerControl* holder = hero->specialPowerControl.get();
    auto* power = dynamic_cast<Power*>(holder->InstantiatePowerObject("Prefabs/SpecialPower/" + name));
    if (!power) return nullptr;
    holder->specialPowers[1] = power;
    power->Init(hero);
    power->useWeaponRange = false;
    power->powerRange = 20;
    power->SetReadyInstantly();
    return power;
}

}  // namespace

class RangedPowersWindowTest : public testing_support::GameTextsWindowTest {};

TEST_F(RangedPowersWindowTest, TheScatterConeAndTheSlotMachineAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
    for (int frame = 0; frame < 64 * 30 && !Waiting(); ++frame) world.Run(1);
    PlayerStateControl* hero = Waiting();
    ASSERT_TRUE(hero) << "no hero ever waited for input";
    world.Run(8);
    game::CharacterStateControl* raider = FirstRaider();
    ASSERT_TRUE(raider);

    // The cone: its wedge covers the board a little way from the hero towards the raider.
    auto* scatter = Equip<game::SpecialScatterShot>(hero, "SpecialScatterShot");
    ASSERT_TRUE(scatter);
    const Vec3 from = hero->characterFieldElement->transform().position();
    const Vec3 to = raider->characterFieldElement->transform().position();
    const Vec2 onCone = ScreenPointOf(Vec3::Lerp(from, to, 0.35f));
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    scatter->SpecialActivated();
    world.Run(24);
    scatter->ClickedFieldElement(raider->characterFieldElement.get());
    world.Run(24);
    ASSERT_TRUE(scatter->coneFX && scatter->coneFX->isActivated);
    auto cone = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(cone);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        cone->WritePNG(std::string(dir) + "/ScatterCone.png");
    const Color32 orange{255, 140, 51, 255};
    const Rect around{onCone.x - 20, onCone.y - 20, 40, 40};
    auto isCone = [&](Color32 c) { return Near(c, orange, 70); };
    EXPECT_GT(CountPixels(*cone, around, isCone), 200) << "the wedge under the line of fire";
    EXPECT_LT(CountPixels(*before, around, isCone), 50) << "not before";
    // Its cancel button takes the cone away again.
    game::UITransitionSpecialCancel::instance()->CancelClicked();
    world.Run(24);
    EXPECT_FALSE(scatter->coneFX->isActivated);

    // The slot machine: its reels come up over the middle of the screen after the pick.
    auto* lucky = Equip<game::SpecialLuckyShot>(hero, "SpecialLuckyShot");
    ASSERT_TRUE(lucky);
    game::UISlotWheelControl* machine = game::UISlotWheelControl::instance();
    ASSERT_TRUE(machine && machine->slotMachineTransition);
    auto quiet = ScreenCapture::CaptureScreenshotAsTexture();
    lucky->targetCharacter = raider;
    hero->StartRoutine(lucky->PowerAction(), "Lucky");
    for (int frame = 0; frame < 64 * 5 && !machine->waitingForTap(); ++frame) world.Run(1);
    ASSERT_TRUE(machine->waitingForTap()) << "the machine never came up";
    world.Run(16);
    auto spinning = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(spinning && quiet);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        spinning->WritePNG(std::string(dir) + "/SlotMachine.png");
    Canvas::ForceUpdateCanvases();
    const Rect reels =
        testing_support::ScreenRectOf(machine->gameObject()->FindChild("Panel/Reels"), "the reels");
    int changed = 0;
    for (int y = int(reels.y); y < int(reels.y + reels.height); y += 2)
        for (int x = int(reels.x); x < int(reels.x + reels.width); x += 2)
            if (!Near(spinning->GetPixel32(x, y), quiet->GetPixel32(x, y), 12)) ++changed;
    EXPECT_GT(changed, int(reels.width * reels.height) / 16) << "the reels are drawn where the board was";
}
