// UITransitionPower: showing a power, activating it, and giving the turn back.
#include "hud/UITransitionPower.h"

#include <cctype>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIOpenOptions.h"
#include "hud/UITransitionGame.h"
#include "powers/SpecialPower.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Why a power cannot be used yet, in the words of the activate button.
std::string NotReadyCaption(const SpecialPower::ReadyStatusInfo& info) {
    using Status = SpecialPower::ReadyStatus;
    const char* costTerm = nullptr;
    switch (info.status) {
        case Status::NeedHand:
            costTerm = "UI/CostHand";
            break;
        case Status::NeedEye:
            costTerm = "UI/CostEye";
            break;
        case Status::NeedHeart:
            costTerm = "UI/CostHeart";
            break;
        case Status::NeedMind:
            costTerm = "UI/CostMind";
            break;
        case Status::NeedJustice:
            costTerm = "UI/CostJustice";
            break;
        case Status::NeedAction:
            return Upper(engine::Localization::Get("UI/NoActions"));
        case Status::BlockedByEffect:
            return Upper(engine::Localization::Get("UI/NotAvailable"));
        case Status::Revoked:
            return Upper(engine::Localization::Get("UI/Revoked"));
        case Status::NoTarget:
            return Upper(engine::Localization::Get("UI/NoTargets"));
        case Status::AlreadyActive:
            return Upper(engine::Localization::Get("UI/AlreadyActive"));
        case Status::MaxHealth:
            return Upper(engine::Localization::Get("UI/FullHealth"));
        default:
            return {};
    }
    std::string cost =
        engine::ReplaceAll(engine::Localization::Get(costTerm), "<COST>", std::to_string(info.costResource));
    return std::to_string(info.haveResource) + " / " + Upper(cost);
}
}  // namespace

void UITransitionPower::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* close = closeButtonQuad.get())
        close->clickEvents.Add(this, &UITransitionPower::Close);
    if (UIButtonSimpleAnim* button = uiActivateButton.get())
        button->clickEvents.Add(this, &UITransitionPower::ClickedActivate);
}

void UITransitionPower::Activate(SpecialPower* power) {
    if (!power) return;
    HudLevel* level = HudLevel::Current();
    engine::Audio::PlaySound("UIAttractAttention", 1.0f);
    if (level) level->PauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    specialPower = power;
    openedFrame = static_cast<int>(engine::Time::frameCount());
    if (engine::Text* t = powerTitleText.get()) t->SetText(power->GetPowerName());
    if (engine::Text* t = powerCostText.get()) t->SetText(power->CreateTileCostText());
    if (engine::Text* t = powerDescription.get()) t->SetText(power->GetDescription());
    bool ready = power->IsReady();
    std::string caption = engine::Localization::Get("UI/ActivatePower");
    if (!ready) {
        SpecialPower::ReadyStatusInfo info;
        power->GetReadyStatus(info);
        caption = NotReadyCaption(info);
    }
    if (engine::Text* t = uiButtonText.get()) t->SetText(caption);
    if (UIButtonSimpleAnim* button = uiActivateButton.get()) button->SetInteractable(ready);
    UITransition::Activate();
}

bool UITransitionPower::activateInteractable() const {
    const UIButtonSimpleAnim* button = uiActivateButton.get();
    return button && button->interactable();
}

void UITransitionPower::Update() {
    if (!isActivated() || engine::Time::frameCount() == openedFrame) return;
    if (engine::Input::GetButtonDown("Submit")) {
        ClickActivatePowerButton();
    } else if (engine::Input::GetButtonDown("Cancel")) {
        UIOpenOptions::CancelTakenByHud();
        Close();
    }
}

void UITransitionPower::ClickActivatePowerButton() {
    engine::Log::Info("UITransitionPower.ClickActivatePowerButton");
    ClickedActivate();
}

void UITransitionPower::ClickedActivate() {
    if (!isActivated() || !activateInteractable()) return;
    engine::Ref<SpecialPower> power = specialPower;
    // The turn is given back first: the power's own choice on the board closes the HUD again and needs the
    // clock running.
    Close();
    SpecialPower* p = power.get();
    if (p && p->IsReady()) {
        p->SpecialActivated();
        engine::Audio::PlaySound("UIChirp", 1.0f);
    }
    if (p) engine::Analytics::Send("gamePowerActivate", {{"name", p->powerID}});
}

void UITransitionPower::Close() {
    if (!isActivated()) return;
    HudLevel* level = HudLevel::Current();
    if (level) level->UnPauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        hud->Activate();
        if (level) hud->ActivatePlayerCharacterUI(level->CurrentCharacter());
    }
    Deactivate();
}

VQZ_COMPONENT(UITransitionPower, UITransition) {
    VQZ_FIELDS(r, powerTitleText, powerCostText, powerDescription, uiButtonText, uiActivateButton,
               closeButtonQuad);
    r.Operation("Close", &UITransitionPower::Close);
    r.Operation("ClickedActivate", &UITransitionPower::ClickedActivate);
}

}  // namespace game
