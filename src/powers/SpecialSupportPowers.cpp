// SpecialSupportPowers: texts, target rules and sequences of the full heal, regeneration, haste, awaken and
// the placeholder powers.
#include "powers/SpecialSupportPowers.h"

#include <fmt/format.h>

#include "board/HealthText.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialHeal.h"
#include "powers/TargetedPowerSteps.h"

namespace game {

namespace {

using engine::Localization;

// Runs the support powers, which share one shape: PowerAction copies the caster and the target
// into local references, awaits this opening, stops if stillThere comes back false, then changes
// the target and waits for the display to finish. The copies keep the sequence on the same pair
// across its waits, and stillThere lives in the awaiting PowerAction, so the reference stays valid
// while the opening runs. The placeholder powers play the same opening and change nothing.
engine::Routine OpenOnTarget(engine::Ref<SpecialPowerSelectUnit> power,
                             engine::Ref<CharacterStateControl> caster,
                             engine::Ref<CharacterStateControl> target, bool& stillThere) {
    return game::OpenOnTarget(std::move(power), std::move(caster), std::move(target), true, true, stillThere);
}

// Null counts as no crate, so SpecialFullHeal::IsValidTarget leaves a null candidate to the base
// check.
bool IsCrate(const CharacterStateControl* candidate) {
    if (!candidate) return false;
    switch (candidate->characterType) {
        case CharacterType::ZerididBox:
        case CharacterType::JusticeCrate:
        case CharacterType::GemCrate:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- Full heal ----

std::string SpecialFullHeal::GetPowerName() {
    return Localization::Get("Power/Name/Heal_Full");
}
std::string SpecialFullHeal::GetDescription() {
    return Localization::Get("Power/Desc/Heal_Full");
}
std::string SpecialFullHeal::GetDetailedDamageString() {
    return Localization::Get("Power/Damage/Heal_Full");
}

bool SpecialFullHeal::IsValidTarget(CharacterStateControl* candidate) {
    return !IsCrate(candidate) && SpecialPowerSelectUnit::IsValidTarget(candidate);
}

engine::Routine SpecialFullHeal::PowerAction() {
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> healed = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, healed, stillThere);
    if (!stillThere) co_return;
    // The missing health, floored at 0 so that a target above its maximum loses nothing: 22 of 30
    // heals 8, while 35 of 30 heals 0 rather than taking 5 away.
    const int amount = std::max(0, healed->currMaxHealth() - healed->currHealth);
    healed->ModifyHealth(amount, true);
    co_await engine::WaitSeconds{0.7f};
    // The target can disappear during a wait, so it is tested again after each one that is
    // followed by another use of it.
    if (!healed) co_return;
    FlashHealthAt(healed.get());
    co_await engine::WaitSeconds{0.25f};
    if (!healed) co_return;
    // Shows the amount worked out before the heal. Computing it again here would give the health
    // still missing now, not what was restored.
    if (CharacterView* model = healed->characterModelRef.get())
        model->DisplayUIInfo(HealthText::Plain(amount), false);
    co_await engine::WaitSeconds{1.0f};
}

// ---- Regeneration ----

std::string SpecialRegen::GetPowerName() {
    return Localization::Get("Power/Name/Regenerate");
}
std::string SpecialRegen::GetDescription() {
    return Localization::Get("Power/Desc/Regenerate");
}

engine::Routine SpecialRegen::PowerAction() {
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, aimed, stillThere);
    if (!stillThere) co_return;
    // A target without persistent effects gets nothing, but the closing wait still runs, so the
    // power takes the same time.
    if (PersistentStateControl* effects = aimed->persistentStateControl.get())
        effects->AddEffectToCharacter(PersistentEffectType::Regen, true);
    co_await engine::WaitSeconds{2.0f};
}

// ---- Haste ----

std::string SpecialHaste::GetPowerName() {
    return Localization::Get("Power/Name/Haste");
}
std::string SpecialHaste::GetDescription() {
    return Localization::Get("Power/Desc/Haste");
}
std::string SpecialHaste::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
std::string SpecialHaste::GetDurationString() {
    // Must stay equal to the count PowerAction passes to RemoveBonusActionPointAtEndTurn, or the
    // text promises a different duration from the one given.
    return FormatRoundDurationString(3);
}

bool SpecialHaste::IsValidTarget(CharacterStateControl* candidate) {
    // The base check comes first, and the candidate's action count is read only once that has
    // passed. A target with 2 actions is accepted, one with 3 refused.
    return SpecialPowerSelectUnit::IsValidTarget(candidate) && candidate->numActionsAllowedPerTurn <= 2;
}

engine::Routine SpecialHaste::PowerAction() {
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> hasted = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, hasted, stillThere);
    if (!stillThere) co_return;
    FlashHealthAt(hasted.get());
    // The extra action is granted at once and its removal is booked straight after, with no wait
    // between them, so the sequence cannot stop with the point given and no end set.
    hasted->GiveBonusActionPoint();
    hasted->RemoveBonusActionPointAtEndTurn(3);
    co_await engine::WaitSeconds{0.7f};
}

// ---- Awaken ----

std::string SpecialAwaken::GetPowerName() {
    return Localization::Get("Power/Name/Awaken");
}
std::string SpecialAwaken::GetDescription() {
    return Localization::Get("Power/Desc/Awaken");
}
std::string SpecialAwaken::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}

engine::Routine SpecialAwaken::PowerAction() {
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> woken = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, woken, stillThere);
    if (!stillThere) co_return;
    FlashHealthAt(woken.get());
    // Sleep is lifted before the action is granted. A target without persistent effects skips this
    // step and still receives the action.
    if (PersistentStateControl* effects = woken->persistentStateControl.get())
        effects->RemoveEffect(PersistentEffectType::Sleep);
    woken->GiveBonusActionPoint();
    // The same pair of calls as in SpecialHaste, but with a count of 1 instead of 3.
    woken->RemoveBonusActionPointAtEndTurn(1);
    co_await engine::WaitSeconds{0.7f};
}

// ---- Placeholders ----

engine::Routine SpecialPlaceholderPower::PowerAction() {
    // Required by the opening but not tested afterwards: nothing below touches the caster or the
    // target, so the waits can run even if one of them is gone.
    bool stillThere = false;
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), characterStateController,
                          targetCharacter, stillThere);
    co_await engine::WaitSeconds{0.7f};
    co_await engine::WaitSeconds{1.0f};
}

std::string SpecialActivate::GetPowerName() {
    return Localization::Get("Power/Name/Activate");
}
std::string SpecialActivate::GetDescription() {
    return Localization::Get("Power/Desc/Activate");
}
std::string SpecialSearch::GetPowerName() {
    return Localization::Get("Power/Name/Search");
}
std::string SpecialSearch::GetDescription() {
    return Localization::Get("Power/Desc/Search");
}
std::string SpecialGather::GetPowerName() {
    return Localization::Get("Power/Name/Gather");
}
std::string SpecialGather::GetDescription() {
    return Localization::Get("Power/Desc/Gather");
}

// The second name in each registration is the direct base class from the header, so the last three
// name SpecialPlaceholderPower. The bodies are empty because these classes add no data fields.
VQZ_COMPONENT(SpecialFullHeal, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialRegen, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialHaste, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialAwaken, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialPlaceholderPower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialActivate, game::SpecialPlaceholderPower) {}
VQZ_COMPONENT(SpecialSearch, game::SpecialPlaceholderPower) {}
VQZ_COMPONENT(SpecialGather, game::SpecialPlaceholderPower) {}

}  // namespace game
