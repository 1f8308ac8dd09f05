// UIInfo: the parent of the per-character widgets of a level: it makes each avatar's health bar and floating
// info text and keeps them over the avatar's bar anchor, so that the widgets live with the HUD rather than
// inside the board's objects. It also shows pooled objective labels over board objects for level scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class Character;
class TriggerPool;
class TriggerPrimaryObjective;
class UICharacterInfoText;
class UIHealthBar;

class UIInfo : public engine::Component, public engine::SceneSingleton<UIInfo> {
public:
    static constexpr const char* kPrimaryObjectiveLabel = "Prefabs/UI/PrimaryObjectiveLabel";
    // The objective labels; made under this object from the label template when the scene gives none.
    engine::Ref<TriggerPool> primaryObjectiveUIPool;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // None, and nothing made, for an avatar without a bar anchor.
    UIHealthBar* CreateHealthBar(Character* character);
    UICharacterInfoText* CreateTextInfo(Character* character);
    int widgetsMade() const { return made; }

    // After `delay` game seconds, a label over the target for 3 game seconds; an empty message keeps the
    // label's own text. Returns at once; several calls show several labels.
    void ShowPrimaryObjectiveUI(engine::SceneObject* target, float delay, engine::Vec3 offset,
                                const std::string& overrideMessage);
    void DeactivatePrimaryObjectiveUI();
    int primaryObjectiveLabelsShown() const;
    int primaryObjectiveLabelsMade() const;
    static constexpr float kLabelSeconds = 3.0f;

private:
    engine::Routine PrimaryObjectiveLabel(engine::Ref<engine::SceneObject> target, float delay,
                                          engine::Vec3 offset, std::string message);
    TriggerPool* LabelPool();

    // The labels a routine shows now.
    std::vector<engine::Ref<TriggerPrimaryObjective>> shownLabels;
    int made = 0;
};

}  // namespace game
