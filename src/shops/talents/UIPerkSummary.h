// UIPerkSummary: the information hub's talents tab: one row per bought talent line of the switcher's
// character under four category tabs, with the harvester's on/off toggle; UIPerkSummaryEntry is one row and
// UIButtonPerkTypeTab one category tab.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "items/Perk.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace game {

struct CharacterInfo;

// A reusable row: UIPerkSummary shows, fills and hides it, and SetupPerk may be called on it any
// number of times with different talents.
class UIPerkSummaryEntry : public engine::Component {
public:
    engine::Ref<engine::Image> iconBackground, iconSprite;
    engine::Ref<engine::Text> description, details;
    engine::Ref<engine::SceneObject> toggleGroup;
    engine::Ref<engine::Toggle> toggleRef;
    engine::Ref<engine::Text> toggleText;
    // These two hold the last SetupPerk's talent and player; HandleToggle uses them to decide
    // whether and for whom to save.
    Perk::PerkType perkType = Perk::PerkType::HP;
    PlayerType playerType = PlayerType::Rose;

    void Awake() override;
    void SetupPerk(Perk* perk, const CharacterInfo& info);
    void SetToggleVisible(bool visible);
    void SetToggleState(bool isOn);
    void HandleToggle();

private:
    // True once the toggle's listener has been added, so it is added once.
    bool wired = false;
};

// Holds no selection state of its own: a click goes to the summary, which then tells every tab
// whether it is interactable.
class UIButtonPerkTypeTab : public UIButtonSimpleTintSwap {
public:
    PerkCategory perkCategory = PerkCategory::Stats;
    engine::Ref<engine::Text> descriptionText;
    engine::Color offColor = engine::Color::white();
    // The label colour of the selected, non-clickable tab; offColor is for tabs that can be
    // clicked.
    engine::Color onColor{1.0f, 0.92f, 0.016f, 1.0f};

    void SetInteractable(bool on) override;

protected:
    void ButtonClicked() override;
};

// Opening, a tab click and a character pick all lead to UpdatePerks, which reads currentCategory
// and the switcher's player and refills the pooled rows.
class UIPerkSummary : public UITransition, public engine::SceneSingleton<UIPerkSummary> {
public:
    // In normalised scroll range per second, so 1 crosses the whole list in a second whatever its
    // length.
    static constexpr float SCROLL_SPEED = 1.0f;

    std::vector<engine::Ref<UIButtonPerkTypeTab>> tabButtons;
    // Survives closing, so Activate returns to the same tab.
    PerkCategory currentCategory = PerkCategory::Stats;
    // Optional; TreeFor looks elsewhere for a player whose reference is empty.
    engine::Ref<PerkControl> rosePerks, wolfPerks, docPerks, sevenPerks;
    engine::Ref<UIPerkSummaryEntry> uiPerkSummaryTemplate;
    engine::Ref<engine::SceneObject> noPerksInfo;
    engine::Ref<engine::ScrollRect> scrollRect;

    static UIPerkSummary* instance() { return engine::SceneSingleton<UIPerkSummary>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    using UITransition::Activate;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void CharacterChanged(PlayerType playerType);
    void ClickedButton(UIButtonPerkTypeTab* tab);
    void ClickButton(PerkCategory category);
    void UpdatePerks();
    // Makes at least count rows where the template allows; it does not show, fill or remove any.
    void CheckSummaryCount(int count);
    PerkControl* GetPerkControl(PlayerType type) const;
    void NextPerkButton();
    void PrevPerkButton();

    // Includes the hidden rows, so the size is that of the pool and not the number of talents on
    // show.
    const std::vector<engine::Ref<UIPerkSummaryEntry>>& perkSummaries() const { return rows; }
    // 1 while scrolling up, -1 while scrolling down, 0 at rest.
    int scrollDirection() const { return scrolling; }

private:
    // The trees are the talent screen's when the summary holds none of its own.
    PerkControl* TreeFor(PlayerType type) const;
    void KeyUp();
    void KeyDown();
    void KeyNone() { scrolling = 0; }
    void Listen(bool on);

    // Row 0 is the template, the rest its clones.
    std::vector<engine::Ref<UIPerkSummaryEntry>> rows;
    int scrolling = 0;
    // Whether CharacterChanged is subscribed to the switcher; kept by Listen alone.
    bool listening = false;
};

}  // namespace game
