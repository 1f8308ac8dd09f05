// Shots in the first level, headless from the start-up scene on, seeded, Wolf played by pointer clicks: a
// raider under a reflect shield turns Wolf's bolt back on him, a grenade from his gun splashes all three
// raiders, and a trick shot bounces on from one raider to a second.
#include <gtest/gtest.h>

#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/ProjectileKinds.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "combat/WeaponRender.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "level/MasterControl.h"
#include "powers/SpecialAbility.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"

namespace game {
// Wolf's talent made sure for the proof: every shot names the chosen second raider.
class SureTrickShot : public SpecialAbility {
public:
    engine::Ref<CharacterStateControl> next;
    // A shot already at the chosen raider gets null, so the talent never names the raider just
    // hit: from raiders[0] it names raiders[2], and from raiders[2] nobody.
    CharacterStateControl* GetRicochetTarget(CharacterStateControl* current) override {
        return next && next.get() != current ? next.get() : nullptr;
    }
};
VQZ_COMPONENT(SureTrickShot, game::SpecialAbility) {}
}  // namespace game

using namespace game;

namespace {

class LevelZeroProjectilesTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The base fixture is set up first, since the save folder and the world used here come
        // from it; TearDown undoes the two in reverse.
        testing_support::UseFreshSave(saveFolder());
        // One known term stands for the whole folder, so texts that are already loaded are not
        // loaded again.
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
        // A fixed seed makes the random draws repeat from run to run, as long as they are made in
        // the same order.
        engine::Random::Seed(4242);
    }
    void TearDown() override {
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }

    // Moves a character to a tile, taking away the collectible lying there.
    static void MoveTo(CharacterStateControl* c, FieldElement* tile) {
        if (Collectible* lying = tile->GetCollectible()) {
            tile->RemoveObject();
            engine::Destroy(lying->gameObject());
        }
        // The old tile is emptied before the new one is filled; otherwise it would go on holding
        // the character and Free would refuse it.
        if (c->characterFieldElement) c->characterFieldElement->RemoveObject();
        // Placing is a routine run by the tile, so it may need later frames to finish; the caller
        // steps the world after its moves.
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(c->characterModelRef.get()), true, false));
        // The character's own link to its tile is set as well, because the clicks and distances
        // below start from it.
        c->SetCharacterFieldElement(tile);
    }
    static bool Free(FieldElement* tile) {
        // Null counts as not free, so a lookup can be passed in unchecked. A collectible does not
        // block a tile, since MoveTo clears it.
        return tile && tile->terrain != FieldElement::TerrainType::Wall && !tile->GetCharacterStateControl();
    }

    // Steps until Wolf waits for input, ending every other hero's turn with the end-turn key.
    bool UntilWolfWaits(testing_support::LevelZeroDriver& driver, PlayerStateControl* wolf) {
        // The limit is 7680 passes, two minutes at 64 frames a second; running out returns false
        // instead of hanging.
        for (int frame = 0; frame < 64 * 120; ++frame) {
            if (driver.ReadConversation()) continue;
            PlayerStateControl* waiting = testing_support::LevelZeroDriver::WaitingPlayer();
            if (waiting == wolf) return true;
            // The key is tapped before the step so that the next frame can see it. With nobody
            // waiting, the world just steps on.
            if (waiting) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            Step();
        }
        return false;
    }
};

