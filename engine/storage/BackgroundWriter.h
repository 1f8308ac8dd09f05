// Atomic file writes on a thread of their own, so that saving never holds up a frame. Requests for a file
// whose earlier write has not started yet replace it: many requests become one write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"

namespace engine {

class BackgroundWriter {
public:
    // Makes the bytes of a write; runs on the writer's thread, so it must own everything it reads.
    using Producer = std::function<Files::Bytes()>;
    // Runs on the thread that delivers the writer's messages, with whether the write succeeded.
    using Done = std::function<void(bool)>;

    // Queues an atomic write of `file` (an absolute path). A queued write of the same file that has not
    // started yet is replaced, and its `done` is told of the write that replaced it.
    static void Submit(std::filesystem::path file, Producer produce, Files::WriteOptions options = {},
                       Done done = {});
    // Waits until every queued write has finished, then delivers the messages.
    static void WaitForAll();
    // Logs, on the calling thread, what the writes had to say since the last delivery, and runs their
    // `done` callbacks. Call it from the main thread.
    static void DeliverMessages();
    // Writes finished since the program started (successful or not), for tests and benchmarks.
    static std::uint64_t CompletedWrites();
    // True while a write is queued or running.
    static bool Busy();
};

}  // namespace engine
