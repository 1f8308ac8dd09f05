// PickupControl: the level's pickup spawner: what a killed enemy drops, pickups of a kind from the object
// pool, their scattering around a tile, the list of active pickups and the level's shard pools.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "board/PickupType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "items/PickupDropPerCharacter.h"
#include "save/GemInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class FieldElement;
class Pickup;
class PickupEvilGem;

class PickupControl : public engine::Component, public engine::SceneSingleton<PickupControl> {
public:
    using PickupType = game::PickupType;
    using PickupPickedUp = engine::Event<CharacterStateControl*, Pickup*>;

    static constexpr const char* kHealthIntroConversation = "Comic/Ch1/0.00.C";
    static constexpr const char* kJusticeIntroConversation = "Comic/Ch1/0.00.B";
    static constexpr const char* kLastJusticeConversation = "Comic/Ch1/0.00.E";

    // The level's mix for random drops.
    int CoinWeight = 5;
    int CoinMedWeight = 0;
    int CoinLargeWeight = 0;
    int EvidenceWeight = 5;
    int GemWeight = 5;
    std::vector<PickupDropPerCharacter> pickupDropProbabilities;
    // Set by a level's script; stops every spawning (creating is unaffected).
    bool lockPickupSpawning = false;

    std::string coinResource = "Prefabs/Pickups/PickupCoin";
    std::string coinMedResource = "Prefabs/Pickups/PickupCoinMed";
    std::string coinLargeResource = "Prefabs/Pickups/PickupCoinLarge";
    std::string evilGemResource = "Prefabs/Pickups/PickupEvilGem";
    std::string evidenceResource = "Prefabs/Pickups/PickupEvidence";
    std::string justiceCoinResource = "Prefabs/Pickups/PickupJusticeCoin";
    std::string healthHeartResource = "Prefabs/Pickups/PickupHealthHeart";

    float chanceSpawnPickups = 0.5f;  // chance that a kill drops anything
    int pickupsSpawnMin = 1;
    int pickupsSpawnMax = 3;  // inclusive
    std::vector<PickupType> randomPickupOrder;
    int randomPickupIndex = 0;

    std::vector<engine::Ref<Pickup>> activePickups;
    // The shards the level can give on its first play, and what is left of them now.
    std::vector<GemSpawn> defaultShardBucket;
    std::vector<GemSpawn> currentShardBucket;
    int numJusticeCoinsSpawned = 0;
    PickupPickedUp pickupEvents;
    // The primary-objective markers over pickups: the HUD listens. Hide every marker; show one over the
    // pickup after the delay, raised by the offset, with the default text.
    engine::Event<> hideObjectiveMarkerEvents;
    engine::Event<Pickup*, float, engine::Vec3> showObjectiveMarkerEvents;
    static constexpr float kObjectiveMarkerDelay = 1.5f;
    static constexpr float kObjectiveMarkerStagger = 0.1f;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Builds the random drop order of the level and of every drop table from their weights.
    void BuildDropOrders();
    static std::vector<PickupType> BuildRandomListForPickups(int coins, int evidence, int gems,
                                                             int coinMedium, int coinLarge);

    // May drop pickups around the tile of a killed character that still stands on it.
    void SpawnPickupsEnemyKilled(FieldElement* characterFieldElement);
    void SpawnPickupsAroundPosition(PickupType type, FieldElement* fieldElementAtCenter, int numPickups,
                                    int gridDistance, float delay, bool doFX, bool isStolen,
                                    PickupDropPerCharacter* perCharacterDropRate);
    // One gem pickup of the size per colour, in order, each on its own tile holding a collectible and no
    // pickup within `gridDistance` of the centre; fewer when the tiles run out. Nothing while spawning is
    // locked.
    void SpawnGemsAroundPosition(GemSize gemSize, const std::vector<GemColour>& colours,
                                 FieldElement* fieldElementAtCenter, int gridDistance, float delay,
                                 bool isStolen);
    // `numPickups` gems of one colour and size scattered like other pickups.
    void SpawnGemsAroundPosition(GemSize gemSize, GemColour gemColor, FieldElement* fieldElementAtCenter,
                                 int numPickups, int gridDistance, float delay);
    // The level's single-gem tile command: one chip per bucket entry of the colour with shards left, only
    // onto the command's own tile; each takes one from its entry.
    void SpawnSingleGemFromInitCommand(GemColour gemColor, FieldElement* fieldElement);
    // A pickup that flies from the crate's tile straight into the receiver after 0.6 s.
    void SpawnPickupFromCrate(PickupType type, FieldElement* fieldElement, CharacterStateControl* receiver);
    // A gem from the pool with a fresh record of that colour and size, or none.
    PickupEvilGem* CreateEvilGem(GemSize gemSize, GemColour gemColour);
    // One pickup of the type onto the tile, unless spawning is locked.
    void SpawnPickup(PickupType type, FieldElement* fieldElement);
    // A pool copy of the kind's template (or the next random kind), or none.
    Pickup* CreatePickup(PickupType pickupType, const std::vector<int>& excludedPickups, bool isStolen,
                         PickupDropPerCharacter* perCharacterDropRate);
    Pickup* CreateJusticeCoin(bool useAllocation);
    int numJusticeCoinsLeft() const;

    // The localised name of the kind, plural unless `quant` is 1; empty for kinds without a name.
    static std::string GetPrettyNameForPickup(PickupType pickupType, int quant);
    void GotPickup(CharacterStateControl* collector, Pickup* pickup) {
        pickupEvents.Invoke(collector, pickup);
    }

    void RegisterActivePickup(Pickup* pickup);
    void DeregisterPickup(Pickup* pickup);
    void ClearAllPickupsImmediately();
    // Hides the objective markers, then marks every active pickup of the kind, one after another.
    void ShowMissionObjectiveOverPickupType(PickupType type);

private:
    Pickup* CreateFromTemplate(const std::string& resource);
    static void SetGemRecord(PickupEvilGem& gem, GemSize gemSize, GemColour gemColour);
    // The free tiles holding a collectible within `gridDistance` of the centre, shuffled.
    std::vector<FieldElement*> FreeTilesAround(FieldElement* centre, int gridDistance) const;
    void PlaceOnFirstFree(Pickup* pickup, std::vector<FieldElement*>& candidates, FieldElement* centre,
                          float delay, bool doFX);
    void CheckAndAddSpawnItemMessages(PickupType type);
    // Kinds whose template is missing are reported once per level, not on every kill.
    std::set<std::string> m_missingReported;
};

}  // namespace game
