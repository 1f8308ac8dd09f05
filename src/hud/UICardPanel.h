// UICardPanel: the visible part of a level card or dialog: a screen panel with a title, a line of text, an
// optional tip and its buttons. The card component on the same object fills it, opens it and closes it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UICardPanel : public engine::Component {
public:
    // The panel shown while the card is open (a canvas of its own, inactive while closed).
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    // The tip box and its text; the box shows only for a non-empty tip.
    engine::Ref<engine::SceneObject> tipBox;
    engine::Ref<engine::Text> tip;
    // Shown once a click closes the card.
    engine::Ref<engine::SceneObject> continueButton;

    // Opens the panel. An empty title or text keeps the template's own (localised) one.
    void Show(const std::string& titleText, const std::string& bodyText);
    void Hide();
    void SetTip(const std::string& text);
    void SetContinueShown(bool shown);

    bool isShown() const;
    bool continueShown() const;
    std::string titleText() const;
    std::string bodyText() const;
    std::string tipText() const;

    // The display name of the level being played: its translated name, else its key; empty without a level.
    static std::string CurrentLevelName();
    // Replaces every "#" of a localised text by the value.
    static std::string ReplaceHash(std::string text, const std::string& value);
};

}  // namespace game
