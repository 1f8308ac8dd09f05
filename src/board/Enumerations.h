// The enumerations shared by every subsystem. Both numbers and member names are stored (templates, saves,
// level footers, localisation terms), so neither may change.
#pragma once

#include "engine/content/Enum.h"

namespace game {

// The kind of a board character; Player_Char marks every player character.
VQZ_ENUM(CharacterType, Undefined = 0, Player_Char = 1, Zozezi = 2, Zozezi_Ranged = 3, Turret = 4,
         Barrier = 5, JackalThug = 6, JackalLieutenant = 7, TestDummy = 8, ZerididBox = 9,
         JackalCollector = 10, JackalBomber = 11, Generator = 12, GhostLieutenant = 13, GhostThug = 14,
         GhostGunner = 15, GhostHammer = 16, ZombieMelee = 17, ZombieRanged = 18, ZombieBomber = 19,
         ZealotBlade = 20, ZealotFist = 21, ZealotScythe = 22, ZealotAngel = 23, Gobbler = 24, BombBot = 25,
         PotPlant = 26, GobblerTutorial = 27, Beater = 28, ZeroChapter1 = 29, PsychicWard = 30,
         InitiateConfessor = 31, Zozezi_Ranged_Adv = 32, Zozezi_Tox = 33, BomBot_Dirty = 34,
         Barrel_Explode = 35, JackalEnforcer = 36, Six_Boss = 37, ZeroBoss = 38, BargeMooring = 39,
         ClawBot = 40, PowerCore = 41, Kurtz = 42, PowerCoreWeakPoint = 43, Five = 44, Malady = 45,
         TrainControls = 46, Kurtz_Boss = 47, HoverMine = 48, JackalThug_Boss_Despawns = 49,
         JackalThug_Boss = 50, Justice_Servitor = 51, Malady_Decoy = 52, Engine_Avatar = 53, Logic_Gate = 54,
         Malware_Spike = 55, JackalElite = 56, JackalBomber2 = 57, JackalShocker = 58, JackalBrutal = 59,
         Turret_Flamer = 60, MadDog = 61, MadDog_Easy = 62, Gobbler_RangedOnly = 63, Gobbler_MeleeOnly = 64,
         JusticeCrate = 65, BoozeBarrel = 66, Ghost_Sniper = 67, Seven_Hostile = 68, Ghost_Flamer = 69,
         ZombieSlicer = 70, GemCrate = 71, Gobbler_Toxic = 72, ZombieLeech = 73, MortarBot = 74,
         GhostGunner_Despawns = 75, SpiderBot = 76, FloatyFreak = 77, Elevated = 78, FlamingBarrel = 79,
         MortarBot2 = 80, KurtzOrderly = 81, ExplosiveBarrel_Zero = 82, JusticeEngineGenerator = 83,
         ReactorPole = 84, MaladyBoss = 85, ZeroBossFinalLevel = 86, ArenaChampion = 87, ZozeziAdv = 88,
         DestructibleLifeSupport = 89, ZealotFistChapter1 = 90)

// Undefined is 4, not 0: templates and saves hold 4 for "no character".
VQZ_ENUM(PlayerType, Rose = 0, Wolf = 1, Doc = 2, Seven = 3, Undefined = 4, Servitor = 5, Prime = 6)

// Keys of the per-tile commands in a level text's footer.
VQZ_ENUM(TileCommandKey, FACING = 0, HEALTH = 1, STATIC = 2, CAN_SPAWN_THESE = 3, INIT_STATE = 4, ITEM = 5,
         NO_AI_WALK = 6, EFFECT = 7, PATH = 8, TAG = 9, ENEMY_OWNED = 10, TURRET_LOCKED_180 = 11,
         GEM_COL = 12, GEM_SINGLE = 13)

VQZ_ENUM(CharacterRace, ORGANIC = 0, CYBER = 1, OUTSIDER = 2, OBSTACLE = 3)

VQZ_ENUM(CharacterFaction, NONE = 0, CULT = 1)

VQZ_ENUM(AttackEffectiveness, Unknown = 0, NoEffect = 1, LessEffective = 2, Normal = 3, MoreEffective = 4)

VQZ_ENUM(MissionObjectiveType, UNDEFINED = 0, SURVIVAL = 1, DEFEND = 2, ELIMINATION = 3, RECON = 4,
         ESCAPE = 5, AMBUSH = 6, SABOTAGE = 7, ASSASSINATION = 8, TUTORIAL = 9)

// The colour of a tile collectible.
VQZ_ENUM(CollectibleType, Health = 0, Will = 1, Melee = 2, Ranged = 3, Zeridid = 4)

// A place in the 3-by-3 block around a centre; TOP is the next higher board row.
VQZ_ENUM(Position, TOP_LEFT = 0, TOP_CENTRE = 1, TOP_RIGHT = 2, CENTRE_LEFT = 3, CENTRE_RIGHT = 4, CENTRE = 5,
         BOTTOM_LEFT = 6, BOTTOM_CENTRE = 7, BOTTOM_RIGHT = 8)

// Values jump from 5 to 99: the special editions sit apart from the campaign chapters.
VQZ_ENUM(Chapter, UNDEFINED = 0, Chapter1 = 1, Chapter2 = 2, Chapter3 = 3, Chapter4 = 4, Chapter5 = 5,
         Demo = 99, DemoEp3Preview = 100, AR = 101, iOSRetailDemo = 102, DemoEp4Preview = 103)

VQZ_ENUM(Cutscene, Intro = 0)

VQZ_ENUM(ShopType, Info = 0, Justice = 1, Talents = 2, Armoury = 3, Refinery = 4, Conversation = 5,
         Replay = 6)

VQZ_ENUM(PerkCategory, Stats = 0, Combat = 1, Health = 2, Grid = 3)

VQZ_ENUM(Platform, Mobile = 0, Desktop = 1)

VQZ_ENUM(CharacterStat, Undefined = 0, Strength = 1, Agility = 2, Vitality = 3, Willpower = 4)

VQZ_ENUM(GamepadDirectionMode, RELATIVE = 0, SCREEN = 1)

VQZ_ENUM(SpecialDeathType, None = 0, Explosive = 1, Laser = 2, NoRemoveFromGrid = 3)

VQZ_ENUM(InputMode, MOUSE_TOUCH = 0, GAMEPAD = 1)

}  // namespace game
