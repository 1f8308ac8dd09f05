// The routine scheduler: starting, waiting, resuming and stopping coroutine chains.
#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"

namespace engine {

namespace {
RoutineState* StateOf(Routine::Handle h) {
    return h.promise().state;
}
RoutineWaitData& WaitDataOf(RoutineState& s) {
    if (!s.waitData) s.waitData = std::make_unique<RoutineWaitData>();
    return *s.waitData;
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

void* Routine::promise_type::operator new(std::size_t size) {
    return object_pool::AllocateLines(size);
}
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    object_pool::ReleaseLines(frame, size);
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
    if (!p.continuation) {
        // Only the outermost frame has no parent to go on with.
        if (p.state) p.state->rootDone = true;
        return std::noop_coroutine();
    }
    if (!(p.state && p.state->failed)) return p.continuation;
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
    if (!state->stopped) WaitDataOf(*state).joiners.push_back(w->self);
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
    RoutineScheduler* scheduler = s->scheduler;
    s->until = scheduler->gameTime + seconds;
    scheduler->OnWait(*s);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::RealSeconds);
    RoutineScheduler* scheduler = s->scheduler;
    s->until = scheduler->realTime + seconds;
    scheduler->OnWait(*s);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::Until);
    WaitDataOf(*s).predicate = predicate;
    s->scheduler->OnWait(*s);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::While);
    WaitDataOf(*s).predicate = predicate;
    s->scheduler->OnWait(*s);
}

void EndOfFrame::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::EndOfFrame);
    s->scheduler->AddEndOfFrameWaiter(s->self);
}

void AsyncOperation::Complete() {
    if (data->isDone) return;
    data->isDone = true;
    data->progress = 1.0f;
    if (data->completed) data->completed();
}

void AsyncOperation::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = BeginWait(h, WaitKind::Async);
    WaitDataOf(*s).operation = data;
    s->scheduler->OnWait(*s);
}

// Timed waits are filed in a wheel of slots by due time, 1/64 s each, 16 s round; a wait due later waits in
// a list of its own until the wheel comes within reach. A frame looks only at the slots its clock passed and
// takes the due entries out without reading their records: an entry carries what the frame step sorts by.
// Each due routine's record is then read once, in start order, where it is checked and resumed together
// (with many routines, the due ones' records no longer stay in the cache between two reads).
// Entries point at their records without owning them; a record that ends while an entry of it is filed is
// held until that entry comes due and is dropped.
struct RoutineScheduler::Timers {
    struct Entry {
        RoutineState* state;
        uint32_t waitNumber;
        uint64_t serial;
        double until;
        int64_t slot;  // where it is filed: never before the wheel's first slot
    };

    // A due entry as the frame step walks it: by start order, with the clock it waited for.
    struct Due {
        uint64_t order;  // the routine's start order times two, plus one for the real clock
        RoutineState* state;
        uint32_t waitNumber;
        uint64_t serial() const { return order >> 1; }
        bool real() const { return (order & 1) != 0; }
    };

    // A slot's entries lie in a chain of blocks from a free list both wheels share: filing never moves
    // entries, however many one slot gets, and the blocks a frame empties are the next ones filled.
    struct Block {
        static constexpr size_t kEntries = 101;  // with its header, a block is about 4 KiB
        Block* next = nullptr;
        size_t size = 0;
        Entry entries[kEntries];
    };
    struct Chain {
        Block* first = nullptr;
        Block* last = nullptr;
    };
    struct Blocks {
        Block* free = nullptr;
        std::vector<std::unique_ptr<Block>> owned;  // every block ever made; a peak's room is kept

        Block* Take() {
            Block* b = free;
            if (b) {
                free = b->next;
            } else {
                owned.push_back(std::make_unique<Block>());
                b = owned.back().get();
            }
            b->next = nullptr;
            b->size = 0;
            return b;
        }
        void Give(Block* chain) {
            while (chain) {
                Block* after = chain->next;
                chain->next = free;
                free = chain;
                chain = after;
            }
        }
    };

