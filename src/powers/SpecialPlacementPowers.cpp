// The placement powers: the confirmed tile choice, teleport, void rift, psychic ward, telekinesis and the
// mine field.
#include "powers/SpecialPlacementPowers.h"

#include <algorithm>

#include "board/BoardContext.h"
#include "board/EnvironmentEffects.h"
#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/FieldElementEffectorVoid.h"
#include "board/FieldElementPickup.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/FieldElementTracker.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "enemies/HoverMineStateControl.h"
#include "enemies/PsychicWardStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "items/CollectibleStaticMeshControl.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedShotSteps.h"
#include "ui/input/InputWording.h"
#include "ui/screens/EaseHelper.h"

namespace game {

namespace {
// Null covers three cases alike: no tile, no exit on it, or an exit that is still locked.
ExitPoint* UnlockedExitOn(const FieldElement* tile) {
    auto* exit = tile ? dynamic_cast<ExitPoint*>(tile->GetObject()) : nullptr;
    return exit && !exit->IsLocked() ? exit : nullptr;
}

// The logic component of a template instantiated under the level's scene root; none (logged) without it.
template <typename Logic>
Logic* InstantiateLogic(const std::string& path, const char* what) {
    // An empty path is not handed to the loader; it ends in the same logged error as a template
    // that fails to load.
    engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    if (!tpl) {
        engine::Log::Error("{}: no template at '{}'", what, path);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (!made) return nullptr;
    if (engine::SceneObject* root = BoardContext::Current().sceneRoot.get())
        made->transform().SetParent(root, true);
    // An instance without the wanted component is destroyed again, so a wrong template leaves no
    // stray object in the scene. Callers must expect null.
    auto* logic = made->GetComponent<Logic>();
    if (!logic) {
        engine::Log::Error("{}: the template at '{}' has no logic of its kind", what, path);
        engine::Destroy(made);
    }
    return logic;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The confirmed tile choice.

bool SpecialLocationPower::OwnTile(const FieldElement* tile) const {
    // Compares tile identity; a missing tile, power owner or owner's tile gives false.
    return tile && characterStateController && characterStateController->characterFieldElement.get() == tile;
}

std::string SpecialLocationPower::Tip() const {
    return InputWording::Get("Power/Instruction/SelectPositionThenOK");
}

// Shared by mouse clicks and the gamepad picker. An empty tile or the one already chosen changes
// nothing and keeps the gamepad wait going. An occupied tile that is not choosable leaves the
// earlier target in place but still ends that wait.
void SpecialLocationPower::FieldElementClicked(FieldElement* element) {
    if (!element || element == targetElement.get()) return;
    if (!element->GetObject()) return;  // still waiting
    // Asked only once the tile is known to hold an object, which is why the IsChoosable versions
    // below can use that object without a null check.
    if (IsChoosable(element)) {
        if (targetElement) targetElement->HideTargetIndicator();
        targetElement = element;
        element->ShowTargetIndicator();
    }
    waitingForInput = false;
}

// The flag exists only while a choice is open, so a late press does nothing. ConfirmCounts lets a
// power ignore the press and keep the choice open.
void SpecialLocationPower::ConfirmChoice() {
    if (confirmed && ConfirmCounts()) *confirmed = true;
}

void SpecialLocationPower::CancelChoice() {
    if (cancelled) *cancelled = true;
}

// Runs the choice from start to end: hides the interface, marks the owner's tile, waits for a
// confirm or a cancel, takes down what it set up, and only then runs Confirmed. The interface and
// the tracker come back after the effect has finished.
engine::Routine SpecialLocationPower::CharacterPowerActivated() {
    engine::Ref<SpecialLocationPower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner || !owner->characterFieldElement) co_return;
    HideUI(true);
    ShowSpecialInfo(Tip(), {}, ExcludedFromTint(), TintRenderBehaviour::LightmappedGeo);
    engine::Ref<PowerHud> hud(PowerHud::instance());
    // New flags for each use, held by shared pointer so that a button callback can keep its flag
    // alive independently of this power.
    confirmed = std::make_shared<bool>(false);
    cancelled = std::make_shared<bool>(false);
    auto cancelFlag = cancelled;
    // True only if the picker really opened. Otherwise the choice falls back to clicks with
    // confirm and cancel buttons, even for a player who uses a gamepad.
    const bool gamepad = UsesGamepad() && hud &&
                         hud->ActivateGamepadLocationPicker(owner.get(), {}, [self](FieldElement* tile) {
                             if (self) self->FieldElementClicked(tile);
                         });
    if (!gamepad && hud) hud->ActivateCancel([cancelFlag] { *cancelFlag = true; });
    engine::Ref<FieldElementTracker> tracker(owner->GetComponent<FieldElementTracker>());
    if (tracker) tracker->DeactivateImmediately();
    // The owner's tile is the starting choice, so there is a target to compare with from the first
    // click on. Powers for which that tile is pointless test for it with OwnTile.
    targetElement = owner->characterFieldElement;
    targetElement->ShowTargetIndicator();
    engine::Ref<SelectionControl> selection(SelectionOf(owner.get()));
    engine::HandlerId clickHandler = 0;
    if (selection) {
        // The returned id is needed to take the handler off again after the choice; left on, it
        // would go on changing targetElement on later clicks.
        clickHandler = selection->elementClickedEvent.Add(
            this, [this](FieldElement* tile) { FieldElementClicked(tile); });
        if (!gamepad) selection->SetActive(SelectionControl::ActiveState::Clicking);
    }
    if (gamepad) {
        waitingForInput = true;
        // Ends when FieldElementClicked clears waitingForInput, or when the picker is found closed
        // without a pick.
        while (self && owner && waitingForInput) {
            co_await engine::EndOfFrame{};
            // A picker closed without a pick would leave the choice waiting for good: it counts as cancelled.
            if (self && waitingForInput && !(hud && hud->GamepadLocationPickerOpen())) {
                *cancelled = true;
                break;
            }
        }
        // There is no confirm button in the gamepad branch: the pick itself counts as the
        // confirmation.
        if (self && owner && !*cancelled) *confirmed = true;
    } else {
        if (hud)
            hud->ActivateConfirm([self] {
                if (self) self->ConfirmChoice();
            });
        while (self && owner && !*confirmed && !*cancelled) co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // targetElement stays set here, because the effect still reads it; only its mark is removed.
    if (targetElement) targetElement->HideTargetIndicator();
    if (hud) {
        hud->DeactivateConfirm();
        hud->DeactivateCancel();
        if (gamepad) hud->DeactivateGamepadLocationPicker();
    }
    HideSpecialInfo();
    if (selection) {
        selection->elementClickedEvent.Remove(clickHandler);
        selection->SetActive(SelectionControl::ActiveState::Disabled);
    }
    // Worked out before the flags are dropped. The cost is paid in Confirmed, so a cancelled
    // choice, or one that would do nothing, costs nothing.
    const bool go = owner && *confirmed && !*cancelled && ConfirmedChoiceDoesSomething();
    // From here on ConfirmChoice and CancelChoice find no flag and have no effect.
    confirmed.reset();
    cancelled.reset();
    if (go) {
        co_await Confirmed();
        if (!self) co_return;
    }
    ShowUI();
    if (tracker && owner) tracker->Activate(owner.get());
    // Comes last, for steps that must not start while the interface is still hidden; it is skipped
    // when the choice led to nothing.
    if (go) AfterInterfaceRestored();
}

// The common course: pay, show the owner's power effect, wait, then hand over to Effect. An
// override replaces all of it, payment included.
engine::Routine SpecialLocationPower::Confirmed() {
    engine::Ref<SpecialLocationPower> self(this);
    PayCost();
    if (CharacterStateControl* owner = characterStateController.get())
        if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(false, true);
    co_await engine::WaitSeconds{0.6f};
    if (!self) co_return;
    co_await Effect();
}

// ---------------------------------------------------------------------------------------------------
// Teleport.

std::string SpecialTeleport::GetPowerName() {
    return PowerTerm("Power/Name/Teleport");
}
std::string SpecialTeleport::GetDescription() {
    return PowerTerm("Power/Desc/Teleport");
}
std::string SpecialTeleport::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// The owner's own tile is accepted so that the mark can be moved back to it; otherwise the tile
// must hold a collectible or an unlocked exit.
bool SpecialTeleport::IsChoosable(FieldElement* element) const {
    FieldElementObject* object = element->GetObject();
    CharacterStateControl* owner = characterStateController.get();
    return (owner && object == owner->characterModelRef.get()) || object->AsCollectible() ||
           UnlockedExitOn(element);
}

// Jumping to the tile the owner already stands on would change nothing, so it is turned down
// before the cost is paid.
bool SpecialTeleport::ConfirmedChoiceDoesSomething() const {
    return targetElement && !OwnTile(targetElement.get());
}

// Moves the owner in one of two ways. On an ordinary tile it is registered and its model placed;
// on an exit it gives up its tile, only the model moves, and the way out is left to
// AfterInterfaceRestored.
engine::Routine SpecialTeleport::Effect() {
    engine::Ref<SpecialTeleport> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<FieldElement> chosen = targetElement;
    if (!owner || !chosen) co_return;
    engine::Audio::PlaySound("Teleport", 1.0f);
    FireEffectAt(teleportFXOut.get(), ModelPosition(owner.get()));
    co_await engine::WaitSeconds{0.1f};
    if (!self || !owner || !chosen) co_return;
    // Clears an exit left from an earlier use, which would otherwise send the owner out of the
    // level after an ordinary jump.
    exitTile.Reset();
    engine::Ref<CharacterView> model = owner->characterModelRef;
    // The collectible must be taken before RemoveObject clears the tile, since it is reached
    // through the tile.
    if (Collectible* collectible = chosen->GetCollectible()) collectible->PickedUp();
    // Asked while the tile still holds its object; after the removal below there would be no exit
    // to find.
    const bool ontoExit = UnlockedExitOn(chosen.get()) != nullptr;
    // The exit stays on its tile for the others: the owner stands on it only on its way out.
    if (!ontoExit) chosen->RemoveObject();
    // The old tile is released before the owner is set on the new one, so the owner does not
    // occupy both.
    if (owner->characterFieldElement) owner->characterFieldElement->RemoveObject();
    FireEffectAt(teleportFXIn.get(), TileScenePosition(chosen.get()));
    if (ontoExit) {
        exitTile = chosen;
        // The owner has no tile from here on, so code that reads characterFieldElement must cope
        // with null.
        owner->characterFieldElement.Reset();
        if (model) model->transform().SetPosition(TileScenePosition(chosen.get()));
    } else {
        owner->SetCharacterFieldElement(chosen.get());
        if (model) co_await chosen->PlaceObject(engine::Ref<FieldElementObject>(model.get()), true, true);
        if (!self || !owner) co_return;
    }
    // The effect for the active object is moved separately, as it does not follow the model
    // through this jump by itself.
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (environment->activeObjectFX)
            environment->activeObjectFX->transform().SetPosition(TileScenePosition(chosen.get()));
    owner->RespawnCollectibles(0.0f, {});
    co_await engine::WaitSeconds{1.0f};
}

// Does something only after a jump onto an exit. The tile is forgotten afterwards, so the owner is
// sent off once.
void SpecialTeleport::AfterInterfaceRestored() {
    if (exitTile && characterStateController)
        characterStateController->ExitLevelMoveOffScreen(exitTile.get());
    exitTile.Reset();
}

// ---------------------------------------------------------------------------------------------------
// Void rift.

int SpecialVoidRift::GetDamage(CharacterRace race) const {
    // The owner's stat times the scale for the race, rounded to a whole number: a stat of 12 at
    // scale 1.2 gives 14.4, so 14. Without an owner there is no stat to read and the damage is 0.
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    const float scale =
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
    return engine::Mathf::RoundToInt(scale * static_cast<float>(owner->GetStat(scaledByStat)));
}
int SpecialVoidRift::GetSplashDamage() const {
    // Uses a fixed half of the same stat; the race scales play no part in the splash.
    return ScaledStat(characterStateController.get(), scaledByStat, 0.5f);
}
std::string SpecialVoidRift::GetPowerName() {
    return PowerTerm("Power/Name/VoidRift");
}
std::string SpecialVoidRift::GetDescription() {
    return PowerTerm("Power/Desc/VoidRift");
}
std::string SpecialVoidRift::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}
std::string SpecialVoidRift::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithVitality");
}
std::string SpecialVoidRift::GetDetailedDamageString() {
    // Without an owner GetDamage gives 0 for whichever race is asked, so the general text is shown
    // instead of a row of zeros.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace r) { return GetDamage(r); });
}

bool SpecialVoidRift::IsChoosable(FieldElement* element) const {
    FieldElementObject* object = element->GetObject();
    CharacterStateControl* owner = characterStateController.get();
    return (owner && object == owner->characterModelRef.get()) || object->AsCollectible() ||
           UnlockedExitOn(element);
}

// Puts a rift on the chosen tile, or renews one that is already there. The object on the tile is
// not removed, unlike with teleport and the ward.
engine::Routine SpecialVoidRift::Effect() {
    engine::Ref<SpecialVoidRift> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<FieldElement> chosen = targetElement;
    if (!owner || !chosen) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !chosen) co_return;
    bool hadVoid = false;
    // A rift already on the tile gets its full duration back and starts its damage routine again,
    // so using the power twice on one tile does not stack two rifts. Its damage values stay those
    // of the first use.
    for (const auto& effector : chosen->fieldElementEffectors)
        if (auto* rift = dynamic_cast<FieldElementEffectorVoid*>(effector.get())) {
            hadVoid = true;
            rift->durationCounter = rift->duration;
            // Started on the rift and not on this power, so the routine belongs to the object that
            // deals the damage.
            rift->StartRoutine(rift->DamageCharacterOnMe(true), "DamageCharacterOnMe");
        }
    if (!hadVoid)
        if (FieldElementEffectorVoid* rift = FieldElementEffectorVoid::GetVoid()) {
            // The rift takes a single damage number, computed at the organic scale. Both damage
            // values are set before Init and the registration on the tile, so they are in place
            // once the rift is in play.
            rift->damage = GetDamage(CharacterRace::ORGANIC);
            rift->splashDamage = GetSplashDamage();
            rift->transform().SetPosition(TileScenePosition(chosen.get()));
            rift->Init(chosen.get());
            chosen->RegisterFieldElementEffector(rift);
        }
    engine::Audio::PlaySound("Seven Void Rift", 1.0f);
    co_await engine::WaitSeconds{1.0f};
}

// ---------------------------------------------------------------------------------------------------
// Psychic ward.

std::string SpecialPsychicWard::GetPowerName() {
    return PowerTerm("Power/Name/PsychicWard");
}
std::string SpecialPsychicWard::GetDescription() {
    return PowerTerm("Power/Desc/PsychicWard");
}
std::string SpecialPsychicWard::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}
std::string SpecialPsychicWard::Tip() const {
    return PowerTerm("Power/Instruction/SelectALocation");
}

