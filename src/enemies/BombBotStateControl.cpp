// BombBotStateControl and BombBotDirtyStateControl: arming, the countdown and the two explosions.
#include "enemies/BombBotStateControl.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "enemies/BotKindSupport.h"
#include "enemies/BotKindViews.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

using namespace enemy_kinds;
using namespace bot_kinds;

// The count has to be loaded here. Left at its default of 0, the first countdown step would take
// it to -1, past the 0 that triggers the explosion.
void BombBotStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    turnsTillExplodeCounter = turnsTillExplode;
}

// Takes off one tile at most: a path A, B, C with a character on C ends on B. An empty path or a
// null last tile is left as it is.
void BombBotStateControl::CreateMovementPath() {
    EnemyStateControl::CreateMovementPath();
    if (!movementPath.empty() && movementPath.back() && movementPath.back()->GetCharacterStateControl())
        movementPath.pop_back();
}

// The plain death effect is for a bot killed before it blows up. The explode routines set the flag
// before they destroy the bot, so the two effects do not both play.
void BombBotStateControl::KillCharacter(const KillOptions& options) {
    if (!deathFXHandledByEvaluateTurn) FireAt(deathFXNonExplosive.get(), ModelPosition(this));
    EnemyStateControl::KillCharacter(options);
}

// With turnsTillExplode at 2, the arming turn shows 2 and leaves 1, the next turn shows 1 and
// leaves 0, and the turn after that explodes. An armed bot neither walks nor looks for a target
// again.
engine::Routine BombBotStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<BombBotStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (explodeMode) {
        if (turnsTillExplodeCounter != 0)
            co_await CountDownRoutine();
        else
            co_await ExplodeRoutine();
        if (!self) co_return;
        // Only the actions are used up here; the next pass finds none left and sets turnEnded in
        // the check above.
        numActionsRemainThisTurn = 0;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    // The target is only tested for being there. It is not attacked or kept, and the blast later
    // picks its own victims.
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        // Arming widens the reach of weapon and vision to damageRange. CharactersInBlast asks this
        // same vision, so this is what sets the blast radius. A locked view distance is a separate
        // value and has to be changed as well.
        explodeMode = true;
        if (weapon) weapon->weaponRange = static_cast<float>(damageRange);
        if (CharacterVision* vision = characterVision.get()) {
            vision->SetCustomViewDistance(static_cast<float>(damageRange));
            if (vision->lockViewDistance) vision->lockedViewDistance = static_cast<float>(damageRange);
        }
        co_await CountDownRoutine();
        if (!self) co_return;
    }
    numActionsRemainThisTurn = 0;
}

engine::Routine BombBotStateControl::CountDownRoutine() {
    engine::Ref<BombBotStateControl> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // Raised before the count is lowered, so listeners get 2 and then 1 with the default setting,
    // not 1 and 0.
    countDownEvents.Invoke(this, turnsTillExplodeCounter);
    PlayKindSound(this, KindSound::Attack);
    CrossFadeAvatar(this, "BombBotCountDown", 0.05f);
    // Taken before the decrement: a count of 1 now means the next armed turn explodes, which is
    // when the extra effect and the forced vision are wanted.
    const bool last = turnsTillExplodeCounter == 1;
    --turnsTillExplodeCounter;
    if (last) {
        if (BombBotView* view = KindView<BombBotView>(this)) view->FireCountDownFX();
        if (CharacterVision* vision = characterVision.get()) {
            co_await vision->ForceKeepActiveOnAndYield();
            if (!self) co_return;
        }
    }
    co_await engine::WaitSeconds{2.0f};
}

// Returns Refs because hurting one victim may remove another before its turn in the loop comes.
// Without a vision the list is empty and the blast hits nobody.
std::vector<engine::Ref<CharacterStateControl>> BombBotStateControl::CharactersInBlast() {
    std::vector<engine::Ref<CharacterStateControl>> hit;
    CharacterVision* vision = characterVision.get();
    for (CharacterStateControl* c : TurnList()) {
        if (c == this || !c->IsAlive() || c->HasLeftBoard() || !c->characterFieldElement) continue;
        if (vision && vision->ObjectInRange(c->characterFieldElement.get())) hit.emplace_back(c);
    }
    return hit;
}

// One more than the current health, so 40 health takes 41. The hit runs as a routine on the bot
// itself and is not waited for.
void BombBotStateControl::SelfDestruct() {
    DamageOptions own;
    own.rotateTowardsDamageDealer = false;
    own.showUIInfo = false;
    StartRoutine(ReceiveDamage(this, ModelPosition(this), currHealth + 1, own), "SelfDestruct");
}

namespace {
// Falls back to the model position when the character has no view to give an attack point.
engine::Vec3 AttackPoint(CharacterStateControl* c) {
    CharacterView* model = c->characterModelRef.get();
    return model ? model->preferredAttackTransform().position() : ModelPosition(c);
}
}  // namespace

engine::Routine BombBotStateControl::ExplodeRoutine() {
    engine::Ref<BombBotStateControl> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    CrossFadeAvatar(this, "BombBotCountDown", 0.05f);
    co_await engine::WaitSeconds{0.4f};
    if (!self) co_return;
    FireAt(explodeFX.get(), AttackPoint(this));
    // Must be set before SelfDestruct, since KillCharacter reads it to decide on the plain death
    // effect.
    deathFXHandledByEvaluateTurn = true;
    DamageOptions blast;
    blast.useArmour = true;
    // Each hit is started on its victim and not waited for, so all of them are struck together and
    // the bot's own end follows directly.
    for (const auto& victim : CharactersInBlast()) {
        if (!victim) continue;
        // With the defaults a CYBER victim takes 5 and any other 50, before armour.
        const int hurt = victim->characterRace == CharacterRace::CYBER ? damageToCyber : damage;
        victim->StartRoutine(victim->ReceiveDamage(this, ModelPosition(this), hurt, blast));
    }
    SelfDestruct();
}

// Runs in place of the base explosion through the virtual call in the turn routine, with the same
// timing. Race is not looked at, so damageToCyber plays no part, and each victim's hit carries the
// poison for poisonDuration.
engine::Routine BombBotDirtyStateControl::ExplodeRoutine() {
    engine::Ref<BombBotDirtyStateControl> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    CrossFadeAvatar(this, "BombBotCountDown", 0.05f);
    co_await engine::WaitSeconds{0.4f};
    if (!self) co_return;
    FireAt(poisonExplosionTrigger.get(), AttackPoint(this));
    for (const auto& victim : CharactersInBlast()) {
        if (!victim) continue;
        DamageOptions gas;
        gas.useArmour = true;
        gas.optionalEffects.emplace_back(PersistentEffectType::Poison, poisonDuration, true, 1.0f);
        victim->StartRoutine(victim->ReceiveDamage(this, ModelPosition(this), damage, gas));
    }
    deathFXHandledByEvaluateTurn = true;
    SelfDestruct();
}

// The countdown and the armed state are not listed: the counter is loaded in Init, and explodeMode
// starts false.
VQZ_COMPONENT(BombBotStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, turnsTillExplode, damage, damageToCyber, damageRange, explodeFX, deathFXNonExplosive);
}
VQZ_COMPONENT(BombBotDirtyStateControl, game::BombBotStateControl) {
    VQZ_FIELDS(r, poisonDuration, poisonExplosionTrigger);
}

}  // namespace game
