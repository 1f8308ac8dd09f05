// ArenaChampionControl: the champion's taunts, haste, focussed attack and power drain.
#include "enemies/ArenaChampionControl.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"
#include "scripting/LevelActivity.h"

namespace game {

using namespace enemy_kinds;

// The path is taken by value, so the coroutine keeps its own copy through the wait. It is recorded
// before the conversation starts, so tauntsPlayed() already lists a taunt that is still playing.
// Nothing of the champion is touched after the wait, which is why no Ref to it is held here.
engine::Routine ArenaChampionControl::ShowConvo(std::string conversationFile) {
    taunts.push_back(conversationFile);
    co_await LevelActivity::PlayConversationAndWait(conversationFile, 0.0f);
}

// One call is one pass of the turn. A pass plans a path, attacks, or gives the turn up; returning
// without turnEnded set leaves the turn open for another pass. Haste and the focussed attack are
// settled before the movement step, so they can start before the champion has walked.
engine::Routine ArenaChampionControl::EvaluateTurnPhaseCoroutine() {
    // The champion can be gone after any wait, so this Ref is tested after each co_await before a
    // member is touched.
    engine::Ref<ArenaChampionControl> self(this);
    state = State::EvaluateTurn;
    // A taunt only before the champion has used an action this turn, and one a turn at most.
    if (numActionsRemainThisTurn == numActionsAllowedPerTurn) {
        // The first taunt is tested first, so it wins when both are due: at health 60 with the
        // default limits of 150 and 75 and neither shown, taunt0 plays and taunt1 is left to a
        // later pass.
        if (!hasShownTaunt0 && currHealth < healthForTaunt0) {
            co_await ShowConvo(taunt0);
            if (!self) co_return;
            hasShownTaunt0 = true;
        } else if (!hasShownTaunt1 && currHealth < healthForTaunt1) {
            co_await ShowConvo(taunt1);
            if (!self) co_return;
            // Marks both, so the first taunt cannot follow the second. This matters when
            // healthForTaunt1 is set above healthForTaunt0.
            hasShownTaunt0 = hasShownTaunt1 = true;
        }
    }
    co_await engine::NextFrame{};
    if (!self) co_return;
    // Tested after the waits above, so a level that ended or a champion that died meanwhile ends
    // the turn here.
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    CharacterView* model = characterModelRef.get();
    // The flag is set before the wait and not cleared in this class, so haste is announced and
    // granted once.
    if (!extraTurnActivated && currHealthNormalized() < hasteHealthThreshold) {
        extraTurnActivated = true;
        if (model) {
            model->ShowSpecialPowerFX(true, true);
            model->DisplayUIInfo(engine::Localization::Get("Combat/Haste"), false);
        }
        co_await engine::WaitSeconds{kBuffWait};
        if (!self) co_return;
        // Both counters are set, so haste counts at once: a champion with one action left has
        // three again in this same turn.
        numActionsAllowedPerTurn = numActionsRemainThisTurn = kHasteActions;
    }
    // The counter starts at 0, so the first pass below the threshold charges at once. After the
    // charge is spent, each pass that gets here takes one off: with a limit of 4, four passes
    // count 4 down to 0 and the fifth charges again. It counts passes, not turns, and stands still
    // while health is above the threshold.
    if (!isSuperCharged && currHealthNormalized() < superChargeThreshold) {
        if (superChargeCounter <= 0) {
            isSuperCharged = true;
            superChargeCounter = superChargeTurnLimit;
            // Read again because the haste wait may have passed since the first read.
            model = characterModelRef.get();
            if (TriggerStandard* fx = superChargeFX.get()) {
                if (model) {
                    engine::Transform& t = fx->transform();
                    // Hangs the effect on the model so that it moves along, then clears its local
                    // placement so that it sits exactly on the model's origin.
                    t.SetParent(&model->transform(), false);
                    t.SetLocalPosition(engine::Vec3{});
                    t.SetLocalRotation(engine::Quat::identity());
                    t.SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
                }
                fx->Activate();
            }
            if (model) {
                model->DisplayUIInfo(engine::Localization::Get("Combat/FocussedAttack"), false);
                model->ShowSpecialPowerFX(true, true);
            }
            co_await engine::WaitSeconds{kBuffWait};
            if (!self) co_return;
        } else {
            --superChargeCounter;
        }
    }
    // The pass that plans the path stops here, so an attack is only considered on a later one.
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    // Held as a Ref because the target may be removed during the attack or the wait for the blow.
    engine::Ref<CharacterStateControl> target(characterVision ? characterVision->ClosestHostileInRange()
                                                              : nullptr);
    if (target && MayAttack(this)) {
        const int healthBefore = target->currHealth;
        const int scoreBefore = attackScore();
        const bool charged = isSuperCharged;
        // The fixed score replaces the normal one for this attack alone. It has to stay in place
        // until the attack routine returns; scoreBefore is put back after that.
        if (charged) SetAttackScore(superChargeDamage);
        const int actionsBefore = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        if (charged) {
            isSuperCharged = false;
            SetAttackScore(scoreBefore);
            if (TriggerStandard* fx = superChargeFX.get()) fx->Deactivate();
        }
        // An attack that could not start used no action; passing again would try it forever.
        const bool attacked = numActionsRemainThisTurn != actionsBefore;
        if (!attacked) turnEnded = true;
        // The blow lands a little after the swing: wait for it (a miss waits the whole time).
        for (float waited = 0.0f; attacked && target && target->IsAlive() &&
                                  target->currHealth >= healthBefore && waited < kHitLandSeconds;
             waited += static_cast<float>(engine::Time::deltaTime())) {
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
        // Only a blow that took health and left the target alive drains it; a miss or a kill does
        // not.
        if (target && target->IsAlive() && target->currHealth < healthBefore)
            co_await DrainHighestPower(target);
        co_return;
    }
    if (useUpAllTurnsWithMovement) {
        // The old path is dropped first. Otherwise, when MayMove refuses, a leftover path would be
        // taken for a new one below and the turn would stay open.
        movementPath.clear();
        if (MayMove(this)) CreateMovementPath();
        if (!movementPath.empty()) {
            co_await engine::WaitSeconds{kWalkAgainDelay};
            co_return;
        }
        turnEnded = true;
        co_return;
    }
    // Nobody is in reach and walking again is not allowed, so the remaining actions are given up.
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

// Full powers come first, then the highest partial charge. With slots at 0.4, 0.7 and a last one
// at 1.0, the last is not looked at and 0.7 is taken. The test i + 1 < size also holds for an
// empty list, where size - 1 would wrap round.
SpecialPower* ArenaChampionControl::PowerToDrain(CharacterStateControl* target) {
    if (!target) return nullptr;
    std::vector<engine::Ref<SpecialPower>>& slots = target->specialPowers();
    std::vector<SpecialPower*> full;
    SpecialPower* fullest = nullptr;
    float best = 0.0f;
    // Every slot but the last, the justice slot; an empty slot holds nothing.
    for (size_t i = 0; i + 1 < slots.size(); ++i) {
        SpecialPower* power = slots[i].get();
        if (!power) continue;
        const float fraction = power->percentReadyToActivate();
        if (fraction >= 1.0f) {
            full.push_back(power);
        } else if (fraction > best) {
            // The comparison is strict and starts from 0, so an uncharged power is never chosen
            // and the earlier slot wins a tie.
            best = fraction;
            fullest = power;
        }
    }
    if (full.size() == 1) return full.front();
    if (full.size() > 1) {
        engine::Random::Shuffle(full);
        return full[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(full.size()) - 1))];
    }
    return fullest;
}

// A null target gives no power, so the routine leaves before the target is dereferenced. The
// target is not used after the final wait.
engine::Routine ArenaChampionControl::DrainHighestPower(engine::Ref<CharacterStateControl> targetCharacter) {
    SpecialPower* power = PowerToDrain(targetCharacter.get());
    if (!power) co_return;
    power->Drain();
    CharacterView* model = targetCharacter->characterModelRef.get();
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerTileDrainFX* fx = environment->GetTileDrainFX()) {
            // Moved before it is activated, so it plays at the target's attack point; without a
            // model it plays where it already stands.
            if (model) fx->transform().SetPosition(model->preferredAttackTransform().position());
            fx->Activate();
        }
    const std::string text = DrainedPowerText(power->GetPowerType());
    if (model && !text.empty()) model->DisplayUIInfo(text, false);
    co_await engine::WaitSeconds{kDrainWait};
}

}  // namespace game

using namespace game;

// Only the tuning values and the effect are listed. Running state such as superChargeCounter and
// the shown flags starts from the header's defaults.
VQZ_COMPONENT(ArenaChampionControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, hasteHealthThreshold, superChargeFX, superChargeThreshold, superChargeTurnLimit,
               superChargeDamage, healthForTaunt0, healthForTaunt1, taunt0, taunt1);
}
