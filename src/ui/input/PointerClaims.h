// PointerClaims: a screen that any press dismisses (a tutorial box that waits for a click anywhere) claims
// the pointer while it waits; the board's input takes no press while a claim is held, so the click that
// closes the box never also walks, attacks or selects behind it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PointerClaims {
public:
    // A claim lasts until its owner releases it or is destroyed; claiming twice is one claim.
    static void Claim(engine::Component* owner);
    static void Release(engine::Component* owner);
    static bool Claimed();
};

}  // namespace game
