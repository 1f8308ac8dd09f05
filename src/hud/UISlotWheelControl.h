// UISlotWheelControl: the four-reel slot machine two powers spin before their shot. It grades the reels,
// works out the damage the power is to deal, and now and then rigs a spin in the player's favour: always
// the first spin of a save, later at most once a day by chance.
#pragma once

#include <string>
#include <vector>

#include "board/SpecialType.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "powers/SlotMachineSpin.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;
class SaveControl;
class UISlotWheel;
class UITransition;

class UISlotWheelControl : public engine::Component, public engine::SceneSingleton<UISlotWheelControl> {
public:
    using Result = slot_wheel_detail::Result;
    using PowerContext = slot_wheel_detail::PowerContext;
    static constexpr int kWheels = 4;
    static constexpr const char* kFudgeKey = "DATETIME_LAST_FUDGED_LUCKYSHOT";

    int fudgeRollEveryMinutes = 1440;
    float fudgeSuccessProb = 0.5f;
    std::vector<engine::Ref<UISlotWheel>> slotWheels;
    engine::Ref<engine::SceneObject> instructionsTrigger;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> baseDamageText;
    engine::Ref<engine::SceneObject> resultTrigger;
    int results[5] = {0, 0, 0, 0, 0};
    std::vector<SpecialType> resultsTypes;
    int totalAttackDamage = 0;
    engine::Ref<engine::SceneObject> luckyShotFace;
    engine::Ref<engine::SceneObject> magicBulletFace;
    SpecialType spinResult[kWheels] = {SpecialType::Justice, SpecialType::Justice, SpecialType::Justice,
                                       SpecialType::Justice};
    bool debugSetup = false;
    Result debugThisResult = Result::Nothing;
    engine::Ref<UITransition> slotMachineTransition;
    PowerContext context = PowerContext::LUCKY_SHOT;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    engine::Routine SpinWheelRoutine(engine::Ref<CharacterStateControl> shooter,
                                     engine::Ref<CharacterStateControl> victim, PowerContext powerContext);
    int CalcTotalAttackDamage(CharacterStateControl* shooter, CharacterStateControl* victim, Result result,
                              int& baseDamage, float& scaleFactor) const;
    std::string GetResultString() const;
    void CreateResult();

    // How many reels (from the left) a spin rigs to one school: 2, 3, or 0 for a free spin. `roll` is the
    // draw of 0 to 99 used when a rig by chance is allowed.
    int RigFor(const SaveControl* save, int roll) const;

    Result resultType() const { return grade; }
    SpecialType spinResultTileType() const { return tileType; }
    // Between the reels coming up and the tap that stops them.
    bool waitingForTap() const { return tapWaiting; }
    bool spinRunning() const { return running; }

private:
    engine::Routine SpinUntilTapped();
    static bool Pressed();

    Result grade = Result::Nothing;
    SpecialType tileType = SpecialType::Justice;
    bool tapWaiting = false;
    bool running = false;
};

}  // namespace game
