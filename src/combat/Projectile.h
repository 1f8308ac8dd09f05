// Projectile: the base of every shot that carries one attack's damage from its shooter to a tile: the launch,
// the order of the flight phases, reflection by a reflecting target, ricochets on to further targets and the
// status effects handed to the next hit. Kinds supply the flight and the arrival.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/PersistentEffectSetupData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class FieldElement;

class Projectile : public engine::Component {
public:
    // The reflection budget launches pass in; every arrival at a character spends one.
    static constexpr int totalReflectionsAllowed = 6;
    // The launch delay of a shot turned back by a reflector.
    static constexpr float reflectionDelayTime = 0.08f;

    // Set by every launch, cleared once the shot has finished; pools reuse only projectiles with it clear.
    bool isActive = false;
    int numberOfReflections = 0;
    engine::Ref<CharacterStateControl> sourceCharacter;
    // Put before the damage text of a ricochet's hit.
    std::string customDamagePrefix;
    // The characters still to be hit by ricochets, the next first; each flies from the one hit last.
    std::vector<engine::Ref<CharacterStateControl>> ricochetTargets;
    bool isRicochetBullet = false;
    // A launch from an anchor makes player characters in the line of fire duck.
    bool usePlayerDuckLogic = false;
    // Status effects the next landing carries.
    std::vector<PersistentEffectSetupData> effects;

    // The character on the target tile at the launch, or none.
    CharacterStateControl* targetCharacter() const { return m_targetCharacter.get(); }

    // Launch from a scene anchor (followed while it moves: its position is read as each phase begins) or
    // from a fixed point, at a tile or at the tile a character stands on. A projectile still in flight
    // refuses a new launch.
    void Activate(engine::SceneObject* startAnchor, CharacterStateControl* source, FieldElement* target,
                  int damage, const std::string& damageUIPrefix, float delay, int reflectionCount);
    void Activate(engine::SceneObject* startAnchor, CharacterStateControl* source,
                  CharacterStateControl* target, int damage, const std::string& damageUIPrefix, float delay,
                  int reflectionCount);
    void Activate(engine::Vec3 startPosition, CharacterStateControl* source, FieldElement* target, int damage,
                  const std::string& damageUIPrefix, float delay, int reflectionCount);
    void Activate(engine::Vec3 startPosition, CharacterStateControl* source, CharacterStateControl* target,
                  int damage, const std::string& damageUIPrefix, float delay, int reflectionCount);
    // True while a flight routine of this projectile runs.
    bool IsFlying() const { return flight.IsRunning(); }

    // Queues a status effect for the next landing; a duration of 0 keeps the effect's own default.
    void RegisterPersistentEffectForNextHit(
        PersistentEffectType effect, int duration,
        std::shared_ptr<PersistentTargetedEffectData> customData = nullptr);
    // The ricochet list becomes this one target.
    void RegisterRichochetTarget(CharacterStateControl* target);
    void RegisterRicochetTargets(const std::vector<engine::Ref<CharacterStateControl>>& targets);
    // The next ricochet's target, or none.
    CharacterStateControl* GetRicochetTarget() const;

    // Where shots at the tile aim: the preferred attack anchor of the avatar on it, else the tile's ground.
    static engine::Vec3 GetAttackPositionFromFieldElement(const FieldElement* target);
    // Players whose avatars stand in the line from the anchor to the target duck for a moment.
    void DuckPlayersInWay(engine::SceneObject* startAnchor, FieldElement* target);

protected:
    // The kind's flight and arrival; the base's end at once.
    virtual engine::Routine MoveToTarget(engine::Vec3 startPosition,
                                         engine::Ref<CharacterStateControl> source,
                                         engine::Ref<FieldElement> target, int damage,
                                         std::string damageUIPrefix);
    virtual engine::Routine AtTargetRoutine(engine::Vec3 startPosition,
                                            engine::Ref<CharacterStateControl> source,
                                            engine::Ref<FieldElement> target, int damage,
                                            std::string damageUIPrefix);

    bool CheckForReflection(CharacterStateControl* target);
    bool DidHitTarget(engine::Vec3 startPosition, FieldElement* target, int damage);
    void ProjectileComplete(FieldElement* target, int damage, std::string damageUIPrefix);

    // The standard hit: the victim's damage routine, started on this projectile and not waited for.
    engine::RoutineHandle StandardHit(CharacterStateControl* victim, engine::Vec3 origin, int damage,
                                      const std::string& damageUIPrefix,
                                      std::vector<PersistentEffectSetupData> hitEffects);
    // Where the source's avatar stands, or this projectile when there is no source.
    engine::Vec3 SourcePosition(const CharacterStateControl* source) const;

private:
    void Launch(engine::SceneObject* startAnchor, engine::Vec3 startPosition, CharacterStateControl* source,
                FieldElement* target, int damage, const std::string& damageUIPrefix, float delay,
                int reflectionCount);
    engine::Routine ActivateRoutine(engine::Ref<engine::SceneObject> startAnchor, engine::Vec3 startPosition,
                                    engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage, std::string damageUIPrefix,
                                    float delay);

    engine::Ref<CharacterStateControl> m_targetCharacter;
    engine::RoutineHandle flight;
};

// The plain beam: callers tell a laser death by it; its line of fire makes players duck.
class ProjectileLaser : public Projectile {
public:
    ProjectileLaser() { usePlayerDuckLogic = true; }
};

}  // namespace game
