// The animator's state machine: queued plays and cross-fades, state time, transitions with conditions and
// exit times, parameters, events and the queries. Pose, root motion and IK are in AnimatorPose.cpp.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Only settings are registered. The loaded controller, layer runs and parameter values are run
// state that Initialise builds from them.
VQZ_COMPONENT(Animator, Component) {
    VQZ_FIELDS(r, controller, avatarRoot, humanBones, applyRootMotion, speed, updateInUnscaledTime);
}

namespace {
// Raw pointers in the order of enabling. OnEnable adds and OnDisable removes, so an entry must not
// outlive its enabled time; AnimationStep walks a copy made of checked references.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}
// A time that is not finite, such as NaN, stands for "no time given". Zero is a real time and
// restarts a state, so it cannot serve as the marker.
bool ExplicitTime(float t) {
    return std::isfinite(t);
}
}  // namespace

const std::vector<Animator*>& Animator::All() {
    return Registry();
}

// Skipped when SetController or an earlier step has initialised the animator, since a second run
// would put states and parameters back to their defaults.
void Animator::Awake() {
    if (!initialised) Initialise();
}

void Animator::OnEnable() {
    auto& all = Registry();
    // The search keeps an animator in the list once; a second entry would step it twice a frame.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    if (!initialised) Initialise();
    AnimationSystem::Ensure();
}

void Animator::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Animators enabled while the world was stepping its systems get their system here instead.
void Animator::Update() {
    AnimationSystem::Ensure();
}

// Drops all run state, queued requests included. A null argument does not leave the animator empty
// if the controller field is set, because Initialise then loads that one.
void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    ctrl = std::move(c);
    initialised = false;
    Initialise();
}

void Animator::Initialise() {
    // Set before loading, so a controller that fails to load is reported once and not tried again
    // on each step.
    initialised = true;
    if (!ctrl && controller.IsSet()) {
        ctrl = controller.Get();
        if (!ctrl)
            Log::Error("Animator on '{}': controller '{}' could not be loaded", name(), controller.path());
    }
    layers.clear();
    params.clear();
    if (!ctrl) return;
    // Same order as the controller's list: an index from FindParameter is used directly on params.
    for (const auto& p : ctrl->parameters)
        params.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (size_t i = 0; i < ctrl->layers.size(); ++i) {
        LayerRun run;
        run.current.state = ctrl->layers[i].defaultState;
        // The base layer gets full weight whatever its data says; the others start at their
        // default weight.
        run.weight = i == 0 ? 1.0f : ctrl->layers[i].defaultWeight;
        layers.push_back(run);
    }
    Bind();
}

// Returns states, parameters and layer weights to their defaults and drops queued requests, but
// keeps a controller that is already loaded.
void Animator::Rebind() {
    initialised = false;
    Initialise();
}

const AnimatorLayerData* Animator::LayerData(int layer) const {
    if (!ctrl || layer < 0 || layer >= static_cast<int>(ctrl->layers.size())) return nullptr;
    return &ctrl->layers[layer];
}

// ---------------------------------------------------------------------------------------------------
// Requests

int Animator::ResolveLayer(std::string_view state, int layer, const char* what) const {
    // A layer of 0 or more is the only one searched; a negative one means the first layer, from
    // the base up, that has the state. Without a controller the answer is -1 with no warning.
    if (!ctrl) return -1;
    if (layer >= 0) {
        if (HasState(layer, state)) return layer;
    } else {
        for (int i = 0; i < layerCount(); ++i)
            if (HasState(i, state)) return i;
    }
    // Warns once for each mix of call, layer and state: Play of "Run" on layer -1 gives
    // "state:Play:-1:Run", and the same miss through CrossFade is reported separately.
    std::string key = fmt::format("state:{}:{}:{}", what, layer, state);
    if (warned.insert(key).second)
        Log::Warning("{} on '{}': no state '{}' on layer {}", what, name(), state, layer);
    return -1;
}

