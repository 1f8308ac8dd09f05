// PlayerProfileSummary and PlayerProfileCreateNew: filling an item, its buttons and the create-new prompt.
#include "frontend/title/PlayerProfileSummary.h"

#include <algorithm>

#include "board/LocalFormat.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITitleEnterTextBox.h"
#include "save/SaveControl.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// Typed names are shown as they were typed, never read as markup.
void SetPlain(const engine::Ref<engine::Text>& ref, const std::string& text) {
    // Rich text is switched off before the string is set. A profile named "<b>Al</b>" therefore
    // shows all nine characters instead of a bold "Al". An unassigned label is skipped.
    if (engine::Text* t = ref.get()) {
        t->SetSupportRichText(false);
        t->SetText(text);
    }
}
}  // namespace

// Connects the two buttons to this item and starts it unhighlighted. The list highlights it later
// through Select.
void PlayerProfileSummary::Awake() {
    if (UIButtonSimple* b = buttonDelete.get())
        b->clickEvents.Add(this, &PlayerProfileSummary::OnClickDelete);
    if (UIButtonSimple* b = buttonPlay.get()) b->clickEvents.Add(this, &PlayerProfileSummary::OnClickPlay);
    Select(false);
}

// Fills the item from one profile and may be called again to refresh it, since it sets each label
// and portrait afresh. The id is kept for the play and delete clicks, the name for the delete
// question.
void PlayerProfileSummary::Populate(const PlayerProfile& profile) {
    profileId = profile.profileID;
    profileName = profile.name;
    SetPlain(m_name, profile.name);
    // The profile keeps its chapter, level and date as they were shown when it was saved, perhaps in another
    // language: each is shown again in the current one.
    SetPlain(currentChapterLabel, engine::Localization::InCurrentLanguage(profile.currentChapter));
    SetPlain(currentLevelLabel, engine::Localization::InCurrentLanguage(profile.currentLevel));
    const std::string stamp = profile.saveDateTime.value_or("");
    // The saved date is English text. If it parses, it is shown in the current language's format;
    // otherwise the saved text is shown unchanged.
    const std::optional<std::tm> when = LocalFormat::ParseEnglishDateTime(stamp);
    SetPlain(timestampLabel, when ? LocalFormat::DateTime(*when) : stamp);
    const auto has = [&](PlayerType type) {
        return std::find(profile.unlockedCharacters.begin(), profile.unlockedCharacters.end(), type) !=
               profile.unlockedCharacters.end();
    };
    const std::pair<engine::Ref<TriggerStandard>*, PlayerType> portraits[] = {
        {&triggerRose, PlayerType::Rose},
        {&triggerWolf, PlayerType::Wolf},
        {&triggerDoc, PlayerType::Doc},
        {&triggerSeven, PlayerType::Seven}};
    // Each portrait is switched explicitly on or off, so refilling an item leaves no portrait lit
    // from an earlier profile.
    for (const auto& [trigger, type] : portraits)
        if (TriggerStandard* t = trigger->get()) {
            if (has(type))
                t->Activate();
            else
                t->Deactivate();
        }
    // The empty check matters: with no profile selected, a profile whose id is also empty would
    // otherwise compare equal and be marked as current.
    SetAsCurrentProfile(!SaveControl::SelectedPlayerProfile.empty() &&
                        SaveControl::SelectedPlayerProfile == profile.profileID);
}

// Highlight within the list only. The mark for the profile in use is separate, so an item can have
// either, both or neither.
void PlayerProfileSummary::Select(bool selected) {
    if (engine::SceneObject* group = selectedGroup.get()) group->SetActive(selected);
}

void PlayerProfileSummary::SetAsCurrentProfile(bool current) {
    if (engine::SceneObject* mark = selectedProfileIndicator.get()) mark->SetActive(current);
}

void PlayerProfileSummary::OnClickPlay() {
    if (UIPlayerProfile* list = owner.get()) list->UseProfile(profileId);
}

