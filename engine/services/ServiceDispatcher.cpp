// Reply queue of the platform services, drained once per frame.
#include "engine/services/ServiceDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Entry {
    int64_t dueFrame;
    std::function<void()> reply;
};
std::vector<Entry>& Queue() {
    static std::vector<Entry> queue;
    return queue;
}
int64_t CurrentFrame() {
    World* w = World::CurrentOrNull();
    return w ? w->frameCount : 0;
}
}  // namespace

ServiceDispatcher::~ServiceDispatcher() {
    Queue().clear();
}

void ServiceDispatcher::Post(std::function<void()> reply, int framesLater) {
    if (!reply) return;
    Queue().push_back({CurrentFrame() + std::max(1, framesLater), std::move(reply)});
    Ensure();
}

Event<>& ServiceDispatcher::FrameStarted() {
    static Event<> event;
    return event;
}

int ServiceDispatcher::PendingCount() {
    return static_cast<int>(Queue().size());
}

void ServiceDispatcher::Clear() {
    Queue().clear();
}

void ServiceDispatcher::Ensure() {
    World* w = World::CurrentOrNull();
    if (!w || w->GetSystem<ServiceDispatcher>()) return;
    // Adding a system while the world walks its systems would break that walk; a later call adds it.
    if (w->phase == 2 || w->phase == 4 || w->phase == 7 || w->phase == 10) return;
    w->AddSystem<ServiceDispatcher>();
}

void ServiceDispatcher::BeginFrame(World& world) {
    FrameStarted().Invoke();
    // Replies may post further replies; those wait for a later frame.
    std::vector<Entry> due;
    auto& q = Queue();
    auto split = std::stable_partition(q.begin(), q.end(),
                                       [&](const Entry& e) { return e.dueFrame > world.frameCount; });
    std::move(split, q.end(), std::back_inserter(due));
    q.erase(split, q.end());
    for (auto& e : due) {
        try {
            e.reply();
        } catch (const std::exception& ex) {
            Log::Error("A service reply failed: {}", ex.what());
        }
    }
}

}  // namespace engine
