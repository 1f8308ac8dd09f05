// Registration of the HUD stand-in of the board powers' tests.
#include "powers/PowerBoardFixture.h"

#include "engine/content/Reflection.h"

using testing_support::CancelButtonHud;
VQZ_COMPONENT(CancelButtonHud, game::PowerHud) {}
