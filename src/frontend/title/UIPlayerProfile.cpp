// UIPlayerProfile: filling the list, creating, deleting and using profiles, back, and the pad and keyboard.
#include "frontend/title/UIPlayerProfile.h"

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/title/PlayerProfileSummary.h"
#include "frontend/title/TitleScreen.h"
#include "level/SessionSettings.h"
#include "save/CharacterDefaults.h"
#include "save/PlayerProfiles.h"
#include "save/SaveControl.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// Keeps the title's profile rows in step with the stored profiles and turns clicks, keys and pad
// events into creating, deleting, using or leaving. Populate fills a reusable pool of rows, and
// RefreshNavHelpers then links the shown ones and puts the focus on the first, so the two run in
// that order after a change. currentNavHelper is the one record of the focus; FocusedItem and
// FocusOnCreateNew translate it back into a row or the create button. Leaving runs as a routine
// that waits for the closing transition before it hides the rows and hands over to the title or a
// level load.
int64_t FrameNow() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->frameCount : 0;
}
// False when no pad manager is stored. It decides just whether the focus is highlighted; the focus
// itself is kept in either mode, so Return and Delete work from the keyboard too.
bool PadMode() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance();
    return pad && pad->gamepadInputEnabled;
}
// The link distances are in canvas units (pixels of the reference resolution).
constexpr float kNavMinDifference = 0.1f;
constexpr float kNavMaxDistance = 2000.0f;
}  // namespace

void UIPlayerProfile::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* back = buttonBack.get()) back->clickEvents.Add(this, &UIPlayerProfile::OnClickBack);
}

// Fills the pool ahead of the first opening and then hides the rows; Activate populates again and
// shows those that are needed.
void UIPlayerProfile::Start() {
    Populate();
    HideItems();
}

// Dropping the focus here takes this object's handlers off the pad events, so no event calls into
// a disabled screen.
void UIPlayerProfile::OnDisable() {
    ClearInstance(this);
    LoseGamepadFocus();
}

// The list is read afresh at each opening, because the closing routines hide the rows and the
// stored profiles may have changed. RefreshNavHelpers comes last since it links just the rows
// Populate has shown.
void UIPlayerProfile::Activate() {
    UITransition::Activate();
    TakeGamepadFocus();
    Populate();
    RefreshNavHelpers();
}

void UIPlayerProfile::Activate(bool showBackButton, float delay) {
    StartRoutine(ActivateAfter(showBackButton, delay), "ActivateAfter");
}

// With a delay of zero or less there is no wait. The back button is set before the screen opens,
// so it does not change in view.
engine::Routine UIPlayerProfile::ActivateAfter(bool showBackButton, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    SetBackButtonShown(showBackButton);
    Activate();
}

void UIPlayerProfile::SetBackButtonShown(bool shown) {
    if (UIButtonSimple* back = buttonBack.get()) back->gameObject()->SetActive(shown);
}

bool UIPlayerProfile::backButtonShown() const {
    const UIButtonSimple* back = buttonBack.get();
    return back && back->gameObject()->activeSelf();
}

// The hover on the create button is set by hand when the focus reaches it, so it is also taken off
// by hand; otherwise it would still look focused at the next opening.
void UIPlayerProfile::Deactivate() {
    UITransition::Deactivate();
    if (PlayerProfileCreateNew* create = createNewButton.get())
        if (UIButtonSimple* b = create->createNewButton.get()) b->Hover(false);
    LoseGamepadFocus();
}

