// The zozezis' avatars: the toxic one lights its look at set-up, decontamination switches it off (only when
// both of its effects are there) and swaps in the clean ragdoll; the ranged one's light hunting presentation
// shows "HUNTING" in every language a quarter second later and pulses its body from then on, and a dead
// zozezi shows nothing; a hero's shot starts the hunt with that caption once; the end of a hero's attack
// starts it with the full presentation (glow, cries, locked tint, marker, caption) and an enemy's starts none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AvatarTestSupport.h"
#include "avatars/Player.h"
#include "avatars/Ragdoll.h"
#include "avatars/Zozezi.h"
#include "avatars/ZozeziRanged.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "hud/UIPowerInfoSwipe.h"
#include "scene/FlashFXControlHI.h"

namespace avatar_test {
namespace {

using namespace game;

// Follows the toxic zozezi through decontamination and the ranged one through both ways its hunt
// can start. FromTemplate gives a living avatar one frame old, and the tests then trigger the hunt
// directly, by a shot or by a finished attack. What the player would see is read from a swipe that
// counts its captions, from the alpha of the body's material and from the screen tint. Language
// and the tint's static reference are shared beyond a single object, so tests set them up
// explicitly.
class ZozeziAvatarTest : public AvatarFixture {
protected:
    template <typename Avatar>
    Avatar* FromTemplate(const char* control) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(control);
        // Checked with EXPECT because the function returns a value; the null return lets the
        // calling test assert and stop.
        EXPECT_TRUE(tpl) << control;
        if (!tpl) return nullptr;
        auto* logic = engine::Instantiate(tpl)->GetComponent<EnemyStateControl>();
        logic->CreateCharacter();
        // Health is filled before Init and before the first frame, so the avatar is never stepped
        // as a dead one.
        logic->currHealth = logic->maxHealth;
        auto* avatar = dynamic_cast<Avatar*>(logic->characterModelRef.get());
        EXPECT_TRUE(avatar) << control;
        if (avatar) avatar->Init(logic);
        // One frame passes so that effects lit during set-up can be read by the caller.
        Step(1);
        return avatar;
    }
    static std::string RagdollName(const Character* c) {
        // An instance carries a clone suffix in its name; without it the name can be compared with
        // the template's. A character without a ragdoll gives an empty string.
        return c->ragDoll ? engine::WithoutCloneSuffix(c->ragDoll->gameObject()->name) : "";
    }
};

TEST_F(ZozeziAvatarTest, DecontaminationPutsTheToxicLookOutAndSwapsInTheCleanRagdoll) {
    auto* tox = FromTemplate<Zozezi>("Prefabs/EnemyControl/EnemyZozeziToxControl");
    ASSERT_TRUE(tox);
    ASSERT_TRUE(tox->toxicEffect && tox->toxicEffectGlow);
    EXPECT_TRUE(tox->toxicEffect->isActivated && tox->toxicEffectGlow->isActivated) << "lit from the start";
    EXPECT_EQ(RagdollName(tox), "ZozeziToxRagdoll");
    tox->Decontaminate();
    Step(1);
    EXPECT_FALSE(tox->toxicEffect->isActivated);
    EXPECT_FALSE(tox->toxicEffectGlow->isActivated);
    // The ragdoll is exchanged at decontamination, long before any death, so whichever way it dies
    // later the clean one is used.
    EXPECT_EQ(RagdollName(tox), "EnemyZozeziRagdoll") << "it falls apart clean when it dies later";

    // With one of the two effects missing the look is left as it is.
    auto* other = FromTemplate<Zozezi>("Prefabs/EnemyControl/EnemyZozeziToxControl");
    ASSERT_TRUE(other);
    // Only the reference is emptied. The other effect is still lit, and it stays lit because
    // Decontaminate needs both before it touches either.
    other->toxicEffectGlow.Reset();
    other->Decontaminate();
    Step(1);
    EXPECT_TRUE(other->toxicEffect->isActivated);
}

TEST_F(ZozeziAvatarTest, TheHuntShowsHuntingInEveryLanguageAndTheBodyPulsesFromThenOn) {
    // Terms stay loaded once read, so the folder is loaded only when an earlier test has not done
    // it.
    if (!engine::Localization::HasTerm("Combat/Hunting"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    auto* swipe = engine::SceneObject::Create("Swipe")->AddComponent<UIPowerInfoSwipe>();
    for (const char* language : {"English", "German", "French"}) {
        engine::Localization::SetLanguage(language);
        // A new hunter for each language, as a hunt already shown would not be a first one.
        auto* hunter = FromTemplate<ZozeziRanged>("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
        ASSERT_TRUE(hunter && hunter->mainMesh) << language;
        // The swipe serves all the languages and its count keeps growing, so the caption is
        // noticed by the increase.
        const int before = swipe->shownCount();
        hunter->ShowHuntingFXLightWeight();
        EXPECT_NEAR(SecondsUntil([&] { return swipe->shownCount() > before; }), 0.25f, kFrame * 2)
            << language;
        EXPECT_EQ(swipe->text(), "HUNTING") << language;
        EXPECT_TRUE(hunter->isFlashing());
        // Both start outside the range of an alpha, so the first frame replaces them whatever it
        // reads.
        float low = 2.0f, high = -1.0f;
        // One second of frames has to contain a full swing, because the checks below ask for
        // values near both ends.
        for (int frame = 0; frame < 64; ++frame) {
            Step(1);
            const float alpha = hunter->mainMesh->material()->color().a;
            low = std::min(low, alpha);
            high = std::max(high, alpha);
        }
        // The pulse never falls below half opacity, and it comes within 0.05 of both 0.5 and 1.
        EXPECT_GE(low, 0.5f) << language;
        EXPECT_LT(low, 0.55f) << language;
        EXPECT_GT(high, 0.95f) << language;
    }
    // The language is global, so it is set back before anything else runs in French.
    engine::Localization::SetLanguage("English");

    // A zozezi killed before the caption shows nothing.
    auto* dead = FromTemplate<ZozeziRanged>("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
    ASSERT_TRUE(dead);
    const int before = swipe->shownCount();
    dead->ShowHuntingFXLightWeight();
    // Health drops after the call but before the quarter second is over, so the check for life has
    // to be made when the caption is due, not when it is requested.
    dead->characterStateControl->currHealth = 0;
    // Half a second, twice the caption's delay, so a caption that was merely late would be seen
    // too.
    Step(32);
    EXPECT_EQ(swipe->shownCount(), before);
    EXPECT_FALSE(dead->isFlashing());
}

TEST_F(ZozeziAvatarTest, AHerosShotStartsTheHuntWithItsCaptionOnceAndALaterShotShowsNothingNew) {
    if (!engine::Localization::HasTerm("Combat/Hunting"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    auto* swipe = engine::SceneObject::Create("Swipe")->AddComponent<UIPowerInfoSwipe>();
    auto* hunter = FromTemplate<ZozeziRanged>("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
    ASSERT_TRUE(hunter);
    auto* logic = dynamic_cast<ZozeziRangedAdvancedStateControl*>(hunter->characterStateControl.get());
    ASSERT_TRUE(logic);
    logic->currHealth = logic->maxHealth = 40;
    auto* hero = CreateCharacter<PlayerStateControl, Player>("Hero");
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    // The source makes this a hero's shot, and so one that can start the hunt.
    shot->sourceCharacter = hero;
    for (int hit = 0; hit < 2; ++hit) {
        logic->StartRoutine(logic->ReceiveDamage(shot, {}, 1, DamageOptions{}));
        // Long enough for a caption due after 0.25 s, in the second round as well, where none may
        // come.
        Step(32);
        EXPECT_TRUE(logic->isHunting) << hit;
        // The swipe is new in this test, so the count can be compared with 1 directly in both
        // rounds.
        EXPECT_EQ(swipe->shownCount(), 1) << hit << ": the caption comes with the first hit only";
        EXPECT_TRUE(hunter->isFlashing()) << hit;
    }
}

TEST_F(ZozeziAvatarTest, AHerosAttackStartsTheFullHuntWhileAnEnemysStartsNone) {
    if (!engine::Localization::HasTerm("Combat/Hunting"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    auto* swipe = engine::SceneObject::Create("Swipe")->AddComponent<UIPowerInfoSwipe>();
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    auto* tint = eye->AddComponent<FlashFXControlHI>();
    tint->fxCamera = engine::SceneObject::Create("Mask", eye)->AddComponent<engine::Camera>();
    // Nothing here passes the tint to the hunter; the static reference is how this one becomes the
    // tint in use, so it is set before any attack.
    FlashFXControl::SetStaticReference(tint);

    auto* hunter = FromTemplate<ZozeziRanged>("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
    ASSERT_TRUE(hunter && hunter->huntingEffectTrigger);
    auto* logic = dynamic_cast<ZozeziRangedAdvancedStateControl*>(hunter->characterStateControl.get());
    ASSERT_TRUE(logic);
    logic->currHealth = logic->maxHealth = 40;

    // Another enemy's blow: nothing.
    auto* other = FromTemplate<ZozeziRanged>("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
    ASSERT_TRUE(other);
    bool done = false;
    // The lambda captures done by reference and is itself a named local, so both outlive the
    // coroutines made from it. The routine comes in by value and is moved, which keeps it alive
    // inside the coroutine's frame while it is awaited.
    auto await = [&done](engine::Routine r) -> engine::Routine {
        co_await std::move(r);
        done = true;
    };
    // The attacker runs the routine and the hunter is its target; the hunter's own state is what
    // gets checked.
    other->StartRoutine(await(other->AttackExecuted(hunter)));
    Step(4);
    EXPECT_FALSE(logic->isHunting);
    EXPECT_FALSE(tint->lockedByCustomFX);

    auto* hero = CreateCharacter<PlayerStateControl, Player>("Hero");
    auto* heroAvatar = static_cast<Character*>(hero->characterModelRef.get());
    // Cleared because the enemy's attack used the same flag.
    done = false;
    const double started = engine::Time::time();
    heroAvatar->StartRoutine(await(heroAvatar->AttackExecuted(hunter)));
    Step(2);
    EXPECT_TRUE(logic->isHunting) << "hunting before the damage lands, so the light presentation stays away";
    // Lowered by hand from 40 to 35, after the hunt is on. The caption count of 1 at the end shows
    // that this loss did not bring up a second caption.
    logic->currHealth -= 5;  // the blow lands
    Step(4);
    EXPECT_TRUE(hunter->huntingEffectTrigger->isActivated);
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Lasbot Hunting"));
    EXPECT_TRUE(tint->lockedByCustomFX);
    EXPECT_EQ(tint->colorBehaviour(), FlashFXControl::ColorBehaviour::Multiply);
    EXPECT_EQ(tint->renderBehaviour(), FlashFXControl::RenderBehaviour::LightmappedGeo);
    EXPECT_TRUE(hunter->isFlashing());
    // Each wait starts where the last one ended: about 1 s to the cry, 0.5 s more to the caption
    // and 2 s more until the tint is released, 3.5 s together.
    EXPECT_NEAR(SecondsUntil([&] { return engine::Audio::IsSoundGroupPlaying("Zozezi2TakeDamage"); }), 1.0f,
                0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return swipe->shownCount() > 0; }), 0.5f, 0.1f);
    EXPECT_EQ(swipe->text(), "HUNTING");
    EXPECT_NEAR(SecondsUntil([&] { return !tint->lockedByCustomFX; }), 2.0f, 0.1f) << "the tint is handed back";
    EXPECT_FALSE(done) << "the hero's attack waits for the presentation";
    SecondsUntil([&] { return done; });
    // Matches the sum of the waits above plus the few frames stepped before them, so the attack
    // ended only after the whole presentation.
    EXPECT_GT(engine::Time::time() - started, 3.5);

    // A second attack after the hunt began shows nothing new.
    done = false;
    heroAvatar->StartRoutine(await(heroAvatar->AttackExecuted(hunter)));
    // In the first attack the tint was locked within six frames, so an unlocked tint after eight
    // shows that no new presentation began.
    Step(8);
    EXPECT_EQ(swipe->shownCount(), 1);
    EXPECT_FALSE(tint->lockedByCustomFX);
}

}  // namespace
}  // namespace avatar_test
