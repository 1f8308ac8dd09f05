// The board tile powers: scramble, neutrality, the paths, the detox grid and the detonation.
#include "powers/SpecialBoardTilePowers.h"

#include <memory>
#include <optional>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/FieldElementTracker.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
// The scramble, impose neutrality and the detox grid all recolour with this sound; the paths pass
// "FlipTile" instead.
constexpr const char* kScrambleSound = "Tactical Scramble Tile";

// The draw leans on the enum's order: Health, Will, Melee and Ranged come first and Zeridid
// follows at 4, so the upper bound must stay out of reach. The detox grid depends on this, since
// drawing Zeridid would put back the very colour it is clearing.
CollectibleType RandomColour() {
    return static_cast<CollectibleType>(engine::Random::Range(0, 4));
}

// The board's tiles row by row, columns in order, as references that survive a wait.
std::vector<engine::Ref<FieldElement>> BoardOrder() {
    std::vector<engine::Ref<FieldElement>> tiles;
    // With no board the list stays empty, so a caller's loop simply does nothing.
    if (GameField* board = GameField::instance())
        for (int row = 0; row < board->GameFieldRows(); ++row)
            for (int col = 0; col < board->GameFieldCols(); ++col)
                if (FieldElement* tile = board->GetElement(col, row)) tiles.emplace_back(tile);
    return tiles;
}

// A null tile and a tile without a collectible both give an empty result. An empty optional never
// equals a colour, so callers can compare the result directly without testing the tile first.
std::optional<CollectibleType> ColourOf(const FieldElement* tile) {
    Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
    if (!collectible) return std::nullopt;
    return collectible->type;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Tactical scramble.

std::string SpecialTacticalScramble::GetPowerName() {
    return PowerTerm("Power/Name/ImposeChaos");
}
std::string SpecialTacticalScramble::GetDescription() {
    return PowerTerm("Power/Desc/ImposeChaos");
}
std::string SpecialTacticalScramble::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

std::vector<engine::Ref<FieldElement>> SpecialTacticalScramble::VisitOrder() {
    std::vector<engine::Ref<FieldElement>> order;
    GameField* board = GameField::instance();
    if (!board) return order;
    // Both orders are drawn once, before the loops, so every row is walked in the same column
    // order. With rows 1, 0 and columns 2, 0, 1 the visit goes through columns 2, 0, 1 of row 1,
    // then columns 2, 0, 1 of row 0.
    const std::vector<int> cols = Utilities::RandomIntArray(board->GameFieldCols());
    const std::vector<int> rows = Utilities::RandomIntArray(board->GameFieldRows());
    for (int row : rows)
        for (int col : cols)
            if (FieldElement* tile = board->GetElement(col, row)) order.emplace_back(tile);
    return order;
}

// The result speaks of the colour only: pickups are destroyed even when the recolouring changed
// nothing. The routine uses the result to decide whether this tile earns a pause.
bool SpecialTacticalScramble::Visit(FieldElement* tile) {
    const bool changed = RecolourTile(tile, RandomColour(), kScrambleSound);
    DestroyPickupsOn(tile);
    return changed;
}

engine::Routine SpecialTacticalScramble::CharacterPowerActivated() {
    // The routine is suspended at each wait and the power can be destroyed meanwhile. This
    // reference shows that, where a bare this pointer would not, so it is tested after each wait
    // before a member is touched.
    engine::Ref<SpecialTacticalScramble> self(this);
    PayCost();
    co_await engine::WaitSeconds{1.5f};
    // The cost has already been paid by now, and leaving here does not give it back. isActive is
    // raised only after this test, so the early exit leaves no flag behind.
    if (!self || !GameField::instance()) co_return;
    isActive = true;
    for (const auto& tile : VisitOrder()) {
        // A tile can vanish during the pauses, which empties its reference. Tiles that kept their
        // colour skip the pause, so the length of the power follows the number of changes: 36
        // changed tiles at 0.05 seconds take about 1.8 seconds.
        if (!tile || !Visit(tile.get())) continue;
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self) co_return;
    }
    isActive = false;
}

