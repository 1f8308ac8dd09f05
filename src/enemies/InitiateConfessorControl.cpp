// The confessor's turn (adjacent strike and teleport, the eye beam, the ordinary attack or walk), its two
// exits, and the Five that turns on everyone.
#include "enemies/InitiateConfessorControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "enemies/BossBeam.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "scripting/LevelActivity.h"
#include "scripting/LevelActivityBossExits.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Runs the turn of an enemy that strikes a neighbour and teleports away, or beams along its row or
// column and then moves. The first evaluation pass tries the strike, then the beam, then lays a
// movement path; a pass after evaluatedMovement is set attacks or beams once more and gives up the
// rest of the turn. runsAwayWhenKilled picks the exit: a health floor with a registered activity
// that leads to Despawn, or a death that ReceiveDamage passes on to the other enemies. The
// coroutines keep a Ref to themselves and test it after waiting, because the object may be gone by
// then.
void InitiateConfessorControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // Just a boss-despawn activity carries a pointer back to its boss; for another kind, or for no
    // activity, the cast gives null and nothing is linked.
    if (auto* exit = dynamic_cast<LevelActivityBossDespawn*>(activityWhenKilled.get())) exit->boss = this;
    // The floor of 1 belongs to the variant that runs away, the same one OnReachedMinimumHealth
    // answers for.
    if (runsAwayWhenKilled) minimumHealth = 1;
}

// Sharing either the row or the column is enough, whatever the distance or whatever stands
// between. From row 3, column 5, a character at row 3, column 9 is lined up and one at row 4,
// column 6 is not. A null character, or either side without a tile, gives false.
bool InitiateConfessorControl::IsOrthogonalTo(const CharacterStateControl* other) const {
    const FieldElement* own = characterFieldElement.get();
    const FieldElement* at = other ? other->characterFieldElement.get() : nullptr;
    return own && at &&
           (own->FieldElementRow() == at->FieldElementRow() ||
            own->FieldElementCol() == at->FieldElementCol());
}

// Turn-list order decides, not distance. Hostility goes through the virtual IsHostile, so for a
// Five the result can be an ordinary enemy as well as a player.
CharacterStateControl* InitiateConfessorControl::FindOrthoPlayer() {
    for (CharacterStateControl* c : TurnList())
        if (c != this && IsHostile(c) && IsOrthogonalTo(c)) return c;
    return nullptr;
}

engine::Routine InitiateConfessorControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<InitiateConfessorControl> self(this);
    state = State::EvaluateTurn;
    while (true) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
            turnEnded = true;
            co_return;
        }
        // The strike belongs to the pass before movement. The first hostile in the grid's own
        // order is taken, not the weakest or the nearest.
        if (!evaluatedMovement && MayAttack(this) && characterFieldElement)
            if (GameField* field = GameField::instance()) {
                CharacterStateControl* struck = nullptr;
                for (FieldElement* tile : field->GetCustomGridAsList(characterFieldElement.get(), 1)) {
                    CharacterStateControl* c = tile->GetCharacterStateControl();
                    if (c && c != this && IsHostile(c)) {
                        struck = c;
                        break;
                    }
                }
                if (struck) {
                    co_await AttackActionCoroutine(struck->characterFieldElement, struck->characterModelRef);
                    if (!self) co_return;
                    co_await Teleport();
                    if (!self) co_return;
                    // Set outright, because actions can be left over: starting from 4, the strike
                    // leaves 3 and the teleport 1, and the turn must still stop here.
                    turnEnded = true;
                    // The strike has used its own action; two more go with the teleport, but never below
                    // none.
                    numActionsRemainThisTurn = std::max(0, numActionsRemainThisTurn - 2);
                    co_return;
                }
            }
        if (numActionsRemainThisTurn <= 0) continue;
        // Movement has been dealt with, so this pass prefers an ordinary attack on somebody in
        // range and falls back on the beam.
        if (evaluatedMovement) {
            CharacterStateControl* target =
                characterVision ? characterVision->ClosestHostileInRange() : nullptr;
            if (target && MayAttack(this)) {
                const int before = numActionsRemainThisTurn;
                co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
                // An attack that could not start used no action; passing again would try it forever.
                if (self && numActionsRemainThisTurn == before) turnEnded = true;
                co_return;
            }
            // Unlike the beam before movement, this one asks MayUsePower first.
            if (CharacterStateControl* inLine = FindOrthoPlayer(); inLine && MayUsePower(this))
                co_await ShootWithEyes(engine::Ref<CharacterStateControl>(inLine));
            if (!self) co_return;
            // Clearing the whole count also pays for the beam, which is why it has no decrement of
            // its own in this branch.
            numActionsRemainThisTurn = 0;
            turnEnded = true;
            co_return;
        }
        // Before it has moved the beam fires whatever its status effects say about powers.
        if (CharacterStateControl* inLine = FindOrthoPlayer()) {
            // This beam costs one action and does not end the turn: with 2 actions, 1 is left for
            // what follows the movement path.
            co_await ShootWithEyes(engine::Ref<CharacterStateControl>(inLine));
            if (!self) co_return;
            --numActionsRemainThisTurn;
        }
        // The flag sends the next pass into the attack branch. turnEnded stays untouched, so the
        // turn is still open after this return.
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
}

