// UIInfo: the parent of the per-character widgets of a level: it makes each avatar's health bar and floating
// info text and keeps them over the avatar's bar anchor, so that the widgets live with the HUD rather than
// inside the board's objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class Character;
class UICharacterInfoText;
class UIHealthBar;

class UIInfo : public engine::Component, public engine::SceneSingleton<UIInfo> {
public:
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // None, and nothing made, for an avatar without a bar anchor.
    UIHealthBar* CreateHealthBar(Character* character);
    UICharacterInfoText* CreateTextInfo(Character* character);
    int widgetsMade() const { return made; }

private:
    int made = 0;
};

}  // namespace game
