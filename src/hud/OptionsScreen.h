// OptionsScreen: the in-level options screen as the level sees it: a screen that is open or not. The
// options screen of the screens floor derives from it and adds the settings it changes.
#pragma once

#include "ui/screens/UITransition.h"

namespace game {

class OptionsScreen : public UITransition {};

}  // namespace game
