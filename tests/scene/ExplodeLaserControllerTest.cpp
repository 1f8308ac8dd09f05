// ExplodeLaserController: the skeleton only for living bodies not marked against it, the body's materials
// replaced and distorted, a drop shadow gone at once, the other avatars tinted for the 2 s darkening, and
// the body gone after 0.2 + 0.5 s.
#include "scene/ExplodeLaserController.h"

#include <gtest/gtest.h>

#include "avatars/AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "engine/content/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scene/FlashFXControlHI.h"

using game::CharacterRace;
using game::Enemy;

namespace {

// Stages laser deaths and watches the victim, the effects and the tint on the others. SetUp makes
// the session, a camera with the tint control, and a controller whose three effects count their
// activations. A test then adds avatars with Victim, gives them renderers with Part where needed,
// calls Activate and steps the world through the burn. Victim writes to the session, so it works
// only after SetUp.
class ExplodeLaserControllerTest : public avatar_test::AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        session = engine::SceneObject::Create("Loop")->AddComponent<game::LevelSession>();
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        auto* mask = engine::SceneObject::Create("Mask", cameraObject)->AddComponent<engine::Camera>();
        tint = cameraObject->AddComponent<game::FlashFXControlHI>();
        tint->fxCamera = mask;
        tint->SetEnabled(false);
        // The controller is handed no pointer to the tint; it is registered here as the shared
        // FlashFXControl instead.
        game::FlashFXControl::SetStaticReference(tint);

        engine::SceneObject* root = engine::SceneObject::Create("LaserDeath");
        controller = root->AddComponent<game::ExplodeLaserController>();
        controller->explodeMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Transparent);
        // The test's "Shadow" part is given this very material object, so that it counts as a drop
        // shadow.
        controller->dropShadow = std::make_shared<engine::Material>();
        // The tint multiplies, so white leaves the colours as they are and 0.3 darkens them to
        // less than a third: a channel of 0.8 falls to 0.24.
        controller->flashFXGradient.colorKeys = {{{1, 1, 1, 1}, 0.0f}, {{0.3f, 0.3f, 0.3f, 1}, 0.5f}};
        controller->shotFX = Effect(root, "Shot", shotActivations);
        controller->burnFX = Effect(root, "Burn", burnActivations);
        controller->skeletonFX = Effect(root, "Skeleton", skeletonActivations);
    }
    game::TriggerStandard* Effect(engine::SceneObject* root, const char* name, int& count) {
        auto* t = engine::SceneObject::Create(name, root)->AddComponent<game::TriggerStandard>();
        // The counter is captured by reference and must outlive the last activation, which is why
        // the counts are members of the fixture.
        t->activateEvents.Add([&count] { ++count; });
        return t;
    }
    engine::MeshRenderer* Part(Enemy* avatar, const char* name, std::shared_ptr<engine::Material> material) {
        auto* r =
            engine::SceneObject::Create(name, avatar->gameObject())->AddComponent<engine::MeshRenderer>();
        // Both slots share one material, so a replacement has to keep two slots and not collapse
        // them into one.
        r->materials = {material, material};
        return r;
    }
    Enemy* Victim(CharacterRace race, bool noSkeleton = false) {
        Enemy* avatar = MakeAvatar<Enemy>(avatar_test::MakeController(), "Victim");
        avatar->characterStateControl->characterRace = race;
        avatar->noLaserSkeleton = noSkeleton;
        // Joining the turn list makes the avatar one of the level's characters, as the bystander
        // must be to get tinted.
        session->characterTurnList.emplace_back(avatar->characterStateControl.get());
        return avatar;
    }
    game::LevelSession* session = nullptr;
    game::FlashFXControlHI* tint = nullptr;
    game::ExplodeLaserController* controller = nullptr;
    int shotActivations = 0, burnActivations = 0, skeletonActivations = 0;
};

}  // namespace

