// EnemyEngineAvatarStateControl: the guardian's modes, its spin and cross beam, and the damage table it
// climbs with every beam it survives.
#include "enemies/EnemyEngineAvatarStateControl.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "combat/Weapon.h"
#include "enemies/BossPattern.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using namespace enemy_kinds;

// Runs an enemy that walks once a turn and, in attack mode, spins and fires a cross beam, either
// square to the board or at 45 degrees. RangedAttack picks the direction, Spin turns the model and
// sets off the weapon effect, DamageEnemies strikes whoever is on the lines, and AmplifyDamage
// then raises currentWeaponLevel. GetDamage and FireWeapon read that level, so each attack the
// enemy survives makes later ones stronger; nothing here lowers it again.
void EnemyEngineAvatarStateControl::SetAttackMode() {
    isInAttackMode = true;
    // The mode is switched on even while the object is inactive; only the alert caption is left
    // out then.
    if (gameObject()->activeInHierarchy()) StartRoutine(AlertCombatModeRoutine(), "AlertCombatModeRoutine");
}

engine::Routine EnemyEngineAvatarStateControl::AlertCombatModeRoutine() {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    co_await engine::WaitSeconds{kAlertWait};
    if (!self) co_return;
    boss_pattern::CaptionTerm(this, "Combat/Alerted");
    co_await engine::WaitSeconds{kCaptionWait};
}

void EnemyEngineAvatarStateControl::CreateMovementPath() {
    EnemyStateControl::CreateMovementPath();
    // Never end a move on a tile that holds a character.
    if (!movementPath.empty() && movementPath.back() && movementPath.back()->GetCharacterStateControl())
        movementPath.pop_back();
}

void EnemyEngineAvatarStateControl::KillCharacter(const KillOptions& options) {
    // The effect is placed and fired before the base class handles the death. It sits at the
    // weapon's attachment point, or at the model's position if there is none.
    if (TriggerStandard* fx = deathFX.get()) {
        CharacterView* model = characterModelRef.get();
        engine::SceneObject* point = model ? model->WeaponAttachmentPoint() : nullptr;
        fx->transform().SetPosition(point ? point->transform().position() : ModelPosition(this));
        fx->Activate();
    }
    EnemyStateControl::KillCharacter(options);
}

// Levels past the end of the table keep its last entry: with 10, 20 and 30, level 1 gives 20 and
// level 5 gives 30. A negative level counts as 0, and an empty table gives no damage.
int EnemyEngineAvatarStateControl::GetDamage() const {
    const int level = std::max(0, currentWeaponLevel);
    if (damageLevels.empty()) return 0;
    return level < static_cast<int>(damageLevels.size()) ? damageLevels[static_cast<size_t>(level)]
                                                         : damageLevels.back();
}

void EnemyEngineAvatarStateControl::FireWeapon() {
    if (EngineAvatarView* view = KindView<EngineAvatarView>(this)) view->FireWeaponFX(currentWeaponLevel);
}

engine::Routine EnemyEngineAvatarStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    if (isInAttackMode && MayAttack(this)) {
        co_await RangedAttack();
        if (!self) co_return;
    }
    // One beam at most per turn, whatever the number of actions. turnEnded is not set here; the
    // next pass finds no actions left and sets it.
    numActionsRemainThisTurn = 0;
}

engine::Routine EnemyEngineAvatarStateControl::Spin(float yawTurn, bool fireOnTheWay) {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    engine::Ref<CharacterView> model = characterModelRef;
    if (!model) co_return;
    const engine::Vec3 from = model->transform().eulerAngles();
    // Three turns that end square to the board (or at 45 degrees to it), whichever way the move left it.
    const float to = std::round(from.y / 90.0f) * 90.0f + yawTurn;
    float t = 0.0f, speed = 0.1f;
    bool fired = false;
    // Speeds up to the half-way mark, then slows again, never below its starting pace.
    while (t < 1.0f) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        t = std::min(1.0f, t + dt * speed);
        model->transform().SetEulerAngles(engine::Vec3{from.x, from.y + (to - from.y) * t, from.z});
        // The floor of 0.1 keeps t growing while time passes. Without it the speed could drop to
        // zero before the turn is complete, and the loop would not end.
        speed = t < 0.5f ? speed + dt : std::max(0.1f, speed - dt);
        // Fires once, just before the model stops: in a turn of 1080 degrees about 32 are left.
        // Since t is capped at 1 and tested before the loop breaks, even one very long frame
        // cannot skip the shot.
        if (fireOnTheWay && !fired && t > 0.97f) {
            fired = true;
            FireWeapon();
        }
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        if (!self || !model) co_return;
    }
}

