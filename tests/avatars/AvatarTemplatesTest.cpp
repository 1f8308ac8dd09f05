// Tests of the game's avatar templates: each character's template makes its own animated figure with the
// states the character logic needs, and a player figure walks a path by its own root motion.
#include <filesystem>
#include <map>
#include <set>

#include "AvatarTestSupport.h"
#include "avatars/Player.h"
#include "avatars/PlayerDoc.h"
#include "avatars/Zozezi.h"
#include "board/PlayerResourcePath.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"
#include "level/LevelControl.h"

using avatar_test::AvatarFixture;
using engine::Vec3;
using game::Character;

namespace {

// A character's control template and the type name its created figure must report.
struct AvatarCase {
    const char* control;
    const char* avatarType;
};
// Two rows share the type Player, so the type alone cannot tell their figures apart; the
// comparison of looks does that.
const AvatarCase kAvatars[] = {
    {"Prefabs/PlayerControl/RosePlayerControl", "Player"},
    {"Prefabs/PlayerControl/WolfPlayerControl", "PlayerWolf"},
    {"Prefabs/PlayerControl/DocPlayerControl", "PlayerDoc"},
    {"Prefabs/PlayerControl/SevenPlayerControl", "PlayerSeven"},
    {"Prefabs/PlayerControl/ServitorPlayerControl", "PlayerServitor"},
    {"Prefabs/PlayerControl/PrimePlayerControl", "Player"},
    {"Prefabs/EnemyControl/EnemyZozeziControl", "Zozezi"},
};

// What tells figures apart at a glance: their colours and part sizes.
std::string Look(Character* avatar) {
    // Builds one string from the colour and local scale of each mesh renderer, in the order found.
    // Two decimals are kept, so colours of 0.501 and 0.502 count as the same.
    std::string look;
    for (auto* r : avatar->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // A renderer without a first material gets the default colour, so it still adds its scale
        // to the string.
        engine::Color c =
            r->materials.empty() || !r->materials[0] ? engine::Color{} : r->materials[0]->GetColor("_Color");
        engine::Vec3 s = r->transform().localScale();
        look += fmt::format("{:.2f},{:.2f},{:.2f}/{:.2f},{:.2f},{:.2f};", c.r, c.g, c.b, s.x, s.y, s.z);
    }
    return look;
}

}  // namespace

class AvatarTemplates : public AvatarFixture {};

TEST_F(AvatarTemplates, EveryCharacterMakesItsOwnAnimatedFigure) {
    std::set<std::string> looks;
    for (const AvatarCase& c : kAvatars) {
        // A fresh capture for each character, so a logged error or warning is blamed on the right
        // template.
        engine::LogCapture log;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(c.control);
        ASSERT_NE(tpl, nullptr) << c.control;
        auto* logic = engine::Instantiate(tpl)->GetComponent<game::CharacterStateControl>();
        ASSERT_NE(logic, nullptr) << c.control;
        // The figure is read from characterModelRef, so CreateCharacter has to come first.
        logic->CreateCharacter();
        auto* avatar = dynamic_cast<Character*>(logic->characterModelRef.get());
        ASSERT_NE(avatar, nullptr) << c.control;
        EXPECT_EQ(avatar->Type()->name, c.avatarType) << c.control;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.control;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.control;

        ASSERT_TRUE(avatar->animator && avatar->animator->hasController()) << c.control;
        for (const char* state :
             {"Idle", "Walk", "Run", "Attack", "Damage", "DamageMove", "TurnBegins", "Victory"})
            EXPECT_TRUE(avatar->animator->HasState(0, state)) << c.control << " " << state;
        // The figure itself lists its death states, so each name is also looked up in its
        // animator.
        EXPECT_GE(avatar->deathStates.size(), 2u) << c.control;
        for (const std::string& death : avatar->deathStates)
            EXPECT_TRUE(avatar->animator->HasState(0, death)) << c.control << " " << death;
        EXPECT_TRUE(avatar->hasIdleState && avatar->hasVictoryAnim && avatar->hasFootstepParams) << c.control;
        EXPECT_TRUE(avatar->sfxHelper) << c.control;
        EXPECT_TRUE(avatar->ikControl) << c.control;
        EXPECT_TRUE(avatar->uiHealthBar && avatar->uiCharacterInfoText) << c.control;
        EXPECT_TRUE(avatar->scaleNode && avatar->weaponAttachmentPoint && avatar->preferredAttackPosition)
            << c.control;
        looks.insert(Look(avatar));
    }
    // Equal strings fall together in the set: with two alike among the seven, its size would be 6.
    EXPECT_EQ(looks.size(), std::size(kAvatars));  // no two figures alike
}

