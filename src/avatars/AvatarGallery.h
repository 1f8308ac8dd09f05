// AvatarGallery: the scene that plays the presentations of the engine avatar, the generator and the named
// enemies, one after the other, with a caption naming each: the tinted arrival with its banner, the quick
// arrival and the three shots, the generator's damage bands, Kurtz's syringe, idle turn and two-stage death,
// the orderly's night stick, Malady's console and shield, the malware spike's strikes, Zero's beam, the
// servitor's laser eyes and Mad Dog. Each figure gets a logic half of its own; a hero stands opposite.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class Character;
class CharacterStateControl;
class EngineAvatar;
class EnemyMadDog;
class Generator;
class Kurtz;
class KurtzOrderly;
class LevelSession;
class Malady;
class MalwareSpike;
class Servitor;
class Zero;

class AvatarGallery : public engine::Component {
public:
    enum Step {
        EngineSpawn,
        EngineShots,
        GeneratorDamage,
        KurtzSyringe,
        KurtzNoAction,
        KurtzDeath,
        OrderlyBaton,
        MaladyConsole,
        SpikeStrikes,
        ZeroBeam,
        ServitorEyes,
        MadDogGrowl,
        kSteps
    };
    static constexpr float kPauseBetweenSteps = 1.0f;

    engine::Ref<EngineAvatar> engineAvatar;
    engine::Ref<Generator> generator;
    engine::Ref<Kurtz> kurtz;
    engine::Ref<KurtzOrderly> orderly;
    engine::Ref<Malady> malady;
    engine::Ref<MalwareSpike> malwareSpike;
    engine::Ref<Zero> zero;
    engine::Ref<Servitor> servitor;
    engine::Ref<EnemyMadDog> madDog;
    engine::Ref<Character> hero;
    engine::Ref<engine::SceneObject> reactorPole;
    engine::Ref<LevelSession> session;
    engine::Ref<engine::Text> caption;
    bool autoPlay = true;

    void Start() override;

    // Stops the step under way, puts every figure back and plays the step; returns at once.
    void ShowStep(int which);
    void ShowNext();
    int step() const { return current; }
    bool stepDone() const { return done; }
    // Every figure's logic half, made at the start.
    CharacterStateControl* LogicOf(const Character* avatar) const;
    static const char* CaptionTerm(int which);

private:
    void MakeLogicHalves();
    void ResetFigures();
    engine::Routine Programme();
    engine::Routine PlayStep(int which);
    void SpawnEngineAvatar();
    engine::Routine WaitForSpawn(float maxSeconds);

    std::vector<engine::Ref<CharacterStateControl>> logicHalves;
    bool made = false;
    int current = -1;
    bool done = false;
    bool spawned = false;
    engine::RoutineHandle stepRoutine;
};

}  // namespace game
