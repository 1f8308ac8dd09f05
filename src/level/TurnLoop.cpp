// TurnLoop: the session of a level scene, known as the level definition's turn loop; forwards the rules'
// notices and questions to the level definition.
#include "level/TurnLoop.h"

#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "hud/CharacterHudListeners.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionNewPrimary.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemies.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelRender.h"
#include "level/ManageEnemies.h"
#include "level/SessionSettings.h"
#include "scene/CameraControl.h"
#include "scene/iPhoneX_CameraAdjuster.h"
#include "scripting/MissionObjective.h"
#include "scripting/StoryBlocks.h"

namespace game {

// Passes events from play on to the level held in currLevelControl and answers the rules'
// questions from it or from HUD, dialogue and environment singletons. The level is read again on
// each call; without one, notices are dropped and questions get a neutral answer such as false,
// null or an empty value. Story steps come in by a second way, through a static adapter that finds
// the level by TurnLoop's instance and so depends on the registration made here. The base class is
// enabled before that registration, and OnDisable undoes the two in reverse.
void TurnLoop::OnEnable() {
    LevelSession::OnEnable();
    engine::SceneSingleton<TurnLoop>::RegisterInstance(this);
}

// The instance is cleared while the base session is still enabled, so code that finds a TurnLoop
// does not get one whose session has already shut down.
void TurnLoop::OnDisable() {
    engine::SceneSingleton<TurnLoop>::ClearInstance(this);
    LevelSession::OnDisable();
}

namespace {
// On a notch-shaped screen the camera tilts when a player starts waiting under the home bar (the turn start
// also untilts; this only tilts).
void TiltForNotchIfNeeded(CharacterStateControl* waiting) {
    CameraControl* rig = CameraControl::instance();
    if (!rig || !rig->iPhoneXCameraAdjuster) return;
    SessionSettings* settings = SessionSettings::instance();
    // Called even when the screen has no notch or there are no settings; the flag is then false
    // and the decision stays with the adjuster.
    rig->iPhoneXCameraAdjuster->ActivateCameraForiPhoneXIfNeeded(waiting,
                                                                 settings && settings->appleiPhoneXDisplay);
}
}  // namespace

// The HUD listeners and the tilt handler are attached before the level hears of the character, so
// anything the level sets off in reply already reaches them. Only players get the tilt handler, as
// the cast gives null for other characters.
void TurnLoop::CharacterInstantiated(CharacterStateControl* character) {
    if (character) CharacterHudListeners::ListenTo(*character);
    if (auto* player = dynamic_cast<PlayerStateControl*>(character))
        player->waitingForInputEvents.Add(static_cast<const engine::Object*>(this), &TiltForNotchIfNeeded);
    if (LevelControl* level = currLevelControl.get()) level->CharacterInstantiated(character);
}

void TurnLoop::CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) {
    if (LevelControl* level = currLevelControl.get()) level->CharacterDamaged(character, damageSource);
}

void TurnLoop::MadeAttack(int damage, CharacterStateControl* victim, engine::Component* damageSource) {
    LevelControl* level = currLevelControl.get();
    if (!level) return;
    // A copy: an objective may change the list.
    std::vector<engine::Ref<MissionObjective>> objectives = level->missionObjectives;
    // The references in the copy are tested one by one, since an entry can be empty.
    for (const auto& objective : objectives)
        if (objective) objective->MadeAttack(damage, victim, damageSource);
}

void TurnLoop::MadeMove(int steps) {
    LevelControl* level = currLevelControl.get();
    if (!level) return;
    // Copied for the same reason as in MadeAttack: an objective's reaction may change the level's
    // own list during the loop.
    std::vector<engine::Ref<MissionObjective>> objectives = level->missionObjectives;
    for (const auto& objective : objectives)
        if (objective) objective->MadeMove(steps);
}

void TurnLoop::PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) {
    if (LevelControl* level = currLevelControl.get()) level->PlayerKilledCharacter(player, victim);
}

void TurnLoop::EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) {
    if (LevelControl* level = currLevelControl.get()) level->EffectAdded(target, effectType);
}

void TurnLoop::CollectedTile(CollectibleType collectibleType) {
    if (LevelControl* level = currLevelControl.get()) level->CollectedTile(collectibleType);
}

void TurnLoop::SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) {
    if (LevelControl* level = currLevelControl.get()) level->SpecialPowerUsed(power, player);
}

void TurnLoop::SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* player) {
    if (LevelControl* level = currLevelControl.get()) level->SpecialPowerCostPaid(power, player);
}

void TurnLoop::SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) {
    if (LevelControl* level = currLevelControl.get()) level->SpecialPowerUsedOnTarget(power, target);
}

// The result says only that there was a level to ask, not that the conversation has started or
// will play.
bool TurnLoop::ShowMidTurnConversation(const std::string& conversationFile, float delay) {
    LevelControl* level = currLevelControl.get();
    if (!level) return false;
    level->ShowMidTurnConversation(conversationFile, delay);
    return true;
}