// Only stores the request; Advance applies it in the next step, and until then the queries report
// the old state. A layer has one slot, so Play("A") followed by Play("B") before that step leaves
// just B.
void Animator::Queue(std::string_view state, int layer, Request request, const char* what) {
    int l = ResolveLayer(state, layer, what);
    if (l < 0) return;
    request.state = ctrl->layers[l].FindState(state);
    layers[l].pending = request;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Queue(state, layer, {Request::Kind::Play, -1, 0, normalizedTime}, "Play");
}

// The duration is a share of the current state's length, turned into seconds when the request is
// applied. CrossFadeInFixedTime takes seconds directly.
void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Queue(state, layer, {Request::Kind::CrossFade, -1, normalizedTransitionDuration, normalizedTimeOffset},
          "CrossFade");
}

void Animator::CrossFadeInFixedTime(std::string_view state, float transitionSeconds, int layer,
                                    float normalizedTimeOffset) {
    Queue(state, layer, {Request::Kind::CrossFadeFixed, -1, transitionSeconds, normalizedTimeOffset},
          "CrossFadeInFixedTime");
}

// Runs at the start of a layer's step. Without an explicit time, asking for the state that is
// already playing or being blended to does not restart it, so callers may repeat a request each
// frame.
void Animator::ApplyRequest(LayerRun& run, const AnimatorLayerData& data, const Request& r) {
    bool explicitTime = ExplicitTime(r.time);
    if (r.kind == Request::Kind::Play) {
        if (!explicitTime) {
            if (!run.inTransition && run.current.state == r.state) return;
            if (run.inTransition && run.next.state == r.state) {
                // Play towards the state being blended in ends the blend at once and keeps the
                // time that state has already reached.
                run.current = run.next;
                run.inTransition = false;
                return;
            }
        }
        run.current = {r.state, explicitTime ? r.time : 0.0f};
        run.inTransition = false;
        run.progress = 0;
        return;
    }
    if (!explicitTime) {
        if (!run.inTransition && run.current.state == r.state) return;
        if (run.inTransition && run.next.state == r.state) return;
    }
    // An interrupted blend continues from whichever state dominated it.
    if (run.inTransition) {
        // At progress 0.6 the incoming state becomes the source of the new blend; at 0.4 the old
        // one stays and the incoming one is dropped.
        if (run.progress >= 0.5f) run.current = run.next;
        run.inTransition = false;
    }
    // Measured after the swap above, so the share refers to the state that stays: 0.25 of a 2
    // second clip gives 0.5 seconds. A state without a clip has length 0, which makes the change
    // immediate.
    float seconds = r.kind == Request::Kind::CrossFadeFixed
                        ? r.duration
                        : r.duration * StateLength(data, run.current.state);
    StartTransition(run, data, r.state, seconds, explicitTime ? r.time : 0.0f);
}

void Animator::StartTransition(LayerRun& run, const AnimatorLayerData& data, int to, float durationSeconds,
                               float offset) {
    // With no duration, or no state to blend from, the layer switches at once. This also keeps
    // durationSeconds above zero during a blend, which Advance relies on when it divides by it.
    if (durationSeconds <= 0.0f || run.current.state < 0) {
        run.current = {to, offset};
        run.inTransition = false;
        run.progress = 0;
        return;
    }
    run.next = {to, offset};
    run.inTransition = true;
    run.progress = 0;
    run.durationSeconds = durationSeconds;
}

// ---------------------------------------------------------------------------------------------------
// Stepping

float Animator::StateSpeed(const AnimatorStateData& s) const {
    // Product of the animator's speed, the state's speed and an optional parameter; a missing or
    // non-Float parameter counts as 1. The result may be negative, which runs state time
    // backwards.
    float m = 1.0f;
    if (!s.speedParameter.empty()) {
        int p = ctrl->FindParameter(s.speedParameter);
        if (p >= 0 && params[p].type == AnimatorParameterType::Float) m = params[p].f;
    }
    return speed * s.speed * m;
}

