// SpecialHeal: the amount, the texts and the heal's sequence on its target.
#include "powers/SpecialHeal.h"

#include <fmt/format.h>

#include "board/CharacterStat_Text.h"
#include "board/HealthText.h"
#include "board/LocalFormat.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerSteps.h"

namespace game {

int SpecialHeal::GetHealAmount() const {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    // A half goes to the even neighbour: a scalar of 1.5 and a statistic of 7 give 10.5 and heal
    // 10, while a statistic of 9 gives 13.5 and heals 14.
    return engine::Mathf::RoundToInt(healScalar * static_cast<float>(owner->GetStat(scaledByStat)));
}

std::string SpecialHeal::GetPowerName() {
    return engine::Localization::Get(powerName == PowerNameOptions::HealBeta ? "Power/Name/HealBeta"
                                                                             : "Power/Name/Heal");
}

std::string SpecialHeal::GetDescription() {
    std::string text = engine::Localization::Get("Power/Desc/Heal");
    text = engine::ReplaceAll(std::move(text), "@", CharacterStat_Text::GetStatName(scaledByStat));
    return engine::ReplaceAll(std::move(text), "#", LocalFormat::Decimal(healScalar));
}

std::string SpecialHeal::GetDamageString() {
    return engine::Localization::Get("Power/Damage/ScalesWithVitality");
}

std::string SpecialHeal::GetDetailedDamageString() {
    // The exact number needs an owner's statistic; without one the general text is returned.
    if (!characterStateController) return GetDamageString();
    return engine::ReplaceAll(engine::Localization::Get("Power/Damage/HealMyselfDetail"), "#",
                              std::to_string(GetHealAmount()));
}

bool SpecialHeal::IsValidTarget(CharacterStateControl* candidate) {
    // A null candidate skips the switch and is left to the base class, which also decides on every
    // type not listed.
    if (candidate) switch (candidate->characterType) {
            case CharacterType::ZerididBox:
            case CharacterType::JusticeCrate:
            case CharacterType::GemCrate:
                return false;
            default:
                break;
        }
    return SpecialPowerSelectUnit::IsValidTarget(candidate);
}

// The whole sequence takes 2.7 s: 0.25 s before the pose, 0.5 s to the heal, 0.7 s to the flash,
// 0.25 s to the text and 1 s to the end. The references are copied at the start so that a later
// change of target does not redirect a heal under way.
engine::Routine SpecialHeal::PowerAction() {
    engine::Ref<SpecialHeal> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> healed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !healed) co_return;

    FaceTargetAndShowPowerFX(owner.get(), healed.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !healed) co_return;

    // The text shows the whole amount, also when less was needed to reach full health.
    const int amount = GetHealAmount();
    healed->ModifyHealth(amount, true);
    co_await engine::WaitSeconds{0.7f};
    // From here on only the healed character matters: the amount is held in a local, so the
    // sequence can finish although the owner or the power is gone.
    if (!healed) co_return;

    FlashHealthAt(healed.get());
    co_await engine::WaitSeconds{0.25f};
    if (!healed) co_return;

    if (CharacterView* target = healed->characterModelRef.get())
        target->DisplayUIInfo(HealthText::Plain(amount), false);
    // Keeps the power's action running while the text can be read.
    co_await engine::WaitSeconds{1.0f};
}

VQZ_COMPONENT(SpecialHeal, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, scaledByStat, healScalar, powerName);
}

}  // namespace game
