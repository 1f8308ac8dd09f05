// SpecialScatterShot: a shotgun blast. The player picks an enemy and sees a cone from the owner towards it
// with a damage marker on every hostile inside; another pick moves the cone; the confirm button fires and
// every hostile in the cone takes its own random damage between a minimum and a maximum that scale with one
// of the owner's statistics. A cancel, or a gamepad submit before any pick, costs nothing.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

class SpecialScatterShot : public SpecialPowerSelectUnit {
public:
    CharacterStat scaledByStat = CharacterStat::Agility;
    float attackConeAngle = 30.0f;  // half-angle, degrees
    float damageScaleAllMax = 2.0f;
    float damageScaleAllMin = 0.5f;
    engine::Ref<TriggerStandard> vfx;
    engine::Ref<TriggerStandard> coneFX;

    SpecialScatterShot() { powerRange = 1; }

    int GetDamageMax() const;
    int GetDamageMin() const;
    // The living hostiles of the owner and every destructible object whose models lie within the cone
    // around the line from the owner's model to the main target's, in turn-list order; no distance limit.
    std::vector<CharacterStateControl*> GetTargets(CharacterStateControl* mainTarget) const;
    engine::Routine FaceTargetThenGetShotgunTargets(engine::Ref<CharacterStateControl> target);
    // The tile-click handler while picking: a click on a marked character picks it.
    void ClickedFieldElement(FieldElement* tile);

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine PowerAction() override;

    // What the current pick covers: the hostiles in the cone, and the markers shown on their tiles.
    const std::vector<engine::Ref<CharacterStateControl>>& currentAttackTargets() const {
        return attackTargets;
    }
    size_t shownMarkers() const { return damageTriggers.size(); }
    bool isConfirmed() const { return confirmButtonClicked; }

private:
    // A new pick moves the cone; the first one opens the confirm button.
    void TargetPicked();
    void ClearMarkers();

    bool confirmButtonClicked = false;
    std::vector<engine::Ref<CharacterStateControl>> attackTargets;
    std::vector<engine::Ref<TriggerStandard>> damageTriggers;
    engine::Ref<CharacterStateControl> shownTarget;
    engine::RoutineHandle faceRoutine;
};

}  // namespace game
