// TargetedPowerFixture: the registration of its session and HUD.
#include "powers/TargetedPowerFixture.h"

#include "engine/content/Reflection.h"

using testing_support::AimHud;
using testing_support::AimSession;
VQZ_COMPONENT(AimSession, game::LevelSession) {}
VQZ_COMPONENT(AimHud, game::PowerHud) {}