// Matches the rows to the stored profiles without rebuilding them. Rows are added when there are
// too few and hidden when there are too many: with 5 rows and 3 profiles, rows 0 to 2 are filled
// and shown and rows 3 and 4 are switched off for later use.
void UIPlayerProfile::Populate() {
    const std::vector<PlayerProfile> profiles = PlayerProfiles::GetPlayerProfileList();
    PlayerProfileSummary* reference = referenceProfileSummary.get();
    engine::SceneObject* root = profileItemsRoot.get();
    while (reference && root && createdProfileButtons.size() < profiles.size()) {
        PlayerProfileSummary* copy = engine::Instantiate(reference, root);
        // Without a copy the pool does not grow and the loop condition would stay true for ever.
        if (!copy) break;
        copy->owner = this;
        createdProfileButtons.emplace_back(copy);
    }
    size_t index = 0;
    for (const auto& ref : createdProfileButtons) {
        PlayerProfileSummary* item = ref.get();
        // A dead reference does not advance the index, so the next living row takes that profile
        // and none is skipped.
        if (!item) continue;
        const bool shown = index < profiles.size();
        item->gameObject()->SetActive(shown);
        if (shown) item->Populate(profiles[index]);
        ++index;
    }
    if (engine::SceneObject* create = newProfileObject.get()) {
        // New copies may have been added under the root after the create item, so it is moved back
        // to the end.
        create->transform().SetAsLastSibling();
        if (!createNewButton) createNewButton = create->GetComponentInChildren<PlayerProfileCreateNew>(true);
    }
    if (PlayerProfileCreateNew* create = createNewButton.get()) create->owner = this;
    // The copies made above are new to the transition, so its render references are gathered
    // again, and their graphics follow the screen's state: Start populates while the list may
    // still be closed, and the rows must not be drawn then.
    RebuildRenderReferences();
    SetGraphicsEnabled(isActivated());
    // The layout is brought up to date first, because a changed number of rows changes the scroll
    // range; the position is then clamped to 0..1.
    engine::Canvas::ForceUpdateCanvases();
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->SetVerticalNormalizedPosition(engine::Mathf::Clamp01(scroll->verticalNormalizedPosition()));
}

std::vector<PlayerProfileSummary*> UIPlayerProfile::shownItems() const {
    std::vector<PlayerProfileSummary*> out;
    for (const auto& ref : createdProfileButtons)
        if (PlayerProfileSummary* item = ref.get(); item && item->gameObject()->activeSelf())
            out.push_back(item);
    return out;
}

// Rows are switched off, not destroyed, so the pool survives. Until the next Populate, shownItems
// is empty and FocusedItem finds nothing.
void UIPlayerProfile::HideItems() {
    for (const auto& ref : createdProfileButtons)
        if (PlayerProfileSummary* item = ref.get()) item->gameObject()->SetActive(false);
}

// Rebuilds the links between the shown rows and the create button and moves the focus to the first
// of them. With no profile shown, the first candidate is the create button. A focus held before
// the call is lost.
void UIPlayerProfile::RefreshNavHelpers() {
    // Old links are cleared before the list is replaced, since a row hidden or removed since then
    // would otherwise still be reachable from its neighbours.
    for (const auto& ref : navHelpers)
        if (ButtonNavigationHelper* nav = ref.get()) nav->Clear();
    navHelpers.clear();
    for (PlayerProfileSummary* item : shownItems())
        if (ButtonNavigationHelper* nav = item->navHelper.get()) navHelpers.emplace_back(nav);
    if (PlayerProfileCreateNew* create = createNewButton.get())
        if (ButtonNavigationHelper* nav = create->navHelper.get()) navHelpers.emplace_back(nav);
    std::vector<ButtonNavigationHelper*> candidates;
    for (const auto& ref : navHelpers)
        if (ButtonNavigationHelper* nav = ref.get()) candidates.push_back(nav);
    // Neighbours are chosen by distance, so the rows need their final places before the links are
    // made.
    engine::Canvas::ForceUpdateCanvases();
    for (ButtonNavigationHelper* nav : candidates)
        nav->ConnectToBestNeighbours(candidates, kNavMinDifference, kNavMaxDistance);
    currentNavHelper = candidates.empty() ? nullptr : candidates.front();
    // Without the pad the focus is set but not drawn; Return still answers the first row.
    if (!PadMode()) return;
    if (FocusOnCreateNew()) {
        if (PlayerProfileCreateNew* create = createNewButton.get())
            if (UIButtonSimple* b = create->createNewButton.get()) b->Hover(true);
    } else {
        SelectProfileButton(FocusedItem());
    }
}

// Looks through the shown rows only, so a focus on the create button or on a hidden row gives
// null.
PlayerProfileSummary* UIPlayerProfile::FocusedItem() const {
    ButtonNavigationHelper* nav = currentNavHelper.get();
    if (!nav) return nullptr;
    for (PlayerProfileSummary* item : shownItems())
        if (item->navHelper.get() == nav) return item;
    return nullptr;
}

