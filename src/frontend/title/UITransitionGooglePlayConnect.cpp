// The title's game-service screen: interactive sign-in and sign-out, the automatic sign-in at the title's
// start, and the device settings it carries.
#include "frontend/title/UITransitionGooglePlayConnect.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/GameService.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/title/TitleDialogs.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {

// Signs the player in and out of the game service and remembers the outcome in a stored flag: 0 is
// written before each attempt and on sign-out, 1 on success, and -1 is read when nothing was
// stored. Start launches the automatic attempt and HandleConnect the manual one, and both run
// DoGooglePlayConnectNoSilent. Refresh then sets the status text, buttons and toggles from the
// service and the stored settings.
void SetFlag(int value) {
    ZQPlayerPrefs::SetInt(UITransitionGooglePlayConnect::ZQPlayerPrefs_GooglePlayConnectSuccessful, value);
    ZQPlayerPrefs::Save();
}

// Takes a localization key, not finished text; without a message dialog in the scene nothing is
// shown.
void ShowMessage(const std::string& term) {
    if (auto* box = UITransitionTitleMessageDialog::instance())
        box->Activate(engine::Localization::Get(term), nullptr);
}

void SetInteractable(const engine::Ref<UIButtonOutlineColor>& ref, bool on) {
    if (UIButtonOutlineColor* b = ref.get()) b->SetInteractable(on);
}

}  // namespace

// The default of -1 keeps "never tried" apart from the 0 of a failed attempt or a sign-out; the
// automatic sign-in is held back only by 0.
int UITransitionGooglePlayConnect::ConnectFlag() {
    return ZQPlayerPrefs::GetInt(ZQPlayerPrefs_GooglePlayConnectSuccessful, -1);
}

void UITransitionGooglePlayConnect::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = BackButton.get()) b->clickEvents.Add(this, [this] { HandleBack(); });
    if (UIButtonOutlineColor* b = ConnectButton.get()) b->clickEvents.Add(this, [this] { HandleConnect(); });
    if (UIButtonOutlineColor* b = DisconnectButton.get())
        b->clickEvents.Add(this, [this] { HandleDisconnect(); });
    if (engine::Toggle* t = connectAutoToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) { HandleAutoToggle(on); });
    if (engine::Toggle* t = enableCloudAutoSaveToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) { HandleAutoCloudSaveToggle(on); });
}

void UITransitionGooglePlayConnect::Start() {
    StartRoutine(ConnectToPlayAutomatically(), "ConnectToPlayAutomatically");
}

void UITransitionGooglePlayConnect::Activate() {
    UITransition::Activate();
    Refresh();
}

// With auto-connect on, a flag of -1 or 1 leads to an attempt and 0 skips it. After a failure or a
// sign-out the player therefore has to connect by hand once before the automatic sign-in resumes.
engine::Routine UITransitionGooglePlayConnect::ConnectToPlayAutomatically() {
    if (!engine::DeviceInfo::Current().IsOnline()) co_return;
    co_await engine::WaitSeconds{0.5f};
    // Tested after the half-second wait, so a sign-in completed in the meantime is not started
    // again.
    if (engine::GameService::Current().IsSignedIn()) co_return;
    if (ConnectFlag() != 0 && ZQPlayerPrefs::GetGooglePlayAutoConnect()) {
        engine::Log::Info("connecting to google play automatically...");
        co_await DoGooglePlayConnectNoSilent();
    } else {
        engine::Log::Info("skipping auto-login to google play...");
    }
}

