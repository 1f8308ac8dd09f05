// SpecialHack: the hack's texts, its one kind of target and its sequence.
#include "powers/SpecialHack.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerSteps.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivity.h"

namespace game {

void SpecialHack::Init(CharacterStateControl* owner) {
    SpecialPowerSelectUnit::Init(owner);
    // The four names are copied into the list here, so changing one of them later has no effect
    // until the next Init, which also starts again at the first conversation.
    convos = {convoHack1, convoHack2, convoHack3, convoHack4};
    nextConvo = 0;
}

std::string SpecialHack::GetPowerName() {
    return engine::Localization::Get("Power/Name/Hack");
}
std::string SpecialHack::GetDescription() {
    return engine::Localization::Get("Power/Desc/Hack");
}

bool SpecialHack::IsValidTarget(CharacterStateControl* candidate) {
    // A null candidate fails the cast and is refused too.
    return dynamic_cast<JusticeEngineGeneratorStateControl*>(candidate) != nullptr;
}

engine::Routine SpecialHack::PowerAction() {
    engine::Ref<SpecialHack> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> hacked = targetCharacter;
    bool stillThere = false;
    // The opening reports through stillThere whether the sequence may go on; it starts out false,
    // so anything but a clear yes ends the hack here.
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, hacked, true, true, stillThere);
    if (!stillThere || !self) co_return;
    if (dynamic_cast<JusticeEngineGeneratorStateControl*>(hacked.get())) {
        const engine::Vec3 from = owner && owner->characterModelRef
                                      ? owner->characterModelRef->transform().position()
                                      : engine::Vec3::zero();
        // Health is set directly instead of being taken off as damage, and the kill then names the
        // owner and its position as the source.
        hacked->SetHealth(0);
        hacked->KillCharacter(owner.get(), from, SpecialDeathType::None, true);
        // After four hacks the index is 4, equal to the list's size, so a fifth skips both the 2 s
        // delay and the conversation but still records the tutorial.
        if (nextConvo < static_cast<int>(convos.size())) {
            const std::string conversation = convos[static_cast<size_t>(nextConvo)];
            co_await engine::WaitSeconds{kConversationDelaySeconds};
            if (!self) co_return;
            if (!conversation.empty()) co_await LevelActivity::PlayConversationAndWait(conversation, 0.0f);
            if (!self) co_return;
            // Counted only once the conversation has ended; an empty name plays nothing but uses
            // up its place.
            ++nextConvo;
        }
        if (SaveControl* save = SaveControl::instance()) save->SetJusticeTerminalTutorialComplete();
    }
    co_await engine::WaitSeconds{0.7f};
    co_await engine::WaitSeconds{1.0f};
}

VQZ_COMPONENT(SpecialHack, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, convoHack1, convoHack2, convoHack3, convoHack4);
}

}  // namespace game