engine::Routine EnemyEngineAvatarStateControl::RangedAttack() {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    const bool ortho = OrthogonalDraw(engine::Random::Range(1, 10));
    lastBeamOrtho = ortho;
    engine::Audio::PlaySound("EngineAvatarSpin");
    // 1080 degrees are three full turns; 1125 adds the 45 that set the model diagonally.
    co_await Spin(ortho ? 1080.0f : 1125.0f, true);
    if (!self) co_return;
    // Runs beside the wait below, so the strike's own delays do not lengthen the attack.
    StartRoutine(DamageEnemies(ortho), "DamageEnemies");
    co_await engine::WaitSeconds{kAfterBeamWait};
    if (!self) co_return;
    if (!ortho) {
        // Turns on to face straight again, a second's steady turn.
        if (engine::Ref<CharacterView> model = characterModelRef) {
            const engine::Vec3 from = model->transform().eulerAngles();
            for (float t = 0.0f; t < 1.0f;) {
                t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()));
                // 315 completes the 45 degrees of the diagonal spin to a full turn. Each frame is
                // worked out from the fixed starting angle, so rounding errors do not add up.
                model->transform().SetEulerAngles(engine::Vec3{from.x, from.y + 315.0f * t, from.z});
                if (t >= 1.0f) break;
                co_await engine::NextFrame{};
                if (!self || !model) co_return;
            }
        }
    }
    // The turn's own end phase follows; running one here too would count the status effects down twice
    // and report the turn complete twice.
    if (IsAlive()) co_await AmplifyDamage();
}

boss_beam::BeamRules EnemyEngineAvatarStateControl::BeamRules() const {
    boss_beam::BeamRules rules;
    rules.caster = this;
    rules.spared = {CharacterType::Engine_Avatar, CharacterType::Logic_Gate, CharacterType::Malware_Spike};
    rules.barrierEndsBeam = true;
    return rules;
}

std::vector<FieldElement*> EnemyEngineAvatarStateControl::BeamTiles(bool ortho) const {
    return boss_beam::CrossTiles(characterFieldElement.get(), ortho);
}

void EnemyEngineAvatarStateControl::BeamTargetsInto(const std::vector<FieldElement*>& tiles,
                                                    std::vector<CharacterStateControl*>& out) const {
    boss_beam::BeamTargetsInto(tiles, BeamRules(), out);
}

engine::Routine EnemyEngineAvatarStateControl::DamageEnemies(bool ortho) {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    // The lines are fixed here, before the impact delay; only their occupants are read after it.
    const std::vector<FieldElement*> tiles = BeamTiles(ortho);
    if (tiles.empty()) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.0f};
    if (!self) co_return;
    // Whoever stands on the lines when the beam lands is struck.
    std::vector<CharacterStateControl*> struck;
    BeamTargetsInto(tiles, struck);
    boss_beam::LaserHit hit;
    hit.source = weapon.get();
    hit.damage = GetDamage();
    hit.from = ModelPosition(this);
    // The list holds plain pointers, so no wait may come between collecting the targets and this
    // loop; a target could be destroyed during it.
    for (CharacterStateControl* target : struck) boss_beam::StartLaserStrike(target, hit);
    co_await engine::WaitSeconds{kBeamHoldSeconds};
    if (!self) co_return;
    // Ends the weapon effect that FireWeapon started near the end of the spin.
    if (EngineAvatarView* view = KindView<EngineAvatarView>(this)) view->StopWeaponFX();
    co_await engine::NextFrame{};
}

engine::Routine EnemyEngineAvatarStateControl::AmplifyDamage() {
    engine::Ref<EnemyEngineAvatarStateControl> self(this);
    // Raised before the first wait, so the gain stands even if the routine is cut short; what
    // follows is only the caption. The level may pass the end of the damage table, which GetDamage
    // allows for.
    ++currentWeaponLevel;
    co_await engine::WaitSeconds{kAmplifyWait};
    if (!self) co_return;
    boss_pattern::CaptionTerm(this, "Combat/DamageIncreased");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(EnemyEngineAvatarStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, deathFX, isInAttackMode, currentWeaponLevel, damageLevels);
}
