// ZombieLeech: the leech's rise, drain beams, flash on a hit and plain death.
#include "avatars/ZombieLeech.h"

#include <algorithm>

#include "avatars/LeechBeam.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/LineRenderer.h"
#include "hud/UIPowerInfoSwipe.h"
#include "scene/FlashFXControl.h"
#include "scene/effects/ZombieLeechMaterial.h"

namespace game {

using engine::Vec3;

// Runs a leech's rise from the floor, its drain on several targets at once, and its answers to a
// hit and to death. Init takes the first line of the pool as the pattern that LeechTargets copies
// until there is a line for each target. LeechTargets keeps a fixed order: screen tint, caption,
// impacts and beams, then damage and clean-up. This flag is static and so shared by all leeches;
// Init clears it only with no session or at round count zero, so a leech arriving later does not
// bring the caption back.
bool ZombieLeech::displayedUIInfo = false;

void ZombieLeech::Init(CharacterStateControl* controlRef) {
    StunBlendEnemy::Init(controlRef);
    // Only the first entry is looked at: if it is null there is no pattern to copy, even when
    // later entries hold lines.
    lineRenderer = lineFXPool.empty() ? engine::Ref<engine::LineRenderer>() : lineFXPool.front();
    if (!lineRenderer)
        engine::Log::Error(
            "{}: the leech's template gives no beam in lineFXPool; its drains will show no beams.",
            gameObject()->name);
    for (const auto& line : lineFXPool)
        if (line) line->SetEnabled(false);
    if (LevelSession* session = LevelSession::instance(); !session || session->roundCount == 0)
        displayedUIInfo = false;
}

engine::Routine ZombieLeech::SpawnRoutine(Callback callback) {
    engine::Ref<ZombieLeech> self(this);
    engine::Transform* node = scaleNode ? &scaleNode->transform() : nullptr;
    // The full scale is read before the loop flattens the node, as it is the value the rise must
    // end on.
    const Vec3 endScale = node ? node->localScale() : Vec3::one();
    const Vec3 startScale{endScale.x, 0.0f, endScale.z};
    PlayStateFromStart("Spawn");
    if (spawnFX) spawnFX->Activate();
    SFX(eSFX::SPAWN);
    SetRotationFromLookDirection(
        CreateDirectionVectorRightAngles(CurrentTilePosition(), Vec3{2.0f, 0.0f, -2.0f}), true);
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        // Progress runs from 0 to 1 over 0.5 s: a frame of 0.05 s adds 0.1, and at 0.5 the node
        // sits at height -0.5 with half its height scale. The clamp makes the last step exactly 1,
        // so the rise ends at full size however long the frame was.
        lerp = std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) / kRiseSeconds, 0.0f, 1.0f);
        if (node) {
            node->SetLocalPosition(Vec3{0.0f, -1.0f + lerp, 0.0f});
            node->SetLocalScale(startScale + (endScale - startScale) * lerp);
        }
        // The last step does not wait, so the callback runs in the same frame in which full size
        // is reached.
        if (lerp < 1.0f) {
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
    }
    if (callback) callback();
}

