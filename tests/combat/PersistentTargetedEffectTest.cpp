// Tests of the status effect base: the templates under Prefabs/Effects, duration entries and the count-down,
// the default hooks, a clean-up reached twice in one frame, and the texts.
#include "combat/PersistentTargetedEffect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include "board/triggers/Target.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentVisualFXControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "support/EffectKinds.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using testing_support::JournalTemplate;
using testing_support::MakeCarrier;
using testing_support::TemplateOverride;
using Type = PersistentEffectType;

namespace {

// Checks the status-effect base in two ways: it loads the game's own effect templates and inspects
// them unapplied, and it applies effects to a carrier through its PersistentStateControl, which
// creates, holds and drops them. The duration, clean-up and hook tests call the count-down or the
// hooks by hand instead of playing turns. Texts are compared in English, so SetUp loads the game's
// localization folder if needed and sets the language each time.
class PersistentTargetedEffectTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // One known term stands for the whole folder, which is loaded only while that term is
        // missing.
        if (!engine::Localization::HasTerm("Effect/Resist"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        engine::Localization::SetLanguage("English");
    }
};

// The resource name cannot be built from the type's name: Fire leads to BurnEffect and
// Action_Drained to ActionDrainedEffect. The table pins such pairs, and the loop after it then
// loads the template of each type.
TEST_F(PersistentTargetedEffectTest, EveryTypeHasItsOwnTemplateOfItsOwnType) {
    struct Case {
        Type type;
        const char* path;
    } cases[] = {{Type::Stun, "Prefabs/Effects/StunEffect"},
                 {Type::Fire, "Prefabs/Effects/BurnEffect"},
                 {Type::Weaken, "Prefabs/Effects/WeakenedEffect"},
                 {Type::Gobbled_Justice, "Prefabs/Effects/GobbledJusticeCoinEffect"},
                 {Type::Action_Drained, "Prefabs/Effects/ActionDrainedEffect"},
                 {Type::ZerididPoison, "Prefabs/Effects/ZerididPoisonEffect"}};
    for (const auto& c : cases) EXPECT_EQ(PersistentStateControl::EffectResource(c.type), c.path);
    // Walks the enum by number, so a type added above 23 is not covered until this bound is
    // raised.
    for (int v = 0; v <= 23; ++v) {
        auto type = static_cast<Type>(v);
        if (type == Type::Undefined) continue;
        auto* effect = engine::TemplateLoader::Load<PersistentTargetedEffect>(
            PersistentStateControl::EffectResource(type));
        // Ends the test on a missing template, because the lines below dereference it.
        ASSERT_NE(effect, nullptr) << engine::EnumName(type);
        EXPECT_EQ(effect->effectType, type);
        // An empty text and one made only of spaces both yield npos, so either fails.
        EXPECT_NE(effect->GetFlavourTextString().find_first_not_of(' '), std::string::npos);
        // Checks the key itself, since a missing flavour text is replaced by a placeholder that
        // would pass the check above.
        EXPECT_TRUE(engine::Localization::HasTerm(effect->flavourTextKey)) << effect->flavourTextKey;
        EXPECT_TRUE(engine::Localization::HasTerm("Effect/Name/" + std::string(engine::EnumName(type))));
    }
    // The stun of the tile effectors stops the character's turn.
    auto* stun = engine::TemplateLoader::Load<PersistentTargetedEffect>("Prefabs/Effects/StunEffect");
    EXPECT_TRUE(stun->blocksMovement);
}

// Each row ties a type to the class its template must carry and to the English name, which may
// differ from both: AutoCrit is shown as "Sure Strike".
TEST_F(PersistentTargetedEffectTest, EveryTemplateCarriesItsKindWithTheKindsTextsAndVisuals) {
    struct Case {
        Type type;
        const char* kind;
        const char* name;  // in English
    } cases[] = {{Type::Stun, "StunnedEffect", "Stun"},
                 {Type::Sleep, "SleepEffect", "Sleep"},
                 {Type::Terror, "TerrorEffect", "Terror"},
                 {Type::Blind, "BlindEffect", "Blind"},
                 {Type::Bleed, "BleedEffect", "Bleed"},
                 {Type::Poison, "PoisonEffect", "Poison"},
                 {Type::Fire, "BurnEffect", "Fire"},
                 {Type::Cursed, "CursedEffect", "Curse"},
                 {Type::Virus, "VirusEffect", "Virus"},
                 {Type::TimeBomb, "TimeBombEffect", "Time Bomb"},
                 {Type::Weaken, "WeakenedEffect", "Weakened"},
                 {Type::Shaken, "ShakenEffect", "Shaken"},
                 {Type::Strengthened, "StrengthenEffect", "Strengthened"},
                 {Type::Focus, "FocusEffect", "Focus"},
                 {Type::Explode, "ExplodeEffect", "Explode"},
                 {Type::Regen, "RegenEffect", "Regeneration"},
                 {Type::AutoCrit, "AutoCritEffect", "Sure Strike"},
                 {Type::Invulnerable, "InvulnerableEffect", "Invulnerability"},
                 {Type::Reflect, "ReflectEffect", "Reflect"},
                 {Type::Gobbled_Justice, "GobbledJusticeCoinEffect", "Gobbled Coin"},
                 {Type::Gobbled_Gem, "GobbledGemEffect", "Gobbled Gem"},
                 {Type::Action_Drained, "ActionDrainEffect", "Drained"},
                 {Type::ZerididPoison, "ZerididPoisonEffect", "Zeridid Poison"}};
    // Opened before the first load, so that warnings and errors logged while loading are counted
    // at the end as well.
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* effect = engine::TemplateLoader::Load<PersistentTargetedEffect>(
            PersistentStateControl::EffectResource(c.type));
        ASSERT_NE(effect, nullptr);
        const engine::TypeInfo* kind = engine::TypeRegistry::Find(c.kind);
        ASSERT_NE(kind, nullptr);
        // typeid on the dereferenced pointer gives the object's real class, so a template that
        // carried only the base class would fail here.
        EXPECT_EQ(engine::TypeRegistry::Find(std::type_index(typeid(*effect))), kind);
        EXPECT_EQ(effect->GetEffectName(), c.name);
        EXPECT_FALSE(effect->GetEffectText().empty());
        EXPECT_EQ(effect->GetFlavourTextString().find('#'), std::string::npos);
        // Every visual the kind starts has something to show.
        for (auto* fx : effect->gameObject()->GetComponentsInChildren<TriggerPersistentEffectFX>(true))
            EXPECT_FALSE(fx->GetComponentsInChildren<Target>(true).empty()) << fx->gameObject()->name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // The kinds' own defaults the templates keep.
    auto* sure = engine::TemplateLoader::Load<PersistentTargetedEffect>("Prefabs/Effects/AutoCritEffect");
    EXPECT_TRUE(sure->givesAutoCriticalHit);
    // Both kinds must hold the carrier still, and that flag comes from the template, not from the
    // code that applies the effect.
    for (const char* blocker : {"Prefabs/Effects/StunEffect", "Prefabs/Effects/SleepEffect"})
        EXPECT_TRUE(engine::TemplateLoader::Load<PersistentTargetedEffect>(blocker)->blocksMovement);
}

// Entries run from {2} to {1}, become {1, 2} with the second application, then {0, 1}. The effect
// lives as long as its longest entry, so it stays at {0, 1} and goes at the next count-down.
TEST_F(PersistentTargetedEffectTest, StackedEntriesCountDownTogetherAndEndlessOnesNeverExpire) {
    TemplateOverride sleep("Prefabs/Effects/SleepEffect", JournalTemplate(Type::Sleep));
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = thug->persistentStateControl.get();
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Sleep, 2, false));
    PersistentTargetedEffect* effect = holder->GetEffect(Type::Sleep);
    effect->UpdateDurationAndCheckForDestroy(thug);  // one turn left
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Sleep, 2, false));
    EXPECT_EQ(effect->GetDurations(), (std::vector<int>{1, 2}));
    effect->UpdateDurationAndCheckForDestroy(thug);
    // The used-up entry still counts for the minimum, so a minimum of 0 does not mean that the
    // effect is over.
    EXPECT_EQ(effect->GetMinDuration(), 0);
    EXPECT_EQ(effect->GetMaxDuration(), 1);
    EXPECT_TRUE(holder->HasEffect(Type::Sleep));
    effect->UpdateDurationAndCheckForDestroy(thug);
    EXPECT_FALSE(holder->HasEffect(Type::Sleep));

    // -1 marks an entry without end; the count-down leaves it alone.
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Sleep, -1, false));
    PersistentTargetedEffect* endless = holder->GetEffect(Type::Sleep);
    EXPECT_NE(endless, effect);
    for (int i = 0; i < 5; ++i) endless->UpdateDurationAndCheckForDestroy(thug);
    EXPECT_TRUE(endless->effectIsActive());
    EXPECT_EQ(endless->GetMinDuration(), -1);
    // The maximum does not drop below 0, so an endless effect reports 0 here and as its display
    // duration while still active. Neither number can be used to tell whether the effect has
    // ended.
    EXPECT_EQ(endless->GetMaxDuration(), 0);
    EXPECT_EQ(endless->GetDisplayDuration(), 0);

    engine::TemplateBuilder b("Bare");
    auto* bare = b.root()->AddComponent<PersistentTargetedEffect>();
    // Without any entry the minimum is 0 and not -1, so an effect that was not applied is not
    // mistaken for an endless one.
    EXPECT_EQ(bare->GetMinDuration(), 0);
    EXPECT_FALSE(bare->effectIsActive());
}

