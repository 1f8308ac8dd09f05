// ReactorPoleStateControl: an indestructible pole of the reactor ring: its health never drops below 1 and it
// regains 5 at each of its turns. While it and the next pole of the ring are at full health it powers the
// electric field between them (electrified tiles tagged "Tile" and its ring index); a character knocked into
// it is shocked instead of hurting it. Zero charges from a pole at full health beside a recharge tile.
#pragma once

#include <string>
#include <vector>

#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class FieldElementEffectorElectrocute;

// The pole's avatar: where its health bar hangs (which Zero's beam aims at), the line of its field, its
// crystal and its damage flash. Avatars without the looks keep the defaults.
class ReactorPoleView {
public:
    virtual ~ReactorPoleView() = default;
    virtual engine::SceneObject* HealthBarAnchor() const = 0;
    // The line of the field to the next pole's avatar; none hides it.
    virtual void ShowElectricLine(ReactorPoleView* to) {}
    virtual void SetCrystalLit(bool lit) {}
    virtual void FireDamageFX() {}
};

class ReactorPoleStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr int kRegenPerTurn = 5;
    static constexpr int kKnockedIntoDamage = 15;
    static constexpr const char* kElectrocuteTemplate = "Prefabs/FieldElementEffectors/EffectorElectrocute";

    void Init(FieldElement* spawnFieldElement) override;
    void SetHealth(int newValue) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    bool SpecialCaseHandlingForKnockedBy(CharacterStateControl* hitByCharacter) override;

    void ElectricFieldOn();
    void ElectricFieldOff();
    void CheckShouldBeElectric();
    void CheckAllReactorsShouldBeElectric();
    // The first tag of the pole's tile that contains "Reactor", or "" when none does.
    static std::string GetReactorTag(const ReactorPoleStateControl* forPole);
    // Ring order: tags compared as text, but runs of digits by their value ("Reactor2" before
    // "Reactor10"); an untagged pole comes first.
    static bool SortPolesByTag(const ReactorPoleStateControl* a, const ReactorPoleStateControl* b);
    static bool TagLess(const std::string& a, const std::string& b);
    // Collects the ring and lays the field's tiles; run one frame after Init, once every pole exists.
    void SetupDependents();

    // The avatar when it is a pole's; none otherwise (rules tests).
    ReactorPoleView* reactorPole() const;
    bool electricsOn() const { return electricOn; }
    ReactorPoleStateControl* nextReactor() const { return next.get(); }
    int ringIndex() const { return index; }
    const std::vector<engine::Ref<FieldElementEffectorElectrocute>>& electricEffectors() const {
        return effectors;
    }

private:
    engine::Routine SetupDependentsNextFrame();

    bool electricOn = false;
    int index = -1;
    std::vector<engine::Ref<ReactorPoleStateControl>> allReactors;
    engine::Ref<ReactorPoleStateControl> next;
    std::vector<engine::Ref<FieldElementEffectorElectrocute>> effectors;
};

}  // namespace game