// Asks before deleting. List and dialog are both checked before the list gives up the pad, so an
// early return leaves the pad where it was.
void PlayerProfileSummary::OnClickDelete() {
    UIPlayerProfile* list = owner.get();
    auto* dialog = UITransitionTitleConfirmationDialog::instance();
    if (!list || !dialog) return;
    list->LoseGamepadFocus();
    // Deleting the profile in use asks a different question from deleting another one.
    const bool selected = SaveControl::SelectedPlayerProfile == profileId;
    const std::string message =
        engine::ReplaceAll(engine::Localization::Get(selected ? "Start/Profiles/DeleteSelectedQuestion"
                                                              : "Start/Profiles/DeleteQuestion"),
                           "<NAME>", profileName);
    // The callbacks hold a Ref instead of a bare this, because the item may be gone by the time
    // the player answers; get() then gives null and nothing runs.
    engine::Ref<PlayerProfileSummary> self(this);
    dialog->Activate(
        message,
        [self] {
            if (PlayerProfileSummary* item = self.get()) item->DeleteMe();
        },
        [self] {
            if (PlayerProfileSummary* item = self.get()) item->DeleteCancelled();
        });
    // The dialog shows the name as typed.
    if (engine::Text* text = dialog->MessageText.get()) {
        text->SetSupportRichText(false);
        text->SetText(message);
    }
}

void PlayerProfileSummary::DeleteMe() {
    UIPlayerProfile* list = owner.get();
    if (!list) return;
    // DeleteProfile receives this item and may remove it, so the list is held in a local Ref and
    // no member is read after the call.
    engine::Ref<UIPlayerProfile> keep(list);
    list->DeleteProfile(profileId, this);
    if (UIPlayerProfile* l = keep.get()) l->TakeGamepadFocus();
}

// The dialog has already released the pad when this runs, so the list can take it back.
void PlayerProfileSummary::DeleteCancelled() {
    if (UIPlayerProfile* list = owner.get()) list->TakeGamepadFocus();
}

void PlayerProfileCreateNew::Awake() {
    if (UIButtonSimple* b = createNewButton.get())
        b->clickEvents.Add(this, &PlayerProfileCreateNew::ClickCreateNew);
}

void PlayerProfileCreateNew::ClickCreateNew() {
    UITitleEnterTextBox* box = UITitleEnterTextBox::instance();
    // A click while the box is open is ignored; it would otherwise replace the callbacks of the
    // prompt in progress.
    if (!box || box->isActivated()) return;
    if (UIPlayerProfile* list = owner.get()) list->LoseGamepadFocus();
    engine::Ref<PlayerProfileCreateNew> self(this);
    box->Activate(
        engine::Localization::Get("Start/Profiles/CreateNewTitle"),
        [self] {
            if (PlayerProfileCreateNew* item = self.get()) item->CreateNewProfile();
        },
        [self] {
            if (PlayerProfileCreateNew* item = self.get()) item->Cancel();
        });
}

// Runs when the prompt is accepted. The typed name is read from the box, not passed in, and goes
// to the list as it stands.
void PlayerProfileCreateNew::CreateNewProfile() {
    UIPlayerProfile* list = owner.get();
    UITitleEnterTextBox* box = UITitleEnterTextBox::instance();
    if (!list || !box) return;
    list->CreateNewProfile(box->lastEnteredText);
    list->TakeGamepadFocus();
}

void PlayerProfileCreateNew::Cancel() {
    if (UIPlayerProfile* list = owner.get()) list->TakeGamepadFocus();
}

VQZ_COMPONENT(PlayerProfileSummary, engine::Component) {
    VQZ_FIELDS(r, buttonDelete, buttonPlay, triggerRose, triggerWolf, triggerDoc, triggerSeven, m_name,
               currentChapterLabel, currentLevelLabel, currentMoneyLabel, timestampLabel, selectedGroup,
               navHelper, selectedProfileIndicator, owner);
}

VQZ_COMPONENT(PlayerProfileCreateNew, engine::Component) {
    VQZ_FIELDS(r, createNewButton, navHelper, owner);
}

}  // namespace game
