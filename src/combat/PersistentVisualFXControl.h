// PersistentVisualFXControl: the scene's pools of follow-the-character effect triggers for four status
// effect kinds.
#pragma once

#include "board/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class TriggerPersistentEffectFX;
class TriggerPool;

class PersistentVisualFXControl : public engine::Component,
                                  public engine::SceneSingleton<PersistentVisualFXControl> {
public:
    engine::Ref<TriggerPool> bleedPool;
    engine::Ref<TriggerPool> blindPool;
    engine::Ref<TriggerPool> burnPool;
    engine::Ref<TriggerPool> focusPool;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // A trigger from the type's pool; none for types without a pool or when the pool hands out another kind.
    TriggerPersistentEffectFX* GetFXForEffect(PersistentEffectType type);
};

}  // namespace game