// Leaves the shared collectible mesh out of the tint during the choice; with no such mesh nothing
// is excluded.
std::vector<engine::SceneObject*> SpecialPsychicWard::ExcludedFromTint() const {
    CollectibleStaticMeshControl* mesh = Collectible::GridMesh();
    if (!mesh) return {};
    return {mesh->gameObject()};
}

// Exits are not offered here, unlike with teleport and the rift: Confirmed removes the object from
// the tile, and an exit would be lost that way.
bool SpecialPsychicWard::IsChoosable(FieldElement* element) const {
    FieldElementObject* object = element->GetObject();
    CharacterStateControl* owner = characterStateController.get();
    return (owner && object == owner->characterModelRef.get()) || object->AsCollectible();
}

// Once another tile is marked, the base version would let a click on the owner's tile move the
// mark back. Stopping it first keeps the ward's target on a tile the owner does not stand on.
void SpecialPsychicWard::FieldElementClicked(FieldElement* element) {
    if (OwnTile(element)) return;
    SpecialLocationPower::FieldElementClicked(element);
}

// The choice starts on the owner's tile, so a confirm press is ignored until another tile has been
// picked.
bool SpecialPsychicWard::ConfirmCounts() const {
    return targetElement && !OwnTile(targetElement.get());
}

PsychicWardStateControl* SpecialPsychicWard::InstantiateWard() {
    return InstantiateLogic<PsychicWardStateControl>(wardResourcePath, "SpecialPsychicWard");
}

