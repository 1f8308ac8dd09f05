// PickupControl: kill drops, pickup creation from the pool, scattering, the active list and the first-time
// explanations; the drop tables' draws; registration of the spawner and the coin kind.
#include "items/PickupControl.h"

#include <algorithm>

#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/pool/SpawnPool.h"
#include "items/Pickup.h"
#include "items/PickupEvilGem.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Creates pickups from pooled templates and lays them on free tiles, for kills, direct requests,
// gem bursts and crates. A scattering call gathers shuffled candidate tiles, creates a pickup
// through CreatePickup or CreateEvilGem, and hands it to PlaceOnFirstFree, which uses up one tile.
// Random kinds are dealt from weighted lists that BuildDropOrders must have filled beforehand.
// Pickups that lie on the board are held in an active list, which the objective markers and the
// mass clearing walk as a copy.
engine::Vec3 LocatorPosition(FieldElement* tile) {
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}

}  // namespace

// Deals from the table like a deck: the index steps through the list, and once it passes the end
// the list is shuffled and dealt from the start. With three entries and the index at 2, the step
// gives 3, so the list is reshuffled and entry 0 is returned. Over one full pass each entry comes
// up once, which keeps the mix true to the weights. An empty table yields a small coin.
PickupType PickupDropPerCharacter::GetNextRandom() {
    if (pickupProbs.empty()) return PickupType::Coin;
    if (pickupProbs.size() == 1) return pickupProbs.front();
    ++pickupProbIndex;
    // The test is for at or past the end, so an index left over from a longer list also wraps when
    // the table has been rebuilt shorter.
    if (pickupProbIndex >= static_cast<int>(pickupProbs.size())) {
        Utilities::ShuffleList(pickupProbs);
        pickupProbIndex = 0;
    }
    return pickupProbs[static_cast<size_t>(pickupProbIndex)];
}

void PickupControl::Awake() {
    BuildDropOrders();
}

// Turns the weights into lists, one shared and one per character table. Weights changed later have
// no effect on the draws until this runs again.
void PickupControl::BuildDropOrders() {
    randomPickupOrder =
        BuildRandomListForPickups(CoinWeight, EvidenceWeight, GemWeight, CoinMedWeight, CoinLargeWeight);
    for (PickupDropPerCharacter& table : pickupDropProbabilities)
        table.pickupProbs = BuildRandomListForPickups(table.CoinWeight, table.EvidenceWeight, table.GemWeight,
                                                      table.CoinMedWeight, table.CoinLargeWeight);
}

std::vector<PickupType> PickupControl::BuildRandomListForPickups(int coins, int evidence, int gems,
                                                                 int coinMedium, int coinLarge) {
    std::vector<PickupType> list;
    auto add = [&list](int count, PickupType type) {
        // A weight is the number of copies in the list: 3 coins and 1 evidence give four entries,
        // so three in four are coins. A weight of zero or below adds nothing.
        for (int i = 0; i < count; ++i) list.push_back(type);
    };
    add(coins, PickupType::Coin);
    add(evidence, PickupType::Evidence);
    add(gems, PickupType::EvilGem);
    add(coinMedium, PickupType::Coin_Med);
    add(coinLarge, PickupType::Coin_Large);
    return list;
}

// ---------------------------------------------------------------------------------------------------
// Spawning.

void PickupControl::SpawnPickupsEnemyKilled(FieldElement* characterFieldElement) {
    // The dead character is looked up through the avatar on its tile, so this must run while that
    // avatar can still be found there; otherwise nothing drops.
    if (lockPickupSpawning || !characterFieldElement) return;
    CharacterView* avatar = CharacterView::On(characterFieldElement);
    CharacterStateControl* dead = avatar ? avatar->characterStateControl.get() : nullptr;
    if (!dead) return;
    // The whole drop hangs on this one draw: with a chance of 0.3, a draw of 0.5 ends here and a
    // draw of 0.2 goes on.
    if (engine::Random::Value() > chanceSpawnPickups) return;
    // These are the values for a character type without a table of its own: the general count, a
    // distance of 1 and the shared random order. The + 1 counts on the integer draw leaving out
    // its upper bound, so that the maximum can come up.
    int count = engine::Random::Range(pickupsSpawnMin, pickupsSpawnMax + 1);
    int gridDistance = 1;
    PickupDropPerCharacter* table = nullptr;
    for (PickupDropPerCharacter& entry : pickupDropProbabilities) {
        if (entry.characterType != dead->characterType) continue;
        // A pointer to the entry rather than a copy, because dealing from the table moves its
        // index, which has to last until the next kill. The first entry of a matching type wins.
        table = &entry;
        count = engine::Random::Range(entry.pickupsSpawnMin, entry.pickupsSpawnMax + 1);
        gridDistance = entry.gridDistanceAllowed;
        break;
    }
    SpawnPickupsAroundPosition(PickupType::Random, characterFieldElement, count, gridDistance, 0.25f, true,
                               false, table);
}

