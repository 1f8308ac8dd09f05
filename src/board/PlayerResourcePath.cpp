// PlayerResourcePath: the player templates by type.
#include "board/PlayerResourcePath.h"

namespace game {

// Callers must check for an empty result before loading. Servitor and Prime have a path here but
// none from PlayerResourcePathAR, so a type that works in one function may give nothing in the
// other.
std::optional<std::string> PlayerResourcePath(PlayerType playerType) {
    switch (playerType) {
        case PlayerType::Rose:
            return "Prefabs/PlayerControl/RosePlayerControl";
        case PlayerType::Wolf:
            return "Prefabs/PlayerControl/WolfPlayerControl";
        case PlayerType::Doc:
            return "Prefabs/PlayerControl/DocPlayerControl";
        case PlayerType::Seven:
            return "Prefabs/PlayerControl/SevenPlayerControl";
        case PlayerType::Servitor:
            return "Prefabs/PlayerControl/ServitorPlayerControl";
        case PlayerType::Prime:
            return "Prefabs/PlayerControl/PrimePlayerControl";
        // A type added to the enum lands here without a compiler warning, because the default
        // label covers it; give it a case if it has a template.
        default:
            return std::nullopt;
    }
}

// The paths are spelled out, not derived from the board ones, so a renamed template has to be
// changed in both functions.
std::optional<std::string> PlayerResourcePathAR(PlayerType playerType) {
    switch (playerType) {
        case PlayerType::Rose:
            return "Prefabs/PlayerControl/RosePlayerControlAR";
        case PlayerType::Wolf:
            return "Prefabs/PlayerControl/WolfPlayerControlAR";
        case PlayerType::Doc:
            return "Prefabs/PlayerControl/DocPlayerControlAR";
        case PlayerType::Seven:
            return "Prefabs/PlayerControl/SevenPlayerControlAR";
        default:
            return std::nullopt;
    }
}

}  // namespace game
