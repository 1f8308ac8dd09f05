// The story and tutorial enemy kinds the population strategies recognise and configure: the engine
// avatar, the malware spike, Kurtz and the gobblers.
#pragma once

#include "characters/EnemyStateControl.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "enemies/EnemyGobblerStateControl.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/MalwareSpikeStateControl.h"