void PickupControl::SpawnPickupsAroundPosition(PickupType type, FieldElement* fieldElementAtCenter,
                                               int numPickups, int gridDistance, float delay, bool doFX,
                                               bool isStolen, PickupDropPerCharacter* perCharacterDropRate) {
    if (lockPickupSpawning || !fieldElementAtCenter) return;
    // The list is fetched once and shrinks with each placement, so one call lays at most one
    // pickup on a listed tile and stops early when the tiles run out.
    std::vector<FieldElement*> candidates = FreeTilesAround(fieldElementAtCenter, gridDistance);
    if (candidates.empty() || numPickups <= 0) return;
    for (int i = 0; i < numPickups; ++i) {
        std::vector<int> excluded;
        // The kinds barred come from whoever stands on the centre tile. They matter for random
        // draws only; a kind asked for by name is created regardless.
        if (CharacterView* standing = CharacterView::On(fieldElementAtCenter))
            if (CharacterStateControl* logic = standing->characterStateControl.get())
                excluded = logic->neverSpawnsPickups;
        Pickup* pickup = CreatePickup(type, excluded, false, perCharacterDropRate);
        // A failed or barred creation uses up one of the attempts but no tile, so fewer pickups
        // than asked for may appear.
        if (!pickup) continue;
        pickup->isStolen = isStolen;
        PlaceOnFirstFree(pickup, candidates, fieldElementAtCenter, delay, doFX);
        CheckAndAddSpawnItemMessages(type);
        if (candidates.empty()) break;
        // Each pickup starts up to about 0.1 s after the one before, so that they do not all leave
        // at once: from 0.25 s, the second waits between 0.25 and 0.35 s.
        delay += engine::Random::Range(0.0f, 0.1f);
    }
}

std::vector<FieldElement*> PickupControl::FreeTilesAround(FieldElement* centre, int gridDistance) const {
    GameField* board = GameField::instance();
    if (!board || !centre) return {};
    std::vector<FieldElement*> candidates = board->GetCustomGridAsListForPickups(centre, gridDistance);
    // Placement takes tiles from the front, so this shuffle is what makes the landing places
    // random.
    Utilities::ShuffleList(candidates);
    return candidates;
}

// The caller must make sure that candidates is not empty. The tile used is removed from the
// caller's list, which keeps the next pickup off it.
void PickupControl::PlaceOnFirstFree(Pickup* pickup, std::vector<FieldElement*>& candidates,
                                     FieldElement* centre, float delay, bool doFX) {
    // The flight starts half the pickup's height above the centre's locator: for a height of 0.1,
    // that is 0.05 up.
    const engine::Vec3 from = LocatorPosition(centre) + engine::Vec3(0, pickup->PickupHeight() * 0.5f, 0);
    pickup->Spawn(candidates.front(), from, delay, doFX);
    candidates.erase(candidates.begin());
}

void PickupControl::SpawnGemsAroundPosition(GemSize gemSize, const std::vector<GemColour>& colours,
                                            FieldElement* fieldElementAtCenter, int gridDistance, float delay,
                                            bool isStolen) {
    if (lockPickupSpawning || !fieldElementAtCenter) return;
    std::vector<FieldElement*> candidates = FreeTilesAround(fieldElementAtCenter, gridDistance);
    // One gem per entry, in the order given, so a colour listed twice gives two gems. Colours left
    // when the tiles run out are dropped.
    for (GemColour colour : colours) {
        if (candidates.empty()) break;
        PickupEvilGem* gem = CreateEvilGem(gemSize, colour);
        if (!gem) continue;
        gem->isStolen = isStolen;
        PlaceOnFirstFree(gem, candidates, fieldElementAtCenter, delay, true);
        delay += engine::Random::Range(0.0f, 0.1f);
    }
}

