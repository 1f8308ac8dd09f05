// SpecialPowerTileBomb: the rush powers' texts and the ripple of colour over the square around a tile.
#include "powers/SpecialPowerTileBomb.h"

#include <vector>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"

namespace game {

namespace {
// The word of the rush's terms for a colour, or none for a colour without a rush.
const char* RushWord(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return "VitalityRush";
        case CollectibleType::Will:
            return "WillRush";
        case CollectibleType::Melee:
            return "StrengthRush";
        case CollectibleType::Ranged:
            return "AgilityRush";
        default:
            return nullptr;
    }
}
}  // namespace

std::string SpecialPowerTileBomb::GetPowerName() {
    const char* word = RushWord(tileType);
    // A colour without a rush has no key to look up, so a fixed, untranslated text is returned.
    // GetDescription follows the same rule.
    return word ? engine::Localization::Get(std::string("Power/Name/") + word) : "UNHANDLED SPECIAL";
}

std::string SpecialPowerTileBomb::GetDescription() {
    const char* word = RushWord(tileType);
    return word ? engine::Localization::Get(std::string("Power/Desc/") + word) : "UNHANDLED SPECIAL";
}

std::string SpecialPowerTileBomb::GetRangeString() {
    // This radius of 1 has to match the 1 passed to GetCustomGridAsList in the activation, or the
    // text and the effect would differ.
    return FormatRangeString(1);
}

engine::Routine SpecialPowerTileBomb::CharacterPowerActivated() {
    CharacterStateControl* owner = characterStateController.get();
    co_await CharacterPowerActivated(owner ? owner->characterFieldElement.get() : nullptr);
}

engine::Routine SpecialPowerTileBomb::CharacterPowerActivated(FieldElement* characterFieldElement) {
    // The routine runs over many frames, and the power can be destroyed between them; this
    // reference is how it notices.
    engine::Ref<SpecialPowerTileBomb> self(this);
    PayCost();
    isActive = true;
    // Tiles are held as references because one may vanish before its turn comes; it is then passed
    // over like a tile without a collectible.
    std::vector<engine::Ref<FieldElement>> tiles;
    if (GameField* board = GameField::instance())
        for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement, 1))
            tiles.emplace_back(tile);
    // Starting at zero lets the first tile change at once, without a pause in front of it.
    float timer = 0.0f;
    size_t next = 0;
    while (next < tiles.size()) {
        timer -= static_cast<float>(engine::Time::deltaTime());
        if (timer <= 0.0f) {
            FieldElement* tile = tiles[next].get();
            if (Collectible* collectible = tile ? tile->GetCollectible() : nullptr) {
                collectible->Spawn(tileType, 0.0f);
                if (EnvironmentEffects* environment = EnvironmentEffects::instance())
                    environment->ShowTileChangeFX(tile);
                // The timer is set afresh, not added to, so a long frame never shortens the next
                // pause. Nine tiles with collectibles take eight pauses, at least 1.6 seconds in
                // total.
                timer = TIME_BETWEEN_CHANGES;
                engine::Audio::PlaySound("FlipTile", 1.0f);
            }
            // Advances at most one tile a frame, however far below zero the timer has fallen.
            ++next;
        }
        co_await engine::NextFrame{};
        // Must come straight after the wait, since the next pass and the line after the loop touch
        // members of this object.
        if (!self) co_return;
    }
    // Reached one frame after the last tile; no full pause follows the final change.
    isActive = false;
}

VQZ_COMPONENT(SpecialPowerTileBomb, game::SpecialPower) {
    VQZ_FIELDS(r, tileType);
}

}  // namespace game