// Replaces the common course entirely: it pays by itself, waits more briefly, shows no power
// effect on the owner and does not go through Effect.
engine::Routine SpecialPsychicWard::Confirmed() {
    engine::Ref<SpecialPsychicWard> self(this);
    engine::Ref<FieldElement> chosen = targetElement;
    PayCost();
    co_await engine::WaitSeconds{0.1f};
    if (!self || !chosen) co_return;
    // The ward exists before the tile's collectible goes: a missing template leaves the tile as it was.
    if (PsychicWardStateControl* ward = InstantiateWard()) {
        if (Collectible* collectible = chosen->GetCollectible()) collectible->PickedUp();
        // The tile is cleared before Init, which receives it as the ward's place.
        chosen->RemoveObject();
        ward->Init(chosen.get());
    }
    co_await engine::WaitSeconds{1.0f};
}

// ---------------------------------------------------------------------------------------------------
// Telekinesis.

float SpecialTelekenesis::FlightSpeed(float distance, float scalar) {
    // The result is progress per second, from 0 to 1 over a flight, and is chosen so that long and
    // short flights cover ground at the same average rate. At scalar 1 a distance of 5 gives 2, so
    // half a second; a distance of 20 gives 0.5, so two seconds. A distance near zero returns 0 to
    // avoid the division.
    if (distance <= 1e-4f) return 0.0f;
    return 1.0f / (distance * 0.1f) * scalar;
}