void PickupControl::SpawnGemsAroundPosition(GemSize gemSize, GemColour gemColor,
                                            FieldElement* fieldElementAtCenter, int numPickups,
                                            int gridDistance, float delay) {
    if (lockPickupSpawning || !fieldElementAtCenter) return;
    std::vector<FieldElement*> candidates = FreeTilesAround(fieldElementAtCenter, gridDistance);
    if (candidates.empty() || numPickups <= 0) return;
    for (int i = 0; i < numPickups && !candidates.empty(); ++i) {
        PickupEvilGem* gem = CreateEvilGem(gemSize, gemColor);
        if (!gem) continue;
        gem->isStolen = false;
        PlaceOnFirstFree(gem, candidates, fieldElementAtCenter, delay, true);
        delay += engine::Random::Range(0.0f, 0.1f);
    }
}

void PickupControl::SpawnSingleGemFromInitCommand(GemColour gemColor, FieldElement* fieldElement) {
    for (GemSpawn& entry : currentShardBucket) {
        // Entries with nothing left are passed over, so an amount does not sink below zero here.
        if (entry.colour != gemColor || entry.amount <= 0) continue;
        --entry.amount;
        SpawnGemsAroundPosition(GemSize::Chip, gemColor, fieldElement, 1, 0, 0.0f);
    }
}

void PickupControl::SpawnPickupFromCrate(PickupType type, FieldElement* fieldElement,
                                         CharacterStateControl* receiver) {
    if (lockPickupSpawning || !fieldElement || !receiver) return;
    Pickup* pickup = CreatePickup(type, {}, false, nullptr);
    // The pickup flies straight to the receiver, so no tile is looked for and the active list is
    // not touched.
    if (pickup) pickup->SpawnForCratePickup(fieldElement, receiver);
}

void PickupControl::SetGemRecord(PickupEvilGem& gem, GemSize gemSize, GemColour gemColour) {
    // Gems come from a pool and may carry the record of an earlier use; starting from a fresh one
    // clears the fields that are not set below.
    gem.gemInfo = GemInfo{};
    gem.gemInfo.gemSize = gemSize;
    gem.gemInfo.gemColour = gemColour;
}

// Yields null when nothing was created or when the created pickup is not a gem, so callers test
// the result before using it.
PickupEvilGem* PickupControl::CreateEvilGem(GemSize gemSize, GemColour gemColour) {
    auto* gem = dynamic_cast<PickupEvilGem*>(CreateFromTemplate(evilGemResource));
    if (gem) SetGemRecord(*gem, gemSize, gemColour);
    return gem;
}

void PickupControl::SpawnPickup(PickupType type, FieldElement* fieldElement) {
    if (lockPickupSpawning || !fieldElement) return;
    Pickup* pickup = CreatePickup(type, {}, false, nullptr);
    if (!pickup) return;
    const engine::Vec3 from =
        LocatorPosition(fieldElement) + engine::Vec3(0, pickup->PickupHeight() * 0.5f, 0);
    // The pickup arrives on the very tile it starts from, without delay and with its effects.
    pickup->Spawn(fieldElement, from, 0.0f, true);
    CheckAndAddSpawnItemMessages(type);
}

// Plays an explanation the first time a justice coin or a heart appears. The kind is the one the
// caller asked for, so a call with Random matches neither branch, whatever was drawn.
void PickupControl::CheckAndAddSpawnItemMessages(PickupType type) {
    SaveControl* save = SaveControl::instance();
    LevelSession* session = LevelSession::instance();
    if (!save || !session) return;
    // A save learns of a conversation only when the level has taken it to play.
    if (type == PickupType::JusticeCoin || type == PickupType::JusticeCoinAllocated) {
        if (save->HasDoneJusticeSpawnConvo()) return;
        // A refused conversation returns before the flag is set, so the next spawn of that kind
        // tries again.
        if (!session->ShowMidTurnConversation(kJusticeIntroConversation, 1.0f)) return;
        save->SetHasDoneJusticeSpawnConvo(true);
        save->Save();
    } else if (type == PickupType::HealthHeart) {
        if (save->HasDoneHealthSpawnConvo()) return;
        if (!session->ShowMidTurnConversation(kHealthIntroConversation, 1.0f)) return;
        save->SetHasDoneHealthSpawnConvo(true);
        save->Save();
    }
}