bool UIPlayerProfile::FocusOnCreateNew() const {
    ButtonNavigationHelper* nav = currentNavHelper.get();
    PlayerProfileCreateNew* create = createNewButton.get();
    return nav && create && create->navHelper.get() == nav;
}

// Selects the given row and deselects the others in one pass; null matches no row and so clears
// the whole selection.
void UIPlayerProfile::SelectProfileButton(PlayerProfileSummary* profile) {
    engine::Log::Info("xxx Select Profile Button");
    for (PlayerProfileSummary* item : shownItems()) item->Select(item == profile);
}

void UIPlayerProfile::CreateNewProfile(const std::string& profileName) {
    engine::Log::Info("Create new player profile: {}", profileName);
    if (profileName.empty()) {
        engine::Log::Info("Cant create profile with an empty name");
        return;
    }
    PlayerProfiles::CreatePlayerProfile(profileName, "", true);
    Populate();
    RefreshNavHelpers();
}

// The id may be a reference into the row being removed, so the row must go after the last use of
// it. Whether the profile was the selected one is also asked before the deletion, because the
// deletion can change the selection.
void UIPlayerProfile::DeleteProfile(const std::string& id, PlayerProfileSummary* item) {
    engine::Log::Warning("Deleting profile: {}", id);
    const std::string deleted = id;  // the item, and with it `id`, goes below
    const bool wasSelected = SaveControl::SelectedPlayerProfile == deleted;
    PlayerProfiles::DeletePlayerProfile(deleted, true);
    // The save moves on to another profile at once so that it never writes a deleted one; the player's own
    // choice is gone all the same, so the list must be answered before going back.
    if (wasSelected || SaveControl::SelectedPlayerProfile.empty()) {
        SetBackButtonShown(false);
        if (SessionSettings* settings = SessionSettings::instance())
            settings->playerProfileIsSelected = false;
    }
    if (item) {
        // The row leaves the pool before it is destroyed, so the Populate below cannot fill and
        // show an object that is about to vanish.
        std::erase_if(createdProfileButtons,
                      [&](const engine::Ref<PlayerProfileSummary>& r) { return r.get() == item; });
        engine::Destroy(item->gameObject());
    }
    Populate();
    RefreshNavHelpers();
}

void UIPlayerProfile::UseProfile(const std::string& id) {
    if (!isActivated()) return;
    // A mouse click can choose a row other than the focused one, so in pad mode the highlight is
    // moved to the chosen row.
    if (PadMode())
        for (PlayerProfileSummary* item : shownItems())
            if (item->profileId == id) SelectProfileButton(item);
    StartRoutine(UseProfileRoutine(id), "UseProfileRoutine");
}

// The id is taken by value because the routine runs on over several frames, longer than the
// caller's string has to live.
engine::Routine UIPlayerProfile::UseProfileRoutine(std::string id) {
    // A profile that vanished meanwhile (deleted elsewhere, a list rewritten) is no choice: the list stays
    // open with what is really stored.
    if (!PlayerProfiles::SelectPlayerProfile(id)) {
        Populate();
        RefreshNavHelpers();
        // KeySubmit gave up the focus before it pressed the row, so a list that stays open has to
        // take it back or it would no longer answer keys.
        TakeGamepadFocus();
        co_return;
    }
    // The rows stay until the transition is off, so they do not disappear while the list is still
    // closing. The profile counts as selected only after that.
    Deactivate();
    while (state != State::Off) co_await engine::NextFrame{};
    HideItems();
    if (SessionSettings* settings = SessionSettings::instance()) settings->playerProfileIsSelected = true;
    co_await engine::EndOfFrame{};
    SaveControl* save = SaveControl::instance();
    TitleScreen* title = titleScreen.get();
    // Chapter 2's opening plays when chapter 1's story is finished, chapter 2 is available and
    // unlocked but not finished, and its prologue has not been shown. This path resets Doc's
    // stats, starts the level load and ends without bringing back the title's buttons. If chapter
    // 1 is unfinished, for example, the code goes on to the title below.
    if (save && save->GetChapterCompletedStory(Chapter::Chapter1) &&
        save->GetChapterAvailable(Chapter::Chapter2) && save->GetChapterUnlocked(Chapter::Chapter2) &&
        !save->GetChapterCompletedStory(Chapter::Chapter2) && !save->GetHasShownChapter2Prologue()) {
        save->SetHasPlayedCutscene("CutScene-Ch2-1-DocIntro", false);
        CharacterDefaults::SetupDefaultCharacterStats(*save, PlayerType::Doc, true);
        save->SetBool("HAS_RESET_DOC_FOR_EPISODE2", true);
        if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance())
            loader->Activate("CutScene-Ch2-0-WorldMap", false);
        co_return;
    }
    if (title) {
        // Without a save the backdrop falls back to chapter 1.
        title->LoadBackdropForChapter(save ? save->GetFurthestChapterUnlocked() : Chapter::Chapter1);
        title->ShowPCMacButtons();
    }
}

