// SpecialPowerSelectUnit: the base of every power aimed at one chosen character (an enemy, an ally or a
// destructible object). It decides which characters are valid targets in range, reports "no target", lets
// the player pick one on the board (tint, tip, markers, a cancel that costs nothing, clicks or the gamepad
// picker), pays once a target is chosen and then runs the power's PowerAction. Enemies and scripts set the
// target themselves and run PowerAction directly, without picking or paying here.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "powers/SpecialPower.h"

namespace game {

class CharacterStateControl;
class FieldElement;
class FieldElementTracker;
class SelectionControl;

namespace select_unit_detail {
VQZ_ENUM(Target, Hostile = 0, Friendly = 1, Anyone = 2)
}

class SpecialPowerSelectUnit : public SpecialPower {
public:
    using Target = select_unit_detail::Target;

    // ---- Template ----
    int powerRange = 1;  // square range in tiles
    Target target = Target::Hostile;
    bool excludeSelf = false;
    bool excludeObstacles = false;
    // The owner's weapon-range area instead of powerRange.
    bool useWeaponRange = false;
    std::string sfxDoEffect;  // played when the cost is paid
    float sfxDoEffectDelay = 0.0f;

    // ---- Run time ----
    // The valid targets of the picking under way, in turn-list order.
    std::vector<engine::Ref<CharacterStateControl>> inRangeCharacters;
    // The chosen target, read by PowerAction; it keeps the last one after the action.
    engine::Ref<CharacterStateControl> targetCharacter;

    void Init(CharacterStateControl* owner) override;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    std::string GetRangeString() override;
    // The picking: see the file's opening comment.
    engine::Routine CharacterPowerActivated() override;

    // Never a character immune to powers; a destructible object only when it is a power target and
    // obstacles are not excluded; otherwise by the target setting. Kinds narrow it further.
    virtual bool IsValidTarget(CharacterStateControl* candidate);
    // The power's effect on targetCharacter; the base does nothing.
    virtual engine::Routine PowerAction();

    bool InRange(CharacterStateControl* candidate);
    // Some candidate of the turn list is valid and in range.
    bool AnyValidTargetInRange();
    void SetTargetCharacter(CharacterStateControl* t) { targetCharacter = t; }
    // The tile-click handler while picking: a click on the model of a character in range chooses it.
    void FieldElementClicked(FieldElement* tile);
    // Ends the picking under way without a target, as its cancel button does.
    void CancelPicking();
    bool isPicking() const { return picking; }

protected:
    // The owner is left out of the picking's candidates (targets and tint alike).
    virtual bool SkipsOwnerWhenPicking() const { return excludeSelf; }
    // The tint and the tip go when the picking ends; a power that keeps the tint over its action overrides.
    virtual void EndPickingInfo(bool targetChosen) { HideSpecialInfo(); }
    // The owner's path selection (a player's) and tile tracker, when it has them.
    SelectionControl* OwnerSelection() const;
    FieldElementTracker* OwnerTracker() const;
    // Fills inRangeCharacters in turn-list order and returns the models of the other candidates to tint.
    std::vector<engine::SceneObject*> CollectPickingCandidates();

private:
    // Each picking has its own flag, so a late press of an earlier picking's button cancels nothing.
    std::shared_ptr<bool> cancelled;
    bool picking = false;
};

}  // namespace game
