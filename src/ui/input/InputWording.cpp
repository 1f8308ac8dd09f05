// InputWording: picking a term's touch wording on touch devices.
#include "ui/input/InputWording.h"

#include "engine/core/PlatformFlags.h"
#include "engine/loc/Localization.h"

namespace game {

// Get passes a term through TermFor and localises the result, so a term without a touch entry
// falls back to its mouse wording even on a phone or tablet.
bool InputWording::TouchInUse() {
    return engine::PlatformFlags::isMobilePlatform();
}

std::string InputWording::TermFor(const std::string& term) {
    if (!TouchInUse() || term.empty()) return term;
    const std::string touch = term + kTouchSuffix;
    return engine::Localization::HasTerm(touch) ? touch : term;
}

std::string InputWording::Get(const std::string& term) {
    return engine::Localization::Get(TermFor(term));
}

}  // namespace game
