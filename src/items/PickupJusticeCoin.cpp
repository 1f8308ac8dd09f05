// PickupJusticeCoin: crediting the collector or passing the coin on.
#include "items/PickupJusticeCoin.h"

#include "board/FieldElement.h"
#include "board/Utilities.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// Prefers the tile's locator, then the tile itself, and falls back to the character's own position
// when it stands on no tile. The character must not be null.
engine::Vec3 LocatorOf(CharacterStateControl* c) {
    FieldElement* tile = c->characterFieldElement.get();
    if (!tile) return c->transform().position();
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}

}  // namespace

void PickupJusticeCoin::Awake() {
    height = MeasureHeight(evidenceRenderer.get(), height);
    Pickup::Awake();
}

void PickupJusticeCoin::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    height = MeasureHeight(evidenceRenderer.get(), height);
    FaceCamera(rotationOffset);
    Pickup::Spawn(tile, fromPosition, delay, doFX);
    StartRoutine(RotateMe(rotationSpeed), "RotateMe");
}

// Final step for a direct pickup and for a coin that has been passed on. The base pickup runs even
// for a null collector, who then gets neither text nor charge.
void PickupJusticeCoin::CreditTo(CharacterStateControl* collector) {
    Pickup::PickedUp(collector);
    if (!collector) return;
    if (CharacterView* avatar = collector->characterModelRef.get())
        avatar->DisplayUIInfo(engine::Localization::Get("Pickup/JusticeCoinCollected"), false);
    collector->JusticeCoinCollected();
}

// Anyone but a Servitor or Prime, enemies and null included, is credited at once. For those two
// the base pickup waits until the coin has reached its receiver, or runs at once without a charge
// when there is no other player.
void PickupJusticeCoin::PickedUp(CharacterStateControl* collector) {
    auto* player = dynamic_cast<PlayerStateControl*>(collector);
    if (!player || (player->playerType != PlayerType::Servitor && player->playerType != PlayerType::Prime)) {
        CreditTo(collector);
        return;
    }
    engine::Log::Info("Justice coin picked up by Servitor");
    PlayerStateControl* nearest = nullptr;
    float best = 0.0f;
    if (LevelSession* session = LevelSession::instance()) {
        const engine::Vec3 from = LocatorOf(player);
        for (const auto& ref : session->characterTurnList) {
            auto* other = dynamic_cast<PlayerStateControl*>(ref.get());
            if (!other || other == player) continue;
            // Squared distances order the same as real ones: offsets (3,0,4) and (5,0,1) give 25
            // and 26, so the first wins. On a tie the earlier character in the turn list is kept.
            // Only the collector is skipped, so the other helper machine can be chosen.
            const float d = (LocatorOf(other) - from).sqrMagnitude();
            if (!nearest || d < best) {
                nearest = other;
                best = d;
            }
        }
    }
    if (!nearest) {
        engine::Log::Info("Servitor picked up J-coin but couldnt find another player to pass it to.");
        Pickup::PickedUp(player);
        return;
    }
    StartRoutine(PassToPlayerRoutine(engine::Ref<CharacterStateControl>(nearest)), "PassToPlayerRoutine");
}

// Coin and receiver are held by reference and tested after each wait, as either may disappear
// while the routine is suspended; it then ends without crediting.
engine::Routine PickupJusticeCoin::PassToPlayerRoutine(engine::Ref<CharacterStateControl> target) {
    engine::Ref<PickupJusticeCoin> self(this);
    const engine::Vec3 start = transform().position();
    float elapsed = 0.0f;
    while (elapsed < kPassSeconds) {
        if (!self || !target) co_return;
        CharacterView* avatar = target->characterModelRef.get();
        // The end point is read anew each frame so the coin follows a moving receiver, while the
        // start stays fixed. At 0.3 s of the 0.6 s flight the fraction is 0.5.
        const engine::Vec3 end =
            avatar ? avatar->preferredAttackTransform().position() : LocatorOf(target.get());
        transform().SetPosition(
            Utilities::SampleParabola(start, end, kPassArcHeight, elapsed / kPassSeconds));
        co_await engine::EndOfFrame{};
        elapsed += engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
    // Calls CreditTo rather than PickedUp, so a helper machine that receives the coin keeps the
    // charge instead of passing it on again.
    if (self && target) CreditTo(target.get());
}

}  // namespace game

using game::PickupJusticeCoin;

VQZ_COMPONENT(PickupJusticeCoin, game::Pickup) {
    VQZ_FIELDS(r, evidenceRenderer, rotationOffset, rotationSpeed);
}
