// The placement powers: the teleport moves the owner to a chosen tile, the void rift opens a void on one,
// the psychic ward sets a ward obstacle on one, telekinesis pulls a pickup from anywhere to the owner, and
// the mine field scatters hover mines on random tiles away from everyone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;
class HoverMineStateControl;
class PsychicWardStateControl;
class TriggerStandard;

// The choice of a tile with a confirm button, shared by the teleport, the void rift and the ward. The
// power is not armed while choosing and pays only once the choice is confirmed.
class SpecialLocationPower : public SpecialPower {
public:
    engine::Ref<FieldElement> targetElement;
    bool waitingForInput = false;

    // The click handler: a valid tile moves the choice.
    virtual void FieldElementClicked(FieldElement* element);
    engine::Routine CharacterPowerActivated() override;
    // Does nothing; kept for scripted use.
    engine::Routine PowerAction() { co_return; }
    // Presses of the HUD's buttons, for scripted input.
    void ConfirmChoice();
    void CancelChoice();

protected:
    // Whether a tile (with what stands on it) may become the choice.
    virtual bool IsChoosable(FieldElement* element) const = 0;
    // Whether a confirm counts now; the ward needs a tile other than the owner's.
    virtual bool ConfirmCounts() const { return true; }
    virtual std::string Tip() const;
    // The ward keeps the collectibles' mesh out of the tint and has no gamepad path.
    virtual bool UsesGamepad() const { return true; }
    virtual std::vector<engine::SceneObject*> ExcludedFromTint() const { return {}; }
    // After the cost: the animation, 0.6 s and the effect (the ward differs).
    virtual engine::Routine Confirmed();
    virtual engine::Routine Effect() = 0;
    // A confirm on a choice that does nothing is refused before paying (the teleport in place).
    virtual bool ConfirmedChoiceDoesSomething() const { return true; }
    // Once the interface is back after a used power (the teleport leaves by an exit here).
    virtual void AfterInterfaceRestored() {}

    bool OwnTile(const FieldElement* tile) const;

private:
    std::shared_ptr<bool> confirmed, cancelled;
};

class SpecialTeleport : public SpecialLocationPower {
public:
    engine::Ref<TriggerStandard> teleportFXOut, teleportFXIn;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;

protected:
    bool IsChoosable(FieldElement* element) const override;
    engine::Routine Effect() override;
    // Teleporting onto its own tile would spend the charge for nothing.
    bool ConfirmedChoiceDoesSomething() const override;
    void AfterInterfaceRestored() override;

private:
    engine::Ref<FieldElement> exitTile;
};

class SpecialVoidRift : public SpecialLocationPower {
public:
    CharacterStat scaledByStat = CharacterStat::Vitality;
    float damageScaleOrganic = 2.5f, damageScaleCyber = 2.5f, damageScaleMutant = 2.5f,
          damageScaleObstacle = 1.0f;

    int GetDamage(CharacterRace race) const;
    int GetSplashDamage() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    bool IsChoosable(FieldElement* element) const override;
    engine::Routine Effect() override;
};

class SpecialPsychicWard : public SpecialLocationPower {
public:
    static constexpr const char* kDefaultWard = "Prefabs/Terrain/PsychicWardStateControl";
    std::string wardResourcePath = kDefaultWard;

    PsychicWardStateControl* InstantiateWard();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    void FieldElementClicked(FieldElement* element) override;

protected:
    bool IsChoosable(FieldElement* element) const override;
    bool ConfirmCounts() const override;
    std::string Tip() const override;
    bool UsesGamepad() const override { return false; }
    std::vector<engine::SceneObject*> ExcludedFromTint() const override;
    engine::Routine Confirmed() override;
    engine::Routine Effect() override { co_return; }
};

class SpecialTelekenesis : public SpecialPower {
public:
    engine::Ref<TriggerStandard> telekenesisFX, pickupGrabbedFX;
    float fxMovementSpeedScalar = 1.0f;
    engine::Ref<FieldElement> targetElement;

    // The flight speed (progress per second) over a distance: one tenth of a second per unit at scalar 1.
    // A pickup under the owner's hand (no distance) arrives at once.
    static float FlightSpeed(float distance, float scalar);
    void FieldElementClicked(FieldElement* element);
    void CancelChoice();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine PowerAction() { co_return; }

private:
    std::shared_ptr<bool> cancelled;
};

class SpecialMineField : public SpecialPower {
public:
    static constexpr const char* kDefaultMine = "Prefabs/Terrain/HoverMineStateControl";
    static constexpr float kClearance = 2.0f;
    int numMines = 4;
    int setMineDamageValue = -1;
    std::string mineResourcePath = kDefaultMine;

    HoverMineStateControl* InstantiateHoverMine();
    // No character's model within 2 units, and no justice coin on the tile.
    static bool MineMayGoOn(FieldElement* tile);
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine PowerAction() { co_return; }
};

}  // namespace game
