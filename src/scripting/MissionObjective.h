// MissionObjective: the base of a level's objectives, primary or optional. The level tells every objective
// each game event through these hooks; each kind keeps its own counters and answers whether it is done.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Enumerations.h"
#include "board/GemQuantity.h"
#include "board/PersistentEffectType.h"
#include "board/PickupType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class LevelActivity;
class LevelSession;
class PlayerStateControl;
class SpecialPower;

class MissionObjective : public engine::Component {
public:
    static inline bool useMissionIDForSave = true;
    static constexpr float popUpMessageDisplayTime = 2.5f;

    std::string missionID;  // save name; when empty the translated title is used
    std::string optionalCustomMissionNameKey;
    bool isPrimaryObjective = false;
    int rewardCredits = 0;
    int rewardTokens = 1;
    std::string rewardPowerName;
    // Shards paid when the objective is first completed, one entry per colour and amount.
    std::vector<GemQuantity> rewardGems;
    bool completionUnlocksExitPoints = false;
    bool secret = false;
    // Queued once, when the objective is first found completed.
    std::vector<engine::Ref<LevelActivity>> completeLevelActivies;
    bool registeredCompleteActivities = false;
    bool hasInit = false;
    bool hasRunCompletion = false;

    // The engine's start initialises objectives that the level did not.
    void Start() override;

    virtual void Init();
    virtual bool CheckIsCompleted() { return false; }
    virtual bool CheckIsFailed() { return false; }
    virtual std::string GetUIMissionName();
    // `missionID`, or the title in English: a record must not depend on the language being played.
    virtual std::string GetSaveMissionName();
    virtual std::string GetUIStatusUpdate() { return ""; }
    // What the options screen shows beside the objective's name.
    virtual std::string GetUITextComplete();
    virtual std::string GetUITextFailed();
    virtual std::string GetUIMissionProgress() { return GetUIStatusUpdate(); }
    virtual void CharacterKilled(CharacterStateControl* character) {}
    virtual void CharacterRevived(CharacterStateControl* character) {}
    virtual void PlayerExited(CharacterStateControl* characterExited) {}
    virtual void RoundComplete() {}
    virtual void TurnComplete() {}
    virtual void PickedUpItem(PickupType pickupType) {}
    virtual void CollectedTile(CollectibleType collectibleType) {}
    virtual void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) {}
    virtual void SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) {}
    virtual void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) {}
    virtual void CharacterDamaged(CharacterStateControl* character) {}
    virtual void CharacterTurnBegins(CharacterStateControl* character) {}
    virtual void MadeAttack(int damage, CharacterStateControl* victim, engine::Component* damageSource) {}
    virtual void MadeMove(int tileCount) {}
    virtual void GotWarm(PlayerStateControl* player) {}
    virtual void SniperEvaded(PlayerStateControl* player) {}
    virtual bool GetMissionSavedComplete(std::string_view levelName);
    virtual void SaveMissionComplete(std::string_view levelName, bool isComplete);
    virtual void AddedAsNewPrimary() {}
    virtual void NotifyCompletedIfEnabled() {}
    // Unlocks the exits when configured; runs once per life.
    virtual void OnCompleted();

    bool hasCustomMissionObjectiveName() const { return !optionalCustomMissionNameKey.empty(); }
    static std::string pendingString();
    void UnlockExitPoints();
    // The completion activities: for the acting player's next evaluate step while it has actions left,
    // else for the turn end; or for the round end. Each runs at most once between two Inits.
    void RegisterTurnCompleteLevelActivities();
    void RegisterRoundCompleteLevelActivities();
    // The display name of a kind, singular or plural, in the language now in force.
    static std::string GetNameOfCharacter(CharacterType type, bool pluralize);
    // Forgets the cached names (tests).
    static void ClearCachedCharacterNames();

protected:
    // Shown at the bottom of the screen for popUpMessageDisplayTime seconds.
    static void ShowPopUp(const std::string& text);
    static LevelSession* Session();
    static int RoundCount();
    // Whether some living player character is in the turn list.
    static bool AnyPlayerAlive();
    static bool IsPlayer(const CharacterStateControl* character);
    // The player characters of the turn list, in its order.
    static std::vector<PlayerStateControl*> TurnListPlayers();
    static std::string Fill(std::string text, std::string_view marker, std::string_view value);
    static std::string Fill(std::string text, std::string_view marker, int value);
};

}  // namespace game