std::string SpecialTelekenesis::GetPowerName() {
    return PowerTerm("Power/Name/Telekenesis");
}
std::string SpecialTelekenesis::GetDescription() {
    return PowerTerm("Power/Desc/Telekenesis");
}
std::string SpecialTelekenesis::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// The first click on a tile with a pickup settles the choice, as the waiting loop ends once
// targetElement is set. Other tiles are ignored, and no confirm step follows.
void SpecialTelekenesis::FieldElementClicked(FieldElement* element) {
    if (!element || element == targetElement.get() || element->pickups.empty()) return;
    targetElement = element;
}

void SpecialTelekenesis::CancelChoice() {
    if (cancelled) *cancelled = true;
}

namespace {
// One flight along the parabola, eased in; `carried` rides along when given. A flight without length ends
// at once.
engine::Routine Fly(engine::Ref<engine::Component> owner, engine::Ref<TriggerStandard> fx,
                    engine::Ref<FieldElementPickup> carried, engine::Vec3 from, engine::Vec3 to,
                    float scalar) {
    const float speed = SpecialTelekenesis::FlightSpeed((to - from).magnitude(), scalar);
    // A speed of 0 means there is no way to travel, so progress starts at the end; starting at 0
    // would loop forever.
    float progress = speed > 0.0f ? 0.0f : 1.0f;
    using Ease = EaseHelper::EaseType;
    // Sets the effect and the pickup to the same point, so they stay together; either may be
    // missing.
    auto place = [&](float t) {
        const engine::Vec3 at = Utilities::SampleParabola(
            from, to, 1.0f, EaseHelper::GetTweenValue(0, 1, t, Ease::easeInCirc, false));
        if (fx) fx->transform().SetPosition(at);
        if (carried) carried->transform().SetPosition(at);
    };
    while (progress < 1.0f) {
        // Capped at 1 so that a long frame cannot carry the flight past its end. At speed 2 a
        // frame of 0.1 seconds adds 0.2.
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * speed);
        place(progress);
        co_await engine::NextFrame{};
        if (!owner) co_return;
    }
    // Needed for a flight without length, where the loop never runs and nothing has been placed
    // yet.
    place(1.0f);
}
}  // namespace

