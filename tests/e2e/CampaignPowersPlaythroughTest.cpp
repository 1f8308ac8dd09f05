// Every power a hero can buy, used in the campaign's own levels: each round writes a loadout into the save as
// the shop and the loadout leave it (bought, in the slot of its school), starts the level from its start
// card, and uses each hero's powers from their buttons and the power screen as a player would: targets and
// tiles clicked on the board, arrows pressed, colours and confirmations chosen on their buttons, the slot
// machine tapped. Each use must change the board, its target or its caster the way the power's kind does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionDetonateTilesSelect.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITransitionSpecialConfirm.h"
#include "items/Collectible.h"
#include "items/PickupHealthHeart.h"
#include "level/MasterControl.h"
#include "powers/SpecialLinePowers.h"
#include "powers/SpecialPlacementPowers.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "powers/SpecialScatterShot.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;
using E = PersistentEffectType;
using Dir = GameFieldArrow::ArrowDirection;

namespace {

// What a use changes; a power's row names what must change.
enum Change : unsigned {
    // Compare sets these bits and UseAndCheck tests them one by one from 1 up to Spawned. A new
    // change therefore needs a test in Compare, a name in ChangeName, and, if it gets a higher bit
    // than Spawned, a new upper bound in that loop.
    Hurt = 1 << 0,       // a hostile loses health or leaves the board
    Healed = 1 << 1,     // a hero gains health
    FoeEffect = 1 << 2,  // a hostile gains a status effect
    OwnEffect = 1 << 3,  // a hero gains a status effect
    Cleansed = 1 << 4,   // a hero loses a status effect
    Moved = 1 << 5,      // a character stands on another tile
    Tiles = 1 << 6,      // a tile's colour changes
    // Unlike the other bits this one has no before and after: Compare reads it from the power once
    // the use is over.
    Armed = 1 << 7,      // the power waits armed for its hook
    Pulled = 1 << 8,     // the pickup laid for the use leaves its tile
    Actions = 1 << 9,    // a hero gets more actions a turn
    Turned = 1 << 10,    // a hostile comes over to the heroes' side
    Score = 1 << 11,     // a hero's attack score or another power's charge rises
    Revived = 1 << 12,   // a fallen hero is back
    Placed = 1 << 13,    // a tile gets an effect of its own (a void)
    Spawned = 1 << 14,   // a tile more holds a character (a ward)
};

// What a use needs on the board first.
enum class Prep {
    // Prepare brings a foe and the other hero beside the hero whatever the value, so None and
    // FoeAdjacent need no case of their own in its switch. The other values add one more condition
    // on top of that.
    None,
    FoeAdjacent,
    MixedTiles,
    SelfPoisoned,
    AllyPoisoned,
    AllyBlind,
    AllyTerrified,
    AllyWeak,
    AllyMindAffected,
    AllyAsleep,
    SelfShaken,
    FoeBurning,
    HeartAway,
    ZerididTiles,
    AllyFallen
};

// One table row. The expect field is a set of Change bits that must all be seen; changes seen
// beyond those are ignored, so a row names just what proves the power's kind.
struct Use {
    PlayerType hero;
    const char* power;
    unsigned expect;
    Prep prep = Prep::FoeAdjacent;
};

// Takes a single bit. A combination such as Hurt | Healed is no key in the map and gives "?".
const char* ChangeName(unsigned bit) {
    static const std::map<unsigned, const char*> names = {{Hurt, "a hostile hurt"},
                                                          {Healed, "a hero healed"},
                                                          {FoeEffect, "a hostile's new effect"},
                                                          {OwnEffect, "a hero's new effect"},
                                                          {Cleansed, "a hero's effect gone"},
                                                          {Moved, "a character moved"},
                                                          {Tiles, "tiles recoloured"},
                                                          {Armed, "the power armed"},
                                                          {Pulled, "the pickup pulled in"},
                                                          {Placed, "a tile effect placed"},
                                                          {Spawned, "a character placed"},
                                                          {Actions, "more actions"},
                                                          {Turned, "a hostile turned"},
                                                          {Score, "a score or charge raised"},
                                                          {Revived, "a hero revived"}};
    auto it = names.find(bit);
    return it == names.end() ? "?" : it->second;
}

// The board and its characters at one moment, taken before and after a use. The pointers are keys
// that Compare looks up without following them, so an entry for a character that has left the
// board in between can still be compared.
struct Snapshot {
    std::map<const CharacterStateControl*, int> health, actions, score;
    std::map<const CharacterStateControl*, std::set<E>> effects;
    std::map<const CharacterStateControl*, const FieldElement*> tile;
    // Two views of the same pair: hostile is how the acting hero sees the character, againstHero
    // how the character sees the hero. Turned is read from the second, while the first decides on
    // which side a change is counted.
    std::map<const CharacterStateControl*, bool> hostile, againstHero;
    // The collectible's type as a number, or -1 where the tile shows none.
    std::map<const FieldElement*, int> colour;
    std::map<const SpecialPower*, int> charge;
    size_t effectors = 0, characters = 0;
    bool heartLies = false;
    int livingHeroes = 0;
};

class CampaignPowersPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        SwitchLiveHelpOff();
    }

    // Plays every row: a round takes each hero's next row of each school, until none is left.
    void PlayAll(const std::string& level, const std::vector<Use>& uses) {
        // Both sets hold row numbers of the table. A row stays in left until it is dealt with;
        // tried remembers the rows that have had one attempt, across rounds.
        std::set<size_t> left;
        for (size_t i = 0; i < uses.size(); ++i) left.insert(i);
        std::set<size_t> tried;
        // Each round can use one row per hero and slot, so 20 rounds bound the rows a hero may
        // have in one school. A longer list needs a higher limit, with a little room for rows that
        // take a second round.
        for (int round = 0; !left.empty() && round < 20; ++round) {
            std::map<std::pair<PlayerType, int>, size_t> loadout;  // (hero, slot) -> row
            for (size_t i : left) {
                // The set is walked in rising order, so the first row of the table wins its slot.
                // If rows 4 and 9 belong to the same hero and school, row 4 is equipped this round
                // and row 9 waits until row 4 has left the set.
                const auto key = std::make_pair(uses[i].hero, SlotOf(uses[i].power));
                if (!loadout.count(key)) loadout[key] = i;
            }
            PlayRound(level, uses, loadout, left, tried);
        }
        // Rows that no round got to are reported by name, so a level that ends too early or a hero
        // who never gets a turn cannot pass unnoticed.
        for (size_t i : left) ADD_FAILURE() << uses[i].power << " was never used in " << level;
    }

    // Reads the school from the power's prefab and turns it into the slot: melee 0, ranged 1,
    // health 2, will 3, and 4 for the remaining types. The number is both part of the loadout key
    // and the slot written into the save. A prefab that does not load or holds no SpecialPower
    // gives -1.
    static int SlotOf(const std::string& power) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/SpecialPower/" + power);
        SpecialPower* p = tpl ? tpl->GetComponent<SpecialPower>() : nullptr;
        if (!p) return -1;
        switch (p->powerType) {
            case SpecialType::Melee:
                return 0;
            case SpecialType::Ranged:
                return 1;
            case SpecialType::Health:
                return 2;
            case SpecialType::Will:
                return 3;
            default:
                return 4;
        }
    }

    // One start of the level with the loadout bought and equipped; each row is used once. A row whose use
    // could not start stays for the next round, once.
    void PlayRound(const std::string& level, const std::vector<Use>& uses,
                   const std::map<std::pair<PlayerType, int>, size_t>& loadout, std::set<size_t>& left,
                   std::set<size_t>& tried) {
        SaveControl* save = SaveControl::instance();
        ASSERT_TRUE(save);
        save->SetupDefaultCharacterStatsIfNecessary();
        // The loadout has to be in the save before the level starts, because PowerNamed later
        // looks for these powers on the heroes the level has made.
        for (const auto& [key, row] : loadout) {
            CharacterKeys::PurchaseSpecialPower(*save, key.first, uses[row].power, false);
            CharacterKeys::SetPlayerSpecialPower(*save, key.first, key.second, uses[row].power, false);
        }
        save->Save();
        ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/" + level,
                                                [this] {
                                                    // While the level starts, each tick either reads an
                                                    // open conversation or advances the world, so an
                                                    // opening dialogue does not hold up the start.
                                                    if (!reader.ReadConversation()) Step();
                                                }))
            << level << " did not start";
        MasterControl* master = MasterControl::instance();
        // Sturdy heroes and foes, so that the level lasts the round and every hurt shows.
        for (const auto& c : master->characterTurnList) {
            if (!c) continue;
            const bool hero = dynamic_cast<PlayerStateControl*>(c.get()) != nullptr;
            // The hero figure leaves ample room for the 200 points that UseAndCheck takes off
            // before each use, and for the blows of the foes between turns. This is done once per
            // round, after the start, since each start brings its own characters.
            c->maxHealth = c->currHealth = hero ? 3000 : 300;
        }
        std::set<size_t> pending;
        for (const auto& [key, row] : loadout) pending.insert(row);
        // The limit counts passes of this loop, not steps of the world: a single pass that uses a
        // power may step many times inside UseAndCheck. A level that ends early leaves its pending
        // rows in left, without marking them tried, so the next round takes them up again.
        for (int frame = 0; frame < 64 * 400 && !pending.empty() && !master->levelEnded(); ++frame) {
            if (reader.ReadConversation()) continue;
            PlayerStateControl* hero = Driver::WaitingPlayer();
            if (!hero) {
                Step();
                continue;
            }
            // The table's size stands for "this hero has no row left in this round" and is checked
            // before it is used as an index.
            size_t next = uses.size();
            for (size_t row : pending)
                if (uses[row].hero == hero->playerType) {
                    next = row;
                    break;
                }
            SpecialPower* power = next < uses.size() ? PowerNamed(hero, uses[next].power) : nullptr;
            // A power missing from the hero would be missing on each later pass too, so the row is
            // reported once and dropped from both sets instead of being retried.
            if (next < uses.size() && !power) {
                ADD_FAILURE() << uses[next].power << ": the save's loadout put no such power on "
                              << engine::EnumName(hero->playerType);
                pending.erase(next);
                left.erase(next);
                continue;
            }
            // A hero with nothing left to use, or too few action points for the next power, passes
            // the turn. In the second case the row stays pending and is tried again when that
            // hero's turn comes round.
            if (!power || hero->numActionsRemainThisTurn < power->actionPointCost) {
                EndTurn(hero);
                continue;
            }
            // Out of pending before the use, so that a row gets one attempt per round. When the
            // first start fails, tried does not hold the row yet and it stays in left for the next
            // round; when the second fails, tried holds it and it goes. A use that started leaves
            // at once, whether or not its changes were seen.
            pending.erase(next);
            if (UseAndCheck(hero, power, uses[next]) || tried.count(next)) left.erase(next);
            tried.insert(next);
        }
    }

    // Compares just the beginning of the object's name, so anything that follows the power's name
    // there does not matter. The first match in the order of the hero's power list is returned, or
    // null.
    static SpecialPower* PowerNamed(PlayerStateControl* hero, const std::string& name) {
        for (const auto& p : hero->specialPowerControl->specialPowers)
            if (p && p->gameObject()->name.rfind(name, 0) == 0) return p.get();
        return nullptr;
    }

    void EndTurn(PlayerStateControl* hero) {
        engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        // Waits up to 64 steps for the hero to stop being the one who is asked for input. If the
        // turn has not passed by then, the caller's loop finds the same hero waiting and taps
        // again.
        for (int i = 0; i < 64 && Driver::WaitingPlayer() == hero; ++i) Step();
        Step();
    }

    // Readies the board, uses the power through the HUD and checks the change; false when it could not start.
    bool UseAndCheck(PlayerStateControl* hero, SpecialPower* power, const Use& use) {
        SCOPED_TRACE(std::string(use.power) + " by " + engine::EnumName(hero->playerType));
        // The order from here on matters: the board is prepared, heroes are wounded, the power is
        // charged, the draw is seeded, and only then is the first snapshot taken. Whatever the
        // preparation changes is thus part of the "before" and is not mistaken for the power's
        // work.
        CharacterStateControl* ally = Prepare(hero, use);
        // Wounded heroes, so that a heal shows.
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->IsAlive())
                p->currHealth = p->currMaxHealth() - 200;
        // The row is about what the power does, not about collecting tiles for it, so its charge
        // is given rather than earned.
        power->SetReadyInstantly();
        // These steps come before the seeding, so that draws made while the board settles do not
        // use up the use's own sequence.
        Step(2);
        // Each use draws from its own seed, so that what a roll decides does not hang on the uses before it.
        uint32_t seed = 2166136261u ^ 7u;
        // An FNV-1a style hash over the power's name: xor with the character, then multiply,
        // wrapping in 32 bits. The same name gives the same seed in each run and round. Renaming a
        // power or changing the start value changes its rolls, and with them possibly whether an
        // effect lands.
        for (const char* c = use.power; *c; ++c) seed = (seed ^ static_cast<uint8_t>(*c)) * 16777619u;
        engine::Random::Seed(seed);
        const Snapshot before = Take(hero);
        if (!Activate(hero, power)) return false;
        // A power that has to recolour tiles is sent along its longest line instead of towards the
        // foe.
        Drive(hero, power, ally, (use.expect & Tiles) != 0);
        const Snapshot after = Take(hero);
        const unsigned seen = Compare(before, after, power);
        // With expect = Hurt | FoeEffect (1 + 4 = 5) and seen = Hurt | Moved (1 + 32 = 33), bit 1
        // passes, bit 4 is missing and is reported as "a hostile's new effect", and bit 32 is not
        // asked for. Each missing bit gives its own failure.
        for (unsigned bit = 1; bit <= Spawned; bit <<= 1)
            if ((use.expect & bit) && !(seen & bit))
                ADD_FAILURE() << use.power << ": expected " << ChangeName(bit);
        // True means the power ran, not that it did what was expected; a missing change is already
        // recorded and a second round would not help.
        return true;
    }

    // The board made ready for the use; the ally the use should aim at, if any.
    CharacterStateControl* Prepare(PlayerStateControl* hero, const Use& use) {
        const Prep prep = use.prep;
        // Each use starts without the effects of the uses before it.
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (c && c->IsAlive() && c->persistentStateControl) {
                // Cleared together, so that neither an effect nor a listed immunity from an
                // earlier use decides whether the effect given further down takes hold. Without
                // this an old effect would also be in the first snapshot and could not show up as
                // new.
                c->persistentStateControl->RemoveAllStatusEffects();
                c->persistentStateControl->temporaryImmunity.clear();
            }
        Step(4);  // the cleared effects' clean-up runs before new ones are given
        // The hero has charged a shot this turn, as the shot powers need.
        hero->roundRangedPoints = std::max(hero->roundRangedPoints, 4);
        hero->SetAttackScore(std::max(hero->attackScore(), 8));
        // The hero has to stand on its final tile before the rest: the colouring leaves that tile
        // out, the nearest foe is measured from it, and foe and ally are placed around it.
        MoveToOpenGround(hero);
        // A board of every colour everywhere: any recolouring changes some tile.
        if (((use.expect & Tiles) && prep != Prep::ZerididTiles) || prep == Prep::MixedTiles) MixTiles(hero);
        // With several other living heroes the last one in the turn list is taken. It stays null
        // when the hero is alone, and the hero then stands in as its own ally.
        PlayerStateControl* other = nullptr;
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p != hero && p->IsAlive())
                other = p;
        // A foe and the other hero beside the hero: every reach and every line meets them.
        CharacterStateControl* foe = NearestFoe(hero);
        // The foe is moved before the other hero and so gets the first free straight neighbour;
        // the ally takes the next one.
        if (foe) MoveBeside(foe, hero);
        // The foe's resistances as low as they go, so that an effect the power lays mostly lands; the draw is
        // the use's own (below).
        if (foe && foe->persistentStateControl) {
            // A reference, so the zeros are written into the foe's own control. They are not put
            // back after the use, which means a foe aimed at once stays without resistance for the
            // rest of the round.
            PersistentStateControl& r = *foe->persistentStateControl;
            for (float* resistance :
                 {&r.stunnedResistance, &r.sleepResistance, &r.terrorResistance, &r.blindResitance,
                  &r.bleedResistance, &r.poisonResistance, &r.fireResistance, &r.cursedResistance,
                  &r.virusResistance, &r.timeBombResistance, &r.weakenResistance, &r.shakenResistance,
                  &r.explodeResistance})
                *resistance = 0;
            foe->modVIT = foe->modWILL = 0;
        }
        if (other) MoveBeside(other, hero);
        CharacterStateControl* ally = other ? static_cast<CharacterStateControl*>(other) : hero;
        // Tells whether the effect took hold. A null character or one without a state control
        // counts as a refusal, so a prep that needs a foe reports a failure when there is none
        // instead of crashing.
        auto tryGive = [](CharacterStateControl* c, E type) {
            return c && c->persistentStateControl &&
                   c->persistentStateControl->AddEffectToCharacter(type, 3, false);
        };
        auto give = [&](CharacterStateControl* c, E type) {
            if (!tryGive(c, type))
                ADD_FAILURE() << "could not give " << engine::EnumName(type) << " for the use";
        };
        // An ally who shrugs the effect off (Seven's mind) leaves it to the hero, who is then the one aimed
        // at.
        auto giveAlly = [&](E type) {
            // The ally variable is captured by reference: switching it to the hero here also
            // changes what Prepare returns, and so whom Drive aims at. Should the hero refuse the
            // effect as well, give records the failure.
            if (tryGive(ally, type)) return;
            ally = hero;
            give(hero, type);
        };
        switch (prep) {
            case Prep::SelfPoisoned:
                give(hero, E::Poison);
                break;
            case Prep::AllyPoisoned:
                giveAlly(E::Poison);
                break;
            case Prep::AllyBlind:
                giveAlly(E::Blind);
                break;
            case Prep::AllyTerrified:
                giveAlly(E::Terror);
                break;
            case Prep::AllyWeak:
                giveAlly(E::Weaken);
                break;
            case Prep::AllyMindAffected: {
                // Any of the effects on the mind the power lifts; a strong will shrugs some of them off.
                bool landed = false;
                // Tries the four effects on the ally first, then on the hero. The landed flag
                // stops further attempts after the first success, so exactly one effect is laid,
                // and ally ends up as the one who carries it. If the ally refuses Shaken but takes
                // Weaken, the ally carries Weaken and the hero is left alone.
                for (CharacterStateControl* c : {ally, static_cast<CharacterStateControl*>(hero)})
                    for (E type : {E::Shaken, E::Weaken, E::Blind, E::Cursed})
                        if (!landed && tryGive(c, type)) {
                            landed = true;
                            ally = c;
                        }
                if (!landed) ADD_FAILURE() << "no effect on the mind landed for the use";
                break;
            }
            case Prep::AllyAsleep:
                // There is no fallback to the hero here, so an ally who refuses to sleep makes the
                // use fail.
                give(ally, E::Sleep);  // a sleeping hero could not use the power
                break;
            case Prep::SelfShaken:
                give(hero, E::Shaken);
                break;
            case Prep::FoeBurning:
                give(foe, E::Fire);
                break;
            case Prep::HeartAway:
                LayHeart(hero);
                break;
            case Prep::ZerididTiles:
                Zeridid(hero);
                break;
            case Prep::AllyFallen:
                if (other) {
                    // The fall happens before the first snapshot, so the hero is counted as dead
                    // there and its return can show as Revived. The ten steps let the death play
                    // out before the power is chosen.
                    other->SetHealth(0);
                    other->KillCharacter(KillOptions{});
                    Step(10);
                }
                break;
            default:
                break;
        }
        Step(2);
        // The ally may be the hero itself, or a fallen hero after AllyFallen; Aim checks for life
        // before it takes the character as a target.
        return ally;
    }

    // The foe the use aims at: organic ones first (no race shrugs off their status effects), then the
    // nearest.
    static CharacterStateControl* NearestFoe(PlayerStateControl* hero) {
        CharacterStateControl* best = nullptr;
        // Pairs compare by their first part and then by the second, so race outweighs distance: an
        // organic foe five tiles away has (0, 5) and beats a non-organic one next to the hero with
        // (1, 1). On a tie the foe found first stays.
        auto rank = [hero](CharacterStateControl* c) {
            return std::make_pair(
                c->characterRace == CharacterRace::ORGANIC ? 0 : 1,
                Driver::Distance(c->characterFieldElement.get(), hero->characterFieldElement.get()));
        };
        for (CharacterStateControl* h : Driver::Hostiles(hero))
            if (h->IsAlive() && dynamic_cast<EnemyStateControl*>(h) && h->characterFieldElement &&
                (!best || rank(h) < rank(best)))
                best = h;
        return best;
    }

    // Tiles around a tile that hold a collectible.
    static int OpenNeighbours(FieldElement* at) {
        GameField* board = GameField::instance();
        int open = 0;
        // Looks at the nine positions around and including the tile, leaves out the tile itself
        // and gives 0 to 8. At the board's edge some positions lie outside, so the null check on
        // the element is needed.
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (FieldElement* t =
                        board->GetElement(at->FieldElementCol() + dc, at->FieldElementRow() + dr);
                    t && t != at && t->GetCollectible())
                    ++open;
        return open;
    }

    // A hero hemmed in by the scenery is moved to the free tile with the most open ground around it, so that
    // its lines, squares and neighbours hold tiles to act on.
    static void MoveToOpenGround(PlayerStateControl* hero) {
        GameField* board = GameField::instance();
        FieldElement* at = hero->characterFieldElement.get();
        // Six or more of the eight neighbours are enough and the hero stays; with five or fewer it
        // is moved. This keeps most heroes where the level put them.
        if (!board || !at || OpenNeighbours(at) >= 6) return;
        FieldElement* best = nullptr;
        // The outermost ring is left out, since tiles there cannot have eight neighbours. The
        // strict comparison keeps the first tile found among equals, so the choice is the same for
        // the same board.
        for (int col = 1; col < board->GameFieldCols() - 1; ++col)
            for (int row = 1; row < board->GameFieldRows() - 1; ++row)
                if (FieldElement* t = board->GetElement(col, row);
                    t && t->GetCollectible() && !t->GetCharacterStateControl() && t->pickups.empty() &&
                    (!best || OpenNeighbours(t) > OpenNeighbours(best)))
                    best = t;
        if (best) Place(hero, best);
    }

    static void Place(CharacterStateControl* c, FieldElement* tile) {
        // The tile must not hold another character; the callers check that. Its collectible is
        // taken off the tile before it is destroyed, so that the tile is not left referring to a
        // destroyed object, and the character's old tile is released before the new one takes it.
        // The old tile gets no new collectible here.
        if (Collectible* lying = tile->GetCollectible()) {
            tile->RemoveObject();
            engine::Destroy(lying->gameObject());
        }
        if (c->characterFieldElement) c->characterFieldElement->RemoveObject();
        // The placement is started as a routine on the tile and not waited for. Setting the
        // character's tile right after it lets the following code, such as distances and
        // neighbours, count with the new position at once.
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(c->characterModelRef.get()), true, false));
        c->SetCharacterFieldElement(tile);
    }

    // Moves a character onto a free tile beside the hero, straight beside first; it stays where it is when it
    // is beside already or no tile is free.
    static void MoveBeside(CharacterStateControl* c, PlayerStateControl* hero) {
        FieldElement* at = hero->characterFieldElement.get();
        GameField* board = GameField::instance();
        if (!at || !board || !c->characterFieldElement) return;
        if (Driver::Distance(c->characterFieldElement.get(), at) == 1) return;
        // Column and row offsets, the four straight ones before the diagonals, because line powers
        // are easiest to aim at a straight neighbour. With the foe already at (1, 0), the ally is
        // offered (-1, 0) next.
        const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (const auto& s : steps) {
            FieldElement* tile =
                board->GetElement(at->FieldElementCol() + s[0], at->FieldElementRow() + s[1]);
            // Asking for a collectible rules out more than walls: a tile without one is scenery, a
            // gap or taken, and putting a character there would not be a normal move. If none of
            // the eight fits, the character stays where it is.
            if (!tile || tile->terrain == FieldElement::TerrainType::Wall ||
                tile->GetCharacterStateControl() || !tile->GetCollectible())
                continue;
            Place(c, tile);
            return;
        }
    }

    void LayHeart(PlayerStateControl* hero) {
        GameField* board = GameField::instance();
        // Takes the first suitable tile column by column, inside the border and at least two away
        // from the hero, so that the heart does not lie next to it. With no such tile nothing is
        // laid and the row fails later, since nothing can be pulled.
        for (int col = 1; col < board->GameFieldCols() - 1; ++col)
            for (int row = 1; row < board->GameFieldRows() - 1; ++row)
                if (FieldElement* tile = board->GetElement(col, row);
                    tile && tile->GetCollectible() && tile->pickups.empty() &&
                    Driver::Distance(tile, hero->characterFieldElement.get()) >= 2) {
                    engine::SceneObject* made = engine::Instantiate(
                        engine::TemplateLoader::Load("Prefabs/Pickups/PickupHealthHeart"));
                    if (auto* heart = made ? made->GetComponent<PickupHealthHeart>() : nullptr) {
                        heart->Spawn(tile, 0.0f);
                        // Remembered for two readers: Drive clicks this tile, and Take looks
                        // whether a pickup still lies on it. It is set only when the prefab really
                        // produced a heart.
                        heartTile = tile;
                    }
                    Step(10);
                    return;
                }
    }

    static void MixTiles(PlayerStateControl* hero) {
        // The index (col + 3 * row) % 4 moves on by one from column to column and by three from
        // row to row, so straight neighbours get different kinds and four tiles in a row or column
        // show all four. Column 2, row 1 gives 5 % 4 = 1, Will; column 3, row 1 gives 2, Melee;
        // column 2, row 2 gives 0, Health.
        static constexpr CollectibleType kinds[4] = {CollectibleType::Health, CollectibleType::Will,
                                                     CollectibleType::Melee, CollectibleType::Ranged};
        GameField* board = GameField::instance();
        for (int col = 0; col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (FieldElement* tile = board->GetElement(col, row))
                    if (Collectible* c = tile->GetCollectible();
                        c && tile != hero->characterFieldElement.get())
                        c->Spawn(kinds[(col + 3 * row) % 4], 0);
    }

    static void Zeridid(PlayerStateControl* hero) {
        GameField* board = GameField::instance();
        int made = 0;
        // Turns the first three tiles that are not Zeridid yet into Zeridid, leaving out the
        // hero's own tile. The count is tested in both loops, as stopping the inner one alone
        // would let the next column go on.
        for (int col = 0; col < board->GameFieldCols() && made < 3; ++col)
            for (int row = 0; row < board->GameFieldRows() && made < 3; ++row)
                if (FieldElement* tile = board->GetElement(col, row))
                    if (Collectible* c = tile->GetCollectible(); c && c->type != CollectibleType::Zeridid &&
                                                                 tile != hero->characterFieldElement.get()) {
                        c->Spawn(CollectibleType::Zeridid, 0);
                        ++made;
                    }
    }

    // The power's button opens the power screen; its activate button starts it.
    bool Activate(PlayerStateControl* hero, SpecialPower* power) {
        // The button is found by the power it shows, not by its place on the HUD, so the order of
        // the buttons does not matter. Each way of returning false from this method has recorded a
        // failure first.
        UISpecialPower* button = nullptr;
        for (const auto& b : UITransitionGame::instance()->uiSpecialPowers)
            if (b && b->specialPower() == power) button = b.get();
        if (!button) {
            ADD_FAILURE() << "no power button shows " << power->gameObject()->name;
            return false;
        }
        UITransitionPower* panel = UITransitionPower::instance();
        // Two signs of a start: the hero no longer waits for input, or the charge has dropped
        // below the cost. The second relies on the power having been fully charged before the
        // press, which UseAndCheck sees to.
        auto started = [&] {
            return hero->GetCurrentInputState() !=
                       PlayerStateControl::EvaluateTurnInputState::WaitingForInput ||
                   power->powerCollected() < power->powerCost;
        };
        // A conversation that opens over the power screen takes the press; the player reads it and tries
        // again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            bool offered = false;
            // Without a conversation in the way, the button is clicked on the screen at frames 0
            // and 64, and through its handler at 128, 192, 256 and 320, as long as the panel stays
            // shut. The pause of 64 frames gives the panel time to open, so that a second click
            // does not come while it is still on its way.
            for (int frame = 0; frame < 64 * 6 && !offered; ++frame) {
                if (reader.ReadConversation()) continue;
                // An open panel is not enough: a press on a button that does not react yet would
                // be lost, and the attempt with it.
                offered = panel->isActivated() && panel->activateInteractable();
                // The press goes where the HUD draws the button; when something lies over it (a tip box that
                // a scripted moment left), the button's own click handler takes the press.
                if (!offered && !panel->isActivated() && frame % 64 == 0) {
                    if (frame < 64 * 2)
                        pointer.Click(testing_support::BootIntroDriver::CentreOf(button->gameObject()));
                    else
                        button->ClickedImage();
                }
                if (!offered) Step();
            }
            if (!offered) {
                SpecialPower::ReadyStatusInfo info;
                power->GetReadyStatus(info);
                ADD_FAILURE() << "the power screen never offered to activate " << power->gameObject()->name
                              << " (ready status " << engine::EnumName(info.status) << ")";
                // An open power screen would lie over the board and the buttons for the next use,
                // so it is closed and given time to go before giving up.
                if (panel->isActivated()) panel->Close();
                Step(32);
                return false;
            }
            // If neither sign of a start shows within 128 passes, the outer loop goes back to
            // looking for the panel, opens it again if it has shut, and presses once more, three
            // times at most.
            pointer.Click(testing_support::BootIntroDriver::CentreOf(panel->uiActivateButton->gameObject()));
            // A quick power may start and end between two looks: its payment shows it ran.
            if (ReadUntil(started, 64 * 2)) return true;
        }
        ADD_FAILURE() << power->gameObject()->name << " never started";
        return false;
    }

    // Steps, reading the conversations that open on the way, until `done` or `frames` have passed.
    bool ReadUntil(const std::function<bool()>& done, int frames) {
        // The condition is looked at before each step and once more after the last, so a start
        // that happens in the final step still counts. Reading a conversation uses up a pass as
        // well.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (!reader.ReadConversation()) Step();
        }
        return done();
    }

    // Answers what the power asks for until the hero may act again or its turn has passed on.
    void Drive(PlayerStateControl* hero, SpecialPower* power, CharacterStateControl* ally, bool alongTiles) {
        // Both flags keep a choice from being made twice: aimed for the click on a character,
        // tiled for the click on a tile and its confirmation. The loop comes past the same open
        // dialog many times before it closes.
        bool aimed = false, tiled = false;
        CharacterStateControl* foe = NearestFoe(hero);
        UITransitionSpecialConfirm* confirm = UITransitionSpecialConfirm::instance();
        UITransitionDetonateTilesSelect* colours = UITransitionDetonateTilesSelect::instance();
        // A budget, not an expectation: when a power never finishes, the loop runs out and the
        // comparison of the snapshots reports what is missing. The branches below run from the
        // special kinds to the general ones, and their order matters where two would answer the
        // same dialog.
        for (int frame = 0; frame < 64 * 40; ++frame) {
            if (reader.ReadConversation()) continue;
            if (Driver::WaitingPlayer() || MasterControl::instance()->CurrentCharacter() != hero ||
                MasterControl::instance()->levelEnded())
                break;
            if (auto* line = dynamic_cast<SpecialLinePower*>(power); line && line->waitingForArrowClick) {
                Step(10);
                // Nothing is remembered about the press: if it found no arrow, the power still
                // waits and the next pass tries again. A null foe makes ADirection choose the
                // longest line.
                PressArrow(line, ADirection(line, alongTiles ? nullptr : foe));
                Step();
                continue;
            }
            if (auto* unit = dynamic_cast<SpecialPowerSelectUnit*>(power);
                unit && unit->isPicking() && !aimed) {
                // The target is sought when the picking is open, since the power's own rules and
                // range decide who qualifies. With nobody to aim at the picking is called off, so
                // the hero becomes free again and the missing change shows in the comparison.
                CharacterStateControl* aim = Aim(hero, unit, ally);
                if (!aim) {
                    unit->CancelPicking();
                    continue;
                }
                Step(40);  // the picking listens once its tint and markers are up
                driver.Click(aim->characterFieldElement.get());
                aimed = true;
                Step(20);
                continue;
            }
            // Handled before the general confirmation, which would click a free tile first. Here
            // the click goes to the foe, and the confirm button is pressed only once the power
            // lists at least one target; confirming earlier would have nothing to fire at.
            if (auto* scatter = dynamic_cast<SpecialScatterShot*>(power)) {
                if (!aimed && foe) {
                    Step(40);
                    driver.Click(foe->characterFieldElement.get());
                    aimed = true;
                    Step(20);
                } else if (aimed && confirm && confirm->isActivated() &&
                           !scatter->currentAttackTargets().empty()) {
                    Press(confirm);
                }
                Step();
                continue;
            }
            // Setting tiled here also keeps the general confirmation further down from clicking
            // another tile for this power.
            if (dynamic_cast<SpecialTelekenesis*>(power) && !tiled && heartTile) {
                Step(30);
                driver.Click(heartTile);
                tiled = true;
                continue;
            }
            // The general case for powers that want a tile: click one, let it register, then
            // confirm. Without a free tile the confirmation is still pressed. This happens once
            // per use.
            if (!tiled && confirm && confirm->isActivated()) {
                Step(30);  // the choice listens once its tint is up
                FieldElement* tile = FreeTileAway(hero);
                if (tile) driver.Click(tile);
                Step(10);
                Press(confirm);
                tiled = true;
                continue;
            }
            if (colours && colours->isActivated()) {
                Step(20);
                // The mixed board that Prepare lays for this choice has Will on one tile in four,
                // so the colour picked is there to act on.
                colours->ClickWill();
                continue;
            }
            // The tap is taken up by the step that follows; a machine still waiting afterwards is
            // tapped again on the next pass.
            if (UISlotWheelControl* machine = UISlotWheelControl::instance();
                machine && machine->waitingForTap())
                engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
            Step();
        }
        Step(32);  // hits still in flight land
    }

    // The foe beside the hero for a hostile power; the ally (or the hero) for a friendly one.
    static CharacterStateControl* Aim(PlayerStateControl* hero, SpecialPowerSelectUnit* power,
                                      CharacterStateControl* ally) {
        // Candidates in order of preference. For a power that is not limited to hostiles, ally and
        // hero come first; the nearest foe and the other hostiles follow in either case. The first
        // one that is alive, on the board, valid for the power and in range is taken, so a
        // friendly power falls through to a foe only if its own rules allow that.
        std::vector<CharacterStateControl*> order;
        if (power->target != SpecialPowerSelectUnit::Target::Hostile) order = {ally, hero};
        order.push_back(NearestFoe(hero));
        for (CharacterStateControl* h : Driver::Hostiles(hero)) order.push_back(h);
        for (CharacterStateControl* c : order)
            if (c && c->IsAlive() && c->characterFieldElement && power->IsValidTarget(c) && power->InRange(c))
                return c;
        return nullptr;
    }

    // The confirm button pressed where the HUD draws it.
    void Press(UITransitionSpecialConfirm* confirm) {
        // Without a button nothing is pressed, and the loop in Drive goes on stepping.
        if (!confirm->uiButton) return;
        pointer.Click(testing_support::BootIntroDriver::CentreOf(confirm->uiButton->gameObject()));
        Step(5);
    }

    // A shown direction whose line meets the foe; without a foe, the one whose line holds the most tiles.
    static Dir ADirection(SpecialLinePower* power, CharacterStateControl* foe) {
        Dir best = Dir::Undefined;
        size_t longest = 0;
        // The eight values from 0 to 7 are taken as the directions, and PressArrow uses the same
        // numbers as an index into the arrows, so the enum's order and the arrow array must stay
        // in step.
        for (int i = 0; i < 8; ++i) {
            const Dir dir = static_cast<Dir>(i);
            if (!power->IsDirectionValid(dir)) continue;
            const std::vector<FieldElement*> line = power->LineFromOwner(dir);
            // The first valid direction is taken whatever its length, later ones only if they are
            // longer. Lines of 3, 5 and 5 tiles give the second. When a foe is given, the loop
            // below returns as soon as a line holds its tile, and the longest line is the
            // fallback.
            if (best == Dir::Undefined || line.size() > longest) {
                best = dir;
                longest = line.size();
            }
            for (FieldElement* tile : line)
                if (foe && tile == foe->characterFieldElement.get()) return dir;
        }
        return best;
    }

    static bool PressArrow(SpecialLinePower* power, Dir dir) {
        if (dir == Dir::Undefined) return false;
        // The arrow is hit where the camera shows it: its world position is turned into a screen
        // point and handed to the arrows' own picking, so the test goes through the same choice as
        // a pointer would.
        engine::SceneObject* arrow = power->arrowRef->arrows[static_cast<int>(dir)].get();
        engine::Camera* camera = engine::Camera::main();
        if (!arrow || !camera) return false;
        return power->arrowRef->ChooseArrowAt(camera->WorldToScreenPoint(arrow->transform().position()));
    }

    // A free tile two steps from the hero: near enough to stand in the camera's view.
    static FieldElement* FreeTileAway(PlayerStateControl* hero) {
        GameField* board = GameField::instance();
        // Finds the nearest tile at distance 2 or more that has a collectible and neither pickup
        // nor effect on it. With distances 3, 2 and 2 the second is chosen, as an equal one does
        // not replace it. When nothing free lies at 2, the next distance is taken.
        FieldElement* best = nullptr;
        for (int col = 1; col < board->GameFieldCols() - 1; ++col)
            for (int row = 1; row < board->GameFieldRows() - 1; ++row)
                if (FieldElement* tile = board->GetElement(col, row); tile && tile->GetCollectible() &&
                                                                      tile->pickups.empty() &&
                                                                      tile->fieldElementEffectors.empty()) {
                    const int d = Driver::Distance(tile, hero->characterFieldElement.get());
                    if (d >= 2 && (!best || d < Driver::Distance(best, hero->characterFieldElement.get())))
                        best = tile;
                }
        return best;
    }

    Snapshot Take(PlayerStateControl* hero) const {
        Snapshot s;
        // Characters are read from the turn list. One who has dropped out of it by the second
        // snapshot has no entry there, which Compare takes as zero health.
        for (const auto& ref : MasterControl::instance()->characterTurnList) {
            CharacterStateControl* c = ref.get();
            if (!c) continue;
            // The dead count as zero whatever their health field still says, so a kill shows as
            // Hurt and a return to life as a rise from zero.
            s.health[c] = c->IsAlive() ? c->currHealth : 0;
            s.actions[c] = c->numActionsAllowedPerTurn;
            s.score[c] = c->attackScore();
            s.tile[c] = c->characterFieldElement.get();
            s.hostile[c] = hero->IsHostile(c);
            s.againstHero[c] = c->IsHostile(hero);
            // The list of types is checked against HasEffect, so a type that is listed but no
            // longer in force is not counted.
            if (c->persistentStateControl)
                for (E type : c->persistentStateControl->persistentEffectTypes)
                    if (c->persistentStateControl->HasEffect(type)) s.effects[c].insert(type);
            if (dynamic_cast<PlayerStateControl*>(c) && c->IsAlive()) ++s.livingHeroes;
            // Charges are taken from the living only, so the powers of a character who falls or
            // returns during the use are not compared.
            if (c->IsAlive())
                for (const auto& p : c->specialPowers())
                    if (p) s.charge[p.get()] = p->powerCollected();
        }
        GameField* board = GameField::instance();
        for (int col = 0; col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (FieldElement* tile = board->GetElement(col, row)) {
                    Collectible* c = tile->GetCollectible();
                    // An inactive collectible is treated like none at all, so a tile whose piece
                    // has been taken off the screen counts as changed.
                    s.colour[tile] =
                        c && c->gameObject()->activeInHierarchy() ? static_cast<int>(c->type) : -1;
                    // Only the total over the board is kept, and the same goes for the characters
                    // below. Compare needs to know whether there are more than before, not which
                    // ones they are.
                    s.effectors += tile->fieldElementEffectors.size();
                    if (tile->GetCharacterStateControl()) ++s.characters;
                }
        // False both when no heart was ever laid and when it is gone; Pulled therefore asks for
        // true in the first snapshot and false in the second.
        s.heartLies = heartTile && !heartTile->pickups.empty();
        return s;
    }

    static unsigned Compare(const Snapshot& a, const Snapshot& b, SpecialPower* power) {
        unsigned seen = power->IsActive() ? Armed : 0;
        // Goes through the characters of the first snapshot, with the side each was on then. A foe
        // who changes sides during the use is still judged as a hostile, and newcomers are seen
        // only through the character count.
        for (const auto& [c, was] : a.health) {
            const bool hostile = a.hostile.at(c);
            auto now = b.health.find(c);
            const int health = now == b.health.end() ? 0 : now->second;
            if (hostile && health < was) seen |= Hurt;
            if (!hostile && health > was) seen |= Healed;
            // The character must be in both snapshots: a foe who was killed and dropped from the
            // list is Hurt, not Turned.
            if (hostile && a.againstHero.at(c) && b.againstHero.count(c) && !b.againstHero.at(c))
                seen |= Turned;
            // Counts for either side, so a foe pushed away satisfies the row as well as a hero who
            // teleports.
            if (b.tile.count(c) && b.tile.at(c) != a.tile.at(c)) seen |= Moved;
            if (b.actions.count(c) && b.actions.at(c) > a.actions.at(c) && !hostile) seen |= Actions;
            if (b.score.count(c) && b.score.at(c) > a.score.at(c) && !hostile) seen |= Score;
            // A character without effects has no entry in the map; the empty set stands in for it,
            // so that a first effect shows as new and a last one as gone.
            const std::set<E> before = a.effects.count(c) ? a.effects.at(c) : std::set<E>{};
            const std::set<E> after = b.effects.count(c) ? b.effects.at(c) : std::set<E>{};
            for (E e : after)
                if (!before.count(e)) seen |= hostile ? FoeEffect : OwnEffect;
            // An effect that ends on a hostile is no cleansing, so it is left out. If Poison gives
            // way to Shaken on a hero, both Cleansed and OwnEffect are set.
            for (E e : before)
                if (!after.count(e) && !hostile) seen |= Cleansed;
        }
        // The power used is left out, as its own charge goes up and down with being made ready and
        // paid for. Any other power whose charge has risen counts.
        for (const auto& [p, was] : a.charge)
            if (p != power && b.charge.count(p) && b.charge.at(p) > was) seen |= Score;
        for (const auto& [tile, was] : a.colour)
            if (b.colour.count(tile) && b.colour.at(tile) != was) seen |= Tiles;
        // The totals are compared, so one effect that ends while another is placed gives no
        // change. The same holds for the characters below.
        if (b.effectors > a.effectors) seen |= Placed;
        if (b.characters > a.characters) seen |= Spawned;
        if (a.heartLies && !b.heartLies) seen |= Pulled;
        // A revived hero usually sets Healed too, as its health rises from zero; the separate
        // count of the living tells the two apart.
        if (b.livingHeroes > a.livingHeroes) seen |= Revived;
        return seen;
    }

    // All three move the world through the fixture's own Step, so waiting inside a driver and
    // waiting in the test advance the same game.
    Driver reader{[this] { Step(); }};
    Driver driver{[this] { Step(); }};
    testing_support::BootIntroDriver pointer{[this] { Step(); }};
    // Null until a use asks for a heart; Drive and Take both check for that.
    FieldElement* heartTile = nullptr;
};

