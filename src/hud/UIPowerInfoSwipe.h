// UIPowerInfoSwipe: the swipe banner that names a power, effect or combat event over a character, with
// its sound; a new call while one shows restarts it with the new text and place.
#pragma once

#include <string>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class Character;

class UIPowerInfoSwipe : public TriggerStandard, public engine::SceneSingleton<UIPowerInfoSwipe> {
public:
    std::string sfx = "AnimeBlade";
    // Scaled to 0.6 for the small size; without one the swipe itself is scaled.
    engine::Ref<engine::SceneObject> scaleNode;
    engine::Ref<engine::TextMesh> nameOfEffectText;
    engine::Vec3 characterOffset{0, 0.1f, 0};

    static UIPowerInfoSwipe* instance() { return engine::SceneSingleton<UIPowerInfoSwipe>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ActivateOnCharacter(Character* character, const std::string& nameOfEffect, bool setSmallSize);
    // The world point's place on the HUD's plane (the point itself without a HUD camera); no clamping.
    void SetPositionFromWorldPosition(engine::Vec3 worldPosition);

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
