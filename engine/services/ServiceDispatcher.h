// ServiceDispatcher: delivers the replies of platform services on the main thread, in a later frame than
// the request (at the input step), and gives per-frame services (AR) their frame tick.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class ServiceDispatcher : public WorldSystem {
public:
    ~ServiceDispatcher() override;

    // Runs `reply` at the start of the frame `framesLater` (at least 1) frames after the current one.
    static void Post(std::function<void()> reply, int framesLater = 1);
    // Raised at the start of every frame, before that frame's replies.
    static Event<>& FrameStarted();
    static int PendingCount();
    // Drops every reply not yet delivered.
    static void Clear();
    // Adds the system to the current world when it has none.
    static void Ensure();

    void BeginFrame(World& world) override;
};

}  // namespace engine