TEST_F(LevelZeroProjectilesTest, WolfsShotsReturnFromAReflectorSplashThreeRaidersAndRicochetToASecond) {
    ASSERT_TRUE(world().LoadScene("Map"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    ASSERT_TRUE(StepUntil([] {
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        // The wait also changes the card: a long display time keeps it from leaving by itself
        // before the click on its button.
        if (card && card->isActivated()) card->displaySeconds = 600;
        return card && card->currentState() == UITransition::State::On && card->acceptsClick();
    }));
    auto* startCard = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
    intro.Click(testing_support::BootIntroDriver::CentreOf(startCard->continueButton.get()));
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    MasterControl* master = MasterControl::instance();
    testing_support::LevelZeroDriver driver([this] { Step(); });
    ASSERT_TRUE(
        StepUntil([] { return testing_support::LevelZeroDriver::WaitingPlayer() != nullptr; }, 64 * 60));

    PlayerStateControl* wolf = nullptr;
    std::vector<EnemyStateControl*> raiders;
    // The raiders keep their turn-list order, and the parts below give each index a fixed role: 0
    // is the reflector and first bounce, 1 the grenade's target, 2 the ricochet's end.
    for (const auto& c : master->characterTurnList) {
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == PlayerType::Wolf)
            wolf = p;
        if (auto* e = dynamic_cast<EnemyStateControl*>(c.get())) raiders.push_back(e);
    }
    ASSERT_TRUE(wolf);
    ASSERT_EQ(raiders.size(), 3u);
    auto* gun = dynamic_cast<WeaponRanged*>(wolf->weapon.get());
    ASSERT_TRUE(gun);
    ASSERT_TRUE(gun->weaponRender) << "Wolf holds a visible gun";

    // The set-up: the raiders hold still in a cluster two tiles in front of Wolf, and can take a beating.
    GameField* board = GameField::instance();
    FieldElement* centre = nullptr;
    std::vector<FieldElement*> around;
    const int wc = wolf->characterFieldElement->FieldElementCol(),
              wr = wolf->characterFieldElement->FieldElementRow();
    // Both loops also stop on centre, so the first tile that fits wins.
    for (int dc = -3; dc <= 3 && !centre; ++dc)
        for (int dr = -3; dr <= 3 && !centre; ++dr) {
            // The larger offset is the distance in tiles: (1, -1) gives 1 and is skipped, (-3, 0)
            // gives 3 and is tried.
            if (std::max(std::abs(dc), std::abs(dr)) < 2) continue;
            FieldElement* t = board->GetElement(wc + dc, wr + dr);
            if (!Free(t)) continue;
            std::vector<FieldElement*> next;
            // Neighbours must also keep two tiles from Wolf, or a raider could end up right beside
            // him although the centre does not.
            for (FieldElement* n : board->GetCustomGridAsList(t, 1))
                if (n != t && Free(n) &&
                    testing_support::LevelZeroDriver::Distance(n, wolf->characterFieldElement.get()) >= 2)
                    next.push_back(n);
            if (next.size() >= 2) {
                centre = t;
                around = {next[0], next[1]};
            }
        }
    ASSERT_TRUE(centre) << "room for the cluster";
    // The middle raider takes the centre, so both others are within one tile of the grenade's
    // target; they need not touch each other.
    MoveTo(raiders[1], centre);
    MoveTo(raiders[0], around[0]);
    MoveTo(raiders[2], around[1]);
    for (EnemyStateControl* r : raiders) {
        r->numActionsAllowedPerTurn = 0;
        // Maximum and current health are raised together, and 200 is the unhurt mark the first two
        // parts compare with.
        r->maxHealth = r->currHealth = 200;
    }
    wolf->maxHealth = wolf->currHealth = 200;
    // These frames let the placing routines run before anyone is aimed at.
    Step(8);

    std::vector<std::string> wolfBanners;
    wolf->bannerEvents.Add(
        [&](CharacterStateControl*, const std::string& text, bool) { wolfBanners.push_back(text); });
    // This also holds before a shot has started, so a wait for the end must follow a wait for the
    // start.
    auto shotsDone = [&] { return gun->AllProjectilesComplete(); };

    // 1. A bolt at a raider under a reflect shield comes back to Wolf.
    ASSERT_TRUE(
        raiders[0]->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Reflect, 3, true));
    ASSERT_TRUE(UntilWolfWaits(driver, wolf));
    ASSERT_TRUE(raiders[0]->characterFieldElement->IsShowingTargetIndicator()) << "the reflector is in reach";
    // Read only now, because other turns may have passed while waiting for Wolf.
    int wolfBefore = wolf->currHealth;
    driver.Click(raiders[0]->characterFieldElement.get());
    // The bolt leaves the gun's muzzle: where it is when it shows itself.
    auto* bolt = dynamic_cast<ProjectileObject*>(gun->weaponProjectiles.front().get());
    ASSERT_TRUE(bolt && bolt->activateFX);
    ASSERT_TRUE(StepUntil([&] { return bolt->activateFX->isActivated; }, 64 * 3));
    // The bolt may have flown one frame before it is seen: at speed 16 the bound is 16 / 64 + 0.05
    // = 0.3.
    EXPECT_LT(engine::Vec3::Distance(bolt->transform().position(),
                                     gun->weaponRender->weaponMuzzle()->transform().position()),
              bolt->speed / 64.0f + 0.05f)
        << "within one frame's flight of the muzzle";
    ASSERT_TRUE(StepUntil(shotsDone, 64 * 10));
    Step(32);
    EXPECT_EQ(raiders[0]->currHealth, 200) << "the reflector is unhurt";
    EXPECT_LT(wolf->currHealth, wolfBefore) << "the shot returned to Wolf";
    // Without this the shield could still turn away the later shots at this raider.
    raiders[0]->persistentStateControl->RemoveEffect(PersistentEffectType::Reflect);

    // 2. Wolf's gun loaded with a grenade: the target and both its neighbours are hit.
    auto* grenade = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Projectiles/Grenade"))
                        ->GetComponent<ProjectileGrenade>();
    ASSERT_TRUE(grenade);
    // The bolt's template is kept for the third part, which loads it again.
    engine::Ref<Projectile> boltTemplate = gun->weaponProjectileTemplate;
    // Template and loaded list change together, so neither still names the bolt.
    gun->weaponProjectileTemplate = grenade;
    gun->weaponProjectiles = {engine::Ref<Projectile>(grenade)};
    ASSERT_TRUE(UntilWolfWaits(driver, wolf));
    driver.Click(raiders[1]->characterFieldElement.get());
    // First the grenade must be under way; otherwise the next wait could pass at once on the state
    // before the shot.
    ASSERT_TRUE(StepUntil([&] { return !shotsDone(); }, 64 * 3));
    ASSERT_TRUE(StepUntil(shotsDone, 64 * 10));
    Step(32);
    for (EnemyStateControl* r : raiders)
        EXPECT_LT(r->currHealth, 200) << r->gameObject()->name << " splashed";

    // 3. The bolt again, with a trick shot: it bounces on from the first raider to the third.
    gun->weaponProjectileTemplate = boltTemplate;
    gun->weaponProjectiles = {boltTemplate};
    auto* sure = wolf->gameObject()->AddComponent<SureTrickShot>();
    // The bolt is aimed at raiders[0], so a loss of health here can show the bounce.
    sure->next = raiders[2];
    wolf->specialAbility = sure;
    // The grenade has already hurt both, so 200 no longer serves and new starting values are
    // taken.
    const int firstBefore = raiders[0]->currHealth, secondBefore = raiders[2]->currHealth;
    ASSERT_TRUE(UntilWolfWaits(driver, wolf));
    driver.Click(raiders[0]->characterFieldElement.get());
    ASSERT_TRUE(StepUntil([&] { return !shotsDone(); }, 64 * 3));
    ASSERT_TRUE(StepUntil(shotsDone, 64 * 10));
    Step(32);
    EXPECT_LT(raiders[0]->currHealth, firstBefore);
    EXPECT_LT(raiders[2]->currHealth, secondBefore) << "the ricochet reached the second raider";
    // Banners carry translated text, so the term is looked up before comparing; the list spans all
    // three parts, but the talent is replaced only in this one.
    EXPECT_NE(
        std::find(wolfBanners.begin(), wolfBanners.end(), engine::Localization::Get("Combat/TrickShot")),
        wolfBanners.end());
}

}  // namespace