TEST_F(PersistentTargetedEffectTest, CleanUpReachedTwiceInOneFrameEmptiesTheSlotOnce) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = thug->persistentStateControl.get();
    // Counts the removal events: the second clean-up must not announce the same removal again.
    int removed = 0;
    holder->effectRemovedEvents.Add([&](CharacterStateControl*) { ++removed; });
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Fire, 3, false));
    PersistentTargetedEffect* fire = holder->GetEffect(Type::Fire);
    engine::Ref<PersistentTargetedEffect> ref = fire;

    // The killed hook and the effect's own routine both end it in the same frame.
    thug->currTurnPhase = CharacterStateControl::TurnPhase::WaitingForTurn;
    holder->TargetKilled(thug);
    fire->CleanUpAndDestroy(thug);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(holder->HasEffect(Type::Fire));
    // The Ref already reads as empty in the same frame, with no step in between.
    EXPECT_FALSE(ref);

    // A fresh application in the same frame makes a new object, which a late clean-up of the old one spares.
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Fire, 3, false));
    // The slot holds a Fire again, but another object. Removal has to compare the object and not
    // the type, or this late call would throw out the new effect.
    holder->RemoveEffectFromList(fire);
    EXPECT_TRUE(holder->HasEffect(Type::Fire));
    // Two more steps show that nothing left over from the old effect's end takes the new one
    // along.
    Step(2);
    EXPECT_TRUE(holder->HasEffect(Type::Fire));
}

