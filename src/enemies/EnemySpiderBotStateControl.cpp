// EnemySpiderBotStateControl: the spider bot's power step, repair and drain.
#include "enemies/EnemySpiderBotStateControl.h"

#include "board/SpecialType.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "combat/ProjectileObject.h"
#include "combat/Weapon.h"
#include "enemies/BotKindSupport.h"
#include "enemies/BotKindViews.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"

namespace game {

using namespace enemy_kinds;
using namespace bot_kinds;

// Runs the bot's turn in two passes: the first evaluation after a start phase spends its action on
// a power, a later one plans the walk. DoSpecialPowers asks RepairList whether enough health is
// missing and goes either to HealRobots or to SetupPowerDrainAttack followed by PowerDrainAttack.
// The drain's kind lives in powerDrainType, which is rolled here, replaced by a pickup and read
// just before the shots. Coroutines that still need the bot after a wait hold a Ref to it and stop
// once that Ref is empty.
void EnemySpiderBotStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // Will takes every roll outside 1 to 3, so the type is set whatever top value Range returns.
    // Zeridid is never rolled here; it can only come from a pickup.
    switch (engine::Random::Range(1, 5)) {
        case 1:
            powerDrainType = CollectibleType::Health;
            break;
        case 2:
            powerDrainType = CollectibleType::Melee;
            break;
        case 3:
            powerDrainType = CollectibleType::Ranged;
            break;
        default:
            powerDrainType = CollectibleType::Will;
            break;
    }
    if (SpiderBotView* view = KindView<SpiderBotView>(this)) view->SetDrainMode(powerDrainType, true);
}

engine::Routine EnemySpiderBotStateControl::StartPhaseCoroutine() {
    // Cleared before the base phase is awaited, so the power step is already available again
    // however long that phase takes. Without the reset the bot would use a power on its first turn
    // only.
    evaluatedPowers = false;
    evaluatedMovement = false;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

engine::Routine EnemySpiderBotStateControl::PickupCollected(engine::Ref<Collectible> collectible) {
    // A null collectible keeps the current type but is still passed on to the base class. The new
    // type shows in the next drain, since the projectile is set up anew before each one.
    if (collectible) powerDrainType = collectible->type;
    co_await EnemyStateControl::PickupCollected(collectible);
}

// Turns powerDrainType into the list of charges to empty and the caption to show, then writes both
// to the projectile and to the weapon's copies. Four types drain one kind each, while Zeridid
// drains all four.
void EnemySpiderBotStateControl::SetupPowerDrainAttack() {
    std::vector<SpecialType> kinds;
    // Starts as the health caption, which is why the Health case sets no term.
    const char* term = "Combat/PowerDrainHealth";
    switch (powerDrainType) {
        case CollectibleType::Health:
            kinds = {SpecialType::Health};
            break;
        case CollectibleType::Will:
            kinds = {SpecialType::Will};
            term = "Combat/PowerDrainWill";
            break;
        case CollectibleType::Melee:
            kinds = {SpecialType::Melee};
            term = "Combat/PowerDrainMelee";
            break;
        case CollectibleType::Ranged:
            kinds = {SpecialType::Ranged};
            term = "Combat/PowerDrainRanged";
            break;
        case CollectibleType::Zeridid:
            kinds = {SpecialType::Health, SpecialType::Melee, SpecialType::Ranged, SpecialType::Will};
            term = "Combat/PowerDrainAll";
            break;
    }
    const std::string caption = engine::Localization::Get(term);
    // Captures by reference, which holds because it is only called before this function returns.
    // Projectiles receive the values by assignment, so reaching the same one twice merely writes
    // the same data again.
    auto configure = [&](ProjectilePowerDrain* p) {
        if (!p) return;
        p->typesToDrain = kinds;
        p->drainText = caption;
    };
    configure(powerDrainProjectile.get());
    // The weapon fires copies of the projectile when the first is still in flight: they drain alike.
    if (weapon)
        for (ProjectilePowerDrain* copy :
             weapon->gameObject()->GetComponentsInChildren<ProjectilePowerDrain>(true))
            configure(copy);
}

// Builds the list to heal and, beside it, a sum of missing health that decides whether healing is
// worth the action. With the default threshold of 15, two machines missing 6 and 10 give 16 and
// set enough; 6 and 8 give 14 and do not.
std::vector<CharacterStateControl*> EnemySpiderBotStateControl::RepairList(bool& enough) {
    std::vector<CharacterStateControl*> list;
    int missing = 0;
    for (CharacterStateControl* c : TurnList()) {
        if (!c->IsAlive() || c->HasLeftBoard()) continue;
        if (c->characterType == CharacterType::PowerCore) continue;
        // Tested before hostility and race, so a damaged weak spot is listed whatever those checks
        // would say.
        if (dynamic_cast<PowerCoreWeakSpotStateControl*>(c) && c->currHealth < c->currMaxHealth()) {
            list.push_back(c);
            // Sets the sum to the threshold instead of adding, so one damaged weak spot is enough
            // by itself. A sum that stood at 20 drops to 15, which still passes, and later
            // machines can only raise it.
            missing = healIfThisMuchDamageDone;
            continue;
        }
        // Full health is filtered out here, so whatever is added to the sum below is above zero.
        if (IsHostile(c) || c->characterRace != CharacterRace::CYBER || c->currHealth >= c->currMaxHealth())
            continue;
        missing += c->currMaxHealth() - c->currHealth;
        // The bot's own damage counts towards the sum even when it may not heal itself. If it
        // misses 12 and an ally misses 3, the sum is 15 and only the ally is listed.
        if (c != this || canHealSelf) list.push_back(c);
    }
    // The list can be empty with a high sum: a bot missing 20 that is the only damaged machine and
    // cannot heal itself. It then drains instead of spending its action on nobody.
    enough = !list.empty() && missing >= healIfThisMuchDamageDone;
    return list;
}

engine::Routine EnemySpiderBotStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemySpiderBotStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Returns without a path and without ending the turn, so the next evaluation either walks or,
    // if the power took the last action, ends the turn above. When powers are not allowed, this
    // same evaluation goes on to movement.
    if (!evaluatedPowers && MayUsePower(this)) {
        co_await DoSpecialPowers();
        if (!self) co_return;
        evaluatedPowers = true;
        co_return;
    }
    // A leftover path would make the emptiness test below fail and keep the turn open when the bot
    // may not move.
    movementPath.clear();
    if (MayMove(this)) CreateMovementPath();
    evaluatedMovement = true;
    if (movementPath.empty()) turnEnded = true;
}