// ---------------------------------------------------------------------------------------------------
// Impose neutrality.

CollectibleType SpecialImposeNeutrality::QuarterColour(int row, int col, int rows, int cols) {
    // Integer division sets the border. With 5 rows and 4 columns both halves come to 2, so rows 0
    // and 1 are low and columns 0 and 1 are left; the tile at row 2, column 1 is therefore not low
    // but left, and turns Ranged.
    const bool low = row < rows / 2, left = col < cols / 2;
    if (low) return left ? CollectibleType::Health : CollectibleType::Melee;
    return left ? CollectibleType::Ranged : CollectibleType::Will;
}
std::string SpecialImposeNeutrality::GetPowerName() {
    return PowerTerm("Power/Name/ImposeNeutrality");
}
std::string SpecialImposeNeutrality::GetDescription() {
    return PowerTerm("Power/Desc/ImposeNeutrality");
}

std::vector<engine::Ref<FieldElement>> SpecialImposeNeutrality::VisitOrder() {
    return BoardOrder();
}

bool SpecialImposeNeutrality::Visit(FieldElement* tile, int rows, int cols) {
    // The null test has to come first, because the quarter is worked out from the tile's own row
    // and column.
    const bool changed =
        tile &&
        RecolourTile(tile, QuarterColour(tile->FieldElementRow(), tile->FieldElementCol(), rows, cols),
                     kScrambleSound);
    DestroyPickupsOn(tile);
    return changed;
}

engine::Routine SpecialImposeNeutrality::CharacterPowerActivated() {
    engine::Ref<SpecialImposeNeutrality> self(this);
    PayCost();
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    // The board is looked up after the wait, so the pointer is fresh. Only its two sizes are kept
    // for the loop, as plain numbers, and the pointer itself is not used again once the pauses
    // between tiles begin.
    GameField* board = GameField::instance();
    if (!board) co_return;
    isActive = true;
    const int rows = board->GameFieldRows(), cols = board->GameFieldCols();
    for (const auto& tile : VisitOrder()) {
        if (!tile || !Visit(tile.get(), rows, cols)) continue;
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self) co_return;
    }
    isActive = false;
}

// ---------------------------------------------------------------------------------------------------
// Paths.

namespace {
// A null result marks a type that has no path, Zeridid among them. The name, the description and
// ChangeCollectible all rely on that marker, so a new path needs its case here as well as in
// GetCounterPart.
const char* PathWord(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return "PathOfPeace";
        case CollectibleType::Will:
            return "PathOfThought";
        case CollectibleType::Melee:
            return "PathOfWar";
        case CollectibleType::Ranged:
            return "PathOfAction";
        default:
            return nullptr;
    }
}
}  // namespace

// For the four paired colours the mapping undoes itself: Health gives Melee and Melee gives
// Health. The fallback is not a real pair, which is why ChangeCollectible asks PathWord first;
// without that test a power set to Zeridid would turn Health tiles into Zeridid.
CollectibleType SpecialPathOfWar::GetCounterPart(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return CollectibleType::Melee;
        case CollectibleType::Melee:
            return CollectibleType::Health;
        case CollectibleType::Will:
            return CollectibleType::Ranged;
        case CollectibleType::Ranged:
            return CollectibleType::Will;
        default:
            return CollectibleType::Health;
    }
}

// The change runs one way, towards tileType. A power set to Melee accepts only Health tiles; tiles
// that are Melee already, and those of the other colours, stay as they are.
bool SpecialPathOfWar::ChangeCollectible(CollectibleType type) const {
    // A tile type without a path changes nothing.
    return PathWord(tileType) && type == GetCounterPart(tileType);
}