// Marks the tiles that hold pickups, waits for one to be picked, then flies the effect out and
// brings the first pickup back to the owner. Payment comes after the choice, and the interface
// returns on the cancelled path as well as at the end.
engine::Routine SpecialTelekenesis::CharacterPowerActivated() {
    engine::Ref<SpecialTelekenesis> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    // A target left from an earlier use would end the waiting loop at once.
    targetElement.Reset();
    HideUI(true);
    ShowSpecialInfo(PowerTerm("Power/Instruction/SelectAPickup"), {}, {},
                    TintRenderBehaviour::LightmappedGeo);
    engine::Ref<PowerHud> hud(PowerHud::instance());
    cancelled = std::make_shared<bool>(false);
    // The loop below reads this copy, which stays valid after the member is reset.
    auto cancelFlag = cancelled;
    if (hud) hud->ActivateCancel([cancelFlag] { *cancelFlag = true; });
    engine::Ref<FieldElementTracker> tracker(owner->GetComponent<FieldElementTracker>());
    if (tracker) tracker->DeactivateImmediately();
    std::vector<engine::Ref<FieldElement>> marked;
    std::vector<FieldElement*> tiles;
    if (GameField* board = GameField::instance())
        for (int row = 0; row < board->GameFieldRows(); ++row)
            for (int col = 0; col < board->GameFieldCols(); ++col)
                if (FieldElement* tile = board->GetElement(col, row); tile && !tile->pickups.empty()) {
                    tile->ShowTargetIndicator();
                    // Two lists of the same tiles: the references last through the waits and are
                    // used to remove the marks, while the plain pointers are handed to the picker
                    // before the first wait.
                    marked.emplace_back(tile);
                    tiles.push_back(tile);
                }
    engine::Ref<SelectionControl> selection(SelectionOf(owner.get()));
    engine::HandlerId clickHandler = 0;
    if (selection) {
        clickHandler = selection->elementClickedEvent.Add(
            this, [this](FieldElement* tile) { FieldElementClicked(tile); });
        selection->SetActive(SelectionControl::ActiveState::Clicking);
    }
    // With no pickup listed the picker would open on every free tile instead: the cancel button decides.
    const bool gamepad = hud && !tiles.empty() &&
                         hud->ActivateGamepadLocationPicker(owner.get(), tiles, [self](FieldElement* tile) {
                             if (self) self->FieldElementClicked(tile);
                         });
    while (self && owner && !targetElement && !*cancelFlag) {
        co_await engine::NextFrame{};
        // The gamepad's picker closed without a pick (its cancel): so is the choice.
        if (self && gamepad && !targetElement && !(hud && hud->GamepadLocationPickerOpen()))
            *cancelFlag = true;
    }
    if (!self) co_return;
    if (hud) {
        hud->DeactivateCancel();
        if (gamepad) hud->DeactivateGamepadLocationPicker();
    }
    HideSpecialInfo();
    if (selection) {
        selection->elementClickedEvent.Remove(clickHandler);
        selection->SetActive(SelectionControl::ActiveState::Disabled);
    }
    // A tile may have been destroyed during the choice, so each reference is checked before its
    // mark is hidden.
    for (const auto& tile : marked)
        if (tile) tile->HideTargetIndicator();
    cancelled.reset();
    engine::Ref<FieldElement> chosen = targetElement;
    // Nothing has been paid at this point, so giving up only needs the interface and the tracker
    // restored.
    if (!owner || !chosen || *cancelFlag) {
        ShowUI();
        if (tracker && owner) tracker->Activate(owner.get());
        co_return;
    }
    PayCost();
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !chosen) co_return;
    // Flights start and end at the model's attack point, or at the model's position when no model
    // is set.
    const engine::Vec3 start = owner->characterModelRef
                                   ? owner->characterModelRef->preferredAttackTransform().position()
                                   : ModelPosition(owner.get());
    const engine::Vec3 end = TileScenePosition(chosen.get());
    engine::Ref<TriggerStandard> fx = telekenesisFX;
    // Without an effect there is nothing to show on the way out, so that flight is skipped; the
    // pickup still makes the way back.
    if (fx) {
        FireEffectAt(fx.get(), start);
        co_await Fly(engine::Ref<engine::Component>(this), fx, {}, start, end, fxMovementSpeedScalar);
        if (!self || !owner || !chosen) co_return;
    }
    FireEffectAt(pickupGrabbedFX.get(), end);
    // Read only now because the pickups on the tile can change during the waits. If none is left,
    // the effect flies back alone.
    engine::Ref<FieldElementPickup> pickup =
        chosen->pickups.empty() ? engine::Ref<FieldElementPickup>{} : chosen->pickups.front();
    // The same path in reverse, now with the pickup riding along.
    co_await Fly(engine::Ref<engine::Component>(this), fx, pickup, end, start, fxMovementSpeedScalar);
    if (!self || !owner) co_return;
    // Credited on arrival, not when grabbed, so the gain matches what is seen. The tile is no
    // longer needed and is not checked again.
    if (pickup) pickup->PickedUp(owner.get());
    if (fx) fx->Deactivate();
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    ShowUI();
    if (tracker && owner) tracker->Activate(owner.get());
}

