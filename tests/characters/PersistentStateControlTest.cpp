// Tests of the status-effect holder: the order of its rules when an effect is asked for (outsider poison,
// shields, one resistance draw, temporary immunities), stacking, what the effects allow, the type order of
// the hooks, removal and the status icon cycle.
#include "characters/PersistentStateControl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "level/LevelControl.h"
#include "level/TurnLoop.h"
#include "scripting/LevelActivity.h"
#include "support/EffectKinds.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using testing_support::AvatarOf;
using testing_support::EffectJournal;
using testing_support::JournalTemplate;
using testing_support::MakeCarrier;
using testing_support::TemplateOverride;
using Type = PersistentEffectType;

// A level activity that keeps the effects the level was told of.
class EffectNoticeActivity : public LevelActivity {
public:
    // Holds enumerator names such as "Regen", in the order in which the level passed the effects
    // on.
    std::vector<std::string> told;
    void EffectAdded(CharacterStateControl*, PersistentEffectType type) override {
        told.emplace_back(engine::EnumName(type));
    }
};
VQZ_COMPONENT(EffectNoticeActivity, game::LevelActivity) {}

namespace {

class PersistentStateControlTest : public testing_support::WorldFixture {
protected:
    // The base set-up runs first because the rest builds on its world. Language and journal are
    // set again for each test, since both live outside the fixture object and would otherwise
    // carry over from the test before.
    void SetUp() override {
        WorldFixture::SetUp();
        // One known term stands for the whole folder: if it resolves, the texts are loaded already
        // and the folder is not read again.
        if (!engine::Localization::HasTerm("Effect/Resist"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        // The expected texts are English words such as "Resisted Stun", so another language left
        // selected would fail the comparisons.
        engine::Localization::SetLanguage("English");
        EffectJournal().clear();
    }
    // Returns a borrowed pointer, so it must not be used after the character is gone.
    static PersistentStateControl* Holder(CharacterStateControl* c) {
        return c->persistentStateControl.get();
    }
};

// Plain poison would be stopped here twice, by the shield and by the full resistance. The request
// still succeeds because it has become Regen before either check could refuse it. Moving the swap
// behind the shield or the roll would break this test.
TEST_F(PersistentStateControlTest, PoisonOnAnOutsiderLandsAsRegenerationPastShieldAndResistance) {
    auto* loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    auto* level = engine::SceneObject::Create("Level")->AddComponent<LevelControl>();
    auto* notice = level->gameObject()->AddComponent<EffectNoticeActivity>();
    level->midLevelActivities.emplace_back(notice);
    // The notices checked at the end depend on this wiring: the activity is in the level's list,
    // and the loop names that level as the current one.
    loop->currLevelControl = level;
    auto* mutant = MakeCarrier("Mutant");
    mutant->characterRace = CharacterRace::OUTSIDER;
    PersistentStateControl* holder = Holder(mutant);
    holder->poisonResistance = 1.0f;
    // The shield is itself a positive effect and lands normally, which is why it is the first name
    // in the notice list below.
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Invulnerable, 2, false));

