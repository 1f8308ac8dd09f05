// Pickup: an item lying on a tile on top of its collectible (coins, shards, gems, justice coins, hearts).
#pragma once

#include <string>
#include <vector>

#include "board/FieldElementPickup.h"
#include "board/PickupType.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class LevelSession;
class TriggerStandard;

namespace pickup_detail {
VQZ_ENUM(PickupBehaviour, Always = 0, NoEnemiesInEasy = 1, NoEnemies = 2)
}

class Pickup : public FieldElementPickup {
public:
    using PickupBehaviour = pickup_detail::PickupBehaviour;

    // Arrival flight: its length in seconds and the height of its arc.
    static constexpr float kArrivalSeconds = 0.5f;
    static constexpr float kArrivalArcHeight = 1.0f;
    static constexpr float kCrateDelaySeconds = 0.6f;
    static constexpr float kCrateArcHeight = 2.0f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kHarvestSecondsPerUnit = 0.03f;

    PickupBehaviour pickupBehaviour = PickupBehaviour::Always;
    PickupType pickupType = PickupType::Coin;  // the kind reported on collection
    // The visible part; the arrival moves and scales it. The pickup's own object when none is set.
    engine::Ref<engine::SceneObject> renderRoot;
    // Scale factor of the render root over one warning flash; a gentle swell when left empty.
    engine::AnimationCurve flashPickupCurve;
    // Arrival effect at the source, arrival effect on the pickup, landing effect, collection effect. Any
    // may be missing.
    engine::Ref<TriggerStandard> spawnFXTrigger;
    engine::Ref<TriggerStandard> spawnFXParented;
    engine::Ref<TriggerStandard> spawnCompleteTrigger;
    engine::Ref<TriggerStandard> pickedUpTrigger;
    std::string sfxSpawn;
    std::string sfxPickUp;
    // Whether and after how many player turn starts an uncollected pickup vanishes.
    bool autoDestruct = true;
    int autoDestructTime = 4;
    int autoDestructCount = 0;              // player turn starts left
    bool playSpawnFXOnAutoDestruct = true;  // vanish with the arrival effect
    bool isStolen = false;
    bool isHidden = false;
    engine::Ref<FieldElement> fieldElement;

    bool isActive() const { return m_isActive; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // An enemy leaves a `NoEnemies` pickup lying, and a `NoEnemiesInEasy` one on a tile made in easy
    // difficulty; everyone else collects it.
    bool IsCollectedBy(CharacterStateControl* character, bool easyModeTile) const override;
    // The collector may be none. The pickup leaves its tile's list only when it is destroyed.
    void PickedUp(CharacterStateControl* collector) override;
    // Lays the pickup on the tile, arriving from the tile itself at once (the delay is not applied).
    void Spawn(FieldElement* tile, float delay);
    // Registers the pickup as active, stacks it on the tile and starts its arrival from `fromPosition`.
    virtual void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX);
    // A pickup hidden under an enemy shrinks away in 0.2 s and grows back once it is shown again.
    void HidePickup() override;
    void ShowPickup() override;
    // Flies from the crate's tile into the receiver after 0.6 s and is collected by it; it never lies on a
    // tile and is never listed as active.
    void SpawnForCratePickup(FieldElement* startElement, CharacterStateControl* receivingCharacter);
    // The harvest: after `delay` seconds flies into the character's attack point, 0.03 s per unit of
    // distance over `speedScalar`, eased in, and is collected by it the frame after it arrives.
    engine::Routine AutoCollectMoveTo(engine::Ref<CharacterStateControl> character, float delay,
                                      float speedScalar);
    // Takes the pickup off its tile and the active list and returns it to the pool "PooledObjects" (or
    // destroys it when the pool did not make it).
    void DestroyMe() override;
    // Counts down the vanishing when the turn starting is a player character's.
    void CharacterTurnStarts(CharacterStateControl* stateControl);
    int GetAutoDestructCount() const { return autoDestructCount; }
    // Switches every renderer below the pickup on or off, except those on objects tagged "Ignore".
    void SetRenderState(bool rendersOn);

protected:
    virtual engine::Routine SpawnFromPositionRoutine(engine::Vec3 fromPosition, float delay, bool doFX);
    // Flies the render root from the source to its place while growing it to its authored scale.
    engine::Routine ArriveFrom(engine::Vec3 fromPosition, float arcHeight);
    virtual engine::Routine SpawnFromCrateRoutine(engine::Ref<FieldElement> startElement,
                                                  engine::Ref<CharacterStateControl> pickupCharacter,
                                                  float delay);
    engine::Routine PickedUpRoutine();
    engine::Routine Hide();
    engine::Routine Show();
    // Places the trigger at the position (or at its parent's origin) and activates it, when it is set.
    static void PlayTriggerAt(TriggerStandard* trigger, const engine::Vec3* worldPosition);
    static void ZeroLocalPosition(TriggerStandard* trigger);
    // Once landed: lies still, flashes on its last player turn start and vanishes after it.
    void StartVanishingCountdown();
    engine::Routine AutoDestructRoutine();
    engine::SceneObject* RenderRootObject();

    // "+" followed by the translation of `term` in which every "#" is replaced by the amount.
    static std::string AmountText(const char* term, int amount);
    // Shared by the kinds that spin and face the camera.
    // The renderer's world-space height, or `fallback` without a renderer.
    static float MeasureHeight(const engine::Renderer* renderer, float fallback);
    // Turns the pickup to the main camera's heading plus the offset (degrees).
    void FaceCamera(engine::Vec3 rotationOffset);
    // Spins the render root by `degreesPerSecond` about its own axes while the pickup is active.
    engine::Routine RotateMe(engine::Vec3 degreesPerSecond);

    engine::Vec3 renderRootBaseScale{1, 1, 1};
    engine::Vec3 renderRootSpawnScale{0.2f, 0.2f, 0.2f};

private:
    bool m_isActive = false;
    engine::Ref<LevelSession> m_turnLoop;
    engine::HandlerId m_turnHandler = 0;
    bool m_scalesTaken = false;
};

}  // namespace game
