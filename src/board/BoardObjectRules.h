// BoardObjectRules: what the board asks of the rules about the characters on its tiles: setting up the
// board object a terrain kind creates, and how tile effectors afflict and hurt whoever stands on a tile.
// The rules install the implementation at start-up; without one (board tests) nothing happens.
#pragma once

#include <optional>
#include <string>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;

class BoardObjectRules {
public:
    struct SetUp {
        // The psychic ward came with the board and skips its appear effect.
        bool staticSpawnedOnGrid = false;
        // The avatar's model faces along +x after set-up.
        bool modelTurned = false;
    };
    // How a tile effect hurts a character: the arguments of the character's damage routine.
    struct Hit {
        int amount = 0;
        std::string uiPrefix;
        bool turnTowardsSource = false;
        bool useArmour = true;
        bool showDamageAnimations = true;
    };

    virtual ~BoardObjectRules() = default;
    // Initialises the board object `made` on `tile` (it joins the turn list and stands there); false when
    // the object carries no character logic.
    virtual bool InitBoardObject(engine::SceneObject* made, FieldElement* tile, SetUp setUp) const = 0;
    virtual bool IsPlayer(const CharacterStateControl* character) const = 0;
    virtual CharacterRace Race(const CharacterStateControl* character) const = 0;
    virtual bool HasEffect(const CharacterStateControl* character, PersistentEffectType type) const = 0;
    // Without a duration the effect keeps its own.
    virtual void AddEffect(CharacterStateControl* character, PersistentEffectType type,
                           std::optional<int> duration) const = 0;
    // Starts the character's damage routine (on the character) with `source` as the damage source, dealt
    // from `from`; the handle lets the caller wait for it. Empty when nothing was started.
    virtual engine::RoutineHandle Damage(CharacterStateControl* character, engine::Component* source,
                                         engine::Vec3 from, Hit hit) const = 0;
    // The power-information swipe over the character with a localised term.
    virtual void ShowSwipe(CharacterStateControl* character, const std::string& term) const = 0;

    // The installed rules, or ones that do nothing.
    static const BoardObjectRules& Get();
    static void Install(const BoardObjectRules* rules);

private:
    static inline const BoardObjectRules* installed = nullptr;
};

}  // namespace game
