// UICardPanel: opening, filling and closing a card's panel.
#include "hud/UICardPanel.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* t = target.get()) t->SetText(text);
}
std::string TextOf(const engine::Ref<engine::Text>& target) {
    const engine::Text* t = target.get();
    return t ? t->text : std::string();
}
}  // namespace

void UICardPanel::Show(const std::string& titleText, const std::string& bodyText) {
    // Opened first: the localised texts of the template fill themselves as they become active, and the
    // card's own texts go over them.
    if (engine::SceneObject* p = panel.get()) p->SetActive(true);
    if (!titleText.empty()) SetText(title, titleText);
    if (!bodyText.empty()) SetText(body, bodyText);
}

void UICardPanel::Hide() {
    if (engine::SceneObject* p = panel.get()) p->SetActive(false);
}

void UICardPanel::SetTip(const std::string& text) {
    SetText(tip, text);
    if (engine::SceneObject* box = tipBox.get()) box->SetActive(!text.empty());
}

void UICardPanel::SetContinueShown(bool shown) {
    if (engine::SceneObject* button = continueButton.get()) button->SetActive(shown);
}

bool UICardPanel::isShown() const {
    const engine::SceneObject* p = panel.get();
    return p && p->activeInHierarchy();
}

bool UICardPanel::continueShown() const {
    const engine::SceneObject* button = continueButton.get();
    return button && button->activeInHierarchy();
}

std::string UICardPanel::titleText() const {
    return TextOf(title);
}

std::string UICardPanel::bodyText() const {
    return TextOf(body);
}

std::string UICardPanel::tipText() const {
    return TextOf(tip);
}

std::string UICardPanel::CurrentLevelName() {
    const HudLevel* level = HudLevel::Current();
    return level ? level->LevelDisplayName() : std::string();
}

std::string UICardPanel::ReplaceHash(std::string text, const std::string& value) {
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + value.size()))
        text.replace(at, 1, value);
    return text;
}

VQZ_COMPONENT(UICardPanel, engine::Component) {
    VQZ_FIELDS(r, panel, title, body, tipBox, tip, continueButton);
}

}  // namespace game
