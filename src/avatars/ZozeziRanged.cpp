// ZozeziRanged: the shot along the facing, the turn to open ground and the hunt's presentation.
#include "avatars/ZozeziRanged.h"

#include <cmath>

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hud/UIPowerInfoSwipe.h"
#include "scene/FlashFXControl.h"

namespace game {

void ZozeziRanged::AttackInit(CharacterView*) {
    // The gun is fixed to the body: no turn toward a target, no reset of the walk flags.
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
}

void ZozeziRanged::RotateTowardsEmptyGrid(std::function<void()> finished) {
    StartRoutine(RotateTowardsEmptyGridRoutine(std::move(finished)), "RotateTowardsEmptyGrid");
}

engine::Routine ZozeziRanged::RotateTowardsEmptyGridRoutine(std::function<void()> finished) {
    return FaceLongestFreeLine(std::move(finished));
}

engine::Routine ZozeziRanged::ShowWasAttackedSpecialFX(Character* attackedByThis) {
    auto* logic = dynamic_cast<ZozeziRangedAdvancedStateControl*>(characterStateControl.get());
    const bool byAHero = attackedByThis &&
                         dynamic_cast<PlayerStateControl*>(attackedByThis->characterStateControl.get());
    if (!logic || logic->isHunting || !byAHero) co_return;
    engine::Ref<ZozeziRanged> self(this);
    engine::Ref<Character> attacker(attackedByThis);
    engine::Ref<ZozeziRangedAdvancedStateControl> hunter(logic);
    logic->SetHuntingTrue();

    // The attack's damage lands meanwhile; half a second at most.
    const int healthBefore = logic->currHealth;
    float waited = 0.0f;
    while (hunter && hunter->currHealth == healthBefore && waited < 0.5f) {
        co_await engine::NextFrame{};
        waited += static_cast<float>(engine::Time::deltaTime());
    }
    if (!self || !hunter || !hunter->IsAlive()) co_return;

    if (huntingEffectTrigger) huntingEffectTrigger->Activate();
    engine::Audio::PlaySound("Lasbot Hunting");
    engine::Ref<FlashFXControl> flash(FlashFXControl::instance());
    if (flash)
        flash->FadeToColor(huntFlashColor, 0.1f, FlashFXControl::ColorBehaviour::Multiply,
                           FlashFXControl::RenderBehaviour::LightmappedGeo, true);
    if (!flashing) StartRoutine(FlashMaterial(), "FlashMaterial");
    // From here the tint is locked: it is handed back even when the zozezi goes meanwhile.
    co_await engine::WaitSeconds{0.5f};
    if (EnvironmentEffects* environment = EnvironmentEffects::instance(); environment && attacker)
        environment->ShowTargetFXOnCharacter(attacker.get());
    co_await engine::WaitSeconds{0.5f};
    if (self) engine::Audio::PlaySound("Zozezi2TakeDamage");  // a second after the hunting cry
    co_await engine::WaitSeconds{0.5f};
    if (UIPowerInfoSwipe* caption = UIPowerInfoSwipe::instance(); caption && self)
        caption->ActivateOnCharacter(this, engine::Localization::Get("Combat/Hunting"), false);
    co_await engine::WaitSeconds{2.0f};
    if (flash) flash->ResetColor(0.5f);
}

void ZozeziRanged::ShowHuntingFXLightWeight() {
    StartRoutine(ShowHuntingFXLightWeightRoutine(), "ShowHuntingFXLightWeight");
}

engine::Routine ZozeziRanged::ShowHuntingFXLightWeightRoutine() {
    engine::Ref<ZozeziRanged> self(this);
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic || !logic->IsAlive()) co_return;
    if (UIPowerInfoSwipe* caption = UIPowerInfoSwipe::instance())
        caption->ActivateOnCharacter(this, engine::Localization::Get("Combat/Hunting"), false);
    if (!flashing) StartRoutine(FlashMaterial(), "FlashMaterial");
}

engine::Routine ZozeziRanged::FlashMaterial() {
    engine::Ref<ZozeziRanged> self(this);
    flashing = true;
    // Our bodies carry their colour in the material rather than in a texture, so the flash keeps the
    // colour and pulses only its alpha.
    engine::Material* body = mainMesh ? mainMesh->material() : nullptr;
    const engine::Color own = body ? body->color() : engine::Color{1, 1, 1, 1};
    float wave = 0.0f;
    while (self && gameObject()->activeInHierarchy()) {
        wave = std::fmod(wave + static_cast<float>(engine::Time::deltaTime()) * 2.0f, 1.0f);
        if (engine::MeshRenderer* mesh = mainMesh.get())
            if (engine::Material* m = mesh->material())
                m->SetColor(engine::Color{own.r, own.g, own.b, (wave + 1.0f) * 0.5f});
        co_await engine::NextFrame{};
    }
    if (self) flashing = false;
}

}  // namespace game

using game::ZozeziRanged;

VQZ_COMPONENT(ZozeziRanged, game::Enemy) {
    VQZ_FIELDS(r, mainMesh, huntingEffectTrigger, huntFlashColor);
}
