// UITransitionGameCompleteTokens: results, rewards and saving, the reveal and the pop-ups.
#include "hud/UITransitionGameCompleteTokens.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "hud/CardClicks.h"
#include "hud/HudLevel.h"
#include "hud/MissionCardRows.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionRewards.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scene/FlashFXControl.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Runs the card of a won level from opening to hand-over. Activate resets the state and goes to
// ActivateReady, directly or after a dark victory's tint; there Populate sorts the objectives into
// results, pays the rewards and saves. When the opening is complete, OnCompleteOn starts
// VictorySequence, which reveals the rows, waits for a click, runs the pop-ups and calls back. It
// reads the lists Populate filled, so that must have run first. The reveal and the wait share
// userHasClicked, which the watcher or OnClick sets.
void UITransitionGameCompleteTokens::Awake() {
    UICardPanel::Awake();
    templateActivateDelay = activateDelay;
}

void UITransitionGameCompleteTokens::Activate(Callback callback) {
    // Routines left from an earlier opening would go on revealing rows, or fire the callback that
    // is about to be stored.
    for (engine::RoutineHandle* h : {&opening, &sequence, &watcher})
        if (h->IsRunning()) StopRoutine(*h);
    awaitingClick = userHasClicked = false;
    SetContinueShown(false);
    completeCallback = std::move(callback);
    bool darkVictory = false;
    if (const HudLevel* level = HudLevel::Current()) darkVictory = level->IsDarkVictory();
    if (!darkVictory) {
        // Both branches start from the value Awake kept, so repeated openings do not add up: with
        // the default times a dark victory waits 3 seconds longer than the template's delay, and
        // the next plain one is back at the template's.
        activateDelay = templateActivateDelay;
        ActivateReady(false);
        return;
    }
    // The card counts as open from here on; it shows once the tint is over, and fills itself then.
    activateDelay = templateActivateDelay + darkVictoryDelay + darkVictoryTintSeconds;
    // The texts stay empty for now, because the credits line is not known until Populate has run.
    Show("", "");
    opening = StartRoutine(DarkVictoryRoutine(), "DarkVictoryRoutine");
}

engine::Routine UITransitionGameCompleteTokens::DarkVictoryRoutine() {
    co_await engine::WaitSeconds{darkVictoryDelay};
    if (FlashFXControl* fx = FlashFXControl::instance())
        fx->FadeToColor(darkVictoryFadeColor, darkVictoryTintSeconds,
                        FlashFXControl::ColorBehaviour::Multiply, FlashFXControl::RenderBehaviour::OverlayAll,
                        true);
    co_await engine::WaitSeconds{darkVictoryTintSeconds};
    ActivateReady(true);
}

void UITransitionGameCompleteTokens::ActivateReady(bool darkVictory) {
    if (darkVictory) {
        if (!darkVictorySong.empty()) engine::Audio::TriggerPlaylistClip(darkVictorySong);
        engine::Audio::PlaySound("Mission Fail Swipe");
    } else {
        if (!victorySong.empty()) engine::Audio::TriggerPlaylistClip(victorySong);
        engine::Audio::PlaySound("Victory Swipe");
    }
    HudLevel* level = HudLevel::Current();
    const bool questionable = level && level->LevelFacts().isQuestionableVictory;
    userHasClicked = false;
    StartClickWatcher();
    // Populate appends to these lists and adds to the counts, so without clearing them a second
    // opening would award the first one's rewards again.
    finalMissionList.clear();
    results.clear();
    newlyCompleted.clear();
    powers.clear();
    gems.clear();
    tokens = creditsToAward = credits = 0;
    FindPopUps();
    if (level) {
        Populate(*level);
    } else {
        // Nothing to list without a level.
        mission_card_rows::LayOutDividers(0, noOptionalObjectives.get(), lineWithBonusObjectives.get(),
                                          lineNoBonusObjectives.get());
        mission_card_rows::SetRows(objectives, {}, {});
    }
    std::string line = UICardPanel::CurrentLevelName();
    // This is the money BankVictoryRewards returned, apart from creditsToAward, which comes from
    // objectives and has its own pop-up. At 0 the body is just the level name; without a name
    // there is no leading line break.
    if (credits > 0) {
        if (!line.empty()) line += "\n";
        line += UITransitionRewardCoins::CreditsText(credits);
    }
    const std::string title = engine::Localization::Get(questionable ? "Puzzle/GameComplete/DarkVictory"
                                                                     : "Puzzle/GameComplete/Victory");
    // After a dark victory the card is already open, so its texts are replaced in place.
    if (isActivated()) {
        if (engine::Text* t = this->title.get()) t->SetText(title);
        if (engine::Text* t = body.get()) t->SetText(line);
    } else {
        Show(title, line);
    }
}

