// UICardPanel: opening, filling and closing a card.
#include "hud/UICardPanel.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UILocalizedText.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* t = target.get()) t->SetText(text);
}
std::string TextOf(const engine::Ref<engine::Text>& target) {
    const engine::Text* t = target.get();
    return t ? t->text() : std::string();
}
}  // namespace

void UICardPanel::Awake() {
    UITransition::Awake();
    if (engine::SceneObject* button = continueButton.get())
        if (auto* simple = button->GetComponent<UIButtonSimple>())
            simple->clickEvents.Add(this, &UICardPanel::OnClick);
}

void UICardPanel::Show(const std::string& titleText, const std::string& bodyText) {
    // The template's localised texts follow the language chosen since the card was made; the card's own
    // texts go over them.
    for (UILocalizedText* localized : GetComponentsInChildren<UILocalizedText>(true)) localized->Refresh();
    if (!titleText.empty()) SetText(title, titleText);
    if (!bodyText.empty()) SetText(body, bodyText);
    SetBlocksPointer(true);
    Activate();
}

void UICardPanel::Hide() {
    // A closing card lets presses through to the board while it fades.
    SetBlocksPointer(false);
    Deactivate();
}

void UICardPanel::SetBlocksPointer(bool on) {
    if (auto* group = GetComponentInChildren<engine::CanvasGroup>()) group->blocksRaycasts = on;
}

void UICardPanel::SetTip(const std::string& text) {
    SetText(tip, text);
    engine::SceneObject* box = tipBox.get();
    if (!box) return;
    box->SetActive(!text.empty());
    // The box was left out of the screen's graphics while it was off; they follow the card from now on.
    RebuildRenderReferences();
    SetGraphicsEnabled(graphicsShown());
}

void UICardPanel::SetContinueShown(bool shown) {
    if (engine::SceneObject* button = continueButton.get()) button->SetActive(shown);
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

VQZ_COMPONENT(UICardPanel, UITransition) {
    VQZ_FIELDS(r, title, body, tipBox, tip, continueButton);
    r.Operation("OnClick", &UICardPanel::OnClick);
}

}  // namespace game
