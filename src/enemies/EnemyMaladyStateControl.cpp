// EnemyMaladyStateControl and EnemyMaladyDecoyStateControl: her power choice, teleport and decoys, her exit
// and despawn, and the copies' own turns and vanishing.
#include "enemies/EnemyMaladyStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "powers/SpecialHookPowers.h"
#include "powers/SpecialOverwatch.h"
#include "powers/SpecialPlacementPowers.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

namespace {
// Returns the squared length, so callers compare it with a squared clearance and need no root: an
// offset of (3, 0, 4) gives 25, to be tested against 5 * 5.
float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

// The base Init runs first, then the powers are loaded and their timers filled with the initial
// waits. chaosShieldTurns is not set here: it starts from its field value and is refilled only
// when the shield is used.
void EnemyMaladyStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    specialPowerOverwatch = LoadPower<SpecialOverwatch>(this, overwatchPowerPath, "overwatch");
    specialMineField = LoadPower<SpecialMineField>(this, minefieldPowerPath, "mine field");
    if (specialMineField && useUberBossTactics) specialMineField->setMineDamageValue = 40;
    if (specialChaosShield) static_cast<SpecialPower*>(specialChaosShield.get())->Init(this);
    overwatchTimer = overWatchInitialWait;
    minesTimer = minesInitialWait;
    decoyTimer = decoyInitialWait;
}

bool EnemyMaladyStateControl::ChaosShieldActive() {
    return specialChaosShield && static_cast<SpecialPower*>(specialChaosShield.get())->IsActive();
}

// Starts each copy's Despawn as a routine on that copy and does not wait for it. The list is
// emptied at once, so GetPowerToUse sees no decoys even while they are still vanishing. The
// decoy's Despawn never calls DecoyDespawned, so the list does not change under this loop.
void EnemyMaladyStateControl::DespawnAllDecoys() {
    for (const auto& decoy : decoys)
        if (decoy) decoy->StartRoutine(decoy->Despawn(), "Despawn");
    decoys.clear();
}

// Counts the power timers down once per phase, but only after she has spawned. This also undoes
// the longer view that the overwatch power gave her.
engine::Routine EnemyMaladyStateControl::StartPhaseCoroutine() {
    if (characterVision) characterVision->ResetViewDistance();
    if (isSpawned) {
        --overwatchTimer;
        --minesTimer;
        --decoyTimer;
        // The shield's cooldown stands still while the shield is up, so the full wait begins only
        // once it has dropped.
        if (specialChaosShield && !ChaosShieldActive()) --chaosShieldTurns;
    }
    if (specialPowerOverwatch)
        specialPowerOverwatch->StartRoutine(specialPowerOverwatch->CharacterTurnBegins(),
                                            "CharacterTurnBegins");
    // Without the uber tactics the copies last only until her next phase begins; with them they
    // stay until something else removes them.
    if (!useUberBossTactics) DespawnAllDecoys();
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Picks a power but leaves its timer alone; DoSpecialPowers refills the timer when it commits to
// the power. Without a set order the first due power wins, in the order shield, decoys, overwatch,
// mines.
EnemyMaladyStateControl::MaladyPowers EnemyMaladyStateControl::GetPowerToUse() {
    if (useSetPowerOrder) {
        if (powerOrder.empty()) return MaladyPowers::None;
        // The index moves on at every call, whether or not the power then runs. With two entries
        // the calls return entry 0, entry 1, then the index 2 wraps and entry 0 comes again. The
        // timers and the uber switch are not consulted on this path.
        if (powerIndex >= static_cast<int>(powerOrder.size())) powerIndex = 0;
        return powerOrder[powerIndex++];
    }
    if (specialChaosShield && useUberBossTactics && DueBelowZero(chaosShieldTurns) && !ChaosShieldActive())
        return MaladyPowers::ChaosShield;
    // The list can hold references to copies that are gone, so each entry is tested rather than
    // the size of the list.
    bool anyDecoy = false;
    for (const auto& d : decoys) anyDecoy = anyDecoy || d;
    if (DueAtOrBelowZero(decoyTimer) && !anyDecoy) return MaladyPowers::Decoys;
    if (DueAtOrBelowZero(overwatchTimer)) return MaladyPowers::Overwatch;
    if (DueAtOrBelowZero(minesTimer)) return MaladyPowers::Mines;
    return MaladyPowers::None;
}

// Runs one step of her turn per call: the first call that gets past the checks only plans the
// path, and a later one tries a power and then, if none ran, attacks or walks. `self` is tested
// after each wait that more code follows, as she may have been destroyed meanwhile.
engine::Routine EnemyMaladyStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyMaladyStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    co_await DoSpecialPowers();
    if (!self) co_return;
    // A chaos shield leaves the turn going, so the pass comes back for a second power. A set order whose
    // entries use nothing (or a shield that is already up) must not come back forever: only a power that
    // ran counts, and a shield that did not rise counts as nothing.
    if (didSpecialPower) co_return;
    co_await AttackOrWalk(engine::Ref<EnemyStateControl>(this), false);
}

