// UITransitionPower: showing a power, activating it, and giving the turn back.
#include "hud/UITransitionPower.h"

#include <cctype>
#include <string>

#include "board/VQZColors.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/TileCostIcon.h"
#include "hud/UIOpenOptions.h"
#include "hud/UITransitionGame.h"
#include "powers/SpecialPower.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {
// Runs a modal panel for one power. Activate pauses the level, deactivates the game HUD, fills the
// texts and sets the button from the power's readiness; after that the click events and the keys
// read in Update lead to ClickedActivate or Close. Activating also goes through Close, which
// unpauses, brings the HUD back and then deactivates the panel. CostTerm decides which explanation
// a power that is not ready gets: a status with a cost term shows held and needed charge, any
// other shows a reason.
std::string Upper(std::string text) {
    // Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
    // negative values, which a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The term naming the missing charge, or null when something else keeps the power back.
const char* CostTerm(SpecialPower::ReadyStatus status) {
    using Status = SpecialPower::ReadyStatus;
    // The null result is what sends Activate to the reason caption, so a new kind of charge needs
    // a case both here and in SchoolOfNeed.
    switch (status) {
        case Status::NeedHand:
            return "UI/CostHand";
        case Status::NeedEye:
            return "UI/CostEye";
        case Status::NeedHeart:
            return "UI/CostHeart";
        case Status::NeedMind:
            return "UI/CostMind";
        case Status::NeedJustice:
            return "UI/CostJustice";
        default:
            return nullptr;
    }
}

// The school whose tiles a missing charge is gathered from (justice is paid in coins).
SpecialType SchoolOfNeed(SpecialPower::ReadyStatus status) {
    using Status = SpecialPower::ReadyStatus;
    switch (status) {
        case Status::NeedHand:
            return SpecialType::Melee;
        case Status::NeedEye:
            return SpecialType::Ranged;
        case Status::NeedHeart:
            return SpecialType::Health;
        case Status::NeedMind:
            return SpecialType::Will;
        // Takes in NeedJustice but also every status that is not about charge, so the answer means
        // something only when CostTerm gave a term.
        default:
            return SpecialType::Justice;
    }
}

// Why a power cannot be used, when it is not the charge.
const char* ReasonTerm(SpecialPower::ReadyStatus status) {
    using Status = SpecialPower::ReadyStatus;
    switch (status) {
        case Status::NeedAction:
            return "UI/NoActions";
        case Status::Revoked:
            return "UI/Revoked";
        case Status::NoTarget:
            return "UI/NoTargets";
        case Status::AlreadyActive:
            return "UI/AlreadyActive";
        case Status::MaxHealth:
            return "UI/FullHealth";
        // The charge statuses would land here too, which is why Activate asks CostTerm first.
        default:
            return "UI/NotAvailable";
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // A label that is not set is skipped, so a panel without some of its texts still opens.
    if (engine::Text* t = text.get()) t->SetText(value);
}

void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
}  // namespace

std::string UITransitionPower::CostCaption(const SpecialPower::ReadyStatusInfo& info) {
    const char* term = CostTerm(info.status);
    if (!term) return {};
    // A localised text of "need <COST>" with costResource 3 comes out as "NEED 3".
    return Upper(
        engine::ReplaceAll(engine::Localization::Get(term), "<COST>", std::to_string(info.costResource)));
}

std::string UITransitionPower::ReasonCaption(SpecialPower::ReadyStatus status) {
    return Upper(engine::Localization::Get(ReasonTerm(status)));
}

void UITransitionPower::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* close = closeButtonQuad.get()) {
        close->clickEvents.Add(this, &UITransitionPower::Close);
        // The close area is active only while the panel is open: Activate switches it on and Close
        // switches it off again.
        close->gameObject()->SetActive(false);
    }
    if (UIButtonSimpleAnim* button = uiActivateButton.get())
        button->clickEvents.Add(this, &UITransitionPower::ClickedActivate);
}

