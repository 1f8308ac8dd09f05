// UITransitionRewards: filling each reward pop-up, waiting for its click and calling back once closed.
#include "hud/UITransitionRewards.h"

#include <algorithm>

#include "board/VQZColors.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/CardClicks.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"

namespace game {

// Fills the reward pop-ups and runs the dismissal they share. The Activate overloads write their
// content and pass the callback to OpenAndDismiss, whose routine waits out the lock time, shows
// the prompt, waits for a fresh press, closes and then calls back. A power that cannot be found is
// never opened and calls back at once. Gem amounts are summed by colour and shown through
// iconsLookup, which Awake builds, so Awake has to run before icons are looked up.
void ShardRewardedIcon::SetAmount(int amount) {
    shownAmount = amount;
    if (engine::Text* t = amountLabel.get()) t->SetText(std::to_string(amount));
}

void UITransitionReward::OpenAndDismiss(Callback completeCallback, float lockSeconds, bool submitCounts) {
    // Reopening during a dismissal ends the old routine, and the callback stored next replaces the
    // earlier one, which is then not called.
    if (dismissing.IsRunning()) StopRoutine(dismissing);
    callback = std::move(completeCallback);
    // Cleared before opening, so a press recorded for an earlier showing cannot close this one.
    awaitingClick = clicked = false;
    ShowPrompt(false);
    UITransition::Activate();
    dismissing = StartRoutine(DismissRoutine(lockSeconds, submitCounts), "DismissRoutine");
}

void UITransitionReward::ShowPrompt(bool on) {
    if (engine::SceneObject* prompt = continuePrompt.get()) prompt->SetActive(on);
}

engine::Routine UITransitionReward::DismissRoutine(float lockSeconds, bool submitCounts) {
    co_await engine::WaitSeconds{lockSeconds};
    awaitingClick = true;
    ShowPrompt(true);
    // The wait is given the address of a member, which stays valid while this routine is
    // suspended.
    co_await card_clicks::WaitForFreshPress(&clicked, submitCounts);
    awaitingClick = false;
    ShowPrompt(false);
    // Deactivate only begins the closing. The loop after it waits out TransitionOff, so the
    // callback finds the pop-up closed and may open the next one.
    Deactivate();
    while (currentState() == State::TransitionOff) co_await engine::NextFrame{};
    // Taken out first: a callback that opens this pop-up again stores its own.
    Callback done = std::move(callback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    callback = nullptr;
    if (done) done();
}

void UITransitionRewardPower::Activate(Callback completeCallback, const std::string& powerName) {
    SpecialPowerResourceControl* resources = SpecialPowerResourceControl::instance();
    // A missing resource control and an unknown name both give null and share the branch below.
    SpecialPower* power = resources ? resources->GetSpecialPowerResource(powerName) : nullptr;
    if (!power) {
        engine::Log::Warning("Couldn't find resource for provided power name! ({})", powerName);
        // The caller waits for this call to go on, so it is made even though nothing was shown.
        if (completeCallback) completeCallback();
        return;
    }
    if (engine::Image* background = powerIconBackground.get())
        if (VQZColors* colours = VQZColors::instance()) {
            background->SetColor(colours->GetSpecialPowerColor(power->GetPowerType()));
            background->SetVerticesDirty();
        }
    if (engine::Text* t = powerNameText.get()) {
        // Upper-casing works on a copy, which leaves the power's own name as it is.
        std::string name = power->GetPowerName();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        t->SetText(name);
    }
    // Only the pointer closes this one.
    OpenAndDismiss(std::move(completeCallback), 0.0f, false);
}

std::string UITransitionRewardCoins::CreditsText(int numberOfCoins) {
    std::string text = engine::Localization::Get("UI/CreditsEarned");
    const std::string number = std::to_string(numberOfCoins);
    // The search goes on behind the inserted number. With "<NUM> credits" and 250, the 5
    // characters at 0 are replaced and the next search starts at 3.
    for (size_t at = text.find("<NUM>"); at != std::string::npos; at = text.find("<NUM>", at + number.size()))
        text.replace(at, 5, number);
    return text;
}

void UITransitionRewardCoins::Activate(Callback completeCallback, int numberOfCoins) {
    if (engine::Text* t = coinQuantityText.get()) t->SetText(CreditsText(numberOfCoins));
    // Clicks count only after clickLockSeconds, and the true argument lets the submit key close
    // the pop-up as well.
    OpenAndDismiss(std::move(completeCallback), clickLockSeconds, true);
}

std::string UITransitionRewardCoins::shownText() const {
    // Reads the label itself, so the result is empty when no label is set, whatever number was
    // passed in.
    const engine::Text* t = coinQuantityText.get();
    return t ? t->text() : std::string();
}

void UITransitionRewardGems::Awake() {
    UITransitionReward::Awake();
    // Cleared first, so that running Awake again rebuilds the table instead of reporting each icon
    // as a duplicate.
    iconsLookup.clear();
    for (const auto& ref : shardIcons) {
        ShardRewardedIcon* icon = ref.get();
        if (!icon) continue;
        // emplace leaves an existing entry in place and returns false in second, which is how the
        // first icon of a colour wins.
        if (!iconsLookup.emplace(icon->col, ref).second)
            engine::Log::Error(
                "UITransitionRewardGems: two shard icons of colour {} on '{}'; the first is used",
                engine::EnumName(icon->col), gameObject()->name);
    }
}

void UITransitionRewardGems::Activate(Callback completeCallback,
                                      const std::vector<GemQuantity>& gemsPickedUp) {
    OpenAndDismiss(std::move(completeCallback), 0.0f, true);
    // Amounts of 2 and 3 in one colour with 1 of another between them become two entries, 5 and 1,
    // so each icon is set once with its total.
    std::vector<std::pair<GemColour, int>> sums;  // colours in order of first appearance
    for (const GemQuantity& gem : gemsPickedUp) {
        auto it =
            std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == gem.gemColour; });
        if (it == sums.end())
            sums.emplace_back(gem.gemColour, gem.quanity);
        else
            it->second += gem.quanity;
    }
    // Hides the icons of the whole list first, so colours from an earlier reward do not stay on
    // show.
    for (const auto& ref : shardIcons)
        if (ShardRewardedIcon* icon = ref.get()) icon->gameObject()->SetActive(false);
    for (const auto& [colour, amount] : sums) {
        ShardRewardedIcon* icon = IconFor(colour);
        if (!icon) {
            engine::Log::Error("UITransitionRewardGems: no shard icon for colour {} on '{}'",
                               engine::EnumName(colour), gameObject()->name);
            // A colour without an icon is logged and skipped; the remaining colours are still
            // shown.
            continue;
        }
        icon->gameObject()->SetActive(true);
        icon->SetAmount(amount);
    }
}

ShardRewardedIcon* UITransitionRewardGems::IconFor(GemColour colour) const {
    auto it = iconsLookup.find(colour);
    // Null can mean that the colour has no entry or that its reference is empty.
    return it == iconsLookup.end() ? nullptr : it->second.get();
}

VQZ_COMPONENT(ShardRewardedIcon, engine::Component) {
    VQZ_FIELDS(r, col, amountLabel);
}
VQZ_COMPONENT(UITransitionReward, UITransition) {
    VQZ_FIELDS(r, continuePrompt);
}
VQZ_COMPONENT(UITransitionRewardPower, UITransitionReward) {
    VQZ_FIELDS(r, powerIconImage, powerIconBackground, powerNameText);
}
VQZ_COMPONENT(UITransitionRewardCoins, UITransitionReward) {
    VQZ_FIELDS(r, coinQuantityText, clickLockSeconds);
}
VQZ_COMPONENT(UITransitionRewardGems, UITransitionReward) {
    // Only the list is registered; iconsLookup is derived from it in Awake.
    VQZ_FIELDS(r, shardIcons);
}

}  // namespace game
