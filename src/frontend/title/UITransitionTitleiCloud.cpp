// The key-value cloud screen: backup, restore and the copy another device stored.
#include "frontend/title/UITransitionTitleiCloud.h"

#include "board/LocalFormat.h"

#include <ctime>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/services/CloudKeyValueStore.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Keeps a local copy of the cloud value, cloudSaveData, in step with the key-value store and moves
// it to and from the chosen save. Activate reads the store and starts listening for outside
// changes; both routes pass through TakeValue, which accepts the copy or empties it. An empty
// cloudSaveData is the sign that nothing can be restored. Backup and restore ask for confirmation
// first, and their Do methods carry out the work when the player agrees.
VQZ_COMPONENT(UITransitionTitleiCloud, UITransition) {
    VQZ_FIELDS(r, BackButton, SaveToCloudButton, RestoreFromCloudButton, CloudInfoText, cloudSaveKey);
}

namespace {
void ShowMessage(const char* term) {
    if (auto* box = UITransitionTitleMessageDialog::instance())
        box->Activate(engine::Localization::Get(term), nullptr);
}
}  // namespace

std::string UITransitionTitleiCloud::DateTimeToDisplayString(engine::Time::WallClock dateTime) {
    return LocalFormat::DateTime(dateTime);
}

void UITransitionTitleiCloud::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = BackButton.get()) b->clickEvents.Add(this, [this] { HandleBack(); });
    if (UIButtonSimple* b = SaveToCloudButton.get())
        b->clickEvents.Add(this, [this] { HandleSaveToCloud(); });
    if (UIButtonSimple* b = RestoreFromCloudButton.get())
        b->clickEvents.Add(this, [this] { HandleRestoreFromCloud(); });
    // The synchronisation happens while the log's argument is evaluated, so removing this log line
    // would also remove the sync. DoSaveToCloud does the same.
    engine::Log::Info("Synced with iCloud: {}", engine::CloudKeyValueStore::Current().Synchronize());
}

void UITransitionTitleiCloud::OnDisable() {
    // Covers a screen that is disabled without passing through Deactivate; otherwise the store
    // would keep a handler pointing at it.
    Listen(false);
    ClearInstance(this);
}

void UITransitionTitleiCloud::Listen(bool on) {
    engine::CloudKeyValueStore& store = engine::CloudKeyValueStore::Current();
    // Removing first makes the call repeatable: two Listen(true) calls in a row still leave one
    // subscription, so a change is handled once.
    store.externalChange.Remove(this, &UITransitionTitleiCloud::StoreDidChangeExternally);
    if (on) store.externalChange.Add(this, &UITransitionTitleiCloud::StoreDidChangeExternally);
}

void UITransitionTitleiCloud::ShowEmpty() {
    // Clearing the text is what makes HandleRestoreFromCloud refuse; the time stamp set next is a
    // filler, since the label shows NO_DATA instead.
    cloudSaveData.clear();
    cloudSaveTimeStamp = engine::Time::Now();
    if (engine::Text* t = CloudInfoText.get()) t->SetText(NO_DATA);
}

// The store is outside input: only a copy whose header the save accepts is offered for a restore. The
// copy itself is the player's whole save and stays out of the log.
void UITransitionTitleiCloud::TakeValue(const std::string& value) {
    SaveControl::Clock stamp{};
    if (!SaveControl::GetSaveControlStringHeader(value, stamp)) {
        engine::Log::Info("iCloud data wasn't valid. Showing empty.");
        // A rejected value also drops a copy accepted earlier, so the label and the restore button
        // never refer to data the store no longer holds.
        ShowEmpty();
        return;
    }
    cloudSaveData = value;
    cloudSaveTimeStamp = stamp;
    if (engine::Text* t = CloudInfoText.get()) t->SetText(DateTimeToDisplayString(stamp));
}

void UITransitionTitleiCloud::Activate() {
    std::optional<std::string> value = engine::CloudKeyValueStore::Current().GetString(cloudSaveKey);
    if (value) {
        engine::Log::Info("iCloud data - key: {} value: {} characters", cloudSaveKey, value->size());
        TakeValue(*value);
    } else {
        engine::Log::Info("iCloud key Not found. Showing empty.");
        ShowEmpty();
    }
    Listen(true);
    UITransition::Activate();
}

