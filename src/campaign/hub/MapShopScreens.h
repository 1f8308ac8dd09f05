// MapShopScreens: where the map's shop screens (power shop, weapon shop, talents, refinery, the character
// information hub, the party chat) make themselves known to the hub, so the hub and the character switcher
// can open, poll and close them without depending on them. A screen registers a lookup of its scene's
// instance once (a static registrar in its own source); an unregistered kind has no screen yet.
#pragma once

#include <functional>

#include "board/Enumerations.h"

namespace game {

class UITransition;

class MapShopScreens {
public:
    using Lookup = std::function<UITransition*()>;
    using Query = std::function<bool()>;

    // Replaces an earlier lookup of the same kind.
    static void Register(ShopType type, Lookup lookup);
    static void Unregister(ShopType type);
    // The kind's screen in the loaded scenes, or none.
    static UITransition* Find(ShopType type);
    // Any registered screen is turning on or on.
    static bool AnyActivated();
    // Whether the player can afford something in the kind's shop (talents, weapons, gems: the hub's badge
    // and reminders); false while the shop registers no query.
    static void RegisterCanAfford(ShopType type, Query query);
    static bool CanAfford(ShopType type);
    // Closes every registered screen that is turning on or on (the switcher's default back).
    static void DeactivateAll();
};

}  // namespace game
