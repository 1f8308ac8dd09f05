// PlayerSeven: the head's three looks and the blends between them, and the leech beam.
#include "avatars/PlayerSeven.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// The renderer's own copy of its material, shared with it for as long as either lives.
std::shared_ptr<engine::Material> MaterialOf(engine::Renderer* r, size_t index) {
    if (!r) return nullptr;
    // Must come before the list is read: it gives this renderer its own instances, so changing the
    // head's values leaves other users of the same material alone.
    r->instanceMaterials();
    // A mesh with fewer materials than expected yields null, and the code that uses these
    // materials tests for that.
    return index < r->materials.size() ? r->materials[index] : nullptr;
}

// A missing material reads as 0, and TintOf below gives white, so a blend can run with parts of
// the head absent.
float FloatOf(const std::shared_ptr<engine::Material>& m, const char* property) {
    return m ? m->GetFloat(property) : 0.0f;
}

Color TintOf(const std::shared_ptr<engine::Material>& m) {
    return m ? m->GetColor("_TintColor") : Color::white();
}
}  // namespace

void PlayerSeven::Init(CharacterStateControl* controlRef) {
    Player::Init(controlRef);
    headParticles0Mat = MaterialOf(headParticles0.get(), 0);
    headParticles1Mat = MaterialOf(headParticles1.get(), 0);
    // The hair mesh carries two materials and both are blended in step. They are fetched once
    // here, after the base Init, and reused by every later blend.
    headMaterial0 = MaterialOf(hairMesh.get(), 0);
    headMaterial1 = MaterialOf(hairMesh.get(), 1);
    if (leechLineRenderer) leechLineRenderer->SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// Head

void PlayerSeven::SetHeadState(HeadState state, float delay) {
    // Asking for the current state does nothing at all, not even with another delay. Victory and
    // Killed have to work around this.
    if (state == headState) return;
    // Changed at once, before the delay runs. This is also what stops an older blend, which
    // compares the state it began with against this one each frame.
    headState = state;
    // An inactive avatar records the state but starts no blend, so its materials keep their former
    // look.
    if (!gameObject()->activeInHierarchy()) return;
    switch (state) {
        // Blue is the resting look and asks for no return. Orange and clear blend in over 0.2 s,
        // then ask for blue with 1.5 s or 0.75 s of delay.
        case HeadState::Blue:
            StartRoutine(SwitchStateMaterials(delay, 1, 0, 1.0f, headParticle0MatColorBlue,
                                              headParticle1MatColorBlue, false, 0),
                         "SwitchStateMaterials");
            break;
        case HeadState::Orange:
            StartRoutine(SwitchStateMaterials(delay, 1, 1, 0.2f, headParticle0MatColorFire,
                                              headParticle1MatColorFire, true, 1.5f),
                         "SwitchStateMaterials");
            break;
        case HeadState::Clear:
            StartRoutine(SwitchStateMaterials(delay, 0, 0, 0.2f, headParticle0MatColorClear,
                                              headParticle1MatColorClear, true, 0.75f),
                         "SwitchStateMaterials");
            break;
    }
}

// Waits out the delay, blends hair and particles to the targets, then may hand over to blue. An
// orange flare takes 0.2 s to rise, holds for 1.5 s and fades over 1 s, 2.7 s after its own delay.
engine::Routine PlayerSeven::SwitchStateMaterials(float delay, float targetAlpha, float targetFire,
                                                  float speedInSeconds, Color targetP0, Color targetP1,
                                                  bool resetOnComplete, float resetDelay) {
    engine::Ref<PlayerSeven> self(this);
    const HeadState own = headState;
    while (delay > 0.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        delay -= engine::Time::deltaSeconds();
    }
    float lerp = 0.0f;
    const float rate = speedInSeconds > 0.0f ? 1.0f / speedInSeconds : 1e6f;
    // Start values are read after the delay, so the blend sets out from what the head shows at
    // that moment and does not jump.
    float fire0 = FloatOf(headMaterial0, "_FireBlend"), fire1 = FloatOf(headMaterial1, "_FireBlend");
    float alpha0 = FloatOf(headMaterial0, "_AlphaBlend"), alpha1 = FloatOf(headMaterial1, "_AlphaBlend");
    Color start0 = TintOf(headParticles0Mat), start1 = TintOf(headParticles1Mat);
    // Tested again after the delay: if a hit or another state came in meanwhile, the burst stays
    // out and the loop below is skipped too.
    if (headState == own && own == HeadState::Orange && headFlameBurst) headFlameBurst->Play();
    while (self && lerp < 1.0f && headState == own) {
        float dt = engine::Time::deltaSeconds();
        lerp = std::clamp(lerp + dt * rate, 0.0f, 1.0f);
        // Fire and alpha move by a fixed step, the tints by the share of time passed. At 0.2 s the
        // rate is 5, so a frame of 0.05 s moves each by 0.25; a value already near its target
        // arrives early and stays there.
        float step = dt * rate;
        fire0 = engine::Mathf::MoveTowards(fire0, targetFire, step);
        fire1 = engine::Mathf::MoveTowards(fire1, targetFire, step);
        alpha0 = engine::Mathf::MoveTowards(alpha0, targetAlpha, step);
        alpha1 = engine::Mathf::MoveTowards(alpha1, targetAlpha, step);
        if (headMaterial0) {
            headMaterial0->SetFloat("_FireBlend", fire0);
            headMaterial0->SetFloat("_AlphaBlend", alpha0);
        }
        if (headMaterial1) {
            headMaterial1->SetFloat("_FireBlend", fire1);
            headMaterial1->SetFloat("_AlphaBlend", alpha1);
        }
        if (headParticles0Mat) headParticles0Mat->SetColor("_TintColor", Color::Lerp(start0, targetP0, lerp));
        if (headParticles1Mat) headParticles1Mat->SetColor("_TintColor", Color::Lerp(start1, targetP1, lerp));
        co_await engine::NextFrame{};
    }
    // Only a blend that still owns the head sends it back. headState turns blue here while the old
    // look holds for resetDelay, so a new attack in that time counts as a change and flares again.
    if (self && headState == own && resetOnComplete) SetHeadState(HeadState::Blue, resetDelay);
}

// ---------------------------------------------------------------------------------------------------
// Moments

void PlayerSeven::Spawn(Callback callback) {
    Player::Spawn(std::move(callback));
    // Changes nothing if the state is blue already. The particles are started separately because
    // SetHeadState only tints them.
    SetHeadState(HeadState::Blue, 0.0f);
    if (headParticles0) headParticles0->Play();
    if (headParticles1) headParticles1->Play();
}

void PlayerSeven::AttackInit(CharacterView* attackThisCharacter) {
    Player::AttackInit(attackThisCharacter);
    CharacterStateControl* logic = characterStateControl.get();
    // The flare waits for the weapon's impact delay, so that it rises with the hit and not with
    // the start of the swing. Without a weapon it starts at once.
    float impact = logic && logic->weapon ? logic->weapon->weaponImpactDelay : 0.0f;
    SetHeadState(HeadState::Orange, impact);
}

engine::Routine PlayerSeven::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    // Set before the base call and at the call itself, so the head goes dim even before the
    // returned routine is awaited.
    SetHeadState(HeadState::Clear, 0.0f);
    return Player::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

engine::Routine PlayerSeven::Victory(bool brutal, CharacterView* characterKilled) {
    if (brutal) {
        // Through blue at once, so the flare plays again a second later even when it is still burning.
        SetHeadState(HeadState::Blue, 0.0f);
        // Without the step through blue, SetHeadState would return early here whenever the head is
        // still orange.
        SetHeadState(HeadState::Orange, 1.0f);
    }
    return Player::Victory(brutal, characterKilled);
}

void PlayerSeven::Killed(Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    // The base call may end the avatar's life as an object, so it is checked before the head is
    // touched.
    engine::Ref<PlayerSeven> self(this);
    Player::Killed(positionOfKiller, specialDeathType);
    if (!self) return;
    // Written directly instead of through SetHeadState, whose clear look would ask for blue again
    // after 0.75 s. The blend started below takes alpha and fire to 0 in 0.1 s and asks for no
    // return.
    headState = HeadState::Clear;
    if (headParticles0) headParticles0->Stop();
    if (headParticles1) headParticles1->Stop();
    if (gameObject()->activeInHierarchy())
        StartRoutine(SwitchStateMaterials(0, 0, 0, 0.1f, headParticle0MatColorBlue, headParticle1MatColorBlue,
                                          false, 0),
                     "SwitchStateMaterials");
}

// ---------------------------------------------------------------------------------------------------
// Leech beam

engine::Routine PlayerSeven::ShowLeechFX(CharacterView* targetCharacter, float timeToShowFX) {
    engine::Ref<PlayerSeven> self(this);
    engine::Ref<CharacterView> target(targetCharacter);
    // Made on first use when the template supplies no line, as a child of the avatar, and kept for
    // later beams.
    if (!leechLineRenderer) {
        engine::SceneObject* holder = engine::SceneObject::Create("LeechBeam", gameObject());
        leechLineRenderer = holder->AddComponent<engine::LineRenderer>();
        leechLineRenderer->startWidth = 0.08f;
        leechLineRenderer->endWidth = 0.2f;
    }
    engine::Audio::PlaySound("LeechAttackShort");
    if (leechLineStart) leechLineStart->Activate();
    if (leechLineEnd) leechLineEnd->Activate();
    engine::LineRenderer* line = leechLineRenderer.get();
    // Both switches are needed: Init turns off only the component, while the object holding it may
    // be inactive as well.
    line->gameObject()->SetActive(true);
    line->SetEnabled(true);
    float timer = 0.0f;
    const float rate = timeToShowFX > 0.0f ? 1.0f / timeToShowFX : 1e6f;
    Vec2 offset{0, 0}, scale{1, 1};
    while (self && timer < 1.0f) {
        // Fetched anew each frame, as the renderer can vanish during a wait; the beam then runs
        // out its time undrawn.
        if ((line = leechLineRenderer.get())) {
            // The line runs from the target to this figure, thin end at the target when the line
            // was made here. If the target is gone or null, the line's own position stands in.
            Vec3 from = target ? target->preferredAttackTransform().position() : line->transform().position();
            Vec3 to = preferredAttackTransform().position();
            // The two effects sit the other way round from the line: the end effect at the target,
            // the start effect at this figure.
            if (leechLineEnd) leechLineEnd->transform().SetPosition(from);
            if (leechLineStart) leechLineStart->transform().SetPosition(to);
            line->SetPositions({from, to});
            if (engine::Material* m = line->material()) {
                m->SetTextureOffset("_MainTex", offset);
                m->SetTextureScale("_MainTex", scale);
                m->SetColor(leechLineRendererGradient.Evaluate(timer));
            }
        }
        // Computed after drawing, so the first frame shows offset 0 and scale 1 and the texture
        // trails the colour by a frame. At timer 0.5 the offset is 2.5 and the scale 0.55.
        offset = Vec2::Lerp(Vec2{0, 0}, Vec2{5, 0}, timer);
        scale = Vec2::Lerp(Vec2{1, 1}, Vec2{0.1f, 1}, timer);
        timer = std::clamp(timer + engine::Time::deltaSeconds() * rate, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // Each part is tested on its own, since the template may leave out either effect and the line
    // may have gone meanwhile.
    if (leechLineRenderer) leechLineRenderer->SetEnabled(false);
    if (leechLineStart) leechLineStart->Deactivate();
    if (leechLineEnd) leechLineEnd->Deactivate();
}

}  // namespace game

using game::PlayerSeven;

// Lists the fields a template can fill. The head materials are not among them, because Init takes
// them from the renderers named here.
VQZ_COMPONENT(PlayerSeven, game::Player) {
    VQZ_FIELDS(r, hairMesh, headParticles0, headParticles1, headFlameBurst, headParticle0MatColorBlue,
               headParticle0MatColorFire, headParticle0MatColorClear, headParticle1MatColorBlue,
               headParticle1MatColorFire, headParticle1MatColorClear, leechLineStart, leechLineEnd,
               leechLineRenderer, leechLineRendererGradient, weaponAttachmentPointHead);
}
