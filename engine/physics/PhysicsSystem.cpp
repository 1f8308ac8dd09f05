// The physics step: integrate loose bodies in sub-steps, hold distance constraints, push bodies out of
// what they touch, then raise contact and trigger hooks once per frame.
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DistanceConstraint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Contacts slower than this do not bounce, so resting bodies settle instead of jittering.
constexpr float kBounceThreshold = 2.0f;
// Overlap left in place so a resting contact is seen again in the next sub-step.
constexpr float kSlop = 0.0005f;
// Seconds of continuous stillness, summed over frames in stillTime, before a body is put to sleep.
constexpr float kSleepDelay = 0.5f;

// Accepts null, which stands for a collider without a body. Sleeping bodies still count as
// simulated, so callers that need an awake body also test IsSleeping.
bool Simulated(const Rigidbody* b) {
    return b && b->IsAlive() && b->isActiveAndEnabled() && !b->isKinematic;
}

// Zero means that the solver cannot move the body, which covers static shapes (null), kinematic
// bodies and sleepers. A mass of 4 gives 0.25; a mass of zero or less is treated as 1, as in
// AddForce.
float InverseMass(const Rigidbody* b) {
    if (!Simulated(b) || b->IsSleeping()) return 0.0f;
    return b->mass > 0.0f ? 1.0f / b->mass : 1.0f;
}

bool Live(const Collider* c) {
    return c && c->IsAlive() && c->isActiveAndEnabled();
}

// The object whose components hear about a collider's contacts: its body's object, else its own.
SceneObject* Receiver(Collider* c) {
    Rigidbody* b = c->attachedRigidbody();
    return b ? b->gameObject() : c->gameObject();
}

// Calls fn on the components of an active object. The list is copied into refs first because a
// hook may add or remove components, and each ref is read again right before its call.
template <typename Fn>
void ForEachComponent(SceneObject* o, Fn fn) {
    if (!o || !o->IsAlive() || !o->activeInHierarchy()) return;
    std::vector<Ref<Component>> list;
    for (const auto& c : o->Components()) list.emplace_back(c.get());
    for (auto& ref : list)
        if (Component* c = ref.get()) fn(*c);
}

// Matches the pair in either order, since either body can be the one that owns the constraint.
// SolveContacts uses this to leave jointed bodies free to overlap.
bool Connected(const Rigidbody* a, const Rigidbody* b) {
    for (DistanceConstraint* c : DistanceConstraint::All()) {
        Rigidbody* own = c->gameObject()->GetComponentInParent<Rigidbody>();
        Rigidbody* other = c->connectedBody.get();
        if ((own == a && other == b) || (own == b && other == a)) return true;
    }
    return false;
}

}  // namespace

void PhysicsSystem::Ensure() {
    World* w = World::CurrentOrNull();
    if (!w || w->GetSystem<PhysicsSystem>()) return;
    // Adding a system while the world walks its systems would break that walk; a later call adds it.
    if (w->phase == 2 || w->phase == 4 || w->phase == 7 || w->phase == 10) return;
    w->AddSystem<PhysicsSystem>();
}

