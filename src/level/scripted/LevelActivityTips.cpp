// The game tip's conditions and panel, the markers over a kind, and the enemy-status panel's help line.
#include "level/scripted/LevelActivityTips.h"

#include <memory>

#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "hud/TutorialGameTip.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UIInfo.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "scripting/StoryBlocks.h"

namespace game {

// Either argument may be missing: without a level the name is empty, which makes CheckFor skip the
// per-level save tests, and a null next character fails only a tip that needs a player's turn.
bool LevelActivityShowGameTip::CheckMidLevelActivation() {
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master ? master->currLevelControl.get() : nullptr;
    return CheckFor(level ? level->gameObject()->name : std::string(),
                    master ? master->nextCharacter() : nullptr);
}

// A true answer uses the tip up, because hasBeenRun is set here and not in StartActivity. A
// refusal leaves the flag alone, so the test can be repeated later.
bool LevelActivityShowGameTip::CheckFor(const std::string& levelName, CharacterStateControl* next) {
    if (hasBeenRun) return false;
    if (SaveControl* save = SaveControl::instance()) {
        if (save->GetGameTipsDisabled()) return false;
        // One earlier failure still lets the tip show; from the second failure on, or once the
        // level is complete, it stays away.
        if (!levelName.empty() &&
            (save->GetLevelComplete(levelName) || save->GetNumTimesFailedLevel(levelName) > 1))
            return false;
    }
    // The round must match exactly: with activateOnTurn at 2, a test made in round 3 no longer
    // passes.
    if (activateOnTurn != RoundCount()) return false;
    if (mustBePlayersTurn && !dynamic_cast<PlayerStateControl*>(next)) return false;
    hasBeenRun = true;
    return true;
}

engine::Routine LevelActivityShowGameTip::StartActivity() {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    TutorialGameTip* panel = TutorialGameTip::instance();
    if (!panel) co_return;
    // The flag is shared because the panel's callback and this routine both need it, and either
    // may outlive the other.
    auto closed = std::make_shared<bool>(false);
    panel->Activate(engine::Localization::Get(messageKey), [closed] { *closed = true; });
    engine::WaitUntil until{[closed] { return *closed; }};
    co_await until;
}

bool LevelActivityShowPrimaryOnCharacter::CheckMidLevelActivation() {
    return !wasActivated && LevelSession::instance() && story::EveryoneOnTheBoard();
}

engine::Routine LevelActivityShowPrimaryOnCharacter::StartActivity() {
    wasActivated = true;
    LevelSession* session = LevelSession::instance();
    if (!session) co_return;
    // Works on a copy, since the loop suspends after each marker and the session's list could
    // change during the wait.
    std::vector<engine::Ref<CharacterStateControl>> list = session->characterTurnList;
    bool shown = false;
    for (const auto& c : list) {
        if (!c || c->characterType != targetCharacterType) continue;
        UIInfo* info = UIInfo::instance();
        CharacterView* view = c->characterModelRef.get();
        if (info && view)
            info->ShowPrimaryObjectiveUI(view->preferredAttackTransform().gameObject(), 0.0f,
                                         engine::Vec3::up() * verticalOffset, optionalOverrideString);
        // Set for a matching character even when the HUD or its view is missing, so the pacing
        // stays the same: three matches take 0.3 seconds plus the closing second.
        shown = true;
        co_await engine::WaitSeconds{0.1f};
    }
    if (shown) co_await engine::WaitSeconds{1.0f};
}

bool LevelActivityEnemyStatusTutorial::CheckMidLevelActivation() {
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master ? master->currLevelControl.get() : nullptr;
    return CheckFor(level ? level->gameObject()->name : std::string(),
                    master ? master->nextCharacter() : nullptr);
}

bool LevelActivityEnemyStatusTutorial::CheckFor(const std::string& levelName, CharacterStateControl* next) {
    if (wasActivated) return false;
    // A completed level spends the activity at once, so later calls return at the first test. The
    // failed tests below leave it open.
    if (SaveControl* save = SaveControl::instance();
        save && !levelName.empty() && save->GetLevelComplete(levelName)) {
        wasActivated = true;
        return false;
    }
    // One unspawned entry in the turn list holds the panel back; empty entries are passed over.
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c && !c->isSpawned) return false;
    // The cast yields null for a null or non-player character, so both mean not yet.
    return dynamic_cast<PlayerStateControl*>(next) != nullptr;
}

engine::Routine LevelActivityEnemyStatusTutorial::StartActivity() {
    wasActivated = true;
    if (UIEnemyStatus* panel = UIEnemyStatus::instance()) panel->ShowTutorial();
    co_return;
}

VQZ_COMPONENT(LevelActivityShowGameTip, game::LevelActivity) {
    VQZ_FIELDS(r, delay, messageKey, activateOnTurn, mustBePlayersTurn, hasBeenRun);
}
VQZ_COMPONENT(LevelActivityShowPrimaryOnCharacter, game::LevelActivity) {
    VQZ_FIELDS(r, targetCharacterType, verticalOffset, optionalOverrideString, wasActivated);
}
VQZ_COMPONENT(LevelActivityEnemyStatusTutorial, game::LevelActivity) {
    VQZ_FIELDS(r, wasActivated);
}

}  // namespace game
