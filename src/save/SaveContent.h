// SaveContent: what the save reads from the game's templates: a player character's defaults, a weapon's
// record and price, and a level's display data. The floors that own those templates install the reader at
// start-up; without one (or for a template that does not load) every lookup finds nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/Enumerations.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/WeaponInfo.h"

namespace game {

struct CachedLevelInformation;

class SaveContent {
public:
    // A player character's template as a new save or a reset takes it.
    struct PlayerDefaults {
        PlayerType playerType = PlayerType::Rose;
        // The template's statistics record; none when it has none.
        std::optional<CharacterInfo> info;
        int baseMaxHealth = 0;
        std::array<std::string, CharacterKeys::kPowerSlotCount> defaultPowers;
    };
    // A weapon's template: its record (sockets and any gems it comes with) and its price.
    struct WeaponDefaults {
        WeaponInfo info;
        int cost = 0;
    };

    virtual ~SaveContent() = default;
    virtual std::optional<PlayerDefaults> Player(PlayerType player) const = 0;
    // `weaponName` is a template name under the weapon folder; an empty name finds nothing.
    virtual std::optional<WeaponDefaults> Weapon(std::string_view weaponName) const = 0;
    // The level's display data by name or path; none when its template cannot be loaded.
    virtual const CachedLevelInformation* Level(std::string_view levelName) const = 0;

    // The installed reader, or one that finds nothing.
    static const SaveContent& Get();
    // Installed once at start-up by the floor that owns the templates; the reader lives for the program.
    static void Install(const SaveContent* reader);

private:
    static inline const SaveContent* installed = nullptr;
};

}  // namespace game
