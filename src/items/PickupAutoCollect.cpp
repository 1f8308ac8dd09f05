// PickupAutoCollect: counting, the harvest decision and the staggered flights of the pulled pickups.
#include "items/PickupAutoCollect.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

// Counts the tiles its character collects and, when a move is evaluated, pulls the nearby pickups
// into that character. Init ties the component to one owner by subscribing TileCollected to the
// owner's event, and that subscription feeds the count. EvaluateAndHoover asks MayHarvest for the
// decision and PickupInRange for the choice of pickups, then starts one staggered flight per
// pickup. The count is shared by these steps and goes back to zero at the end of an evaluation,
// harvest or not.
void PickupAutoCollect::Init(CharacterStateControl* owner) {
    if (CharacterStateControl* old = characterStateControl.get())
        old->collectiblePickedUpEvents.Remove(m_tileHandler);
    characterStateControl = owner;
    auto* player = dynamic_cast<PlayerStateControl*>(owner);
    playerType = player ? player->playerType : PlayerType::Undefined;
    m_tileHandler = owner ? owner->collectiblePickedUpEvents.Add(this, &PickupAutoCollect::TileCollected) : 0;
}

// The event holds a handler bound to this object, so it has to be removed before the component
// goes; an owner that is already gone needs no removal.
void PickupAutoCollect::OnDestroy() {
    if (CharacterStateControl* owner = characterStateControl.get())
        owner->collectiblePickedUpEvents.Remove(m_tileHandler);
}

void PickupAutoCollect::TileCollected(Collectible*) {
    if (isEnabled) ++tilesCollected;
}

bool PickupAutoCollect::PickupInRange(Pickup* pickup) const {
    CharacterStateControl* owner = characterStateControl.get();
    CharacterView* avatar = owner ? owner->characterModelRef.get() : nullptr;
    if (!pickup || !avatar) return false;
    const engine::Vec3 d = avatar->transform().position() - pickup->transform().position();
    // Comparing squares spares the root. The edge counts as inside, and height counts too: with a
    // range of 5, an offset of (3, 0, 4) gives 25 against 25 and is pulled.
    return d.sqrMagnitude() <= range * range;
}

bool PickupAutoCollect::MayHarvest() const {
    CharacterStateControl* owner = characterStateControl.get();
    if (!owner || owner->HasLeftBoard()) return false;
    if (tilesCollected < owner->autoPickupTilesRequired()) return false;
    SaveControl* save = SaveControl::instance();
    // Without a save there is no switch to read, and the harvest is allowed.
    return !save || CharacterKeys::GetPlayerHarvestEnabled(*save, playerType);
}

engine::Routine PickupAutoCollect::EvaluateAndHoover() {
    // The routine sleeps below, and the component may be destroyed meanwhile; this reference
    // reveals that after the wait.
    engine::Ref<PickupAutoCollect> self(this);
    if (MayHarvest()) {
        engine::Ref<CharacterStateControl> owner = characterStateControl;
        if (SaveControl* save = SaveControl::instance()) CharacterKeys::SetEverUsedAutoHarvester(*save, true);
        if (CharacterView* avatar = owner->characterModelRef.get()) avatar->CrossFadeToIdle(0.1f);
        int started = 0;
        if (PickupControl* control = PickupControl::instance()) {
            // The flights change the active list as they land; walk what was active now.
            std::vector<engine::Ref<Pickup>> active = control->activePickups;
            for (const engine::Ref<Pickup>& pickup : active) {
                if (!pickup || !pickup->isActive() || !PickupInRange(pickup.get())) continue;
                // The delay grows with flights started, not with list position, so skipped pickups
                // leave no gap: 0.75 s, 0.90 s, 1.05 s and so on.
                StartRoutine(
                    pickup->AutoCollectMoveTo(owner, kFirstFlightDelay + kFlightDelayStep * started, 1.0f),
                    "AutoCollectMoveTo");
                ++started;
            }
        }
        if (started > 0) {
            EnvironmentEffects* env = EnvironmentEffects::instance();
            if (TriggerStandard* fx = env ? env->GetPickupAutoCollectFX() : nullptr) {
                if (CharacterView* avatar = owner ? owner->characterModelRef.get() : nullptr)
                    fx->transform().SetPosition(avatar->transform().position());
                fx->Activate();
            }
            engine::Audio::PlaySound("PickupHoover");
            co_await engine::WaitSeconds{kHarvestWaitSeconds};
            if (!self) co_return;
        }
    }
    // Tiles counted during the wait are dropped as well, since the reset comes after it.
    tilesCollected = 0;
}

}  // namespace game

using game::PickupAutoCollect;

VQZ_COMPONENT(PickupAutoCollect, engine::Component) {
    VQZ_FIELDS(r, isEnabled, range);
}
