// WeaponLine: the walk along the wielder's facing, the strikes on the characters found and the flamer's fire.
#include "combat/WeaponLine.h"

#include <cmath>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

// The facing snapped to one of the eight board directions; (0, 0) for no facing at all.
void GridStep(engine::Vec3 forward, int& colStep, int& rowStep) {
    // Both steps are zeroed before the early return, so a facing with no horizontal part comes out
    // as (0, 0), the value CreateAttackTargetList tests before it walks.
    colStep = rowStep = 0;
    if (std::abs(forward.x) < 1e-4f && std::abs(forward.z) < 1e-4f) return;
    constexpr float kEighth = 3.14159265f / 4.0f;
    // The angle is counted in eighths of a turn and rounded to the nearest one. A forward of (0.6,
    // 0.8) in x and z is about 53 degrees, or 1.18 eighths, which snaps to 45 degrees and gives
    // the step (1, 1).
    const float octant = std::round(std::atan2(forward.z, forward.x) / kEighth) * kEighth;
    // At a snapped angle the cosine and sine are near 0, 0.707 or 1 in size, so rounding gives -1,
    // 0 or 1 and never two zeros at once.
    colStep = static_cast<int>(std::round(std::cos(octant)));
    rowStep = static_cast<int>(std::round(std::sin(octant)));
}

// Either effect ends the line at its bearer. A character without a persistent state control counts
// as unshielded.
bool Shielded(CharacterStateControl* c) {
    PersistentStateControl* h = c->persistentStateControl.get();
    return h &&
           (h->HasEffect(PersistentEffectType::Reflect) || h->HasEffect(PersistentEffectType::Invulnerable));
}

}  // namespace

// Walks tile by tile from the wielder's neighbour outwards. Facing +x from column 2, with a plain
// character at 4 and a shielded one at 5, it returns both, reports a block, and calls TilePassed
// for columns 3 and 4 but not 5; whatever stands at 6 is never looked at.
std::vector<CharacterStateControl*> WeaponRangedLine::CreateAttackTargetList(bool& laserWasBlocked) {
    laserWasBlocked = false;
    std::vector<CharacterStateControl*> targets;
    CharacterStateControl* wielder = characterControl.get();
    GameField* board = GameField::instance();
    if (!wielder || !wielder->characterModelRef || !wielder->characterFieldElement || !board) return targets;
    int colStep = 0, rowStep = 0;
    GridStep(wielder->characterModelRef->transform().forward(), colStep, rowStep);
    // A zero step would test the wielder's own tile forever, so the walk must not start with one.
    if (colStep == 0 && rowStep == 0) {
        engine::Log::Error(
            "colDirection and rowDirection are both 0, this shouldn't have happened and will cause an "
            "infinite "
            "loop. Investigate!");
        return targets;
    }
    int col = wielder->characterFieldElement->FieldElementCol();
    int row = wielder->characterFieldElement->FieldElementRow();
    while (true) {
        col += colStep;
        row += rowStep;
        FieldElement* tile = board->GetElement(col, row);
        // Running out of tiles ends the walk without counting as a block. This is also what bounds
        // the loop when nothing stands in the way.
        if (!tile) break;
        if (tile->terrain == FieldElement::TerrainType::Wall) {
            laserWasBlocked = true;
            break;
        }
        CharacterStateControl* there = tile->GetCharacterStateControl();
        // The wielder is never its own target; a tile that reports it is simply passed.
        if (there && there != wielder) {
            const bool gate = there->characterType == CharacterType::Logic_Gate;
            // A gate that lets the line through is not struck. Its tile still counts as passed,
            // and the walk goes on behind it.
            if (gate && PassesLogicGates()) {
                TilePassed(tile);
                continue;
            }
            // Added before the stopping test, so the character that ends the line is struck as
            // well.
            targets.push_back(there);
            if (gate || Shielded(there) || dynamic_cast<DestructibleBarrierStateControl*>(there)) {
                laserWasBlocked = true;
                break;
            }
        }
        // Reached for empty tiles and for those of struck characters that do not stop the line;
        // the breaks above skip it for the tile where the line ends.
        TilePassed(tile);
    }
    return targets;
}