void UIPlayerProfile::OnClickBack() {
    if (!isActivated()) return;
    StartRoutine(BackRoutine(), "BackRoutine");
}

engine::Routine UIPlayerProfile::BackRoutine() {
    Deactivate();
    while (state != State::Off) co_await engine::NextFrame{};
    HideItems();
    co_await engine::WaitSeconds{0.5f};
    if (TitleScreen* title = titleScreen.get()) title->ShowPCMacButtons();
}

// Does nothing for a row already in view. A request made during a running scroll is dropped, not
// queued, so two routines never move the list against each other.
void UIPlayerProfile::EnsureVisible(engine::SceneObject* item) {
    engine::RectTransform* window = visibilityCheck.get();
    if (!item || !window || currentlyScrolling || Utilities::IsObjectInRect(*item, *window)) return;
    StartRoutine(ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject>(item)),
                 "ScrollTillVisibleRoutine");
}

// Holds the row by Ref and fetches it anew at each step, since it may be destroyed between frames;
// the loop then ends and the flag is still cleared.
engine::Routine UIPlayerProfile::ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> item) {
    currentlyScrolling = true;
    engine::RectTransform* window = visibilityCheck.get();
    // The direction is chosen once: a row below the window lowers the normalised position, any
    // other raises it.
    const float direction =
        item && window && item->transform().position().y < window->gameObject()->transform().position().y
            ? -1.0f
            : 1.0f;
    // The limit of 100 steps ends the scroll when the clamped position can go no further and the
    // row still does not fit in the window.
    for (int steps = 0; steps < 100; ++steps) {
        engine::SceneObject* target = item.get();
        window = visibilityCheck.get();
        engine::ScrollRect* scroll = scrollRect.get();
        if (!target || !window || !scroll || Utilities::IsObjectInRect(*target, *window)) break;
        // The speed is 5 whole ranges a second. At 60 frames a second a step is 5/60, about 0.083,
        // so the full range takes about 12 steps.
        scroll->SetVerticalNormalizedPosition(
            engine::Mathf::Clamp01(scroll->verticalNormalizedPosition() +
                                   direction * 5.0f * static_cast<float>(engine::Time::deltaTime())));
        co_await engine::EndOfFrame{};
        co_await engine::NextFrame{};
    }
    currentlyScrolling = false;
}

void UIPlayerProfile::Update() {
    // Return answers the focused item like the pad's A; not in the frame the focus came back (the key that
    // closed the text box).
    if (!hasFocus || !isActivated() || FrameNow() == focusFrame) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) ||
        engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
        KeySubmit();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        KeyCancel();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Delete))
        KeyY();
}

// Removes the handlers first, so that a second call does not register them twice and make one
// press move two rows. hasFocus is set even without a pad, because Update needs it for the
// keyboard.
void UIPlayerProfile::TakeGamepadFocus() {
    LoseGamepadFocus();
    hasFocus = true;
    focusFrame = FrameNow();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->upEvent.Add(this, &UIPlayerProfile::KeyUp);
        pad->dPadUpEvent.Add(this, &UIPlayerProfile::KeyUp);
        pad->downEvent.Add(this, &UIPlayerProfile::KeyDown);
        pad->dPadDownEvent.Add(this, &UIPlayerProfile::KeyDown);
        pad->submitEvent.Add(this, &UIPlayerProfile::KeySubmit);
        pad->cancelEvent.Add(this, &UIPlayerProfile::KeyCancel);
        pad->yEvent.Add(this, &UIPlayerProfile::KeyY);
    }
}

