// UISpecialPower: the button follows its slot's charge and readiness, counts only its own school's tiles
// with one subscription however often it is opened, and its press opens the power's panel unless the move
// confirmation waits; the panel pauses, can activate only a ready power, and gives the turn back.
#include "hud/UISpecialPower.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/SourceDataDir.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/ui/RectTransform.h"
#include "hud/UICollectibleTrails.h"
#include "hud/UITransitionPowerRevoked.h"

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
    // Tells a press that only opened a panel from one that used the power.
    int activations = 0;
    void SpecialActivated() override { ++activations; }
};
}  // namespace ui_special_power_test
using ui_special_power_test::CountingPower;
VQZ_COMPONENT(CountingPower, game::SpecialPower) {}

using namespace game;

namespace {

// A player with its power slots, an open HUD and two buttons, for slots 0 and 2. The slots start
// empty: a test fills them with Give, charges them with Collect and opens the buttons with the
// player. From then on the buttons follow the charge and the pickups by themselves.
class UISpecialPowerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Gives the world its audio system, whose device Played reads later.
        engine::EnsureMediaSystems(world());
        engine::Analytics::SetSink(nullptr);
        if (!engine::Localization::HasTerm("UI/ActivatePower"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        player = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
        player->playerType = PlayerType::Rose;
        player->numActionsRemainThisTurn = 2;
        // The link goes both ways: the holder is initialised with the player, and the player is
        // pointed back at the holder.
        auto* holder = player->gameObject()->AddComponent<PersistentStateControl>();
        holder->Init(player);
        player->persistentStateControl = holder;
        powers =
            engine::SceneObject::Create("Powers", player->gameObject())->AddComponent<SpecialPowerControl>();
        player->specialPowerControl = powers;
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        // The HUD is open from the start, so the panel tests can see it close and come back.
        hud->Activate();
        melee = NewButton(0);
        heart = NewButton(2);
    }

    // Type and cost are set and the slot is filled before Init, so that Init finds the power
    // complete. The default makes a plain power; tests that count activations pass CountingPower
    // instead.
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
        // The visual is a child and not the button's own object, so hiding it leaves the button
        // component itself active.
        button->visual = visual;
        button->imageButton = visual->AddComponent<UIButtonSimpleAnim>();
        button->fillImage = engine::SceneObject::Create("Fill", visual)->AddComponent<engine::Image>();
        button->iconImage = engine::SceneObject::Create("Icon", visual)->AddComponent<engine::Image>();
        button->readyFX = engine::SceneObject::Create("Ready", visual);
        button->specialPowerIndex = slot;
        // Called by hand after the wiring, as the parts were not there yet when the component was
        // added.
        button->Awake();
        return button;
    }

    void Collect(CollectibleType type) {
        auto* c = engine::SceneObject::Create("Tile")->AddComponent<Collectible>();
        c->type = type;
        // The pickup runs inside StartRoutine up to its first wait, so tests can count trails
        // straight after this call. Charge and readiness on the button are read after a further
        // step.
        player->StartRoutine(player->PickupCollected(c));
    }

