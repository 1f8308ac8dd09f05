// CharacterVision: the path-selection hooks and the shown/hidden state of the range area.
#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterVision.h"
#include "characters/CharacterVisionStatic.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"

namespace game {

// ---------------------------------------------------------------------------------------------------
// Selection hooks.

void CharacterVision::SelectionStarted() {
    // Cleared here as well as at the end of a selection, so a bonus left by an earlier path can't
    // widen the area Activate draws below.
    selectionViewBonus = 0.0f;
    auto* player = dynamic_cast<PlayerStateControl*>(characterStateControl.get());
    // Both casts yield null for another type or a null pointer, so the area opens by itself only
    // for a player holding a WeaponRanged.
    if (!isActive() && player && dynamic_cast<WeaponRanged*>(player->weapon.get())) Activate();
}

void CharacterVision::SelectionEnded(const std::vector<FieldElement*>&) {
    selectionViewBonus = 0.0f;
}

void CharacterVision::SelectionUpdated(const std::vector<FieldElement*>& path) {
    // The bonus is summed afresh from the whole path at each update, so a path that shrinks or
    // turns away from a collectible loses its share again.
    selectionViewBonus = 0.0f;
    // Fewer than two tiles is no move yet: the area goes back to the owner's tile, with the bonus
    // already zero.
    if (path.size() < 2) {
        ResetPositionToCharacter();
        return;
    }
    // Every tile of the path counts, the first included, and each matching entry of rangeBonus
    // adds its share. With a viewDistance of 2.5 and two collectibles worth 1 each, currentRange()
    // becomes 4.5.
    for (FieldElement* tile : path) {
        Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
        if (!collectible) continue;
        for (const RangeBonus& bonus : rangeBonus)
            if (bonus.collectibleType == collectible->type) selectionViewBonus += bonus.rangeBonus;
    }
    // Must follow the loop, since the redraw reads the finished sum through currentRange(). The
    // area is previewed from the tile where the path ends.
    SetPositionAndUpdate(path.back());
}

void CharacterVision::SetPositionAndUpdate(FieldElement* tile) {
    if (!tile) return;
    transform().SetPosition(tile->transform().position() + positionOffset);
    ShowVisibleArea(tile, currentRange());
}

// ---------------------------------------------------------------------------------------------------
// Shown or hidden.

void CharacterVision::PlaceOn(FieldElement* tile) {
    // A null tile leaves the area where it stands.
    if (tile) transform().SetPosition(tile->transform().position() + positionOffset);
}

void CharacterVision::Activate() {
    if (isActive()) return;
    if (!gameObject()->activeInHierarchy()) {
        // No routine runs on a hidden object: show the area at once without the fade.
        active = true;
        FieldElement* own =
            characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr;
        PlaceOn(own);
        ShowVisibleArea(own, currentRange());
        SetRenderersEnabled(true);
        // The far end of the ramp is the look a finished fade-in leaves, and no transition will
        // run here to reach it.
        SetMeshTint(colorActivateGradient.Evaluate(1.0f));
        SetQuadTint(forceKeepActive ? staticMeshColorLocked : staticMeshColor);
        return;
    }
    StartRoutine(ActivateWithYield(false, false), "ActivateWithYield");
}

engine::Routine CharacterVision::ActivateWithYield(bool doYield, bool forceActivate) {
    // forceActivate lets an area that is already shown play its entrance again, which
    // ForceKeepActiveOnAndYield relies on.
    if (isActive() && !forceActivate) co_return;
    // Set before the transition begins, because the drop loop in ActivateTransition runs only
    // while isActive() holds.
    active = true;
    FieldElement* own = characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr;
    PlaceOn(own);
    ShowVisibleArea(own, currentRange());
    SetRenderersEnabled(true);
    // With doYield the caller resumes once the area has landed; without it the transition runs as
    // a routine of its own and this one ends.
    if (doYield)
        co_await ActivateTransition();
    else
        StartRoutine(ActivateTransition(), "ActivateTransition");
}

engine::Routine CharacterVision::ActivateTransition() {
    // The area waits a moment one unit above its place, then drops in and fades in over half a second.
    const engine::Vec3 lift(0.0f, kActivationDrop, 0.0f);
    fadeInProgress = 0.0f;
    // `shown` holds the position this routine last wrote. Comparing it with the actual position
    // later tells whether something else has moved the area.
    engine::Vec3 shown = transform().position() + lift;
    transform().SetPosition(shown);
    SetMeshTint(colorActivateGradient.Evaluate(0.0f));
    SetQuadTint(staticMeshColorClear);
    float remainingDelay = kActivationDelay;
    while (remainingDelay > 0.0f) {
        remainingDelay -= static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    float progress = 0.0f;
    float drop = kActivationDrop;
    while (progress < 1.0f && isActive()) {
        // Where the area belongs now: a path may have moved it meanwhile, without the lift.
        const engine::Vec3 at = transform().position();
        // Worked example: a resting height of 0.05 is lifted to 1.05. Untouched, the position
        // equals `shown`, and taking off the drop of 1 gives 0.05 again. If PlaceOn or
        // SetPositionAndUpdate has moved the area meanwhile, its position is already a resting
        // place and is used as it is.
        const engine::Vec3 rest = at == shown ? at - engine::Vec3(0.0f, drop, 0.0f) : at;
        progress =
            std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) * kFadeInSpeed, 0.0f, 1.0f);
        fadeInProgress = progress;
        SetMeshTint(colorActivateGradient.Evaluate(progress));
        // The pin is read anew each frame, so pinning during the fade switches the quad to the
        // locked colours at the next step.
        SetQuadTint(forceKeepActive
                        ? engine::Color::Lerp(staticMeshColorLockedClear, staticMeshColorLocked, progress)
                        : engine::Color::Lerp(staticMeshColorClear, staticMeshColor, progress));
        // Ease-out circular: fast at first, settling gently.
        const float eased = std::sqrt(1.0f - (progress - 1.0f) * (progress - 1.0f));
        // Halfway, at progress 0.5, eased is about 0.87, so only 0.13 of the drop is left; at
        // progress 1 it is exactly 0 and the area rests in its place.
        drop = kActivationDrop * (1.0f - eased);
        shown = rest + engine::Vec3(0.0f, drop, 0.0f);
        transform().SetPosition(shown);
        co_await engine::NextFrame{};
    }
    // Hidden before it landed: it rests in its place for the next time.
    if (transform().position() == shown) transform().SetPosition(shown - engine::Vec3(0.0f, drop, 0.0f));
}