engine::Routine ZombieLeech::LeechTargets(std::vector<engine::Ref<CharacterStateControl>> targets,
                                          int damage) {
    engine::Ref<ZombieLeech> self(this);
    if (FlashFXControl* flash = FlashFXControl::instance())
        flash->FadeToColor(leechedFlashFXColor, 0.5f, FlashFXControl::ColorBehaviour::Multiply,
                           FlashFXControl::RenderBehaviour::LightmappedGeo, true);
    // Only a drain that finds the flag clear goes through the caption and its two one-second
    // waits; later ones go straight to the beams.
    if (!displayedUIInfo) {
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        displayedUIInfo = true;
        if (UIPowerInfoSwipe* caption = UIPowerInfoSwipe::instance()) {
            caption->ActivateOnCharacter(this, engine::Localization::Get("Combat/Leech"), false);
            // Unscaled time keeps the ten-second limit running even while game time is slowed or
            // stopped.
            const double giveUpAt = engine::Time::unscaledTime() + kCaptionWaitSeconds;
            while (caption && caption->isActivated && engine::Time::unscaledTime() < giveUpAt) {
                co_await engine::NextFrame{};
                if (!self) co_return;
            }
        }
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
    }

    TriggerStandard* ownImpact = impactFXPool ? impactFXPool->GetTrigger() : nullptr;
    // The effects are used again after many frames, so they are held by references that can be
    // tested, not by bare pointers.
    engine::Ref<TriggerStandard> ownImpactRef(ownImpact);
    if (ownImpact) ownImpact->Activate();
    std::vector<engine::Ref<TriggerStandard>> targetImpacts;
    for (size_t i = 0; i < targets.size(); ++i) {
        TriggerStandard* fx = impactFXPool ? impactFXPool->GetTrigger() : nullptr;
        if (fx) fx->Activate();
        // An entry is added even when no effect was given, so that index i here always belongs to
        // targets[i].
        targetImpacts.emplace_back(fx);
    }
    CrossFadeIfExists("Attack", 0.05f);
    SFX(eSFX::ATTACK);
    if (zombieLeechMaterial) zombieLeechMaterial->FadeUp(0.2f);

    if (lineRenderer) {
        // The pool only grows: one line and three targets add two copies, and a later drain of two
        // targets adds none and leaves the third line off.
        while (lineFXPool.size() < targets.size()) {
            engine::SceneObject* copy =
                engine::Instantiate(lineRenderer->gameObject(), lineRenderer->gameObject()->parent());
            lineFXPool.emplace_back(copy->GetComponent<engine::LineRenderer>());
        }
    }

    float timer = 0.0f;
    LeechBeamScroll scroll;
    while (timer < 1.0f) {
        const Vec3 from = preferredAttackTransform().position();
        if (ownImpactRef) ownImpactRef->transform().SetPosition(from);
        for (size_t i = 0; i < lineFXPool.size(); ++i) {
            engine::LineRenderer* line = lineFXPool[i].get();
            if (!line) continue;
            // The pool can be longer than the target list, so the index is checked before the
            // read. A spare line, or one whose target or view has gone, is switched off while the
            // others go on.
            CharacterStateControl* target = i < targets.size() ? targets[i].get() : nullptr;
            CharacterView* view = target ? target->characterModelRef.get() : nullptr;
            if (!view) {
                line->SetEnabled(false);
                continue;
            }
            const Vec3 to = view->preferredAttackTransform().position();
            // The index is in range here: a view was found, so i is below targets.size(), which is
            // also the size of targetImpacts.
            if (targetImpacts[i]) targetImpacts[i]->transform().SetPosition(to);
            line->SetEnabled(true);
            scroll.Draw(*line, from, to, lineRendererGradient, timer);
        }
        scroll.Advance(timer);
        // The timer is a fraction of the 2.5 s, not seconds: a frame of 0.05 s adds 0.02, giving
        // about fifty frames.
        timer = std::clamp(timer + static_cast<float>(engine::Time::deltaTime()) / kBeamSeconds, 0.0f, 1.0f);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }

    const Vec3 leechPosition = transform().position();
    // Each damage routine is started on its target and not awaited, so the hits land together and
    // the clean-up below goes ahead at once. Targets that vanished during the beams are skipped.
    for (const auto& target : targets)
        if (target) target->StartRoutine(target->ReceiveDamage(this, leechPosition, damage, DamageOptions{}));
    for (const auto& line : lineFXPool)
        if (line) line->SetEnabled(false);
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(1.0f);
    if (zombieLeechMaterial) zombieLeechMaterial->FadeDown(0.2f);
    if (ownImpactRef) ownImpactRef->Deactivate();
    for (const auto& fx : targetImpacts)
        if (fx) fx->Deactivate();
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine ZombieLeech::Damaged(Vec3, bool) {
    if (zombieLeechMaterial) zombieLeechMaterial->Flash(1.0f, 0.1f, 2.0f);
    PlayStateFromStart("Damaged");
    SFX(eSFX::TAKE_DAMAGE);
    if (damageFX) damageFX->Activate();
    // This makes the function a coroutine; it ends without any wait, so the reaction does not hold
    // up a caller.
    co_return;
}

void ZombieLeech::Killed(Vec3, SpecialDeathType) {
    SFX(eSFX::DEATH);  // before the hiding, which would silence it
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(ZombieLeech, game::StunBlendEnemy) {
    // lineRenderer is not listed, because Init derives it from lineFXPool.
    VQZ_FIELDS(r, impactFXPool, spawnFX, lineRendererGradient, lineFXPool, leechedFlashFXColor,
               zombieLeechMaterial);
}

}  // namespace game