// ---------------------------------------------------------------------------------------------------
// Creating.

Pickup* PickupControl::CreatePickup(PickupType pickupType, const std::vector<int>& excludedPickups, bool,
                                    PickupDropPerCharacter* perCharacterDropRate) {
    if (pickupType == PickupType::Random) {
        if (randomPickupOrder.empty()) return nullptr;
        const int size = static_cast<int>(randomPickupOrder.size());
        // Steps to the next entry and wraps; adding the size before the second remainder keeps the
        // result in range even for a negative index. With four entries, 3 leads to 0, and -3 leads
        // to 2. The step is taken even when a character table then does the dealing.
        randomPickupIndex = ((randomPickupIndex + 1) % size + size) % size;
        pickupType = perCharacterDropRate ? perCharacterDropRate->GetNextRandom()
                                          : randomPickupOrder[static_cast<size_t>(randomPickupIndex)];
        // A barred kind is not drawn again; the caller gets null and that drop is lost.
        if (std::find(excludedPickups.begin(), excludedPickups.end(), static_cast<int>(pickupType)) !=
            excludedPickups.end())
            return nullptr;
    }
    switch (pickupType) {
        case PickupType::Coin:
            return CreateFromTemplate(coinResource);
        case PickupType::Coin_Med:
            return CreateFromTemplate(coinMedResource);
        case PickupType::Coin_Large:
            return CreateFromTemplate(coinLargeResource);
        case PickupType::Evidence:
            return CreateFromTemplate(evidenceResource);
        case PickupType::HealthHeart:
            return CreateFromTemplate(healthHeartResource);
        case PickupType::EvilGem: {
            engine::Log::Warning("Use SpawnGemsAroundPosition to create gems...");
            // A chip of any colour but black.
            const auto colour =
                static_cast<GemColour>(engine::Random::Range(0, 9) + static_cast<int>(GemColour::Clear));
            Pickup* made = CreateFromTemplate(evilGemResource);
            if (auto* gem = dynamic_cast<PickupEvilGem*>(made)) SetGemRecord(*gem, GemSize::Chip, colour);
            return made;
        }
        case PickupType::JusticeCoin:
            return CreateJusticeCoin(false);
        case PickupType::JusticeCoinAllocated:
            return CreateJusticeCoin(true);
        default:
            engine::Log::Error("Unhandled pickup type!");
            return nullptr;
    }
}

// An allocated coin counts against the level's allocation and is refused once that is used up; any
// other coin is created without touching the count.
Pickup* PickupControl::CreateJusticeCoin(bool useAllocation) {
    if (useAllocation) {
        const int left = numJusticeCoinsLeft();
        if (left == 0) return nullptr;
        SaveControl* save = SaveControl::instance();
        // The rest was read before this coin is counted, so 1 means that this is the last one:
        // with an allocation of 3 and 2 spawned, the conversation comes now and the count then
        // becomes 3.
        if (left == 1 && save && !save->HasDoneLastJusticeForLevelConvo()) {
            if (LevelSession* session = LevelSession::instance())
                session->ShowMidTurnConversation(kLastJusticeConversation, 1.0f);
            save->SetHasDoneLastJusticeForLevelConvo(true);
            save->Save();
        }
        ++numJusticeCoinsSpawned;
    }
    return CreateFromTemplate(justiceCoinResource);
}

int PickupControl::numJusticeCoinsLeft() const {
    // Held at zero, because CreateJusticeCoin refuses on exactly 0: an allocation of 2 with 3
    // spawned would otherwise give -1 and let more coins through.
    return std::max(0, BoardContext::Current().justiceCoinAllocation - numJusticeCoinsSpawned);
}

