// Every status effect kind in a whole headless level: the scene "Puzzle", the heroes' and the zozezis' own
// templates, the real turn loop and a seeded random source. A scripted set-up puts each kind on its carrier
// through the holder, the way weapons, powers and enemies will; the heroes play by pointer input and the
// end-turn key; the rounds then play out, and each kind does what it says, to the number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Weapon.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "items/PickupControl.h"
#include "items/PickupEvilGem.h"
#include "items/PickupJusticeCoin.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"

using namespace game;
using Type = PersistentEffectType;

namespace {

constexpr const char* kRose = "Prefabs/PlayerControl/RosePlayerControl";
constexpr const char* kWolf = "Prefabs/PlayerControl/WolfPlayerControl";
constexpr const char* kZozezi = "Prefabs/EnemyControl/EnemyZozeziControl";
// The level completes after this many rounds, and the tallies at the end lean on it: four burns on
// the Burning zozezi, four bleeds on the Bleeding one, three later turns of Rose's. Change it and
// those lists change too.
constexpr int kRounds = 4;

// Where each carrier stands; the heroes first, so they open the first round.
struct Spot {
    const char* name;
    const char* templatePath;
    int col, row;
};
// The order matters as well as the tiles, because the test pairs entry i with place i of the turn
// list. So do the distances: Bomber and Neighbour, Volatile and Gobbler, and Fuse and Witness
// stand side by side so that one's blast reaches the other, and Sleeper stands next to Rose for
// her strike.
const Spot kCast[] = {
    {"Rose", kRose, 0, 2},        {"Wolf", kWolf, 0, 4},         {"Sleeper", kZozezi, 1, 2},
    {"Poisoned", kZozezi, 3, 0},  {"Burning", kZozezi, 5, 0},    {"Bleeding", kZozezi, 7, 0},
    {"Mending", kZozezi, 9, 0},   {"Stunned", kZozezi, 11, 0},   {"Dazed", kZozezi, 11, 2},
    {"Drained", kZozezi, 3, 2},   {"Frightened", kZozezi, 1, 0}, {"Bomber", kZozezi, 6, 3},
    {"Neighbour", kZozezi, 7, 3}, {"Volatile", kZozezi, 9, 3},   {"Gobbler", kZozezi, 10, 3},
    {"Fuse", kZozezi, 9, 5},      {"Witness", kZozezi, 10, 5},   {"Doomed", kZozezi, 1, 5},
    {"Saved", kZozezi, 4, 5},     {"Mirror", kZozezi, 6, 5},     {"Blinded", kZozezi, 3, 4},
    {"Machine", kZozezi, 11, 4},  {"Zeridid", kZozezi, 7, 5},    {"Shaky", kZozezi, 5, 2},
};

// Six rows of twelve open tiles, so columns run from 0 to 11 and rows from 0 to 5; every spot in
// kCast has to fit inside that.
std::string Board() {
    std::string row = "............\n";
    std::string text;
    for (int i = 0; i < 6; ++i) text += row;
    return text;
}

// Keeps the record that the final checks read. The test fills `cast` once the turn list exists;
// damage listeners then fill `effectHits`, and stepping through StepWatching fills `texts`. The
// pointers in `cast` are borrowed from the turn list, not owned.
class EffectKindsPlaythroughTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        // The checks compare shown texts such as "Woken" letter for letter, so the language has to
        // be fixed; the fixed seed below makes the random draws repeat from run to run.
        engine::Localization::SetLanguage("English");
        engine::Random::Seed(2718);
    }
    void TearDown() override {
        worldPtr.reset();
        // Dropped by hand, since as a member the harness would otherwise outlive the base TearDown
        // and go only with the fixture object.
        harness.reset();
        WorldFixture::TearDown();
    }

    // `at` throws on a name that is not in the cast, where `[]` would quietly add a null entry. It
    // also means the helpers built on it work only after the cast has been filled.
    CharacterStateControl* C(const std::string& name) { return cast.at(name); }
    PlayerStateControl* Rose() { return dynamic_cast<PlayerStateControl*>(cast.at("Rose")); }
    PersistentStateControl* H(const std::string& name) { return C(name)->persistentStateControl.get(); }
    bool Apply(const std::string& name, Type type, int duration,
               std::shared_ptr<PersistentTargetedEffectData> data = nullptr) {
        // The result says whether the holder took the effect, which is why each call in the set-up
        // is asserted. With no `data` given, the holder receives a null pointer and the kind has
        // to manage without one.
        return H(name)->AddEffectToCharacter(type, duration, std::move(data), true);
    }
    bool Saw(const std::string& name, const std::string& text) const {
        auto it = texts.find(name);
        if (it == texts.end()) return false;
        // The whole text has to match, line breaks included; a part of it does not count.
        return std::find(it->second.begin(), it->second.end(), text) != it->second.end();
    }
    int CountSeen(const std::string& name, const std::string& text) const {
        auto it = texts.find(name);
        return it == texts.end() ? 0
                                 : static_cast<int>(std::count(it->second.begin(), it->second.end(), text));
    }
    // Every amount a kind of effect dealt to the character, in order.
    std::vector<int> Dealt(const std::string& name, Type type) const {
        std::vector<int> out;
        auto it = effectHits.find(name);
        if (it == effectHits.end()) return out;
        // Hits of other kinds are skipped but the order is kept, so a comparison with a list
        // checks the number of hits, their sizes and their sequence at once. A character that was
        // not hit gives an empty list.
        for (const auto& [t, amount] : it->second)
            if (t == type) out.push_back(amount);
        return out;
    }

    // The floating texts each avatar shows, as they come up.
    void WatchTexts() {
        for (const auto& [name, c] : cast) {
            auto* avatar = dynamic_cast<Character*>(c->characterModelRef.get());
            UICharacterInfoText* info = avatar ? avatar->uiCharacterInfoText.get() : nullptr;
            if (!info) continue;
            const std::string& now = info->shownText();
            // A text counts when it comes up, not for every frame it stays: "Stun", "Stun", "",
            // "Stun" over four frames is recorded twice. The same text shown again with no blank
            // or other text between them counts once.
            if (!now.empty() && now != lastShown[name]) texts[name].push_back(now);
            lastShown[name] = now;
        }
    }
    // Looks after every single frame, because a text that came and went between two looks would be
    // missed. Once the cast is known, all stepping in the test goes through here.
    void StepWatching(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            WatchTexts();
        }
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::map<std::string, CharacterStateControl*> cast;
    std::map<std::string, std::vector<std::string>> texts;
    std::map<std::string, std::string> lastShown;
    std::map<std::string, std::vector<std::pair<Type, int>>> effectHits;
};