void UITransitionTitleiCloud::Deactivate() {
    Listen(false);
    UITransition::Deactivate();
}

void UITransitionTitleiCloud::StoreDidChangeExternally(const engine::KeyValueChange& change) {
    engine::Log::Info("iCloud Updating reason {} {}", engine::EnumName(change.reason), change.changed.size());
    // The change can list other keys too; those leave the local copy untouched.
    for (const auto& [key, value] : change.changed)
        if (key == cloudSaveKey) TakeValue(value);
}

void UITransitionTitleiCloud::HandleSaveToCloud() {
    // The confirmation outlives this call, so its callback goes through a Ref and does nothing if
    // the screen is gone by then.
    engine::Ref<UITransitionTitleiCloud> self(this);
    if (auto* confirm = UITransitionTitleConfirmationDialog::instance())
        confirm->Activate(
            engine::Localization::Get("Start/CloudCopy/BackupConfirm"),
            [self] {
                if (UITransitionTitleiCloud* screen = self.get()) screen->DoSaveToCloud();
            },
            nullptr);
    // Counts the request itself, whether or not the player then confirms.
    engine::Analytics::Send("titleCloudBackup");
}

void UITransitionTitleiCloud::DoSaveToCloud() {
    SaveControl* save = ZQAchievements::ChosenSave();
    if (!save) return;
    SaveControl::Clock stamp{};
    // The save fills stamp while it builds the string, so the label shows the time that belongs to
    // this very copy. Keeping the string locally lets a restore follow at once without reading the
    // store back.
    cloudSaveData = save->GenerateSaveControlString(stamp);
    cloudSaveTimeStamp = stamp;
    if (engine::Text* t = CloudInfoText.get()) t->SetText(DateTimeToDisplayString(stamp));
    engine::CloudKeyValueStore& store = engine::CloudKeyValueStore::Current();
    store.SetString(cloudSaveKey, cloudSaveData);
    engine::Log::Info("Synced with iCloud: {}", store.Synchronize());
}

void UITransitionTitleiCloud::HandleRestoreFromCloud() {
    // Refuses before asking, so the player isn't made to confirm a restore that has nothing to
    // work from.
    if (cloudSaveData.empty()) {
        ShowMessage("Start/CloudCopy/Unavailable");
        engine::Analytics::Send("titleCloudRestore", {{"success", "false"}});
        return;
    }
    engine::Ref<UITransitionTitleiCloud> self(this);
    if (auto* confirm = UITransitionTitleConfirmationDialog::instance())
        confirm->Activate(
            engine::Localization::Get("Start/CloudCopy/RestoreConfirm"),
            [self] {
                if (UITransitionTitleiCloud* screen = self.get()) screen->DoRestoreFromCloud();
            },
            nullptr);
}

// The outcome is recorded once it is known, after the player said yes; a refused copy leaves the save and
// the run as they were.
void UITransitionTitleiCloud::DoRestoreFromCloud() {
    SaveControl* save = ZQAchievements::ChosenSave();
    // Checked again because the store can change while the question is open: an invalid value
    // arriving then empties the copy through TakeValue. The chosen save is looked up here for the
    // first time.
    if (cloudSaveData.empty() || !save) {
        ShowMessage("Start/CloudCopy/Unavailable");
        engine::Analytics::Send("titleCloudRestore", {{"success", "false"}});
        return;
    }
    SaveControl::Clock stamp{};
    const bool accepted = save->ImportSaveControlString(cloudSaveData, stamp);
    if (accepted) {
        // Reset and save belong to an accepted import alone. The running session's settings are
        // reset before the imported save is written.
        if (SessionSettings* settings = SessionSettings::instance()) settings->ResetAll();
        save->Save();
    }
    engine::Analytics::Send("titleCloudRestore", {{"success", accepted ? "true" : "false"}});
    ShowMessage(accepted ? "Start/CloudCopy/Restored" : "Start/CloudCopy/Refused");
}

}  // namespace game
