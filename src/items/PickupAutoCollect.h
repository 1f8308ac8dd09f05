// PickupAutoCollect: the harvester on a character: counts the tiles collected in a move and, when the count
// reaches the character's harvester level and the player has it switched on, pulls in the pickups around.
#pragma once

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class Collectible;
class Pickup;

class PickupAutoCollect : public engine::Component {
public:
    static constexpr float kFirstFlightDelay = 0.75f;
    static constexpr float kFlightDelayStep = 0.15f;
    static constexpr float kHarvestWaitSeconds = 2.0f;

    bool isEnabled = false;  // whether collected tiles count at all
    float range = 5.0f;      // pull radius in world units from the avatar
    int tilesCollected = 0;  // since the last evaluation
    engine::Ref<CharacterStateControl> characterStateControl;
    PlayerType playerType = PlayerType::Undefined;

    void Init(CharacterStateControl* owner);
    void TileCollected(Collectible* collectible);
    // After a move: pulls in every active pickup in range one after another when the count, the owner's
    // state and the player's switch allow it; the count restarts in every case.
    engine::Routine EvaluateAndHoover();
    bool PickupInRange(Pickup* pickup) const;
    // The count that reaches the owner's harvester level, its state and the player's switch allow a pull.
    bool MayHarvest() const;

    void OnDestroy() override;

private:
    engine::HandlerId m_tileHandler = 0;
};

}  // namespace game
