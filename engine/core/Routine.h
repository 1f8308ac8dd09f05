// Resumable routines: C++20 coroutines owned by a component and stepped by the world once per frame.
//
// A routine runs at once up to its first wait inside StartRoutine. Waits:
//   co_await NextFrame{};             the next frame's routine step
//   co_await WaitSeconds{t};          game time (held while the time scale is 0); t <= 0 still waits a frame
//   co_await WaitRealSeconds{t};      real time; t <= 0 continues at once
//   co_await WaitUntil{pred};         continues at once when pred holds, else checks once per frame
//   co_await EndOfFrame{};            after the late hooks of the current frame
//   co_await Child(args);             runs the child on the same owner now; an instant child costs no frame
//   co_await handle / Join{handle};   a routine owned by someone else; never resumes if that one is stopped
//   co_await asyncOperation;          when the operation reports done
// Coroutines take their arguments by value and hold no references across a wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    // Kept to two pointers: a small routine's frame then has its resume point and locals in its first line.
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the parent frame when run as a child
        // Frames lie on whole cache lines from the object pool: a due routine's resume reads the fewest.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    // Awaiting a routine runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// Refers to a started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool Valid() const { return state != nullptr; }
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    bool Finished() const;  // ran to its end
    const std::shared_ptr<RoutineState>& State() const { return state; }

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiter) noexcept;
    void await_resume() const noexcept {}

    bool operator==(const RoutineHandle& o) const { return state == o.state; }

private:
    std::shared_ptr<RoutineState> state;
};

struct Join {
    RoutineHandle handle;
    bool await_ready() const noexcept { return handle.await_ready(); }
    void await_suspend(Routine::Handle waiter) noexcept { handle.await_suspend(waiter); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Something that finishes later (scene loads, service replies); routines await it.
class AsyncOperation {
public:
    struct Data {
        bool isDone = false;
        float progress = 0.0f;
        bool allowSceneActivation = true;
        std::function<void()> completed;
    };
    AsyncOperation() : data(std::make_shared<Data>()) {}
    bool isDone() const { return data->isDone; }
    float progress() const { return data->progress; }
    bool allowSceneActivation() const { return data->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { data->allowSceneActivation = allow; }
    void SetProgress(float p) { data->progress = p; }
    void Complete();
    const std::shared_ptr<Data>& Shared() const { return data; }

    bool await_ready() const noexcept { return data->isDone; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<Data> data;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, Join, Async };

// What only some waits hold (a predicate, an operation, the routines joined on this one): made on the first
// such wait and kept with the record, so that a routine that only waits frames or seconds is smaller.
struct RoutineWaitData {
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation::Data> operation;
    std::vector<std::weak_ptr<RoutineState>> joiners;
};

// The scheduler's record of one started routine: the owned coroutine chain and what it waits for. Everything
// the frame step reads or writes of a waiting routine that comes due (its check, its resume, its next wait
// and the timer entry that files it) fills the record's first cache line, which starts the record; the rest
// (three lines in all) is read only when the routine starts, ends, or waits otherwise. Records are carved on
// whole lines one after another in start order, the order the frame step walks them, with their shared
// counts kept apart so that nothing else lies between them.
struct RoutineState {
    alignas(64) std::coroutine_handle<> current;  // the innermost suspended frame
    RoutineScheduler* scheduler = nullptr;
    int64_t waitFrame = 0;  // the frame in which the wait began
    double until = 0;
    // The scheduler's bookkeeping: the frame it was last looked at, the routine's start order, the wait's
    // number (a timer entry of an older wait is stale) and the timer entries that point at this record.
    int64_t visitedFrame = -1;
    uint64_t serial = 0;
    ObjectLife* life = nullptr;  // the owner's, held by `ownerLife`
    uint32_t waitNumber = 0;
    uint16_t timersFiled = 0;
    WaitKind wait = WaitKind::None;
    bool running : 1 = false;
    bool finished : 1 = false;  // ran to its end
    bool stopped : 1 = false;   // cancelled; its frames are gone
    bool stopRequested : 1 = false;
    bool failed : 1 = false;  // threw; treated as stopped
    bool polled : 1 = false;    // on the list checked every frame
    bool rootDone : 1 = false;  // the outermost frame reached its end (set as it does)

    Routine::Handle root;
    std::shared_ptr<ObjectLife> ownerLife;
    Component* owner = nullptr;
    std::weak_ptr<RoutineState> self;
    std::unique_ptr<RoutineWaitData> waitData;  // made by the first wait that needs it
    std::string name;
    // Its place among the live routines, and its neighbours among its owner's routines.
    size_t slot = 0;
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(const Component* owner);

    // Frame phases, called by the world.
    void ResumeFrameWaiters();  // step 6
    void ResumeEndOfFrame();    // step 10
    void Collect();             // drops finished records

    int ActiveCount() const;
    void AddEndOfFrameWaiter(std::weak_ptr<RoutineState> s) { endOfFrame.push_back(std::move(s)); }
    // Files a routine that has just begun a wait where the frame step will look for it.
    void OnWait(RoutineState& state);
    void StopEverything();

    // Frame and clocks as seen by waits; set by the world.
    int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;

private:
    friend struct Routine::FinalAwaiter;
    friend class RoutineHandle;
    void Resume(const std::shared_ptr<RoutineState>& state);
    // For a record that the live or retired list keeps alive through the call (no Collect in between).
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void Kill(RoutineState* state);
    bool Ready(const RoutineState& s) const;
    // Takes an ended routine off the live list and its owner's list; its record is freed by Collect.
    void Retire(RoutineState* state);
    void Visit(RoutineState* state);

    // Live routines (unordered); ended ones wait in `retired` until the frame step is done with them.
    std::vector<std::shared_ptr<RoutineState>> states;
    std::vector<std::shared_ptr<RoutineState>> retired;
    // Routines checked every frame (next frame, predicates, async operations), in start order, and those
    // that began such a wait since the last step.
    std::vector<RoutineState*> polled;
    std::vector<RoutineState*> newlyPolled;
    // Timed waits (game and real clocks), filed by due time; laid out in Routine.cpp.
    struct Timers;
    std::unique_ptr<Timers> timers;
    std::vector<std::weak_ptr<RoutineState>> endOfFrame;
    uint64_t nextSerial = 1;
};

}  // namespace engine
