// ZombieDeathFX: the dissolve of the body and the fall of the bones.
#include "scene/effects/ZombieDeathFX.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

// Plays a death in two routines that run side by side. Awake records each bone's parent and local
// pose and hides it; Activate gathers the body's materials and starts ActivateRoutine, which
// dissolves them and starts ActivateSkeleton for the bones. The two meet at skeletonDone: the
// callback waits for both. Awake has to run before Activate, as without recorded bones the
// skeleton part ends at once.
void ZombieDeathFX::Awake() {
    skeletonObjects.clear();
    for (const auto& bone : skeletonBodies) {
        if (!bone) continue;
        engine::Transform& t = bone->transform();
        skeletonObjects.push_back(
            {bone, engine::Ref<engine::SceneObject>(t.parent() ? t.parent()->gameObject() : nullptr),
             t.localPosition(), t.localRotation(), t.localScale()});
        bone->gameObject()->SetActive(false);
    }
}

void ZombieDeathFX::Activate(std::function<void()> callback) {
    dissolving.clear();
    if (engine::SceneObject* body = zombieMesh.get()) {
        for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>(false)) {
            for (auto& m : r->materials) {
                if (swapMat) {
                    m = swapMat;
                } else if (m) {
                    // Each slot gets its own copy, so the fade does not change a material shared
                    // with other objects. With swapMat all slots share that one material.
                    m = std::make_shared<engine::Material>(*m);
                    m->shader = engine::ShaderKind::Transparent;
                }
                // Lists a material once however many slots use it: three slots holding swapMat
                // give one entry.
                if (m && std::find(dissolving.begin(), dissolving.end(), m) == dissolving.end())
                    dissolving.push_back(m);
            }
        }
    }
    if (shadow) shadow->SetActive(false);
    // On an inactive object no routine is started; the callback runs immediately and neither the
    // dissolve nor the bones are played.
    if (!gameObject()->activeInHierarchy()) {
        if (callback) callback();
        return;
    }
    StartRoutine(ActivateRoutine(std::move(callback)), "ActivateRoutine");
}

engine::Routine ZombieDeathFX::ActivateRoutine(std::function<void()> callback) {
    // The component can be destroyed while the routine is suspended, so self is tested after each
    // wait before members are touched.
    engine::Ref<ZombieDeathFX> self(this);
    engine::Audio::PlaySound("ExplosiveGore");
    StartRoutine(ActivateSkeleton(), "ActivateSkeleton");
    if (engine::Animator* a = animator.get()) {
        if (a->HasState(0, "LaserShot"))
            a->Play("LaserShot", 0, 0.0f);
        else
            a->SetEnabled(false);
    }
    if (particles) particles->Play();
    progress = 0.0f;
    for (;;) {
        // disolveSpeed is a duration: at 0.5 a frame of 0.02 s adds 0.04, about 25 frames in all.
        // The lower limit of 0.01 prevents division by zero.
        progress = std::clamp(
            progress + static_cast<float>(engine::Time::deltaTime()) / std::max(disolveSpeed, 0.01f), 0.0f,
            1.0f);
        for (const auto& m : dissolving) {
            m->SetFloat("_ClipThreshold", progress);
            engine::Color c = m->GetColor("_Color");
            c.a = 1.0f - progress;
            m->SetColor("_Color", c);
        }
        // Tested after the materials are written, so they do receive the final threshold of 1 and
        // alpha of 0.
        if (progress >= 1.0f) break;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (engine::SceneObject* body = zombieMesh.get())
        for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>(false))
            r->SetEnabled(false);
    // The callback may switch off the object that holds the effect, so it waits for the bones to be gone.
    while (!skeletonDone) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (callback) callback();
    // The callback may have destroyed this component, hence the further test.
    if (self) gameObject()->SetActive(false);
}

engine::Routine ZombieDeathFX::ActivateSkeleton() {
    engine::Ref<ZombieDeathFX> self(this);
    skeletonDone = false;
    if (skeletonObjects.empty()) {
        skeletonDone = true;
        co_return;
    }
    for (const SkeletonObjects& s : skeletonObjects) {
        if (!s.body) continue;
        s.body->gameObject()->SetActive(true);
        s.body->isKinematic = true;
        engine::Transform& t = s.body->transform();
        if (s.parent) t.SetParent(s.parent.get(), false);
        // The local pose is relative to the parent, so it is restored after the bone is back under
        // the recorded one.
        t.SetLocalPosition(s.localPos);
        t.SetLocalRotation(s.localRot);
        t.SetLocalScale(s.localScale);
    }
    // The bones hold their pose for 0.25 s, fall and lie under physics for 7 s, then are frozen
    // and shrink at 1.3333334 per second, about 0.75 s: roughly 8 s altogether.
    co_await engine::WaitSeconds{kBonesFallAfter};
    if (!self) co_return;
    for (const SkeletonObjects& s : skeletonObjects)
        if (s.body) s.body->isKinematic = false;
    co_await engine::WaitSeconds{kBonesLieFor};
    if (!self) co_return;
    for (const SkeletonObjects& s : skeletonObjects)
        if (s.body) s.body->isKinematic = true;
    float shrink = 0.0f;
    while (shrink < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        shrink =
            std::min(1.0f, shrink + static_cast<float>(engine::Time::deltaTime()) * kBonesShrinkPerSecond);
        // Scales from the recorded size, not the current one, so the steps don't compound: shrink
        // 0.25 gives 75% of the original.
        for (const SkeletonObjects& s : skeletonObjects)
            if (s.body) s.body->transform().SetLocalScale(s.localScale * (1.0f - shrink));
    }
    for (const SkeletonObjects& s : skeletonObjects)
        if (s.body) s.body->gameObject()->SetActive(false);
    // Releases ActivateRoutine, which polls this flag each frame.
    skeletonDone = true;
}

VQZ_COMPONENT(ZombieDeathFX, engine::Component) {
    VQZ_FIELDS(r, swapMat, animator, zombieMesh, particles, disolveSpeed, shadow, skeletonBodies);
}

}  // namespace game