engine::Routine EnemySpiderBotStateControl::DoSpecialPowers() {
    engine::Ref<EnemySpiderBotStateControl> self(this);
    didSpecialPower = false;
    bool enough = false;
    std::vector<engine::Ref<CharacterStateControl>> robots;
    // The raw pointers become Refs before anything is awaited, because a robot may disappear
    // during the waits of the repair.
    for (CharacterStateControl* c : RepairList(enough)) robots.emplace_back(c);
    didSpecialPower = true;
    if (enough) {
        co_await HealRobots(std::move(robots));
    } else {
        // Must come before the shots, which carry whatever kinds and caption the projectile holds
        // at that moment.
        SetupPowerDrainAttack();
        co_await PowerDrainAttack();
    }
    if (!self) co_return;
    co_await engine::NextFrame{};
}

// Spends one action for the whole list, however long it is, and heals the robots one after another
// with a pause between them.
engine::Routine EnemySpiderBotStateControl::HealRobots(
    std::vector<engine::Ref<CharacterStateControl>> robots) {
    engine::Ref<EnemySpiderBotStateControl> self(this);
    --numActionsRemainThisTurn;
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    ShowBanner(engine::Localization::Get("Combat/RepairProtocol"));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    for (const auto& robot : robots) {
        // Checked for each robot in turn, since it may have gone while an earlier one was being
        // healed.
        if (!robot) continue;
        HealthFlashAt(ModelPosition(robot.get()));
        robot->ModifyHealth(healAmount, true);
        ++repairs;
        co_await engine::WaitSeconds{0.33f};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine EnemySpiderBotStateControl::PowerDrainAttack() {
    engine::Ref<EnemySpiderBotStateControl> self(this);
    // The whole drain costs one action, and every player gets its shot even when that action was the
    // last: each shot is lent the action it needs and hands it back.
    --numActionsRemainThisTurn;
    const int remaining = numActionsRemainThisTurn;
    std::vector<engine::Ref<PlayerStateControl>> players;
    // Held as Refs because the attacks below are awaited and a player may be gone or dead before
    // its turn comes.
    for (PlayerStateControl* p : ActivePlayers()) players.emplace_back(p);
    for (const auto& player : players) {
        if (!player || !player->IsAlive()) continue;
        // Example: starting with one action, remaining is 0. Each shot then sees 1 action, and
        // spending it brings the count back to 0.
        numActionsRemainThisTurn = remaining + 1;
        co_await AttackActionCoroutine(player->characterFieldElement, player->characterModelRef);
        if (!self) co_return;
        // Counts the shot only if the attack really used the lent action; an attack that did not
        // go through leaves the count one higher.
        if (numActionsRemainThisTurn == remaining) ++drainShots;
        // Takes back a loan that was not spent, so the drain costs exactly one action whatever the
        // shots did.
        numActionsRemainThisTurn = remaining;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(EnemySpiderBotStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, healAmount, canHealSelf, healIfThisMuchDamageDone, powerDrainProjectile);
}

}  // namespace game
