// The character switcher's page dots, gradient fader and portrait.
#include "campaign/hub/UICharacterSwitcherWidgets.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/GradientGeneric.h"

namespace game {

// Works out how many characters the campaign has opened and drives the widgets that show the
// chosen one. The dots use that count for their number and position, then move and scale a marker
// onto the selected index. The gradient fader first stores its target colours, then jumps or
// blends to them from whatever is on screen. The portrait turns on one of four images before it
// starts its inherited transition. Both animations are routines that advance by frame time and are
// stopped before a new one starts.
int CharactersAvailableInCampaign() {
    // A demo build skips the save altogether and offers all four.
    if (const SessionSettings* session = SessionSettings::instance(); session && session->demoBuild) return 4;
    const SaveControl* save = SaveControl::instance();
    if (!save) return 2;
    // The gates are checked in order. With chapter 1's story done and chapter 2 available, but
    // chapter 2's story unfinished, this test passes and the next one returns 3.
    if (!save->GetChapterCompletedStory(Chapter::Chapter1) || !save->GetChapterAvailable(Chapter::Chapter2))
        return 2;
    if (!save->GetChapterCompletedStory(Chapter::Chapter2) || !save->GetChapterAvailable(Chapter::Chapter3))
        return 3;
    return 4;
}

// Page dots.

void UICharacterSwitcherBreadCrumbs::Awake() {
    // Must be taken before the first animation, because ScaleIndicator overwrites the marker's
    // scale and uses this value as its full size.
    if (engine::SceneObject* marker = currentIndicator.get()) defaultScale = marker->transform().localScale();
}

void UICharacterSwitcherBreadCrumbs::Start() {
    if (!autoAdjustForChapter) return;
    const int count = CharactersAvailableInCampaign();
    // A count of 3 leaves dots 0, 1 and 2 active and turns off the rest.
    for (size_t i = 0; i < indicators.size(); ++i)
        if (engine::SceneObject* dot = indicators[i].get()) dot->SetActive(static_cast<int>(i) < count);
    engine::Vec3 at = transform().localPosition();
    // Only x changes, so that the row is placed to suit its number of dots; y and z stay as laid
    // out.
    at.x = count >= 4 ? PosXFor4Crumbs : count == 3 ? PosXFor3Crumbs : PosXFor2Crumbs;
    transform().SetLocalPosition(at);
}

void UICharacterSwitcherBreadCrumbs::SetIndex(int newIndex) {
    // Without this check the upper bound below would be -1, under the lower bound, which
    // std::clamp does not allow.
    if (indicators.empty()) return;
    // With four dots, 7 becomes 3 and -1 becomes 0, so the lookup below stays in range.
    index = std::clamp(newIndex, 0, static_cast<int>(indicators.size()) - 1);
    engine::SceneObject* marker = currentIndicator.get();
    engine::SceneObject* dot = indicators[index].get();
    if (marker && dot) marker->transform().SetPosition(dot->transform().position());
    // Ends a scaling still in progress, or two routines would write the marker's scale at once.
    StopAllRoutines();
    if (marker && gameObject()->activeInHierarchy()) StartRoutine(ScaleIndicator(), "ScaleIndicator");
}

engine::Routine UICharacterSwitcherBreadCrumbs::ScaleIndicator() {
    float t = 0.0f;
    while (true) {
        engine::SceneObject* marker = currentIndicator.get();
        if (!marker) co_return;
        // An elastic curve swings past its end value; the clamp cuts that off, so the marker never
        // grows beyond its default scale.
        const float eased =
            std::clamp(EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeOutElastic, false),
                       0.0f, 1.0f);
        marker->transform().SetLocalScale(defaultScale * eased);
        // Tested after the scale is written, so the final value at t = 1 is applied before the
        // routine ends.
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
        // At 1.25 per second the growth takes 0.8 seconds, whatever the frame rate.
        t = std::min(1.0f, t + 1.25f * static_cast<float>(engine::Time::deltaTime()));
    }
}

// Gradient fader.

void UICharacterSwitcherGradientFader::SetColor(PlayerType playerType, bool instantTransition) {
    // Only the targets are set here; StartFade decides how the gradient reaches them. A type
    // without a case keeps the previous targets.
    switch (playerType) {
        case PlayerType::Rose:
            colorTop = colorTopRose, colorBottom = colorBottomRose;
            break;
        case PlayerType::Wolf:
            colorTop = colorTopWolf, colorBottom = colorBottomWolf;
            break;
        case PlayerType::Doc:
            colorTop = colorTopDoc, colorBottom = colorBottomDoc;
            break;
        case PlayerType::Seven:
            colorTop = colorTopSeven, colorBottom = colorBottomSeven;
            break;
        default:
            break;
    }
    StartFade(instantTransition);
}