// Wake checks come first so that a body changed by game code takes part in this frame. Hooks come
// last, when bodies have their final positions and no solver loop is running that a hook could
// disturb.
void PhysicsSystem::PhysicsStep(World& world) {
    float dt = static_cast<float>(world.deltaTime);
    // Cleared once per frame and not per sub-step, so a pair met in several sub-steps stays a
    // single entry.
    touchingNow.clear();
    if (dt > 0.0f) {
        for (Rigidbody* b : Rigidbody::All()) {
            // Code that sets a velocity or releases a kinematic body wakes it.
            if (b->velocity != b->lastVelocity || b->angularVelocity != b->lastAngularVelocity ||
                (b->lastKinematic && !b->isKinematic) || b->pendingAcceleration != Vec3{})
                b->WakeUp();
            // Stored right after the check, so the change from kinematic to loose wakes the body
            // once.
            b->lastKinematic = b->isKinematic;
        }
        // A dt of 0.02 needs 2.4 sub-steps and gets 3. The small subtraction absorbs float
        // rounding: 1/60 as a float gives about 2.0000001, which would otherwise round up to 3
        // instead of 2.
        int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxSubStep - 1e-6)));
        float h = dt / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) Simulate(h, i == 0);
        for (Rigidbody* b : Rigidbody::All()) b->pendingAcceleration = Vec3{};
        UpdateSleep(dt);
        // Remembers the velocities as the solver left them, so next frame only changes made
        // elsewhere count as a reason to wake. Otherwise the solver's own changes would reset
        // stillTime and keep a resting body from falling asleep.
        for (Rigidbody* b : Rigidbody::All()) {
            b->lastVelocity = b->velocity;
            b->lastAngularVelocity = b->angularVelocity;
        }
    }
    RaiseContactEvents();
    UpdateTriggers();
}

void PhysicsSystem::Simulate(float h, bool firstSubStep) {
    for (Rigidbody* b : Rigidbody::All()) {
        if (!Simulated(b) || b->IsSleeping()) continue;
        Vec3 a = b->useGravity ? Physics::gravity : Vec3{};
        if (firstSubStep) a += b->pendingAcceleration;
        // Velocity is updated before position, so the move below already uses the new velocity.
        b->velocity += a * h;
        // Dividing keeps the factor between 0 and 1 however large drag or h is, so drag can never
        // reverse the motion. Drag 2 with h 0.01 gives 1 / 1.02, about 0.98. Negative drag counts
        // as none.
        b->velocity *= 1.0f / (1.0f + std::max(0.0f, b->drag) * h);
        b->angularVelocity *= 1.0f / (1.0f + std::max(0.0f, b->angularDrag) * h);
        Transform& t = b->transform();
        t.SetPosition(t.position() + b->velocity * h);
        float w = b->angularVelocity.magnitude();
        if (w > 1e-6f) {
            // The spin vector is the axis times radians per second. The turn is multiplied from
            // the left because the axis is in world space, and normalising keeps rounding from
            // building up in the rotation.
            Quat turn = Quat::AngleAxis(w * h * Mathf::Rad2Deg, b->angularVelocity / w);
            t.SetRotation((turn * t.rotation()).normalized());
        }
    }
    // Contacts are solved after constraints, so a body that a constraint pulls into an obstacle is
    // pushed out again in the same sub-step.
    SolveConstraints(h);
    SolveContacts(h);
}

// Corrects positions and velocities directly, by translation only; a constraint never turns a
// body.
void PhysicsSystem::SolveConstraints(float h) {
    const auto& all = DistanceConstraint::All();
    if (all.empty()) return;
    for (DistanceConstraint* c : all)
        if (c->IsAlive() && c->isActiveAndEnabled()) c->ConfigureIfNeeded();
    // Correcting one constraint can stretch another that shares a body, so several passes spread
    // the correction along a chain.
    for (int iteration = 0; iteration < 4; ++iteration) {
        for (DistanceConstraint* c : all) {
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            Rigidbody* a = c->gameObject()->GetComponentInParent<Rigidbody>();
            Rigidbody* b = c->connectedBody.get();
            Vec3 pa = c->WorldAnchor(), pb = c->WorldConnectedAnchor();
            Vec3 d = pa - pb;
            float len = d.magnitude();
            // Coinciding anchors give no direction to correct along.
            if (len < 1e-6f) continue;
            // Positive when stretched, negative when too short. With maxDistanceOnly the
            // constraint acts like a rope, and slack is left alone.
            float err = len - c->distance;
            if (c->maxDistanceOnly && err <= 0.0f) continue;
            // A pulled sleeper wakes up and follows.
            if (std::abs(err) > 1e-3f) {
                if (Simulated(a) && a->IsSleeping()) a->WakeUp();
                if (Simulated(b) && b->IsSleeping()) b->WakeUp();
            }
            // Read after the wake-ups above, because a sleeper has inverse mass 0 and would hold
            // still like a wall.
            float wa = InverseMass(a), wb = InverseMass(b);
            if (wa + wb <= 0.0f) continue;
            Vec3 n = d / len;
            // The error is shared by inverse mass, so the lighter body moves more. With err 0.3
            // and masses 1 and 2 the weights are 1 and 0.5: a moves 0.2 and b moves 0.1.
            Vec3 corr = n * (err / (wa + wb));
            if (wa > 0) a->transform().SetPosition(a->transform().position() - corr * wa);
            if (wb > 0) b->transform().SetPosition(b->transform().position() + corr * wb);
            // A side that cannot be moved counts as motionless, whatever its velocity field holds.
            Vec3 va = wa > 0 ? a->velocity : Vec3{}, vb = wb > 0 ? b->velocity : Vec3{};
            // Positive when the anchors' bodies move apart. Removing this speed keeps the error
            // from returning in the next sub-step; a rope keeps its closing speed.
            float vrel = Vec3::Dot(va - vb, n);
            if (c->maxDistanceOnly && vrel <= 0.0f) continue;
            float impulse = vrel / (wa + wb);
            if (wa > 0) a->velocity -= n * (impulse * wa);
            if (wb > 0) b->velocity += n * (impulse * wb);
        }
    }
}