    struct Wheel {
        static constexpr int64_t kSlots = 1024;  // a power of two
        static constexpr double kSlotsPerSecond = 64;

        explicit Wheel(Blocks& from) : blocks(&from) {}

        Blocks* blocks;
        std::vector<Chain> slots = std::vector<Chain>(kSlots);
        std::vector<Entry> later;  // due beyond the wheel's reach
        int64_t laterFirst = std::numeric_limits<int64_t>::max();
        int64_t next = 0;  // the first slot not yet passed; every filed entry's slot is at least this
        size_t count = 0;
        std::vector<Entry> stay;

        static int64_t SlotOf(double seconds) {
            // Far times are clamped well inside the range, so slot arithmetic never overflows.
            constexpr int64_t kFar = int64_t{1} << 60;
            const double x = std::floor(seconds * kSlotsPerSecond);
            if (!(x > -1.0e18)) return -kFar;
            if (x > 1.0e18) return kFar;
            return static_cast<int64_t>(x);
        }

        Chain& SlotFor(int64_t slot) { return slots[static_cast<size_t>(slot & (kSlots - 1))]; }

        void File(Entry e, double now) {
            if (count == 0) next = SlotOf(now);  // an empty wheel follows the clock, whichever way it went
            e.slot = std::max(SlotOf(e.until), next);
            Place(e);
            ++count;
        }

        void Place(const Entry& e) {
            if (e.slot - next >= kSlots) {
                later.push_back(e);
                laterFirst = std::min(laterFirst, e.slot);
            } else {
                Push(SlotFor(e.slot), e);
            }
        }

        void Push(Chain& chain, const Entry& e) {
            if (!chain.last || chain.last->size == Block::kEntries) {
                Block* b = blocks->Take();
                (chain.last ? chain.last->next : chain.first) = b;
                chain.last = b;
            }
            chain.last->entries[chain.last->size++] = e;
        }

        // Moves every entry due by `now` to `out` (in filing order; the frame step sorts them) and the wheel
        // on to the slot of `now`. `real` marks the entries of the real clock's wheel.
        void TakeDue(double now, bool real, std::vector<Due>& out) {
            if (count == 0) return;
            const int64_t last = std::max(SlotOf(now), next);
            // Waits that come within reach join the wheel first, so any of them already due is taken now.
            if (laterFirst < last + kSlots) {
                laterFirst = std::numeric_limits<int64_t>::max();
                size_t kept = 0;
                for (Entry& e : later) {
                    if (e.slot < last + kSlots) {
                        Push(SlotFor(e.slot), e);
                    } else {
                        laterFirst = std::min(laterFirst, e.slot);
                        later[kept++] = e;
                    }
                }
                later.resize(kept);
            }
            stay.clear();
            const int64_t visits = std::min(last - next + 1, kSlots);
            for (int64_t k = 0; k < visits; ++k) {
                Chain& chain = SlotFor(next + k);
                if (!chain.first) continue;
                // What still waits is written back in place, behind the reading.
                Block* into = chain.first;
                size_t kept = 0;
                for (Block* b = chain.first; b; b = b->next) {
                    for (size_t i = 0; i < b->size; ++i) {
                        const Entry& e = b->entries[i];
                        if (e.until <= now) {
                            out.push_back({e.serial * 2 + (real ? 1 : 0), e.state, e.waitNumber});
                            --count;
                        } else if (e.slot < last) {
                            // What still waits stays at or after the wheel's new first slot.
                            stay.push_back(e);
                            stay.back().slot = last;
                        } else {
                            if (kept == Block::kEntries) {
                                into->size = kept;
                                into = into->next;
                                kept = 0;
                            }
                            into->entries[kept++] = e;
                        }
                    }
                }
                if (kept == 0 && into == chain.first) {
                    blocks->Give(chain.first);
                    chain = {};
                } else {
                    blocks->Give(into->next);
                    into->next = nullptr;
                    into->size = kept;
                    chain.last = into;
                }
            }
            next = last;
            for (const Entry& e : stay) Push(SlotFor(last), e);
        }

