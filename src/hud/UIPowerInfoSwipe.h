// UIPowerInfoSwipe: the swipe banner that names a power, effect or combat event over a character.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class Character;

class UIPowerInfoSwipe : public engine::Component, public engine::SceneSingleton<UIPowerInfoSwipe> {
public:
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ActivateOnCharacter(Character* character, const std::string& nameOfEffect, bool setSmallSize);

    // The last banner shown, for the views that read it.
    const std::string& text() const { return shownText; }
    Character* character() const { return shownOver.get(); }
    bool smallSize() const { return small; }
    int shownCount() const { return shown; }

private:
    std::string shownText;
    engine::Ref<Character> shownOver;
    bool small = false;
    int shown = 0;
};

}  // namespace game
