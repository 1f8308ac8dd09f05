// The cloud save through the game service's snapshots: the save and load routines and the payload's bytes.
#include "save/GooglePlayCloudSaveControl.h"

#include "board/LocalFormat.h"

#include <ctime>
#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DeviceInfo.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIPleaseWait.h"

namespace game {

namespace {

// Stores the whole save as a snapshot of the game service and reads it back. Saving takes a cover
// picture, turns the save text into bytes, opens a snapshot and commits it, while the routine
// waits on a flag that the service's callbacks clear. Loading parks the decoded text in tempData
// until the player confirms or cancels, and only confirming imports it. The two byte conversions
// must stay each other's counterpart, or stored snapshots become unreadable. The please-wait panel
// is shared by the list, save and load steps, with a countdown that closes it if the list step
// leads nowhere.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The stamp in the form of the language the description is written in.
std::string StampText(engine::Time::WallClock stamp) {
    return LocalFormat::DateTime(stamp);
}

// Returns a cover without pixels when the capture yields no texture. Both callers wait for the end
// of a frame first.
engine::CoverImage CaptureCover() {
    engine::CoverImage cover;
    std::shared_ptr<engine::Texture> shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!shot) return cover;
    cover.width = shot->width();
    cover.height = shot->height();
    const size_t w = static_cast<size_t>(cover.width);
    // Three bytes a pixel without row padding: 4 by 2 pixels take 24 bytes. The loop below writes
    // through a raw pointer, so this size must match what it emits.
    cover.rgb.resize(w * static_cast<size_t>(cover.height) * 3);
    // The cover is stored top row first; the capture has its first row at the bottom. A screen's worth of
    // pixels at every won level: read straight from the rows, not pixel by pixel through the clamped read.
    const std::vector<engine::Color32>& pixels = shot->pixels();
    uint8_t* out = cover.rgb.data();
    for (int y = cover.height - 1; y >= 0; --y) {
        const engine::Color32* row = pixels.data() + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x) {
            *out++ = row[x].r;
            *out++ = row[x].g;
            *out++ = row[x].b;
        }
    }
    return cover;
}

// The message is dropped when no showMessage handler is set.
void Tell(const std::string& text) {
    if (GooglePlayCloudSaveControl::showMessage) GooglePlayCloudSaveControl::showMessage(text);
}

}  // namespace

// Encodes the text as UTF-16, low byte first, with no byte order mark or length in front: "A"
// becomes 41 00.
std::vector<uint8_t> GooglePlayCloudSaveControl::GetBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    // Two bytes for each UTF-8 byte is enough for well-formed text: ASCII doubles, and longer
    // sequences grow less or not at all.
    bytes.reserve(text.size() * 2);
    auto unit = [&](uint32_t u) {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>((u >> 8) & 0xFF));
    };
    for (uint32_t c : engine::Font::DecodeUtf8(text)) {
        if (c >= 0x10000) {
            // Characters above U+FFFF need a surrogate pair. U+1F600 leaves 0xF600, whose upper
            // bits give D83D and lower ten bits DE00, stored as 3D D8 00 DE.
            c -= 0x10000;
            unit(0xD800 | (c >> 10));
            unit(0xDC00 | (c & 0x3FF));
        } else {
            unit(c);
        }
    }
    return bytes;
}

// Reverses GetBytes in two passes, first joining bytes into 16-bit units and then units into
// characters. An odd last byte becomes the low half of a final unit with a zero high half.
std::string GooglePlayCloudSaveControl::GetString(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> units;
    units.reserve((bytes.size() + 1) / 2);
    for (size_t i = 0; i < bytes.size(); i += 2)
        units.push_back(static_cast<uint16_t>(bytes[i] | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)));
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t u = units[i];
        // The length is tested before the next unit is read, so a high surrogate at the very end
        // falls through to the replacement branch.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i then skips
            // the low half, which would otherwise be taken for a lone surrogate.
            AppendUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner is no character and becomes U+FFFD, so such input
            // does not encode back to the same bytes.
            AppendUtf8(text, 0xFFFD);
        } else {
            AppendUtf8(text, u);
        }
    }
    return text;
}

