// MapShopScreens: the table of shop screen lookups by kind.
#include "campaign/hub/MapShopScreens.h"

#include <map>

#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Keeps two tables keyed by shop kind, one of screen lookups and one of affordability queries, and
// calls the stored function each time it is asked. Both are function-local statics built on first
// use, so a registrar running during static initialisation finds them ready.
std::map<ShopType, MapShopScreens::Lookup>& Table() {
    static std::map<ShopType, MapShopScreens::Lookup> table;
    return table;
}
std::map<ShopType, MapShopScreens::Query>& Queries() {
    static std::map<ShopType, MapShopScreens::Query> queries;
    return queries;
}
}  // namespace

void MapShopScreens::RegisterCanAfford(ShopType type, Query query) {
    Queries()[type] = std::move(query);
}

bool MapShopScreens::CanAfford(ShopType type) {
    auto it = Queries().find(type);
    // An absent or empty query counts as not affordable.
    return it != Queries().end() && it->second && it->second();
}

void MapShopScreens::Register(ShopType type, Lookup lookup) {
    Table()[type] = std::move(lookup);
}

void MapShopScreens::Unregister(ShopType type) {
    Table().erase(type);
}

UITransition* MapShopScreens::Find(ShopType type) {
    auto it = Table().find(type);
    return it != Table().end() && it->second ? it->second() : nullptr;
}

bool MapShopScreens::AnyActivated() {
    for (const auto& [type, lookup] : Table())
        if (UITransition* screen = lookup ? lookup() : nullptr; screen && screen->isActivated()) return true;
    return false;
}

void MapShopScreens::DeactivateAll() {
    // A screen's Deactivate must not unregister its own kind, since erasing the current entry
    // would invalidate this loop's iterator.
    for (const auto& [type, lookup] : Table())
        if (UITransition* screen = lookup ? lookup() : nullptr; screen && screen->isActivated())
            screen->Deactivate();
}

}  // namespace game
