// BossBeam: the tiles a beam sweeps, whom it strikes along them and the strike with its impact.
#include "enemies/BossBeam.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/GameFieldArrow.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/DamageOptions.h"
#include "engine/core/Transform.h"

namespace game::boss_beam {

using ArrowDirection = GameFieldDirections::ArrowDirection;

// Both lines begin with the origin, so that tile is in the result twice. A beam cast from it does
// not hit its caster, because BeamTargetsInto leaves the caster out.
std::vector<FieldElement*> CrossTiles(const FieldElement* origin, bool orthogonal) {
    std::vector<FieldElement*> tiles;
    if (!origin) return tiles;
    const int row = origin->FieldElementRow(), col = origin->FieldElementCol();
    const ArrowDirection first = orthogonal ? ArrowDirection::Up : ArrowDirection::UpLeft;
    const ArrowDirection second = orthogonal ? ArrowDirection::Left : ArrowDirection::UpRight;
    tiles = GameField::GetFieldElementEntireLine(first, row, col);
    std::vector<FieldElement*> more = GameField::GetFieldElementEntireLine(second, row, col);
    tiles.insert(tiles.end(), more.begin(), more.end());
    return tiles;
}

// The steps come in as column then row but are handed on as row then column; mixing them up would
// turn the beam. A step of (0, 0) has no direction and gives no tiles.
std::vector<FieldElement*> LineTiles(const FieldElement* origin, int colStep, int rowStep) {
    if (!origin || (colStep == 0 && rowStep == 0)) return {};
    return GameField::GetFieldElementLine(rowStep, colStep, origin->FieldElementRow(),
                                          origin->FieldElementCol());
}

// No duplicates are removed, so a character whose tile is listed twice is struck twice.
void BeamTargetsInto(const std::vector<FieldElement*>& tiles, const BeamRules& rules,
                     std::vector<CharacterStateControl*>& out) {
    out.clear();
    for (FieldElement* tile : tiles) {
        CharacterStateControl* c = tile ? tile->GetCharacterStateControl() : nullptr;
        if (!c) continue;
        const bool spared =
            c == rules.caster || !c->IsAlive() ||
            std::find(rules.spared.begin(), rules.spared.end(), c->characterType) != rules.spared.end();
        if (!spared) out.push_back(c);
        // Tested after the barrier itself may have been added, and also for a dead or spared one.
        // For tiles holding a player, a barrier and another player, the first two are struck and
        // the last is not. In a cross this also cuts off whatever is left of the second line.
        if (rules.barrierEndsBeam && c->characterType == CharacterType::Barrier) break;
    }
}

std::vector<CharacterStateControl*> BeamTargets(const std::vector<FieldElement*>& tiles,
                                                const BeamRules& rules) {
    std::vector<CharacterStateControl*> out;
    BeamTargetsInto(tiles, rules, out);
    return out;
}

namespace {
// Does nothing without a view or an environment, so the damage stands even when no impact can be
// shown.
void ShowImpact(CharacterStateControl* target) {
    CharacterView* view = target->characterModelRef.get();
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    if (!view || !environment) return;
    if (TriggerStandard* impact = environment->GetLaserImpactFX()) {
        impact->transform().SetPosition(view->preferredAttackTransform().position());
        impact->Activate();
    }
}
}  // namespace

// Shared by both ways of striking, so armour and the optional effect are treated alike in each.
DamageOptions StrikeOptions(const LaserHit& hit) {
    DamageOptions options;
    options.rotateTowardsDamageDealer = hit.rotateTowardsSource;
    options.useArmour = true;
    if (hit.effect) options.optionalEffects.push_back(*hit.effect);
    return options;
}

// Both parameters are copies, because the coroutine outlives the call that made it. The target is
// tested again after the hit, which may have removed it; then no impact is shown.
engine::Routine LaserStrike(engine::Ref<CharacterStateControl> target, LaserHit hit) {
    if (!target) co_return;
    co_await target->ReceiveDamage(hit.source, hit.from, hit.damage, StrikeOptions(hit));
    if (target) ShowImpact(target.get());
}

// The routine belongs to the target and gets its own options, built from the hit before this
// returns.
void StartLaserStrike(CharacterStateControl* target, const LaserHit& hit) {
    if (!target) return;
    target->StartRoutine(target->ReceiveDamage(hit.source, hit.from, hit.damage, StrikeOptions(hit)),
                         "ReceiveDamage");
    ShowImpact(target);
}

}  // namespace game::boss_beam