    EXPECT_TRUE(holder->AddEffectToCharacter(Type::Poison, 3, true));
    EXPECT_FALSE(holder->HasEffect(Type::Poison));
    ASSERT_TRUE(holder->HasEffect(Type::Regen));
    // The 3 turns asked for as poison carry over unchanged to the regeneration, as a single entry.
    EXPECT_EQ(holder->GetEffect(Type::Regen)->GetDurations(), std::vector<int>{3});
    EXPECT_EQ(AvatarOf(mutant)->shown.back(), "+Regeneration");
    // The level hears of the type that landed, Regen, and not of the Poison that was asked for.
    EXPECT_EQ(notice->told, (std::vector<std::string>{"Invulnerable", "Regen"}));
}

// Runs the range of type values against both shields, with a new character for each shield so that
// effects from the first pass cannot influence the second.
TEST_F(PersistentStateControlTest, ShieldsRefuseEveryNegativeEffectAndLetPositiveOnesLand) {
    for (Type shield : {Type::Invulnerable, Type::Reflect}) {
        auto* thug = MakeCarrier("Thug");
        PersistentStateControl* holder = Holder(thug);
        // A duration of -1 makes the shield open-ended, so no turn count can end it during the
        // loop.
        ASSERT_TRUE(holder->AddEffectToCharacter(shield, -1, false));
        // The cast walks the types by number. Undefined is no real effect, and the shield's own
        // type is left out because it is already present. The other shield does take part: under
        // Invulnerable, Reflect is asked for and has to land.
        for (int v = 0; v <= 23; ++v) {
            auto type = static_cast<Type>(v);
            if (type == Type::Undefined || type == shield) continue;
            bool landed = holder->AddEffectToCharacter(type, 2, true);
            // The expected result comes from isNegativeEffect, so this line follows any change to
            // that list. The fixed types checked after the loop pin down single answers that must
            // not drift with it.
            EXPECT_EQ(landed, !PersistentStateControl::isNegativeEffect(type))
                << engine::EnumName(shield) << " vs " << engine::EnumName(type);
        }
        // ZerididPoison lands under a shield in spite of its name, because it does not count as
        // negative.
        EXPECT_TRUE(holder->HasEffect(Type::ZerididPoison));
        EXPECT_TRUE(holder->HasEffect(Type::Strengthened));
        EXPECT_FALSE(holder->HasEffect(Type::Action_Drained));
        // A refused request shows the type's resist text over the character.
        EXPECT_EQ(AvatarOf(thug)->shown.front(), "Resisted Stun");
    }
}

// A shielded character uses up as many random numbers as an unshielded one, so for a given seed
// the rolls that follow do not depend on the shield.
TEST_F(PersistentStateControlTest, EachRequestMakesOneDrawEvenUnderAShieldAndAlwaysLandingTypesNone) {
    // Counts draws by replay. After the request the next value is noted, then the same seed is run
    // again until that value turns up. If the request drew once, the noted value is the second of
    // the sequence: the first replayed value differs, the second matches, and the result is 1. The
    // search stops at 4, which therefore means four or more draws.
    auto drawsUsedBy = [](const std::function<void()>& request) {
        engine::Random::Seed(77);
        request();
        float next = engine::Random::Value();
        engine::Random::Seed(77);
        int used = 0;
        while (used < 4 && engine::Random::Value() != next) ++used;
        return used;
    };
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    EXPECT_EQ(drawsUsedBy([&] { holder->AddEffectToCharacter(Type::Blind, 2, false); }), 1);
    // Focus lands without a roll, so the value after the request is still the first of the
    // sequence.
    EXPECT_EQ(drawsUsedBy([&] { holder->AddEffectToCharacter(Type::Focus, 2, false); }), 0);
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Reflect, -1, false));
    // Stun is refused by the shield, yet its draw is still made. Returning early for a shield,
    // before the roll, would turn this 1 into 0.
    EXPECT_EQ(drawsUsedBy([&] { EXPECT_FALSE(holder->AddEffectToCharacter(Type::Stun, 2, false)); }), 1);
    // The Reflect shield is still up, and under it Stun cost one draw. The flag brings that to 0,
    // so it has to be answered before the roll.
    holder->immuneActionDrain = true;
    EXPECT_EQ(drawsUsedBy([&] { holder->AddEffectToCharacter(Type::Action_Drained, 2, false); }), 0);
}

TEST_F(PersistentStateControlTest, ResistanceOfOneIsImmunityAndZeroLandsOnEveryDrawAboveZero) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    holder->weakenResistance = 0.9f;  // plus the physical bonus of vitality 10 (0.15): at least 1
    thug->modVIT = 10;
    bool immune = false;
    // 0.9 + 0.15 gives 1.05, and the expected 1.0 shows that the sum is capped.
    EXPECT_FLOAT_EQ(holder->ApplyResistBonus(Type::Weaken, holder->weakenResistance), 1.0f);
    // The return value tells whether the effect lands, so false means it was held off. The reason
    // comes back through the second argument, which is true here because the chance has reached 1.
    EXPECT_FALSE(holder->RollForResistEffect(Type::Weaken, immune));
    EXPECT_TRUE(immune);
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Weaken, 2, true));
    // The text uses the localized name "Weakened", not the enumerator name Weaken.
    EXPECT_EQ(AvatarOf(thug)->shown.back(), "Immune Weakened");

    // Bleed rolls with the base only: 0 lands.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(holder->RollForResistEffect(Type::Bleed, immune));

    // A virus can land on flesh; when it does not, the text says immune.
    holder->virusResistance = 0.999f;
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Virus, 2, true));
    EXPECT_EQ(AvatarOf(thug)->shown.back(), "Immune Virus");
    holder->virusResistance = 0.0f;
    EXPECT_TRUE(holder->AddEffectToCharacter(Type::Virus, 2, false));
}

