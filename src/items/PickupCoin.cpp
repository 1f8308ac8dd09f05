// PickupCoin: the coin's height, spin and the value shown when it is collected.
#include "items/PickupCoin.h"

#include "board/Utilities.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/render/Renderer.h"

namespace game {

// Gives a coin pickup its worth by type, its measured height, its spin and the amount text shown
// on collection. Arrival, registration and collection itself run through the Pickup base, which
// the overrides here call.
int PickupCoin::ValueOf(PickupType type) {
    switch (type) {
        case PickupType::Coin_Large:
            return coinValueLarge;
        case PickupType::Coin_Med:
            return coinValueMed;
        case PickupType::Coin:
            return coinValueSmall;
        default:
            return 0;
    }
}

void PickupCoin::Awake() {
    height = MeasureHeight(coinRender.get(), height);
    Pickup::Awake();
}

void PickupCoin::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool) {
    // Without a renderer the height keeps its present value.
    height = MeasureHeight(coinRender.get(), height);
    FaceCamera(rotationOffset);
    Pickup::Spawn(tile, fromPosition, delay, true);
    // RotateMe runs while the pickup is active, so it starts after the base Spawn has registered
    // the coin.
    StartRoutine(RotateMe(rotationSpeed), "RotateMe");
}

void PickupCoin::PickedUp(CharacterStateControl* collector) {
    Pickup::PickedUp(collector);
    CharacterView* avatar = collector ? collector->characterModelRef.get() : nullptr;
    // A coin collected by no one, or by a character without an avatar, shows no text.
    if (avatar) avatar->DisplayUIInfo(AmountText("UI/GetCoin", ValueOf(pickupType)), false);
}

VQZ_COMPONENT(PickupCoin, game::Pickup) {
    VQZ_FIELDS(r, coinRender, rotationOffset, rotationSpeed);
}

}  // namespace game
