// ManageEnemies: enemy templates by kind and their instantiation under the level's scene root.
#include "level/ManageEnemies.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/EnemyStateControl.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "level/LevelControlSpecialData.h"
#include "level/TurnLoop.h"

namespace game {

// Turns an enemy kind into a template path, a display name or a live enemy on the board, and
// counts characters from the turn list. A spawn runs in a fixed order: the board gives a tile, the
// switch gives a path, the template is copied and hung under the scene root, and the enemy is then
// initialised on its tile. A null at one of these steps ends the spawn with no enemy. The
// functions keep no state of their own; they reach GameField and TurnLoop through the current
// instances, and the counts fall to 0 when there is no loop.
std::string ManageEnemies::KindDisplayName(CharacterType enemyType, bool plural) {
    // Filled by the lookup below and returned only when that lookup succeeds with visible text, so
    // a blank translation never reaches the player.
    std::string shown;
    // Undefined is turned away before the path lookup because the switch has no case for it, and
    // asking would log an error for what is here an ordinary input. Other kinds without a case
    // still log.
    const std::string path =
        enemyType == CharacterType::Undefined ? std::string() : EnemyResourceString(enemyType);
    // The name key is read from the loaded template itself, so no enemy is created just to learn
    // its name. For a key "Thug" the plural lookup asks for "CharacterName/ThugPlural".
    if (const auto* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load<CharacterStateControl>(path))
        if (!tpl->characterNameKey.empty() &&
            engine::Localization::TryGet("CharacterName/" + tpl->characterNameKey + (plural ? "Plural" : ""),
                                         shown) &&
            !shown.empty())
            return shown;
    // Reached when the kind is Undefined, the template does not load, its name key is empty, or
    // the text is missing or blank. A missing plural does not fall back to the kind's own
    // singular; it goes straight to the general plural word.
    return engine::Localization::Get(plural ? "Things/Enemies" : "Things/Enemy");
}

// The one table from kind to template path. It does not check that a template exists there; that
// shows only when the path is loaded. A new kind needs a case here before it can be spawned by
// kind or shown under its own name.
std::string ManageEnemies::EnemyResourceString(CharacterType enemyType) {
    switch (enemyType) {
        case CharacterType::Zozezi:
            return "Prefabs/EnemyControl/EnemyZozeziControl";
        case CharacterType::Zozezi_Ranged:
            return "Prefabs/EnemyControl/EnemyZozeziControlRanged";
        case CharacterType::Turret:
            return "Prefabs/EnemyControl/EnemyTurretControl";
        // Paths are written out in full because they cannot be built from the kind: some templates
        // lie under Terrain and others under EnemyControl, and the endings differ too.
        case CharacterType::Barrier:
            return "Prefabs/Terrain/DestructibleBarrier";
        case CharacterType::JackalThug:
            return "Prefabs/EnemyControl/EnemyJackalThugControl";
        case CharacterType::JackalLieutenant:
            return "Prefabs/EnemyControl/EnemyJackalLieutenantControl";
        case CharacterType::TestDummy:
            return "Prefabs/EnemyControl/EnemyTestDummyControl";
        case CharacterType::ZerididBox:
            return "Prefabs/Terrain/DestructibleZerididBoxStateControl";
        case CharacterType::JackalCollector:
            return "Prefabs/EnemyControl/EnemyJackalCollectorControl";
        case CharacterType::JackalBomber:
            return "Prefabs/EnemyControl/EnemyJackalBomberControl";
        case CharacterType::Generator:
            return "Prefabs/Terrain/GeneratorStateControl";
        case CharacterType::GhostLieutenant:
            return "Prefabs/EnemyControl/EnemyGhostLieutenantControl";
        case CharacterType::GhostThug:
            return "Prefabs/EnemyControl/EnemyGhostThugControl";
        case CharacterType::GhostGunner:
            return "Prefabs/EnemyControl/EnemyGhostGunnerControl";
        case CharacterType::GhostHammer:
            return "Prefabs/EnemyControl/EnemyGhostHammerControl";
        case CharacterType::ZombieMelee:
            return "Prefabs/EnemyControl/EnemyZombieMeleeControl";
        case CharacterType::ZombieRanged:
            return "Prefabs/EnemyControl/EnemyZombieRangedControl";
        case CharacterType::ZombieBomber:
            return "Prefabs/EnemyControl/EnemyZombieBombControl";
        case CharacterType::ZealotBlade:
            return "Prefabs/EnemyControl/EnemyZealotBladeControl";
        case CharacterType::ZealotFist:
            return "Prefabs/EnemyControl/EnemyZealotFistControl";
        case CharacterType::ZealotScythe:
            return "Prefabs/EnemyControl/EnemyZealotScytheControl";
        case CharacterType::ZealotAngel:
            return "Prefabs/EnemyControl/EnemyZealotAngelControl";
        case CharacterType::Gobbler:
            return "Prefabs/EnemyControl/EnemyGobblerControl";
        case CharacterType::BombBot:
            return "Prefabs/EnemyControl/EnemyBombBotControl";
        case CharacterType::PotPlant:
            return "Prefabs/EnemyControl/PotPlantStateControl";
        case CharacterType::GobblerTutorial:
            return "Prefabs/EnemyControl/EnemyGobblerTutorialControl";
        case CharacterType::Beater:
            return "Prefabs/Terrain/DestructibleBeaterStateControl";
        case CharacterType::ZeroChapter1:
            return "Prefabs/EnemyControl/EnemyZeroChapter1Control";
        case CharacterType::PsychicWard:
            return "Prefabs/Terrain/PsychicWardStateControl";
        case CharacterType::InitiateConfessor:
            return "Prefabs/EnemyControl/EnemyInitiateConfessorControl";
        case CharacterType::Zozezi_Ranged_Adv:
            return "Prefabs/EnemyControl/EnemyZozeziAdvControlRanged";
        case CharacterType::Zozezi_Tox:
            return "Prefabs/EnemyControl/EnemyZozeziToxControl";
        case CharacterType::BomBot_Dirty:
            return "Prefabs/EnemyControl/EnemyBombBotDirtyControl";
        case CharacterType::JackalEnforcer:
            return "Prefabs/EnemyControl/EnemyJackalEnforcerControl";
        case CharacterType::Six_Boss:
            return "Prefabs/EnemyControl/EnemySixBossControl";
        case CharacterType::ZeroBoss:
            return "Prefabs/EnemyControl/EnemyZeroBossControl";
        case CharacterType::BargeMooring:
            return "Prefabs/Terrain/BargeMooringStateControl";
        case CharacterType::ClawBot:
            return "Prefabs/EnemyControl/EnemyClawBotControl";
        case CharacterType::PowerCore:
            return "Prefabs/Terrain/PowerCoreStateControl";
        case CharacterType::Kurtz:
            return "Prefabs/EnemyControl/EnemyKurtzControl";
        case CharacterType::PowerCoreWeakPoint:
            return "Prefabs/Terrain/PowerCoreWeakPointStateControl";
        case CharacterType::Five:
            return "Prefabs/EnemyControl/EnemyFiveControl";
        case CharacterType::Malady:
            return "Prefabs/EnemyControl/EnemyMaladyControl";
        case CharacterType::TrainControls:
            return "Prefabs/Terrain/TrainControlsStateControl";
        case CharacterType::Kurtz_Boss:
            return "Prefabs/EnemyControl/EnemyKurtzBossControl";
        case CharacterType::HoverMine:
            return "Prefabs/Terrain/HoverMineStateControl";
        case CharacterType::JackalThug_Boss_Despawns:
            return "Prefabs/EnemyControl/EnemyJackalThugBossDespawnsControl";
        case CharacterType::JackalThug_Boss:
            return "Prefabs/EnemyControl/EnemyJackalThugBossControl";
        case CharacterType::Justice_Servitor:
            return "Prefabs/EnemyControl/EnemyJusticeServitorControl";
        case CharacterType::Malady_Decoy:
            return "Prefabs/EnemyControl/EnemyMaladyDecoyStateControl";
        case CharacterType::Engine_Avatar:
            return "Prefabs/EnemyControl/EnemyEngineAvatarControl";
        case CharacterType::Logic_Gate:
            return "Prefabs/EnemyControl/LogicGateStateControl";
        case CharacterType::Malware_Spike:
            return "Prefabs/EnemyControl/EnemyMalwareSpikeControl";
        case CharacterType::JackalElite:
            return "Prefabs/EnemyControl/EnemyJackalEliteControl";
        case CharacterType::JackalBomber2:
            return "Prefabs/EnemyControl/EnemyJackalBomber2Control";
        case CharacterType::JackalShocker:
            return "Prefabs/EnemyControl/EnemyJackalShockerControl";
        case CharacterType::JackalBrutal:
            return "Prefabs/EnemyControl/EnemyJackalBrutalControl";
        case CharacterType::Turret_Flamer:
            return "Prefabs/EnemyControl/EnemyTurretFlamerControl";
        case CharacterType::MadDog:
            return "Prefabs/EnemyControl/EnemyMadDogControl";
        case CharacterType::MadDog_Easy:
            return "Prefabs/EnemyControl/EnemyMadDogEasyControl";
        case CharacterType::Gobbler_RangedOnly:
            return "Prefabs/EnemyControl/EnemyGobblerControlRangedOnly";
        case CharacterType::Gobbler_MeleeOnly:
            return "Prefabs/EnemyControl/EnemyGobblerControlMeleeOnly";
        case CharacterType::JusticeCrate:
            return "Prefabs/Terrain/DestructibleJusticeCrateStateControl";
        case CharacterType::BoozeBarrel:
            return "Prefabs/Terrain/DestructibleBoozeBarrelStateControl";
        case CharacterType::Ghost_Sniper:
            return "Prefabs/EnemyControl/EnemyGhostSniperControl";
        case CharacterType::Seven_Hostile:
            return "Prefabs/EnemyControl/EnemySevenStateControl";
        case CharacterType::Ghost_Flamer:
            return "Prefabs/EnemyControl/EnemyGhostFlamerStateControl";
        case CharacterType::ZombieSlicer:
            return "Prefabs/EnemyControl/EnemyZombieSlicerControl";
        case CharacterType::GemCrate:
            return "Prefabs/Terrain/DestructibleGemCrateStateControl";
        case CharacterType::Gobbler_Toxic:
            return "Prefabs/EnemyControl/EnemyGobblerToxicControl";
        // The kind and its template can carry different words, so search for the path as well as
        // the kind when renaming either.
        case CharacterType::ZombieLeech:
            return "Prefabs/Terrain/MutantLeechStateControl";
        case CharacterType::MortarBot:
            return "Prefabs/EnemyControl/EnemyMortarBotControl";
        case CharacterType::GhostGunner_Despawns:
            return "Prefabs/EnemyControl/EnemyGhostGunnerDespawnsControl";
        case CharacterType::SpiderBot:
            return "Prefabs/EnemyControl/EnemySpiderBotControl";
        case CharacterType::FloatyFreak:
            return "Prefabs/EnemyControl/EnemyFloatyFreakControl";
        case CharacterType::Elevated:
            return "Prefabs/EnemyControl/EnemyElevatedControl";
        case CharacterType::FlamingBarrel:
            return "Prefabs/Terrain/DestructibleFlamingBarrelStateControl";
        // Another pair whose names differ: the second mortar bot uses the template called
        // Shielded, not one ending in 2.
        case CharacterType::MortarBot2:
            return "Prefabs/EnemyControl/EnemyMortarBotShieldedControl";
        case CharacterType::KurtzOrderly:
            return "Prefabs/EnemyControl/EnemyKurtzOrderlyControl";
        case CharacterType::JusticeEngineGenerator:
            return "Prefabs/Terrain/DestructibleJusticeEngineGenerator";
        case CharacterType::MaladyBoss:
            return "Prefabs/EnemyControl/EnemyMaladyBossControl";
        case CharacterType::ZeroBossFinalLevel:
            return "Prefabs/EnemyControl/EnemyZeroBossFinalLevelControl";
        case CharacterType::ArenaChampion:
            return "Prefabs/EnemyControl/EnemyArenaChampionControl";
        case CharacterType::ZozeziAdv:
            return "Prefabs/EnemyControl/EnemyZozeziAdvControl";
        case CharacterType::ZealotFistChapter1:
            return "Prefabs/EnemyControl/EnemyZealotFistChapter1Control";
        // Leaves the switch so that the error below is logged in one place. With a default
        // present, compilers that warn about unhandled enumerators usually stay quiet here, so a
        // forgotten kind shows up at run time in the log.
        default:
            break;
    }
    engine::Log::Error(
        "Unhandled enemy type when attempting to get resource string for enemy... Have you defined a new "
        "type? {}",
        engine::EnumName(enemyType));
    return "";
}

// Creation by kind is creation by path with the path looked up first. The kind is passed along as
// well, since the second function needs it for its error message.
EnemyStateControl* ManageEnemies::InstantiateEnemy(CharacterType enemyType) {
    return InstantiateEnemyFrom(EnemyResourceString(enemyType), enemyType);
}

// Makes the copy but does not initialise it or give it a tile; SpawnEnemyOn does that next. A
// caller that uses this directly must call Init itself.
EnemyStateControl* ManageEnemies::InstantiateEnemyFrom(const std::string& path, CharacterType enemyType) {
    // An empty path skips the loader and joins the same failure branch as a template that did not
    // load.
    engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    if (!tpl) {
        engine::Log::Error("Couldn't instantiate enemy: {} with resource path: {}",
                           engine::EnumName(enemyType), path);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    // Without a loop or a scene root the enemy is still returned; it just keeps the parent that
    // Instantiate gave it.
    if (TurnLoop* loop = TurnLoop::instance()) {
        if (engine::SceneObject* root = loop->sceneRootObject.get()) {
            // The local scale is read before the parent changes and written back afterwards, so
            // the enemy keeps its template's scale whatever the change of parent does to it. A
            // template with a local scale of 2 still has 2 under the root.
            engine::Vec3 scale = made->transform().localScale();
            made->transform().SetParent(root, true);
            made->transform().SetLocalScale(scale);
        }
    }
    // Looked up on the copy, so the pointer returned belongs to the new object and not to the
    // shared template.
    auto* enemy = made->GetComponent<EnemyStateControl>();
    // The copy already stands in the scene by now, so it has to be destroyed, or a lifeless object
    // would stay under the root.
    if (!enemy) {
        engine::Log::Error("{}: the enemy template has no EnemyStateControl; nothing is spawned", path);
        engine::Destroy(made);
    }
    // Null after the failure just above, so callers need one test to cover a missing template and
    // a missing component.
    return enemy;
}

// Finds the tile and spawns in one call. A null result can mean no tile or no usable template;
// warnIfNoTile affects only the message for the first, as template failures are logged in any
// case.
EnemyStateControl* ManageEnemies::SpawnEnemyOnBoard(CharacterType enemyType, const std::string& spawnAtTag,
                                                    std::optional<bool> preSpawned, bool warnIfNoTile) {
    // The tile is sought before anything is created, so when there is no place for the enemy no
    // template is loaded and nothing has to be cleaned up.
    FieldElement* tile = FindSpawnTile(enemyType, spawnAtTag);
    if (!tile) {
        if (warnIfNoTile)
            engine::Log::Warning("Couldn't find spawn position for enemy type: {}",
                                 engine::EnumName(enemyType));
        return nullptr;
    }
    return SpawnEnemyOn(tile, enemyType, preSpawned);
}

// Null stands both for a missing board and for a board that offers no tile, and the caller cannot
// tell these apart.
FieldElement* ManageEnemies::FindSpawnTile(CharacterType enemyType, const std::string& spawnAtTag) {
    GameField* field = GameField::instance();
    return field ? field->FindFieldElementForEnemy(enemyType, spawnAtTag) : nullptr;
}

// The tile goes to Init without a check here, so the caller makes sure it is not null first, as
// SpawnEnemyOnBoard does.
EnemyStateControl* ManageEnemies::SpawnEnemyOn(FieldElement* tile, CharacterType enemyType,
                                               std::optional<bool> preSpawned) {
    EnemyStateControl* enemy = InstantiateEnemy(enemyType);
    // InstantiateEnemyFrom has already logged the reason, so nothing more is written here.
    if (!enemy) return nullptr;
    // The condition asks whether a value was given, not whether it is true: an optional holding
    // false still writes false, and only an empty one keeps the template's setting. It is written
    // before Init so that Init finds the final value.
    if (preSpawned) enemy->preSpawned = *preSpawned;
    // Patrol mode is set only after this call, so an avatar is already initialised on its tile
    // when it is told to patrol.
    enemy->Init(tile);
    // A level whose avatars arrive passive keeps them on patrol until its scripting alerts them.
    if (auto* avatar = dynamic_cast<EnemyEngineAvatarStateControl*>(enemy))
        if (TurnLoop* loop = TurnLoop::instance())
            if (auto* data = loop->GetComponent<LevelControlSpecialData>(); data && data->avatarsSpawnPassive)
                avatar->SetPatrolMode();
    // Cannot be null here, because a failed creation has already returned. The enemy is handed
    // back whether or not the avatar step applied.
    return enemy;
}

// Counts by class and not by kind: each entry that is an EnemyStateControl, or derives from it,
// adds one.
int ManageEnemies::CountEnemiesInTurnList() {
    TurnLoop* loop = TurnLoop::instance();
    if (!loop) return 0;
    // An entry whose object is gone gives a null pointer, and dynamic_cast of null is null, so it
    // is left out without a separate test. The cast to int narrows the signed difference type that
    // count_if returns.
    return static_cast<int>(
        std::count_if(loop->characterTurnList.begin(), loop->characterTurnList.end(),
                      [](const auto& c) { return dynamic_cast<EnemyStateControl*>(c.get()); }));
}

// Counts by kind, whatever the class of the character, so unlike the count above it is not limited
// to enemies.
int ManageEnemies::CountCharactersOfType(CharacterType type, const std::vector<CharacterType>& ignoreTypes) {
    TurnLoop* loop = TurnLoop::instance();
    if (!loop) return 0;
    // Ignoring works on the requested kind as a whole, not on single characters. Asking for Turret
    // with {Turret, Barrier} ignored gives 0 even with three turrets in the list; with {Barrier}
    // ignored it gives 3.
    if (std::find(ignoreTypes.begin(), ignoreTypes.end(), type) != ignoreTypes.end()) return 0;
    // The null test comes first because the kind is read through the reference, and the list can
    // hold entries whose character is gone.
    return static_cast<int>(std::count_if(loop->characterTurnList.begin(), loop->characterTurnList.end(),
                                          [type](const auto& c) { return c && c->characterType == type; }));
}

// Without a loop this gives 0, the same number MasterControl::InitGame sets at the start of a
// level, so a caller cannot tell the two cases apart by the result.
int ManageEnemies::RoundCount() {
    TurnLoop* loop = TurnLoop::instance();
    return loop ? loop->roundCount : 0;
}

// Registers the class with engine::Component as its base. The body is empty, so no field is listed
// for it.
VQZ_COMPONENT(ManageEnemies, engine::Component) {}

}  // namespace game