void WeaponRangedLine::GetTargetsAlongLine() {
    bool blocked = false;
    std::vector<engine::Ref<CharacterStateControl>> targets;
    // The targets are kept as Refs and tested again right before each blow, since the loop starts
    // effects and routines on them as it goes.
    for (CharacterStateControl* c : CreateAttackTargetList(blocked)) targets.emplace_back(c);
    CharacterStateControl* wielder = characterControl.get();
    const engine::Vec3 from = wielder && wielder->characterModelRef
                                  ? wielder->characterModelRef->transform().position()
                                  : transform().position();
    // Built once and handed to each blow, so the fire effect comes with the strikes of both line
    // weapons.
    const PersistentEffectSetupData burn(PersistentEffectType::Fire, true, 0.0f);
    for (const auto& target : targets) {
        if (!target) continue;
        EnvironmentEffects* env = EnvironmentEffects::instance();
        if (TriggerStandard* impact = env ? env->GetLaserImpactFX() : nullptr;
            impact && target->characterModelRef) {
            impact->transform().SetPosition(target->characterModelRef->preferredAttackTransform().position());
            impact->Activate();
        }
        DamageOptions blow;
        blow.useArmour = true;
        blow.optionalEffects = {burn};
        // Started without waiting for it, so the targets take their damage side by side and not
        // one after another. The amount is the weapon's own attack strength.
        StartRoutine(target->ReceiveDamage(this, from, GetWeaponAttackStrength(), std::move(blow)),
                     "ReceiveDamage");
    }
}

void WeaponRangedZozezi::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                             const std::string& damageUIPrefix) {
    // The chosen target and the damage go only to the base call; who is struck, and how hard, is
    // worked out afresh by GetTargetsAlongLine.
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    GetTargetsAlongLine();
}

std::vector<CharacterStateControl*> WeaponRangedFlamer::CreateAttackTargetList(bool& laserWasBlocked) {
    // Must come before the base walk, which refills the list through TilePassed. Otherwise tiles
    // of an earlier attack would burn again.
    fieldElementsToIgnite.clear();
    return WeaponRangedLine::CreateAttackTargetList(laserWasBlocked);
}

void WeaponRangedFlamer::TilePassed(FieldElement* tile) {
    // Keeps each tile in the list once, in the order the line reached it, which is also the order
    // of ignition.
    for (const auto& t : fieldElementsToIgnite)
        if (t.get() == tile) return;
    fieldElementsToIgnite.emplace_back(tile);
}

void WeaponRangedFlamer::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                             const std::string& damageUIPrefix) {
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    GetTargetsAlongLine();
    // Started after the walk, because the routine reads the list that the walk has just filled.
    StartRoutine(IgniteFieldElements(), "IgniteFieldElements");
}

engine::Routine WeaponRangedFlamer::IgniteFieldElements() {
    co_await engine::WaitSeconds{igniteDelay};
    // A copy: a later attack rebuilds the list while these flames still spread.
    std::vector<engine::Ref<FieldElement>> tiles = fieldElementsToIgnite;
    // With three tiles the flames appear about 0.5, 0.6 and 0.7 seconds after the attack, nearest
    // first. Each Ref is tested on its turn because the loop is spread over many frames.
    for (const auto& tile : tiles) {
        if (!tile) continue;
        tile->AddPersistentEffectToTile(PersistentEffectType::Fire, fireTurns);
        co_await engine::WaitSeconds{igniteInterval};
    }
    fieldElementsToIgnite.clear();
}

VQZ_COMPONENT(WeaponRangedLine, game::WeaponRangedBase) {}
VQZ_COMPONENT(WeaponRangedZozezi, game::WeaponRangedLine) {}
VQZ_COMPONENT(WeaponRangedFlamer, game::WeaponRangedLine) {}

}  // namespace game
