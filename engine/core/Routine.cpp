// The routine scheduler: starting, waiting, resuming and stopping coroutine chains.
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine '{}' stopped by an exception: {}", state ? state->name : std::string("?"), e.what());
    } catch (...) {
        Log::Error("Routine '{}' stopped by an unknown exception", state ? state->name : std::string("?"));
    }
    if (state) {
        state->failed = true;
        state->stopRequested = true;
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* s = StateOf(parent);
    handle.promise().state = s;
    handle.promise().continuation = parent;
    if (s) s->current = handle;
    return handle;  // runs the child now, on the same owner
}

bool RoutineHandle::IsRunning() const { return state && !state->finished && !state->stopped; }
bool RoutineHandle::Finished() const { return state && state->finished; }

bool RoutineHandle::await_ready() const noexcept { return !state || state->finished; }

void RoutineHandle::await_suspend(Routine::Handle waiter) noexcept {
    RoutineState* w = StateOf(waiter);
    w->wait = WaitKind::Join;
    w->current = waiter;
    // A stopped target never finishes, so its waiters are never resumed.
    if (!state->stopped) state->joiners.push_back(w->weak_from_this());
}

static void BeginWait(Routine::Handle h, WaitKind kind) {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = kind;
    s->waitFrame = s->scheduler->frame;
}

void NextFrame::await_suspend(Routine::Handle h) noexcept { BeginWait(h, WaitKind::NextFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::GameSeconds);
    RoutineState* s = StateOf(h);
    s->until = s->scheduler->gameTime + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::RealSeconds);
    RoutineState* s = StateOf(h);
    s->until = s->scheduler->realTime + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::Until);
    StateOf(h)->predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::While);
    StateOf(h)->predicate = predicate;
}

void EndOfFrame::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::EndOfFrame);
    RoutineState* s = StateOf(h);
    s->scheduler->AddEndOfFrameWaiter(s->weak_from_this());
}

void AsyncOperation::Complete() {
    if (data->isDone) return;
    data->isDone = true;
    data->progress = 1.0f;
    if (data->completed) data->completed();
}

void AsyncOperation::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::Async);
    StateOf(h)->operation = data;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->owner = owner;
    s->ownerLife = owner->Life();
    s->root = routine.Release();
    s->root.promise().state = s.get();
    s->current = s->root;
    s->name = std::move(name);
    s->serial = nextSerial++;
    states.push_back(s);
    ++owner->routineCount;
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
    RoutineState* s = keep.get();
    if (s->finished || s->stopped) return;
    s->wait = WaitKind::None;
    s->running = true;
    s->current.resume();
    s->running = false;
    if (s->root.done() && !s->failed) {
        Finish(s);
    } else if (s->stopRequested) {
        Kill(s);
    }
}

void RoutineScheduler::Finish(RoutineState* s) {
    s->root.destroy();
    s->root = {};
    s->finished = true;
    dirty = true;
    if (s->ownerLife->target) --s->owner->routineCount;
    auto joiners = std::move(s->joiners);
    s->joiners.clear();
    // Waiters continue in the same step the awaited routine ends.
    for (auto& weak : joiners) {
        if (auto w = weak.lock(); w && w->wait == WaitKind::Join && !w->stopped && !w->finished) Resume(w);
    }
}

void RoutineScheduler::Kill(RoutineState* s) {
    if (s->finished || s->stopped) return;
    if (s->running) {
        // Never tear down a frame that is executing: it ends at its next suspension.
        s->stopRequested = true;
        return;
    }
    s->stopped = true;
    dirty = true;
    if (s->ownerLife->target) --s->owner->routineCount;
    s->joiners.clear();
    if (s->root) {
        auto root = s->root;
        s->root = {};
        root.destroy();  // destroys child frames held by the chain
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (state) Kill(state.get());
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (owner->routineCount == 0) return;
    for (size_t i = 0; i < states.size(); ++i) {
        auto s = states[i];
        if (s->owner == owner && s->ownerLife->target == owner) Kill(s.get());
    }
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::NextFrame: return frame > s.waitFrame;
        case WaitKind::GameSeconds: return frame > s.waitFrame && gameTime >= s.until;
        case WaitKind::RealSeconds: return realTime >= s.until;
        case WaitKind::Until: return frame > s.waitFrame && s.predicate();
        case WaitKind::While: return frame > s.waitFrame && !s.predicate();
        case WaitKind::Async: return s.operation && s.operation->isDone;
        default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaiters() {
    const size_t count = states.size();
    for (size_t i = 0; i < count && i < states.size(); ++i) {
        std::shared_ptr<RoutineState> s = states[i];
        if (s->finished || s->stopped || s->running) continue;
        if (!s->ownerLife->target) {
            Kill(s.get());
            continue;
        }
        if (Ready(*s)) {
            s->predicate = nullptr;
            s->operation.reset();
            Resume(s);
        }
    }
    Collect();
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto waiting = std::move(endOfFrame);
    endOfFrame.clear();
    for (auto& weak : waiting) {
        auto s = weak.lock();
        if (!s || s->finished || s->stopped || s->wait != WaitKind::EndOfFrame) continue;
        Resume(s);
    }
}

void RoutineScheduler::Collect() {
    if (!dirty) return;
    dirty = false;
    std::erase_if(states, [](const std::shared_ptr<RoutineState>& s) { return s->finished || s->stopped; });
}

int RoutineScheduler::ActiveCount() const {
    int n = 0;
    for (const auto& s : states) n += !(s->finished || s->stopped);
    return n;
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < states.size(); ++i) {
        auto s = states[i];
        s->running = false;
        Kill(s.get());
    }
    states.clear();
    endOfFrame.clear();
}

}  // namespace engine