void UITransitionGameCompleteTokens::FindPopUps() {
    // The pop-ups are screens of their own beside the card; a template that does not name them finds the
    // scene's.
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    if (!rewardPowerTransition) rewardPowerTransition = world->FindObjectOfType<UITransitionRewardPower>();
    if (!rewardCreditsTransition)
        rewardCreditsTransition = world->FindObjectOfType<UITransitionRewardCoins>();
    if (!rewardGemsTransition) rewardGemsTransition = UITransitionRewardGems::instance();
}

void UITransitionGameCompleteTokens::Populate(HudLevel& level) {
    const HudLevelFacts facts = level.LevelFacts();
    finalMissionList = level.OrderedObjectives();
    mission_card_rows::LayOutDividers(finalMissionList.size(), noOptionalObjectives.get(),
                                      lineWithBonusObjectives.get(), lineNoBonusObjectives.get());
    mission_card_rows::SetRows(objectives, finalMissionList, facts);

    // Entry 0 is taken as the primary objective, and results[i] belongs to row i. For example, a
    // new story primary with 2 tokens, an optional one saved earlier and a new optional one with 1
    // token give NewlyCompleted, AlreadyCompleted, NewlyCompleted and 3 tokens.
    for (std::size_t i = 0; i < finalMissionList.size(); ++i) {
        MissionObjective* objective = finalMissionList[i];
        if (i == 0) {
            // Winning the level completes its primary objective.
            if (mission_card_rows::PrimarySavedComplete(facts)) {
                results.push_back(ObjectiveResultType::AlreadyCompleted);
                continue;
            }
            results.push_back(ObjectiveResultType::NewlyCompleted);
            newlyCompleted.push_back(objective);
            if (facts.missionType == MissionType::Story && objective->rewardTokens > 0)
                tokens += objective->rewardTokens;
        } else if (objective->GetMissionSavedComplete(facts.saveName)) {
            // The saved state is asked before this play's, so an optional objective met again in a
            // replay is not rewarded twice.
            results.push_back(ObjectiveResultType::AlreadyCompleted);
        } else if (objective->CheckIsCompleted()) {
            results.push_back(ObjectiveResultType::NewlyCompleted);
            newlyCompleted.push_back(objective);
            tokens += objective->rewardTokens;
        } else {
            results.push_back(ObjectiveResultType::DidNotComplete);
        }
    }
    for (MissionObjective* objective : newlyCompleted) {
        if (!objective->rewardPowerName.empty()) powers.push_back(objective->rewardPowerName);
        creditsToAward += objective->rewardCredits;
        gems.insert(gems.end(), objective->rewardGems.begin(), objective->rewardGems.end());
    }
    // Rewards are added here and not in VictorySequence, so a missing pop-up does not cost the
    // player its reward.
    SaveControl* save = SaveControl::instance();
    if (save && !facts.isARDemoLevel) {
        if (tokens > 0) CharacterKeys::AddTokensAll(*save, tokens, false);
        if (creditsToAward > 0) InventoryKeys::AddMoney(*save, creditsToAward);
        for (const GemQuantity& gem : gems)
            InventoryKeys::AddGemShards(*save, gem.gemColour, gem.quanity, false);
    }
    // Banks the level (and, outside the demo level, the party's fight) in every case.
    credits = level.BankVictoryRewards();
    // Saving comes last so that it takes in both the objective rewards and what the level has just
    // banked.
    if (save) save->Save();
}

void UITransitionGameCompleteTokens::OnCompleteOn() {
    UICardPanel::OnCompleteOn();
    // From here a click on Continue (or anywhere) counts; during the reveal it shows every row at once.
    SetContinueShown(true);
    if (sequence.IsRunning()) StopRoutine(sequence);
    sequence = StartRoutine(VictorySequence(), "VictorySequence");
    StartClickWatcher();
}

