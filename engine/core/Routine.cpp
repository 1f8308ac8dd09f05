// The routine scheduler: starting, waiting, resuming and stopping coroutine chains.
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
RoutineState* StateOf(Routine::Handle h) {
    return h.promise().state;
}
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
        Log::Error("Routine '{}' stopped by an exception: {}", state ? state->name : std::string("?"),
                   e.what());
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

bool RoutineHandle::IsRunning() const {
    return state && !state->finished && !state->stopped;
}
bool RoutineHandle::Finished() const {
    return state && state->finished;
}

bool RoutineHandle::await_ready() const noexcept {
    return !state || state->finished;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) noexcept {
    RoutineState* w = StateOf(waiter);
    w->wait = WaitKind::Join;
    ++w->waitNumber;
    w->current = waiter;
    // A stopped target never finishes, so its waiters are never resumed.
    if (!state->stopped) state->joiners.push_back(w->weak_from_this());
}

static RoutineState* BeginWait(Routine::Handle h, WaitKind kind) {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = kind;
    s->waitFrame = s->scheduler->frame;
    ++s->waitNumber;
    return s;
}

void NextFrame::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::NextFrame);
    s->scheduler->OnWait(*s);
}

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::GameSeconds);
    s->until = s->scheduler->gameTime + seconds;
    s->scheduler->OnWait(*s);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::RealSeconds);
    s->until = s->scheduler->realTime + seconds;
    s->scheduler->OnWait(*s);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::Until);
    s->predicate = predicate;
    s->scheduler->OnWait(*s);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::While);
    s->predicate = predicate;
    s->scheduler->OnWait(*s);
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
    RoutineState* s = BeginWait(h, WaitKind::Async);
    s->operation = data;
    s->scheduler->OnWait(*s);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

namespace {
bool PolledKind(WaitKind k) {
    return k == WaitKind::NextFrame || k == WaitKind::Until || k == WaitKind::While || k == WaitKind::Async;
}
bool Ended(const RoutineState* s) {
    return s->finished || s->stopped;
}
bool EarlierStart(const RoutineState* a, const RoutineState* b) {
    return a->serial < b->serial;
}
}  // namespace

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
    s->slot = states.size();
    states.push_back(s);
    s->ownerNext = owner->routineHead;
    if (owner->routineHead) owner->routineHead->ownerPrev = s.get();
    owner->routineHead = s.get();
    ++owner->routineCount;
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::OnWait(RoutineState& s) {
    switch (s.wait) {
        case WaitKind::GameSeconds:
            AddTimer(gameTimers, s);
            break;
        case WaitKind::RealSeconds:
            AddTimer(realTimers, s);
            break;
        default:
            if (PolledKind(s.wait) && !s.polled) {
                s.polled = true;
                newlyPolled.push_back(&s);
            }
            break;
    }
}

void RoutineScheduler::AddTimer(TimerQueue& timers, RoutineState& s) {
    auto [entry, fresh] = timers.try_emplace(s.until);
    if (fresh && !spareTimerLists.empty()) {
        entry->second = std::move(spareTimerLists.back());
        spareTimerLists.pop_back();
    }
    entry->second.push_back({s.waitNumber, s.shared_from_this()});
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
    Resume(keep.get());
}

void RoutineScheduler::Resume(RoutineState* s) {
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

void RoutineScheduler::Retire(RoutineState* s) {
    // A destroyed owner's memory may already be gone; its list is never walked again.
    if (s->ownerLife->target) {
        if (s->ownerPrev) {
            s->ownerPrev->ownerNext = s->ownerNext;
        } else if (s->owner->routineHead == s) {
            s->owner->routineHead = s->ownerNext;
        }
        if (s->ownerNext) s->ownerNext->ownerPrev = s->ownerPrev;
        --s->owner->routineCount;
    }
    s->ownerPrev = s->ownerNext = nullptr;
    const size_t i = s->slot;
    if (i >= states.size() || states[i].get() != s) return;
    retired.push_back(std::move(states[i]));
    if (i + 1 != states.size()) {
        states[i] = std::move(states.back());
        states[i]->slot = i;
    }
    states.pop_back();
}

void RoutineScheduler::Finish(RoutineState* s) {
    s->root.destroy();
    s->root = {};
    s->finished = true;
    Retire(s);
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
    Retire(s);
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
    std::vector<RoutineState*> mine;
    for (RoutineState* s = owner->routineHead; s; s = s->ownerNext) mine.push_back(s);
    // Oldest first, as they were started; each stays alive among the retired while the others go.
    std::sort(mine.begin(), mine.end(), EarlierStart);
    std::vector<std::shared_ptr<RoutineState>> keep;
    keep.reserve(mine.size());
    for (RoutineState* s : mine) keep.push_back(s->shared_from_this());
    for (RoutineState* s : mine)
        if (s->owner == owner && s->ownerLife->target == owner) Kill(s);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::NextFrame:
            return frame > s.waitFrame;
        case WaitKind::GameSeconds:
            return frame > s.waitFrame && gameTime >= s.until;
        case WaitKind::RealSeconds:
            return realTime >= s.until;
        case WaitKind::Until:
            return frame > s.waitFrame && s.predicate();
        case WaitKind::While:
            return frame > s.waitFrame && !s.predicate();
        case WaitKind::Async:
            return s.operation && s.operation->isDone;
        default:
            return false;
    }
}

