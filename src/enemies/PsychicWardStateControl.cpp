// PsychicWardStateControl: the ward's square of effects and its outsider-only blast.
#include "enemies/PsychicWardStateControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/BoardObjectView.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/FieldElementEffectorPsychicWard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void PsychicWardStateControl::Init(FieldElement* spawnFieldElement) {
    DestructibleBarrierStateControl::Init(spawnFieldElement);
    if (auto* view = dynamic_cast<BoardObjectView*>(characterModelRef.get())) view->Appear(suppressAppearFX);
    InitAfterGrid();
}

void PsychicWardStateControl::InitAfterGrid() {
    if (std::any_of(effectors.begin(), effectors.end(), [](const auto& e) { return static_cast<bool>(e); }))
        return;
    effectors.clear();
    GameField* field = GameField::instance();
    FieldElement* centre = characterFieldElement.get();
    if (!field || !centre) return;
    for (FieldElement* tile : field->GetCustomGridAsList(centre, 1)) {
        FieldElementEffectorPsychicWard* effector = FieldElementEffectorPsychicWard::GetPsychicWardEffector();
        if (!effector) return;
        // The ward's avatar first, so that the effect spares the ward standing in the middle.
        effector->RegisterParentWard(characterModelRef.get());
        effector->Init(tile);
        tile->RegisterFieldElementEffector(effector);
        effectors.emplace_back(effector);
    }
}

bool PsychicWardStateControl::IsHostile(CharacterStateControl* other) {
    if (dynamic_cast<PlayerStateControl*>(other) && !enemyOwned) return false;
    return true;
}

void PsychicWardStateControl::ReleaseRing() {
    std::vector<engine::Ref<FieldElementEffectorPsychicWard>> ring = std::move(effectors);
    effectors.clear();
    for (const auto& e : ring)
        if (e) e->CleanupAndDestroy();
}

void PsychicWardStateControl::KillCharacter(const KillOptions& options) {
    ReleaseRing();
    DealBlastOnce(Blast{splashDamage, 1, true, true, true, CharacterRace::OUTSIDER});
    // The base fires the killed effect and rolls the kill drop, once each; the blast is already dealt.
    DestructibleBarrierStateControl::KillCharacter(options);
}

}  // namespace game

using game::PsychicWardStateControl;

VQZ_COMPONENT(PsychicWardStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, suppressAppearFX);
}
