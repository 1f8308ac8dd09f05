// UITransitionGameComplete: the reveal of the completed objectives, in game time.
#include "hud/UITransitionGameComplete.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UIMissionObjectiveLabel.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

void UITransitionGameComplete::Awake() {
    UITransition::Awake();
    if (engine::SceneObject* group = objectivesGroup.get()) group->SetActive(true);
}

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
    completedObjectives =
        CollectCompleted(level ? level->MissionObjectives() : std::vector<MissionObjective*>{});
    UITransition::Activate();
    ShowRewards();
}

void UITransitionGameComplete::ShowRewards() {
    StopRoutine(reveal);
    reveal = StartRoutine(RevealRoutine(), "ShowRewards");
}

engine::Routine UITransitionGameComplete::RevealRoutine() {
    if (TriggerStandard* trigger = victoryTrigger.get()) trigger->Activate();
    co_await engine::WaitSeconds{kFirstWait};
    while (!completedObjectives.empty()) {
        if (UITransitionElement* panel = objectivePanel.get()) panel->Activate();
        if (UIMissionObjectiveLabel* label = objectiveLabel.get())
            label->StartRoutine(label->SetContent(completedObjectives.front()), "SetContent");
        co_await engine::WaitSeconds{kObjectiveShown};
        if (UITransitionElement* panel = objectivePanel.get()) panel->Deactivate();
        co_await engine::WaitSeconds{kObjectiveGap};
        if (!completedObjectives.empty()) completedObjectives.erase(completedObjectives.begin());
        co_await engine::WaitSeconds{kObjectiveGap};
    }
    if (TriggerStandard* trigger = victoryTrigger.get()) {
        trigger->Deactivate();
        co_await engine::WaitSeconds{kVictoryWait};
    }
    Callback done = std::move(doneCallback);
    doneCallback = nullptr;
    if (done) done();
}

VQZ_COMPONENT(UITransitionGameComplete, UITransition) {
    VQZ_FIELDS(r, objectivesGroup, objectiveLabel, victoryTrigger, objectivePanel);
    r.Operation("ShowRewards", &UITransitionGameComplete::ShowRewards);
    r.Operation("ButtonClicked", &UITransitionGameComplete::ButtonClicked);
}

}  // namespace game
