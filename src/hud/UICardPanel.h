// UICardPanel: a level card or dialog: a screen with a title, a line of text, an optional tip and its
// buttons. The cards derive from it: they fill it, open it and close it, and hear its Continue button.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UICardPanel : public UITransition {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    // The tip box and its text; the box shows only for a non-empty tip.
    engine::Ref<engine::SceneObject> tipBox;
    engine::Ref<engine::Text> tip;
    // Shown once a click closes the card; its button's click goes to OnClick.
    engine::Ref<engine::SceneObject> continueButton;

    void Awake() override;

    // Opens the card. An empty title or text keeps the template's own (localised) one.
    void Show(const std::string& titleText, const std::string& bodyText);
    // Closes the card; it counts as closed at once while its elements animate out.
    void Hide();
    void SetTip(const std::string& text);
    void SetContinueShown(bool shown);
    // The Continue button (and the cards' "Submit"); nothing in a plain panel.
    virtual void OnClick() {}

    // Open or opening.
    bool isShown() const { return isActivated(); }
    bool continueShown() const;
    std::string titleText() const;
    std::string bodyText() const;
    std::string tipText() const;

    // The display name of the level being played: its translated name, else its key; empty without a level.
    static std::string CurrentLevelName();
    // Replaces every "#" of a localised text by the value.
    static std::string ReplaceHash(std::string text, const std::string& value);

private:
    void SetBlocksPointer(bool on);
};

}  // namespace game