TEST_F(AvatarTemplates, EveryFigureSlumpsIntoItsStunnedPoseAndStandsUpAgain) {
    for (const AvatarCase& c : kAvatars) {
        auto* logic = engine::Instantiate(engine::TemplateLoader::Load(c.control))
                          ->GetComponent<game::CharacterStateControl>();
        logic->CreateCharacter();
        auto* avatar = dynamic_cast<Character*>(logic->characterModelRef.get());
        ASSERT_NE(avatar, nullptr) << c.control;
        // Switched on before stepping, since the test follows the animator's state.
        avatar->gameObject()->SetActive(true);
        Step(4);
        // The stun blends in over 0.3 s before the pose's own transition starts.
        avatar->Stunned(true);
        // The flag has to turn at once, while the animator needs the steps below to get there.
        EXPECT_TRUE(avatar->isStunnedPose());
        Step(48);
        EXPECT_EQ(BaseState(avatar), "Stunned") << c.control;
        avatar->Stunned(false);
        // The same wait for the way back; checking at once could still find the stunned state.
        Step(48);
        EXPECT_EQ(BaseState(avatar), "Idle") << c.control;
    }
}

TEST_F(AvatarTemplates, PlayerFigureWalksPathsByItsOwnRootMotion) {
    // A bend, and a straight run long enough for the run-stop to begin a tile early.
    const std::vector<std::vector<Vec3>> paths = {{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 3}},
                                                  {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}}};
    for (const auto& points : paths) {
        auto* logic =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/PlayerControl/RosePlayerControl"))
                ->GetComponent<game::CharacterStateControl>();
        logic->CreateCharacter();
        auto* avatar = dynamic_cast<Character*>(logic->characterModelRef.get());
        // Without root motion the figure would not be carried by its clips, and the timing below
        // would say nothing about them.
        ASSERT_TRUE(avatar->useRootMotion);
        std::vector<engine::Ref<game::FieldElement>> path;
        for (Vec3 p : points) path.emplace_back(MakeTile(p));
        // The test sets the movement state and full health by hand and then drives the figure's
        // movement calls itself.
        logic->state = game::CharacterStateControl::State::Movement;
        logic->currHealth = logic->maxHealth = 100;
        engine::LogCapture log;
        auto begin = logic->StartRoutine(avatar->MovementBegin(path));
        // MovementBegin has to finish before the first tile is asked for.
        ASSERT_TRUE(StepUntil([&] { return !begin.IsRunning(); }, 3 * 64));
        bool ranToAStop = false;
        for (size_t i = 0; i < path.size(); ++i) {
            // Hands over the tiles still ahead, not just the next one: at i = 1 of the first path
            // these are (0, 0, 2), (0, 0, 3) and (1, 0, 3). That lets the figure see how the path
            // goes on.
            std::vector<engine::Ref<game::FieldElement>> remaining(path.begin() + static_cast<long>(i),
                                                                   path.end());
            avatar->MoveToTile(remaining);
            float seconds = SecondsUntil(
                [&] {
                    // Looked at in each poll and remembered, because RunStop may be over again by
                    // the time the tile is reached.
                    ranToAStop = ranToAStop || BaseState(avatar) == "RunStop";
                    return avatar->rootMotionComplete;
                },
                3.0f);
            // Well inside the 1.5 s limit: the walk's own travel carried the figure onto each tile.
            EXPECT_LT(seconds, 1.4f) << "step " << i << " of " << path.size();
        }
        // Only the path of five tiles runs straight to its end; the one with four turns at (0, 0,
        // 3) and must not play the run-stop.
        EXPECT_EQ(ranToAStop, path.size() >= 5);
        EXPECT_LT(Vec3::Distance(avatar->transform().position(), points.back()), 0.05f);
        auto end = logic->StartRoutine(avatar->MovementEnd());
        ASSERT_TRUE(StepUntil([&] { return !end.IsRunning(); }, 3 * 64));
        // The routine can end while the animator is still on its way, so Idle is waited for
        // separately.
        EXPECT_TRUE(StepUntil([&] { return BaseState(avatar) == "Idle"; }, 3 * 64));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(AvatarTemplates, AHeldMessageShowsOverTheFigureTakesNewTextsAndComesDownOnce) {
    auto* logic =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/PlayerControl/SevenPlayerControl"))
            ->GetComponent<game::CharacterStateControl>();
    logic->CreateCharacter();
    auto* avatar = dynamic_cast<Character*>(logic->characterModelRef.get());
    ASSERT_TRUE(avatar && avatar->uiCharacterInfoText);
    avatar->gameObject()->SetActive(true);
    Step(2);
    game::UICharacterInfoText* info = avatar->uiCharacterInfoText.get();
    avatar->HideSpecialCaseMessage();  // nothing held: nothing to take down
    EXPECT_FALSE(avatar->isShowingSpecialCaseMessage());

    avatar->ShowSpecialCaseMessage("30 HP!");
    EXPECT_TRUE(avatar->isShowingSpecialCaseMessage());
    EXPECT_EQ(info->shownText(), "30 HP!");
    avatar->ShowSpecialCaseMessage("29 HP!");
    EXPECT_EQ(info->shownText(), "29 HP!") << "the held message takes the new count";
    // Put in while a message is held, so it has to wait; the 64 steps give it time to appear if it
    // did not.
    avatar->DisplayUIInfo("+5 HP", false);
    Step(64);
    EXPECT_EQ(info->shownText(), "29 HP!") << "floating texts wait while a message is held";

    avatar->HideSpecialCaseMessage();
    EXPECT_FALSE(avatar->isShowingSpecialCaseMessage());
    // Shows that the waiting text was kept and not dropped.
    EXPECT_TRUE(StepUntil([&] { return info->shownText() == "+5 HP"; }, 5 * 64)) << "the queue goes on";
}

// Whatever level a hero is taken into, the figure it gets is its own kind of player avatar.
TEST_F(AvatarTemplates, EveryLevelsHeroesComeWithTheirOwnAvatarVariants) {
    // Maps a hero's enum name to the type its figure must have. A hero without an entry stops the
    // test at the count check, before at() could throw.
    const std::map<std::string, std::string> variant = {
        {"Rose", "Player"},       {"Wolf", "PlayerWolf"},         {"Doc", "PlayerDoc"},
        {"Seven", "PlayerSeven"}, {"Servitor", "PlayerServitor"}, {"Prime", "Player"}};
    int levels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Assets::ContentRoot() / "Prefabs" / "LevelData")) {
        // The file name without its extension is the template's name, so each file in the folder
        // is taken for a level.
        std::string level = "Prefabs/LevelData/" + entry.path().stem().string();
        engine::SceneObject* tpl = engine::TemplateLoader::Load(level);
        auto* control = tpl ? tpl->GetComponent<game::LevelControl>() : nullptr;
        ASSERT_NE(control, nullptr) << level;
        ++levels;
        for (game::PlayerType hero : control->allowedCharacters) {
            std::string name(engine::EnumName(hero));
            ASSERT_TRUE(variant.count(name)) << level << " takes " << name;
            // Follows the way from hero to figure: the hero gives the control template, whose
            // characterModelResourcePath gives the figure's template.
            auto* player = engine::TemplateLoader::Load(*game::PlayerResourcePath(hero))
                               ->GetComponent<game::PlayerStateControl>();
            ASSERT_NE(player, nullptr) << name;
            engine::SceneObject* avatar = engine::TemplateLoader::Load(player->characterModelResourcePath);
            ASSERT_NE(avatar, nullptr) << name;
            // Read from the template itself; no instance is made.
            auto* figure = avatar->GetComponent<Character>();
            ASSERT_NE(figure, nullptr) << name;
            EXPECT_EQ(figure->Type()->name, variant.at(name)) << level << " " << name;
        }
    }
    // An empty folder would pass the loop with nothing checked.
    EXPECT_GT(levels, 0);
}