using P = PlayerType;

// The market (chapter two): Rose and Wolf.
TEST_F(CampaignPowersPlaythroughTest, RoseAndWolfUseEveryPowerTheyCanBuyInTheMarket) {
    // Each row names the hero, the prefab under Prefabs/SpecialPower, the changes that must be
    // seen and, where the default will not do, the preparation. SpecialIronShirt asks for Armed |
    // Cleansed after SelfPoisoned: the poison is in the first snapshot, gone in the second, and
    // the power has to be active as well. Rows of the same school are used in the order written
    // here.
    PlayAll("Market01", {
                            // Rose
                            {P::Rose, "SpecialHeal", Healed},
                            {P::Rose, "SpecialFireBlade", Armed},
                            {P::Rose, "SpecialCoreStrike", Armed},
                            {P::Rose, "SpecialVitalStrike", Armed},
                            {P::Rose, "SpecialNerveStrike", Armed},
                            {P::Rose, "SpecialBladeFocus", Armed},
                            {P::Rose, "SpecialVenomBlade", Armed},
                            {P::Rose, "SpecialExecution", Armed},
                            {P::Rose, "SpecialWaveBlade", Hurt},
                            {P::Rose, "SpecialDanceOfDeath", Hurt},
                            {P::Rose, "SpecialWaveBladeOmega", Hurt},
                            {P::Rose, "SpecialShockDart", Hurt},
                            {P::Rose, "SpecialExplosiveDart", Hurt},
                            {P::Rose, "SpecialSatelliteStrike", Hurt},
                            {P::Rose, "SpecialBladeStorm", Hurt},
                            {P::Rose, "SpecialFlechetteShot", Hurt | FoeEffect},
                            {P::Rose, "SpecialGrenadeDart", FoeEffect},
                            {P::Rose, "SpecialTranquiliserDart", Armed},
                            {P::Rose, "SpecialDeadlyAim", Armed},
                            {P::Rose, "SpecialAccuracyBoost", OwnEffect},
                            {P::Rose, "SpecialDodgeABullet", Armed},
                            {P::Rose, "SpecialHealMyself", Healed},
                            {P::Rose, "SpecialToxinGrenade", FoeEffect},
                            {P::Rose, "SpecialBurningSoul", Armed},
                            {P::Rose, "SpecialIronShirt", Armed | Cleansed, Prep::SelfPoisoned},
                            {P::Rose, "SpecialEnergyChain", Hurt},
                            {P::Rose, "SpecialLevitate", Hurt},
                            {P::Rose, "SpecialOverload", Hurt},
                            {P::Rose, "SpecialRepulsion", Hurt},
                            {P::Rose, "SpecialStunGrenade", FoeEffect},
                            {P::Rose, "SpecialRampage", Armed},
                            {P::Rose, "SpecialDodge", OwnEffect},
                            {P::Rose, "SpecialBlindingFlash", FoeEffect},
                            {P::Rose, "SpecialMindStorm", Hurt},
                            {P::Rose, "SpecialBladesOfJustice", Hurt},
                            // Wolf
                            {P::Wolf, "SpecialHeal", Healed},
                            {P::Wolf, "SpecialFireBomb", FoeEffect},
                            {P::Wolf, "SpecialPathOfWar", Tiles},
                            {P::Wolf, "SpecialAssaultPath", Tiles},
                            {P::Wolf, "SpecialStrengthRush", Tiles},
                            {P::Wolf, "SpecialPointBlankShot", Armed},
                            {P::Wolf, "SpecialIronDart", Hurt},
                            {P::Wolf, "SpecialShockDart", Hurt},
                            {P::Wolf, "SpecialPoisonDart", FoeEffect},
                            {P::Wolf, "SpecialExplosiveDart", Hurt},
                            {P::Wolf, "SpecialEMPRound", Hurt},
                            {P::Wolf, "SpecialFlashGrenade", FoeEffect},
                            {P::Wolf, "SpecialLuckyShot", Hurt},
                            {P::Wolf, "SpecialRPG", Hurt},
                            {P::Wolf, "SpecialRicochet", Hurt},
                            {P::Wolf, "SpecialHealAll", Healed},
                            {P::Wolf, "SpecialRegenPulse", Healed},
                            {P::Wolf, "SpecialRevive", Revived, Prep::AllyFallen},
                            {P::Wolf, "SpecialBallisticShield", Armed},
                            {P::Wolf, "SpecialRally", Cleansed, Prep::SelfShaken},
                            {P::Wolf, "SpecialReflectShot", Armed},
                            {P::Wolf, "SpecialReflect", OwnEffect},
                            {P::Wolf, "SpecialReflect2", OwnEffect},
                            {P::Wolf, "SpecialImposeOrder", Tiles},
                            {P::Wolf, "SpecialImposeNeutrality", Tiles},
                            {P::Wolf, "SpecialDetonateTiles", Hurt, Prep::MixedTiles},
                            {P::Wolf, "SpecialTelekenesis", Pulled, Prep::HeartAway},
                            {P::Wolf, "SpecialWillRush", Tiles},
                            {P::Wolf, "SpecialOrbitalStrike", Hurt},
                        });
}