engine::Routine EnemyMaladyStateControl::FacePowerScreen() {
    engine::Ref<EnemyMaladyStateControl> self(this);
    if (MaladyView* view = KindView<MaladyView>(this)) co_await view->FaceScreenForSpecialPower();
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, true);
}

// Runs at most one power and reports through didSpecialPower whether it counted. Overwatch, mines
// and decoys also set turnEnded; the shield does not, so she can still act after raising it.
engine::Routine EnemyMaladyStateControl::DoSpecialPowers() {
    engine::Ref<EnemyMaladyStateControl> self(this);
    didSpecialPower = false;
    if (!MayUsePower(this)) co_return;
    switch (GetPowerToUse()) {
        case MaladyPowers::ChaosShield: {
            engine::Ref<SpecialChaosShield> shield = specialChaosShield;
            // A shield already up (or none at all) uses nothing: the pass must go on to attack or walk.
            if (!shield || ChaosShieldActive()) break;
            // Set before the wait and withdrawn below if the shield did not come up. The cooldown
            // is refilled either way, so a failed try is not repeated on the next pass by the
            // timer path.
            didSpecialPower = true;
            chaosShieldTurns = chaosShieldCoolDown;
            used.push_back(MaladyPowers::ChaosShield);
            co_await shield->CharacterPowerActivated();
            if (!self) co_return;
            if (!ChaosShieldActive()) didSpecialPower = false;
            break;
        }
        case MaladyPowers::Overwatch: {
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            // Drops the path planned earlier in the turn: she holds her tile while on overwatch.
            movementPath.clear();
            overwatchTimer = overwatchTurns;
            used.push_back(MaladyPowers::Overwatch);
            co_await FacePowerScreen();
            if (!self) co_return;
            CaptionTermUpper(this, "Power/Name/Overwatch");
            // The wider or narrower view lasts until StartPhaseCoroutine resets it at her next
            // phase.
            if (characterVision) characterVision->SetCustomViewDistance(overwatchDistance);
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            if (engine::Ref<SpecialOverwatch> overwatch = specialPowerOverwatch)
                co_await overwatch->CharacterPowerActivated();
            if (!self) co_return;
            turnEnded = true;
            didSpecialPower = true;
            break;
        }
        case MaladyPowers::Mines: {
            minesTimer = minesTurns;
            used.push_back(MaladyPowers::Mines);
            co_await FacePowerScreen();
            if (!self) co_return;
            CaptionTermUpper(this, "Power/Name/MineField");
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            engine::Audio::PlaySound("MaladyDeployMines", 1.0f, std::nullopt, 0.75f);
            if (engine::Ref<SpecialMineField> mines = specialMineField)
                co_await mines->CharacterPowerActivated();
            if (!self) co_return;
            didSpecialPower = true;
            turnEnded = true;
            break;
        }
        case MaladyPowers::Decoys: {
            // The tile is sought before anything is spent. With no tile the timer keeps its value,
            // no use is recorded and didSpecialPower stays false, so the turn goes on to attack or
            // walk.
            engine::Ref<FieldElement> destination(FindTileToTeleport(true));
            if (!destination) break;
            decoyTimer = decoyTurns;
            used.push_back(MaladyPowers::Decoys);
            if (characterVision) characterVision->Deactivate(0.1f, false);
            co_await FacePowerScreen();
            if (!self) co_return;
            CaptionTermUpper(this, useUberBossTactics ? "Power/Name/MimicField2" : "Power/Name/MimicField");
            engine::Audio::PlaySound("MaladyDeployDecoy", 1.0f, std::nullopt, 0.75f);
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            co_await Decoy(destination);
            if (!self) co_return;
            didSpecialPower = true;
            turnEnded = true;
            break;
        }
        case MaladyPowers::None:
            break;
    }
    co_await engine::NextFrame{};
}