TEST_F(PersistentTargetedEffectTest, DefaultHooksEndTheEffectOnlyForADeadCarrierOrOutsideItsTurn) {
    auto* thug = MakeCarrier("Thug");
    PersistentStateControl* holder = thug->persistentStateControl.get();
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Blind, 3, false));
    // A living carrier passes through both turn hooks and keeps its effect.
    holder->StartRoutine(holder->TargetTurnBegins(thug));
    holder->StartRoutine(holder->TargetTurnEnds(thug));
    EXPECT_TRUE(holder->HasEffect(Type::Blind));

    // Killed during its own movement: its own turn hooks end the effect later.
    thug->currTurnPhase = CharacterStateControl::TurnPhase::Movement;
    // Health is set by hand because TargetKilled is only the notification; the turn-end hook below
    // needs a carrier that is really dead.
    thug->currHealth = 0;
    holder->TargetKilled(thug);
    EXPECT_TRUE(holder->HasEffect(Type::Blind));
    // No step follows, so the default hook must do its work as soon as the routine starts, without
    // waiting a frame.
    holder->StartRoutine(holder->TargetTurnEnds(thug));
    EXPECT_FALSE(holder->HasEffect(Type::Blind));
}

TEST_F(PersistentTargetedEffectTest, TextsComeFromTheEffectNameAndTheFlavourFallsBackToAPlaceholder) {
    engine::TemplateBuilder b("NoFlavourPoison");
    // Only the type is set, so the name must come from it, and the missing flavour key leads to
    // the placeholder.
    auto* poison = b.root()->AddComponent<PersistentTargetedEffect>();
    poison->effectType = Type::Poison;
    EXPECT_EQ(poison->GetFlavourTextString(), "Placeholder Persistent Effect Flavour Text for Poison");
    EXPECT_EQ(poison->GetEffectAddedUIInfo(), "+Poison");
    EXPECT_EQ(poison->GetEffectNameForDamage(), "Poison\n");
    EXPECT_EQ(poison->GetResistString(), "Resisted Poison");
    EXPECT_EQ(poison->GetImmuneString(), "Immune Poison");
    // Asks by type alone, without an effect object; the true picks the "Immune" wording over the
    // "Resisted" one.
    EXPECT_EQ(PersistentStateControl::EffectResistFeedbackString(Type::Fire, true), "Immune Fire");
}

// The result is null in all three lookups, so only the log can tell a type that merely lacks its
// pool from one that is not handled at all.
TEST_F(PersistentTargetedEffectTest, FxPoolsServeFourTypesAndWarnBeyondReflect) {
    engine::SceneObject* object = engine::SceneObject::Create("EffectFX");
    auto* control = object->AddComponent<PersistentVisualFXControl>();
    LogCapture log;
    EXPECT_EQ(control->GetFXForEffect(Type::Fire), nullptr);  // no pool set in this scene
    EXPECT_EQ(control->GetFXForEffect(Type::Stun), nullptr);
    // Read before the Gobbled_Gem lookup, which does warn; after it the count would no longer be
    // 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(control->GetFXForEffect(Type::Gobbled_Gem), nullptr);
    EXPECT_TRUE(log.Contains("Unhandled persistent effect type.. does it need an fx trigger?"));
    // The component just created has made itself the shared instance.
    EXPECT_EQ(PersistentVisualFXControl::instance(), control);
}

}  // namespace
