// UIPlayerProfile: the desktop profile list of the title: one item per stored profile and a last item that
// creates one; choosing a profile makes it the current save and returns to the title's buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class PlayerProfileCreateNew;
class PlayerProfileSummary;
class TitleScreen;
class UIButtonSimple;

class UIPlayerProfile : public UITransition, public engine::SceneSingleton<UIPlayerProfile> {
public:
    engine::Ref<TitleScreen> titleScreen;
    engine::Ref<engine::SceneObject> profileItemsRoot;
    engine::Ref<PlayerProfileSummary> referenceProfileSummary;
    engine::Ref<engine::SceneObject> newProfileObject;
    engine::Ref<PlayerProfileCreateNew> createNewButton;
    engine::Ref<UIButtonSimple> buttonBack;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> visibilityCheck;
    std::vector<engine::Ref<PlayerProfileSummary>> createdProfileButtons;
    std::vector<engine::Ref<ButtonNavigationHelper>> navHelpers;
    engine::Ref<ButtonNavigationHelper> currentNavHelper;
    bool currentlyScrolling = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void Activate() override;
    void Activate(bool showBackButton, float delay);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void Populate();
    void RefreshNavHelpers();
    void CreateNewProfile(const std::string& profileName);
    void DeleteProfile(const std::string& id, PlayerProfileSummary* item);
    void UseProfile(const std::string& id);
    void SelectProfileButton(PlayerProfileSummary* profile);
    void OnClickBack();
    void EnsureVisible(engine::SceneObject* item);

    // The items shown now, in list order.
    std::vector<PlayerProfileSummary*> shownItems() const;
    bool backButtonShown() const;

private:
    engine::Routine ActivateAfter(bool showBackButton, float delay);
    engine::Routine UseProfileRoutine(std::string id);
    engine::Routine BackRoutine();
    engine::Routine ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> item);
    void HideItems();
    void KeyUp();
    void KeyDown();
    void KeyLeft();
    void KeyRight();
    void KeyNext();
    void KeySubmit();
    void KeyCancel();
    void KeyY();
    // The focus frame round the focused row (or its Delete button), or the create button.
    void ShowFocus();
    PlayerProfileSummary* FocusedItem() const;
    bool FocusOnCreateNew() const;
    void SetBackButtonShown(bool shown);
    int64_t focusFrame = -1;
    bool hasFocus = false;
    // Right on a row goes to its Delete button, left back to the row (whose press is Play).
    bool onDelete = false;
    engine::Ref<engine::SceneObject> framed;
};

}  // namespace game