        void Clear() {
            for (Chain& chain : slots) {
                blocks->Give(chain.first);
                chain = {};
            }
            later.clear();
            laterFirst = std::numeric_limits<int64_t>::max();
            count = 0;
        }
    };

    Blocks blocks;
    Wheel game{blocks}, real{blocks};
    std::vector<Due> due;  // this frame's due entries, in start order
    std::vector<Due> merged;
    std::vector<size_t> runs;

    // Entries are filed in start order by each frame (routines resume in that order, and start in it), so
    // the due ones are a few ascending runs, one for each frame that filed some: merging the runs pairwise
    // costs a pass per doubling of runs, where a sort would compare each entry about log n times.
    void SortDue() {
        runs.clear();
        runs.push_back(0);
        for (size_t i = 1; i < due.size(); ++i)
            if (due[i].order < due[i - 1].order) runs.push_back(i);
        if (runs.size() == 1) return;
        runs.push_back(due.size());
        auto earlier = [](const Due& a, const Due& b) { return a.order < b.order; };
        while (runs.size() > 2) {
            merged.resize(due.size());
            size_t out = 0;
            for (size_t r = 0; r + 1 < runs.size(); r += 2) {
                const size_t from = runs[r], mid = runs[r + 1];
                const size_t to = r + 2 < runs.size() ? runs[r + 2] : mid;
                std::merge(due.begin() + long(from), due.begin() + long(mid), due.begin() + long(mid),
                           due.begin() + long(to), merged.begin() + long(from), earlier);
                runs[out++] = from;
            }
            runs[out++] = due.size();
            runs.resize(out);
            due.swap(merged);
        }
    }
    std::vector<std::shared_ptr<RoutineState>> held;
    bool released = false;  // an entry of a held record was dropped since the last sweep
};

RoutineScheduler::RoutineScheduler() : timers(std::make_unique<Timers>()) {}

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
struct ReleaseRecord {
    void operator()(RoutineState* s) const noexcept {
        s->~RoutineState();
        object_pool::ReleaseLines(s, sizeof(RoutineState));
    }
};
}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    // Carved on whole lines after the record started before; the shared count goes to the small blocks,
    // away from the lines the frame step walks.
    std::shared_ptr<RoutineState> s(new (object_pool::AllocateLines(sizeof(RoutineState))) RoutineState(),
                                    ReleaseRecord{}, ObjectPoolAllocator<RoutineState>{});
    s->self = s;
    s->owner = owner;
    s->ownerLife = owner->Life();
    s->life = s->ownerLife.get();
    s->root = routine.Release();
    s->root.promise().state = s.get();
    s->scheduler = this;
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
        case WaitKind::RealSeconds: {
            // A time that is never reached (not a number, or infinite) is never due: nothing is filed.
            if (std::isnan(s.until) || s.until == std::numeric_limits<double>::infinity()) break;
            const bool game = s.wait == WaitKind::GameSeconds;
            ++s.timersFiled;
            (game ? timers->game : timers->real)
                .File({&s, s.waitNumber, s.serial, s.until, 0}, game ? gameTime : realTime);
            break;
        }
        default:
            if (PolledKind(s.wait) && !s.polled) {
                s.polled = true;
                newlyPolled.push_back(&s);
            }
            break;
    }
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
    if (s->rootDone && !s->failed) {
        Finish(s);
    } else if (s->stopRequested) {
        Kill(s);
    }
}

void RoutineScheduler::Retire(RoutineState* s) {
    // A destroyed owner's memory may already be gone; its list is never walked again.
    if (s->life->target) {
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
    if (!s->waitData || s->waitData->joiners.empty()) return;
    auto joiners = std::move(s->waitData->joiners);
    s->waitData->joiners.clear();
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
    if (s->waitData) s->waitData->joiners.clear();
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
    for (RoutineState* s : mine) keep.push_back(s->self.lock());
    for (RoutineState* s : mine)
        if (s->owner == owner && s->life->target == owner) Kill(s);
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
            return frame > s.waitFrame && s.waitData->predicate();
        case WaitKind::While:
            return frame > s.waitFrame && !s.waitData->predicate();
        case WaitKind::Async:
            return s.waitData && s.waitData->operation && s.waitData->operation->isDone;
        default:
            return false;
    }
}

