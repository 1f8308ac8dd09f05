// BossPattern: the bosses' shared power set-up, captions, target searches, floor exit and despawn.
#include "enemies/BossPattern.h"

#include <cstdlib>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"
#include "scripting/LevelActivity.h"

namespace game::boss_pattern {

using ArrowDirection = game_field_arrow_detail::ArrowDirection;

// Works in stages, each able to end the load with a null result: find the template, instantiate
// it, hang it under the boss, then check its power's class. LoadPower relies on that last check,
// because it casts the returned pointer statically to the wanted type.
SpecialPower* LoadPowerTemplate(CharacterStateControl* boss, const std::string& path, const char* powerClass,
                                bool (*isClass)(SpecialPower*)) {
    if (!boss) return nullptr;
    if (path.empty()) {
        engine::Log::Error("{}: no template path for its {}; the power is never used",
                           boss->gameObject()->name, powerClass);
        return nullptr;
    }
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    if (!tpl) {
        engine::Log::Error("{}: no {} template at {}; the power is never used", boss->gameObject()->name,
                           powerClass, path);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    engine::Transform& t = made->transform();
    // The local scale is read before the reparenting and written back after it, so a template
    // scaled to 2 keeps a local scale of 2 under the boss while its position and rotation are
    // reset.
    const engine::Vec3 scale = t.localScale();
    t.SetParent(&boss->transform(), false);
    t.SetLocalPosition(engine::Vec3{});
    t.SetLocalRotation(engine::Quat::identity());
    t.SetLocalScale(scale);
    SpecialPower* power = made->GetComponentInChildren<SpecialPower>(true);
    // The null test must come first, since isClass is handed the pointer. Only the first power
    // found is judged: a template whose first power is of another class is refused.
    if (!power || !isClass(power)) {
        engine::Log::Error("{}: {} holds no {}; the power is never used", boss->gameObject()->name, path,
                           powerClass);
        return nullptr;
    }
    // Init waits until the class is confirmed, so a refused power never gets the boss as its
    // owner.
    power->Init(boss);
    return power;
}

void Caption(CharacterStateControl* boss, const std::string& text) {
    if (boss) boss->ShowBanner(text, false);
}
void CaptionTermUpper(CharacterStateControl* boss, const char* term) {
    Caption(boss, bot_kinds::UpperTerm(term));
}
void CaptionTerm(CharacterStateControl* boss, const char* term) {
    Caption(boss, engine::Localization::Get(term));
}

// Measures a square, not a circle or a walking distance. With range 2, tiles (3,5) and (5,4)
// differ by 2 and 1 and are in range; (3,5) and (6,4) differ by 3 rows and are not.
bool FieldElementInRange(const FieldElement* test, const FieldElement* from, int range) {
    if (!test || !from) return false;
    // Both sides must be strictly smaller than the range. With range 6, a 4 by 5 board accepts
    // every tile at once, while a 4 by 8 board goes on to the row and column test.
    if (GameField* field = GameField::instance())
        if (field->GameFieldRows() < range && field->GameFieldCols() < range) return true;
    return std::abs(test->FieldElementRow() - from->FieldElementRow()) <= range &&
           std::abs(test->FieldElementCol() - from->FieldElementCol()) <= range;
}

PlayerStateControl* FirstAdjacentPlayer(const FieldElement* centre) {
    GameField* field = GameField::instance();
    if (!field || !centre) return nullptr;
    // The cast only satisfies the grid call's signature; nothing here writes to the tile. An empty
    // tile gives a null character, which the dynamic_cast turns into no player, so it is passed
    // over.
    for (FieldElement* tile : field->GetCustomGridAsList(const_cast<FieldElement*>(centre), 1))
        if (auto* player = dynamic_cast<PlayerStateControl*>(tile->GetCharacterStateControl())) return player;
    return nullptr;
}

// Turn-list order decides, not distance. For a boss at row 4, column 2, a player at row 1, column
// 2 gives Down, even if a later player in the list stands closer on the boss's row.
ArrowDirection FirstPlayerInLine(const CharacterStateControl* boss) {
    const FieldElement* own = boss ? boss->characterFieldElement.get() : nullptr;
    if (!own) return ArrowDirection::Undefined;
    for (CharacterStateControl* c : enemy_kinds::TurnList()) {
        if (!dynamic_cast<PlayerStateControl*>(c) || !c->characterFieldElement) continue;
        const FieldElement* at = c->characterFieldElement.get();
        if (at->FieldElementRow() == own->FieldElementRow())
            return at->FieldElementCol() >= own->FieldElementCol() ? ArrowDirection::Right
                                                                   : ArrowDirection::Left;
        if (at->FieldElementCol() == own->FieldElementCol())
            return at->FieldElementRow() < own->FieldElementRow() ? ArrowDirection::Down : ArrowDirection::Up;
    }
    return ArrowDirection::Undefined;
}

// One call makes one decision: attack, leave the turn open for another walk, or end the turn. The
// boss is held by Ref because it can disappear while the attack is awaited.
engine::Routine AttackOrWalk(engine::Ref<EnemyStateControl> boss, bool walkOnlyWithFlag) {
    if (!boss) co_return;
    CharacterStateControl* target =
        boss->characterVision ? boss->characterVision->ClosestHostileInRange() : nullptr;
    if (target && enemy_kinds::MayAttack(boss.get())) {
        const int before = boss->numActionsRemainThisTurn;
        co_await boss->AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        // An attack that could not start used no action; passing again would try it forever.
        if (boss && boss->numActionsRemainThisTurn == before) boss->turnEnded = true;
        co_return;
    }
    // Any earlier path is dropped first, so the emptiness test below judges only a path made in
    // this call, and a boss barred from walking keeps none.
    boss->movementPath.clear();
    // With walkOnlyWithFlag false, MayMove alone decides. With it true, a boss whose
    // useUpAllTurnsWithMovement is false falls through to the end of its turn.
    if ((!walkOnlyWithFlag || boss->useUpAllTurnsWithMovement) && enemy_kinds::MayMove(boss.get())) {
        boss->CreateMovementPath();
        if (!boss->movementPath.empty()) {
            // This return leaves turnEnded and the action count untouched, which is what keeps the
            // turn open for the walk.
            co_await engine::WaitSeconds{EnemyStateControl::kWalkAgainDelay};
            co_return;
        }
    }
    boss->numActionsRemainThisTurn = 0;
    boss->turnEnded = true;
}

void RegisterExitOnce(CharacterStateControl* boss, LevelActivity* activity, bool& activitiesTriggered) {
    if (activitiesTriggered) return;
    // The caller owns the flag, and it is set before the activity is checked, so the warning about
    // a lacking activity is also logged only once however often the boss is found at its floor.
    activitiesTriggered = true;
    if (!activity) {
        engine::Log::Warning(
            "{} reached its health floor with no exit activity; it stays on the board at "
            "the floor",
            boss ? boss->gameObject()->name : std::string("A boss"));
        return;
    }
    if (LevelSession* session = LevelSession::instance()) session->RegisterTurnCompleteActivity(activity);
}

void FireAtModel(CharacterStateControl* boss, TriggerStandard* trigger) {
    bot_kinds::FireAt(trigger, enemy_kinds::ModelPosition(boss));
}

// A boss without an avatar still goes through the kill report, the status-effect notice and the
// refill; only the steps on the model are skipped.
void DespawnTail(CharacterStateControl* boss, bool reportKill) {
    if (!boss) return;
    CharacterView* model = boss->characterModelRef.get();
    if (model) model->gameObject()->SetActive(false);
    if (reportKill)
        if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(boss, true);
    if (model) {
        model->SetDamageFX(false);
        model->DeactivateAndDisableUI();
    }
    if (boss->persistentStateControl) boss->persistentStateControl->TargetKilled(boss);
    boss->RespawnCollectibles(0.5f, {});
}

}  // namespace game::boss_pattern
