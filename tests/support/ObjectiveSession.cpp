// ObjectiveSession: its registration.
#include "support/ObjectiveSession.h"

#include "engine/content/Reflection.h"

namespace testing_support {
VQZ_COMPONENT(ObjectiveSession, game::LevelSession) {}
}  // namespace testing_support