// Puts the stamp in place of every '#' of the translated text; a text without one comes back
// unchanged. Going byte by byte is fine in UTF-8, because '#' cannot occur inside a multi-byte
// character.
std::string GooglePlayCloudSaveControl::Describe(std::string_view term, engine::Time::WallClock stamp) {
    std::string text = engine::Localization::Get(term);
    const std::string when = StampText(stamp);
    std::string out;
    for (char c : text) {
        if (c == '#')
            out += when;
        else
            out += c;
    }
    return out;
}

// The player's setting is tested only here. DoAutosave checks the connection and sign-in again but
// not the setting, so its caller has to ask this first.
bool GooglePlayCloudSaveControl::AutosaveWanted() {
    return ZQPlayerPrefs::GetGooglePlayEnableAutoCloudSave() && engine::DeviceInfo::Current().IsOnline() &&
           engine::GameService::Current().IsSignedIn();
}

// Only an object without a parent is kept across scenes; a child is left as it is.
void GooglePlayCloudSaveControl::Awake() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
}

// A timer at or below zero is idle, so the panel is closed once, on the frame the countdown
// crosses zero. Setting the timer to 0 elsewhere disarms it without closing anything.
void GooglePlayCloudSaveControl::Update() {
    if (loadingGooglePlayTimer <= 0.0f) return;
    loadingGooglePlayTimer -= static_cast<float>(engine::Time::deltaTime());
    if (loadingGooglePlayTimer <= 0.0f) HidePleaseWait();
}

void GooglePlayCloudSaveControl::HidePleaseWait() {
    if (UIPleaseWait* wait = UIPleaseWait::instance(); wait && wait->isActivated() && wait->enabled())
        wait->Deactivate();
}

// Does nothing when signed out. The panel and its countdown start before the list is requested,
// and the choice made in the list continues in CreateSnapshot or LoadSnapshot.
void GooglePlayCloudSaveControl::ShowDefaultSaveUI() {
    engine::GameService& service = engine::GameService::Current();
    if (!service.IsSignedIn()) return;
    if (UIPleaseWait* wait = UIPleaseWait::instance()) {
        loadingGooglePlayTimer = LOADING_GOOGLE_PLAY_INTERVAL;
        wait->Activate();
    }
    engine::SnapshotListRequest request;
    request.title = engine::Localization::Get("Start/GooglePlay/CloudSavesTitle");
    // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<GooglePlayCloudSaveControl> self(this);
    service.ShowSnapshotList(request, [self](const engine::SnapshotListResult& result) {
        if (!self) return;
        if (!result.success) {
            // The panel is not closed here: after a failure, or a selection other than the two
            // below, the countdown does it.
            engine::Log::Warning("Snapshots UI Failed: {}", result.error.description);
            return;
        }
        if (result.selection == engine::SnapshotSelection::NewRequested)
            self->CreateSnapshot();
        else if (result.selection == engine::SnapshotSelection::ExistingPicked)
            self->LoadSnapshot(result.picked);
    });
}

// A save asked for by the player: it gets a new name, a fresh cover and messages about the
// outcome.
void GooglePlayCloudSaveControl::CreateSnapshot() {
    StartRoutine(MakeScreenshotAndSaveGameData(false, false), "MakeScreenshotAndSaveGameData");
}