Pickup* PickupControl::CreateFromTemplate(const std::string& resource) {
    const engine::SceneObject* tpl = engine::TemplateLoader::Load(resource);
    const Pickup* kind = tpl ? tpl->GetComponent<Pickup>() : nullptr;
    if (!kind) {
        // The insertion succeeds only the first time a path is seen, so a missing template is
        // reported once and not at every drop.
        if (m_missingReported.insert(resource).second)
            engine::Log::Warning("PickupControl: no pickup template at '{}'; that kind drops nothing",
                                 resource);
        return nullptr;
    }
    engine::SceneObject* made = engine::PoolManager::Get("PooledObjects")->Spawn(tpl);
    if (!made) return nullptr;
    // A pooled object may come back with the scale its last use left on it, for the flight and the
    // hiding can scale the pickup's own object when it has no render root.
    made->transform().SetLocalScale(engine::Vec3(1, 1, 1));
    return made->GetComponent<Pickup>();
}

std::string PickupControl::GetPrettyNameForPickup(PickupType pickupType, int quant) {
    // Only exactly 1 takes the singular, so 0 is plural too. Kinds without a case below give an
    // empty string.
    const bool one = quant == 1;
    const char* term = nullptr;
    switch (pickupType) {
        case PickupType::Coin:
            term = one ? "Pickup/Coin" : "Pickup/Coins";
            break;
        case PickupType::EvilGem:
            term = one ? "Pickup/Gem" : "Pickup/Gems";
            break;
        case PickupType::Evidence:
            term = one ? "Pickup/DataShard" : "Pickup/DataShards";
            break;
        case PickupType::JusticeCoin:
        case PickupType::JusticeCoinAllocated:
            term = one ? "Pickup/JusticeCoin" : "Pickup/JusticeCoins";
            break;
        case PickupType::HealthHeart:
            term = one ? "Pickup/HealthBooster" : "Pickup/HealthBoosters";
            break;
        default:
            return {};
    }
    return engine::Localization::Get(term);
}

// ---------------------------------------------------------------------------------------------------
// The active list.

void PickupControl::RegisterActivePickup(Pickup* pickup) {
    if (!pickup) return;
    // A pickup is listed once even if registered again; a second entry would give it two markers.
    for (const auto& p : activePickups)
        if (p.Raw() == pickup) return;
    activePickups.emplace_back(pickup);
}

void PickupControl::DeregisterPickup(Pickup* pickup) {
    // Entries whose pickup is already gone are swept out in the same pass, so the list does not
    // fill up with dead references.
    std::erase_if(activePickups, [pickup](const engine::Ref<Pickup>& p) { return !p || p.Raw() == pickup; });
}

void PickupControl::ShowMissionObjectiveOverPickupType(PickupType type) {
    // The old markers are told to go first, so that those of an earlier kind do not stay beside
    // the new ones.
    hideObjectiveMarkerEvents.Invoke();
    // A snapshot: a listener may change the list.
    const std::vector<engine::Ref<Pickup>> active = activePickups;
    for (size_t i = 0; i < active.size(); ++i) {
        Pickup* pickup = active[i].get();
        if (!pickup || pickup->pickupType != type) continue;
        showObjectiveMarkerEvents.Invoke(
            pickup, kObjectiveMarkerDelay + kObjectiveMarkerStagger * static_cast<float>(i),
            engine::Vec3{0, 0.5f, 0});
    }
}

void PickupControl::ClearAllPickupsImmediately() {
    // DestroyMe takes a pickup off the active list, which would upset a loop over that list
    // itself. The references in the copy also show when a pickup has gone in the meantime.
    std::vector<engine::Ref<Pickup>> snapshot = activePickups;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (Pickup* p = it->get()) p->DestroyMe();
}

VQZ_COMPONENT(PickupControl, engine::Component) {
    VQZ_FIELDS(r, CoinWeight, CoinMedWeight, CoinLargeWeight, EvidenceWeight, GemWeight,
               pickupDropProbabilities, lockPickupSpawning, coinResource, coinMedResource, coinLargeResource,
               evilGemResource, evidenceResource, justiceCoinResource, healthHeartResource,
               chanceSpawnPickups, pickupsSpawnMin, pickupsSpawnMax, defaultShardBucket, currentShardBucket);
}

}  // namespace game
