// BoardPowerSteps: the shared pieces of the line, area and board powers.
#include "powers/BoardPowerSteps.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/FieldElementPickup.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "powers/RaceScaling.h"

namespace game {

// Goes through the view standing on the tile to its logic; a null tile, an empty tile and a view
// without logic all give null.
CharacterStateControl* CharacterOnTile(const FieldElement* tile) {
    CharacterView* view = tile ? CharacterView::On(tile) : nullptr;
    return view ? view->characterStateControl.get() : nullptr;
}

void ShowImmune(CharacterStateControl* character) {
    if (character) character->ShowBanner(engine::Localization::Get("Combat/Immune"), false);
}

// The collectible is tested before anything else, so a false answer means that neither effect nor
// sound was played. Without an EnvironmentEffects instance the colour and sound still change.
bool RecolourTile(FieldElement* tile, CollectibleType type, const char* sound) {
    Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
    if (!collectible) return false;
    collectible->Spawn(type, 0.0f);
    if (EnvironmentEffects* environment = EnvironmentEffects::instance()) environment->ShowTileChangeFX(tile);
    engine::Audio::PlaySound(sound, 1.0f);
    return true;
}

void DestroyPickupsOn(FieldElement* tile) {
    if (!tile) return;
    // DestroyMe takes the pickup off the tile's list, so work on a copy.
    const std::vector<engine::Ref<FieldElementPickup>> pickups = tile->pickups;
    for (const auto& pickup : pickups)
        if (pickup) pickup->DestroyMe();
}

// The scale is applied before rounding, so fractions count: a statistic of 5 at factor 0.5 gives
// 2.5 and rounds to 2, while 7 gives 3.5 and rounds to 4. No owner gives 0.
int StatByRace(const CharacterStateControl* owner, CharacterStat stat, CharacterRace race, float organic,
               float cyber, float mutant, float obstacle) {
    if (!owner) return 0;
    const float scale = ScaleOfRace(race, organic, cyber, mutant, obstacle);
    return engine::Mathf::RoundToInt(scale * static_cast<float>(owner->GetStat(stat)));
}

// Empty entries are left out, so callers need no null test, but positions may differ from the
// session's list.
std::vector<CharacterStateControl*> TurnListCharacters() {
    std::vector<CharacterStateControl*> list;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c) list.push_back(c.get());
    return list;
}

}  // namespace game
