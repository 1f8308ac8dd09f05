// Display names of the player characters.
#include "board/PlayerTypeText.h"

#include "engine/loc/Localization.h"

namespace game {

// The name is looked up on each call and not kept here. Servitor and Prime have no case, so they
// come back as "Undefined".
std::string PlayerTypeText::GetPlayerName(PlayerType type) {
    switch (type) {
        case PlayerType::Rose:
            return engine::Localization::Get("CharacterName/Rose");
        case PlayerType::Wolf:
            return engine::Localization::Get("CharacterName/Wolf");
        case PlayerType::Doc:
            return engine::Localization::Get("CharacterName/Doc");
        case PlayerType::Seven:
            return engine::Localization::Get("CharacterName/Seven");
        default:
            return "Undefined";
    }
}

// Possessives have terms of their own, such as "CharacterName/Roses", and nothing is appended to
// the plain name. A new character needs a case and a term for both functions, or one of them will
// return "Undefined".
std::string PlayerTypeText::GetPlayerNamePossessive(PlayerType type) {
    switch (type) {
        case PlayerType::Rose:
            return engine::Localization::Get("CharacterName/Roses");
        case PlayerType::Wolf:
            return engine::Localization::Get("CharacterName/Wolfs");
        case PlayerType::Doc:
            return engine::Localization::Get("CharacterName/Docs");
        case PlayerType::Seven:
            return engine::Localization::Get("CharacterName/Sevens");
        default:
            return "Undefined";
    }
}

}  // namespace game
