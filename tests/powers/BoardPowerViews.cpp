// Registers the board power tests' avatars and HUD stand-in.
#include "powers/BoardPowerViews.h"

#include "powers/BoardPowerHud.h"

#include "engine/content/Reflection.h"

using testing_support::EnemyTestView;
using testing_support::PlayerTestView;
VQZ_COMPONENT(EnemyTestView, testing_support::NullCharacterView) {}
VQZ_COMPONENT(PlayerTestView, testing_support::NullCharacterView) {}
using testing_support::BoardPowerHud;
VQZ_COMPONENT(BoardPowerHud, testing_support::CancelButtonHud) {}
