// Test helpers for status effects: a journalling effect kind, an avatar that records its floating texts,
// a carrier with its status-effect holder, and a scoped replacement of an effect template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace testing_support {

// What the journalling effects did, in order ("begin:Stun", "end:Stun", "added:Poison", ...).
std::vector<std::string>& EffectJournal();

// An effect kind that waits `frames` frames in its turn-begin hook and counts down at turn ends.
class JournalEffect : public game::PersistentTargetedEffect {
public:
    int frames = 0;
    engine::Routine AddedToCharacter(game::CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(game::CharacterStateControl* character) override;
    engine::Routine TargetTurnEnds(game::CharacterStateControl* character) override;
    engine::Routine TargetPointsCollected(game::CharacterStateControl* character, game::CollectibleType type,
                                          int number) override;
};

// An enemy avatar that keeps every floating text shown over it.
class TextAvatar : public game::Enemy {
public:
    std::vector<std::string> shown;
    void DisplayUIInfo(const std::string& info, bool fixInPlace) override { shown.push_back(info); }
};

// A live enemy with its holder initialised and a TextAvatar, alive with `health`.
game::EnemyStateControl* MakeCarrier(const std::string& name, int health = 20);
TextAvatar* AvatarOf(game::CharacterStateControl* character);

// Replaces the template at `path` for the life of the object; the original comes back afterwards.
class TemplateOverride {
public:
    TemplateOverride(const std::string& path, std::unique_ptr<engine::SceneObject> replacement);
    ~TemplateOverride();

private:
    std::string path;
    std::unique_ptr<engine::SceneObject> original;
};

// A journalling effect template of a type, as the holder would load it.
std::unique_ptr<engine::SceneObject> JournalTemplate(game::PersistentEffectType type, int frames = 0,
                                                     int defaultDuration = 5);

}  // namespace testing_support