std::string SpecialPathOfWar::GetPowerName() {
    const char* word = PathWord(tileType);
    // The fallback is shown as it stands, without a lookup in the localised texts.
    return word ? engine::Localization::Get(std::string("Power/Name/") + word) : "UNHANDLED SPECIAL";
}
std::string SpecialPathOfWar::GetDescription() {
    const char* word = PathWord(tileType);
    return word ? engine::Localization::Get(std::string("Power/Desc/") + word) : "UNHANDLED SPECIAL";
}
std::string SpecialPathOfWar::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

engine::Routine SpecialPathOfWar::CharacterPowerActivated() {
    engine::Ref<SpecialPathOfWar> self(this);
    PayCost();
    isActive = true;
    for (const auto& tile : BoardOrder()) {
        // The colour is read when the tile's turn comes, not when the list is built, so a change
        // made during an earlier pause counts. A tile that has gone yields no colour and is passed
        // over.
        const auto colour = ColourOf(tile.get());
        if (!colour || !ChangeCollectible(*colour)) continue;
        // Only the colour changes here; unlike the scramble and impose neutrality, the paths leave
        // pickups on the tile. Each match is followed by a pause, so 10 matching tiles take about
        // 2 seconds.
        RecolourTile(tile.get(), tileType, "FlipTile");
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self) co_return;
    }
    isActive = false;
}

// ---------------------------------------------------------------------------------------------------
// Detox grid.

bool SpecialDetoxGrid::GridHasZerididTiles() const {
    // The scan stops at the first match. It builds a fresh list on each call, so the answer
    // reflects the board as it is now.
    for (const auto& tile : BoardOrder())
        if (ColourOf(tile.get()) == CollectibleType::Zeridid) return true;
    return false;
}
std::string SpecialDetoxGrid::GetPowerName() {
    return PowerTerm("Power/Name/DetoxEnvironment");
}
std::string SpecialDetoxGrid::GetDescription() {
    return PowerTerm("Power/Desc/DetoxEnvironment");
}
bool SpecialDetoxGrid::IsReady() {
    // The base test runs first, so the board is scanned only when the power is otherwise ready.
    // Without the scan the power could be offered on a board where its loop would find nothing to
    // change.
    return SpecialPower::IsReady() && GridHasZerididTiles();
}

engine::Routine SpecialDetoxGrid::CharacterPowerActivated() {
    engine::Ref<SpecialDetoxGrid> self(this);
    PayCost();
    // The effect is optional. It is moved before it is activated, so that it starts at the caster
    // and not where it was last left.
    if (activateFX) {
        activateFX->transform().SetPosition(ModelPosition(characterStateController.get()));
        activateFX->Activate();
    }
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    HideUI(true);
    for (const auto& tile : BoardOrder()) {
        if (ColourOf(tile.get()) != CollectibleType::Zeridid) continue;
        // RandomColour never gives Zeridid, so one pass over the board is enough.
        RecolourTile(tile.get(), RandomColour(), kScrambleSound);
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self) co_return;
    }
    // The interface stays hidden for two more seconds after the last tile, and ShowUI then answers
    // the HideUI above.
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    ShowUI();
}

// ---------------------------------------------------------------------------------------------------
// Detonate tiles.

int SpecialDetonateTiles::GetDamage(CharacterRace race) const {
    // The detail text and the hits in DetonateTiles both take their number from here, so the
    // figure shown is the figure dealt out, before whatever PowerHit does with it.
    return StatByRace(characterStateController.get(), scaledByStat, race, damageScaleOrganic,
                      damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}
std::string SpecialDetonateTiles::GetPowerName() {
    return PowerTerm("Power/Name/DetonateTiles");
}
std::string SpecialDetonateTiles::GetDescription() {
    return PowerTerm("Power/Desc/DetonateTiles");
}
std::string SpecialDetonateTiles::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialDetonateTiles::GetDetailedDamageString() {
    // Without a caster there is no statistic to scale from, so the general wording stands in for
    // the numbers.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace r) { return GetDamage(r); });
}
std::string SpecialDetonateTiles::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// The outer index is the colour's enum value, so a Melee tile, with value 2, lands in the third
// list. All five lists exist even when empty or when there is no board, which lets the caller
// index by any of the five colours.
std::vector<std::vector<FieldElement*>> SpecialDetonateTiles::TilesByColour() {
    std::vector<std::vector<FieldElement*>> lists(5);
    GameField* board = GameField::instance();
    if (!board) return lists;
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row) {
            FieldElement* tile = board->GetElement(col, row);
            const auto colour = ColourOf(tile);
            const int i = colour ? static_cast<int>(*colour) : -1;
            // This keeps out tiles without a collectible, which carry -1, and any type whose value
            // lies beyond the five lists.
            if (i >= 0 && i < 5) lists[i].push_back(tile);
        }
    return lists;
}

