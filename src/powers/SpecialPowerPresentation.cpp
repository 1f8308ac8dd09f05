// SpecialPower: what a power that asks the player to choose on the board hides, tints and shows meanwhile,
// and the square range test such powers share.
#include <cstdlib>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/VQZColors.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "engine/core/SceneObject.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPower.h"

namespace game {

namespace {
// Switches the board between normal play and a power's target choice, and back. HideUI and
// ShowSpecialInfo open the choice, ShowUI and HideSpecialInfo close it. Nothing here remembers
// what was hidden, so whoever opens a choice must call the closing pair on every way out. Owner,
// HUD, session and markers are looked up again on each call, and a missing one is skipped.
constexpr float kHideRangeSeconds = 0.1f;
constexpr float kTintInSeconds = 0.5f;
constexpr float kTintOutSeconds = 0.1f;

// Every character's tile marker and the marker under the active character, off while a choice is open.
void ShowBoardMarkers(bool shown) {
    if (LevelSession* session = LevelSession::instance())
        for (const auto& character : session->characterTurnList)
            if (character && character->characterFieldElement)
                character->characterFieldElement->ShowFloorHasItem(shown);
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    if (TriggerActiveObject* marker = environment ? environment->activeObjectFX.get() : nullptr) {
        if (shown)
            marker->Enable();
        else
            marker->Disable();
    }
}
}  // namespace

void SpecialPower::HideUI(bool hideLOS) {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return;
    // Sight is hidden only on request, while health bar and HUD go in either case.
    if (hideLOS && owner->characterVision) owner->characterVision->Deactivate(kHideRangeSeconds, false);
    if (CharacterView* model = owner->characterModelRef.get()) model->HealthBarDeactivate();
    if (PowerHud* hud = PowerHud::instance()) hud->HideHud(owner);
}

void SpecialPower::ShowUI() {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return;
    // Runs even if HideUI left the sight alone, because that choice is not stored.
    if (owner->characterVision) owner->characterVision->ResetViewDistance();
    if (CharacterView* model = owner->characterModelRef.get()) model->HealthBarActivate();
    if (PowerHud* hud = PowerHud::instance()) hud->ShowHud(owner);
}

void SpecialPower::ShowSpecialInfo(const std::string& tip,
                                   const std::vector<engine::SceneObject*>& includeInTint,
                                   const std::vector<engine::SceneObject*>& excludeFromTint,
                                   TintRenderBehaviour renderBehaviour) {
    if (PowerHud* hud = PowerHud::instance()) {
        VQZColors* palette = VQZColors::instance();
        // Without a palette the tint falls back to black, so the board still darkens.
        engine::Color colour = palette ? palette->specialUIColorPerPlatform() : engine::Color::black();
        hud->FadeTintTo(includeInTint, excludeFromTint, colour, kTintInSeconds, renderBehaviour);
        hud->ShowTip(tip);
    }
    // Outside the HUD test on purpose: the markers go off even when there is no HUD to tint or
    // show a tip.
    ShowBoardMarkers(false);
}

void SpecialPower::HideSpecialInfo() {
    if (PowerHud* hud = PowerHud::instance()) {
        hud->ResetTint(kTintOutSeconds);
        hud->HideTip();
    }
    ShowBoardMarkers(true);
}

// Collects the scene objects of the models, not the characters, in turn order. Characters without
// a model are left out.
std::vector<engine::SceneObject*> SpecialPower::CreateListOfAllCharactersExceptCaster() const {
    std::vector<engine::SceneObject*> models;
    LevelSession* session = LevelSession::instance();
    if (!session) return models;
    for (const auto& character : session->characterTurnList) {
        if (!character || character.get() == characterStateController.get()) continue;
        if (CharacterView* model = character->characterModelRef.get()) models.push_back(model->gameObject());
    }
    return models;
}

bool SpecialPower::FieldElementInRange(const FieldElement* test, const FieldElement* from, int range) {
    if (!test || !from) return false;
    // With both board sides smaller than the range, no two tiles on it can be too far apart: on 6
    // by 6 tiles the largest offset is 5, so a range of 7 covers everything. Without a board the
    // offsets below decide alone.
    if (GameField* board = GameField::instance();
        board && board->GameFieldRows() < range && board->GameFieldCols() < range)
        return true;
    // Columns and rows are tested separately, so the area is a square and diagonals cost nothing
    // extra. With range 2, a tile 2 columns and 2 rows away is in, one 3 columns away in the same
    // row is out.
    return std::abs(test->FieldElementCol() - from->FieldElementCol()) <= range &&
           std::abs(test->FieldElementRow() - from->FieldElementRow()) <= range;
}

}  // namespace game