// The count includes the turn end that removes it: after two turn ends an immunity of 3 is still
// in force, and the third takes it away.
TEST_F(PersistentStateControlTest, TemporaryImmunityOfThreeLastsTwoTurnEndsAndKeepsTheLongerCount) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    holder->AddTemporaryImmunity(Type::Stun, 3);
    // The shorter request neither lowers the 3 to 1 nor adds a second entry for the same type.
    holder->AddTemporaryImmunity(Type::Stun, 1);
    // Stops the test if the list has another size, so that reading element 0 below is valid.
    ASSERT_EQ(holder->temporaryImmunity.size(), 1u);
    EXPECT_EQ(holder->temporaryImmunity[0].rounds, 3);
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Stun, 1, false));
    holder->CharacterTurnEnd();
    holder->CharacterTurnEnd();
    EXPECT_TRUE(holder->HasTemporaryImmunity(Type::Stun));
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Stun, 1, false));
    holder->CharacterTurnEnd();
    EXPECT_FALSE(holder->HasTemporaryImmunity(Type::Stun));
    // The same request that was refused twice now lands, so nothing but the immunity had been
    // holding it off.
    EXPECT_TRUE(holder->AddEffectToCharacter(Type::Stun, 1, false));
}

TEST_F(PersistentStateControlTest, ASecondApplicationStacksAnEntryReplacesTheDataAndAlwaysShowsItsText) {
    // Puts a journaling template under the resource name of the poison effect, so the hooks it
    // receives can be read back from the journal.
    TemplateOverride poison("Prefabs/Effects/PoisonEffect", JournalTemplate(Type::Poison));
    auto* thug = MakeCarrier("Thug");
    thug->disableUIInfoMessages = true;
    PersistentStateControl* holder = Holder(thug);
    // The first application brings its own data object and a duration of 1. The second brings
    // neither, which makes visible what is kept and what is replaced.
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Poison, 1, std::make_shared<PoisonEffectData>(4), true));
    PersistentTargetedEffect* first = holder->GetEffect(Type::Poison);
    // Messages are disabled for this character, so the first application stays silent although it
    // landed.
    EXPECT_TRUE(AvatarOf(thug)->shown.empty());
    EXPECT_EQ(first->gameObject()->parent(), thug->gameObject());

    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Poison, true));  // the template's default: 5
    // The same object is returned, so pointers to a present effect stay good when it is applied
    // again.
    EXPECT_EQ(holder->GetEffect(Type::Poison), first);
    // The durations stay separate entries and are not summed to 6 or reduced to the longer one.
    EXPECT_EQ(first->GetDurations(), (std::vector<int>{1, 5}));
    // The second request had no data, and that replaces the first data object instead of leaving
    // it in place.
    EXPECT_EQ(first->customDataObject, nullptr);
    EXPECT_EQ(AvatarOf(thug)->shown, std::vector<std::string>{"+Poison"});
    // Two applications landed but the added hook ran once, for the one that created the effect.
    EXPECT_EQ(EffectJournal(), std::vector<std::string>{"added:Poison"});
}

