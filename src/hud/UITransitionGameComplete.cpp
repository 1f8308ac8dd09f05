// UITransitionGameComplete: the reveal of the completed objectives, in game time.
#include "hud/UITransitionGameComplete.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIMissionObjectiveLabel.h"
#include "hud/UISmallWidgets.h"
#include "save/CharacterInfo.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Plays the end of a won level: hides health bars, fills the party's health rows, then reveals the
// objectives one by one and calls back. Activate stores the callback and the collected objectives
// before ShowRewards starts RevealRoutine, because the routine consumes both. The routine takes
// entries off the front of completedObjectives until none is left, so the list doubles as its
// progress. The callback comes last, after the victory trigger has been switched off.
void UITransitionGameComplete::Awake() {
    UITransition::Awake();
    if (engine::SceneObject* group = objectivesGroup.get()) group->SetActive(true);
}

// The first non-secret primary objective leads the list and is taken without asking whether it is
// completed; the others must be. For bonus A done, primary P, secret S done and bonus B open, the
// result is P, A.
std::vector<engine::Ref<MissionObjective>> UITransitionGameComplete::CollectCompleted(
    const std::vector<MissionObjective*>& all) {
    std::vector<engine::Ref<MissionObjective>> out;
    for (MissionObjective* objective : all)
        if (objective && objective->isPrimaryObjective && !objective->secret) {
            out.emplace_back(objective);
            break;
        }
    for (MissionObjective* objective : all)
        if (objective && !objective->isPrimaryObjective && !objective->secret &&
            objective->CheckIsCompleted())
            out.emplace_back(objective);
    return out;
}

void UITransitionGameComplete::Activate(Callback done) {
    engine::Audio::PlaySound("ShowMissionComplete", 1.0f);
    doneCallback = std::move(done);
    if (LevelSession* session = LevelSession::instance())
        for (const auto& ref : session->characterTurnList)
            if (CharacterStateControl* character = ref.get(); character && character->IsAlive())
                if (CharacterView* view = character->characterModelRef.get()) view->HealthBarDeactivate();
    HudLevel* level = HudLevel::Current();
    // Without a level the list is empty; the reveal then skips its loop but still reaches the
    // callback.
    completedObjectives =
        CollectCompleted(level ? level->MissionObjectives() : std::vector<MissionObjective*>{});
    UITransition::Activate();
    ShowHealthSummaries();
    ShowRewards();
}

void UITransitionGameComplete::ShowHealthSummaries() {
    if (healthSummaries.empty()) return;
    // The fallen are off the turn list but still in the scene: every spawned hero counts.
    std::vector<PlayerStateControl*> party;
    for (PlayerStateControl* player : engine::World::Current().FindObjectsOfType<PlayerStateControl>())
        if (player->isSpawned) party.push_back(player);
    // The search gives no order to rely on, so sorting by playerType ties each hero to a
    // predictable row.
    std::sort(party.begin(), party.end(), [](const PlayerStateControl* a, const PlayerStateControl* b) {
        return a->playerType < b->playerType;
    });
    for (size_t i = 0; i < healthSummaries.size(); ++i) {
        UICharacterHealthSummary* row = healthSummaries[i].get();
        if (!row) continue;
        // With four rows and three heroes, rows 0 to 2 are shown and row 3 is hidden; heroes
        // beyond the number of rows are not listed.
        row->gameObject()->SetActive(i < party.size());
        if (i >= party.size()) continue;
        CharacterInfo info;
        // A fallen hero is shown with 0 whatever currHealth holds.
        info.currentHealth = party[i]->IsAlive() ? party[i]->currHealth : 0;
        info.maxHealth = party[i]->maxHealth;
        row->SetContent(info);
        if (engine::Text* name = row->playerName.get()) name->SetText(party[i]->characterNameForDisplay());
    }
}

void UITransitionGameComplete::ShowRewards() {
    // Also callable by name, so a running reveal is stopped first; two at once would both remove
    // entries from the same list. A restart goes on with the entries still left.
    StopRoutine(reveal);
    reveal = StartRoutine(RevealRoutine(), "ShowRewards");
}

engine::Routine UITransitionGameComplete::RevealRoutine() {
    if (TriggerStandard* trigger = victoryTrigger.get()) trigger->Activate();
    co_await engine::WaitSeconds{kFirstWait};
    while (!completedObjectives.empty()) {
        if (UITransitionElement* panel = objectivePanel.get()) panel->Activate();
        // The label fills itself in a routine of its own that is not awaited, so the panel stays
        // for kObjectiveShown however long the label takes.
        if (UIMissionObjectiveLabel* label = objectiveLabel.get())
            label->StartRoutine(label->SetContent(completedObjectives.front()), "SetContent");
        co_await engine::WaitSeconds{kObjectiveShown};
        if (UITransitionElement* panel = objectivePanel.get()) panel->Deactivate();
        co_await engine::WaitSeconds{kObjectiveGap};
        // Removed only after the panel has been told to leave, and checked again because the list
        // can be replaced during the waits.
        if (!completedObjectives.empty()) completedObjectives.erase(completedObjectives.begin());
        co_await engine::WaitSeconds{kObjectiveGap};
    }
    if (TriggerStandard* trigger = victoryTrigger.get()) {
        trigger->Deactivate();
        co_await engine::WaitSeconds{kVictoryWait};
    }
    // The member is emptied before the call, so the callback runs once per Activate, and if it
    // opens this screen again the new callback is not wiped afterwards.
    Callback done = std::move(doneCallback);
    doneCallback = nullptr;
    if (done) done();
}

VQZ_COMPONENT(UITransitionGameComplete, UITransition) {
    VQZ_FIELDS(r, objectivesGroup, objectiveLabel, victoryTrigger, objectivePanel, healthSummaries);
    r.Operation("ShowRewards", &UITransitionGameComplete::ShowRewards);
    r.Operation("ButtonClicked", &UITransitionGameComplete::ButtonClicked);
}

}  // namespace game