void PhysicsSystem::SolveContacts(float h) {
    // Only an awake loose body is ever pushed; without one there is nothing to solve.
    bool anyAwake = false;
    for (Rigidbody* b : Rigidbody::All()) anyAwake = anyAwake || (Simulated(b) && !b->IsSleeping());
    if (!anyAwake) return;
    // The body lookup is done once per sub-step. The body is null for a static shape, so dynamic
    // must be tested before body is used. Sleep is not cached, because a contact can wake a body
    // during the loop.
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        bool dynamic;
    };
    std::vector<Entry> entries;
    for (Collider* c : Collider::All()) {
        if (!Live(c) || c->isTrigger) continue;
        Rigidbody* b = c->attachedRigidbody();
        if (b && !b->detectCollisions) continue;
        entries.push_back({c, b, Simulated(b)});
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& A = entries[i];
        if (!A.dynamic || A.body->IsSleeping()) continue;
        for (size_t j = 0; j < entries.size(); ++j) {
            if (i == j) continue;
            Entry& B = entries[j];
            // Colliders of one body never push each other.
            if (B.body == A.body) continue;
            // A static, kinematic or sleeping B is skipped as the outer entry, so such a pair must
            // be taken here whichever index is lower.
            bool bothAwake = B.dynamic && !B.body->IsSleeping();
            if (bothAwake && j < i) continue;  // an awake pair is handled once
            if (B.dynamic && Connected(A.body, B.body)) continue;
            // Shapes are rebuilt for each pair because earlier pairs in this pass may have moved
            // either body. The bounds test is a cheap way out before the exact one.
            shapes::WorldShape sa = A.collider->WorldShape(), sb = B.collider->WorldShape();
            if (!sa.bounds().Intersects(sb.bounds())) continue;
            shapes::Contact contact;
            if (!shapes::Overlap(sa, sb, contact)) continue;
            // Waking B before its inverse mass is read lets it be pushed instead of acting as an
            // immovable obstacle.
            if (B.dynamic && B.body->IsSleeping()) B.body->WakeUp();
            // The normal points from B towards A, so a negative vn means that the two are
            // approaching.
            Vec3 n = contact.normal;
            Vec3 va = A.body->velocity, vb = B.dynamic ? B.body->velocity : Vec3{};
            Vec3 rel = va - vb;
            float vn = Vec3::Dot(rel, n);

            Pair pair{Ref<Collider>(A.collider), Ref<Collider>(B.collider)};
            auto known = std::find_if(touchingNow.begin(), touchingNow.end(),
                                      [&](const Touch& t) { return t.pair == pair; });
            // Points into touchingNow and is valid only until the next push_back, so it must not
            // outlive this iteration.
            Touch* touch = nullptr;
            if (known == touchingNow.end()) {
                // Taken before the velocities are changed below, so hooks receive the speed of the
                // impact and not what is left of it.
                touchingNow.push_back({pair, rel, contact.point, n, -contact.depth, Vec3{}});
                touch = &touchingNow.back();
            } else {
                touch = &*known;
            }

            float wa = InverseMass(A.body), wb = InverseMass(B.body);
            float sum = wa + wb;
            if (sum <= 0.0f) continue;
            // A depth of 0.0105 leaves 0.01 to resolve; two bodies of mass 1 move 0.005 each.
            float push = std::max(0.0f, contact.depth - kSlop) / sum;
            A.body->transform().SetPosition(A.body->transform().position() + n * (push * wa));
            if (wb > 0) B.body->transform().SetPosition(B.body->transform().position() - n * (push * wb));
            // Bodies already parting need no impulse, though their overlap has been reduced above.
            if (vn >= 0.0f) continue;
            float e =
                -vn < kBounceThreshold ? 0.0f : (A.collider->bounciness + B.collider->bounciness) * 0.5f;
            // With vn -4, e 0.5 and a body of mass 1 against a static shape, jn is 6 and the speed
            // along the normal goes from -4 to +2.
            float jn = -(1.0f + e) * vn / sum;
            A.body->velocity += n * (jn * wa);
            if (wb > 0) B.body->velocity -= n * (jn * wb);
            Vec3 vt = rel - n * vn;
            float vtLen = vt.magnitude();
            // The geometric mean of both frictions: 0.4 and 0.9 give 0.6, and one frictionless
            // side removes friction altogether.
            float mu = std::sqrt(std::max(0.0f, A.collider->friction) * std::max(0.0f, B.collider->friction));
            if (vtLen > 1e-6f) {
                // The first term would stop the sliding completely and the second limits grip by
                // how hard the bodies press. Taking the smaller means friction never reverses the
                // slide.
                float jt = std::min(vtLen / sum, mu * jn);
                Vec3 dir = vt / vtLen;
                A.body->velocity -= dir * (jt * wa);
                if (wb > 0) B.body->velocity += dir * (jt * wb);
            }
            // Contacts also brake spinning; bodies have no rotational contact response of their own.
            A.body->angularVelocity *= std::max(0.0f, 1.0f - mu * 10.0f * h);
            // Adds up over the frame's sub-steps and holds only the normal part, without friction.
            touch->impulse += n * jn;
        }
    }
}