// The target supplies nothing but the direction. Who is hit is worked out after the effect delay
// from those then standing on the line, so the target can step off it and others can step on. A
// target with no grid direction from here ends the routine before any effect or wait.
engine::Routine InitiateConfessorControl::ShootWithEyes(engine::Ref<CharacterStateControl> target) {
    engine::Ref<InitiateConfessorControl> self(this);
    if (!target || !characterFieldElement) co_return;
    int col = 0, row = 0;
    GridDirectionOf(ModelPosition(target.get()) - ModelPosition(this), col, row);
    if (col == 0 && row == 0) co_return;
    if (auto* view = KindView<InitiateConfessorView>(this))
        StartRoutine(view->ActivateBeamFX(
                         engine::Vec3(static_cast<float>(col), 0.0f, static_cast<float>(row)), kBeamFXDelay),
                     "ConfessorBeamFX");
    // The line is fixed when the shot starts, but it has to outlive the wait, so the tiles are
    // held as Refs and those that have gone are dropped before the hits are worked out.
    std::vector<engine::Ref<FieldElement>> line;
    for (FieldElement* tile : boss_beam::LineTiles(characterFieldElement.get(), col, row))
        line.emplace_back(tile);
    co_await engine::WaitSeconds{kBeamFXDelay};
    if (!self) co_return;
    // One description of the hit serves every character struck: the same damage, origin and
    // two-turn Blind effect.
    boss_beam::LaserHit hit;
    hit.source = this;
    hit.damage = damageFromBeam;
    hit.from = ModelPosition(this);
    hit.effect = PersistentEffectSetupData(PersistentEffectType::Blind, kBlindTurns, true, 0.0f);
    std::vector<FieldElement*> tiles;
    for (const auto& tile : line)
        if (tile) tiles.push_back(tile.get());
    boss_beam::BeamRules rules;
    rules.caster = this;
    // The beam passes through everyone on the line, friend or foe.
    for (CharacterStateControl* struck : boss_beam::BeamTargets(tiles, rules))
        boss_beam::StartLaserStrike(struck, hit);
    // The strikes are started and not awaited; this fixed pause keeps the turn from moving on
    // while they run.
    co_await engine::WaitSeconds{kBeamAfterWait};
}