engine::Routine SpecialDetonateTiles::CharacterPowerActivated() {
    using Response = PowerHud::DetonateTileResponse;
    engine::Ref<SpecialDetonateTiles> self(this);
    // The caster can go while the power remains, and the other way round, so each is tracked and
    // tested on its own after the waits.
    engine::Ref<CharacterStateControl> owner = characterStateController;
    co_await engine::WaitSeconds{0.75f};
    if (!self || !owner) co_return;
    isActive = true;
    engine::Ref<FieldElementTracker> tracker(owner->GetComponent<FieldElementTracker>());
    // The tracker is switched off while the player chooses. Both the cancel branch and the normal
    // end have to switch it on again.
    if (tracker) tracker->DeactivateImmediately();
    engine::Ref<PowerHud> hud(PowerHud::instance());
    // The flag is shared because the HUD's callback and this routine both need it, and the
    // callback may outlive the routine. The callback holds no pointer to the power.
    auto cancelled = std::make_shared<bool>(false);
    if (hud)
        hud->ActivateCancel([cancelled, hud] {
            *cancelled = true;
            if (hud) hud->CancelDetonateSelect();
        });
    HideUI(true);
    const auto lists = TilesByColour();
    const auto count = [&](CollectibleType t) { return static_cast<int>(lists[static_cast<int>(t)].size()); };
    if (hud)
        hud->ActivateDetonateSelect(count(CollectibleType::Melee), count(CollectibleType::Ranged),
                                    count(CollectibleType::Health), count(CollectibleType::Will),
                                    count(CollectibleType::Zeridid));
    // Starting from CANCELLED means that with no HUD the loop below ends at once and the power
    // closes as a cancel, at no cost.
    Response response = Response::CANCELLED;
    while (self && hud && (response = hud->DetonateSelectResponse()) == Response::PENDING)
        co_await engine::NextFrame{};
    if (!self || !owner) co_return;
    // The glow and the blasts both pause between tiles, so the chosen tiles are held as references
    // from here on.
    std::vector<engine::Ref<FieldElement>> chosen;
    auto take = [&](CollectibleType t) {
        for (FieldElement* tile : lists[static_cast<int>(t)]) chosen.emplace_back(tile);
    };
    switch (response) {
        case Response::HEALTH:
            take(CollectibleType::Health);
            break;
        case Response::MELEE:
            take(CollectibleType::Melee);
            break;
        case Response::RANGED:
            take(CollectibleType::Ranged);
            break;
        case Response::WILL:
            take(CollectibleType::Will);
            break;
        case Response::ZERIDID:
            take(CollectibleType::Zeridid);
            break;
        default:
            break;
    }
    if (hud) hud->DeactivateCancel();
    // A choice closed without a colour counts as a cancel too: nothing has been chosen to pay for.
    if (*cancelled || response == Response::CANCELLED) {
        engine::Log::Info("clicked cancel");
        // The cancel button's callback has already closed the selection; this call covers a choice
        // that was closed without that button.
        if (hud && !*cancelled) hud->CancelDetonateSelect();
        ShowUI();
        if (tracker && owner) tracker->Activate(owner.get());
        isActive = false;
        co_return;
    }
    // The cost is paid only after the cancel branch has been passed, so backing out is free.
    PayCost();
    // Leftover entries would shift the pairing by index between the glows and the chosen tiles.
    glowTriggers.clear();
    // Each step is awaited, so the last tile has lit up before the first one blows.
    co_await GlowTiles(chosen);
    if (!self || !owner) co_return;
    co_await engine::WaitSeconds{0.33f};
    if (!self || !owner) co_return;
    co_await DetonateTiles(chosen);
    if (!self || !owner) co_return;
    ShowUI();
    // The target markers come back with the rest of the interface.
    if (tracker) tracker->Activate(owner.get());
    isActive = false;
}