void PhysicsSystem::UpdateSleep(float dt) {
    for (Rigidbody* b : Rigidbody::All()) {
        if (!Simulated(b) || b->IsSleeping()) continue;
        // Mass is left out, so heavy and light bodies settle at the same speed. At the default
        // threshold of 0.005 a body without spin must be slower than 0.1 units per second.
        float energy = 0.5f * (b->velocity.sqrMagnitude() + b->angularVelocity.sqrMagnitude());
        if (energy < b->sleepThreshold) {
            b->stillTime += dt;
            if (b->stillTime >= kSleepDelay) b->Sleep();
        } else {
            // A single livelier frame starts the wait over.
            b->stillTime = 0;
        }
    }
}

// Raises OnCollisionEnter for pairs touched this frame that were not in the previous list. Both
// lists are settled before the first hook runs, and the loop works on a copy, so hooks cannot
// change what is being walked.
void PhysicsSystem::RaiseContactEvents() {
    std::vector<Touch> now = touchingNow;
    std::vector<Pair> before = std::move(touchingBefore);
    touchingBefore.clear();
    for (const Touch& t : now) touchingBefore.push_back(t.pair);
    for (const Touch& t : now) {
        if (std::find(before.begin(), before.end(), t.pair) != before.end()) continue;
        Collider* a = t.pair.a.get();
        Collider* b = t.pair.b.get();
        if (!a || !b) continue;
        Collision forA;
        forA.collider = b;
        forA.rigidbody = b->attachedRigidbody();
        forA.gameObject = b->gameObject();
        forA.transform = &b->transform();
        forA.relativeVelocity = t.relativeVelocity;
        forA.impulse = t.impulse;
        forA.contacts.push_back({t.point, t.normal, t.separation, a, b});
        ForEachComponent(Receiver(a), [&](Component& c) { c.OnCollisionEnter(forA); });
        // The hooks of a may have destroyed either collider, so both are read again before b is
        // told.
        a = t.pair.a.get();
        b = t.pair.b.get();
        if (!a || !b) continue;
        Collision forB;
        forB.collider = a;
        forB.rigidbody = a->attachedRigidbody();
        forB.gameObject = a->gameObject();
        forB.transform = &a->transform();
        // The second receiver gets the same contact seen from its side: velocity, impulse and
        // normal change sign and the colliders swap places.
        forB.relativeVelocity = -t.relativeVelocity;
        forB.impulse = -t.impulse;
        forB.contacts.push_back({t.point, -t.normal, t.separation, b, a});
        ForEachComponent(Receiver(b), [&](Component& c) { c.OnCollisionEnter(forB); });
    }
}