// Moves to a random empty tile. When none qualifies it logs a warning and stays where it is, and
// the caller still ends the turn.
engine::Routine InitiateConfessorControl::Teleport() {
    engine::Ref<InitiateConfessorControl> self(this);
    engine::Audio::PlaySound("SixTeleport");
    GameField* field = GameField::instance();
    FieldElement* destination = nullptr;
    if (field)
        destination = field->GetRandomEmptyFieldElement([this](FieldElement* tile) {
            // A landing tile must hold a collectible and lie outside the range seen from the
            // present tile, so the jump really breaks contact. Without a characterVision the range
            // condition drops out.
            return tile->GetCollectible() &&
                   !(characterVision && characterVision->ObjectInRange(tile, characterFieldElement.get()));
        });
    if (!destination) {
        engine::Log::Warning("six tried to teleport to a null location.");
        co_return;
    }
    engine::Ref<FieldElement> target(destination);
    FireAtModel(this, teleportFXOut.get());
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    co_await bot_kinds::MoveCharacterToTile(engine::Ref<CharacterStateControl>(this), target, teleportFXIn);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
}

// The ordinary damage is settled first, and the rest looks at the health that remains. Other
// enemies are taken along only if this one does not run away, has killsOtherEnemiesOnDeath set and
// is at zero or below.
engine::Routine InitiateConfessorControl::ReceiveDamage(engine::Component* damageSource,
                                                        engine::Vec3 positionOfEnemy, int damage,
                                                        DamageOptions options) {
    engine::Ref<InitiateConfessorControl> self(this);
    co_await EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
    if (!self || runsAwayWhenKilled || !killsOtherEnemiesOnDeath || currHealth > 0) co_return;
    // Once: a Five falling beside it would otherwise hand the deaths back and forth for ever.
    if (tookOthersDown) co_return;
    // Set before the loop, so a blow handed back by one of the victims already finds it true.
    tookOthersDown = true;
    // The damage given is exactly the victim's current health, so armour and difficulty must not
    // shave it: an enemy with 37 health is dealt 37, and any reduction would leave it standing.
    DamageOptions finishing;
    finishing.useArmour = false;
    finishing.showUIInfo = false;
    finishing.ignoreDifficultyAdjustment = true;
    for (CharacterStateControl* c : TurnList()) {
        auto* enemy = dynamic_cast<EnemyStateControl*>(c);
        if (!enemy || enemy == this || !enemy->IsAlive()) continue;
        engine::Vec3 at = ModelPosition(enemy);
        // The blow is placed just ahead of the victim's model, along its facing.
        if (enemy->characterModelRef) at = at + enemy->characterModelRef->transform().forward();
        // Each routine is started on the victim itself and not awaited, so the enemies fall side
        // by side and not one after another.
        enemy->StartRoutine(enemy->ReceiveDamage(this, at, enemy->currHealth, finishing),
                            "ConfessorTakesAll");
    }
}

// Does nothing for the variant that dies, without an activity, or once the exit is registered.
// From then on WaitsForDespawn holds true until Despawn sets the Killed state.
void InitiateConfessorControl::OnReachedMinimumHealth() {
    if (!runsAwayWhenKilled || !activityWhenKilled || activitiesTriggered) return;
    RegisterExitOnce(this, activityWhenKilled.get(), activitiesTriggered);
}

// The Killed state comes first, which ends WaitsForDespawn, and the tile is emptied before the
// effect plays and the shared tail runs.
engine::Routine InitiateConfessorControl::Despawn() {
    engine::Ref<InitiateConfessorControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    engine::Audio::PlaySound("SixTeleport");
    FireAtModel(this, teleportFXOut.get());
    DespawnTail(this, true);
    co_await engine::NextFrame{};
}

// Hostility depends on type alone, so ordinary enemies count as hostile too. The cast also fails
// for null, which would make null hostile; callers test the pointer first.
bool FiveStateControl::IsHostile(CharacterStateControl* other) {
    return !dynamic_cast<FiveStateControl*>(other);
}

// activitiesTriggered and tookOthersDown are left out because they are state of the running fight,
// not settings.
VQZ_COMPONENT(InitiateConfessorControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, damageFromBeam, teleportFXOut, teleportFXIn, runsAwayWhenKilled, killsOtherEnemiesOnDeath,
               activityWhenKilled);
}
VQZ_COMPONENT(FiveStateControl, game::InitiateConfessorControl) {}

}  // namespace game