void RoutineScheduler::Visit(RoutineState* s) {
    if (s->visitedFrame == frame) return;
    s->visitedFrame = frame;
    if (s->finished || s->stopped || s->running) return;
    if (!s->ownerLife->target) {
        Kill(s);
        return;
    }
    if (Ready(*s)) {
        // Only these waits hold anything (a frame wait leaves the colder part of the record untouched).
        if (s->wait == WaitKind::Until || s->wait == WaitKind::While) s->predicate = nullptr;
        if (s->wait == WaitKind::Async) s->operation.reset();
        Resume(s);  // on the live list, or on the retired one once it ends, until Collect
    }
}

void RoutineScheduler::ResumeFrameWaiters() {
    // The routines to look at, in start order as the frame step has always taken them: those polled every
    // frame, and the timed ones that are due. Routines that begin a wait during this step wait for the next.
    if (!newlyPolled.empty()) {
        std::erase_if(newlyPolled, [](RoutineState* s) {
            if (!Ended(s)) return false;
            s->polled = false;
            return true;
        });
        std::sort(newlyPolled.begin(), newlyPolled.end(), EarlierStart);
        size_t mid = polled.size();
        polled.insert(polled.end(), newlyPolled.begin(), newlyPolled.end());
        newlyPolled.clear();
        if (mid > 0 && mid < polled.size() && polled[mid]->serial < polled[mid - 1]->serial)
            std::inplace_merge(polled.begin(), polled.begin() + static_cast<long>(mid), polled.end(),
                               EarlierStart);
    }
    due.clear();
    auto takeDue = [&](TimerQueue& timers, double now, bool waitsAFrame) {
        std::vector<std::pair<double, Timer>> notYet;
        const auto end = timers.upper_bound(now);
        for (auto entry = timers.begin(); entry != end; ++entry) {
            for (Timer& t : entry->second) {
                RoutineState* s = t.state.get();
                bool current = !Ended(s) && s->waitNumber == t.waitNumber &&
                               s->wait == (waitsAFrame ? WaitKind::GameSeconds : WaitKind::RealSeconds);
                if (!current) continue;
                // A game-time wait always lasts into the next frame, even when its time is already up.
                if (waitsAFrame && frame <= s->waitFrame) {
                    notYet.emplace_back(entry->first, std::move(t));
                    continue;
                }
                due.push_back(s);  // alive: live routines stay on the live list until this step ends
            }
            entry->second.clear();
            if (spareTimerLists.size() < 32) spareTimerLists.push_back(std::move(entry->second));
        }
        timers.erase(timers.begin(), end);
        for (auto& [until, t] : notYet) timers[until].push_back(std::move(t));
    };
    takeDue(gameTimers, gameTime, true);
    takeDue(realTimers, realTime, false);
    if (due.size() > 1) std::sort(due.begin(), due.end(), EarlierStart);

    // The polled list is compacted as it is walked, while each record is at hand: one that ended or now
    // waits for something else leaves it (ones ended later in the step leave in Collect).
    const size_t polledCount = polled.size();
    size_t i = 0, j = 0, kept = 0;
    while (i < polledCount || j < due.size()) {
        if (i < polledCount && (j >= due.size() || polled[i]->serial < due[j]->serial)) {
            // Fetching ahead hides the wait for records spread over memory when many routines run: the
            // record a little ahead, and the coroutine frame of one nearer, whose record has arrived.
            if (i + 16 < polledCount) {
                // The part of a record a frame reads, from its start to the flags, spans up to three lines.
                const RoutineState* far = polled[i + 16];
                __builtin_prefetch(far);
                __builtin_prefetch(&far->waitFrame);
                __builtin_prefetch(&far->polled);
            }
            if (i + 8 < polledCount) __builtin_prefetch(polled[i + 8]->current.address());
            RoutineState* s = polled[i++];
            Visit(s);
            if (!Ended(s) && PolledKind(s->wait)) {
                polled[kept++] = s;
            } else {
                s->polled = false;
            }
        } else {
            Visit(due[j++]);
        }
    }
    polled.resize(kept);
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
    if (retired.empty()) return;
    // Ended routines leave the lists before their records can go.
    auto ended = [](RoutineState* s) {
        if (!Ended(s)) return false;
        s->polled = false;
        return true;
    };
    std::erase_if(polled, ended);
    std::erase_if(newlyPolled, ended);
    retired.clear();
}

int RoutineScheduler::ActiveCount() const {
    return static_cast<int>(states.size());
}

void RoutineScheduler::StopEverything() {
    auto all = states;
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->serial < b->serial; });
    for (auto& s : all) {
        s->running = false;
        Kill(s.get());
    }
    states.clear();
    polled.clear();
    newlyPolled.clear();
    gameTimers = {};
    realTimers = {};
    due.clear();
    endOfFrame.clear();
    retired.clear();
}

}  // namespace engine
