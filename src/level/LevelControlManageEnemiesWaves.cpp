// LevelControlManageEnemiesWaves: one pass over the current wave per call, at most one spawn per entry.
#include "level/LevelControlManageEnemiesWaves.h"

#include <algorithm>
#include <numeric>

#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "level/TurnLoop.h"

namespace game {

namespace {
// Feeds enemies onto the board wave by wave. A call to PopulateEnemies first decides whether the
// current wave is finished and may step to the next one, then walks that wave's entries and spawns
// at most one enemy for each entry that passes its round, budget and crowding checks. Progress
// lives in the wave index and in each entry's totalToSpawn, which is counted down in place, so the
// wave data is used up as it plays. The second strategy takes the same path but can move on while
// enemies of the ignored kinds are still alive.
template <typename Wave>
bool NothingLeft(const Wave& w) {
    // A wave without entries also counts as used up, so it is passed over like any other spent
    // wave.
    return std::none_of(w.waveData.begin(), w.waveData.end(),
                        [](const auto& d) { return d.totalToSpawn > 0; });
}

template <typename Wave>
int AtOnceSum(const Wave& w) {
    // In a global-group wave the separate limits merge into one cap: entries with limits 2 and 3
    // allow five enemies in any mix of the two kinds.
    return std::accumulate(w.waveData.begin(), w.waveData.end(), 0,
                           [](int sum, const auto& d) { return sum + d.totalInLevelAtOnce; });
}

// Entry a. of both wave strategies: after the first round some entries refill only at a round's end.
template <typename Entry>
bool HeldForRoundEnd(const Entry& d, bool isEndOfRound, int roundCount) {
    // Round 0 is exempt, so these entries can still take part in the opening population.
    return roundCount > 0 && d.respawnEndOfRoundOnly && !isEndOfRound;
}
}  // namespace

void LevelControlManageEnemiesWaves::PopulateEnemies(bool isEndOfRound) {
    if (wave < 0 || wave >= static_cast<int>(enemyWaves.size())) return;
    EnemyWave* current = &enemyWaves[static_cast<size_t>(wave)];
    const int enemies = CountEnemiesInTurnList();
    // At most one wave is passed per call. With budgets spent but one enemy left, the wave stays
    // current unless it lets the next start early.
    if ((current->nextWaveStartsBeforeEnemiesKilled || enemies == 0) && NothingLeft(*current)) {
        ++wave;
        if (wave >= static_cast<int>(enemyWaves.size())) return;
        current = &enemyWaves[static_cast<size_t>(wave)];
    }
    // Runs after the possible step, so it is the new wave whose waits are dropped when the board
    // is empty.
    if (enemies == 0 && current->resetWaitToZeroNoEnemies)
        for (WaveData& d : current->waveData) d.waitUntilRound = 0;

    const int round = RoundCount();
    const size_t count = current->waveData.size();
    if (count == 0) return;
    spawnIndex %= static_cast<int>(count);
    for (size_t step = 0; step < count; ++step) {
        const size_t index = (static_cast<size_t>(spawnIndex) + step) % count;
        WaveData& d = current->waveData[index];
        if (HeldForRoundEnd(d, isEndOfRound, round)) continue;
        // An entry waiting for round 5 may come in round 3 if no enemy is left and the entries
        // already due have nothing to spawn. Entries that are still waiting themselves do not
        // count as due.
        if (d.waitUntilRound > 0 && round < d.waitUntilRound) {
            int othersDue = 0;
            for (size_t j = 0; j < count; ++j) {
                const WaveData& other = current->waveData[j];
                if (j != index && other.waitUntilRound <= round) othersDue += other.totalToSpawn;
            }
            const bool early = round > 0 && CountEnemiesInTurnList() == 0 && othersDue == 0;
            if (!early) continue;
        }
        if (d.totalToSpawn <= 0) continue;
        if (current->waveIsGlobalGroup) {
            if (CountEnemiesInTurnList() >= AtOnceSum(*current)) continue;
        } else if (CountCharactersOfType(d.enemyType) >= d.totalInLevelAtOnce) {
            continue;
        }
        // The tile is looked up before the budget is touched, so a full board only delays the
        // enemy to a later call.
        FieldElement* tile = FindSpawnTile(d.enemyType, d.spawnAtTag);
        if (!tile) continue;
        --d.totalToSpawn;
        SpawnEnemyOn(tile, d.enemyType, d.prespawn);
    }
}

// The wave index stays put; later PopulateEnemies calls still have to step through the emptied
// waves before complete() can hold.
void LevelControlManageEnemiesWaves::StopAllSpawning() {
    for (EnemyWave& w : enemyWaves)
        for (WaveData& d : w.waveData) d.totalToSpawn = 0;
}

void LevelControlManageEnemiesWaves::StopSpawningWave(int index) {
    if (index < 0 || index >= static_cast<int>(enemyWaves.size())) return;
    for (WaveData& d : enemyWaves[static_cast<size_t>(index)].waveData) d.totalToSpawn = 0;
}

bool LevelControlManageEnemiesWaves::complete() const {
    return wave >= static_cast<int>(enemyWaves.size()) && CountEnemiesInTurnList() == 0;
}

void LevelControlManageEnemiesWaves::ForceToWave(int newWave, bool forceSpawnAnim, bool stopAllSpawning) {
    if (newWave < 0 || newWave >= static_cast<int>(enemyWaves.size())) return;
    std::vector<engine::Ref<EnemyStateControl>> created;
    for (WaveData& d : enemyWaves[static_cast<size_t>(newWave)].waveData) {
        // The budget shrinks inside the loop, so the bound is copied first. Comparing against the
        // live value would stop a budget of 4 after two spawns.
        const int attempts = d.totalToSpawn;
        for (int i = 0; i < attempts; ++i) {
            if (EnemyStateControl* enemy =
                    SpawnEnemyOnBoard(d.enemyType, d.spawnAtTag, std::nullopt, false)) {
                --d.totalToSpawn;
                created.emplace_back(enemy);
            }
        }
    }
    if (forceSpawnAnim)
        for (const auto& enemy : created)
            if (enemy) enemy->SpawnInit();
    // Has to come last, since it zeroes the budgets the loop above reads.
    if (stopAllSpawning) StopAllSpawning();
}

int LevelControlManageEnemiesWaves::CountUnSpawnedEnemies() const {
    int total = 0;
    for (const EnemyWave& w : enemyWaves)
        for (const WaveData& d : w.waveData) total += d.totalToSpawn;
    return total;
}

void LevelControlManageEnemiesWavesWithIgnoreType::PopulateEnemies(bool isEndOfRound) {
    if (wave < 0 || wave >= static_cast<int>(enemyWaves.size())) return;
    EnemyWave* current = &enemyWaves[static_cast<size_t>(wave)];
    bool holdWave = false;
    // Only a living entry of the turn list that is an enemy of a kind not ignored holds the wave;
    // without a turn loop nothing does.
    if (!current->nextWaveStartsBeforeEnemiesKilled) {
        TurnLoop* loop = TurnLoop::instance();
        if (loop)
            for (const auto& c : loop->characterTurnList)
                if (dynamic_cast<EnemyStateControl*>(c.get()) && !IsIgnoringType(c->characterType))
                    holdWave = true;
    }
    if (!holdWave && NothingLeft(*current)) {
        ++wave;
        if (wave >= static_cast<int>(enemyWaves.size())) return;
        current = &enemyWaves[static_cast<size_t>(wave)];
    }
    const int round = RoundCount();
    for (WaveData& d : current->waveData) {
        if (HeldForRoundEnd(d, isEndOfRound, round)) continue;
        if (d.totalToSpawn <= 0) continue;
        if (current->waveIsGlobalGroup) {
            if (CountEnemiesInTurnList() >= AtOnceSum(*current)) continue;
        } else if (CountCharactersOfType(d.enemyType, ignoreTypes) >= d.totalInLevelAtOnce) {
            continue;
        }
        FieldElement* tile = FindSpawnTile(d.enemyType, d.spawnAtTag);
        if (!tile) continue;
        --d.totalToSpawn;
        SpawnEnemyOn(tile, d.enemyType, std::nullopt);
    }
}

bool LevelControlManageEnemiesWavesWithIgnoreType::IsIgnoringType(CharacterType type) const {
    return std::find(ignoreTypes.begin(), ignoreTypes.end(), type) != ignoreTypes.end();
}

bool LevelControlManageEnemiesWavesWithIgnoreType::complete() const {
    return wave >= static_cast<int>(enemyWaves.size()) && CountEnemiesInTurnList() == 0;
}

VQZ_COMPONENT(LevelControlManageEnemiesWaves, game::ManageEnemies) {
    VQZ_FIELDS(r, debugWave, wave, spawnIndex, enemyWaves);
}
VQZ_COMPONENT(LevelControlManageEnemiesWavesWithIgnoreType, game::ManageEnemies) {
    VQZ_FIELDS(r, wave, spawnIndex, enemyWaves, ignoreTypes);
}

}  // namespace game