// Clip length in seconds, not adjusted for speed; 0 for a state out of range or without a clip.
float Animator::StateLength(const AnimatorLayerData& data, int state) const {
    if (state < 0 || state >= static_cast<int>(data.states.size())) return 0.0f;
    const AnimationClip* clip = ctrl->Clip(data.states[state].clip);
    return clip ? clip->length : 0.0f;
}

void Animator::CollectEvents(const AnimatorStateData& s, float from, float to,
                             std::vector<PendingEvent>& out) const {
    const AnimationClip* clip = ctrl->Clip(s.clip);
    // Times are in clip lengths, and the window includes its start but not its end, so an event
    // exactly on a step's end fires in the next step and not in both. Standing still or playing
    // backwards fires nothing.
    if (!clip || clip->events.empty() || !(to > from)) return;
    if (!clip->loop) {
        // State time runs on past 1 even when the clip does not loop, so an event at 1.0 fires in
        // the step that carries the time beyond it.
        for (const auto& e : clip->events)
            if (from <= e.time && e.time < to) out.push_back({&e, s.name});
        return;
    }
    // Each pass through a loop fires its events once; a huge step is capped rather than flooding.
    float first = std::floor(from), last = std::floor(to);
    // From 0.9 to 2.2 with an event at 0.1, pass 0 gives 0.1, which is too early, while passes 1
    // and 2 give 1.1 and 2.1, so it fires twice. At most 64 passes are looked at.
    for (float k = first, n = 0; k <= last && n < 64; k += 1.0f, ++n)
        for (const auto& e : clip->events) {
            float t = k + e.time;
            if (from <= t && t < to) out.push_back({&e, s.name});
        }
}

// All conditions must hold, so an empty list passes; tryFire deals with that case. A condition on
// an unknown parameter fails the transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        int p = ctrl->FindParameter(c.parameter);
        if (p < 0) return false;
        const Param& v = params[p];
        // Numbers are compared as floats, which hold integers exactly up to 2^24. Equals and
        // NotEqual use no tolerance, so they suit Int parameters better than computed floats.
        float value = v.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool flag = v.b;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!flag) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (flag) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
        }
    }
    return true;
}

// Called only once a transition is certain to be taken, so a trigger is not spent while an exit
// time is still pending. Bool parameters keep their value. Parameters are shared, so layers
// advanced later in the step no longer see a trigger used here.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        int p = ctrl->FindParameter(c.parameter);
        if (p >= 0 && params[p].type == AnimatorParameterType::Trigger) params[p].b = false;
    }
}