// On false, onEnd is dropped without being called, so a caller that waits for it must carry on by
// itself.
bool TurnLoop::PlayConversation(const std::string& conversationFile, float delay,
                                std::function<void()> onEnd) {
    DialogueController2* player = DialogueController2::instance();
    if (!player) return false;
    player->LoadDialogue(conversationFile, std::move(onEnd), nullptr, delay);
    return true;
}

bool TurnLoop::InARDemoLevel() const {
    const LevelControl* level = currLevelControl.get();
    return level && level->isARDemoLevel;
}

// Without a level the caller gets a default, empty routine in place of the level's turn start.
engine::Routine TurnLoop::CharacterTurnBegins(engine::Ref<CharacterStateControl> character) {
    LevelControl* level = currLevelControl.get();
    return level ? level->CharacterTurnBegins(std::move(character)) : engine::Routine{};
}

bool TurnLoop::LevelCompletedOrFailed() {
    LevelControl* level = currLevelControl.get();
    return level && level->isCompletedOrFailed();
}

// No value means either no level or no exit point found. The position is copied out, so callers
// hold no pointer into the scene.
std::optional<engine::Vec3> TurnLoop::NearestExitRunToPoint(engine::Vec3 referencePoint) const {
    LevelControl* level = currLevelControl.get();
    engine::Transform* runTo = level ? level->GetNearestExitRunToPoint(referencePoint) : nullptr;
    if (!runTo) return std::nullopt;
    return runTo->position();
}

// A replay overrides the level's story restriction, which is why it is tested first: a level with
// doNotSpawnJusticeCoinsDuringStory set refuses the tiles in the story but allows them when
// replayed. No level means no restriction.
bool TurnLoop::MaySpawnJusticeTiles() const {
    SessionSettings* session = SessionSettings::instance();
    if (session && session->isReplayLevel) return true;
    LevelControl* level = currLevelControl.get();
    return !level || !level->doNotSpawnJusticeCoinsDuringStory;
}

// ---------------------------------------------------------------------------------------------------
// Pickups and powers.

void TurnLoop::GemPickedUp(const GemInfo& gem) {
    if (LevelControl* level = currLevelControl.get()) level->GemPickedUp(gem);
}

void TurnLoop::PickedUpItem(PickupType pickupType) {
    if (LevelControl* level = currLevelControl.get()) level->PickedUpItem(pickupType);
}

LevelSpecificPowersForPlayer* TurnLoop::GetLevelSpecificPowersForPlayer(PlayerType player) {
    LevelControl* level = currLevelControl.get();
    return level ? level->GetLevelSpecificPowersForPlayer(player) : nullptr;
}

// An empty path stands for no level as well as for a level that sets none.
std::string TurnLoop::LevelJusticePowerPath() {
    LevelControl* level = currLevelControl.get();
    return level ? level->specialPowerResourcePath : "";
}

// Needs no current level: the creating function is static, and InARDemoLevel answers false when
// there is none.
PlayerStateControl* TurnLoop::InstantiatePlayer(PlayerType playerType) {
    return LevelControl::InstantiatePlayer(playerType, InARDemoLevel());
}

// ---------------------------------------------------------------------------------------------------
// Objectives and level activities.

bool TurnLoop::HasConversationPlayer() const {
    return DialogueController2::instance() != nullptr;
}

MissionObjective* TurnLoop::PrimaryObjective() const {
    LevelControl* level = currLevelControl.get();
    return level ? level->GetPrimaryObjective() : nullptr;
}

void TurnLoop::ResetEnemyTurnSpeedUp() {
    if (EnemyTurnSpeedControl* speed = EnemyTurnSpeedControl::instance()) speed->Reset();
}

void TurnLoop::SwapPrimaryObjective(MissionObjective* newPrimary) {
    if (LevelControl* level = currLevelControl.get()) level->SwapPrimaryObjective(newPrimary);
}

// Reaches the spawner only if it is a LevelControlManageEnemies; the cast gives null for another
// kind or for none, and the call then does nothing.
void TurnLoop::StopAllEnemiesSpawning() {
    LevelControl* level = currLevelControl.get();
    if (!level) return;
    if (auto* enemies = dynamic_cast<LevelControlManageEnemies*>(level->levelControlManageEnemies.get()))
        enemies->StopAllEnemiesSpawning();
}