void RoutineScheduler::Visit(RoutineState* s) {
    if (s->visitedFrame == frame) return;
    s->visitedFrame = frame;
    if (s->finished || s->stopped || s->running) return;
    if (!s->life->target) {
        Kill(s);
        return;
    }
    if (Ready(*s)) {
        // Only these waits hold anything (a frame wait leaves the colder part of the record untouched).
        if (s->wait == WaitKind::Until || s->wait == WaitKind::While) s->waitData->predicate = nullptr;
        if (s->wait == WaitKind::Async) s->waitData->operation.reset();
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
    Timers& t = *timers;
    t.due.clear();
    t.game.TakeDue(gameTime, false, t.due);
    t.real.TakeDue(realTime, true, t.due);
    t.SortDue();

    // The polled list is compacted as it is walked, while each record is at hand: one that ended or now
    // waits for something else leaves it (ones ended later in the step leave in Collect).
    const size_t polledCount = polled.size();
    const auto& due = t.due;
    const size_t dueCount = due.size();
    size_t i = 0, j = 0, kept = 0;
    while (i < polledCount || j < dueCount) {
        if (i < polledCount && (j >= dueCount || polled[i]->serial < due[j].serial())) {
            // Fetching ahead hides the wait for records spread over memory when many routines run: the
            // record a little ahead, and the coroutine frame of one nearer, whose record has arrived.
            if (i + 16 < polledCount) __builtin_prefetch(polled[i + 16]);  // the record's first line

            if (i + 8 < polledCount) __builtin_prefetch(polled[i + 8]->current.address());
            RoutineState* s = polled[i++];
            Visit(s);
            if (!Ended(s) && PolledKind(s->wait)) {
                // Written back only once something before it left: an unchanged list stays clean in the cache.
                if (kept != i - 1) polled[kept] = s;
                ++kept;
            } else {
                s->polled = false;
            }
        } else {
            // The same fetching ahead for the due ones, whose records nothing has read yet this step.
            if (j + 16 < dueCount) __builtin_prefetch(due[j + 16].state);
            if (j + 8 < dueCount) {
                // A frame of a few dozen bytes often crosses into the next line.
                const char* frameStart = static_cast<const char*>(due[j + 8].state->current.address());
                __builtin_prefetch(frameStart);
                __builtin_prefetch(frameStart + 64);
            }
            const Timers::Due& d = due[j++];
            RoutineState* s = d.state;
            const WaitKind kind = d.real() ? WaitKind::RealSeconds : WaitKind::GameSeconds;
            const bool current = !Ended(s) && s->waitNumber == d.waitNumber && s->wait == kind;
            if (current && kind == WaitKind::GameSeconds && frame <= s->waitFrame) {
                // A game-time wait always lasts into the next frame, even when its time is already up.
                t.game.File({s, d.waitNumber, s->serial, s->until, 0}, gameTime);
                continue;
            }
            --s->timersFiled;
            if (current) {
                Visit(s);  // alive: live routines stay on the live list until this step ends
            } else if (Ended(s)) {
                t.released = true;
            }
        }
    }
    polled.resize(kept);
    if (t.released) {
        t.released = false;
        std::erase_if(t.held, [](const std::shared_ptr<RoutineState>& s) { return s->timersFiled == 0; });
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
    if (retired.empty()) return;
    // Ended routines leave the lists before their records can go.
    auto ended = [](RoutineState* s) {
        if (!Ended(s)) return false;
        s->polled = false;
        return true;
    };
    std::erase_if(polled, ended);
    std::erase_if(newlyPolled, ended);
    for (auto& s : retired)
        if (s->timersFiled > 0) timers->held.push_back(std::move(s));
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
    timers->game.Clear();
    timers->real.Clear();
    timers->due.clear();
    for (auto& s : timers->held) s->timersFiled = 0;
    timers->held.clear();
    for (auto& s : retired) s->timersFiled = 0;
    endOfFrame.clear();
    retired.clear();
}

}  // namespace engine
