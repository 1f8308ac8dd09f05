// PowerCoreStateControl: the dormant core, its release and the shield that holds until then.
#include "enemies/PowerCoreStateControl.h"

#include "board/FieldElement.h"
#include "board/FloorPiece.h"
#include "characters/BoardObjectView.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

namespace {

// Keeps a core shielded until SetAsHostile exposes it. InitAfterGrid picks the one core that
// carries the shared health bar, hides the bar, messages and item marker, and sets health to 1.
// From then on isHostile is the switch that both IsHostile and ReceiveDamage consult, and
// SetAsHostile turns it on, bringing back the bar and messages at once and the marker after a
// delay.
BoardObjectView* ObjectView(CharacterStateControl* c) {
    return c ? dynamic_cast<BoardObjectView*>(c->characterModelRef.get()) : nullptr;
}

// A missing tile or floor piece is passed over silently, so callers need not check either.
void HideItemIndicator(FieldElement* tile, bool hide) {
    if (FloorPiece* floor = tile ? tile->floorPieceRef.get() : nullptr) floor->SetHideItemOnMeIndicator(hide);
}

}  // namespace

void PowerCoreStateControl::InitAfterGrid() {
    DestructibleBarrierStateControl::InitAfterGrid();
    // Relies on the cores being set up one after another. With cores A, B and C all starting at
    // false, A finds no other carrier and takes the bar; B and C then find A and go without.
    bool another = false;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList) {
            auto* core = dynamic_cast<PowerCoreStateControl*>(c.get());
            if (core && core != this && core->showHealthBar) another = true;
        }
    showHealthBar = !another;
    if (BoardObjectView* looks = ObjectView(this)) looks->PlaceHealthBarAnchor(kHealthBarAnchor);
    // Hidden on the carrier too; SetAsHostile shows it again on that core alone.
    if (CharacterView* view = characterModelRef.get()) view->HealthBarDeactivate();
    disableUIInfoMessages = true;
    HideItemIndicator(characterFieldElement.get(), true);
    // Whatever the template says, the first blow that lands once the core is exposed destroys it.
    SetHealth(1);
}

void PowerCoreStateControl::SetAsHostile() {
    // Set first, because this flag is what lets damage through and makes the core hostile to
    // players; the rest is display.
    isHostile = true;
    disableUIInfoMessages = false;
    if (showHealthBar)
        if (CharacterView* view = characterModelRef.get()) view->HealthBarActivate();
    if (gameObject()->activeInHierarchy()) StartRoutine(DelayShowFloorPiece(), "DelayShowFloorPiece");
}

engine::Routine PowerCoreStateControl::DelayShowFloorPiece() {
    co_await engine::WaitSeconds{kShowFloorPieceDelaySeconds};
    // The tile is looked up after the wait, so the marker returns on the tile the core holds by
    // then.
    HideItemIndicator(characterFieldElement.get(), false);
}

bool PowerCoreStateControl::IsHostile(CharacterStateControl* other) {
    // A null argument gives false as well, since dynamic_cast of a null pointer yields null.
    return isHostile && dynamic_cast<PlayerStateControl*>(other) != nullptr;
}

engine::Routine PowerCoreStateControl::ReceiveDamage(engine::Component* damageSource,
                                                     engine::Vec3 positionOfEnemy, int damage,
                                                     DamageOptions options) {
    // While shielded, the routine finishes at once and the blow does not reach the barrier's own
    // damage handling, so the single health point stays untouched.
    if (!isHostile) co_return;
    co_await DestructibleBarrierStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage,
                                                            std::move(options));
}

VQZ_COMPONENT(PowerCoreStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, isHostile, showHealthBar);
}

}  // namespace game