namespace {
// The story steps' side of the level that only the session floor can reach: the level's spawner and its
// definition's object.
class TurnLoopStoryLevel : public story::StoryLevel {
public:
    // Takes effect only on a LevelControlManageEnemies spawner, while the two wave calls below
    // need a LevelControlManageEnemiesWaves. A step meant for the other kind passes without
    // effect.
    void StopEnemySpawning(CharacterType type) override {
        if (auto* enemies = dynamic_cast<LevelControlManageEnemies*>(Spawner())) enemies->StopEnemySpawning(type);
    }
    void StopAllWaveSpawning() override {
        if (auto* waves = dynamic_cast<LevelControlManageEnemiesWaves*>(Spawner())) waves->StopAllSpawning();
    }
    void CloseFirstEnemyWave() override {
        auto* waves = dynamic_cast<LevelControlManageEnemiesWaves*>(Spawner());
        // The emptiness test guards both steps below, since index 0 and front() need a first wave
        // to exist.
        if (!waves || waves->enemyWaves.empty()) return;
        waves->StopSpawningWave(0);
        // Set on the same wave that was just stopped, so both changes concern wave 0.
        waves->enemyWaves.front().nextWaveStartsBeforeEnemiesKilled = true;
    }
    engine::SceneObject* LevelDefinitionObject() const override {
        LevelControl* level = Level();
        return level ? level->gameObject() : nullptr;
    }

private:
    // Looked up on each call and not stored, because this adapter is static and outlives the level
    // scenes it serves.
    static LevelControl* Level() {
        TurnLoop* loop = TurnLoop::instance();
        return loop ? loop->currLevelControl.get() : nullptr;
    }
    static ManageEnemies* Spawner() {
        LevelControl* level = Level();
        return level ? level->levelControlManageEnemies.get() : nullptr;
    }
};
// One static object serves the whole run. It must be declared before the registration below, which
// keeps its address.
TurnLoopStoryLevel storyLevel;
[[maybe_unused]] const bool storyLevelRegistered = (story::SetStoryLevel(&storyLevel), true);
}  // namespace

// Without the panel the text is dropped, and the caller is not told.
void TurnLoop::ShowObjectivePopUp(const std::string& text) {
    if (UISpecialInfo* info = UISpecialInfo::instance())
        info->ActivateThenHideAtEndOfFrame(text, MissionObjective::popUpMessageDisplayTime,
                                           UISpecialInfo::Position::Bottom);
}

// False tells the caller that no banner was opened, so there is none to wait for.
bool TurnLoop::OpenNewPrimaryBanner(const std::string& title) {
    UITransitionNewPrimary* banner = UITransitionNewPrimary::instance();
    if (!banner) return false;
    banner->Activate(title);
    return true;
}

// A missing banner counts as inactive, so a wait for the banner to close ends even when the scene
// has none.
bool TurnLoop::NewPrimaryBannerActive() const {
    UITransitionNewPrimary* banner = UITransitionNewPrimary::instance();
    return banner && banner->isActivated();
}

void TurnLoop::AvoidedCold(PlayerStateControl* player) {
    if (LevelControl* level = currLevelControl.get()) level->AvoidedCold(player);
}

std::string TurnLoop::EnemyResourceString(CharacterType type) const {
    return ManageEnemies::EnemyResourceString(type);
}

// Uses the static side of ManageEnemies, as EnemyResourceString does, so it does not depend on the
// level having a spawner.
EnemyStateControl* TurnLoop::InstantiateEnemy(CharacterType type) {
    return ManageEnemies::InstantiateEnemy(type);
}

// Returns a new list in the level's order with empty references left out, so callers need no null
// test. It is a snapshot: activities added later do not appear in it.
std::vector<LevelActivity*> TurnLoop::MidLevelActivities() const {
    std::vector<LevelActivity*> out;
    if (LevelControl* level = currLevelControl.get())
        for (const auto& activity : level->midLevelActivities)
            if (activity) out.push_back(activity.get());
    return out;
}

int TurnLoop::PartyMaxSize() const {
    LevelControl* level = currLevelControl.get();
    return level ? level->partyMaxSize : 0;
}

// One member below its maximum decides the answer: 7 of 10 gives false. No level, or a level with
// no character records, counts as full health.
bool TurnLoop::PartyAtFullHealth() const {
    LevelControl* level = currLevelControl.get();
    if (!level) return true;
    for (const CharacterInfo& info : level->GetCharacterInfo())
        if (info.currentHealth < info.maxHealth) return false;
    return true;
}

// Three answers are possible: true or false from a wave spawner, and no value when the level has
// no spawner or one without waves. Callers must keep no value apart from false, which means waves
// are still to come.
std::optional<bool> TurnLoop::EnemyWavesComplete() const {
    LevelControl* level = currLevelControl.get();
    ManageEnemies* spawner = level ? level->levelControlManageEnemies.get() : nullptr;
    if (auto* waves = dynamic_cast<LevelControlManageEnemiesWaves*>(spawner)) return waves->complete();
    // The waves that ignore a type hold the level open the same way until their last wave is out.
    if (auto* waves = dynamic_cast<LevelControlManageEnemiesWavesWithIgnoreType*>(spawner))
        return waves->complete();
    return std::nullopt;
}

// Follows the chain from environment to level render to trigger and gives null as soon as a link
// is missing.
TriggerStandard* TurnLoop::LevelRenderCustomTrigger() const {
    EnvironmentControl* environment = EnvironmentControl::instance();
    LevelRender* render = environment ? environment->levelRender.get() : nullptr;
    return render ? render->customTrigger.get() : nullptr;
}

// The list is empty, so TurnLoop names no fields of its own here beyond its LevelSession base.
VQZ_COMPONENT(TurnLoop, game::LevelSession) {}

}  // namespace game
