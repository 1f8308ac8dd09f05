// EnemyTurnSpeedControl: the press, the release and the conditions of the enemy-turn fast-forward.
#include "level/EnemyTurnSpeedControl.h"

#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "hud/UISmallWidgets.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

namespace {

// Speeds up time while the player holds a press during an enemy's turn. Start takes the stored
// setting into isFeatureEnabled, which Update, Fast and Reset test first. Update calls Fast on a
// press if EnemyTurnRunning agrees, and Reset on a release, a conversation or a decided level.
bool ConversationPlaying() {
    const DialogueController2* dialogue = DialogueController2::instance();
    return dialogue && dialogue->dialoguePlaying;
}

// Asked every frame, so it must neither log nor record a failure reason.
bool LevelDecided(MasterControl* master) {
    LevelControl* level = master ? master->currLevelControl.get() : nullptr;
    return level && level->IsDecided();
}

}  // namespace

void EnemyTurnSpeedControl::Start() {
    // Replaces the value loaded with the component, so the stored setting decides from here on.
    isFeatureEnabled = SaveControl::GetFastForwardEnabled();
}

bool EnemyTurnSpeedControl::EnemyTurnRunning() {
    MasterControl* master = MasterControl::instance();
    if (!master || master->isPaused) return false;
    CharacterStateControl* current = master->currCharacter();
    // Whoever is current and not a PlayerStateControl counts as an enemy; between characters
    // nothing can be sped up.
    if (!current || dynamic_cast<PlayerStateControl*>(current)) return false;
    return !ConversationPlaying() && !LevelDecided(master);
}

void EnemyTurnSpeedControl::Update() {
    if (!isFeatureEnabled) return;
    const bool pressed = primary_pointer::Pressed() || ZQInput::GetButtonDown_Submit();
    if (pressed && EnemyTurnRunning()) Fast();
    // The time scale itself serves as the state, with no separate flag. It is tested after Fast,
    // so a press and release seen in the same frame end at normal speed.
    if (engine::Time::timeScale() > 1.0f) {
        const bool released = primary_pointer::Released() || ZQInput::GetButtonUp_Submit();
        if (released || ConversationPlaying() || LevelDecided(MasterControl::instance())) Reset();
    }
}

void EnemyTurnSpeedControl::Fast() {
    if (!isFeatureEnabled) return;
    engine::Time::SetTimeScale(fastSpeedScale);
    UITransitionFastForward* banner = UITransitionFastForward::instance();
    // A banner already showing is not activated again by another press.
    if (banner && !banner->isActivated()) banner->Activate();
}

void EnemyTurnSpeedControl::Reset() {
    if (!isFeatureEnabled) return;
    engine::Time::SetTimeScale(1.0f);
    UITransitionFastForward* banner = UITransitionFastForward::instance();
    // The banner is switched off just when it is showing; the time scale is restored even without
    // one.
    if (banner && banner->isActiveAndEnabled() && banner->isActivated()) banner->Deactivate();
}

VQZ_COMPONENT(EnemyTurnSpeedControl, engine::Component) {
    VQZ_FIELDS(r, fastSpeedScale, isFeatureEnabled);
}

}  // namespace game