engine::Routine UITransitionGooglePlayConnect::DoGooglePlayConnectNoSilent() {
    // Saved before the request goes out: if the game ends before a result arrives, the attempt
    // counts as failed and the next start does not repeat it by itself.
    SetFlag(0);
    engine::Log::Info("Play Services Sign In started....");
    // The player's e-mail address is not the game's business: only the id, the profile and the save folder.
    engine::SignInOptions options;
    options.requestId = true;
    options.requestProfile = true;
    options.requestAppDataScope = true;
    engine::Log::Info("Starting the default Sign in flow");
    // The result may arrive after the screen has gone. The flag is stored and the error shown
    // either way; only the calls on the screen depend on this Ref.
    engine::Ref<UITransitionGooglePlayConnect> self(this);
    engine::GameService::Current().SignIn(options, [self](const engine::SignInResult& result) {
        engine::Log::Info("Sign In StatusCode: {}", engine::EnumName(result.status));
        if (result.success()) {
            engine::Log::Info("SignIn Succeeded");
            SetFlag(1);
            if (self) self->Refresh();
            return;
        }
        if (self) self->Deactivate();
        engine::Log::Warning("SignIn failed: {}", result.error.description);
        engine::Log::Warning("connection to google play services failed with code: {}",
                             engine::EnumName(result.status));
        ShowMessage("Start/GooglePlay/ConnectionError");
    });
    // The routine ends once the request is issued. Awaiting it does not wait for the sign-in
    // result, which comes through the callback.
    co_return;
}

void UITransitionGooglePlayConnect::Refresh() {
    const bool signedIn = engine::GameService::Current().IsSignedIn();
    if (engine::Text* status = connectionStatusText.get()) {
        status->SetText(engine::Localization::Get(signedIn ? "Start/GooglePlay/Connected"
                                                           : "Start/GooglePlay/NotConnected"));
        status->SetColor(signedIn ? colConnected : colDisconnected);
    }
    // One of the two buttons is usable at a time, which also undoes the lock that HandleConnect or
    // HandleDisconnect put on its button.
    SetInteractable(ConnectButton, !signedIn);
    SetInteractable(DisconnectButton, signedIn);
    // Set without notifying, because the listeners would otherwise write the value just read
    // straight back to the preferences.
    if (engine::Toggle* t = connectAutoToggle.get())
        t->SetIsOnWithoutNotify(ZQPlayerPrefs::GetGooglePlayAutoConnect());
    if (engine::Toggle* t = enableCloudAutoSaveToggle.get())
        t->SetIsOnWithoutNotify(ZQPlayerPrefs::GetGooglePlayEnableAutoCloudSave());
}

void UITransitionGooglePlayConnect::HandleBack() {
    Deactivate();
}

void UITransitionGooglePlayConnect::HandleConnect() {
    if (engine::DeviceInfo::Current().IsOnline()) {
        // Locked against a second click while the request runs. Success unlocks through Refresh;
        // failure closes the screen, and the next Activate refreshes it.
        SetInteractable(ConnectButton, false);
        StartRoutine(DoGooglePlayConnectNoSilent(), "DoGooglePlayConnectNoSilent");
    } else {
        Deactivate();
        ShowMessage("Start/GooglePlay/NoConnectionAvailable");
    }
}

void UITransitionGooglePlayConnect::HandleDisconnect() {
    SetInteractable(DisconnectButton, false);
    // Cleared before the service confirms, so the next start does not sign the player back in
    // automatically.
    SetFlag(0);
    engine::Ref<UITransitionGooglePlayConnect> self(this);
    engine::GameService::Current().SignOut([self] {
        if (self) self->Refresh();
    });
}

void UITransitionGooglePlayConnect::HandleAutoToggle(bool on) {
    engine::Log::Info("click auto connect toggle: {}", on);
    // Only the stored setting changes; it is read at the title's next automatic attempt and does
    // not sign anyone in or out now.
    ZQPlayerPrefs::SetGooglePlayAutoConnect(on);
    ZQPlayerPrefs::Save();
}

void UITransitionGooglePlayConnect::HandleAutoCloudSaveToggle(bool on) {
    engine::Log::Info("click auto cloud save toggle: {}", on);
    ZQPlayerPrefs::SetGooglePlayEnableAutoCloudSave(on);
    ZQPlayerPrefs::Save();
}

VQZ_COMPONENT(UITransitionGooglePlayConnect, UITransition) {
    VQZ_FIELDS(r, BackButton, ConnectButton, DisconnectButton, connectAutoToggle, enableCloudAutoSaveToggle,
               connectionStatusText, colConnected, colDisconnected);
    r.Operation("HandleConnect", &UITransitionGooglePlayConnect::HandleConnect);
    r.Operation("HandleDisconnect", &UITransitionGooglePlayConnect::HandleDisconnect);
}

}  // namespace game