// Each question is answered from all present effects together, so a permission returns when the
// last effect that blocks it is gone.
TEST_F(PersistentStateControlTest, BlockFlagsOfPresentEffectsDecideWhatTheCharacterMayDo) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    EXPECT_TRUE(holder->CanMove() && holder->CanAttack() && holder->CanUsePower() &&
                holder->CanCollectTiles());
    EXPECT_FALSE(holder->GiveAutoCrit());
    EXPECT_EQ(holder->GetUIStringOfEffectsPreventingAttacks(), "");

    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Stun, 1, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::AutoCrit, 1, false));
    EXPECT_FALSE(holder->CanMove());
    EXPECT_FALSE(holder->CanAttack());
    EXPECT_FALSE(holder->CanUsePower());
    // Stun blocks moving, attacking and powers but leaves tile collection open, so the four flags
    // must be kept apart.
    EXPECT_TRUE(holder->CanCollectTiles());
    EXPECT_TRUE(holder->GiveAutoCrit());
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Terror, 1, false));
    // AutoCrit is present too but does not prevent attacks, so it is missing from the text. The
    // names are joined by one space.
    EXPECT_EQ(holder->GetUIStringOfEffectsPreventingAttacks(), "Stun Terror");
    EXPECT_EQ(holder->PersistentEffectCount(), 3);

    holder->RemoveEffect(Type::Stun);
    EXPECT_TRUE(holder->CanMove());
    // Terror still forbids attacks after Stun has left, although it never stopped movement.
    EXPECT_FALSE(holder->CanAttack());
}

TEST_F(PersistentStateControlTest, TurnBeginHooksRunOneAfterAnotherInAscendingTypeOrder) {
    TemplateOverride stun("Prefabs/Effects/StunEffect", JournalTemplate(Type::Stun, 1));
    TemplateOverride poison("Prefabs/Effects/PoisonEffect", JournalTemplate(Type::Poison, 3));
    TemplateOverride regen("Prefabs/Effects/RegenEffect", JournalTemplate(Type::Regen, 0));
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    // Added out of order: the walk follows the type values, not the order of arrival.
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Regen, 2, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Poison, 2, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Stun, 2, false));
    // Drops the "added" lines written by the three requests, so the journal below holds turn hooks
    // alone.
    EffectJournal().clear();

    bool done = false;
    // The coroutine is a static function with parameters because parameters are copied into its
    // frame. Captures of a temporary lambda would be gone by the time it resumes. The flag is set
    // after the awaited walk has finished.
    struct Runner {
        static engine::Routine Run(PersistentStateControl* h, CharacterStateControl* c, bool* flag) {
            co_await h->TargetTurnBegins(c);
            *flag = true;
        }
    };
    holder->StartRoutine(Runner::Run(holder, thug, &done));
    ASSERT_TRUE(StepUntil([&] { return done; }, 20));
    // Each "end" stands before the next "begin", so one hook has to finish before the following
    // effect starts its own.
    EXPECT_EQ(EffectJournal(), (std::vector<std::string>{"begin:Stun", "end:Stun", "begin:Poison",
                                                         "end:Poison", "begin:Regen", "end:Regen"}));

    // Turn ends count down: entries of 2 last two turn ends.
    EffectJournal().clear();
    // No frame is stepped between these calls and their checks, so the count-down has to complete
    // inside StartRoutine. The turn-begin walk before it took nothing off the durations, or the
    // first check would already find effects missing.
    holder->StartRoutine(holder->TargetTurnEnds(thug));
    EXPECT_EQ(holder->PersistentEffectCount(), 3);
    holder->StartRoutine(holder->TargetTurnEnds(thug));
    EXPECT_EQ(holder->PersistentEffectCount(), 0);
}

