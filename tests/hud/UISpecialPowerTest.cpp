// UISpecialPower: the button follows its slot's charge and readiness, counts only its own school's tiles
// with one subscription however often it is opened, and its press opens the power's panel unless the move
// confirmation waits; the panel pauses, can activate only a ready power, and gives the turn back.
#include "hud/UISpecialPower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace ui_special_power_test {
// A power that counts its activations.
class CountingPower : public game::SpecialPower {
public:
    int activations = 0;
    void SpecialActivated() override { ++activations; }
};
}  // namespace ui_special_power_test
using ui_special_power_test::CountingPower;
VQZ_COMPONENT(CountingPower, game::SpecialPower) {}

using namespace game;

namespace {

class UISpecialPowerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        if (!engine::Localization::HasTerm("UI/ActivatePower"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        player = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
        player->playerType = PlayerType::Rose;
        player->numActionsRemainThisTurn = 2;
        auto* holder = player->gameObject()->AddComponent<PersistentStateControl>();
        holder->Init(player);
        player->persistentStateControl = holder;
        powers =
            engine::SceneObject::Create("Powers", player->gameObject())->AddComponent<SpecialPowerControl>();
        player->specialPowerControl = powers;
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        hud->Activate();
        melee = NewButton(0);
        heart = NewButton(2);
    }

    template <typename Power = SpecialPower>
    Power* Give(int slot, SpecialType school, int cost) {
        auto* power = engine::SceneObject::Create("Power", powers->gameObject())->AddComponent<Power>();
        power->powerType = school;
        power->powerCost = cost;
        powers->specialPowers[slot] = power;
        power->Init(player);
        return power;
    }

    UISpecialPower* NewButton(int slot) {
        engine::SceneObject* root = engine::SceneObject::Create("Power" + std::to_string(slot));
        engine::SceneObject* visual = engine::SceneObject::Create("Visual", root);
        auto* button = root->AddComponent<UISpecialPower>();
        button->visual = visual;
        button->imageButton = visual->AddComponent<UIButtonSimpleAnim>();
        button->fillImage = engine::SceneObject::Create("Fill", visual)->AddComponent<engine::Image>();
        button->iconImage = engine::SceneObject::Create("Icon", visual)->AddComponent<engine::Image>();
        button->readyFX = engine::SceneObject::Create("Ready", visual);
        button->specialPowerIndex = slot;
        button->Awake();
        return button;
    }

    void Collect(CollectibleType type) {
        auto* c = engine::SceneObject::Create("Tile")->AddComponent<Collectible>();
        c->type = type;
        player->StartRoutine(player->PickupCollected(c));
    }

    PlayerStateControl* player = nullptr;
    SpecialPowerControl* powers = nullptr;
    UITransitionGame* hud = nullptr;
    UISpecialPower* melee = nullptr;
    UISpecialPower* heart = nullptr;
};

TEST_F(UISpecialPowerTest, TheFillFollowsTheChargeAndReadinessTintsTheIconAndLightsTheReadyEffect) {
    SpecialPower* power = Give(2, SpecialType::Health, 6);
    heart->Activate(player);
    ASSERT_TRUE(heart->isActive());
    EXPECT_TRUE(heart->visual->activeSelf());
    for (int i = 0; i < 3; ++i) Collect(CollectibleType::Health);
    Step();
    EXPECT_FLOAT_EQ(heart->fillShown(), 0.5f) << "3 of 6";
    EXPECT_FALSE(heart->readyShown());
    EXPECT_FLOAT_EQ(heart->iconImage->color.a, 0.5f);
    EXPECT_FALSE(heart->readyFX->activeSelf());
    for (int i = 0; i < 3; ++i) Collect(CollectibleType::Health);
    Step();
    ASSERT_TRUE(power->IsReady());
    EXPECT_FLOAT_EQ(heart->fillShown(), 1.0f);
    EXPECT_TRUE(heart->readyShown());
    EXPECT_EQ(heart->iconImage->color, engine::Color::white());
    EXPECT_TRUE(heart->readyFX->activeSelf());

    heart->Deactivate();
    EXPECT_FALSE(heart->isActive());
    EXPECT_FALSE(heart->visual->activeSelf());
    // An empty slot leaves its button closed, and a button opened without a character says so.
    melee->Activate(player);
    EXPECT_FALSE(melee->isActive());
    engine::LogCapture log;
    heart->Activate();
    EXPECT_FALSE(heart->isActive());
    EXPECT_TRUE(
        log.Contains("Don't call this method directly, UISpecialPower relies on a characterStateCOntrol "
                     "being assigned!"));
}

TEST_F(UISpecialPowerTest, TilesTrailToTheirOwnSchoolOnlyWithOneSubscriptionPerOpenButton) {
    Give(0, SpecialType::Melee, 5);
    Give(2, SpecialType::Health, 5);
    // Reopened every time the HUD comes back in a turn: still one subscription each.
    for (int i = 0; i < 3; ++i) {
        melee->Activate(player);
        heart->Activate(player);
    }
    Collect(CollectibleType::Melee);
    EXPECT_EQ(melee->trailsStarted(), 1);
    EXPECT_EQ(heart->trailsStarted(), 0) << "a Melee tile trails to the Melee button only";
    Collect(CollectibleType::Zeridid);
    EXPECT_EQ(melee->trailsStarted() + heart->trailsStarted(), 1) << "Zeridid trails to none";
    melee->Deactivate();
    Collect(CollectibleType::Melee);
    EXPECT_EQ(melee->trailsStarted(), 1) << "a closed button hears nothing";
}

TEST_F(UISpecialPowerTest, APressOpensThePanelUnlessTheMoveConfirmationWaitsAndOnlyAReadyPowerActivates) {
    auto* power = Give<CountingPower>(2, SpecialType::Health, 2);
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UITransitionPower>();
    panel->uiActivateButton =
        engine::SceneObject::Create("Activate", panel->gameObject())->AddComponent<UIButtonSimpleAnim>();
    panel->uiButtonText =
        engine::SceneObject::Create("Caption", panel->gameObject())->AddComponent<engine::Text>();
    auto* confirm = engine::SceneObject::Create("Confirm")->AddComponent<UIMoveConfirm>();
    Step();
    heart->Activate(player);

    confirm->ActivateOnFieldElement(nullptr);
    heart->ClickedImage();
    EXPECT_FALSE(panel->isActivated()) << "clicks do nothing while the move confirmation waits";
    confirm->Deactivate();

    // Short of charge: the panel opens, closes the HUD, and its button says what is missing.
    Collect(CollectibleType::Health);
    heart->ClickedImage();
    ASSERT_TRUE(panel->isActivated());
    EXPECT_FALSE(hud->isActivated());
    EXPECT_FALSE(panel->activateInteractable());
    EXPECT_EQ(panel->uiButtonText->text, "1 / NEEDS 2 HEART TILES");
    panel->ClickedActivate();
    EXPECT_TRUE(panel->isActivated()) << "the disabled button does nothing";
    EXPECT_EQ(power->activations, 0);
    panel->Close();
    EXPECT_FALSE(panel->isActivated());
    EXPECT_TRUE(hud->isActivated());

    Collect(CollectibleType::Health);
    Step();
    heart->ClickedImage();
    ASSERT_TRUE(panel->activateInteractable());
    panel->ClickedActivate();
    EXPECT_FALSE(panel->isActivated());
    EXPECT_TRUE(hud->isActivated());
    EXPECT_EQ(power->activations, 1);
}

}  // namespace