// Has to mirror TakeGamepadFocus: an event added there and not removed here would go on calling
// this screen.
void UIPlayerProfile::LoseGamepadFocus() {
    hasFocus = false;
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->upEvent.Remove(this, &UIPlayerProfile::KeyUp);
        pad->dPadUpEvent.Remove(this, &UIPlayerProfile::KeyUp);
        pad->downEvent.Remove(this, &UIPlayerProfile::KeyDown);
        pad->dPadDownEvent.Remove(this, &UIPlayerProfile::KeyDown);
        pad->submitEvent.Remove(this, &UIPlayerProfile::KeySubmit);
        pad->cancelEvent.Remove(this, &UIPlayerProfile::KeyCancel);
        pad->yEvent.Remove(this, &UIPlayerProfile::KeyY);
    }
}

// With nothing above, the focus stays where it is. There is no branch for reaching the create
// button, as it stands last in the list and is only left by going up.
void UIPlayerProfile::KeyUp() {
    ButtonNavigationHelper* nav = currentNavHelper.get();
    engine::SceneObject* next = nav ? nav->GetButton(Position::TOP_CENTRE) : nullptr;
    if (!next) return;
    if (FocusOnCreateNew())
        if (PlayerProfileCreateNew* create = createNewButton.get())
            if (UIButtonSimple* b = create->createNewButton.get()) b->Hover(false);
    if (auto* item = next->GetComponent<PlayerProfileSummary>()) {
        SelectProfileButton(item);
        currentNavHelper = item->navHelper;
        EnsureVisible(item->gameObject());
    }
}

// Moves to the next row, or from the last row to the create button, where passing null clears the
// row highlight and the hover takes its place.
void UIPlayerProfile::KeyDown() {
    ButtonNavigationHelper* nav = currentNavHelper.get();
    engine::SceneObject* next = nav ? nav->GetButton(Position::BOTTOM_CENTRE) : nullptr;
    if (!next) return;
    if (auto* item = next->GetComponent<PlayerProfileSummary>()) {
        SelectProfileButton(item);
        currentNavHelper = item->navHelper;
        EnsureVisible(item->gameObject());
    } else if (auto* create = next->GetComponentInParent<PlayerProfileCreateNew>()) {
        SelectProfileButton(nullptr);
        currentNavHelper = create->navHelper;
        if (UIButtonSimple* b = create->createNewButton.get()) b->Hover(true);
        EnsureVisible(create->gameObject());
    }
}

// The focus is given up before the press, so that keys meant for whatever the press opens do not
// also act on the list. It answers again after the next TakeGamepadFocus.
void UIPlayerProfile::KeySubmit() {
    if (!hasFocus || !isActivated()) return;
    if (FocusOnCreateNew()) {
        LoseGamepadFocus();
        if (PlayerProfileCreateNew* create = createNewButton.get()) create->ClickCreateNew();
    } else if (PlayerProfileSummary* item = FocusedItem()) {
        LoseGamepadFocus();
        item->OnClickPlay();
    }
}

void UIPlayerProfile::KeyCancel() {
    if (!hasFocus || !isActivated()) return;
    StartRoutine(BackRoutine(), "BackRoutine");
}

// Deletes from a row only; on the create button FocusedItem is null, and the focus is kept.
void UIPlayerProfile::KeyY() {
    if (!hasFocus || !isActivated()) return;
    if (PlayerProfileSummary* item = FocusedItem()) {
        LoseGamepadFocus();
        item->OnClickDelete();
    }
}

// Lists the links to other objects. The row pool, the navigation helpers and the focus are left
// out because Populate and RefreshNavHelpers build them at run time.
VQZ_COMPONENT(UIPlayerProfile, UITransition) {
    VQZ_FIELDS(r, titleScreen, profileItemsRoot, referenceProfileSummary, newProfileObject, createNewButton,
               buttonBack, scrollRect, visibilityCheck);
}

}  // namespace game
