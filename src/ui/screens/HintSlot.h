// HintSlot: help speaks from one place at a time. A hint that wants to show asks for the slot with its
// rank and shows only while the slot is granted to it: the highest rank among the hints that want it, the
// earliest on a tie. A lesson box or a game tip outranks the power-ready hint, which outranks the enemy
// panel's help line, which outranks the card tip; the lower ones wait hidden and come back when it is free.
// A hint that fades out keeps the others waiting until it has gone, so two never show together.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UITransition;

class HintSlot {
public:
    enum class Rank { CardTip = 0, EnemyHelp = 1, PowerReady = 2, Lesson = 3 };

    // A want lasts until it is dropped or its hint is destroyed; wanting again keeps the first place.
    static void Want(engine::Component* hint, Rank rank);
    static void Drop(engine::Component* hint);
    // Drops the want while `closing` (the hint's box) fades out: no other hint is granted the slot until it
    // is off. Wanting again ends the wait at once.
    static void DropWhileClosing(engine::Component* hint, UITransition* closing);
    static bool Granted(const engine::Component* hint);
    // Whether any hint holds or wants the slot.
    static bool Taken();
};

}  // namespace game
