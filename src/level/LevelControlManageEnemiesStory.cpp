// The story levels' population strategies.
#include "level/LevelControlManageEnemiesStory.h"

#include <algorithm>

#include "characters/CharacterView.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/core/Log.h"
#include "level/TurnLoop.h"

namespace game {

namespace {
// Indexes outside the sequence use its nearest end: for {1, 2, 4}, index 5 gives 4 and -1 gives 1.
// An empty sequence gives 0, which means no avatars.
int SequenceAt(const std::vector<int>& sequence, int index) {
    if (sequence.empty()) return 0;
    return sequence[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(sequence.size()) - 1))];
}
int LastIndex(const std::vector<int>& sequence) {
    // Gives 0 for an empty sequence as well, so an index capped with it never turns negative.
    return std::max(0, static_cast<int>(sequence.size()) - 1);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Justice pillars.

void LevelControlManageEnemiesJusticePillars::Init() {
    avatars.clear();
    // Overrides any value set in the level's data. phase and avatarSpawnIndex are not reset here
    // and keep theirs.
    prespawnAvatars = true;
}

EnemyStateControl* LevelControlManageEnemiesJusticePillars::SpawnEnemy(CharacterType enemyType, bool preSpawn,
                                                                       const std::string& spawnAtTag) {
    return SpawnEnemyOnBoard(enemyType, spawnAtTag, preSpawn, true);
}

// Tries to place what is left of every group. The result tells whether anything was left when the
// call began, not whether it still is: a call that places the last enemy returns true, and only
// the next returns false. The phase therefore moves on one call later.
bool LevelControlManageEnemiesJusticePillars::SpawnGroups(std::vector<EnemyGroup>& groups) {
    bool anything = false;
    for (EnemyGroup& g : groups) {
        if (g.totalToSpawn <= 0) continue;
        anything = true;
        // Fixed before the loop because each success lowers totalToSpawn. With 3 left and one
        // failed attempt, 1 remains for the next call.
        const int attempts = g.totalToSpawn;
        for (int i = 0; i < attempts; ++i)
            if (SpawnEnemy(g.enemyType, g.preSpawned, g.spawnAtTag)) --g.totalToSpawn;
    }
    return anything;
}

bool LevelControlManageEnemiesJusticePillars::AllAvatarsKilled() const {
    // An empty list counts as all killed, which is what lets the first batch appear. Null
    // references count as killed too.
    return std::all_of(avatars.begin(), avatars.end(),
                       [](const auto& a) { return !a || a->state == CharacterStateControl::State::Killed; });
}

int LevelControlManageEnemiesJusticePillars::GetNumberOfEnemiesInSecondGroup() const {
    int total = 0;
    // Sums what is still to spawn, so the result falls as SpawnGroups places enemies.
    for (const EnemyGroup& g : enemiesPostAttack) total += g.totalToSpawn;
    return total;
}

void LevelControlManageEnemiesJusticePillars::CharacterDamaged(CharacterStateControl* character) {
    // A latch: it opens the second group in PopulateEnemies, and avatars spawned from then on no
    // longer start in patrol mode.
    if (dynamic_cast<MalwareSpikeStateControl*>(character)) malwareSpikeAttacked = true;
}

void LevelControlManageEnemiesJusticePillars::PopulateEnemies(bool) {
    if (disableAllSpawning) return;
    // Separate tests rather than a switch, so a call that finds the initial groups used up can go
    // straight on to the attack groups.
    if (phase == Phase::InitialEnemies) {
        if (!SpawnGroups(initialEnemies)) phase = Phase::AttackEnemies;
    }
    if (phase == Phase::AttackEnemies && malwareSpikeAttacked) {
        if (!SpawnGroups(enemiesPostAttack)) phase = Phase::Complete;
    }
    // Avatars come in whole batches, independent of the phase: nothing new until the last of the
    // previous batch is dead.
    if (!AllAvatarsKilled()) return;
    avatars.clear();
    const int batch = SequenceAt(numAvatarsToSpawnSequence, avatarSpawnIndex);
    // The last size repeats: {2, 3} gives batches of 2, 3, 3 and so on.
    avatarSpawnIndex = std::min(avatarSpawnIndex + 1, LastIndex(numAvatarsToSpawnSequence));
    for (int i = 0; i < batch; ++i) {
        auto* avatar = dynamic_cast<EnemyEngineAvatarStateControl*>(
            SpawnEnemy(CharacterType::Engine_Avatar, prespawnAvatars, ""));
        if (!avatar) continue;
        // Quick spawn goes to all but the last of the batch, and to none that are prespawned.
        if (i < batch - 1 && !prespawnAvatars && avatar->characterModelRef)
            avatar->characterModelRef->SetQuickSpawn();
        avatars.emplace_back(avatar);
        if (!malwareSpikeAttacked) avatar->SetPatrolMode();
    }
    // Reached only after a batch was attempted, so just the first one is prespawned.
    prespawnAvatars = false;
}

// ---------------------------------------------------------------------------------------------------
// Justice interior.

void LevelControlManageEnemiesJusticeInterior::Init() {
    avatars.clear();
}

EnemyStateControl* LevelControlManageEnemiesJusticeInterior::SpawnEnemy(CharacterType enemyType,
                                                                        bool preSpawn,
                                                                        const std::string& spawnAtTag) {
    return SpawnEnemyOnBoard(enemyType, spawnAtTag, preSpawn, true);
}

void LevelControlManageEnemiesJusticeInterior::CharacterDamaged(CharacterStateControl* character) {
    // Damage to anything but an avatar calls for a batch; hits on avatars don't, so fighting a
    // batch does not request the next.
    if (!dynamic_cast<EnemyEngineAvatarStateControl*>(character)) doSpawnAvatars = true;
}

void LevelControlManageEnemiesJusticeInterior::PopulateEnemies(bool) {
    if (!allEnemiesSpawned) {
        bool allDone = true;
        for (InitialEnemy& e : initialEnemies) {
            if (e.totalToSpawn <= 0) continue;
            const int attempts = e.totalToSpawn;
            for (int i = 0; i < attempts; ++i)
                if (SpawnEnemy(e.enemyType, true, e.spawnAtTag)) --e.totalToSpawn;
            // Checked after the attempts, unlike in SpawnGroups, so the call that places the last
            // enemy also ends this stage.
            if (e.totalToSpawn > 0) allDone = false;
        }
        if (allDone) allEnemiesSpawned = true;
    }
    // Avatars don't wait for allEnemiesSpawned; damage alone brings them.
    if (!doSpawnAvatars) return;
    const int wanted = SequenceAt(numAvatarsToSpawnSequence, avatarSpawnIndex);
    // Killed avatars stay in the list until the whole batch is dead, so they count here and are
    // not replaced one by one.
    const int have = static_cast<int>(avatars.size());
    if (have < wanted) {
        // Tops up a batch that found too little room: with 3 wanted and 2 placed, the next call
        // tries 1.
        const int attempts = wanted - have;
        for (int i = 0; i < attempts; ++i) {
            EnemyStateControl* avatar = SpawnEnemy(CharacterType::Engine_Avatar, false, "");
            if (!avatar) continue;
            if (i < attempts - 1 && avatar->characterModelRef) avatar->characterModelRef->SetQuickSpawn();
            avatars.emplace_back(avatar);
        }
    } else if (have == wanted && std::all_of(avatars.begin(), avatars.end(), [](const auto& a) {
                   return !a || a->state == CharacterStateControl::State::Killed;
               })) {
        avatars.clear();
        avatarSpawnIndex = std::min(avatarSpawnIndex + 1, LastIndex(numAvatarsToSpawnSequence));
        // The next batch needs fresh damage to a non-avatar. An empty sequence also ends here, as
        // 0 wanted matches 0 present.
        doSpawnAvatars = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Kurtz showdown.

bool LevelControlManageEnemiesKurtzShowdown::SpawnEnemy(CharacterType enemyType, bool prespawn,
                                                        const std::string& spawnAtTag) {
    EnemyStateControl* enemy = SpawnEnemyOnBoard(enemyType, spawnAtTag, prespawn, true);
    if (!enemy) return false;
    // Enemies present from the start face along negative z; the others keep the rotation they were
    // spawned with.
    if (prespawn && enemy->characterModelRef)
        enemy->characterModelRef->SetRotationFromLookDirection(engine::Vec3{0, 0, -1}, true);
    return true;
}

void LevelControlManageEnemiesKurtzShowdown::PopulateEnemies(bool) {
    TurnLoop* loop = TurnLoop::instance();
    // Counts the entries of charactersKilled that pass the test, skipping null ones; without a
    // turn loop it is 0. Both returns must be int, hence the cast, as the lambda's return type is
    // deduced.
    auto killedCount = [loop](auto test) {
        if (!loop) return 0;
        return static_cast<int>(std::count_if(loop->charactersKilled.begin(), loop->charactersKilled.end(),
                                              [&test](const auto& c) { return c && test(c.get()); }));
    };
    if (doSpawnTurretsOnKurtzDeath && numTurretsSpawned < numberOfTurretsToSpawn &&
        killedCount([](CharacterStateControl* c) {
            return dynamic_cast<EnemyKurtzStateControl*>(c) != nullptr;
        }) > 0) {
        // Taken before the loop, since each success lowers numberOfTurretsToSpawn. Turrets that
        // found no place are tried again on the next call, whatever the phase.
        const int attempts = numberOfTurretsToSpawn - numTurretsSpawned;
        for (int i = 0; i < attempts; ++i)
            if (SpawnEnemy(CharacterType::Turret, false, "")) --numberOfTurretsToSpawn;
    }
    // One phase is handled per call, so a switch made here takes effect on the next call.
    switch (phase) {
        case Phase::InitialEnemies: {
            bool allDone = true;
            for (WaveData& e : initialEnemies) {
                if (e.totalToSpawn <= 0) continue;
                const int attempts = e.totalToSpawn;
                for (int i = 0; i < attempts; ++i)
                    if (SpawnEnemy(e.enemyType, e.prespawn, e.spawnAtTag)) --e.totalToSpawn;
                if (e.totalToSpawn > 0) allDone = false;
            }
            if (allDone) {
                engine::Log::Info("Switching Phase!");
                phase = Phase::WaitForBackups;
            }
            break;
        }
        case Phase::WaitForBackups:
            // Any killed enemy counts, not just the initial ones. A threshold of 0 is met at once.
            if (killedCount([](CharacterStateControl* c) {
                    return dynamic_cast<EnemyStateControl*>(c) != nullptr;
                }) >= numInitialEnemiesKilledBeforeNextGroup) {
                engine::Log::Info("Switching Phase to Backups!");
                phase = Phase::SpawnBackups;
            }
            break;
        case Phase::SpawnBackups: {
            const int onBoard = CountEnemiesInTurnList();
            // The empty check must come before the modulo below, which would otherwise divide by
            // zero.
            if (backupTypesToSpawn.empty() || onBoard >= totalNumberOfEnemiesAllowed) break;
            // Refills to the cap: with 6 allowed and 4 in the turn list, 2 attempts. No case
            // leaves this phase, so backups keep coming on later calls.
            const int attempts = totalNumberOfEnemiesAllowed - onBoard;
            for (int i = 0; i < attempts; ++i) {
                // The modulo keeps a stored index within the list even if the list is shorter than
                // it.
                const CharacterType kind =
                    backupTypesToSpawn[static_cast<size_t>(currentBackupIndex) % backupTypesToSpawn.size()];
                // The index moves on only after a success, so a kind that found no place is tried
                // again and the rotation skips none.
                if (SpawnEnemy(kind, false, backupSpawnTag))
                    currentBackupIndex =
                        (currentBackupIndex + 1) % static_cast<int>(backupTypesToSpawn.size());
            }
            break;
        }
    }
}

VQZ_COMPONENT(LevelControlManageEnemiesJusticePillars, game::ManageEnemies) {
    // Progress such as phase and avatarSpawnIndex is listed beside the settings, so a level can
    // begin partway through the sequence.
    VQZ_FIELDS(r, initialEnemies, enemiesPostAttack, disableAllSpawning, avatarsSpawnPassive,
               numAvatarsToSpawnSequence, avatarSpawnIndex, prespawnAvatars, phase, malwareSpikeAttacked);
}
VQZ_COMPONENT(LevelControlManageEnemiesJusticeInterior, game::ManageEnemies) {
    VQZ_FIELDS(r, initialEnemies, allEnemiesSpawned, doSpawnAvatars, numAvatarsToSpawnSequence,
               avatarSpawnIndex);
}
VQZ_COMPONENT(LevelControlManageEnemiesKurtzShowdown, game::ManageEnemies) {
    VQZ_FIELDS(r, debugWave, wave, spawnIndex, initialEnemies, numInitialEnemiesKilledBeforeNextGroup,
               doSpawnTurretsOnKurtzDeath, numberOfTurretsToSpawn, numTurretsSpawned, backupTypesToSpawn,
               totalNumberOfEnemiesAllowed, backupSpawnTag, currentBackupIndex, phase);
}

}  // namespace game