// Collects all overlaps first and calls hooks afterwards, so the raw pointers in solids are not
// used once a hook has run. Comparing with the previous frame's pairs then yields the enters and
// exits.
void PhysicsSystem::UpdateTriggers() {
    std::vector<Pair> now;
    const auto& all = Collider::All();
    // The bodies are looked up once per step, and only when some trigger can report anything.
    std::vector<std::pair<Collider*, Rigidbody*>> solids;
    bool anyTrigger = false;
    for (Collider* c : all) anyTrigger = anyTrigger || (Live(c) && c->isTrigger);
    if (anyTrigger)
        for (Collider* k : all)
            if (Live(k) && !k->isTrigger) solids.emplace_back(k, k->attachedRigidbody());
    for (Collider* t : all) {
        if (!anyTrigger) break;
        if (!Live(t) || !t->isTrigger) continue;
        Rigidbody* tb = t->attachedRigidbody();
        for (auto [k, kb] : solids) {
            if (k == t) continue;
            if (!tb && !kb) continue;  // two static shapes never report overlaps
            // A trigger ignores the solid colliders of its own body.
            if (tb && tb == kb) continue;
            shapes::WorldShape st = t->WorldShape(), sk = k->WorldShape();
            if (!st.bounds().Intersects(sk.bounds())) continue;
            shapes::Contact contact;
            if (shapes::Overlap(sk, st, contact)) now.push_back({Ref<Collider>(t), Ref<Collider>(k)});
        }
    }
    std::vector<Pair> before = std::move(triggersBefore);
    triggersBefore = now;
    for (const Pair& p : now) {
        if (std::find(before.begin(), before.end(), p) != before.end()) continue;
        if (Collider* t = p.a.get())
            if (Collider* k = p.b.get())
                ForEachComponent(Receiver(t), [&](Component& c) { c.OnTriggerEnter(k); });
        // Read again because the trigger's own hook may have destroyed either side.
        if (Collider* t = p.a.get())
            if (Collider* k = p.b.get())
                ForEachComponent(Receiver(k), [&](Component& c) { c.OnTriggerEnter(t); });
    }
    // A collider that was disabled is missing from the new list, so its overlaps end here too.
    for (const Pair& p : before) {
        if (std::find(now.begin(), now.end(), p) != now.end()) continue;
        Collider* t = p.a.get();
        Collider* k = p.b.get();
        // When either side is destroyed there is nothing valid to pass on, and the pair is dropped
        // without an exit hook.
        if (!t || !k) continue;
        ForEachComponent(Receiver(t), [&](Component& c) { c.OnTriggerExit(k); });
        if ((t = p.a.get()) && (k = p.b.get()))
            ForEachComponent(Receiver(k), [&](Component& c) { c.OnTriggerExit(t); });
    }
}

}  // namespace engine
