// The per-application data records a status effect may receive with an application.
#pragma once

namespace game {

// The holder only stores the record on the effect; each kind reads the record class it expects.
class PersistentTargetedEffectData {
public:
    virtual ~PersistentTargetedEffectData() = default;
};

class PoisonEffectData : public PersistentTargetedEffectData {
public:
    explicit PoisonEffectData(int damage = 0) : poisonDamage(damage) {}
    int poisonDamage;
};

class BleedEffectData : public PersistentTargetedEffectData {
public:
    explicit BleedEffectData(int damage = 0) : bleedDamage(damage) {}
    int bleedDamage;
};

class RegenEffectData : public PersistentTargetedEffectData {
public:
    explicit RegenEffectData(int amount = 0) : customRegenAmount(amount) {}
    int customRegenAmount;
};

class TimeBombEffectData : public PersistentTargetedEffectData {
public:
    explicit TimeBombEffectData(int damage = 0) : customDamage(damage) {}
    int customDamage;
};

class ExplodeEffectData : public PersistentTargetedEffectData {
public:
    explicit ExplodeEffectData(int damage = 0) : splashDamage(damage) {}
    int splashDamage;
};

}  // namespace game