TEST_F(EffectKindsPlaythroughTest, EveryKindPutOnThroughTheHolderPlaysOutOverFourRounds) {
    SaveControl::instance()->SetDifficulty(SaveControl::Difficulty::Easy);
    std::vector<testing_support::Placement> placements;
    for (const Spot& s : kCast) placements.push_back({s.templatePath, s.col, s.row});
    MasterControl* master = harness->LoadPuzzle(Board(), placements);
    ASSERT_TRUE(master);
    master->uiTransitionGameBegins->displaySeconds = 0;
    harness->objective->completeAfterRounds = kRounds;
    auto* pickups = harness->level->gameObject()->AddComponent<PickupControl>();
    // With chance drops off, the gems and coins counted at the end can be put down to what the
    // Gobbler swallowed.
    pickups->chanceSpawnPickups = 0.0f;
    // The loot stays where it lands until the end of the level, so that it can be counted then.
    engine::TemplateBuilder gem("PickupEvilGem");
    auto* gemKind = gem.root()->AddComponent<PickupEvilGem>();
    gemKind->pickupType = PickupType::EvilGem;
    gemKind->autoDestruct = false;
    // The template has to be registered under the same path that the pickup control is given next.
    gem.Register("Prefabs/Test/PickupEvilGem");
    pickups->evilGemResource = "Prefabs/Test/PickupEvilGem";
    engine::TemplateBuilder coin("PickupJusticeCoin");
    auto* coinKind = coin.root()->AddComponent<PickupJusticeCoin>();
    coinKind->pickupType = PickupType::JusticeCoin;
    coinKind->autoDestruct = false;
    coin.Register("Prefabs/Test/PickupJusticeCoin");
    pickups->justiceCoinResource = "Prefabs/Test/PickupJusticeCoin";
    engine::Camera::allCameras().front()->gameObject()->tag = "MainCamera";

    // The set-up waits for a hero's turn, since the turn list it reads must be complete by then.
    // The limit of 3840 frames turns a stuck level into a failure instead of a hang.
    ASSERT_TRUE(
        StepUntil([] { return testing_support::LevelZeroDriver::WaitingPlayer() != nullptr; }, 64 * 60))
        << "no hero ever waited for input";
    // Guards the pairing by index below: with one character more or fewer, names would land on the
    // wrong carriers.
    ASSERT_EQ(master->characterTurnList.size(), std::size(kCast));
    for (size_t i = 0; i < std::size(kCast); ++i) {
        CharacterStateControl* c = master->characterTurnList[i].get();
        c->gameObject()->name = kCast[i].name;
        cast[kCast[i].name] = c;
        // Only hits whose source is a persistent effect are kept. Weapon blows and the hits sent
        // with a null source fail the cast, so they stay out of the numbers in `effectHits`. The
        // name is copied into the listener.
        c->receiveDamageEvents.Add([this, name = std::string(kCast[i].name)](
                                       CharacterStateControl*, engine::Component* source, int d) {
            if (auto* effect = dynamic_cast<PersistentTargetedEffect*>(source))
                effectHits[name].emplace_back(effect->effectType, d);
        });
        // The heroes fail this cast and keep their actions. One race for all the zozezis gives a
        // common start; the Machine alone is switched to another before its Virus goes on.
        if (auto* enemy = dynamic_cast<EnemyStateControl*>(c)) {
            // The set-up is about the effects: the zozezis hold still unless an effect says otherwise.
            enemy->numActionsAllowedPerTurn = 0;
            enemy->characterRace = CharacterRace::ORGANIC;
        }
    }

    // Collectibles on every free tile, where the swallowed loot can land.
    GameField* board = GameField::instance();
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row) {
            FieldElement* tile = board->GetElement(col, row);
            if (!tile || tile->GetObject()) continue;
            auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
            // Neighbouring tiles differ by one in `col + row`, so no two collectibles side by side
            // share a type: (2, 1) gives 3, (3, 1) gives 0. The board therefore starts without a
            // ready-made match in any row or column.
            c->type = static_cast<CollectibleType>((col + row) % 4);
            tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
        }

    // ---- The scripted set-up, during Rose's first turn. ----
    Rose()->maxHealth = Rose()->currHealth = 45;
    ASSERT_TRUE(Apply("Rose", Type::Bleed, 4));
    ASSERT_TRUE(Apply("Rose", Type::AutoCrit, 5));
    ASSERT_TRUE(Apply("Rose", Type::Strengthened, 2));
    ASSERT_TRUE(Apply("Rose", Type::Strengthened, 3));
    ASSERT_TRUE(Apply("Rose", Type::Weaken, 2));
    // Two Strengthened entries and one Weaken are in force together here, and the net factor still
    // lies below 1, so Rose hits for less than normal.
    EXPECT_FLOAT_EQ(H("Rose")->GetAttackDamageModifier(), 0.625f);
    ASSERT_TRUE(Apply("Wolf", Type::Invulnerable, 1));
    ASSERT_TRUE(Apply("Wolf", Type::Focus, 2));
    EXPECT_FLOAT_EQ(H("Wolf")->GetExtraCriticalChance(), 0.25f);
    // Enough health for the Sleeper to live through Rose's certain critical hit, so that it can be
    // seen to wake.
    C("Sleeper")->maxHealth = C("Sleeper")->currHealth = 200;
    ASSERT_TRUE(Apply("Sleeper", Type::Sleep, 3));
    C("Poisoned")->maxHealth = C("Poisoned")->currHealth = 20;
    // The first application's strength must hold against the weaker second one. With 20 health,
    // ticks of 7 leave 13, then 6, and the third kills; if the 2 took over, the Poisoned would
    // outlive it.
    ASSERT_TRUE(Apply("Poisoned", Type::Poison, 3, std::make_shared<PoisonEffectData>(7)));
    ASSERT_TRUE(Apply("Poisoned", Type::Poison, 2, std::make_shared<PoisonEffectData>(2)));
    // The halved scalar is there to show that fire ignores it: each burn must still deal 3. The
    // duration of 1 likewise must not stop it from burning in all four rounds.
    C("Burning")->damageDifficultyScalar = 0.5f;
    ASSERT_TRUE(Apply("Burning", Type::Fire, 1));
    C("Bleeding")->maxHealth = C("Bleeding")->currHealth = 45;
    ASSERT_TRUE(Apply("Bleeding", Type::Bleed, 4));
    // Starting at 5 leaves room for two full heals of 7, to 12 and then 19; neither comes near the
    // maximum of 30, so no heal is cut short.
    C("Mending")->maxHealth = 30;
    C("Mending")->maxHealthBonus = 7;
    C("Mending")->currHealth = 5;
    ASSERT_TRUE(Apply("Mending", Type::Regen, 4));
    ASSERT_TRUE(Apply("Stunned", Type::Stun, 1));
    ASSERT_TRUE(Apply("Dazed", Type::Stun, 1));
    ASSERT_TRUE(Apply("Dazed", Type::Stun, 2));
    // The set-up left every zozezi with no actions, so this one first needs an action for the
    // drain to take. The count drops to 0 as soon as the effect goes on, not at the next turn.
    C("Drained")->numActionsAllowedPerTurn = 1;
    ASSERT_TRUE(Apply("Drained", Type::Action_Drained, 1));
    EXPECT_EQ(C("Drained")->numActionsAllowedPerTurn, 0);
    ASSERT_TRUE(Apply("Frightened", Type::Terror, 2));
    // Health enough to outlast the blasts, the largest of which is 40.
    for (const char* big : {"Bomber", "Neighbour", "Witness"}) C(big)->maxHealth = C(big)->currHealth = 100;
    ASSERT_TRUE(Apply("Bomber", Type::TimeBomb, 2, std::make_shared<TimeBombEffectData>(40)));
    // No data and a duration of -1: the bomb must still go off, once, with 25 for its carrier. The
    // Witness beside it takes half of that, rounded down to 12.
    ASSERT_TRUE(Apply("Fuse", Type::TimeBomb, -1));
    C("Volatile")->maxHealth = C("Volatile")->currHealth = 40;
    ASSERT_TRUE(Apply("Volatile", Type::Explode, 2, std::make_shared<ExplodeEffectData>(12)));
    // Below the 12 of the Volatile's explosion next to it, so that the blast kills the Gobbler and
    // brings out its loot.
    C("Gobbler")->currHealth = 10;
    for (GemColour colour : {GemColour::Red, GemColour::Blue}) {
        PickupEvilGem* swallowed = pickups->CreateEvilGem(GemSize::Crystal, colour);
        ASSERT_TRUE(swallowed);
        swallowed->PickedUp(C("Gobbler"));
    }
    C("Gobbler")->JusticeCoinCollected();
    C("Gobbler")->JusticeCoinCollected();
    ASSERT_TRUE(Apply("Doomed", Type::Cursed, 1));
    ASSERT_TRUE(Apply("Saved", Type::Cursed, 1));
    ASSERT_TRUE(Apply("Saved", Type::Invulnerable, 3));
    ASSERT_TRUE(Apply("Mirror", Type::Reflect, -1));
    ASSERT_TRUE(Apply("Blinded", Type::Blind, 2));
    C("Machine")->characterRace = CharacterRace::CYBER;
    ASSERT_TRUE(Apply("Machine", Type::Virus, 3));
    ASSERT_TRUE(Apply("Zeridid", Type::ZerididPoison, 3));
    ASSERT_TRUE(Apply("Shaky", Type::Shaken, 2));
    // Gobbled_Justice and Gobbled_Gem are not applied by name above; they have to come from the
    // gems and coins the Gobbler took. The check below is an EXPECT, so one run reports every kind
    // that is absent.
    for (Type type :
         {Type::Stun,        Type::Sleep,          Type::Terror,       Type::Blind,   Type::Bleed,
          Type::Poison,      Type::Fire,           Type::Cursed,       Type::Virus,   Type::TimeBomb,
          Type::Weaken,      Type::Shaken,         Type::Strengthened, Type::Focus,   Type::Explode,
          Type::Regen,       Type::AutoCrit,       Type::Invulnerable, Type::Reflect, Type::Gobbled_Justice,
          Type::Gobbled_Gem, Type::Action_Drained, Type::ZerididPoison}) {
        bool somewhere = false;
        for (const auto& [name, c] : cast)
            somewhere = somewhere || c->persistentStateControl->HasEffect(type);
        EXPECT_TRUE(somewhere) << "every kind is in play: " << engine::EnumName(type);
    }

    // Hits on the shielded: two are cancelled now; the mirror turns a blow back on its striker and takes
    // none of the blow's poison.
    for (int i = 0; i < 2; ++i) C("Wolf")->StartRoutine(C("Wolf")->ReceiveDamage(nullptr, {}, 5));
    const int roseBefore = Rose()->currHealth;
    DamageOptions blow;
    blow.optionalEffects.emplace_back(Type::Poison, 3, false, 0.0f);
    // The blow carries Rose's weapon as its source, which gives the mirror a striker to turn it
    // back on. The two hits on Wolf have no source at all.
    C("Mirror")->StartRoutine(C("Mirror")->ReceiveDamage(Rose()->weapon.get(), {}, 6, std::move(blow)));
    StepWatching(48);
    EXPECT_EQ(C("Wolf")->currHealth, C("Wolf")->maxHealth);
    EXPECT_EQ(C("Mirror")->currHealth, C("Mirror")->maxHealth);
    EXPECT_LT(Rose()->currHealth, roseBefore) << "the blow came back";
    EXPECT_FALSE(H("Mirror")->HasEffect(Type::Poison));
    EXPECT_FALSE(H("Mirror")->HasEffect(Type::Reflect)) << "an endless reflect is spent by one blow";

    // ---- The rounds, the heroes played by pointer and key. ----
    bool roseAttacked = false, critical = false, wolfHitAfterShield = false;
    C("Sleeper")->damageResolvedEvents.Add(
        [&](CharacterStateControl*, const DamageOutcome& o) { critical = critical || o.critical; });
    std::vector<int> mendingHealth;
    // Added after the set-up has written the health directly, so the first value recorded is that
    // of the first heal.
    C("Mending")->healthChangedEvents.Add(
        [&](CharacterStateControl* c) { mendingHealth.push_back(c->currHealth); });
    const int wolfFull = C("Wolf")->currHealth;
    int drainedAfter = -1;
    std::vector<bool> roseStrengthened;  // at the start of each of her later turns
    // Starts at the current round, so the turn Rose is already in is not recorded; after that, the
    // comparison in the listener takes one entry for each round even if her turn start is
    // announced twice.
    int roseRound = master->roundCount;
    master->turnStartedEvents.Add([&](CharacterStateControl* who) {
        if (who == Rose() && master->roundCount != roseRound) {
            roseRound = master->roundCount;
            roseStrengthened.push_back(H("Rose")->HasEffect(Type::Strengthened));
        }
        // The value -1 means not yet seen and lets this run once. The count is read before it is
        // zeroed, or the check at the end would find 0 in place of the action given back.
        if (who == C("Drained") && drainedAfter < 0 && !H("Drained")->HasEffect(Type::Action_Drained)) {
            drainedAfter = C("Drained")->numActionsAllowedPerTurn;
            // Given back, the action is not used: the zozezi keeps out of the others' numbers.
            C("Drained")->numActionsAllowedPerTurn = C("Drained")->numActionsRemainThisTurn = 0;
        }
    });
    // The driver steps through StepWatching too, so texts that come up during its clicks and
    // conversations are recorded.
    testing_support::LevelZeroDriver driver([this] { StepWatching(); });
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        // The level's conversations between rounds are read on.
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            StepWatching();
            continue;
        }
        if (player == Rose() && !roseAttacked) {
            roseAttacked = true;
            // A click on the Sleeper's tile orders the attack. The turn is not ended in this pass:
            // when Rose is waiting again, the flag is set and the loop goes on to the end-turn
            // key.
            driver.Click(C("Sleeper")->characterFieldElement.get());
            StepWatching(64 * 2);
            continue;
        }
        if (player == C("Wolf") && !wolfHitAfterShield) {
            // The one-turn shield ends as Wolf's turn begins, once its end has played.
            if (H("Wolf")->HasEffect(Type::Invulnerable)) {
                StepWatching();
                continue;
            }
            wolfHitAfterShield = true;
            DamageOptions plain;
            // Without this, Easy could change the size of the hit, and the check for exactly 5
            // lost would not hold.
            plain.ignoreDifficultyAdjustment = true;
            player->StartRoutine(player->ReceiveDamage(nullptr, {}, 5, std::move(plain)));
        }
        engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        // Gives the key press a few frames to take effect before the loop asks again who is
        // waiting.
        StepWatching(4);
    }
    // Lets the last texts, deaths and dropped loot play out before anything is counted.
    StepWatching(64 * 3);
    ASSERT_TRUE(master->levelEnded()) << "the rounds never ran out";
    EXPECT_GE(master->roundCount, kRounds);

    // Per-turn damage and healing.
    EXPECT_EQ(Dealt("Poisoned", Type::Poison), (std::vector<int>{7, 7, 7})) << "the first application's 7";
    EXPECT_FALSE(C("Poisoned")->IsAlive());
    EXPECT_FALSE(H("Poisoned")->HasEffect(Type::Poison)) << "a killing poison removes itself";
    EXPECT_EQ(Dealt("Burning", Type::Fire), (std::vector<int>{3, 3, 3, 3}))
        << "no difficulty, no burning out";
    EXPECT_TRUE(H("Burning")->HasEffect(Type::Fire));
    EXPECT_EQ(Dealt("Bleeding", Type::Bleed), (std::vector<int>{4, 4, 4, 4}));
    // Three ticks from a duration of 4, because Rose's first turn had already begun when the bleed
    // was put on.
    EXPECT_EQ(Dealt("Rose", Type::Bleed), (std::vector<int>{2, 2, 2})) << "a hero on Easy bleeds half";
    // Stops the test here if there are too few entries, since the next lines index into the list.
    ASSERT_GE(mendingHealth.size(), 2u);
    EXPECT_EQ(mendingHealth[0], 12);
    EXPECT_EQ(mendingHealth[1], 19);
    EXPECT_EQ(Dealt("Machine", Type::Virus), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Dealt("Zeridid", Type::ZerididPoison), (std::vector<int>{3, 3, 3}));

    // Turn control.
    EXPECT_EQ(CountSeen("Stunned", "Stun"), 1);
    EXPECT_FALSE(H("Stunned")->HasEffect(Type::Stun));
    EXPECT_EQ(CountSeen("Dazed", "Stun"), 1) << "no name once the shorter stacked entry is spent";
    EXPECT_FALSE(H("Dazed")->HasEffect(Type::Stun));
    EXPECT_TRUE(Saw("Sleeper", "Woken"));
    EXPECT_FALSE(H("Sleeper")->HasEffect(Type::Sleep));
    EXPECT_TRUE(Saw("Frightened", "Terror"));
    EXPECT_TRUE(Saw("Shaky", "Shaken"));
    EXPECT_EQ(drainedAfter, 1) << "the drain gives its action back";

    // Countdowns.
    EXPECT_EQ(Dealt("Bomber", Type::TimeBomb), std::vector<int>{40});
    EXPECT_EQ(Dealt("Neighbour", Type::TimeBomb), std::vector<int>{20});
    EXPECT_EQ(Dealt("Fuse", Type::TimeBomb), std::vector<int>{25});
    EXPECT_EQ(Dealt("Witness", Type::TimeBomb), std::vector<int>{12});
    EXPECT_TRUE(Saw("Doomed", "DEATH IN\n1 TURN"));
    EXPECT_FALSE(C("Doomed")->IsAlive());
    EXPECT_TRUE(C("Saved")->IsAlive());
    EXPECT_FALSE(H("Saved")->HasEffect(Type::Cursed));

    // Modifiers and shields.
    EXPECT_TRUE(critical) << "the sure strike";
    EXPECT_FALSE(H("Rose")->HasEffect(Type::AutoCrit));
    // Rounds 2, 3 and 4 (the first began before the set-up): strengthened 2 and 3 lasts three of her turns.
    EXPECT_EQ(roseStrengthened, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(wolfHitAfterShield);
    EXPECT_EQ(CountSeen("Wolf", "Invulnerable!"), 2);
    EXPECT_EQ(C("Wolf")->currHealth, wolfFull - 5) << "the shield held until Wolf's turn began";
    EXPECT_EQ(CountSeen("Blinded", "Blind"), 2);
    EXPECT_FALSE(H("Blinded")->HasEffect(Type::Blind));

    // The explosion and the swallowed loot.
    EXPECT_EQ(Dealt("Volatile", Type::Explode), std::vector<int>{80});
    EXPECT_EQ(Dealt("Gobbler", Type::Explode), std::vector<int>{12});
    EXPECT_FALSE(C("Gobbler")->IsAlive());
    std::vector<GemColour> chips;
    int coins = 0;
    // Entries may be null: the cast then gives null and the second branch tests `p` first.
    for (const auto& p : pickups->activePickups) {
        if (auto* g = dynamic_cast<PickupEvilGem*>(p.get())) {
            chips.push_back(g->gemInfo.gemColour);
            EXPECT_EQ(g->gemInfo.gemSize, GemSize::Chip);
            EXPECT_TRUE(g->isStolen);
        } else if (p && p->pickupType == PickupType::JusticeCoin) {
            ++coins;
        }
    }
    // Two swallowed Crystals come back as two Chips that keep their colours, in the order they
    // were swallowed.
    EXPECT_EQ(chips, (std::vector<GemColour>{GemColour::Red, GemColour::Blue}));
    // Two coins went in, and one comes out.
    EXPECT_EQ(coins, 1);
}

}  // namespace