TEST_F(PersistentStateControlTest, RemovalOperationsRespectTheirListsAndRaiseTheRemovedEvent) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    int removed = 0;
    // The event passes the owner of the holder, not the effect that went.
    holder->effectRemovedEvents.Add([&](CharacterStateControl* c) {
        EXPECT_EQ(c, thug);
        ++removed;
    });
    for (Type t : {Type::Stun, Type::Poison, Type::Focus, Type::Gobbled_Gem})
        holder->AddEffectToCharacter(t, 2, false);
    holder->RemoveNegativeEffects();
    // Stun and Poison are negative and go, one event for each. Focus and Gobbled_Gem stay.
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(holder->HasEffect(Type::Focus));
    // The list names what to spare: Focus falls this time and Gobbled_Gem is left alone.
    holder->RemoveAllStatusEffects({Type::Gobbled_Gem});
    EXPECT_EQ(holder->GetEffectsAsList().size(), 1u);
    EXPECT_TRUE(holder->HasEffect(Type::Gobbled_Gem));

    holder->cursedResistance = -1.0f;  // no draw can resist
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Cursed, 4, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Cursed, 2, false));
    holder->ExtendEffectDuration(Type::Cursed, 3);
    // The entries 4 and 2 become the single entry 5, which is 2 + 3 and not 4 + 3. Extending
    // therefore also collapses the stack.
    EXPECT_EQ(holder->GetEffect(Type::Cursed)->GetDurations(), std::vector<int>{5});
    holder->ReplaceEffectDuration(Type::Cursed, 1);
    EXPECT_EQ(holder->GetEffect(Type::Cursed)->GetDurations(), std::vector<int>{1});
    holder->RemoveEffect(Type::Cursed);

    // An open-ended shield is used up; a counted one stays.
    holder->AddEffectToCharacter(Type::Reflect, -1, false);
    holder->AddEffectToCharacter(Type::Invulnerable, 2, false);
    // Both checks are asked for with both shields up. What tells the outcomes apart is the
    // duration given above, -1 against 2.
    holder->CheckReflectionEffectsForExpired();
    holder->CheckInvulnerableEffectsForExpired();
    Step(40);  // a shield holds while its half-second end plays
    EXPECT_FALSE(holder->HasEffect(Type::Reflect));
    EXPECT_TRUE(holder->HasEffect(Type::Invulnerable));
}

TEST_F(PersistentStateControlTest, IconCycleWalksEffectsThenImmunitiesAndWraps) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    // With nothing to show the result is an empty name, so callers can ask without checking the
    // count first.
    EXPECT_EQ(holder->GetNextEffectSpriteForUI(), "");
    holder->AddEffectToCharacter(Type::Blind, 2, false);
    holder->AddEffectToCharacter(Type::Focus, 2, false);
    // The icon names are set by hand, so the expected sequence does not depend on what the effect
    // templates carry.
    holder->GetEffect(Type::Blind)->uiIcon = "Blind";
    holder->GetEffect(Type::Focus)->uiIcon = "Focus";
    holder->AddTemporaryImmunity(Type::Stun, 2);
    // Two effects and one temporary immunity share the same row of icons, which makes 3.
    EXPECT_EQ(holder->GetNumEffectIconsToShow(), 3);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(holder->GetNextEffectSpriteForUI());
    // The positions are Blind 0, Focus 1 and the immunity 2. The call moves on before it reads, so
    // four calls give positions 1, 2, 0 and 1, and Blind is not the first icon seen.
    EXPECT_EQ(seen, (std::vector<std::string>{"Focus", PersistentStateControl::ImmunityIcon(Type::Stun),
                                              "Blind", "Focus"}));
    // Asking for the current icon does not move the cycle: it repeats what the fourth call
    // returned.
    EXPECT_EQ(holder->GetCurrEffectSpriteForUI(), "Focus");
    EXPECT_EQ(PersistentStateControl::GetTemporaryImmunityName({Type::Stun, 2}), "Stun Immunity");
    // The name is shortened to "Zeridid Immunity" and does not contain the word poison.
    EXPECT_EQ(PersistentStateControl::GetTemporaryImmunityName({Type::ZerididPoison, 2}), "Zeridid Immunity");
}

TEST_F(PersistentStateControlTest, DeadOwnersAndUnknownTypesTakeNothing) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = Holder(thug);
    // The capture has to exist before the requests, since it is to hold the messages they log.
    LogCapture log;
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Undefined, 2, true));
    EXPECT_TRUE(log.Contains("Unhandled persistent effect in RollForResist!"));
    EXPECT_TRUE(AvatarOf(thug)->shown.empty());
    // A value that has no resource gives an empty path and a log message, not a failure.
    EXPECT_EQ(PersistentStateControl::EffectResource(static_cast<Type>(40)), "");
    EXPECT_TRUE(log.Contains(
        "Unhandled PersistentEffectType when retrieving effect resource in persistent state control!"));
    // Health 0 is enough to count as dead, and it turns away even a positive effect such as Regen.
    thug->currHealth = 0;
    EXPECT_FALSE(holder->AddEffectToCharacter(Type::Regen, 2, true));
    EXPECT_EQ(holder->PersistentEffectCount(), 0);
}

}  // namespace
