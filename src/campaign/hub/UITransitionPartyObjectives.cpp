// The party objectives screen: choosing the party, the instruction line, the numbered borders and launch.
#include "campaign/hub/UITransitionPartyObjectives.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/LevelControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UIButtonRectAnim.h"
#include "ui/screens/UIImageLerpColour.h"

namespace game {

namespace {
// A linear search is enough here, as the lists hold a handful of party members. TogglePlayerButton
// and EnableMandatoryCharacter ask this first, so pParty takes no duplicates from them.
bool Contains(const std::vector<PlayerType>& list, PlayerType p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The template's lists may be short; a missing entry reads as none.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // The sign is tested before the cast, because a negative int turned into size_t would become a
    // huge index. Callers get null both for an index out of range and for an empty reference, so
    // one null test covers the two.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}
}  // namespace

void UIMissionBeginObjectiveLabel::SetContent(MissionObjective* objective) {
    // A null objective blanks the line, so text from a mission shown earlier does not stay on
    // screen.
    if (engine::Text* t = objectiveText.get()) t->SetText(objective ? objective->GetUIMissionName() : "");
}

void UITransitionPartyObjectives::Awake() {
    UITransition::Awake();
    if (UIButtonRectAnim* b = launchButton.get())
        b->clickEvents.Add(this, &UITransitionPartyObjectives::LaunchButtonClicked);
    // The first screen to wake keeps the instance; a later one leaves it alone until OnDisable has
    // cleared it.
    if (!pInstance.get()) pInstance = this;
}

void UITransitionPartyObjectives::OnDisable() {
    // A disabled screen no longer answers for the scene; a later one may take its place.
    if (pInstance.get() == this) pInstance.Reset();
}

void UITransitionPartyObjectives::Update() {
    // Counts down only between a launch and the level load. With loadDelay at 1.0 and frames of
    // 0.25 s, the fourth frame brings it to 0 and the load starts.
    if (!pLoadingLevel) return;
    loadDelay -= static_cast<float>(engine::Time::deltaTime());
    if (loadDelay > 0.0f) return;
    // Cleared before the loader is called, so the next frame returns at the top and the scene is
    // requested once per launch.
    pLoadingLevel = false;
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance())
        loader->Activate(kLevelScene, false);
}

void UITransitionPartyObjectives::Activate() {
    // The panel is hidden here and brought back in Deactivate, so the two overrides have to stay a
    // matching pair.
    if (UITransition* panel = uiSelectSpecialPowers.get()) panel->Deactivate();
    UITransition::Activate();
}

void UITransitionPartyObjectives::Deactivate() {
    // Closing restores the panel that Activate hid. LaunchButtonClicked calls the base version
    // directly and so skips this step.
    if (UITransition* panel = uiSelectSpecialPowers.get()) panel->Activate();
    UITransition::Deactivate();
}

// Fixes the button order that SpriteFor also relies on. allPlayerTypes must list the characters in
// the same order, since infos is filled by that list but looked up by type through this index.
// Other types give -1, which callers treat as having no button.
int UITransitionPartyObjectives::IndexOf(PlayerType player) {
    switch (player) {
        case PlayerType::Rose:
            return 0;
        case PlayerType::Wolf:
            return 1;
        case PlayerType::Seven:
            return 2;
        case PlayerType::Doc:
            return 3;
        default:
            return -1;
    }
}

const CharacterInfo* UITransitionPartyObjectives::GetInfoForPlayerIndex(int index) const {
    // The optional is tested as well as the range, so a character whose stats did not load gives
    // null, just as a bad index does. The pointer refers into infos and goes stale when
    // ShowScreenFor fills it again.
    if (index < 0 || index > 3 || !infos[static_cast<size_t>(index)]) return nullptr;
    return &*infos[static_cast<size_t>(index)];
}

const CharacterInfo* UITransitionPartyObjectives::GetInfoForPlayerType(PlayerType player) const {
    return GetInfoForPlayerIndex(IndexOf(player));
}

void UITransitionPartyObjectives::ShowScreenFor(const std::string& resource) {
    // Opening the screen for a level cancels a countdown still running from an earlier launch.
    pLoadingLevel = false;
    levelResource = resource;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(resource);
    if (!tpl) {
        engine::Log::Error("UITransitionPartyObjectives could not find Level Data resource at : {}",
                           resource);
        return;
    }
    // The pointer refers to a component of the loaded template, which this screen does not own or
    // delete. It is null when the template has no LevelControl; the party then cannot be modified
    // and the title is blank.
    levelControl = tpl->GetComponent<LevelControl>();
    if (levelControl) MaxCharactersInLevel = levelControl->partyMaxSize;
    showingConfirmation.fill(false);
    SaveControl* save = SaveControl::instance();
    // Stats are read afresh on each opening. Without a save, or past the end of allPlayerTypes,
    // the slot becomes nullopt, and TogglePlayerButton ignores that button.
    for (int i = 0; i < 4; ++i)
        infos[static_cast<size_t>(i)] =
            save && static_cast<size_t>(i) < allPlayerTypes.size()
                ? CharacterKeys::LoadPlayerStats(*save, allPlayerTypes[static_cast<size_t>(i)])
                : std::nullopt;
    pParty.clear();
    // Has to be set before any EnableCharacter call below, because the border colour depends on
    // it.
    canModifyParty = levelControl && levelControl->canChangeCharacters;
    // Every border is switched off before any member is enabled. GetLowestUnclaimedNumber reads
    // the visible borders, so numbers left from the previous level would otherwise count as taken.
    for (int i = 0; i < 4; ++i) DisableCharacter(i, false);
    // A level with a fixed party takes its whole allowed list at once. Where the party may be
    // changed, it starts empty apart from the mandatory character added next.
    if (levelControl && !canModifyParty)
        for (PlayerType p : levelControl->allowedCharacters) {
            pParty.push_back(p);
            if (int index = IndexOf(p); index >= 0) EnableCharacter(index, false);
        }
    EnableMandatoryCharacter();
    // Must follow the enabling and disabling above, since both set the button's sprite and ring
    // colour and would paint over the unknown look.
    HideUnknownCharacters();
    RefreshTeamSize();
    CheckLaunchButton();
    if (engine::Text* t = missionTitle.get())
        t->SetText(levelControl ? levelControl->levelNameDisplayText() : "");
    std::vector<MissionObjective*> objectives = tpl->GetComponents<MissionObjective>();
    // A template without objectives leaves here, before Activate, although the party and the title
    // have already been set up.
    if (objectives.empty()) {
        engine::Log::Warning(
            "UITransitionPartyObjectives: '{}' has no mission objective; the screen stays closed", resource);
        return;
    }
    // The first objective stands in when none is marked primary; otherwise the first primary one
    // in component order wins.
    MissionObjective* main = objectives.front();
    for (MissionObjective* o : objectives)
        if (o->isPrimaryObjective) {
            main = o;
            break;
        }
    if (UIMissionBeginObjectiveLabel* label = mainObjective.get()) label->SetContent(main);
    Activate();
}

void UITransitionPartyObjectives::SetButtonImage(int index, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = At(characterButtons, index);
    if (!image) return;
    // A null sprite leaves the present picture in place, while the tint goes back to white either
    // way.
    if (sprite) image->SetSprite(sprite);
    image->SetColor(engine::Color::white());
}

std::shared_ptr<engine::Sprite> UITransitionPartyObjectives::SpriteFor(int index, bool enabled) const {
    switch (index) {
        case 0:
            return enabled ? roseEnabled : roseDisabled;
        case 1:
            return enabled ? wolfEnabled : wolfDisabled;
        case 2:
            return enabled ? sevenEnabled : sevenDisabled;
        // The last case takes every index from 3 up, so callers check the range 0 to 3 beforehand.
        default:
            return enabled ? docEnabled : docDisabled;
    }
}

void UITransitionPartyObjectives::DisableCharacter(int index, bool doFade) {
    if (index < 0 || index > 3) return;
    SetButtonImage(index, SpriteFor(index, false));
    if (engine::SceneObject* border = At(borders, index)) border->SetActive(false);
    // "0" matches none of the numbers 1 to 4, so a removed member's number becomes free for the
    // next one chosen.
    if (engine::Text* t = At(borderTexts, index)) t->SetText("0");
    if (UIImageLerpColour* ring = At(circles, index))
        ring->LerpColour(colCircleDisabled, doFade ? 0.2f : 0.0f);
    CheckLaunchButton();
}

void UITransitionPartyObjectives::EnableCharacter(int index, bool doFade) {
    if (index < 0 || index > 3) return;
    const auto i = static_cast<size_t>(index);
    SetButtonImage(index, SpriteFor(index, true));
    // The number is worked out before this border shows, so it does not count itself.
    const int number = GetLowestUnclaimedNumber();
    if (engine::SceneObject* border = At(borders, index)) {
        border->SetActive(true);
        // A member counts as fixed when the whole party is fixed or when this one is the level's
        // mandatory character; the border colour then marks a choice the player cannot undo.
        const bool fixed =
            !canModifyParty || (levelControl && static_cast<size_t>(index) < allPlayerTypes.size() &&
                                levelControl->mandatoryCharacter == allPlayerTypes[i]);
        if (engine::Image* frame = border->GetComponentInChildren<engine::Image>())
            frame->SetColor(fixed ? colBorderMandatory : colBorderEnabled);
    }
    if (engine::Text* t = At(borderTexts, index)) t->SetText(std::to_string(number));
    if (UIImageLerpColour* ring = At(circles, index))
        ring->LerpColour(colCircleEnabled, doFade ? 0.2f : 0.0f);
    CheckLaunchButton();
}

// Reads the numbers back from the visible border texts instead of keeping a separate list. With 1
// and 3 showing, the result is 2, so a gap left by a removed member is filled first.
int UITransitionPartyObjectives::GetLowestUnclaimedNumber() const {
    bool any = false;
    // Five entries let the numbers 1 to 4 index the array directly; entry 0 stays unused.
    std::array<bool, 5> claimed{};
    for (const auto& ref : borderTexts) {
        engine::Text* t = ref.get();
        if (!t) continue;
        any = true;
        if (!t->gameObject()->activeInHierarchy()) continue;
        for (int n = 1; n <= 4; ++n)
            if (t->text() == std::to_string(n)) claimed[static_cast<size_t>(n)] = true;
    }
    // With no border texts assigned there is nothing to compare, so counting starts at 1. The 4 at
    // the end is the answer when all four numbers are taken.
    if (!any) return 1;
    for (int n = 1; n <= 4; ++n)
        if (!claimed[static_cast<size_t>(n)]) return n;
    return 4;
}

void UITransitionPartyObjectives::EnableMandatoryCharacter() {
    if (!levelControl || levelControl->mandatoryCharacter == PlayerType::Undefined) return;
    const PlayerType p = levelControl->mandatoryCharacter;
    const int index = IndexOf(p);
    if (index < 0) return;
    // A fixed party may already contain the mandatory character through the allowed list, hence
    // the test before adding.
    if (!Contains(pParty, p)) pParty.push_back(p);
    EnableCharacter(index, false);
}

void UITransitionPartyObjectives::HideUnknownCharacters() {
    if (!levelControl) return;
    for (PlayerType p : levelControl->unknownCharacters) HideCharacter(p);
}

void UITransitionPartyObjectives::HideCharacter(PlayerType player) {
    const int index = IndexOf(player);
    if (index < 0) return;
    // Only the picture and the ring change; the border, the number and pParty keep whatever the
    // earlier steps gave them.
    if (engine::Image* image = At(characterButtons, index); image && unknown) image->SetSprite(unknown);
    if (UIImageLerpColour* ring = At(circles, index)) ring->LerpColour(colCircleUnknown, 0.0f);
}

void UITransitionPartyObjectives::TogglePlayerButton(int playerIndex) {
    // A click counts only when the party may be changed and the character's stats were loaded. The
    // checks below also refuse characters the level does not allow and the mandatory one, which
    // therefore cannot be removed.
    if (!canModifyParty || playerIndex < 0 || playerIndex > 3 || !GetInfoForPlayerIndex(playerIndex)) return;
    if (static_cast<size_t>(playerIndex) >= allPlayerTypes.size() || !levelControl) return;
    const PlayerType c = allPlayerTypes[static_cast<size_t>(playerIndex)];
    if (!Contains(levelControl->allowedCharacters, c) || levelControl->mandatoryCharacter == c) return;
    // A member already chosen is taken out, which works even when the party is full. Adding needs
    // a free place: with a maximum of 2 and two members chosen, a click on a third changes
    // nothing.
    if (Contains(pParty, c)) {
        pParty.erase(std::find(pParty.begin(), pParty.end(), c));
        DisableCharacter(playerIndex, true);
    } else if (static_cast<int>(pParty.size()) < MaxCharactersInLevel) {
        pParty.push_back(c);
        EnableCharacter(playerIndex, true);
    }
    RefreshTeamSize();
    CheckLaunchButton();
}

void UITransitionPartyObjectives::RefreshTeamSize() {
    engine::Text* line = teamSize.get();
    if (!line) return;
    // Places still open. With a maximum of 3 and one member chosen, r is 2 and the line uses the
    // optional plural term with <NUM> replaced by 2; after one more choice r is 1 and the singular
    // term is used.
    const int r = MaxCharactersInLevel - static_cast<int>(pParty.size());
    if (r != 0 && canModifyParty) {
        // Further members are optional once somebody is in the party, since CheckLaunchButton
        // needs just one to allow a launch.
        const bool optional = !pParty.empty() && levelControl && levelControl->partyMaxSize > 1;
        const char* term = r == 1 ? (optional ? "MapParty/SelectOneMoreOptional" : "MapParty/SelectOneMore")
                                  : (optional ? "MapParty/SelectMoreOptional" : "MapParty/SelectMore");
        line->SetText(engine::ReplaceAll(engine::Localization::Get(term), "<NUM>", std::to_string(r)));
    } else {
        line->SetText(engine::Localization::Get("MapParty/ReadyToLaunch"));
    }
}

void UITransitionPartyObjectives::CheckLaunchButton() {
    if (UIButtonRectAnim* b = launchButton.get()) b->SetInteractable(!pParty.empty());
}

void UITransitionPartyObjectives::CloseButtonClicked() {
    // Goes through this class's Deactivate, so the special powers panel returns. While
    // showDebugEnemies is set, the click does nothing.
    if (!showDebugEnemies) Deactivate();
}

void UITransitionPartyObjectives::LaunchButtonClicked() {
    UIButtonRectAnim* b = launchButton.get();
    // Repeats the conditions of the button itself, because this method is also registered as an
    // operation below. The pLoadingLevel test keeps a second click from saving again and
    // restarting the countdown.
    if (!b || !b->interactable() || pParty.empty() || pLoadingLevel) return;
    // The base version is named on purpose: this class's override would show the special powers
    // panel again while the level is about to load.
    UITransition::Deactivate();
    if (SaveControl* save = SaveControl::instance()) {
        // The level resource and the roster are both set before Save, so the written save holds
        // the pair that belongs together.
        save->SetCurrentLevelControlResource(levelResource);
        save->SetCurrentLevelRoster(pParty);
        save->Save();
    }
    engine::Audio::FadePlaylistToVolume(0.0f, 1.0f);
    // Arms the countdown in Update, which opens the level scene when loadDelay runs out.
    pLoadingLevel = true;
    loadDelay = 1.0f;
}

VQZ_COMPONENT(UIMissionBeginObjectiveLabel, engine::Component) {
    VQZ_FIELDS(r, objectiveText);
}

VQZ_COMPONENT(UITransitionPartyObjectives, UITransition) {
    // Lists the template's settings only. The party, the loaded stats and the countdown are left
    // out, as ShowScreenFor and LaunchButtonClicked set them at run time.
    VQZ_FIELDS(r, MaxCharactersInLevel, missionTitle, teamSize, mainObjective, launchButton, allPlayerTypes,
               characterButtons, borders, circles, borderTexts, roseEnabled, roseDisabled, wolfEnabled,
               wolfDisabled, sevenEnabled, sevenDisabled, docEnabled, docDisabled, unknown, colCircleUnknown,
               colCircleDisabled, colCircleEnabled, colBorderEnabled, colBorderMandatory, showDebugEnemies,
               uiSelectSpecialPowers);
    r.Operation("TogglePlayerButton", &UITransitionPartyObjectives::TogglePlayerButton);
    r.Operation("CloseButtonClicked", &UITransitionPartyObjectives::CloseButtonClicked);
    r.Operation("LaunchButtonClicked", &UITransitionPartyObjectives::LaunchButtonClicked);
    r.Operation("ShowScreenFor", &UITransitionPartyObjectives::ShowScreenFor);
}

}  // namespace game