// The list is taken by value so that the routine owns its copy while it is suspended.
engine::Routine SpecialDetonateTiles::GlowTiles(std::vector<engine::Ref<FieldElement>> tiles) {
    engine::Ref<SpecialDetonateTiles> self(this);
    engine::Audio::PlaySound("DetonateTilesChargeUp", 1.0f);
    for (const auto& tile : tiles) {
        EnvironmentEffects* environment = EnvironmentEffects::instance();
        TriggerStandard* glow = environment ? environment->GetTileDetonationFX() : nullptr;
        // An entry is added even when there is no effect to show, so that entry n always belongs
        // to tile n. If the second tile gets none, its entry is null and the third tile's glow
        // still sits at index 2.
        glowTriggers.emplace_back(glow);
        if (glow && tile) {
            glow->transform().SetPosition(TileScenePosition(tile.get()));
            glow->Activate();
        }
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self) co_return;
    }
    co_await engine::NextFrame{};
}

engine::Routine SpecialDetonateTiles::DetonateTiles(std::vector<engine::Ref<FieldElement>> tiles) {
    engine::Ref<SpecialDetonateTiles> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    for (size_t n = 0; n < tiles.size(); ++n) {
        FieldElement* tile = tiles[n].get();
        if (tile) {
            if (EnvironmentEffects* environment = EnvironmentEffects::instance())
                if (const auto colour = ColourOf(tile))
                    if (TriggerStandard* blast = environment->GetTileDetonationExplodeFX(*colour)) {
                        blast->transform().SetPosition(TileScenePosition(tile));
                        blast->Activate();
                    }
            if (n < glowTriggers.size() && glowTriggers[n]) glowTriggers[n]->Deactivate();
            // The range test runs afresh for each tile, so a unit within 1 of three chosen tiles
            // takes three separate hits; at 10 damage each that makes 30 before any reduction. No
            // side is spared here, not even the caster's, and a unit that is no longer alive when
            // a later tile goes off is skipped.
            for (CharacterStateControl* unit : TurnListCharacters()) {
                if (!unit->IsAlive() || !FieldElementInRange(unit->characterFieldElement.get(), tile, 1))
                    continue;
                if (unit->immuneToPowers)
                    ShowImmune(unit);
                else
                    PowerHit(unit, this, ModelPosition(owner.get()), GetDamage(unit->characterRace), true,
                             true);
            }
        }
        // The pause lies outside the tile test, so a tile that has gone still takes its beat in
        // the sequence.
        co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
        if (!self || !owner) co_return;
    }
    glowTriggers.clear();
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(SpecialTacticalScramble, game::SpecialPower) {
    VQZ_FIELDS(r, TIME_BETWEEN_CHANGES);
}
VQZ_COMPONENT(SpecialImposeNeutrality, game::SpecialPower) {
    VQZ_FIELDS(r, TIME_BETWEEN_CHANGES);
}
// Only the colour is listed, since the paths' interval is a compile-time constant shared by them
// all.
VQZ_COMPONENT(SpecialPathOfWar, game::SpecialPower) {
    VQZ_FIELDS(r, tileType);
}
VQZ_COMPONENT(SpecialDetoxGrid, game::SpecialPower) {
    VQZ_FIELDS(r, TIME_BETWEEN_CHANGES, activateFX);
}
// glowTriggers is left out because it is working state, refilled at each activation.
VQZ_COMPONENT(SpecialDetonateTiles, game::SpecialPower) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle,
               TIME_BETWEEN_CHANGES);
}

}  // namespace game
