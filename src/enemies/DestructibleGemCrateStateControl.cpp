// DestructibleGemCrateStateControl: the crate's share of the shard bucket and the chips it scatters.
#include "enemies/DestructibleGemCrateStateControl.h"

#include <algorithm>

#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "characters/BoardObjectView.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "items/Gem.h"
#include "items/PickupControl.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"

namespace game {

// Fills a crate with gem chips from the level's shared shard bucket and scatters them when the
// crate is broken. SetGemColour settles the colour, sees that the bucket has an entry for it where
// it can, and moves up to numGemsSpawnMax chips from that entry into numGemsSpawn, so crates
// placed later find less. When nothing is left, SpawnedWithZeroGemsAvailable takes the crate off
// the board at once. Otherwise KillCharacter scatters the reserved chips and leaves the rest of
// the destruction to the base class.
void DestructibleGemCrateStateControl::SetGemColour(const std::string& col) {
    std::optional<GemColour> parsed = engine::EnumParse<GemColour>(col);
    if (!parsed) {
        engine::Log::Warning("{}: GEM_COL value '{}' names no gem colour; the crate keeps {}.", LogName(),
                             col, engine::EnumName(gemColour));
        return;
    }
    gemColour = *parsed;
    if (auto* view = dynamic_cast<BoardObjectView*>(characterModelRef.get())) view->SetColour(gemColour);
    PickupControl* pickups = PickupControl::instance();
    if (!pickups) {
        engine::Log::Error("No pickupControl found on level, can't initialise gem crates");
        return;
    }
    const std::string colourName(engine::EnumName(gemColour));
    auto sameColour = [this](const GemSpawn& g) { return g.colour == gemColour; };
    // An entry whose amount has fallen to 0 still counts as present, so an exhausted colour is not
    // refilled from the default bucket; only a colour with no entry is.
    if (std::none_of(pickups->currentShardBucket.begin(), pickups->currentShardBucket.end(), sameColour)) {
        auto fallback =
            std::find_if(pickups->defaultShardBucket.begin(), pickups->defaultShardBucket.end(), sameColour);
        if (fallback != pickups->defaultShardBucket.end()) {
            pickups->currentShardBucket.push_back(GemSpawn{gemColour, fallback->amount});
            engine::Log::Info(
                "Gem colour: {} was not found in this level's Current Shard Bucket, was it added later? "
                "Adding "
                "to Bucket using default values.",
                colourName);
        } else {
            engine::Log::Error(
                "Tried to initialise a gem crate with colour: {}, but no data exists for it in this level's "
                "Default Shard Bucket. Please add it.",
                colourName);
        }
        if (SaveControl* save = SaveControl::instance())
            InventoryKeys::SetLevelControlGemBucket(*save, BoardContext::Current().levelNameKey,
                                                    pickups->currentShardBucket, false);
    }
    for (GemSpawn& entry : pickups->currentShardBucket) {
        if (entry.colour != gemColour) continue;
        // With 12 chips in the bucket and a maximum of 5, three crates take 5, 5 and 2, and a
        // fourth gets 0 and removes itself.
        numGemsSpawn = std::min(entry.amount, numGemsSpawnMax);
        if (numGemsSpawn == 0) {
            SpawnedWithZeroGemsAvailable();
            // Once the crate is gone the rest of the bucket is none of its business.
            return;
        }
        entry.amount -= numGemsSpawn;
    }
}

void DestructibleGemCrateStateControl::SpawnedWithZeroGemsAvailable() {
    engine::Log::Info("no {} shards available, destroying crate", engine::EnumName(gemColour));
    removed = true;
    // The tile is cleared only while it still holds this crate's own model, so another object
    // standing there is left alone.
    if (FieldElement* tile = characterFieldElement.get();
        tile && tile->GetObject() == characterModelRef.get())
        tile->RemoveObject();
    if (LevelSession* session = LevelSession::instance())
        std::erase_if(session->characterTurnList, [this](const auto& c) { return c.Raw() == this; });
    if (characterModelRef) engine::Destroy(characterModelRef->gameObject());
    engine::Destroy(gameObject());
}

void DestructibleGemCrateStateControl::KillCharacter(const KillOptions& options) {
    // The count must be above zero, because the cast to size_t below would turn a negative number
    // into a huge one. Without chips, tile or pickup control only the base destruction runs.
    if (PickupControl* pickups = PickupControl::instance();
        pickups && characterFieldElement && numGemsSpawn > 0) {
        std::vector<GemColour> chips(static_cast<size_t>(numGemsSpawn), gemColour);
        pickups->SpawnGemsAroundPosition(GemSize::Chip, chips, characterFieldElement.get(), 2,
                                         kFirstChipDelay, false);
    }
    DestructibleBarrierStateControl::KillCharacter(options);
}

}  // namespace game

using game::DestructibleGemCrateStateControl;

VQZ_COMPONENT(DestructibleGemCrateStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, gemColour, numGemsSpawnMax, numGemsSpawn);
}