// ---------------------------------------------------------------------------------------------------
// Mine field.

std::string SpecialMineField::GetPowerName() {
    return PowerTerm("Power/Name/MineField");
}
std::string SpecialMineField::GetDescription() {
    return PowerTerm("Power/Desc/MineField");
}

// The test handed to the board when it draws a random empty tile. Beyond the justice token it
// measures from the models' actual positions, so a model standing near a tile without being
// registered there still blocks it. A distance of exactly kClearance is allowed.
bool SpecialMineField::MineMayGoOn(FieldElement* tile) {
    if (!tile || tile->HasJusticeToken()) return false;
    const engine::Vec3 at = tile->transform().position();
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c && c->characterModelRef &&
                engine::Vec3::Distance(c->characterModelRef->transform().position(), at) < kClearance)
                return false;
    return true;
}

HoverMineStateControl* SpecialMineField::InstantiateHoverMine() {
    HoverMineStateControl* mine =
        InstantiateLogic<HoverMineStateControl>(mineResourcePath, "SpecialMineField");
    // Zero or a negative value means no override: the mine keeps the splash damage of its
    // template.
    if (mine && setMineDamageValue > 0) mine->splashDamage = setMineDamageValue;
    return mine;
}

// Lays up to numMines mines on random tiles. There is no choice to make, so the cost is paid at
// once.
engine::Routine SpecialMineField::CharacterPowerActivated() {
    engine::Ref<SpecialMineField> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    for (int i = 0; i < numMines; ++i) {
        // Fetched anew on each pass, because the loop waits between mines and the board may not
        // outlive that wait.
        GameField* board = GameField::instance();
        FieldElement* tile =
            board ? board->GetRandomEmptyFieldElement(&SpecialMineField::MineMayGoOn) : nullptr;
        // A full board or a failed template skips this mine and not the whole power, so fewer than
        // numMines may be laid.
        if (!tile) continue;
        // The mine exists before the tile's collectible goes: a missing template leaves the tile as it was.
        HoverMineStateControl* mine = InstantiateHoverMine();
        if (!mine) continue;
        if (Collectible* collectible = tile->GetCollectible()) collectible->PickedUp();
        tile->RemoveObject();
        // Set before Init so that the mine knows the owner's position when it is set up; if the
        // owner is gone by now, the origin is used.
        mine->initPosition = owner ? ModelPosition(owner.get()) : engine::Vec3{};
        mine->Init(tile);
        // Lays at most one mine per frame, and the power may be destroyed in between.
        co_await engine::EndOfFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
}

VQZ_COMPONENT(SpecialLocationPower, game::SpecialPower) {}
// Only the two effects are listed; exitTile lives just from the jump until the interface is back.
VQZ_COMPONENT(SpecialTeleport, game::SpecialLocationPower) {
    VQZ_FIELDS(r, teleportFXOut, teleportFXIn);
}
VQZ_COMPONENT(SpecialVoidRift, game::SpecialLocationPower) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}
VQZ_COMPONENT(SpecialPsychicWard, game::SpecialLocationPower) {
    VQZ_FIELDS(r, wardResourcePath);
}
VQZ_COMPONENT(SpecialTelekenesis, game::SpecialPower) {
    VQZ_FIELDS(r, telekenesisFX, pickupGrabbedFX, fxMovementSpeedScalar);
}
VQZ_COMPONENT(SpecialMineField, game::SpecialPower) {
    VQZ_FIELDS(r, numMines, setMineDamageValue, mineResourcePath);
}

}  // namespace game
