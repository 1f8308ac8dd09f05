// PersistentVisualFXControl: picking the pool of an effect type.
#include "combat/PersistentVisualFXControl.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "board/triggers/TriggerPool.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

// Maps a status effect type to its scene pool and hands out one trigger from it, answering null
// whenever no pool or no fitting trigger is found.
TriggerPersistentEffectFX* PersistentVisualFXControl::GetFXForEffect(PersistentEffectType type) {
    TriggerPool* pool = nullptr;
    switch (type) {
        case PersistentEffectType::Blind:
            pool = blindPool.get();
            break;
        case PersistentEffectType::Bleed:
            pool = bleedPool.get();
            break;
        case PersistentEffectType::Fire:
            pool = burnPool.get();
            break;
        case PersistentEffectType::Focus:
            pool = focusPool.get();
            break;
        default:
            // Among the types without a case, those up to Reflect in enum order pass silently, so
            // reordering the enum changes which ones warn.
            if (static_cast<int>(type) > static_cast<int>(PersistentEffectType::Reflect))
                engine::Log::Warning("Unhandled persistent effect type.. does it need an fx trigger?");
            return nullptr;
    }
    if (!pool) return nullptr;
    // The cast gives null for a null trigger as well as for one of another class.
    return dynamic_cast<TriggerPersistentEffectFX*>(pool->GetTrigger());
}

VQZ_COMPONENT(PersistentVisualFXControl, engine::Component) {
    VQZ_FIELDS(r, bleedPool, blindPool, burnPool, focusPool);
}

}  // namespace game
