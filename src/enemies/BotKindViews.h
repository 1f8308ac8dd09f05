// BotKindViews: what the machine and mutant enemy kinds ask of their own avatars: the mortar bot's launcher
// and turn, the spider bot's drain colour, the bomb bot's final-countdown effect, the floaty freak's blast,
// drain, leech beam and turns, and the elevated human's turn toward a target. The avatars implement them; the
// rules find them with KindView and skip the step when the avatar has none (rules tests, odd content).
#pragma once

#include "board/Enumerations.h"
#include "enemies/EnemyKindViews.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterView;
class MortarStaticBot;

// The avatar's sound events the kinds name (the avatar's table plays what is listed for them).
enum class KindSound { Attack, Attack2 };

class KindSoundView {
public:
    virtual ~KindSoundView() = default;
    virtual void PlayKindSound(KindSound sound) = 0;
};

template <typename Logic>
void PlayKindSound(Logic* logic, KindSound sound) {
    if (KindSoundView* view = KindView<KindSoundView>(logic)) view->PlayKindSound(sound);
}

template <typename Logic>
void PlayAvatarStateFromStart(Logic* logic, const char* state) {
    if (EnemyAnimationView* view = KindView<EnemyAnimationView>(logic)) view->PlayStateFromStart(state);
}

class MortarBotView {
public:
    virtual ~MortarBotView() = default;
    virtual MortarStaticBot* BotMortar() = 0;
    // Locks the bot down and turns it toward the world position, one millisecond a degree.
    virtual engine::Routine TurnInPlaceMortar(engine::Vec3 position) = 0;
};

class SpiderBotView {
public:
    virtual ~SpiderBotView() = default;
    virtual void SetDrainMode(CollectibleType colour, bool forceUpdate) = 0;
};

class BombBotView {
public:
    virtual ~BombBotView() = default;
    virtual void FireCountDownFX() = 0;
};

class FloatyFreakView {
public:
    virtual ~FloatyFreakView() = default;
    virtual void ShowBlastPower() = 0;
    virtual void EnergyDrain() = 0;
    // The beam from the freak to the target, drawn over `seconds` of game time.
    virtual engine::Routine FreakLeechFX(CharacterView* target, float seconds) = 0;
    // Faces the target flat at top speed, turning while it stands.
    virtual void FaceTarget(CharacterView* target) = 0;
    // Spins the target's avatar twice about the vertical in 0.3 s after 0.45 s; returns at once.
    virtual void SpinTarget(CharacterView* target) = 0;
};

class ElevatedView {
public:
    virtual ~ElevatedView() = default;
    virtual engine::Routine RotateTowards(CharacterView* target) = 0;
    virtual void SetRotatesWhenMoving(bool on) = 0;
};

}  // namespace game