void UITransitionPower::Activate(SpecialPower* power) {
    // Leaves before anything is paused or hidden, so a null power cannot stop the level with no
    // panel to resume it.
    if (!power) return;
    HudLevel* level = HudLevel::Current();
    if (level) {
        // The cast gives null when the current character is not a player, and the selection is
        // then left alone.
        auto* player = dynamic_cast<PlayerStateControl*>(level->CurrentCharacter());
        if (SelectionControl* selection = player ? player->selectionControlRef.get() : nullptr)
            selection->ClearSelectionIfSafe();
    }
    engine::Audio::PlaySound("UIAttractAttention", 1.0f);
    if (level) level->PauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    specialPower = power;
    openedFrame = static_cast<int>(engine::Time::frameCount());
    SetText(powerCostText, power->CreateTileCostText());
    TileCostIcon::PlaceAfter(powerCostIcon.get(), powerCostText.get(), power->GetPowerType(), power->powerCost > 0);
    SetText(powerTitleText, power->GetPowerName());
    SetText(powerDescription, power->GetDescription());
    SetText(powerRangeText, power->GetRangeString());
    SetText(powerDurationText, power->GetDurationString());
    SetText(powerDamageText, power->GetDetailedDamageString());

    // Read once, so the caption and the button's state agree for this opening.
    const bool ready = power->IsReady();
    Show(uiButtonTextReady.get(), ready);
    // The not-ready caption and the cost group are hidden on each opening, because the power shown
    // before may have left either of them visible.
    Show(uiButtonTextNotReady.get(), false);
    if (engine::SceneObject* group = uiButtonCostGroup.get()) group->SetActive(false);
    if (UIButtonSimpleAnim* button = uiActivateButton.get()) button->SetInteractable(ready);
    if (!ready) {
        SpecialPower::ReadyStatusInfo info;
        power->GetReadyStatus(info);
        // With status NeedHand, haveResource 2 and costResource 5, the collected text reads "2",
        // the cost caption carries the 5 and the icon is the one for Melee.
        if (CostTerm(info.status)) {
            SetText(uiButtonTextCollected, std::to_string(info.haveResource));
            SetText(uiButtonTextCost, CostCaption(info));
            if (engine::SceneObject* group = uiButtonCostGroup.get()) group->SetActive(true);
            TileCostIcon::PlaceAfter(uiButtonCostIcon.get(), uiButtonTextCost.get(), SchoolOfNeed(info.status));
        } else {
            SetText(uiButtonTextNotReady, ReasonCaption(info.status));
            Show(uiButtonTextNotReady.get(), true);
        }
    }

    if (UIButtonSimple* close = closeButtonQuad.get()) {
        close->gameObject()->SetActive(true);
    }
    if (const VQZColors* colours = VQZColors::instance()) {
        const SpecialType school = power->GetPowerType();
        if (engine::Image* fill = iconFill.get()) fill->SetColor(colours->GetSpecialPowerColor(school));
        if (engine::Image* back = iconBackground.get())
            back->SetColor(colours->GetSpecialPowerColorDark(school));
    }
    // Kept outside the colour block, so the fill level is right even when there is no VQZColors
    // instance.
    if (engine::Image* fill = iconFill.get()) fill->SetFillAmount(power->percentReadyToActivate());
    // The parameterless base version does the opening, and it comes last so that the panel opens
    // with its content complete.
    UITransition::Activate();
}

bool UITransitionPower::activateInteractable() const {
    const UIButtonSimpleAnim* button = uiActivateButton.get();
    // Without a button this is false, so "Submit" cannot start a power either.
    return button && button->interactable();
}

void UITransitionPower::Update() {
    // If the panel opened in frame 100, a key pressed in frame 100 is ignored and frame 101 is the
    // first that can answer.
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
    // The button's click and the "Submit" key both pass this test, so the key cannot start a power
    // whose button is disabled.
    if (!isActivated() || !activateInteractable()) return;
    // A copy of the reference is kept, so the steps after Close() do not depend on the member
    // still naming this power.
    engine::Ref<SpecialPower> power = specialPower;
    // The turn is given back first: the power's own choice on the board closes the HUD again and needs the
    // clock running.
    Close();
    SpecialPower* p = power.get();
    // Only a power that really started is reported: one that lost its readiness since the panel opened
    // did nothing.
    if (p && p->IsReady()) {
        p->SpecialActivated();
        engine::Audio::PlaySound("UIChirp", 1.0f);
        engine::Analytics::Send("gamePowerActivate", {{"name", p->powerID}});
    }
}

void UITransitionPower::Close() {
    // Without this test a call on a closed panel would unpause a level that something else may
    // have paused.
    if (!isActivated()) return;
    HudLevel* level = HudLevel::Current();
    if (level) level->UnPauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        // The HUD is activated before it is given the current character; that second step needs a
        // level to name the character and is skipped without one.
        hud->Activate();
        if (level) hud->ActivatePlayerCharacterUI(level->CurrentCharacter());
    }
    if (UIButtonSimple* close = closeButtonQuad.get()) {
        close->gameObject()->SetActive(false);
    }
    Deactivate();
}

// specialPower and openedFrame are not listed because Activate sets them on each opening.
VQZ_COMPONENT(UITransitionPower, UITransition) {
    VQZ_FIELDS(r, powerCostText, powerTitleText, powerDescription, powerDamageText, powerRangeText,
               powerDurationText, iconBackground, iconFill, powerIconImage, uiButtonTextReady,
               uiButtonTextNotReady, uiButtonCostGroup, uiButtonTextCollected, uiButtonTextCost,
               closeButtonQuad, uiActivateButton, powerCostIcon, uiButtonCostIcon);
    r.Operation("Close", &UITransitionPower::Close);
    r.Operation("ClickedActivate", &UITransitionPower::ClickedActivate);
}

}  // namespace game
