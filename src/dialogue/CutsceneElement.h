// CutsceneGroup and CutsceneElement: the configurations of a comic cutscene page and its panels, each
// panel holding one keyframe per configuration (placement, mask window, content, opacity, text box and
// animation) and moving between them when the controller steps.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class CutsceneController;

struct ConfigSettings {
    int index = 0;
    float timeMultiplier = 1.0f;  // > 0: the speed of the step into this configuration
    bool autoActivate = false;
    float autoActivateDelay = 0.0f;
};

class CutsceneGroup : public engine::Component {
public:
    int currentGroupIndex = 0;
    int numberOfConfigurations = 1;
    std::vector<ConfigSettings> configSettings;

    // The settings of that configuration; default settings are made (and kept) for one without any.
    ConfigSettings GetConfigSettingsAtIndex(int index);
    void SortSettingsPerIndex();
};

struct ElementData {
    int index = 0;
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale{1, 1, 1};
    engine::Vec3 maskPosition;
    engine::Vec2 maskDeltaSize{100, 100};
    bool activateTextBox = false;
    engine::Vec3 contentPosition;
    bool activateAnimation = false;
    float alphaValue = 1.0f;
    bool contentDisabled = false;
};

class CutsceneElement : public engine::Component {
public:
    engine::Ref<engine::RectTransform> elementMaskRect;
    engine::Ref<engine::SceneObject> textRoot;
    engine::Ref<engine::RectTransform> elementContentRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<ElementData> elementData;
    // Found at initialisation.
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Graphic>> images;
    engine::Ref<CutsceneController> cutsceneController;

    void OnEnable() override;
    void Init(CutsceneController* controller);
    // Moves to the last keyframe of that index (none: the panel stays).
    void Activate(int targetIndex, ConfigSettings settings);
    void SetGraphicsEnabled(bool on);
    float canvasAlpha() const;
    bool isActive() const { return active; }
    // The panel's current state as a keyframe of that index.
    ElementData Capture(int index) const;
    void Apply(const ElementData& from, const ElementData& to, float t);

private:
    engine::Routine ActivateRoutine(ElementData target, int targetIndex, ConfigSettings settings);
    bool active = false;
};

}  // namespace game

VQZ_STRUCT(game::ConfigSettings, index, timeMultiplier, autoActivate, autoActivateDelay)
VQZ_STRUCT(game::ElementData, index, position, rotation, scale, maskPosition, maskDeltaSize, activateTextBox,
           contentPosition, activateAnimation, alphaValue, contentDisabled)
