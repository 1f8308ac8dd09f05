// The game service slot, the snapshot object, and the conflict rule both implementations share.
#include "engine/services/GameService.h"

#include "engine/services/DesktopGameService.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"

namespace engine {

GameService& GameService::Current() {
    ServiceDispatcher::Ensure();
    return ServiceInstance<GameService>::Get();
}

void GameService::Install(std::unique_ptr<GameService> service) {
    ServiceInstance<GameService>::Install(std::move(service));
}

std::unique_ptr<GameService> GameService::MakeDefault() {
    return std::make_unique<DesktopGameService>();
}

bool Snapshot::WriteBytes(std::vector<uint8_t> bytes) {
    if (!open) return false;
    data = std::move(bytes);
    return true;
}

}  // namespace engine