void CharacterVision::Deactivate(float delay, bool resetViewDistanceOnComplete) {
    // A pinned area ignores requests to hide. ForceKeepActive(false) therefore clears the flag
    // before it calls this method.
    if (forceKeepActive) return;
    // The state changes at once, ahead of the visible fade: isActive() is false while the area
    // fades out, which ends a drop still in progress and lets Activate start again.
    active = false;
    // A hidden object gets no fade, so the closing steps of DeactivateTransition are done
    // directly.
    if (!gameObject()->activeInHierarchy()) {
        if (resetViewDistanceOnComplete) ResetViewDistance();
        SetRenderersEnabled(false);
        return;
    }
    StartRoutine(DeactivateTransition(delay, resetViewDistanceOnComplete), "DeactivateTransition");
}

engine::Routine CharacterVision::DeactivateTransition(float delay, bool resetViewDistanceOnComplete) {
    float remaining = delay;
    // This loop and the next both stop as soon as the area is active again, so a new activation
    // cuts a pending hide short.
    while (remaining > 0.0f && !isActive()) {
        co_await engine::NextFrame{};
        remaining -= static_cast<float>(engine::Time::deltaTime());
    }
    float progress = 0.0f;
    while (progress < 1.0f && !isActive()) {
        co_await engine::NextFrame{};
        // At a speed of 2 per second the fade-out takes half a second; the tint runs the
        // activation ramp backwards.
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kFadeOutSpeed);
        SetMeshTint(colorActivateGradient.Evaluate(1.0f - progress));
        SetQuadTint(engine::Color::Lerp(staticMeshColor, staticMeshColorClear, progress));
    }
    if (resetViewDistanceOnComplete) ResetViewDistance();
    // Tested again because the area may have been activated during the fade, and its renderers
    // must then stay on.
    if (!isActive()) SetRenderersEnabled(false);
    // Returns without effect while the area is hidden. If it was shown again, it is redrawn on the
    // owner's tile with the reach as it is after any reset above.
    ResetPositionToCharacter();
}

void CharacterVision::ActivateThenDeactivate(float deactivateAfterSeconds) {
    StartRoutine(ActivateThenDeactivateRoutine(deactivateAfterSeconds), "ActivateThenDeactivate");
}

engine::Routine CharacterVision::ActivateThenDeactivateRoutine(float deactivateAfterSeconds) {
    // Waiting for the transition makes the seconds count from the landing. For an area already
    // shown it returns at once and the count starts right away.
    co_await ActivateWithYield(true, false);
    co_await engine::WaitSeconds{deactivateAfterSeconds};
    Deactivate(0.1f, false);
}

void CharacterVision::ForceKeepActive(bool doKeepActive) {
    if (doKeepActive) {
        // Set before anything is drawn, since the colour getters and the fade-in choose the locked
        // palette by this flag.
        forceKeepActive = true;
        ApplyPinnedLook(true);
        SetQuadTint(staticMeshColorLocked);
        // Activate does nothing for a shown area, so that case is redrawn directly.
        if (isActive()) {
            ShowVisibleArea(
                characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr,
                currentRange());
        } else {
            Activate();
        }
        return;
    }
    forceKeepActive = false;
    ApplyPinnedLook(false);
    if (isActive()) Deactivate(0.1f, false);
}

engine::Routine CharacterVision::ForceKeepActiveOnAndYield() {
    // The wait below spans many frames, so `self` is tested before any member is used again.
    engine::Ref<CharacterVision> self(this);
    forceKeepActive = true;
    ApplyPinnedLook(true);
    co_await ActivateWithYield(true, true);
    if (self) StartRoutine(FlashOpaque(), "FlashOpaque");
}

void CharacterVision::ResetPositionToCharacter() {
    // A hidden area needs no update here, as activation places and draws it afresh.
    if (!isActive()) return;
    FieldElement* own = characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr;
    PlaceOn(own);
    ShowVisibleArea(own, currentRange());
}

VQZ_COMPONENT(CharacterVision, engine::Component) {
    VQZ_FIELDS(r, positionOffset, viewDistance, rangeBonus, disableVisuals, lockViewDistance,
               lockedViewDistance, forceKeepActive, meshReference, meshBorders, meshBordersPartial);
}

VQZ_COMPONENT(CharacterVisionStatic, CharacterVision) {}

}  // namespace game
