// Display names of the character statistics.
#include "board/CharacterStat_Text.h"

#include "engine/loc/Localization.h"

namespace game {

std::string CharacterStat_Text::GetStatName(CharacterStat stat) {
    switch (stat) {
        case CharacterStat::Strength:
            return engine::Localization::Get("Stats/Strength");
        case CharacterStat::Agility:
            return engine::Localization::Get("Stats/Agility");
        case CharacterStat::Vitality:
            return engine::Localization::Get("Stats/Vitality");
        // The willpower term predates the member's name.
        case CharacterStat::Willpower:
            return engine::Localization::Get("Stats/Will");
        default:
            return "Undefined";
    }
}

}  // namespace game