    // Dereferences the recording sink, so the sink setting made in SetUp has to leave one in
    // place.
    const engine::RecordingAnalyticsSink& Recorded() { return *engine::Analytics::Recording(); }
    bool Played(const std::string& clip, float minPitch) {
        // The cast is unchecked and needs the world's device to be the recording one. Clips match
        // on part of their name, and the lowest pitch separates a raised play of a clip from a
        // normal one.
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        for (const auto& record : device.records())
            if (record.kind == engine::RecordingAudioDevice::Record::Kind::Start &&
                record.clip.find(clip) != std::string::npos && record.pitch >= minPitch)
                return true;
        return false;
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
    // The ready effect is held back during the slide, so the slide must be over before its absence
    // means that the power is not ready.
    ASSERT_TRUE(StepUntil([&] { return !heart->inTransition; }, 64)) << "the button slides in";
    for (int i = 0; i < 3; ++i) Collect(CollectibleType::Health);
    Step();
    EXPECT_FLOAT_EQ(heart->fillShown(), 0.5f) << "3 of 6";
    EXPECT_FALSE(heart->readyShown());
    EXPECT_FLOAT_EQ(heart->iconImage->color().a, 0.5f);
    EXPECT_FALSE(heart->readyFX->activeSelf());
    for (int i = 0; i < 3; ++i) Collect(CollectibleType::Health);
    Step();
    // Fetched only for the failure message, so that a power that is not ready says why.
    SpecialPower::ReadyStatusInfo why;
    power->GetReadyStatus(why);
    ASSERT_TRUE(power->IsReady()) << static_cast<int>(why.status) << " " << why.haveResource;
    EXPECT_FLOAT_EQ(heart->fillShown(), 1.0f);
    EXPECT_TRUE(heart->readyShown());
    EXPECT_EQ(heart->iconImage->color(), engine::Color::white());
    EXPECT_TRUE(heart->readyFX->activeSelf());

    heart->Deactivate();
    EXPECT_FALSE(heart->isActive());
    EXPECT_FALSE(heart->visual->activeSelf());
    // An empty slot leaves its button closed, and a button opened without a character says so.
    melee->Activate(player);
    // No power was put into slot 0 in this test.
    EXPECT_FALSE(melee->isActive());
    engine::LogCapture log;
    heart->Activate();
    EXPECT_FALSE(heart->isActive());
    EXPECT_TRUE(
        log.Contains("Don't call this method directly, UISpecialPower relies on a characterStateCOntrol "
                     "being assigned!"));
}

TEST_F(UISpecialPowerTest, AReadyPowerPlaysItsReadyEffectOnlyOnceTheButtonHasSlidIn) {
    Give(2, SpecialType::Health, 2);
    // Charged before the button opens, so the power is ready from the first frame while the slide
    // is still running.
    for (int i = 0; i < 2; ++i) Collect(CollectibleType::Health);
    heart->Activate(player);
    Step();
    EXPECT_TRUE(heart->readyShown());
    EXPECT_TRUE(heart->inTransition);
    EXPECT_FALSE(heart->readyFX->activeSelf()) << "not while sliding";
    // The effect is remembered during the slide and played afterwards, instead of being lost
    // because readiness changed too early.
    EXPECT_TRUE(heart->readyEffectPending());
    ASSERT_TRUE(StepUntil([&] { return !heart->inTransition; }, 64));
    // One more frame is stepped after the slide, in which the pending effect starts.
    Step();
    EXPECT_TRUE(heart->readyFX->activeSelf());
}

// The lesson points at a button with the glow; on a power that is not charged the glow goes again after
// its flourish, so the button does not look ready while its panel says what it still needs.
TEST_F(UISpecialPowerTest, AForcedReadyEffectLightsAfterItsDelayThoughThePowerIsNotChargedAndThenGoes) {
    Give(2, SpecialType::Health, 6);
    heart->Activate(player);
    ASSERT_TRUE(StepUntil([&] { return !heart->inTransition; }, 64));
    // Half a second is 32 frames. The checks fall at frame 28, just before it, at 36, just after
    // it, and at 46, when the glow must still be there. By frame 110, about 1.7 s after the call,
    // it must be gone.
    heart->ForceActivateReadyFX(0.5f);
    Step(28);
    EXPECT_FALSE(heart->readyFX->activeSelf()) << "not before its half second";
    Step(8);
    EXPECT_TRUE(heart->readyFX->activeSelf());
    // The forced glow is only for show: the button must not report the power as ready because of
    // it.
    EXPECT_FALSE(heart->readyShown()) << "the charge itself is untouched";
    Step(10);
    EXPECT_TRUE(heart->readyFX->activeSelf()) << "a flourish long enough to see";
    Step(64);
    EXPECT_FALSE(heart->readyFX->activeSelf()) << "an uncharged power does not keep looking ready";
}

TEST_F(UISpecialPowerTest, ATileTrailFliesFromTheBoardToItsButtonAndPopsThereFromAPool) {
    Give(0, SpecialType::Melee, 5);
    Give(2, SpecialType::Health, 5);
    engine::SceneObject* host = engine::SceneObject::Create("Trails");
    host->AddComponent<engine::RectTransform>();
    auto* trails = host->AddComponent<UICollectibleTrails>();
    // The trail flies to a place on the canvas, so the button visuals need rectangles here, which
    // the fixture does not give them.
    for (UISpecialPower* b : {melee, heart}) b->visual->AddComponent<engine::RectTransform>();
    melee->Activate(player);
    heart->Activate(player);
    Collect(CollectibleType::Melee);
    EXPECT_EQ(trails->trailsFlying(), 1) << "to the Melee button only";
    Collect(CollectibleType::Zeridid);
    EXPECT_EQ(trails->trailsFlying(), 1) << "Zeridid draws none";
    ASSERT_TRUE(StepUntil([&] { return trails->popsShowing() == 1; }, 64)) << "it arrives and pops";
    // The pop has to be over before the next tile is collected, or the first image would still be
    // busy and the pool would need a second one.
    ASSERT_TRUE(StepUntil([&] { return trails->popsShowing() == 0; }, 64));
    Collect(CollectibleType::Health);
    EXPECT_EQ(trails->trailsFlying(), 1);
    EXPECT_EQ(trails->pooledCount(), 1) << "the idle image is reused";
}

TEST_F(UISpecialPowerTest, TilesTrailToTheirOwnSchoolOnlyWithOneSubscriptionPerOpenButton) {
    Give(0, SpecialType::Melee, 5);
    Give(2, SpecialType::Health, 5);
    // Reopened every time the HUD comes back in a turn: still one subscription each.
    for (int i = 0; i < 3; ++i) {
        // Opening again while open must not subscribe again: with three subscriptions, the single
        // tile below would start three trails.
        melee->Activate(player);
        heart->Activate(player);
    }
    Collect(CollectibleType::Melee);
    EXPECT_EQ(melee->trailsStarted(), 1);
    EXPECT_EQ(heart->trailsStarted(), 0) << "a Melee tile trails to the Melee button only";
    Collect(CollectibleType::Zeridid);
    // The sum is still the 1 from the Melee tile, so neither button reacted.
    EXPECT_EQ(melee->trailsStarted() + heart->trailsStarted(), 1) << "Zeridid trails to none";
    melee->Deactivate();
    // Slot 0 still holds its power; only closing the button ended the subscription.
    Collect(CollectibleType::Melee);
    EXPECT_EQ(melee->trailsStarted(), 1) << "a closed button hears nothing";
}

TEST_F(UISpecialPowerTest, APressOpensThePanelUnlessTheMoveConfirmationWaitsAndOnlyAReadyPowerActivates) {
    auto* power = Give<CountingPower>(2, SpecialType::Health, 2);
    // The button is given neither the panel nor the confirmation, so a press has to find both in
    // the world by itself.
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UITransitionPower>();
    panel->uiActivateButton =
        engine::SceneObject::Create("Activate", panel->gameObject())->AddComponent<UIButtonSimpleAnim>();
    panel->uiButtonTextCollected =
        engine::SceneObject::Create("Collected", panel->gameObject())->AddComponent<engine::Text>();
    panel->uiButtonTextCost =
        engine::SceneObject::Create("Cost", panel->gameObject())->AddComponent<engine::Text>();
    auto* confirm = engine::SceneObject::Create("Confirm")->AddComponent<UIMoveConfirm>();
    Step();
    heart->Activate(player);

    // Being open is what blocks the press; the confirmation needs no real field element for that.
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
    EXPECT_EQ(panel->uiButtonTextCollected->text(), "1");
    // The text names the full cost of 2 and not the 1 tile still to go; the collected count stands
    // in its own field.
    EXPECT_EQ(panel->uiButtonTextCost->text(), "NEEDS 2 CROSS TILES");
    // This calls the handler directly, past the disabled button, so the handler itself has to
    // refuse a power that is not ready.
    panel->ClickedActivate();
    EXPECT_TRUE(panel->isActivated()) << "the disabled button does nothing";
    EXPECT_EQ(power->activations, 0);
    panel->Close();
    EXPECT_FALSE(panel->isActivated());
    // Closing without activating must bring the HUD back too, or the player could not go on with
    // the turn.
    EXPECT_TRUE(hud->isActivated());

    EXPECT_EQ(Recorded().Count("gamePowerActivate"), 0) << "closing sends nothing";

    Collect(CollectibleType::Health);
    // A frame passes after the second tile so that the button and the power are up to date before
    // the press.
    Step();
    heart->ClickedImage();
    ASSERT_TRUE(panel->activateInteractable());
    panel->ClickedActivate();
    EXPECT_FALSE(panel->isActivated());
    EXPECT_TRUE(hud->isActivated());
    // One press closes the panel, returns the HUD, runs the power once and sends one event.
    EXPECT_EQ(power->activations, 1);
    EXPECT_EQ(Recorded().Count("gamePowerActivate"), 1);
    Step();
    // The sound is looked for after a step. The pitch of at least 1.5 keeps a normal play of the
    // same clip from passing.
    EXPECT_TRUE(Played("UI/Confirm", 1.5f)) << "the chirp";
}

TEST_F(UISpecialPowerTest, AHeldBackPowerOpensTheRevokedPanelWhichGivesTheTurnBack) {
    auto* power = Give<CountingPower>(2, SpecialType::Health, 2);
    // No tiles are collected here, so the power is short of charge as well. Being held back comes
    // first: the press opens the revoked panel and not the one that would show the missing tiles.
    power->Revoke(true);
    engine::SceneObject* object = engine::SceneObject::Create("Revoked");
    auto* revoked = object->AddComponent<UITransitionPowerRevoked>();
    auto* ok = engine::SceneObject::Create("Ok", object)->AddComponent<UIButtonSimpleAnim>();
    // The button must be in place before Awake, because the panel's reaction to it has to be
    // attached by then.
    revoked->okButton = ok;
    revoked->Awake();
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UITransitionPower>();
    Step();
    heart->Activate(player);
    heart->ClickedImage();
    ASSERT_TRUE(revoked->isActivated());
    EXPECT_FALSE(panel->isActivated()) << "not the power's own panel";
    EXPECT_FALSE(hud->isActivated());
    // Stands for the press on the button. It closes the panel through the attached handler, which
    // also brings the HUD back.
    ok->clickEvents.Invoke();
    EXPECT_FALSE(revoked->isActivated());
    EXPECT_TRUE(hud->isActivated());
    EXPECT_EQ(power->activations, 0);
}

}  // namespace