void UICharacterSwitcherGradientFader::SetColor(SpecialCaseCharacter specialCase, bool instantTransition) {
    using S = SpecialCaseCharacter;
    switch (specialCase) {
        case S::Servitor:
            colorTop = colorTopServitor, colorBottom = colorBottomServitor;
            break;
        // Several special cases share one pair of colours, so changing the refinery pair affects
        // both of these screens.
        case S::ServitorRefinery:
        case S::GemCraftingTutorial:
            colorTop = colorTopRefinery, colorBottom = colorBottomRefinery;
            break;
        case S::Crystal:
        case S::ReplayTutorial:
        case S::ArmouryTutorial:
            colorTop = colorTopDorudo, colorBottom = colorBottomDorudo;
            break;
        case S::JusticeTutorial:
            colorTop = colorTopJusticeTutorial, colorBottom = colorBottomJusticeTutorial;
            break;
        // Has no colours of its own and borrows Rose's.
        case S::TalentTutorial:
            colorTop = colorTopRose, colorBottom = colorBottomRose;
            break;
        case S::Dorudo:
            break;
    }
    StartFade(instantTransition);
}

void UICharacterSwitcherGradientFader::StartFade(bool instantTransition) {
    GradientGeneric* gradient = gradientGeneric.get();
    if (!gradient) return;
    // Despite their names, the delta fields hold the starting colours of the blend, not
    // differences. Reading them from the gradient lets a fade that interrupts another continue
    // from the mixed colour on screen.
    colorTopDelta = gradient->secondColor();
    colorBottomDelta = gradient->firstColor();
    if (instantTransition) {
        StopAllRoutines();
        gradient->setSecondColor(colorTop);
        gradient->setFirstColor(colorBottom);
        return;
    }
    StopAllRoutines();
    if (gameObject()->activeInHierarchy()) StartRoutine(FadeColors(), "FadeColors");
}

engine::Routine UICharacterSwitcherGradientFader::FadeColors() {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame{};
        // At a rate of 2 per second the fade lasts half a second. Capping t at 1 makes the last
        // step land on the targets.
        t = std::min(1.0f, t + kFadeRate * static_cast<float>(engine::Time::deltaTime()));
        // Looked up again after each wait, as the gradient may have gone in the meantime.
        GradientGeneric* gradient = gradientGeneric.get();
        if (!gradient) co_return;
        gradient->setSecondColor(engine::Color::Lerp(colorTopDelta, colorTop, t));
        gradient->setFirstColor(engine::Color::Lerp(colorBottomDelta, colorBottom, t));
    }
}

// Portrait.

void UICharacterSwitcherPortrait::SetNewCharacter(PlayerType playerType, bool firstTimeSetup,
                                                  bool characterIsKnown) {
    const std::pair<engine::Image*, PlayerType> images[] = {{portraitRose.get(), PlayerType::Rose},
                                                            {portraitWolf.get(), PlayerType::Wolf},
                                                            {portraitDoc.get(), PlayerType::Doc},
                                                            {portraitSeven.get(), PlayerType::Seven}};
    for (const auto& [image, type] : images) {
        if (!image) continue;
        // Runs for each portrait present, so the one shown before is hidden in the same pass.
        image->gameObject()->SetActive(type == playerType);
        // A null material clears the unknown look left by an earlier call.
        image->SetMaterial(characterIsKnown ? nullptr : characterUnknownMaterial);
    }
    // Written on every call, so the first-time delay does not carry over to later switches.
    activateDelay = firstTimeSetup ? firstTimeDelay : 0.0f;
    Activate();
}

VQZ_COMPONENT(UICharacterSwitcherBreadCrumbs, engine::Component) {
    VQZ_FIELDS(r, currentIndicator, indicators, autoAdjustForChapter, PosXFor2Crumbs, PosXFor3Crumbs,
               PosXFor4Crumbs);
}

VQZ_COMPONENT(UICharacterSwitcherGradientFader, engine::Component) {
    // The target and starting colours are left out because SetColor and StartFade fill them at run
    // time.
    VQZ_FIELDS(r, gradientGeneric, colorTopRose, colorBottomRose, colorTopWolf, colorBottomWolf, colorTopDoc,
               colorBottomDoc, colorTopSeven, colorBottomSeven, colorTopServitor, colorBottomServitor,
               colorTopDorudo, colorBottomDorudo, colorTopRefinery, colorBottomRefinery,
               colorTopJusticeTutorial, colorBottomJusticeTutorial);
}

VQZ_COMPONENT(UICharacterSwitcherPortrait, UITransitionTween) {
    VQZ_FIELDS(r, portraitRose, portraitWolf, portraitDoc, portraitSeven, characterUnknownMaterial,
               firstTimeDelay);
}

}  // namespace game
