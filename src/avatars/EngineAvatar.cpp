// EngineAvatar and Generator: the tinted arrival and departure, the scan, the damage reaction, the three
// shots, and the generator's damage bands.
#include "avatars/EngineAvatar.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/Renderer.h"
#include "scene/FlashFXControl.h"

namespace game {

using engine::Vec3;

namespace {
void Fire(TriggerStandard* fx) {
    if (fx) fx->Activate();
}
// Deactivates an effect if it is running, so callers can stop every effect without knowing which
// one was started.
void Stop(TriggerStandard* fx) {
    if (fx && fx->isActivated) fx->Deactivate();
}
}  // namespace

// The list is cleared first so that a second Init does not add the same renderers twice. Without a
// renderRoot it stays empty, and SetRenderState then records the flag alone.
void EngineAvatar::Init(CharacterStateControl* controlRef) {
    Enemy::Init(controlRef);
    renders.clear();
    if (engine::SceneObject* root = renderRoot.get())
        for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true))
            renders.emplace_back(r);
}

void EngineAvatar::SetRenderState(bool on) {
    shown = on;
    for (const auto& r : renders)
        if (r) r->SetEnabled(on);
}

// Levels up to 1 give the small trigger, 2 and 3 the medium, 4 and above the large. The result can
// be null; Fire accepts that.
TriggerStandard* EngineAvatar::WeaponTriggerForLevel(int weaponLevel) const {
    if (weaponLevel <= 1) return weaponTriggerSmall.get();
    if (weaponLevel > 3) return weaponTriggerLarge.get();
    return weaponTriggerMed.get();
}

void EngineAvatar::FireWeaponFX(int weaponLevel) {
    Fire(WeaponTriggerForLevel(weaponLevel));
}

// Goes through all three triggers because the level last fired is not remembered.
void EngineAvatar::StopWeaponFX() {
    for (TriggerStandard* fx : {weaponTriggerSmall.get(), weaponTriggerMed.get(), weaponTriggerLarge.get()})
        Stop(fx);
}

// Starts the scan effect and finishes at once; the path is not used here.
engine::Routine EngineAvatar::MovementBegin(std::vector<engine::Ref<FieldElement>>) {
    Fire(scanFX.get());
    co_return;
}

engine::Routine EngineAvatar::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    if (rotateTowardsDamageDealer) {
        // The height difference is dropped so the body turns without tilting. A dealer at the same
        // ground position gives no direction, and the facing is left alone.
        Vec3 d = damageDealerPosition - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f)
            SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
    }
    PlayStateFromStart("Damaged");
    SFX(eSFX::TAKE_DAMAGE);
    Fire(damageFX.get());
    co_await engine::WaitSeconds{0.2f};
}

// Starts the fade to the tint. Both the spawn and the despawn routine call it, and each later
// fades back with ResetColor over the same time.
void EngineAvatar::TintScreen() {
    if (FlashFXControl* flash = FlashFXControl::instance())
        flash->FadeToColor(spawnFadeColor, kTintSeconds, FlashFXControl::ColorBehaviour::Multiply,
                           FlashFXControl::RenderBehaviour::LightmappedGeo, true);
}

// A full arrival waits 1.5 s for the banner, 1 s for the spawn and 1.5 s for the scan, 4 s in all;
// a quick one waits the 1 s of the spawn. The callback runs last, after the tint has begun to fade
// back.
engine::Routine EngineAvatar::SpawnRoutine(Callback callback) {
    engine::Ref<EngineAvatar> self(this);
    // The arrival plays once per avatar. A repeated call still runs the callback, so whoever waits
    // for it can go on.
    if (hasAlreadyPlayedSpawnAnims) {
        if (callback) callback();
        co_return;
    }
    SetDamageFX(false);
    // Hidden before the move to the tile, so the jump is not seen; the renderers come back on with
    // the spawn effect.
    SetRenderState(false);
    hasAlreadyPlayedSpawnAnims = true;
    SFX(eSFX::SPAWN);
    transform().SetPosition(CurrentTilePosition());
    TintScreen();

    if (!quickSpawn) {
        if (CharacterStateControl* logic = characterStateControl.get())
            logic->ShowBanner(engine::Localization::Get("Combat/AnomalyDetected"), false);
        co_await engine::WaitSeconds{kBannerSeconds};
        if (!self) co_return;
    }

    Fire(spawnFX.get());
    PlayStateFromStart("Spawn");
    SetRenderState(true);
    // The facing is worked out from the avatar's position toward the world origin, and is applied
    // at once rather than turned into.
    SetRotationFromLookDirection(CreateDirectionVectorRightAngles(transform().position(), Vec3::zero()),
                                 true);
    co_await engine::WaitSeconds{kSpawnSeconds};
    if (!self) co_return;

    Fire(scanFX.get());
    if (!quickSpawn) {
        co_await engine::WaitSeconds{kScanSeconds};
        if (!self) co_return;
    }

    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(kTintSeconds);
    playSpawnSFXOnly = false;
    if (callback) callback();
}

// The renderers go off as the effect fires, so the wait and the base routine run with the body
// already hidden. The object is deactivated last, because the base routine still has to run on it.
engine::Routine EngineAvatar::DeSpawnRoutine(Callback callback) {
    engine::Ref<EngineAvatar> self(this);
    TintScreen();
    Fire(spawnFX.get());
    SetRenderState(false);
    co_await engine::WaitSeconds{kDespawnHiddenSeconds};
    if (!self) co_return;
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(kTintSeconds);
    co_await Enemy::DeSpawnRoutine(std::move(callback));
    // The base routine waits and is handed the callback, so the avatar may be gone by the time it
    // returns.
    if (!self) co_return;
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------------

engine::Routine Generator::Damaged(Vec3, bool) {
    // A positive maximum also proves that logic is not null, which is why it is used below without
    // another test.
    CharacterStateControl* logic = characterStateControl.get();
    const int maximum = logic ? logic->currMaxHealth() : 0;
    // Without a maximum there is no share of health to show.
    if (maximum <= 0) co_return;
    // Cast to float before dividing, since whole numbers would give 0 for any partial health. With
    // the default limits 50 of 100 gives 0.5 and the light effect, 30 of 100 the heavy one.
    const float f = static_cast<float>(logic->currHealth) / static_cast<float>(maximum);
    // The heavy limit is tested first: a share below it is also below the light limit and would
    // otherwise stop at the light effect.
    if (f <= heavyDamageScalar) {
        Fire(damageFXHeavy.get());
        Stop(damageFXLight.get());
    } else if (f <= lightDamageScalar) {
        Fire(damageFXLight.get());
    } else {
        Stop(damageFXLight.get());
        Stop(damageFXHeavy.get());
    }
    co_return;
}

}  // namespace game

using game::EngineAvatar;
using game::Generator;

// The renders list is not among the fields, since Init fills it from renderRoot.
VQZ_COMPONENT(EngineAvatar, game::Enemy) {
    VQZ_FIELDS(r, weaponTriggerSmall, weaponTriggerMed, weaponTriggerLarge, renderRoot, spawnFadeColor,
               spawnFX, scanFX, quickSpawn);
}
VQZ_COMPONENT(Generator, game::Enemy) {
    VQZ_FIELDS(r, damageFXLight, damageFXHeavy, lightDamageScalar, heavyDamageScalar);
}
