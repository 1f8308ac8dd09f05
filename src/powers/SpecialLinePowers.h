// Line powers: the player picks one of the arrows drawn around the caster, and the power acts along the
// straight line of tiles that starts next to the caster in that direction. SpecialLinePower holds the
// choice (arrows, tip, tint, cancel, payment only once a direction is taken); the wave blade and the
// berserk charge act on its line, and SpecialPowerLineType only records the choice.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "characters/GameFieldArrow.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace engine {
class SceneObject;
}

namespace game {

class FieldElement;
class FieldElementTracker;
class TriggerStandard;

class SpecialLinePower : public SpecialPower {
public:
    using ArrowDirection = GameFieldArrow::ArrowDirection;
    using DirectionSet = std::array<bool, GameFieldArrow::kDirectionCount>;
    static constexpr const char* kDefaultArrowPrefab = "Prefabs/SpecialPower/GameFieldArrows";
    static constexpr DirectionSet kStraight = {true, true, true, true, false, false, false, false};
    static constexpr DirectionSet kAllEight = {true, true, true, true, true, true, true, true};

    // The arrow widget's template.
    std::string arrowPrefab = kDefaultArrowPrefab;
    engine::Ref<engine::SceneObject> arrowGO;
    engine::Ref<GameFieldArrow> arrowRef;
    bool waitingForArrowClick = false;
    ArrowDirection clickedArrowDirection = ArrowDirection::Undefined;

    // Creates the arrow widget (hidden), then the base set-up.
    void Init(CharacterStateControl* owner) override;
    // Shows the widget at the owner, aligned with the board, with the requested arrows that pass
    // IsDirectionValid; the gamepad's directions drive it.
    void ShowArrows(bool up, bool down, bool left, bool right, bool upLeft, bool upRight, bool downLeft,
                    bool downRight);
    void ShowArrows(const DirectionSet& directions);
    // The first tile of the line lies on the board and is not a wall; walls further on do not matter.
    bool IsDirectionValid(ArrowDirection dir) const;
    // Whether any of the set's arrows can show for the owner where it stands.
    bool AnyDirectionValid(const DirectionSet& directions) const;
    void HandleGameFieldArrowClicked(ArrowDirection arrowDirection);
    virtual void HideArrows();

    // The line in the taken direction from the owner's tile (the owner's tile not included).
    std::vector<FieldElement*> LineFromOwner(ArrowDirection dir) const;

protected:
    // When a direction and the cancel arrive in one frame: a power that asks "still waiting?" acts on the
    // direction, one that asks "cancel pressed?" cancels.
    enum class CancelTest { StillWaiting, CancelFlag };

    // The choice: arrows, hidden HUD, tracker off, tip and tint, cancel button; ends when a direction is
    // taken or the cancel is pressed. Leaves `chose` true when a direction counts. The caller ends with
    // EndChoice whatever the outcome.
    engine::Routine ChooseDirection(DirectionSet directions, CancelTest test, bool& chose,
                                    const char* tipTerm = "Power/Instruction/ChooseDirection");
    // Back from the choice: HUD shown, the tracker on again, disarmed.
    void EndChoice();
    // Keeps the avatar's position, turns it at once towards the first tile, plays its attack and waits the
    // weapon's impact delay.
    engine::Routine StandardOpening(FieldElement* firstTile);

    engine::Ref<FieldElementTracker> elementTracker;
    std::vector<engine::Ref<FieldElement>> affectedFieldElements;
    int numAffectedFieldElements = 0;
    engine::Vec3 characterModelPos;

private:
    engine::HandlerId arrowHandler = 0;
    void Unsubscribe();
};

// Only the choice: four arrows, no cancel, no tip; logs the direction and does nothing on the board.
class SpecialPowerLineType : public SpecialLinePower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    // Not while none of its four arrows could show: the choice has no cancel, so it would never end.
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;
    void HideArrows() override;
};

namespace wave_blade_detail {
VQZ_ENUM(NameOptions, WaveBlade = 0, WaveBladeOmega = 1)
}

// A shock wave down the chosen row, column or diagonal hits every living hostile unit until a barrier.
class SpecialWaveBlade : public SpecialLinePower {
public:
    using NameOptions = wave_blade_detail::NameOptions;
    NameOptions PowerName = NameOptions::WaveBlade;
    float organicAgilityScale = 1.5f;
    float cyberAgilityScale = 1.5f;
    float mutantAgilityScale = 1.0f;
    float obstacleAgilityScale = 1.5f;
    // The wave's effect on the template (may be absent).
    engine::Ref<TriggerStandard> waveBladeTrigger;

    int GetDamageAmount(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;

    // Who the last wave took (in line order) and where it stopped; kept for the effect and for checks.
    struct Target {
        engine::Ref<CharacterStateControl> character;
        int damage = 0;
    };
    const std::vector<Target>& LastTargets() const { return targetsAndDamage; }
    bool LastWaveStopped() const { return stopped; }

private:
    void CollectTargets();
    void ActivateParticleEffect(bool doStopParticles, engine::Vec3 earlyStopPos);
    std::vector<Target> targetsAndDamage;
    bool stopped = false;
};

// The caster runs along the chosen row or column to the first unit, the end or an exit, and attacks the
// unit it reaches with an agility bonus by race.
class SpecialBeserkCharge : public SpecialLinePower {
public:
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageBonusScaleOrganic = 2.0f;
    float damageBonusScaleCyber = 2.0f;
    float damageBonusScaleMutant = 1.5f;
    engine::Ref<TriggerStandard> impactTrigger;
    engine::Ref<TriggerStandard> trailTrigger;
    engine::Ref<TriggerStandard> shakeTrigger;
    bool useAutomaticDirection = false;
    ArrowDirection autoDirection = ArrowDirection::Undefined;

    int GetDamageBonus(CharacterRace race) const;
    void CharacterAttackStrengthAdjustments(CharacterStateControl* target, float& attackAddition,
                                            float& attackMultiplier) override;
    engine::Routine CharacterPowerActivatedAutoDirection(ArrowDirection a_autoDirection);
    engine::Routine CharacterPowerActivated() override;
    engine::Routine DoChargeRoutine(std::vector<engine::Ref<FieldElement>> path, bool doAttack);
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;

    // The path of the last charge (the caster's tile first) and whether it ended in an attack.
    const std::vector<engine::Ref<FieldElement>>& LastPath() const { return affectedFieldElements; }
    bool LastChargeAttacked() const { return doAttack; }

    // Cuts a path (the caster's tile first): up to and including the first tile with another character
    // (an attack), else up to the tile before the first exit, else the whole line.
    static std::vector<engine::Ref<FieldElement>> CutPath(const std::vector<FieldElement*>& line,
                                                          const FieldElement* ownTile,
                                                          const engine::SceneObject* ownAvatar,
                                                          bool& doAttack);

private:
    bool doAttack = false;
};

}  // namespace game
