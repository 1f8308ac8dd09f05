// The desktop achievements screen.
#include "frontend/title/UITransitionDesktopAchievements.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/services/DesktopGameService.h"
#include "engine/ui/Text.h"
#include "save/ZQAchievements.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Enabling the screen hands the desktop game service a presenter, through which the service passes
// the unlocked ids, the step counts and a callback. Present writes one text per line and opens the
// screen; Close shuts it and runs the callback. The two share onClosed: while it is set, a caller
// is still waiting to hear that the screen has gone.
VQZ_COMPONENT(UITransitionDesktopAchievements, UITransition) {
    VQZ_FIELDS(r, lines, closeButton, earnedColour, openColour);
}

std::string UITransitionDesktopAchievements::LineText(const std::string& title, bool earned, int steps) {
    // Steps count only while unearned: "Owl" with 12 steps gives "- Owl (12)", with 0 steps "-
    // Owl", and once earned "+ Owl".
    if (earned) return "+ " + title;
    return steps > 0 ? fmt::format("- {} ({})", title, steps) : "- " + title;
}

void UITransitionDesktopAchievements::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = closeButton.get()) b->clickEvents.Add(this, [this] { Close(); });
}

void UITransitionDesktopAchievements::OnEnable() {
    RegisterInstance(this);
    if (auto* desktop = dynamic_cast<engine::DesktopGameService*>(&engine::GameService::Current())) {
        // The presenter checks this Ref on each call; if the screen is gone it runs the callback
        // at once, so the caller is not left waiting.
        engine::Ref<UITransitionDesktopAchievements> self(this);
        desktop->SetAchievementsPresenter([self](std::vector<std::string> unlocked,
                                                 std::map<std::string, int> steps,
                                                 std::function<void()> closed) {
            if (UITransitionDesktopAchievements* screen = self.get())
                screen->Present(unlocked, steps, std::move(closed));
            else if (closed)
                closed();
        });
    }
}

void UITransitionDesktopAchievements::OnDisable() {
    if (onClosed) Close();
    if (auto* desktop = dynamic_cast<engine::DesktopGameService*>(&engine::GameService::Current()))
        desktop->SetAchievementsPresenter(nullptr);
    ClearInstance(this);
}

void UITransitionDesktopAchievements::Present(const std::vector<std::string>& unlockedIds,
                                              const std::map<std::string, int>& steps,
                                              std::function<void()> closed) {
    // A request that arrives while another is open ends the older one first; otherwise its
    // callback would be overwritten and never run.
    if (onClosed) Close();
    onClosed = std::move(closed);
    std::vector<Achievement*> shown;
    if (ZQAchievements* registry = ZQAchievements::instance())
        for (const auto& ref : registry->achievements)
            if (Achievement* a = ref.get()) shown.push_back(a);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Text* line = lines[i].get();
        if (!line) continue;
        if (i >= shown.size()) {
            line->SetText(i == 0 ? engine::Localization::Get("Achievements/None") : "");
            continue;
        }
        const Achievement* a = shown[i];
        const bool earned = std::find(unlockedIds.begin(), unlockedIds.end(), a->googlePlayAchievementID) !=
                            unlockedIds.end();
        // The service's data is keyed by googlePlayAchievementID, the translated title by
        // achievementID.
        auto found = steps.find(a->googlePlayAchievementID);
        const std::string term = "Achievements/" + a->achievementID;
        const std::string title =
            engine::Localization::HasTerm(term) ? engine::Localization::Get(term) : a->achievementID;
        line->SetText(LineText(title, earned, found == steps.end() ? 0 : found->second));
        line->SetColor(earned ? earnedColour : openColour);
    }
    Activate();
}

void UITransitionDesktopAchievements::Close() {
    // The callback leaves the member before anything else runs, so a nested Close finds nothing to
    // call, and a callback that presents again keeps its new onClosed.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    if (isActivated()) Deactivate();
    if (closed) closed();
}

}  // namespace game
