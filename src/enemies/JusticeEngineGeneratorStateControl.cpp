// JusticeEngineGeneratorStateControl: the blows it shrugs off, and its replacement by a turret.
#include "enemies/JusticeEngineGeneratorStateControl.h"

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "enemies/BotKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivityJusticeTerminalAttacked.h"

namespace game {

// Keeps a barrier that takes no damage from blows and gives up its tile to a turret once it is
// killed. Init finds the level's listener, and ReceiveDamage passes each attacker on to it.
// KillCharacter plays the closing state, runs the base kill, sets up the turret on the same tile
// at once and then starts two routines with the same delay: one shows the turret's model, the
// other hides the generator's.
void JusticeEngineGeneratorStateControl::Init(FieldElement* spawnFieldElement) {
    DestructibleBarrierStateControl::Init(spawnFieldElement);
    justiceAttackedActivity = {};
    // When several activities match, the last one in the list is kept; when none does, the
    // reference stays empty and ReceiveDamage skips the report.
    if (LevelSession* session = LevelSession::instance())
        for (LevelActivity* activity : session->MidLevelActivities())
            if (auto* listener = dynamic_cast<LevelActivityJusticeTerminalAttacked*>(activity))
                justiceAttackedActivity = listener;
}

// The damage amount and options are ignored and the base version is not called, so this path
// leaves health alone. The closing wait holds an awaiting caller for a second while the text
// shows.
engine::Routine JusticeEngineGeneratorStateControl::ReceiveDamage(engine::Component* damageSource,
                                                                  engine::Vec3, int, DamageOptions) {
    if (CharacterView* view = characterModelRef.get()) view->DisplayUIInfo(kIndestructibleText, false);
    if (LevelActivityJusticeTerminalAttacked* listener = justiceAttackedActivity.get())
        listener->JusticEngineGeneratorAttacked(damageSource);
    co_await engine::WaitSeconds{kHitWaitSeconds};
}

void JusticeEngineGeneratorStateControl::KillCharacter(const KillOptions& options) {
    // Held from before the base kill, so placing the turret does not depend on what that call
    // leaves in characterFieldElement.
    engine::Ref<FieldElement> tile = characterFieldElement;
    PlayAvatarStateFromStart(this, kCloseState);
    KillOptions death = options;
    death.specialDeathType = SpecialDeathType::None;
    // The avatar closes instead of dying; it goes a second later.
    death.informCharacterModel = false;
    DestructibleBarrierStateControl::KillCharacter(death);

    LevelSession* session = LevelSession::instance();
    EnemyStateControl* turret = session ? session->InstantiateEnemy(CharacterType::Turret) : nullptr;
    if (!turret) {
        engine::Log::Warning(
            "{}: no turret could be made to take the generator's place; the tile stays empty.",
            gameObject()->name);
    } else if (tile) {
        // Set ahead of Init so that the flag is already in place while the turret sets itself up.
        turret->preSpawned = true;
        turret->Init(tile.get());
        if (gameObject()->activeInHierarchy())
            StartRoutine(SpawnTurretAfterDelay(engine::Ref<CharacterStateControl>(turret)), "SpawnTurret");
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(RemoveFromBoard(), "RemoveFromBoard");
}

engine::Routine JusticeEngineGeneratorStateControl::SpawnTurretAfterDelay(
    engine::Ref<CharacterStateControl> turret) {
    co_await engine::WaitSeconds{kReplaceDelaySeconds};
    // The turret may have gone during the wait, so the reference is tested again before its model
    // is touched.
    if (!turret) co_return;
    if (CharacterView* model = turret->characterModelRef.get()) {
        model->gameObject()->SetActive(true);
        // The callback holds its own copy of the reference, because it can run after this routine
        // has finished, and it checks again that the turret still exists.
        model->Spawn([turret] {
            if (turret) turret->SpawnComplete();
        });
    }
}

engine::Routine JusticeEngineGeneratorStateControl::RemoveFromBoard() {
    co_await engine::WaitSeconds{kReplaceDelaySeconds};
    if (CharacterView* model = characterModelRef.get()) model->gameObject()->SetActive(false);
}

VQZ_COMPONENT(JusticeEngineGeneratorStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, justiceAttackedActivity);
}

}  // namespace game
