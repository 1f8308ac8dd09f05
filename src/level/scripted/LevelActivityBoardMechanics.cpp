// The bridge's barrier and turrets, and Mad Dog's reveal and round counter.
#include "level/scripted/LevelActivityBoardMechanics.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/EnemyStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleSwitcher.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelRenderVariants.h"
#include "level/MasterControl.h"
#include "scripting/StoryBlocks.h"

namespace game {

// The first generator to fall starts the effect, releases the held-back waves and moves the stage
// from On to Flickering; a later one hides the effect's object. Other characters, and a null one,
// fail the cast and change nothing.
void LevelActivityBridgeBarrier::CharacterKilled(CharacterStateControl* character) {
    if (!dynamic_cast<GeneratorStateControl*>(character)) return;
    if (stage == Stage::On) {
        if (firstStageFX) firstStageFX->Activate();
        EnableMutantSpawns();
        stage = Stage::Flickering;
    } else if (stage == Stage::Flickering) {
        if (firstStageFX) firstStageFX->gameObject()->SetActive(false);
    }
}

void LevelActivityBridgeBarrier::EnableMutantSpawns() {
    // A missing spawner is logged and skipped, and the caller still moves the barrier to its next
    // stage.
    if (!enemyspawner) {
        engine::Log::Warning("LevelActivityBridgeBarrier has no reference to enemy spawner!");
        return;
    }
    // The round is rewritten in the spawner's own wave data. Entries holding 999 become 1, while
    // one that waits for round 4, say, keeps its 4.
    for (auto& wave : enemyspawner->enemyWaves)
        for (auto& entry : wave.waveData)
            if (entry.waitUntilRound == 999) entry.waitUntilRound = 1;
}

bool LevelActivitySpawnBridgeTurrets::CheckMidLevelActivation() {
    // After the first trigger the question changes from the servitor's health to whether turrets
    // are still owed. If one of two found a tile, the count is 1 and the activity may run again;
    // at 0 it is finished.
    if (wasActivated) return numTurretsToSpawn > 0;
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    bool hurt = false;
    // The comparison is strict: a servitor at exactly 0.6 of its health does not count as hurt,
    // one at 0.59 does.
    for (const auto& c : session->characterTurnList)
        if (c && c->characterType == CharacterType::Justice_Servitor &&
            c->currHealthNormalized() < kServitorHealthFraction)
            hurt = true;
    // A servitor killed in one blow from above the threshold never shows up as hurt in the turn
    // list, so the killed characters are searched as well.
    if (!hurt)
        for (const auto& c : session->charactersKilled)
            if (c && c->characterType == CharacterType::Justice_Servitor) hurt = true;
    // Latched, so healing the servitor afterwards does not call the turrets off.
    if (hurt) wasActivated = true;
    return hurt;
}

engine::Routine LevelActivitySpawnBridgeTurrets::StartActivity() {
    engine::Ref<LevelActivitySpawnBridgeTurrets> self(this);
    if (!shownDialogue) {
        // Set before the conversation is awaited, so runs that retry leftover turrets go straight
        // to spawning.
        shownDialogue = true;
        co_await story::ConversationStep(convoBeforeTurretSpawn);
    }
    co_await engine::WaitSeconds{0.5f};
    // The activity may have been destroyed during the waits, so its members are reached through
    // the reference only if that still holds.
    if (self) self->SpawnTurrets();
}

void LevelActivitySpawnBridgeTurrets::SpawnTurrets() {
    // The number of attempts is fixed at the start while the member drops with each success. With
    // 2 owed and no free tile the loop ends after two tries and 2 stay owed; looping on the member
    // itself would not end.
    for (int attempts = numTurretsToSpawn; attempts > 0; --attempts)
        if (story::EnemySpawn(CharacterType::Turret)) --numTurretsToSpawn;
}

bool LevelActivityMadDogIntro::CheckMidLevelActivation() {
    return !wasActivated && LevelSession::instance() && story::EveryoneOnTheBoard();
}

engine::Routine LevelActivityMadDogIntro::StartActivity() {
    engine::Ref<LevelActivityMadDogIntro> self(this);
    // Set before the first wait, so the check answers false while the intro is still playing.
    wasActivated = true;
    // Copied into the routine's own frame, so the texts outlive the activity should it be
    // destroyed during a wait.
    const std::string pre = dialoguePreInteriorReveal, post = dialoguePostInteriorReveal,
                      counter = dialoguePostCounterReveal;
    co_await story::ConversationStep(pre);
    EnvironmentControl* environment = EnvironmentControl::instance();
    // With any other level look the cast gives null and the reveal is skipped, but the
    // conversations and pauses still run.
    if (auto* look = environment ? dynamic_cast<LevelRenderJusticeEngineBoss*>(environment->levelRender.get())
                                 : nullptr)
        if (look->revealInteriorTrigger) look->revealInteriorTrigger->Activate();
    co_await engine::WaitSeconds{4.5f};
    co_await story::ConversationStep(post);
    if (!self) co_return;
    if (LevelActivityMadDogNumbers* numbers = self->levelActivityMadDogNumbers.get())
        numbers->UpdateBoardWithRoundNumber();
    co_await engine::WaitSeconds{1.0f};
    co_await story::ConversationStep(counter);
}

bool LevelActivityMadDogNumbers::CheckMidLevelActivation() {
    LevelSession* session = LevelSession::instance();
    if (!session || session->roundCount <= 0) return false;
    // One character not yet in its End phase holds the counter back. Empty entries are passed
    // over.
    for (const auto& c : session->characterTurnList)
        if (c && c->currTurnPhase != CharacterStateControl::TurnPhase::End) return false;
    return true;
}

engine::Routine LevelActivityMadDogNumbers::StartActivity() {
    engine::Ref<LevelActivityMadDogNumbers> self(this);
    // The old tiles are cleared before the pause and the new number is drawn after it, so the
    // board is not cleared of what was just drawn.
    ClearZerididFromBoard();
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    self->UpdateBoardWithRoundNumber();
    co_await engine::WaitSeconds{0.5f};
}

void LevelActivityMadDogNumbers::UpdateBoardWithRoundNumber() {
    // The pattern shown is one past the stored value, which is then set to the real round count.
    // From -1 the first call shows pattern 0; if RoundCount() is 1 at that point, the next call
    // shows pattern 2.
    ++currentRound;
    if (collectibleSwitcher) collectibleSwitcher->SwitchBoardToPattern(currentRound);
    currentRound = RoundCount();
}

void LevelActivityMadDogNumbers::ClearZerididFromBoard() {
    GameField* board = GameField::instance();
    if (!board) return;
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row) {
            FieldElement* tile = board->GetElement(col, row);
            Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
            // Empty tiles and collectibles of other types stay as they are.
            if (!collectible || collectible->type != CollectibleType::Zeridid) continue;
            tile->RemoveObject();
            collectible->PickedUp();
        }
    // Called once after the whole board has been walked, not for each cleared tile.
    if (CollectibleControl* collectibles = CollectibleControl::instance()) collectibles->RespawnCollectibles({});
}

VQZ_COMPONENT(LevelActivityBridgeBarrier, game::LevelActivity) {
    VQZ_FIELDS(r, firstStageFX, enemyspawner, stage);
}
VQZ_COMPONENT(LevelActivitySpawnBridgeTurrets, game::LevelActivity) {
    // numTurretsToSpawn is progress as well as a setting: it holds what is still owed, and belongs
    // with the two flags.
    VQZ_FIELDS(r, convoBeforeTurretSpawn, numTurretsToSpawn, wasActivated, shownDialogue);
}
VQZ_COMPONENT(LevelActivityMadDogIntro, game::LevelActivity) {
    VQZ_FIELDS(r, dialoguePreInteriorReveal, dialoguePostInteriorReveal, dialoguePostCounterReveal,
               levelActivityMadDogNumbers, wasActivated);
}
VQZ_COMPONENT(LevelActivityMadDogNumbers, game::LevelActivity) {
    VQZ_FIELDS(r, collectibleSwitcher, currentRound);
}

}  // namespace game