// One layer's step: apply the queued request, move state time and gather events, then either carry
// on a blend or look for a transition to start. Events are only collected here; Step calls them
// after the pose is done.
void Animator::Advance(int layerIndex, float dt, std::vector<PendingEvent>& events) {
    const AnimatorLayerData& data = ctrl->layers[layerIndex];
    LayerRun& run = layers[layerIndex];
    if (run.pending) {
        Request r = *run.pending;
        run.pending.reset();
        ApplyRequest(run, data, r);
    }
    // A layer without a default state stays idle until a request gives it one.
    if (run.current.state < 0) return;
    auto step = [&](StateRun& s) {
        const AnimatorStateData& st = data.states[s.state];
        // The lower bound avoids dividing by zero for a state without a clip. Its time then races
        // ahead: at speed 1, a step of 0.016 s adds 160.
        float len = std::max(1e-4f, StateLength(data, s.state));
        float from = s.time;
        // Time counts clip lengths: half a second at speed 1 on a 2 second clip adds 0.25. It is
        // not wrapped, so 2.25 is a quarter into the third pass.
        s.time += dt * StateSpeed(st) / len;
        CollectEvents(st, from, s.time, events);
        return from;
    };
    float before = step(run.current);
    if (run.inTransition) {
        step(run.next);
        // Uses the size of the animator's speed, so a blend also completes in reverse, and speed 0
        // freezes it. The states' own speeds do not count. A step of 0.1 s in a 0.4 s blend adds
        // 0.25.
        run.progress += dt * std::abs(speed) / run.durationSeconds;
        if (run.progress >= 1.0f) {
            run.current = run.next;
            run.inTransition = false;
            run.progress = 0;
        }
        // No transition is tested during a blend, nor in the step that ends it; a trigger set
        // meanwhile stays set for a later step.
        return;
    }
    float now = run.current.time;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // From 1 up, the exit time is a total: 2.5 is reached after two and a half passes and
        // stays reached.
        if (t.exitTime >= 1.0f) return now >= t.exitTime;
        // Below 1, the exit point recurs in each pass and counts only in the step that crosses it.
        // With exit time 0.75, a step from 1.7 to 1.8 crosses 1.75. From 0.8 to 0.9 the point is
        // already behind, so it moves to 1.75 and is not reached. If the conditions fail at the
        // crossing, the next chance is one pass later.
        float point = std::floor(before) + t.exitTime;
        if (point < before) point += 1.0f;
        return before <= point && point < now;
    };
    auto tryFire = [&](const AnimatorTransition& t, bool fromAnyState) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // target again and again.
        if (fromAnyState && t.to == run.current.state && !t.canTransitionToSelf) return false;
        // A transition with neither exit time nor conditions has nothing to set it off and is
        // never taken.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        if (!exitReached(t) || !ConditionsHold(t)) return false;
        ConsumeTriggers(t);
        float seconds = t.fixedDuration ? t.duration : t.duration * StateLength(data, run.current.state);
        StartTransition(run, data, t.to, seconds, t.offset);
        return true;
    };
    // Any-state transitions come before the state's own, each list in data order. The first that
    // fires ends the search, so a layer starts at most one transition per step.
    for (const auto& t : data.anyState)
        if (tryFire(t, true)) return;
    for (const auto& t : data.states[run.current.state].transitions)
        if (tryFire(t, false)) return;
}

