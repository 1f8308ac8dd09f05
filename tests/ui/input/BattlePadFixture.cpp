// The registration of the battle gamepad fixture's stand-in for the HUD.
#include "ui/input/BattlePadFixture.h"

#include "engine/content/Reflection.h"

using battle_pad_test::FakePadLinks;

VQZ_COMPONENT(FakePadLinks, game::BattlePadLinks) {}