// Runs one save from cover to commit and finishes only after the service has answered. Autosaves
// take the same path but report to the log alone.
engine::Routine GooglePlayCloudSaveControl::MakeScreenshotAndSaveGameData(bool autoSave,
                                                                          bool usePremadeScreenshot) {
    // Raised for the whole save and lowered on the last line, so an early exit added in between
    // must lower it too.
    ++running;
    engine::CoverImage screenshot;
    // When a premade cover is asked for but none is held, a new one is captured.
    if (usePremadeScreenshot && premadeScreenshot) {
        // Taken, not copied: the premade cover is dropped once this save is done anyway.
        screenshot = std::move(*premadeScreenshot);
        premadeScreenshot.reset();
    } else {
        // The capture needs a finished frame, and it comes before this routine activates the
        // panel.
        co_await engine::EndOfFrame{};
        screenshot = CaptureCover();
        co_await engine::EndOfFrame{};
    }
    // The list's wait is over: its timer must not close the panel while this save runs.
    loadingGooglePlayTimer = 0.0f;
    if (UIPleaseWait* wait = UIPleaseWait::instance())
        wait->Activate();
    else
        engine::Log::Info("Google Play Cloud Save - No UIPleaseWait in the scene.");
    SaveControl* save = SaveControl::instance();
    SaveControl::Clock stamp = engine::Time::Now();
    const std::string data = save ? save->GenerateSaveControlString(stamp) : std::string();
    // Autosaves share one fixed name and so keep writing to the same snapshot, while each manual
    // save gets a new GUID and with it a snapshot of its own.
    const std::string name = autoSave ? cloudAutoSaveKey : cloudSaveKey + engine::Random::NewGuid();
    const std::string description = Describe(
        autoSave ? "Start/GooglePlay/CloudAutoSaveDescModifiedAt" : "Start/GooglePlay/CloudSavesModifiedAt",
        stamp);
    const int64_t playTime = save ? save->GetTotalPlayTime() : 0;
    // The payload is the whole save: only its size goes to the log.
    engine::Log::Info(
        "---- saving game -------\n{} ({}) {} bytes, played {} ms, auto {}\n----- done -------------", name,
        description, data.size(), playTime, autoSave);
    co_await engine::EndOfFrame{};

    // Shared with the callbacks, which hold their own copies, so the flag stays valid for them
    // even if this routine is gone when they run.
    auto inProgress = std::make_shared<bool>(true);
    engine::GameService& service = engine::GameService::Current();
    service.OpenSnapshot(
        name, true, engine::ConflictResolution::MostRecentlyModified,
        [&service, inProgress, autoSave, data, description, playTime,
         screenshot](const engine::SnapshotOpenResult& opened) {
            if (!opened.success || !opened.snapshot) {
                // Every outcome has to clear the flag, because the loop below waits for it without
                // a time limit.
                engine::Log::Warning("Open Snapshots Failed: {}", opened.error.description);
                *inProgress = false;
                if (!autoSave)
                    Tell(engine::Localization::Get("Start/GooglePlay/ProblemSavingGame") + "\n" +
                         opened.error.message);
                return;
            }
            // The bytes go into the opened snapshot first, and the commit then stores them
            // together with the description, play time and cover.
            opened.snapshot->WriteBytes(GetBytes(data));
            engine::SnapshotMetadataChange change;
            change.description = description;
            change.playedTimeMs = playTime;
            change.progressValue = 1;
            change.coverImage = screenshot;
            service.CommitAndClose(
                opened.snapshot, change, [inProgress, autoSave](bool ok, const engine::ServiceError& error) {
                    *inProgress = false;
                    if (ok) {
                        engine::Log::Info("CommitAndClose Completed Successfully!");
                        if (!autoSave) Tell(engine::Localization::Get("Start/GooglePlay/GameSaved"));
                    } else {
                        engine::Log::Warning("CommitAndClose Snapshots Failed: {}", error.description);
                        if (!autoSave)
                            Tell(engine::Localization::Get("Start/GooglePlay/ProblemSavingGame") + "\n" +
                                 error.message);
                    }
                });
        });
    while (*inProgress) co_await engine::NextFrame{};
    // Drops a premade cover that this save did not use as well, so a later save cannot pick up an
    // outdated picture.
    premadeScreenshot.reset();
    if (UIPleaseWait* wait = UIPleaseWait::instance(); wait && wait->isActivated()) wait->Deactivate();
    engine::Log::Info(">>> savegame routine complete! <<<");
    --running;
}