void Animator::Step(float dt) {
    if (!initialised) Initialise();
    if (!ctrl) return;
    // Events and hooks run foreign code that may destroy this animator, so self is checked after
    // each round of calls before members are touched again.
    Ref<Animator> self(this);
    std::vector<PendingEvent> events;
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) Advance(i, dt, events);
    ApplyCurves();
    // A weight parameter overrides SetLayerWeight at each step. The base layer is left out and
    // keeps full weight.
    for (int i = 1; i < static_cast<int>(layers.size()); ++i)
        if (const std::string& p = ctrl->layers[i].weightParameter; !p.empty())
            if (const Param* param = FindParam(p, "layer weight"))
                layers[i].weight = Mathf::Clamp01(param->f);
    ApplyPose();
    ComputeRootMotion(dt);

    // Events call registered operations by name on the object's components, as a clip would.
    for (const auto& pe : events) {
        if (!self) return;
        bool received = false;
        // Copied as checked references, because an operation may add, remove or destroy components
        // while the list is walked.
        std::vector<Ref<Component>> targets;
        for (const auto& c : gameObject()->Components()) targets.emplace_back(c.get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c || !c->Type() || !c->Type()->FindOperation(pe.event->function)) continue;
            received = true;
            CallOperation(*c, pe.event->function, pe.event->argument);
            if (!self) return;
        }
        // One warning per function name on this animator, whichever state or clip raised the
        // event.
        if (!received && warned.insert("event:" + pe.event->function).second)
            Log::Warning("Animation event '{}' of state '{}' on '{}' has no receiver", pe.event->function,
                         pe.state, name());
    }
    if (!self) return;

    // Applied before OnAnimatorMove, so hooks find the object already moved by this step's motion.
    if (applyRootMotion) {
        Transform& t = transform();
        t.SetPosition(t.position() + lastDeltaPosition);
        t.SetRotation(lastDeltaRotation * t.rotation());
    }
    // The hooks' checked references live on one stack shared by all animators (a hook may step another
    // one, which uses the part above this step's), instead of a list made for each animator each frame.
    static std::vector<Ref<Component>> hookStack;
    struct Frame {
        size_t first;
        // Cuts the stack back to where this step began on every way out, including the early
        // returns after the animator is destroyed.
        ~Frame() { hookStack.resize(first); }
    } frame{hookStack.size()};
    for (const auto& c : gameObject()->Components()) hookStack.emplace_back(c.get());
    const size_t hooksEnd = hookStack.size();
    auto eachHook = [&](auto&& call) {
        // Goes by index because a nested step may grow the vector and move its storage. The
        // enabled check comes just before each call, so a component disabled or destroyed by an
        // earlier hook is skipped.
        for (size_t h = frame.first; h < hooksEnd; ++h)
            if (Component* c = hookStack[h].get(); c && c->enabled()) call(*c);
    };
    eachHook([](Component& c) { c.OnAnimatorMove(); });
    if (!self) return;

    // IK pass: goals and look-at recorded by the hooks of each IK layer, then solved on the bones.
    bool anyIK = false;
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (!ctrl->layers[i].ikPass) continue;
        // Begun once, before the first IK layer's hooks; the goals of all IK layers then gather
        // for the single SolveIK at the end.
        if (!anyIK) BeginIK();
        anyIK = true;
        eachHook([i](Component& c) { c.OnAnimatorIK(i); });
        if (!self) return;
    }
    if (anyIK) SolveIK();
}

// ---------------------------------------------------------------------------------------------------
// Queries

bool Animator::HasState(int layer, std::string_view state) const {
    const AnimatorLayerData* data = LayerData(layer);
    return data && data->FindState(state) >= 0;
}

bool Animator::HasState(std::string_view state) const {
    for (int i = 0; i < layerCount(); ++i)
        if (HasState(i, state)) return true;
    return false;
}

// An invalid layer or state gives a default-constructed info. The time is reported unwrapped, and
// the speed includes the animator's own speed and the speed parameter.
AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    const AnimatorLayerData* data = LayerData(layer);
    if (!data || run.state < 0 || run.state >= static_cast<int>(data->states.size())) return info;
    const AnimatorStateData& s = data->states[run.state];
    const AnimationClip* clip = ctrl->Clip(s.clip);
    info.name = s.name;
    info.normalizedTime = run.time;
    info.length = clip ? clip->length : 0.0f;
    info.loop = clip && clip->loop;
    info.speed = StateSpeed(s);
    info.tags = s.tags;
    return info;
}

// During a blend this is still the state being left; the one coming in is reported by
// GetNextAnimatorStateInfo.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    return Info(layer, layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size()) || !layers[layer].inTransition) return {};
    return Info(layer, layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers.size()) && layers[layer].inTransition;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return {layers[layer].progress, layers[layer].durationSeconds};
}

std::vector<AnimatorClipInfo> Animator::ClipInfo(int layer, const StateRun& run, float weight) const {
    const AnimatorLayerData* data = LayerData(layer);
    if (!data || run.state < 0) return {};
    const AnimationClip* clip = ctrl->Clip(data->states[run.state].clip);
    if (!clip) return {};
    return {AnimatorClipInfo{clip->name, weight}};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    const LayerRun& run = layers[layer];
    // The two clips of a blend share a weight of 1: at progress 0.25 the current one has 0.75 and
    // the next one 0.25. The layer's own weight is not included.
    return ClipInfo(layer, run.current, run.inTransition ? 1.0f - run.progress : 1.0f);
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return ClipInfo(layer, layers[layer].next, layers[layer].progress);
}

