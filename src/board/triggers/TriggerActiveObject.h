// TriggerActiveObject: the marker under the character whose turn it is.
#pragma once

#include "board/triggers/TriggerStandard.h"

namespace game {

class TriggerActiveObject : public TriggerStandard {
public:
    using TriggerStandard::Activate;
};

}  // namespace game