// Returns before the save routine starts when offline or signed out, leaving a premade cover in
// place. Otherwise it ends only when the save has ended.
engine::Routine GooglePlayCloudSaveControl::DoAutosave(bool usePremadeScreenshot) {
    engine::Log::Info(">>> CreateAutosaveSnapshot called! <<<");
    if (!engine::DeviceInfo::Current().IsOnline() || !engine::GameService::Current().IsSignedIn()) co_return;
    co_await MakeScreenshotAndSaveGameData(true, usePremadeScreenshot);
}

// Captures a cover ahead of time for a later save that passes usePremadeScreenshot, replacing one
// already held.
engine::Routine GooglePlayCloudSaveControl::MakePremadeScreenshot() {
    co_await engine::EndOfFrame{};
    premadeScreenshot = CaptureCover();
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
}

// Only the name is passed on, as the routine's own string, so the metadata need not outlive this
// call.
void GooglePlayCloudSaveControl::LoadSnapshot(const engine::SnapshotMetadata& metadata) {
    StartRoutine(LoadSnapshotRoutine(metadata.name), "LoadSnapshotRoutine");
}

// Ends a frame after requesting the snapshot, not when the load is done: the rest happens in the
// callback and in the player's answer.
engine::Routine GooglePlayCloudSaveControl::LoadSnapshotRoutine(std::string snapshotName) {
    // Disarms the list's countdown, which could otherwise close the panel while the snapshot is
    // being opened.
    loadingGooglePlayTimer = 0.0f;
    if (UIPleaseWait* wait = UIPleaseWait::instance()) wait->Activate();
    co_await engine::WaitSeconds{0.3f};
    engine::Ref<GooglePlayCloudSaveControl> self(this);
    engine::GameService::Current().OpenSnapshot(
        snapshotName, false, engine::ConflictResolution::LastKnownGood,
        [self](const engine::SnapshotOpenResult& opened) {
            if (!self) return;
            // Comes before the success test, so the panel is gone for both the error message and
            // the question.
            self->HidePleaseWait();
            if (!opened.success || !opened.snapshot) {
                engine::Log::Warning("Open Snapshots Failed: {}", opened.error.description);
                Tell(opened.error.message);
                return;
            }
            // Kept in a member because the answer comes later; the bytes must be read before the
            // snapshot is closed. The current save is not touched yet.
            self->tempData = GetString(opened.snapshot->ReadBytes());
            engine::GameService::Current().DiscardAndClose(opened.snapshot);
            // The save itself stays out of the log.
            engine::Log::Info("Cloud snapshot read: {} characters, progress {}, played {} ms",
                              self->tempData.size(), opened.snapshot->metadata().progressValue,
                              opened.snapshot->metadata().playedTimeMs);
            // Tests the Ref again, since the component may disappear while the question is open.
            auto ok = [self] {
                if (self) self->LoadNewSaveGame();
            };
            auto cancel = [self] {
                if (self) self->LoadSaveGameCancelled();
            };
            // Without a handler to ask the player, the load counts as cancelled, so the current
            // save is not overwritten unasked.
            if (askConfirmation)
                askConfirmation(engine::Localization::Get("Start/GooglePlay/LoadGameOverwriteCurrent"), ok,
                                cancel);
            else
                cancel();
        });
    co_await engine::NextFrame{};
}

// Saves only after a successful import; a failed import or an absent SaveControl ends in the
// problem message. The held text is dropped either way.
void GooglePlayCloudSaveControl::LoadNewSaveGame() {
    SaveControl* save = SaveControl::instance();
    SaveControl::Clock stamp{};
    if (save && save->ImportSaveControlString(tempData, stamp)) {
        Tell(engine::Localization::Get("Start/GooglePlay/LoadGameComplete"));
        save->Save();
    } else {
        Tell(engine::Localization::Get("Start/GooglePlay/LoadDataProblem"));
    }
    tempData.clear();
}

void GooglePlayCloudSaveControl::LoadSaveGameCancelled() {
    tempData.clear();
}

VQZ_COMPONENT(GooglePlayCloudSaveControl, engine::Component) {
    VQZ_FIELDS(r, cloudSaveKey, cloudAutoSaveKey);
}

}  // namespace game
