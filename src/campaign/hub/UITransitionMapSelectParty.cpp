// UITransitionMapSelectParty: the party rules of a level, the two rows of icons, the title and the launch.
#include "campaign/hub/UITransitionMapSelectParty.h"

#include <algorithm>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/MapMasterControl.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {

// Works out a level's party from its mandatory character, allowed list and size limit, then saves
// that roster and loads the level scene. EvaluateAndActivate either fills pParty itself and
// launches, or sets up both icon rows and waits. Pointer clicks reach IconClicked, which moves a
// character between the rows and updates pParty, the title and the ready state. Pad keys steer
// pCurrentPartyIcon and pSelectedRow, and share BeginClicked and MissionCancelled with the
// pointer. Awake has to run before the screen opens, since it cuts the title pieces and ties the
// icons to this screen.
bool Contains(const std::vector<PlayerType>& list, PlayerType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

void UITransitionMapSelectParty::Awake() {
    UITransition::Awake();
    if (UIButtonOutlineColor* begin = beginButton.get())
        begin->clickEvents.Add(this, &UITransitionMapSelectParty::BeginClicked);
    if (UIButtonSimpleRaw* close = closeButton.get())
        close->clickEvents.Add(this, &UITransitionMapSelectParty::MissionCancelled);
    // The count goes where the term has "<NUM>", in the title's colour where it has "<COL>".
    const std::string colour = "<color=#" + Utilities::ColorToHex(titleTextColor) + ">";
    // The colour goes in before the search, so the position of "<NUM>" is that of the final text.
    // The 5 skips the marker itself: "Pick <NUM> heroes" gives "Pick " and " heroes". A term with
    // no marker goes whole into the first part and leaves the second empty.
    const auto split = [&](const char* term, std::string& before, std::string& after) {
        const std::string text = engine::ReplaceAll(engine::Localization::Get(term), "<COL>", colour);
        const size_t at = text.find("<NUM>");
        before = at == std::string::npos ? text : text.substr(0, at);
        after = at == std::string::npos ? std::string() : text.substr(at + 5);
    };
    // Thrown away: the singular title is built with the plural term's prefix, so of the singular
    // term just the part after the number is used.
    std::string singularPrefix;
    split("MapParty/SelectTitle", pTitleTextPrefix, pTitleTextSuffix);
    split("MapParty/SelectTitleOne", singularPrefix, pTitleTextSuffixSingular);
    for (const auto& icon : selectableCharacterIcons)
        if (icon) icon->Init(this, UIMapSelectPartyIcon::Role::SelectableCharacter);
    for (const auto& icon : finalPartyIcons)
        if (icon) icon->Init(this, UIMapSelectPartyIcon::Role::FinalParty);
}

// The marker is placed anew on every update instead of once per selection, so it stays on an icon
// that moves.
void UITransitionMapSelectParty::Update() {
    if (!isActivated() || !GamepadEnabled()) return;
    engine::SceneObject* cursor = currentIconIndicator.get();
    if (const engine::SceneObject* target = currentTargetTransform.get(); cursor && target)
        cursor->transform().SetPosition(target->transform().position());
}

LevelControl* UITransitionMapSelectParty::levelControl() const {
    return pLevelControl.get();
}

UIMapSelectPartyIcon* UITransitionMapSelectParty::currentPartyIcon() const {
    return pCurrentPartyIcon.get();
}

int UITransitionMapSelectParty::PartyMaxSize() const {
    const LevelControl* level = pLevelControl.get();
    return level ? level->partyMaxSize : 0;
}

bool UITransitionMapSelectParty::GamepadEnabled() const {
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

// Cuts from the end, so the order of the list decides who goes: six names launch the first four.
// The launch still proceeds after the error is logged.
void UITransitionMapSelectParty::SetLaunchParty(std::vector<PlayerType> members) {
    if (static_cast<int>(members.size()) > kMaxPartySize) {
        engine::Log::Error(
            "UITransitionMapSelectParty: level '{}' names {} characters; only the first {} launch",
            pLevelControl ? engine::WithoutCloneSuffix(pLevelControl->gameObject()->name) : "",
            members.size(), kMaxPartySize);
        members.resize(kMaxPartySize);
    }
    pParty = std::move(members);
}

// Just logs the mismatch; the caller launches with the allowed list as it stands.
void UITransitionMapSelectParty::CheckCharacterConsistency() {
    const LevelControl* level = pLevelControl.get();
    if (!level) return;
    if (level->mandatoryCharacter != PlayerType::Undefined &&
        !Contains(level->allowedCharacters, level->mandatoryCharacter))
        engine::Log::Error(
            "There is an inconsistency with the allowed characters and the mandatory character in level "
            "control: {}",
            engine::WithoutCloneSuffix(level->gameObject()->name));
}

// The tests run from the most fixed level to the freest, and later ones rely on earlier ones
// having returned. Past them, the screen is rebuilt from scratch, because the last opening may
// have left icons hidden, filled or locked. A null level stores the callback and opens nothing.
void UITransitionMapSelectParty::EvaluateAndActivate(LevelControl* level, Callback cancelled) {
    missionCancelledCallback = std::move(cancelled);
    pLevelControl = level;
    currentTargetTransform = nullptr;
    if (!level) return;
    pParty.clear();
    const PlayerType M = level->mandatoryCharacter;
    const std::vector<PlayerType>& A = level->allowedCharacters;
    const int S = level->partyMaxSize;

    // A fixed roster is the allowed list itself, in its own order; the mandatory character is not
    // added to it.
    if (!level->canChangeCharacters) {
        CheckCharacterConsistency();
        SetLaunchParty(A);
        LaunchGame();
        return;
    }
    if (M != PlayerType::Undefined) {
        // A single place belongs to the mandatory character, whoever else is allowed. Below this
        // test the limit is at least 2.
        if (S <= 1) {
            SetLaunchParty({M});
            LaunchGame();
            return;
        }
        // With two allowed characters, one of them mandatory, both fit in the two or more places,
        // so nothing is left to pick.
        if (A.size() == 2 && Contains(A, M)) {
            SetLaunchParty(A);
            LaunchGame();
            return;
        }
        // One allowed character gives a party of one when it is the mandatory one, else a pair
        // with the mandatory character first.
        if (A.size() == 1) {
            std::vector<PlayerType> members{M};
            if (A.front() != M) members.push_back(A.front());
            SetLaunchParty(members);
            LaunchGame();
            return;
        }
    }
    // Everyone allowed fits, so all go: three allowed with a limit of 3 launches those three,
    // while four allowed opens the screen. A mandatory character outside the list blocks this
    // shortcut, as launching the list would leave them behind.
    if (static_cast<int>(A.size()) <= S && (M == PlayerType::Undefined || Contains(A, M))) {
        SetLaunchParty(A);
        LaunchGame();
        return;
    }

    // Both rows are switched back on before the pad looks for its first icon, since
    // GetFirstPartyIcon skips inactive ones.
    for (const auto& icon : finalPartyIcons) {
        if (!icon) continue;
        icon->gameObject()->SetActive(true);
        icon->Reset();
    }
    for (size_t i = 0; i < selectableCharacterIcons.size(); ++i) {
        ShowLayoutFor(static_cast<int>(i), true);
        if (UIMapSelectPartyIcon* icon = selectableCharacterIcons[i].get()) {
            icon->gameObject()->SetActive(true);
            icon->Reset();
        }
    }
    if (GamepadEnabled()) {
        ShowHideCurrentIndicator(true);
        GamepadSelectPartyIcon(GetFirstPartyIcon());
        pSelectedRow = SelectedRow::AvailablePlayers;
    } else {
        ShowHideCurrentIndicator(false);
    }
    // Not ready, also when the last opening ended ready.
    ShowHideReadyFX(false);

    // A working copy: the level's own list stays as the template has it.
    std::vector<PlayerType> available;
    // The mandatory character is not offered here, because it goes straight into the roster below.
    for (PlayerType type : A)
        if (type != M) available.push_back(type);
    // Ordered by enum value, so the row does not depend on the order in which the level lists its
    // characters.
    std::stable_sort(available.begin(), available.end(),
                     [](PlayerType a, PlayerType b) { return SortPlayerTypes(a, b) < 0; });
    for (size_t i = 0; i < selectableCharacterIcons.size(); ++i) {
        UIMapSelectPartyIcon* icon = selectableCharacterIcons[i].get();
        if (!icon) continue;
        if (i < available.size()) {
            icon->SetupAsPlayer(available[i], false);
        } else {
            icon->gameObject()->SetActive(false);
            ShowLayoutFor(static_cast<int>(i), false);
        }
    }
    // Characters beyond the last icon cannot be picked; the screen opens without them.
    if (available.size() > selectableCharacterIcons.size())
        engine::Log::Error(
            "UITransitionMapSelectParty: level '{}' offers {} characters but the screen has {} icons",
            engine::WithoutCloneSuffix(level->gameObject()->name), available.size(),
            selectableCharacterIcons.size());
    for (size_t i = 0; i < finalPartyIcons.size(); ++i) {
        UIMapSelectPartyIcon* icon = finalPartyIcons[i].get();
        if (!icon) continue;
        // Slots past the limit are hidden: a limit of 3 with four slots leaves 0 to 2 empty and 3
        // inactive. IconClicked relies on this, as it takes the first active empty slot and does
        // no size check of its own.
        if (static_cast<int>(i) < S)
            icon->SetupAsPlayer(PlayerType::Undefined, false);
        else
            icon->gameObject()->SetActive(false);
    }
    if (M != PlayerType::Undefined) {
        if (UIMapSelectPartyIcon* first = finalPartyIcons.empty() ? nullptr : finalPartyIcons.front().get()) {
            first->SetupAsPlayer(M, false);
            // IconClicked ignores a locked icon, so the mandatory character cannot be sent back.
            first->LockIcon();
        }
        // Counts towards the limit: with a limit of 3, two picks remain.
        pParty.push_back(M);
    }
    // Comes after the mandatory character is in pParty, so the first count shown already includes
    // it.
    EvaluateTitleText(true);
    TakeGamepadFocus();
    UITransition::Activate();
}

// An index outside layoutHelpers is ignored, so that list may be shorter than the icon row.
void UITransitionMapSelectParty::ShowLayoutFor(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(layoutHelpers.size())) return;
    if (engine::SceneObject* layout = layoutHelpers[index].get()) layout->SetActive(on);
}

// The interactable test ties launching to ShowHideReadyFX, for the pointer and the pad alike.
// Closing first does not lose the party: Deactivate leaves pParty alone and LaunchGame reads it
// afterwards.
void UITransitionMapSelectParty::BeginClicked() {
    UIButtonOutlineColor* begin = beginButton.get();
    if (!begin || !begin->interactable()) return;
    Deactivate();
    LaunchGame();
}

// The callback runs while the screen is still open and holds the pad events; closing follows.
void UITransitionMapSelectParty::MissionCancelled() {
    if (missionCancelledCallback) missionCancelledCallback();
    Deactivate();
}

// A click on a roster icon empties its slot and brings the character back to the upper row; a
// click on an available icon fills the first free slot. Locked icons and empty roster slots do
// nothing.
void UITransitionMapSelectParty::IconClicked(UIMapSelectPartyIcon* icon) {
    if (!icon || icon->locked()) return;
    if (icon->role() == UIMapSelectPartyIcon::Role::FinalParty) {
        const PlayerType type = icon->playerType();
        if (type == PlayerType::Undefined) return;
        for (size_t i = 0; i < selectableCharacterIcons.size(); ++i) {
            UIMapSelectPartyIcon* available = selectableCharacterIcons[i].get();
            // A slot does not record which icon filled it, so the way back is found by character
            // type.
            if (!available || available->playerType() != type) continue;
            pParty.erase(std::remove(pParty.begin(), pParty.end(), type), pParty.end());
            available->gameObject()->SetActive(true);
            ShowLayoutFor(static_cast<int>(i), true);
            available->ScaleUp();
            engine::Audio::PlaySound("PartyRemove");
            break;
        }
        icon->SetupAsPlayer(PlayerType::Undefined, false);
        icon->ScaleUp();
    } else if (!Contains(pParty, icon->playerType())) {
        UIMapSelectPartyIcon* freeSlot = nullptr;
        for (const auto& slot : finalPartyIcons)
            if (slot && slot->gameObject()->activeInHierarchy() &&
                slot->playerType() == PlayerType::Undefined) {
                freeSlot = slot.get();
                break;
            }
        if (freeSlot) {
            freeSlot->SetupAsPlayer(icon->playerType(), false);
            pParty.push_back(icon->playerType());
            icon->ScaleAndDeactivate();
            engine::Audio::PlaySound("PartyAdd");
        } else {
            // With no free slot the party stays as it is and the roster slots signal the refusal.
            for (const auto& slot : finalPartyIcons)
                if (slot) slot->ShowNoFreeSpot();
        }
    }
    EvaluateTitleText(false);
    // With a pad the ready state is left to KeyDown and KeyUp, so filling the last slot does not
    // switch the button on by itself.
    if (!GamepadEnabled()) ShowHideReadyFX(PartyFull());
}

// titlePartyCountDelta holds the party size last shown, not a difference. An unchanged size
// returns early, so a refused click does not fire the change trigger. The first setup skips that
// test, since a new level may start with the same size but another limit.
void UITransitionMapSelectParty::EvaluateTitleText(bool firstTimeSetup) {
    const int size = static_cast<int>(pParty.size());
    if (size == titlePartyCountDelta && !firstTimeSetup) return;
    if (!firstTimeSetup)
        if (TriggerStandard* trigger = titlePartyChangedTrigger.get()) trigger->Activate();
    // With a limit of 3 and one member the title says 2 with the plural ending; one more pick
    // gives 1 with the singular ending, and the next gives the ready title.
    const int remaining = PartyMaxSize() - size;
    std::string title;
    if (remaining == 1)
        title = pTitleTextPrefix + "1" + pTitleTextSuffixSingular;
    else if (remaining == 0)
        title = engine::Localization::Get("MapParty/TitleReady");
    else
        title = pTitleTextPrefix + std::to_string(remaining) + pTitleTextSuffix;
    if (engine::Text* text = titleText.get()) text->SetText(title);
    titlePartyCountDelta = size;
}

// Button, effects and pShowingReadyFX change together; KeySubmit reads the flag to tell a launch
// from an icon click.
void UITransitionMapSelectParty::ShowHideReadyFX(bool show) {
    if (UIButtonOutlineColor* begin = beginButton.get()) begin->SetInteractable(show);
    pShowingReadyFX = show;
    for (const auto& element : toggledByReadyState) {
        if (!element) continue;
        if (show)
            element->Activate();
        else
            element->Deactivate();
    }
}

void UITransitionMapSelectParty::ShowHideCurrentIndicator(bool show) {
    if (engine::SceneObject* cursor = currentIconIndicator.get()) cursor->SetActive(show);
}

// The roster has to be set before Save for that save to include it, and both come before the scene
// change starts.
void UITransitionMapSelectParty::LaunchGame() {
    if (MapMasterControl* map = MapMasterControl::instance())
        if (MapMissionSequence* sequence = map->chapterSequence.get()) sequence->SaveMapState();
    if (SaveControl* save = SaveControl::instance()) {
        save->SetCurrentLevelRoster(pParty);
        save->Save();
    }
    engine::Audio::FadePlaylistToVolume(0.0f, kMusicFadeSeconds);
    const SessionSettings* session = SessionSettings::instance();
    // Without session settings the ordinary level scene is used.
    const char* scene = session && session->launchInARMode ? kLevelSceneAR : kLevelScene;
    if (UITransitionLevelLoad* load = UITransitionLevelLoad::instance())
        load->Activate(scene, false);
    else
        engine::Log::Error("UITransitionMapSelectParty: no scene-change screen; '{}' cannot load", scene);
}

// A null icon keeps the current selection. The marker is not moved here: Update carries it to the
// new target.
void UITransitionMapSelectParty::GamepadSelectPartyIcon(UIMapSelectPartyIcon* icon) {
    if (!icon) return;
    pCurrentPartyIcon = icon;
    if (engine::SceneObject* cursor = currentIconIndicator.get()) {
        cursor->SetActive(true);
        currentTargetTransform = icon->gameObject();
    }
}

// An icon on its way out is still active, so isDeactivating is tested too; otherwise the pad could
// land on the character just picked.
UIMapSelectPartyIcon* UITransitionMapSelectParty::GetFirstPartyIcon() const {
    for (const auto& icon : selectableCharacterIcons)
        if (icon && icon->gameObject()->activeInHierarchy() && !icon->isDeactivating()) return icon.get();
    return nullptr;
}

UIMapSelectPartyIcon* UITransitionMapSelectParty::GetFirstMissionTeamIcon() const {
    for (const auto& icon : finalPartyIcons)
        if (icon && icon->gameObject()->activeInHierarchy() && !icon->isDeactivating()) return icon.get();
    return nullptr;
}

// Hidden icons are stepped over: if the middle one of three is inactive, going right from the
// first reaches the third. The limit of 10 steps ends the walk when links form a ring of inactive
// icons.
UIMapSelectPartyIcon* UITransitionMapSelectParty::Neighbour(UIMapSelectPartyIcon* icon, bool left) const {
    engine::SceneObject* at = icon ? icon->gameObject() : nullptr;
    for (int step = 0; step < 10 && at; ++step) {
        const ButtonNavigationHelper* nav = at->GetComponent<ButtonNavigationHelper>();
        if (!nav) return nullptr;
        engine::SceneObject* next = left ? nav->left.get() : nav->right.get();
        if (!next) return nullptr;
        if (next->activeInHierarchy()) return next->GetComponent<UIMapSelectPartyIcon>();
        at = next;
    }
    return nullptr;
}

UIMapSelectPartyIcon* UITransitionMapSelectParty::GetActiveIconToLeftOf(UIMapSelectPartyIcon* icon) const {
    return Neighbour(icon, true);
}

UIMapSelectPartyIcon* UITransitionMapSelectParty::GetActiveIconToRightOf(UIMapSelectPartyIcon* icon) const {
    return Neighbour(icon, false);
}

// Three-way result: negative, zero or positive. The sort above turns it into a strict "less than"
// by testing for below zero.
int UITransitionMapSelectParty::SortPlayerTypes(PlayerType a, PlayerType b) {
    const int x = static_cast<int>(a), y = static_cast<int>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void UITransitionMapSelectParty::Deactivate() {
    currentTargetTransform = nullptr;
    LoseGamepadFocus();
    UITransition::Deactivate();
}

// Dropping the handlers first keeps a repeated call from registering them twice, which would make
// one key press act twice.
void UITransitionMapSelectParty::TakeGamepadFocus() {
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UITransitionMapSelectParty;
    pad->leftEvent.Add(this, &Self::KeyLeft);
    pad->rightEvent.Add(this, &Self::KeyRight);
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
}

void UITransitionMapSelectParty::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UITransitionMapSelectParty;
    pad->leftEvent.Remove(this, &Self::KeyLeft);
    pad->rightEvent.Remove(this, &Self::KeyRight);
    pad->upEvent.Remove(this, &Self::KeyUp);
    pad->downEvent.Remove(this, &Self::KeyDown);
    pad->submitEvent.Remove(this, &Self::KeySubmit);
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
}

void UITransitionMapSelectParty::KeyLeft() {
    if (UIMapSelectPartyIcon* current = pCurrentPartyIcon.get())
        if (UIMapSelectPartyIcon* next = GetActiveIconToLeftOf(current)) GamepadSelectPartyIcon(next);
}

void UITransitionMapSelectParty::KeyRight() {
    if (UIMapSelectPartyIcon* current = pCurrentPartyIcon.get())
        if (UIMapSelectPartyIcon* next = GetActiveIconToRightOf(current)) GamepadSelectPartyIcon(next);
}

// Moves from the available row to the roster, then to the ready button. The last step needs a full
// party and is where the pad switches the button on; the marker is hidden there, as no icon is
// selected.
void UITransitionMapSelectParty::KeyDown() {
    if (pSelectedRow == SelectedRow::AvailablePlayers) {
        if (UIMapSelectPartyIcon* roster = GetFirstMissionTeamIcon()) {
            GamepadSelectPartyIcon(roster);
            pSelectedRow = SelectedRow::PartyRoster;
        }
    } else if (pSelectedRow == SelectedRow::PartyRoster && PartyFull()) {
        ShowHideReadyFX(true);
        ShowHideCurrentIndicator(false);
        pSelectedRow = SelectedRow::ReadyButton;
    }
}

// Leaving the ready button switches it off again, so the next submit acts on a roster icon. From
// the roster, the selection stays put when no available icon is left to go to.
void UITransitionMapSelectParty::KeyUp() {
    if (pSelectedRow == SelectedRow::PartyRoster) {
        if (UIMapSelectPartyIcon* available = GetFirstPartyIcon()) {
            GamepadSelectPartyIcon(available);
            pSelectedRow = SelectedRow::AvailablePlayers;
        }
    } else if (pSelectedRow == SelectedRow::ReadyButton && PartyFull()) {
        ShowHideCurrentIndicator(true);
        ShowHideReadyFX(false);
        if (UIMapSelectPartyIcon* roster = GetFirstMissionTeamIcon()) GamepadSelectPartyIcon(roster);
        pSelectedRow = SelectedRow::PartyRoster;
    }
}

void UITransitionMapSelectParty::KeySubmit() {
    if (pSelectedRow == SelectedRow::ReadyButton && pShowingReadyFX) {
        BeginClicked();
        return;
    }
    UIMapSelectPartyIcon* current = pCurrentPartyIcon.get();
    if (!current) return;
    current->Click();
    // While places remain, the selection jumps to the first available icon, ready for the next
    // pick, also after a removal from the roster. Once the party is full it stays put, and two
    // presses of down lead from the available row to the ready button.
    if (!PartyFull()) {
        pSelectedRow = SelectedRow::AvailablePlayers;
        if (UIMapSelectPartyIcon* first = GetFirstPartyIcon()) GamepadSelectPartyIcon(first);
    }
}

// Run-time state such as pParty and pSelectedRow is left out of the field list;
// EvaluateAndActivate and the input handlers set it.
VQZ_COMPONENT(UITransitionMapSelectParty, UITransition) {
    VQZ_FIELDS(r, beginButton, selectableCharacterIcons, finalPartyIcons, layoutHelpers, titleText,
               titleTextColor, titlePartyChangedTrigger, toggledByReadyState, closeButton,
               currentIconIndicator);
    r.Operation("BeginClicked", &UITransitionMapSelectParty::BeginClicked);
    r.Operation("MissionCancelled", &UITransitionMapSelectParty::MissionCancelled);
}

}  // namespace game
