// UITransitionGameBeginsTokens: filling the start card, waiting for the click and calling back.
#include "hud/UITransitionGameBeginsTokens.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "hud/CardClicks.h"
#include "hud/HudLevel.h"
#include "hud/MissionCardRows.h"
#include "hud/UIGameBeginsObjective.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Runs the mission start card from opening to callback. Activate stops any earlier wait, shows the
// card, fills it through Populate and starts DismissRoutine, which owns the callback from then on.
// That routine passes through a locked phase, a phase where clicks count, and the closing. OnClick
// and the routine share two flags: clickCounts says whether a click is accepted, clicked that one
// was. Times are read from the game clock.
std::string UITransitionGameBeginsTokens::ObjectiveLine() {
    const HudLevel* level = HudLevel::Current();
    return level ? level->ObjectiveLine() : std::string();
}

std::string UITransitionGameBeginsTokens::MissionTypeTitle(MissionObjectiveType type) {
    return engine::Localization::Get("MissionObjectiveType/" + engine::EnumName(type));
}

void UITransitionGameBeginsTokens::Populate() {
    HudLevel* level = HudLevel::Current();
    if (!level) return;
    const HudLevelFacts facts = level->LevelFacts();
    const std::vector<MissionObjective*> ordered = level->OrderedObjectives();
    mission_card_rows::LayOutDividers(ordered.size(), noOptionalObjectives.get(),
                                      lineWithBonusObjectives.get(), lineNoBonusObjectives.get());
    mission_card_rows::SetRows(objectives, ordered, facts);
    if (engine::Text* t = title.get()) t->SetText(MissionTypeTitle(facts.objectiveType));
    if (engine::Text* t = body.get()) t->SetText(UICardPanel::CurrentLevelName());
}

void UITransitionGameBeginsTokens::Activate(Callback callback) {
    // An earlier opening's routine would share the same flags and could close the new card, so it
    // is stopped first and its callback is dropped.
    if (showing.IsRunning()) StopRoutine(showing);
    clicked = clickCounts = false;
    SetContinueShown(true);
    Show("", "");
    Populate();
    showing = StartRoutine(DismissRoutine(std::move(callback)), "DismissRoutine");
}

engine::Routine UITransitionGameBeginsTokens::DismissRoutine(Callback callback) {
    const double opened = engine::Time::time();
    // With displaySeconds 5 and an opening at 12, end is 17; a negative setting gives -1, which
    // timeUp treats as no limit.
    const double end = displaySeconds < 0 ? -1.0 : opened + displaySeconds;
    auto timeUp = [end] { return end >= 0 && engine::Time::time() >= end; };
    // At least one frame, so the card is never completed inside its own opening.
    co_await engine::NextFrame{};
    while (engine::Time::time() - opened < clickLockSeconds && !timeUp()) co_await engine::NextFrame{};
    // Reached after the lock, or sooner if the display time ran out first; OnClick ignores presses
    // made before this point.
    clickCounts = true;
    while (!clicked && !card_clicks::Pressed() && !timeUp()) co_await engine::NextFrame{};
    clickCounts = false;
    // False only when the time ran out without a recorded click. In that case the closing pause is
    // skipped and the callback follows Hide directly.
    const bool byClick = !timeUp() || clicked;
    engine::Log::Info("UITransitionGameBeginsTokens: the mission card closed");
    Hide();
    if (byClick) co_await engine::WaitSeconds{closeSeconds};
    if (callback) callback();
}

void UITransitionGameBeginsTokens::OnClick() {
    if (isActivated() && clickCounts) clicked = true;
}

VQZ_COMPONENT(UITransitionGameBeginsTokens, UICardPanel) {
    VQZ_FIELDS(r, objectives, noOptionalObjectives, lineWithBonusObjectives, lineNoBonusObjectives,
               clickLockSeconds, closeSeconds, displaySeconds);
    r.Operation("OnClick", &UITransitionGameBeginsTokens::OnClick);
}

}  // namespace game
