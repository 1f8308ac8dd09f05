// HudLevel: the level being played as the in-level HUD sees it: what the cards and banners show of it and
// what the HUD's buttons ask of it. The level's controller implements it, so the HUD never includes the
// level; without a level the HUD shows no level and its buttons ask nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/MissionType.h"
#include "engine/core/Event.h"
#include "hud/PowerSelectionScreen.h"

namespace game {

class CharacterStateControl;
class PlayerStateControl;
class MissionObjective;

// What the mission cards read of the level definition.
struct HudLevelFacts {
    // The name the save keeps the level's completion under.
    std::string saveName;
    MissionType missionType = MissionType::Story;
    MissionObjectiveType objectiveType = MissionObjectiveType::UNDEFINED;
    bool isARDemoLevel = false;
    bool isQuestionableVictory = false;
};

class HudLevel {
public:
    // The running level's, found through the level session; none outside a level.
    static HudLevel* Current();

    // ---- What the HUD shows ----
    // The level's translated name, else its key; empty without a level definition.
    virtual std::string LevelDisplayName() const = 0;
    // The objective kind and the primary objective's state.
    virtual std::string ObjectiveLine() const = 0;
    // A level with its game UI switched off keeps the HUD and the round banner closed.
    virtual bool GameUIDisabled() const = 0;
    virtual bool IsDarkVictory() const = 0;
    // Once the level is won or lost the turn marker stays away.
    virtual bool LevelCompletedOrFailed() { return false; }
    // Whether the character may still put its turn off until later in the round.
    virtual bool TurnMayBeDelayed(CharacterStateControl* character) const = 0;

    // ---- What the HUD asks ----
    // The victory card opens: banks the level's results and returns the money credited for its coins.
    virtual int BankVictoryRewards() = 0;
    // The wait button: the current player's turn moves to the end of the round.
    virtual void DelayTurn() = 0;
    // A modal panel stops the level's clock while it is open.
    virtual void PauseGame() {}
    virtual void UnPauseGame() {}
    // The character whose turn it is; none between turns.
    virtual CharacterStateControl* CurrentCharacter() const { return nullptr; }
    // The swap button: opens the level's power selection (the loadout screen of the scene) for the player,
    // calling `closed` when the player leaves it; false when the scene has none (the press then does
    // nothing).
    virtual bool OpenPowerSelection(PlayerStateControl* player, std::function<void()> closed) {
        PowerSelectionScreen* screen = PowerSelectionScreen::Current();
        return screen && screen->OpenForPlayer(player, std::move(closed));
    }

    // ---- What the mission cards read ----
    virtual HudLevelFacts LevelFacts() const { return {}; }
    // The primary objective first, then the shown optional ones; empty without a primary.
    virtual std::vector<MissionObjective*> OrderedObjectives() { return {}; }
    // The objective the failed card names: the first primary one, else the first; none without objectives.
    virtual MissionObjective* FailedCardObjective() { return nullptr; }
    // Every objective of the level definition, in its order; empty without a level.
    virtual std::vector<MissionObjective*> MissionObjectives() { return {}; }
    // False once the level is won or failed: late messages of its last turn are dropped.
    virtual bool LevelStillPlaying() const { return true; }
    // The options button: opens the in-level options screen and pauses the level.
    virtual void OpenOptions() = 0;
    // Raised when the in-level options screen opens and when it closes; none without a level.
    virtual engine::Event<>* OptionsOpenedEvents() { return nullptr; }
    virtual engine::Event<>* OptionsClosedEvents() { return nullptr; }

protected:
    ~HudLevel() = default;
};

}  // namespace game
