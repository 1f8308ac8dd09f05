// RecordingTarget: its registration, so templates built in tests can hold it.
#include "support/RecordingTarget.h"

#include "engine/content/Reflection.h"

using testing_support::RecordingTarget;

VQZ_COMPONENT(RecordingTarget, game::Target) {}