// Picks a random empty tile at least kTeleportClearance from her model and out of range of every
// watching player. It returns null when `safe` is false, when there is no field, or when the field
// offers no tile.
FieldElement* EnemyMaladyStateControl::FindTileToTeleport(bool safe) {
    if (!safe) return nullptr;
    GameField* field = GameField::instance();
    if (!field) return nullptr;
    const engine::Vec3 from = ModelPosition(this);
    std::vector<PlayerStateControl*> watchers;
    // Only players with both a weapon and a vision can rule a tile out. They are gathered once,
    // before the search, since the test below may run for many tiles.
    for (PlayerStateControl* p : bot_kinds::ActivePlayers())
        if (p->weapon && p->characterVision) watchers.push_back(p);
    return field->GetRandomEmptyFieldElement([&](FieldElement* tile) {
        if (SquaredDistance(TilePosition(tile), from) < kTeleportClearance * kTeleportClearance) return false;
        for (PlayerStateControl* p : watchers)
            if (p->characterVision->ObjectInRange(tile, p->characterFieldElement.get())) return false;
        return true;
    });
}

EnemyMaladyDecoyStateControl* EnemyMaladyStateControl::InstantiateDecoy() {
    engine::SceneObject* tpl =
        decoyResourcePath.empty() ? nullptr : engine::TemplateLoader::Load(decoyResourcePath);
    if (!tpl) {
        engine::Log::Error("{}: no decoy template at '{}'; no copy is placed", LogName(), decoyResourcePath);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (LevelSession* session = LevelSession::instance())
        if (engine::SceneObject* root = session->sceneRootObject.get()) {
            // The local scale is read before the new parent is set and written back after it, so
            // the copy keeps the template's scale whatever the scale of the root.
            const engine::Vec3 scale = made->transform().localScale();
            made->transform().SetParent(root, true);
            made->transform().SetLocalScale(scale);
        }
    auto* decoy = made->GetComponent<EnemyMaladyDecoyStateControl>();
    // A template without the decoy component is destroyed again, so no stray object stays in the
    // scene; the caller gets null and skips that copy.
    if (!decoy) {
        engine::Log::Error("{}: '{}' holds no decoy; that copy is skipped", LogName(), decoyResourcePath);
        engine::Destroy(made);
    }
    return decoy;
}

// Sends her off and places the copies side by side in time: Teleport is started, not awaited, and
// hides her model before the first copy appears. Old copies are dismissed first, so the list holds
// only the new set.
engine::Routine EnemyMaladyStateControl::Decoy(engine::Ref<FieldElement> teleportDestination) {
    engine::Ref<EnemyMaladyStateControl> self(this);
    if (CharacterView* model = characterModelRef.get()) model->HealthBarDeactivate();
    DespawnAllDecoys();
    // The random delay of 1 to 3 seconds is how long she stays hidden after being put on her new
    // tile, so her return does not come at a fixed moment after the copies.
    StartRoutine(Teleport(teleportDestination, engine::Random::Range(1.0f, 3.0f)), "Teleport");
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    for (int i = 0; i < numDecoys; ++i) {
        GameField* field = GameField::instance();
        // A copy's tile must lie farther than kDecoyClearance from every character on the turn
        // list; a distance exactly equal is refused too.
        FieldElement* tile = field ? field->GetRandomEmptyFieldElement([](FieldElement* t) {
            for (CharacterStateControl* c : TurnList())
                if (SquaredDistance(ModelPosition(c), TilePosition(t)) <= kDecoyClearance * kDecoyClearance)
                    return false;
            return true;
        })
                                   : nullptr;
        // A missing tile costs only this copy: the loop goes on, so fewer than numDecoys may
        // appear.
        if (!tile) continue;
        // The collectible is taken up before the tile is cleared, while the tile can still hand it
        // over.
        if (Collectible* collectible = tile->GetCollectible()) collectible->PickedUp();
        tile->RemoveObject();
        EnemyMaladyDecoyStateControl* decoy = InstantiateDecoy();
        if (decoy) {
            decoy->Init(tile);
            // The link back lets a struck copy take itself off her list through DecoyDespawned.
            decoy->owner = this;
            decoy->maxHealth = maxHealth;
            decoy->turnOnChaosShieldFXAfterSpawn = ChaosShieldActive();
            // A plain copy shows her present health, so its bar does not give it away: with her at
            // 70 of 100 it gets 70. An advanced copy starts at its own current maximum instead.
            // maxHealth is copied first, before that maximum is read.
            decoy->SetHealth(useUberBossTactics ? decoy->currMaxHealth() : currHealth);
            decoy->isAdvancedDecoy = useUberBossTactics;
            decoys.emplace_back(decoy);
        }
        co_await engine::EndOfFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
}

// Hides the model, moves her to the target tile, waits out respawnDelay and shows her again. On
// the board she stands on the new tile for the whole delay, though she cannot be seen.
engine::Routine EnemyMaladyStateControl::Teleport(engine::Ref<FieldElement> targetElement,
                                                  float respawnDelay) {
    engine::Ref<EnemyMaladyStateControl> self(this);
    engine::Audio::PlaySound("SixTeleport");
    FireAtModel(this, teleportFXOut.get());
    engine::Ref<CharacterView> model = characterModelRef;
    if (model) {
        model->gameObject()->SetActive(false);
        model->HealthBarActivate();
    }
    co_await engine::WaitSeconds{0.1f};
    if (!self || !targetElement) co_return;
    if (Collectible* collectible = targetElement->GetCollectible()) collectible->PickedUp();
    targetElement->RemoveObject();
    // Her old tile must be cleared while characterFieldElement still points to it; after
    // SetCharacterFieldElement the pointer names the new tile and the old one would stay occupied.
    if (characterFieldElement) characterFieldElement->RemoveObject();
    SetCharacterFieldElement(targetElement.get());
    if (model) co_await targetElement->PlaceObject(engine::Ref<FieldElementObject>(model.get()), true, true);
    if (!self) co_return;
    co_await engine::WaitSeconds{respawnDelay};
    if (!self) co_return;
    bot_kinds::FireAt(teleportFXIn.get(), TilePosition(targetElement.get()));
    // She can be killed or despawned during the delay; Despawn sets Killed, and then the model
    // must stay hidden.
    if (model && state != State::Killed) {
        model->gameObject()->SetActive(true);
        if (MaladyView* view = KindView<MaladyView>(this)) {
            if (ChaosShieldActive()) view->ChaosShieldFXActivate();
            view->DeactivateSpecialScreen();
        }
    }
    if (characterVision) characterVision->ResetPositionToCharacter();
    RespawnCollectibles(0.0f, {});
    co_await engine::WaitSeconds{1.0f};
}

// With the uber tactics and damageRemovesDecoys, a blow first makes the copies vanish one by one,
// and only then reaches her. With three live copies, three kDecoyVanishGap waits pass before the
// base method handles the damage.
engine::Routine EnemyMaladyStateControl::ReceiveDamage(engine::Component* damageSource,
                                                       engine::Vec3 positionOfEnemy, int damage,
                                                       DamageOptions options) {
    engine::Ref<EnemyMaladyStateControl> self(this);
    if (useUberBossTactics && damageRemovesDecoys && !decoys.empty()) {
        // Walks a copy of the list, because `decoys` can change during the waits, for instance
        // when a decoy is struck and erases its entry.
        std::vector<engine::Ref<EnemyMaladyDecoyStateControl>> leaving = decoys;
        for (const auto& decoy : leaving) {
            if (!decoy) continue;
            co_await decoy->Despawn();
            if (!self) co_return;
            co_await engine::WaitSeconds{kDecoyVanishGap};
            if (!self) co_return;
        }
        decoys.clear();
    }
    co_await EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
}

// Adds an action only while her overwatch is active and the power returns one for this target;
// otherwise the list is left as it was.
void EnemyMaladyStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                             std::vector<OverwatchAction>& actions) {
    SpecialOverwatch* overwatch = specialPowerOverwatch.get();
    if (!overwatch || !static_cast<SpecialPower*>(overwatch)->IsActive()) return;
    if (OverwatchAction action = overwatch->CheckForOverwatchAction(targetCharacter))
        actions.push_back(action);
}

void EnemyMaladyStateControl::KillCharacter(const KillOptions& options) {
    EnemyStateControl::KillCharacter(options);
    DespawnAllDecoys();
}

// Only raises a flag; nothing moves or despawns from here. Without runsAwayWhenKilled, reaching
// the floor changes nothing in this method.
void EnemyMaladyStateControl::OnReachedMinimumHealth() {
    if (runsAwayWhenKilled) wantsToExitLevel = true;
}

// Takes one copy off the list and leaves its vanishing to the caller. It returns right after the
// erase, since the iterator is no longer valid; a copy not on the list is ignored.
void EnemyMaladyStateControl::DecoyDespawned(EnemyMaladyDecoyStateControl* decoy) {
    for (auto it = decoys.begin(); it != decoys.end(); ++it)
        if (it->get() == decoy) {
            decoys.erase(it);
            return;
        }
}

// Takes her off the board without going through KillCharacter, so it dismisses the copies itself.
// Killed is set first, which also keeps a Teleport still in its delay from showing the model
// again.
engine::Routine EnemyMaladyStateControl::Despawn() {
    engine::Ref<EnemyMaladyStateControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    engine::Audio::PlaySound("SixTeleport");
    FireAtModel(this, teleportFXOut.get());
    DespawnAllDecoys();
    if (characterVision && characterVision->isActive()) {
        // The hold that keeps the vision active is released before the vision is told to fade.
        characterVision->ForceKeepActive(false);
        characterVision->Deactivate(0.1f, false);
    }
    DespawnTail(this, true);
    co_await engine::NextFrame{};
}

// ---------------------------------------------------------------------------------------------------
// The decoy.

void EnemyMaladyDecoyStateControl::SpawnInit() {
    EnemyStateControl::SpawnInit();
    if (teleportFXIn) {
        FireAtModel(this, teleportFXIn.get());
        engine::Audio::PlaySound("Teleport");
    }
    // The flag is read once, here; setting it after SpawnInit has run shows no shield effect.
    if (turnOnChaosShieldFXAfterSpawn)
        if (MaladyView* view = KindView<MaladyView>(this)) view->ChaosShieldFXActivate();
}

// An advanced copy plays a full enemy turn. A plain one does nothing but end its turn, after a
// pause of kEffectWait if persistent effects are on it.
engine::Routine EnemyMaladyDecoyStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyMaladyDecoyStateControl> self(this);
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    if (isAdvancedDecoy) {
        co_await EnemyStateControl::EvaluateTurnPhaseCoroutine();
        co_return;
    }
    if (persistentStateControl && persistentStateControl->PersistentEffectCount() > 0) {
        co_await engine::WaitSeconds{kEffectWait};
        if (!self) co_return;
    }
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

// The amount and position are ignored: a blow of 1 removes the copy just as a blow of 100 does,
// and its health is never lowered here.
engine::Routine EnemyMaladyDecoyStateControl::ReceiveDamage(engine::Component* damageSource, engine::Vec3,
                                                            int, DamageOptions) {
    // A status effect's tick is no blow: the copy is not found out by it.
    if (dynamic_cast<PersistentTargetedEffect*>(damageSource)) co_return;
    // A second blow on a copy that has already gone must not report it or caption it again.
    if (HasLeftBoard()) co_return;
    engine::Ref<EnemyMaladyDecoyStateControl> self(this);
    // Reported before the vanishing starts, so she stops counting this copy at once. When the last
    // one is gone, GetPowerToUse may choose decoys again once their timer is due.
    if (owner) owner->DecoyDespawned(this);
    if (!isAdvancedDecoy) CaptionTerm(this, "Combat/Nope");
    co_await Despawn();
}

// May be started by her DespawnAllDecoys and by a blow at nearly the same time; the Killed test
// makes the second call return before it clears the tile or plays the effects twice.
engine::Routine EnemyMaladyDecoyStateControl::Despawn() {
    if (state == State::Killed) co_return;
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    engine::Audio::PlaySound("SixTeleport");
    FireAtModel(this, teleportFXOut.get());
    DespawnTail(this, true);
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(EnemyMaladyStateControl, game::EnemyStateControl) {
    // Lists the fields that content can set. The running timers for overwatch, mines and decoys
    // are absent because Init fills them; chaosShieldTurns is listed, as its starting value comes
    // from here.
    VQZ_FIELDS(r, runsAwayWhenKilled, teleportFXIn, teleportFXOut, overwatchPowerPath, minefieldPowerPath,
               decoyResourcePath, useUberBossTactics, damageRemovesDecoys, specialChaosShield, overwatchTurns,
               overWatchInitialWait, minesTurns, minesInitialWait, decoyTurns, decoyInitialWait,
               chaosShieldCoolDown, numDecoys, overwatchDistance, powerOrder, useSetPowerOrder,
               chaosShieldTurns);
}
VQZ_COMPONENT(EnemyMaladyDecoyStateControl, game::EnemyStateControl) {
    // Only the effects are listed: owner, isAdvancedDecoy and the shield flag are given to each
    // copy by Decoy when it is placed.
    VQZ_FIELDS(r, teleportFXIn, teleportFXOut);
}

}  // namespace game