// The laboratory (chapter two): Seven and Doc.
TEST_F(CampaignPowersPlaythroughTest, SevenAndDocUseEveryPowerTheyCanBuyInTheLaboratory) {
    // The preparations matter most in this table, since many of these powers lift something that
    // must be there first. SpecialAwaken expects Cleansed | Actions: the ally is put to sleep
    // before the first snapshot, and afterwards the sleep has to be gone and a hero's actions per
    // turn higher. For SpecialDetoxGrid the board is not mixed and three Zeridid tiles are laid
    // instead.
    PlayAll("Lab01", {
                         // Doc
                         {P::Doc, "SpecialStickyBomb", FoeEffect},
                         {P::Doc, "SpecialExplosiveTouch", FoeEffect},
                         {P::Doc, "SpecialFistfulOfDirt", FoeEffect},
                         {P::Doc, "SpecialMeleeFocus", Cleansed | OwnEffect, Prep::AllyWeak},
                         {P::Doc, "SpecialCriticalFocus", Armed},
                         {P::Doc, "SpecialKnifeHand", Armed},
                         {P::Doc, "SpecialGroundPunch", Hurt},
                         {P::Doc, "SpecialAbsorbEnergy", Armed},
                         {P::Doc, "SpecialShockStrike", Armed},
                         {P::Doc, "SpecialBleedAttack", Armed},
                         {P::Doc, "SpecialTransferEnergy", Score},
                         {P::Doc, "SpecialCannonFist", Hurt},
                         {P::Doc, "SpecialStunningBlow", Hurt},
                         {P::Doc, "SpecialBlazingFist", Hurt},
                         {P::Doc, "SpecialSeismicBlast", Hurt},
                         {P::Doc, "SpecialScatterShot", Hurt},
                         {P::Doc, "SpecialSonicBarrage", Hurt},
                         {P::Doc, "SpecialBulletCatch", Armed},
                         {P::Doc, "SpecialHeatSeeker", Hurt, Prep::FoeBurning},
                         {P::Doc, "SpecialAgilityRush", Tiles},
                         {P::Doc, "SpecialFullHeal", Healed},
                         {P::Doc, "SpecialRegen", OwnEffect},
                         {P::Doc, "SpecialSedate", FoeEffect},
                         {P::Doc, "SpecialDetox", Cleansed, Prep::AllyPoisoned},
                         {P::Doc, "SpecialStabilise", Healed},
                         {P::Doc, "SpecialExtinguish", Healed},
                         {P::Doc, "SpecialStrengthOfBody", Cleansed, Prep::AllyPoisoned},
                         {P::Doc, "SpecialHealingAmplifier", Armed},
                         {P::Doc, "SpecialPathOfPeace", Tiles},
                         {P::Doc, "SpecialVitalityRush", Tiles},
                         {P::Doc, "SpecialHaste", Actions},
                         {P::Doc, "SpecialCombust", Hurt},
                         {P::Doc, "SpecialDispel", Cleansed, Prep::AllyPoisoned},
                         {P::Doc, "SpecialAwaken", Cleansed | Actions, Prep::AllyAsleep},
                         {P::Doc, "SpecialStrengthOfMind", Cleansed, Prep::AllyMindAffected},
                         {P::Doc, "SpecialTacticalScramble", Tiles},
                         {P::Doc, "SpecialClearMind", Cleansed, Prep::AllyTerrified},
                         {P::Doc, "SpecialClearVision", Cleansed, Prep::AllyBlind},
                         {P::Doc, "SpecialPathOfThought", Tiles},
                         {P::Doc, "SpecialPsychicWard", Spawned},
                         {P::Doc, "SpecialSurge", Score},
                         // Seven
                         {P::Seven, "SpecialSevenFoldStrike", Hurt},
                         {P::Seven, "SpecialKnockbackPunch", Hurt},
                         {P::Seven, "SpecialShakedown", Hurt},
                         {P::Seven, "SpecialBloodLust", Armed},
                         {P::Seven, "SpecialBloodFrenzy", Armed},
                         {P::Seven, "SpecialMeleeDodge", Armed},
                         {P::Seven, "SpecialStrengthBoost", OwnEffect},
                         {P::Seven, "SpecialShockPath", Armed},
                         {P::Seven, "SpecialPiercingGaze", Hurt},
                         {P::Seven, "SpecialMagicBullet", Hurt},
                         {P::Seven, "SpecialPiercingShot", Hurt},
                         {P::Seven, "SpecialPointBlankShotTargeted", Hurt},
                         {P::Seven, "SpecialRicochetSuper", Hurt},
                         {P::Seven, "SpecialOverwatch", Armed},
                         {P::Seven, "SpecialPathOfAction", Tiles},
                         {P::Seven, "SpecialTransfusion", Healed},
                         {P::Seven, "SpecialDetoxPulse", Cleansed, Prep::AllyPoisoned},
                         {P::Seven, "SpecialDetoxGrid", Tiles, Prep::ZerididTiles},
                         {P::Seven, "SpecialDismiss", Moved},
                         {P::Seven, "SpecialSuicidePact", Hurt},
                         {P::Seven, "SpecialDomination", Turned},
                         {P::Seven, "SpecialTerrorise", FoeEffect},
                         {P::Seven, "SpecialPowerDeathTouch", FoeEffect},
                         {P::Seven, "SpecialTouchOfFear", FoeEffect},
                         {P::Seven, "SpecialTouchOfDarkness", FoeEffect},
                         {P::Seven, "SpecialLeech", Hurt},
                         {P::Seven, "SpecialTeleport", Moved},
                         {P::Seven, "SpecialVoidRift", Placed},
                         {P::Seven, "SpecialWormHole", Hurt},
                     });
}

}  // namespace
