// FieldElementObject: the base of everything that stands on a tile (avatars, collectibles, exits); the tile
// talks to its standing object only through this base.
#pragma once

#include <optional>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Character;
class CharacterStateControl;
class Collectible;

class FieldElementObject : public engine::Component {
public:
    bool rotatesWhenMoving = true;
    engine::Vec3 currentLookDirection;
    bool isSelected = false;

    virtual void SetSelected(bool selected) { isSelected = selected; }
    virtual void CleanUpPreDestruction() {}
    virtual void RoundComplete() {}

    // With `instant`, turns at once to look along the direction (world up); otherwise the owner turns over
    // time.
    void SetRotationFromLookDirection(engine::Vec3 lookDirection, bool instant);
    void SetLookDirection(engine::Vec3 dir) { currentLookDirection = dir; }

    // ---- What the tile asks of what stands on it. Each kind answers for itself, so the board knows none
    // of the kinds; the defaults are those of an object that is neither a character nor a collectible. ----
    // The character avatar this object is, or none.
    virtual engine::Ref<Character> AsCharacter() { return {}; }
    // The logic half of the character this avatar shows, or none.
    virtual CharacterStateControl* CharacterLogic() const { return nullptr; }
    // The avatar's character has been spawned onto the board / is alive; false without a character.
    virtual bool IsSpawnedCharacter() const { return false; }
    virtual bool IsLivingCharacter() const { return false; }
    // A player character's avatar: its moves and turn ends take down the active-object marker.
    virtual bool IsPlayerAvatar() const { return false; }
    // The tile collectible this object is, or none.
    virtual Collectible* AsCollectible() { return nullptr; }
    // The colour of a tile collectible; none for every other object.
    virtual std::optional<CollectibleType> CollectibleColour() const { return std::nullopt; }
};

}  // namespace game