// The current clip comes first, then the incoming one; a name appears twice when both states use
// the same clip.
std::vector<std::string> Animator::ClipNamesPlaying(int layer) const {
    std::vector<std::string> out;
    for (const auto& c : GetCurrentAnimatorClipInfo(layer)) out.push_back(c.clipName);
    for (const auto& c : GetNextAnimatorClipInfo(layer)) out.push_back(c.clipName);
    return out;
}

std::vector<std::string> Animator::AnimationClipNames() const {
    std::vector<std::string> out;
    if (ctrl)
        for (const auto& c : ctrl->clips) out.push_back(c.name);
    return out;
}

int Animator::layerCount() const {
    return ctrl ? static_cast<int>(ctrl->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayerData* data = LayerData(layer);
    return data ? data->name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (ctrl->layers[i].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return 0.0f;
    return layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The base layer always plays at full weight.
    if (layer <= 0 || layer >= static_cast<int>(layers.size())) return;
    // Lasts until the next step if the layer has a weight parameter, since Step writes that value
    // over it.
    layers[layer].weight = Mathf::Clamp01(weight);
}

// ---------------------------------------------------------------------------------------------------
// Parameters

const Animator::Param* Animator::FindParam(std::string_view paramName, const char* what) const {
    // A null what makes the lookup silent, which is how HasParameter asks. Otherwise a missing
    // name is reported once whichever call hits it: after a warning from GetFloat, SetBool on the
    // same name stays quiet.
    int p = ctrl ? ctrl->FindParameter(paramName) : -1;
    if (p >= 0 && p < static_cast<int>(params.size())) return &params[p];
    if (what && warned.insert(fmt::format("param:{}", paramName)).second)
        Log::Warning("{} on '{}': parameter '{}' does not exist", what, name(), paramName);
    return nullptr;
}

Animator::Param* Animator::FindParam(std::string_view paramName, const char* what) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(paramName, what));
}

bool Animator::HasParameter(std::string_view paramName) const {
    return FindParam(paramName, nullptr) != nullptr;
}

bool Animator::HasParameter(std::string_view paramName, AnimatorParameterType type) const {
    const Param* p = FindParam(paramName, nullptr);
    return p && p->type == type;
}

float Animator::GetFloat(std::string_view n) const {
    const Param* p = FindParam(n, "GetFloat");
    // Parameters that are not Float answer with their integer value, so a Bool's flag cannot be
    // read this way.
    return p ? (p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i)) : 0.0f;
}

void Animator::SetFloat(std::string_view n, float value) {
    if (Param* p = FindParam(n, "SetFloat")) {
        p->f = value;
        // Keeps the integer in step, as conditions and GetInteger read that one for an Int
        // parameter. The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
        if (p->type == AnimatorParameterType::Int) p->i = static_cast<int>(value);
    }
}

int Animator::GetInteger(std::string_view n) const {
    const Param* p = FindParam(n, "GetInteger");
    return p ? (p->type == AnimatorParameterType::Int ? p->i : static_cast<int>(p->f)) : 0;
}

void Animator::SetInteger(std::string_view n, int value) {
    if (Param* p = FindParam(n, "SetInteger")) {
        p->i = value;
        // Conditions, GetFloat and speed parameters read the float value of a Float parameter, so
        // it has to follow.
        if (p->type == AnimatorParameterType::Float) p->f = static_cast<float>(value);
    }
}

bool Animator::GetBool(std::string_view n) const {
    const Param* p = FindParam(n, "GetBool");
    return p && p->b;
}

void Animator::SetBool(std::string_view n, bool value) {
    if (Param* p = FindParam(n, "SetBool")) p->b = value;
}

// The flag stays up across frames until a transition that names it is taken or ResetTrigger clears
// it; setting it twice before then counts once.
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, "ResetTrigger")) p->b = false;
}

}  // namespace engine
