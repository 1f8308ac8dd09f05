// The writer thread: a queue of pending writes keyed by file, drained one write at a time.
#include "engine/storage/BackgroundWriter.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Job {
    std::filesystem::path file;
    BackgroundWriter::Producer produce;
    Files::WriteOptions options;
    std::vector<BackgroundWriter::Done> done;
};

struct Finished {
    std::vector<LogMessage> messages;
    std::vector<BackgroundWriter::Done> done;
    bool ok = false;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;  // the writer: work or stop
    std::condition_variable idle;  // waiters: the queue ran empty
    std::deque<Job> queue;
    std::vector<Finished> finished;
    bool running = false;  // a write is in progress
    bool stopping = false;
    bool threadStarted = false;
    std::uint64_t completed = 0;
    std::thread thread;

    ~State() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Queued writes still finish: the program's last save is never dropped at exit.
        if (thread.joinable()) thread.join();
    }
};

State& S() {
    static State state;
    return state;
}

void Run() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    while (true) {
        s.wake.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) return;
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.running = true;
        lock.unlock();

        Finished result;
        {
            LogRedirect redirect([&](LogLevel level, std::string text) {
                result.messages.push_back({level, std::move(text)});
            });
            Files::Bytes bytes = job.produce ? job.produce() : Files::Bytes{};
            result.ok = Files::WriteAtomic(job.file, bytes, job.options);
        }
        result.done = std::move(job.done);

        lock.lock();
        s.running = false;
        ++s.completed;
        s.finished.push_back(std::move(result));
        if (s.queue.empty()) s.idle.notify_all();
    }
}

// A child made by fork has no writer thread and may hold the lock the parent's writer held; it starts
// afresh, and the parent's queued writes stay the parent's.
void ResetInChild() {
    State& s = S();
    new (&s.mutex) std::mutex();
    new (&s.wake) std::condition_variable();
    new (&s.idle) std::condition_variable();
    s.queue.clear();
    s.finished.clear();
    s.running = false;
    s.stopping = false;
    s.threadStarted = false;
    // The parent's thread does not exist here; forget it without joining.
    new (&s.thread) std::thread();
}

void StartThread(State& s) {
    if (s.threadStarted) return;
    static bool forkHandled = (pthread_atfork(nullptr, nullptr, ResetInChild), true);
    (void)forkHandled;
    s.threadStarted = true;
    s.thread = std::thread(Run);
}

}  // namespace

void BackgroundWriter::Submit(std::filesystem::path file, Producer produce, Files::WriteOptions options,
                              Done done) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        StartThread(s);
        auto same =
            std::find_if(s.queue.begin(), s.queue.end(), [&](const Job& j) { return j.file == file; });
        if (same != s.queue.end()) {
            same->produce = std::move(produce);
            // A damaged file stays protected until the write that replaces it is done.
            same->options.keepBackup = same->options.keepBackup && options.keepBackup;
            if (done) same->done.push_back(std::move(done));
        } else {
            Job job{std::move(file), std::move(produce), options, {}};
            if (done) job.done.push_back(std::move(done));
            s.queue.push_back(std::move(job));
        }
    }
    s.wake.notify_one();
}

void BackgroundWriter::WaitForAll() {
    State& s = S();
    {
        std::unique_lock lock(s.mutex);
        s.idle.wait(lock, [&] { return s.queue.empty() && !s.running; });
    }
    DeliverMessages();
}

void BackgroundWriter::DeliverMessages() {
    State& s = S();
    std::vector<Finished> finished;
    {
        std::lock_guard lock(s.mutex);
        finished.swap(s.finished);
    }
    for (Finished& f : finished) {
        for (LogMessage& m : f.messages) Log::Write(m.level, std::move(m.text));
        for (Done& d : f.done) d(f.ok);
    }
}

std::uint64_t BackgroundWriter::CompletedWrites() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.completed;
}

bool BackgroundWriter::Busy() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.running || !s.queue.empty();
}

}  // namespace engine
