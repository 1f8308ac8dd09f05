// MapActivityLevel: a level mission on the map. Complete once the level scene has recorded the level won or
// skipped; a click plays its introductory conversation once and opens the mission briefing, from which the
// party is chosen and the level starts. After a win it may ask for a store rating.
#pragma once

#include <string>

#include "campaign/graph/MapActivityLocation.h"
#include "engine/core/Routine.h"

namespace game {

class MapActivityLevel : public MapActivityLocation {
public:
    static constexpr const char* kLevelFolder = "Prefabs/LevelData/";
    // A prompt follows the last one no sooner than this.
    static constexpr int kMinutesBetweenRatingPrompts = 120;

    std::string levelResource;
    bool neverComplete = false;
    std::string onClickConversation;
    bool isJusticeMission = false;
    bool mapInfoOverlayEnabled = true;
    bool nagForStoreRatingDisabled = false;
    ActivityIconType levelIconType = ActivityIconType::Level;

    ActivityIconType activityIconType() const override { return levelIconType; }
    bool IsCompleted() override;
    void EvaluateStatus() override;
    void SetupMissionAsActiveLocation() override;
    void LaunchActivity() override;
    virtual engine::Routine LaunchRoutine();
    virtual void LevelCancelled();

    // The store-rating prompt, asked at every set-up.
    void CheckForReviewUI();
    void ClickAndroidReviewButton();
    void ClickAndroidReviewCancelButton();

    void DebugSetAllAsComplete() override;
    void DebugSetComplete() override;
    void DebugSetIncomplete() override;

    // The name the save's mission lists hold: the level template's name; empty when it does not load.
    std::string LevelName() const;
    // The level's name as a path would give it, without loading anything.
    static std::string LevelNameOf(const std::string& resource);

protected:
    enum class LevelResult { Incomplete, Skipped, Won };
    // What the save says of the level (never complete with `neverComplete`); a won level is not skipped.
    LevelResult ReadLevelResult();
    // The first time the level is seen won: the completion key (save written) and the conversations.
    void RecordFirstWin();
    engine::Routine PlayConversationAndWait(std::string conversation, float waitAfter);
    void OpenMissionSummary();

private:
    mutable std::string cachedFor, cachedName;
};

}  // namespace game
