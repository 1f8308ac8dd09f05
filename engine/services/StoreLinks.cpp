// Store links: address checks, both implementations and the slot.
#include "engine/services/StoreLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/DesktopStoreLinks.h"
#include "engine/services/FakeStoreLinks.h"
#include "engine/services/ServiceLocator.h"

extern char** environ;

namespace engine {

// The first call builds the desktop implementation through MakeDefault. The reference holds until
// the next Install, which destroys the object behind it.
StoreLinks& StoreLinks::Current() {
    return ServiceInstance<StoreLinks>::Get();
}

void StoreLinks::Install(std::unique_ptr<StoreLinks> links) {
    ServiceInstance<StoreLinks>::Install(std::move(links));
}

std::unique_ptr<StoreLinks> StoreLinks::MakeDefault() {
    return std::make_unique<DesktopStoreLinks>();
}

bool StoreLinks::IsAllowedAddress(const std::string& address) {
    auto starts = [&](const char* p) { return address.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://") || starts("mailto:"))) return false;
    // Control characters never belong in an address handed to another program.
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Applies the same check as the desktop version, so openedAddresses holds accepted addresses only.
void FakeStoreLinks::OpenURL(const std::string& address) {
    if (!IsAllowedAddress(address)) {
        Log::Error("Refused to open '{}': only http, https and mailto addresses are opened", address);
        return;
    }
    openedAddresses.push_back(address);
}

void FakeStoreLinks::OpenStorePage(const std::string& productId) {
    openedStorePages.push_back(productId);
}

void DesktopStoreLinks::OpenURL(const std::string& address) {
    if (!IsAllowedAddress(address)) {
        Log::Error("Refused to open '{}': only http, https and mailto addresses are opened", address);
        return;
    }
    World* w = World::CurrentOrNull();
    // Without a world, or in a headless run, the address is logged and no process starts.
    if (!w || w->backend().IsHeadless()) {
        Log::Info("Open address: {}", address);
        return;
    }
    // The address is one argument of xdg-open; no shell ever sees it.
    std::string program = "xdg-open";
    // posix_spawnp takes pointers to mutable characters, hence the local copies of program name
    // and address.
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start the browser for '{}'", address);
        return;
    }
    // Browsers started earlier are reaped here, without ever blocking a frame.
    static std::vector<pid_t> started;
    started.push_back(pid);
    started.erase(std::remove_if(started.begin(), started.end(),
                                 [](pid_t p) {
                                     // With WNOHANG, waitpid gives 0 while the child still runs,
                                     // and that pid stays listed. An exited child gives its pid
                                     // and an error gives -1; both leave the list. Children are
                                     // looked at only when another address is opened.
                                     int status = 0;
                                     return waitpid(p, &status, WNOHANG) != 0;
                                 }),
                  started.end());
}

void DesktopStoreLinks::OpenStorePage(const std::string& productId) {
    if (storePageAddress.empty()) {
        Log::Warning("No store page address is configured; nothing to open");
        return;
    }
    std::string id = productId.empty() ? defaultProductId : productId;
    std::string address = storePageAddress;
    // Only the first "{id}" is replaced, 4 being its length: "app/{id}" with the id "42" becomes
    // "app/42". An address without the placeholder is opened unchanged.
    if (auto at = address.find("{id}"); at != std::string::npos) address.replace(at, 4, id);
    // Going through OpenURL puts the configured address under the same check as any other.
    OpenURL(address);
}

}  // namespace engine
