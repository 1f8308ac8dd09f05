// MutantLeechStateControl, KurtzOrderlyStateControl and EnemyTestDummyControl: the leech's drain and death
// effect, the dummy's empty turn.
#include "enemies/MutantLeechStateControl.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"

namespace game {

using namespace enemy_kinds;

// Drives two enemies that do not walk: a leech that drains its active hostiles together in a
// single pass, and a dummy that ends its turn at once. The leech gathers its targets first, then
// leaves the drain to its avatar or, lacking one, starts the damage on each target itself. Its
// death adds an effect on the tile where it stood.
engine::Routine MutantLeechStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<MutantLeechStateControl> self(this);
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // References and not plain pointers, because a target may be destroyed while the avatar's
    // drain is being awaited.
    std::vector<engine::Ref<CharacterStateControl>> targets;
    if (LevelSession* session = LevelSession::instance())
        for (CharacterStateControl* c : session->GetActiveHostileCharacters(this, false))
            targets.emplace_back(c);
    // The avatar gets leechDamage along with the targets and deals it; calling ReceiveDamage here
    // as well would hit them twice.
    if (LeechView* view = KindView<LeechView>(this)) {
        co_await view->LeechTargets(targets, leechDamage);
        if (!self) co_return;
    } else {
        // Without its avatar (rules tests, odd content) the drain still lands.
        for (const auto& target : targets)
            if (target)
                target->StartRoutine(
                    target->ReceiveDamage(this, ModelPosition(this), leechDamage, DamageOptions{}));
    }
    // Ending the turn in the same pass means no movement or second drain follows, whatever actions
    // are left.
    turnEnded = true;
    --numActionsRemainThisTurn;
}

void MutantLeechStateControl::KillCharacter(const KillOptions& options) {
    // The tile is kept from before the base kill so that the effect can still be placed on it; a
    // leech without a tile uses its model's position.
    engine::Ref<FieldElement> tile = characterFieldElement;
    EnemyStateControl::KillCharacter(options);
    bot_kinds::FireAt(killedFX.get(), tile ? TilePosition(tile.get()) : ModelPosition(this));
}

// Nothing is awaited, so the turn is over as soon as the routine runs; the co_return is what makes
// this body a coroutine.
engine::Routine EnemyTestDummyControl::EvaluateTurnPhaseCoroutine() {
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    turnEnded = true;
    co_return;
}

VQZ_COMPONENT(MutantLeechStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, killedFX, leechDamage);
}
VQZ_COMPONENT(KurtzOrderlyStateControl, game::RegeneratingEnemyStateControl) {}
VQZ_COMPONENT(EnemyTestDummyControl, game::EnemyStateControl) {
    // CheckProjectileReflection returns this flag as it stands, without looking at the projectile.
    VQZ_FIELDS(r, reflectProjectiles);
}

}  // namespace game
