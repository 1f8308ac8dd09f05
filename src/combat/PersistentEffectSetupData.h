// PersistentEffectSetupData: a request to apply a status effect, carried with damage and by projectiles.
#pragma once

#include <memory>

#include "board/PersistentEffectType.h"
#include "combat/PersistentTargetedEffectData.h"

namespace game {

class PersistentEffectSetupData {
public:
    PersistentEffectType type = PersistentEffectType::Undefined;
    bool showUIInfo = false;
    int duration = 0;
    bool useCustomDuration = false;
    std::shared_ptr<PersistentTargetedEffectData> customDataObj;
    float delay = 0.0f;  // seconds of game time before the effect is applied

    PersistentEffectSetupData(PersistentEffectType a_type, int a_duration, bool a_showUIInfo, float a_delay)
        : type(a_type),
          showUIInfo(a_showUIInfo),
          duration(a_duration),
          useCustomDuration(true),
          delay(a_delay) {}
    // The template's default duration applies.
    PersistentEffectSetupData(PersistentEffectType a_type, bool a_showUIInfo, float a_delay)
        : type(a_type), showUIInfo(a_showUIInfo), delay(a_delay) {}
    PersistentEffectSetupData(PersistentEffectType a_type, int a_duration,
                              std::shared_ptr<PersistentTargetedEffectData> a_customDataObj,
                              bool a_showUIInfo, float a_delay)
        : type(a_type),
          showUIInfo(a_showUIInfo),
          duration(a_duration),
          useCustomDuration(true),
          customDataObj(std::move(a_customDataObj)),
          delay(a_delay) {}
};

}  // namespace game
