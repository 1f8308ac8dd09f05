// PointerClaims: the owners holding the pointer, forgotten once they are gone.
#include "ui/input/PointerClaims.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

namespace {
// Keeps one list of claiming components for the whole program; Claim and Release edit it, and
// Claimed drops the references whose component is gone before it answers, so an owner destroyed
// without releasing cannot block the board.
std::vector<engine::Ref<engine::Component>>& Owners() {
    static std::vector<engine::Ref<engine::Component>> owners;
    return owners;
}
}  // namespace

void PointerClaims::Claim(engine::Component* owner) {
    if (!owner) return;
    auto& owners = Owners();
    for (const auto& ref : owners)
        if (ref.get() == owner) return;
    owners.emplace_back(owner);
}

void PointerClaims::Release(engine::Component* owner) {
    auto& owners = Owners();
    // Releasing an owner that holds no claim changes nothing, and other owners' claims stay.
    owners.erase(
        std::remove_if(owners.begin(), owners.end(),
                       [owner](const engine::Ref<engine::Component>& ref) { return ref.get() == owner; }),
        owners.end());
}

bool PointerClaims::Claimed() {
    auto& owners = Owners();
    owners.erase(std::remove_if(owners.begin(), owners.end(),
                                [](const engine::Ref<engine::Component>& ref) { return !ref; }),
                 owners.end());
    return !owners.empty();
}

}  // namespace game
