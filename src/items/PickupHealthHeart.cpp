// PickupHealthHeart: the heal amount by difficulty, the heart's arrival and what collecting it does.
#include "items/PickupHealthHeart.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Renderer.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// The heart shows itself this long after its arrival effects start.
constexpr float kShowAfterSeconds = 0.25f;
}  // namespace

// The heal amount is settled here, once: with the defaults 20 on Easy and 15 otherwise, including
// when there is no save control. A later change of difficulty does not alter it until Awake runs
// again.
void PickupHealthHeart::Awake() {
    height = MeasureHeight(evidenceRenderer.get(), height);
    SaveControl* save = SaveControl::instance();
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    healAmount = easy ? healAmountEasy : healAmountNormal;
    Pickup::Awake();
}

void PickupHealthHeart::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    height = MeasureHeight(evidenceRenderer.get(), height);
    FaceCamera(rotationOffset);
    Pickup::Spawn(tile, fromPosition, delay, doFX);
    StartRoutine(RotateMe(rotationSpeed), "RotateMe");
}

// The two waits add up: a delay of 0.1 s shows the heart after 0.35 s, and a delay of zero or less
// after 0.25 s. The vanishing countdown begins only when the arrival has finished, so flight time
// does not use it up.
engine::Routine PickupHealthHeart::SpawnFromPositionRoutine(engine::Vec3 fromPosition, float delay, bool) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    co_await engine::WaitSeconds{kShowAfterSeconds};
    SetRenderState(true);
    co_await ArriveFrom(fromPosition, kArrivalArcHeight);
    StartVanishingCountdown();
}

void PickupHealthHeart::PickedUp(CharacterStateControl* collector) {
    Pickup::PickedUp(collector);
    if (!collector) return;
    CharacterView* avatar = collector->characterModelRef.get();
    if (TriggerPersistentEffectFX* fx = hpRecoverFXTrigger.get(); fx && avatar)
        fx->Activate(avatar->gameObject());
    if (PersistentStateControl* effects = collector->persistentStateControl.get()) {
        using E = PersistentEffectType;
        // Holding one of these is enough to have all four removed, and the message appears once
        // however many were held: fire plus poison gives a single text.
        const E cured[] = {E::Fire, E::Poison, E::Bleed, E::Action_Drained};
        bool anyCured = false;
        for (E type : cured) anyCured = anyCured || effects->HasEffect(type);
        if (anyCured) {
            for (E type : cured) effects->RemoveEffect(type);
            if (avatar) avatar->DisplayUIInfo(engine::Localization::Get("Pickup/Restored"), false);
        }
        // A curse is not cured; its duration is replaced rather than added to, so with the default
        // a curse with 5 turns left goes to 3, not 8.
        if (effects->HasEffect(E::Cursed)) {
            effects->ReplaceEffectDuration(E::Cursed, extendsCurseByTurns);
            if (avatar) collector->ShowBanner(engine::Localization::Get("Pickup/CurseExtended"), true);
        }
    }
    // Without a view the texts are skipped but the healing still happens. The text quotes the full
    // healAmount, whatever change in health results.
    if (avatar) avatar->DisplayUIInfo(AmountText("UI/GetHealth", healAmount), false);
    collector->ModifyHealth(healAmount, true);
}

VQZ_COMPONENT(PickupHealthHeart, game::Pickup) {
    // healAmount and height are not listed because Awake works them out.
    VQZ_FIELDS(r, hpRecoverFXTrigger, healAmountNormal, healAmountEasy, extendsCurseByTurns, evidenceRenderer,
               rotationOffset, rotationSpeed);
}

}  // namespace game