TEST_F(ExplodeLaserControllerTest, OnlyLivingBodiesNotMarkedAgainstItShowTheSkeleton) {
    struct Case {
        CharacterRace race;
        bool noSkeleton;
        // The expected result. The last row differs from the first only in the mark, so it shows
        // that the mark alone suppresses the skeleton.
        bool skeleton;
    } cases[] = {{CharacterRace::ORGANIC, false, true},
                 {CharacterRace::OUTSIDER, false, true},
                 {CharacterRace::CYBER, false, false},
                 {CharacterRace::OBSTACLE, false, false},
                 {CharacterRace::ORGANIC, true, false}};
    for (const Case& c : cases) {
        // The counter runs on through all cases, so only its growth in this one is compared: it
        // goes to 1, then 2, and stays there.
        const int before = skeletonActivations;
        Enemy* avatar = Victim(c.race, c.noSkeleton);
        controller->Activate({0, 0, 5}, avatar->characterStateControl.get());
        // One second is enough for the body to go at 0.7 s, but the two-second darkening is still
        // running when the next case activates the same controller.
        Step(64);
        EXPECT_EQ(skeletonActivations - before, c.skeleton ? 1 : 0)
            << engine::EnumName(c.race) << (c.noSkeleton ? " marked" : "");
        EXPECT_FALSE(avatar->gameObject()->activeSelf());
    }
    // Shot and burn play for each of the five cases, whatever the race or the mark.
    EXPECT_EQ(shotActivations, 5);
    EXPECT_EQ(burnActivations, 5);
}

TEST_F(ExplodeLaserControllerTest, TheBodyDistortsUnderTheDarkenedWorldAndIsGoneAfterSevenTenths) {
    Enemy* bystander = Victim(CharacterRace::ORGANIC);
    engine::MeshRenderer* onlooker = Part(bystander, "Coat", std::make_shared<engine::Material>());
    Enemy* avatar = Victim(CharacterRace::OUTSIDER);
    auto body = std::make_shared<engine::Material>();
    engine::MeshRenderer* torso = Part(avatar, "Torso", body);
    engine::MeshRenderer* shadow = Part(avatar, "Shadow", controller->dropShadow);
    engine::MeshRenderer* ignored = Part(avatar, "Ignored", body);
    // Tagged before Activate, because the materials are swapped within that call.
    ignored->gameObject()->tag = "Ignore";

    controller->Activate({0, 0, 5}, avatar->characterStateControl.get());
    EXPECT_FALSE(shadow->gameObject()->activeSelf()) << "a drop shadow disappears at once";
    ASSERT_EQ(torso->materials.size(), 2u);
    EXPECT_NE(torso->materials[0], body) << "every material replaced by the burn";
    EXPECT_EQ(torso->materials[0]->shader, engine::ShaderKind::Transparent);
    EXPECT_EQ(ignored->materials[0], body);
    // Of the three parts added, the shadow is hidden and the tagged one passed over, which leaves
    // the torso.
    EXPECT_EQ(controller->distortedRenderers().size(), 1u);
    EXPECT_TRUE(tint->effectShown());
    EXPECT_EQ(tint->colorBehaviour(), game::FlashFXControl::ColorBehaviour::Multiply);
    EXPECT_TRUE(tint->IsTinted(onlooker)) << "the bystander is moved into the tint";
    EXPECT_FALSE(tint->IsTinted(torso)) << "the dying body is not";

    const float gone = SecondsUntil([&] { return !avatar->gameObject()->activeSelf(); }, 2.0f);
    // 0.2 s and 0.5 s add up to 0.7 s; the tolerance is two and a half steps, about 0.04 s.
    EXPECT_NEAR(gone, 0.7f, 2.5f / 64);
    // By the time the body goes, the distortion and the tint must have reached their end values.
    EXPECT_NEAR(torso->materials[0]->GetFloat("_WaveStrength"), controller->waveStrengthMax, 1e-5f);
    EXPECT_EQ(torso->materials[0]->GetColor("_TintColor"), controller->materialTint1);
    EXPECT_FALSE(tint->IsTinted(onlooker)) << "the bystander is given back once the body has gone";
    EXPECT_TRUE(tint->effectShown()) << "while the two-second darkening still fades";
    // Two more seconds after the 0.7 s put the clock at about 2.7 s, well past the end of the
    // darkening.
    Step(64 * 2);
    EXPECT_FALSE(tint->effectShown());
}
