// UIMissionObjectiveLabel: one row of the plain mission-complete screen: the objective it stands for and
// the challenge lines, shown for optional objectives only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class RectTransform;
}  // namespace engine

namespace game {

class MissionObjective;
class TriggerStandard;

class UIMissionObjectiveLabel : public engine::Component {
public:
    engine::Ref<engine::Text> challengeTitle, challengeDescription, rewardAmount, powerTitle;
    engine::Ref<engine::Image> coinsSprite, xpSprite, gemsSprite, powerSprite;
    engine::Ref<engine::SceneObject> powerRewardGO;
    engine::Ref<TriggerStandard> coinsTrigger, gemsTrigger, xpTrigger, powerTrigger;
    engine::Ref<engine::RectTransform> rewardRoot;
    float challengeYPos = 0.0f;
    float primaryYPos = 0.0f;
    engine::Ref<MissionObjective> mission;

    engine::Routine SetContent(engine::Ref<MissionObjective> obj);
};

}  // namespace game
