// EnemyZozeziToxControl: the toxic zozezi takes the plain enemy turn; a cleansing power decontaminates it,
// switching its toxic look and its claws' poison off.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class EnemyZozeziToxControl : public EnemyStateControl {
public:
    // Flashes its tile, cleans the avatar's look and the claws' poison; a second call changes nothing more.
    void Decontaminate();
    bool decontaminated() const { return cleaned; }

private:
    bool cleaned = false;
};

}  // namespace game