void UITransitionGameCompleteTokens::StartClickWatcher() {
    if (watcher.IsRunning()) StopRoutine(watcher);
    watcher = StartRoutine(ClickWatcher(), "WaitForMouseClick");
}

engine::Routine UITransitionGameCompleteTokens::ClickWatcher() {
    co_await card_clicks::WaitForFreshPress(&userHasClicked);
}

engine::Routine UITransitionGameCompleteTokens::ShowCompleteStatus(float delay, int row, bool complete) {
    // The flag is checked once a frame, so a click cuts this wait short and makes later calls skip
    // theirs. Three optional rows decided by this play take about 1.5 seconds at the default
    // delay, or no further time after a click. A delay of 0 shows the row at once.
    while (delay > 0 && !userHasClicked) {
        co_await engine::NextFrame{};
        delay -= static_cast<float>(engine::Time::deltaTime());
    }
    // The template may have fewer rows than there are results; the extra results still take their
    // delay but show nothing.
    if (row < static_cast<int>(objectives.size()))
        if (UIGameBeginsObjective* r = objectives[row].get()) r->ShowStatus(complete, true);
}

engine::Routine UITransitionGameCompleteTokens::VictorySequence() {
    co_await engine::WaitSeconds{0.25f};
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int row = static_cast<int>(i);
        if (i == 0) {
            if (results[i] == ObjectiveResultType::NewlyCompleted)
                co_await ShowCompleteStatus(0.0f, row, true);
        } else if (results[i] == ObjectiveResultType::AlreadyCompleted) {
            if (row < static_cast<int>(objectives.size()))
                if (UIGameBeginsObjective* r = objectives[row].get()) r->ShowStatus(true, false);
        } else {
            co_await ShowCompleteStatus(rowDelay, row, results[i] == ObjectiveResultType::NewlyCompleted);
        }
    }
    // A click during the reveal has already set the flag, so the loop below ends at once; this
    // pause leaves time to read the rows that appeared together. Without a click the card waits as
    // long as it takes.
    if (userHasClicked) co_await engine::WaitSeconds{minimumShowSeconds};
    awaitingClick = true;
    while (!userHasClicked) co_await engine::NextFrame{};
    awaitingClick = false;
    SetContinueShown(false);
    for (const auto& ref : rewardPhaseElements)
        if (UITransitionElement* e = ref.get(); e && e->isActive()) e->Deactivate();

    auto done = [this] { rewardDone = true; };
    for (const std::string& name : powers) {
        UITransitionRewardPower* popup = rewardPowerTransition.get();
        if (!popup) break;
        // Cleared before Activate, since a pop-up that finishes inside that call would otherwise
        // have its answer overwritten and the loop would not end.
        rewardDone = false;
        popup->Activate(done, name);
        while (!rewardDone) co_await engine::NextFrame{};
    }
    if (creditsToAward > 0)
        if (UITransitionRewardCoins* popup = rewardCreditsTransition.get()) {
            rewardDone = false;
            popup->Activate(done, creditsToAward);
            while (!rewardDone) co_await engine::NextFrame{};
        }
    if (!gems.empty())
        if (UITransitionRewardGems* popup = rewardGemsTransition.get()) {
            rewardDone = false;
            popup->Activate(done, gems);
            while (!rewardDone) co_await engine::NextFrame{};
        }
    Hide();
    co_await engine::WaitSeconds{0.5f};
    // Taken out of the member before the call, so it runs once and a callback stored during the
    // call is not wiped afterwards.
    Callback callback = std::move(completeCallback);
    completeCallback = nullptr;
    if (callback) callback();
}

void UITransitionGameCompleteTokens::OnClick() {
    if (isActivated()) userHasClicked = true;
}

VQZ_COMPONENT(UITransitionGameCompleteTokens, UICardPanel) {
    VQZ_FIELDS(r, objectives, rewardPhaseElements, rewardPowerTransition, rewardGemsTransition,
               rewardCreditsTransition, noOptionalObjectives, lineWithBonusObjectives, lineNoBonusObjectives,
               victorySong, darkVictorySong, darkVictoryFadeColor, darkVictoryDelay, darkVictoryTintSeconds,
               minimumShowSeconds, rowDelay);
    r.Operation("OnClick", &UITransitionGameCompleteTokens::OnClick);
}

}  // namespace game
