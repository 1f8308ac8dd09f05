// HoverMineStateControl: the ring, the countdown, the flight in and the blast of a hover mine.
#include "enemies/HoverMineStateControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "characters/BoardObjectView.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/FieldElementEffectorMineProximity.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/Collectible.h"

namespace game {

// The base comes first because the flight ends at the place the model has after it. The routine
// runs alongside the game, so the ring is built at once and does not wait for the landing.
void HoverMineStateControl::Init(FieldElement* spawnFieldElement) {
    DestructibleBarrierStateControl::Init(spawnFieldElement);
    if (characterModelRef && engine::Vec3::Distance(initPosition, engine::Vec3{}) > 0.0f &&
        gameObject()->activeInHierarchy())
        StartRoutine(LerpToPosition(initPosition, characterModelRef->transform().position()),
                     "LerpToPosition");
    InitAfterGrid();
}

// Can be called more than once, as Init calls it too. One live effector means the ring stands and
// nothing is added. A list of dead references is cleared and the ring built anew.
void HoverMineStateControl::InitAfterGrid() {
    if (std::any_of(effectors.begin(), effectors.end(), [](const auto& e) { return static_cast<bool>(e); }))
        return;
    effectors.clear();
    GameField* field = GameField::instance();
    FieldElement* centre = characterFieldElement.get();
    if (!field || !centre) return;
    for (FieldElement* tile : field->GetCustomGridAsList(centre, 1)) {
        // A tile gets an effector only when it has a collectible, whose position the effector
        // takes over.
        Collectible* collectible = tile->GetCollectible();
        if (!collectible) continue;
        FieldElementEffectorMineProximity* effector = FieldElementEffectorMineProximity::GetMineEffector();
        if (!effector) return;
        effector->Init(tile);
        effector->transform().SetPosition(collectible->transform().position());
        // Links both ways: the effector learns which mine to report to, the tile learns of the
        // effector, and the mine keeps a Ref so that ReleaseRing can remove it.
        effector->RegisterParentMine(this);
        tile->RegisterFieldElementEffector(effector);
        effectors.emplace_back(effector);
    }
}

// Flies the model along a parabola while it grows from 30 % to full size. Leaving at zero distance
// also avoids the division below.
engine::Routine HoverMineStateControl::LerpToPosition(engine::Vec3 startPos, engine::Vec3 endPos) {
    engine::Ref<CharacterView> avatar = characterModelRef;
    const float distance = engine::Vec3::Distance(startPos, endPos);
    if (!avatar || distance <= 0.0f) co_return;
    // Progress per second, so the flight time grows with the distance: over 4 units it is 8 / 4 =
    // 2, and the flight lasts half a second.
    const float speed = kFlightSpeed / distance;
    engine::Transform& node = avatar->transform();
    const engine::Vec3 endScale = node.localScale();
    const engine::Vec3 startScale = endScale * 0.3f;
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Clamping makes the last step land exactly on 1, so the model ends at its target and at
        // full scale even after a long frame.
        progress = std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) * speed, 0.0f, 1.0f);
        // The model may have been destroyed since the last frame, for instance when the mine blew
        // up in flight.
        if (!avatar) co_return;
        avatar->transform().SetPosition(Utilities::SampleParabola(startPos, endPos, kFlightHeight, progress));
        avatar->transform().SetLocalScale(engine::Vec3::LerpUnclamped(startScale, endScale, progress));
        if (progress < 1.0f) co_await engine::NextFrame{};
    }
}

engine::Routine HoverMineStateControl::EndPhaseCoroutine() {
    engine::Ref<HoverMineStateControl> self(this);
    // Counting from 6, the fifth end phase leaves 1 and shows the warning, and the sixth leaves 0
    // and blows the mine.
    --lifetime;
    if (lifetime <= 0) {
        Explode(false);
    } else if (lifetime == 1) {
        if (auto* view = dynamic_cast<BoardObjectView*>(characterModelRef.get())) view->SetReadyToBlow();
    }
    // Explode may have removed the mine, and the base phase must not run on a destroyed object.
    if (!self) co_return;
    co_await CharacterStateControl::EndPhaseCoroutine();
}

// Only player characters count. A null argument gives false, since the cast of null is null.
bool HoverMineStateControl::IsHostile(CharacterStateControl* other) {
    return dynamic_cast<PlayerStateControl*>(other) != nullptr;
}

// Used by the countdown without the proximity sound. The damage itself is done in KillCharacter,
// so a mine destroyed in another way blows up just the same.
void HoverMineStateControl::Explode(bool doSFX) {
    // Two ring tiles can fire in one step; the mine blows once.
    if (HasLeftBoard()) return;
    if (doSFX) engine::Audio::PlaySound(kProximitySound, 1.0f);
    const engine::Vec3 at =
        characterModelRef ? characterModelRef->transform().position() : transform().position();
    KillCharacter(KillOptions{this, at, SpecialDeathType::None, true});
}

// The list is moved out before the effectors are destroyed, so a call back into the mine during
// the clean-up finds no ring and cannot disturb the loop.
void HoverMineStateControl::ReleaseRing() {
    std::vector<engine::Ref<FieldElementEffectorMineProximity>> ring = std::move(effectors);
    effectors.clear();
    for (const auto& e : ring)
        if (e) e->CleanupAndDestroy();
}

// Order matters: the ring goes first so it cannot trigger again, then the neighbours are hurt
// while the mine still has its tile, and the base death comes last.
void HoverMineStateControl::KillCharacter(const KillOptions& options) {
    ReleaseRing();
    GameField* field = GameField::instance();
    FieldElement* centre = characterFieldElement.get();
    if (!volumeDamageCalculated && field && centre) {
        // Set before any damage is dealt. If a neighbour's own blast kills this mine again, the
        // nested call skips the loop, and two mines side by side cannot set each other off
        // endlessly.
        volumeDamageCalculated = true;
        const engine::Vec3 from =
            characterModelRef ? characterModelRef->transform().position() : centre->transform().position();
        // Always the eight tiles around it, whatever the template's range says.
        for (FieldElement* tile : field->GetCustomGridAsList(centre, 1)) {
            CharacterView* view = CharacterView::On(tile);
            // Empty tiles and the mine's own model are passed over, so the blast does not hit the
            // mine itself.
            if (!view || view == characterModelRef.get()) continue;
            CharacterStateControl* victim = view->CharacterLogic();
            if (!victim) continue;
            // Blasts that come back to the mine find it spent.
            currHealth = 0;
            if (!victim->IsAlive()) continue;
            DamageOptions hit;
            hit.rotateTowardsDamageDealer = false;
            hit.useArmour = false;
            hit.showDamageAnimations = false;
            // The damage routine is started on the victim rather than on the mine, which is about
            // to leave the board.
            victim->StartRoutine(victim->ReceiveDamage(this, from, splashDamage, std::move(hit)),
                                 "ReceiveDamage");
            // Reports just the deaths already settled when StartRoutine returns. A victim that
            // dies later in its routine is not logged here.
            if (!victim->IsAlive()) engine::Log::Info("hover mine killed {}", view->gameObject()->name);
        }
    }
    // The base fires the killed effect and rolls the kill drop, once each; its own blast is already spent.
    DestructibleBarrierStateControl::KillCharacter(options);
}

}  // namespace game

using game::HoverMineStateControl;

VQZ_COMPONENT(HoverMineStateControl, game::DestructibleBarrierStateControl) {
    // The ring is not among the fields, as InitAfterGrid builds it from the board.
    VQZ_FIELDS(r, lifetime, initPosition);
}
