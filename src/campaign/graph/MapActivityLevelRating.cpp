// MapActivityLevel: the store-rating prompt after a won mission.
#include "campaign/graph/MapActivityLevel.h"

#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/services/NativeAlerts.h"
#include "engine/services/StoreLinks.h"
#include "level/SessionSettings.h"
#include "save/ApplicationInfo.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// Decides after a won mission whether to ask for a store rating, and acts on the answer. The check
// reads the session and the save, stamps the time of the prompt, then shows a native alert. A
// refusal is kept in the save and ends the prompting; "later" stores nothing beyond the stamp, so
// the question can return once the interval has passed.
void SendReview(const char* rated) {
    engine::Analytics::Send("android_review", {{"rated", rated}, {"version", ApplicationInfo::version}});
}
}  // namespace

void MapActivityLevel::CheckForReviewUI() {
    SaveControl* save = SaveControl::instance();
    SessionSettings* settings = SessionSettings::instance();
    if (nagForStoreRatingDisabled || !save || save->GetDeclinedRatings() || !settings ||
        !settings->wonLastMission)
        return;
    engine::Log::Info("won last mission");
    const int minutes = save->GetMinutesSinceLastNaggedAndroidReview();
    // -1 passes whatever the interval; otherwise 119 minutes still hold the prompt back and 120
    // let it through. A stored rating date blocks it at any age.
    if ((minutes != -1 && minutes < kMinutesBetweenRatingPrompts) ||
        !save->GetString("RATED_GAME_DATETIME").empty())
        return;
    engine::Log::Info("showing rating ui");
    save->SaveTimeDateNaggedAndroidReview();
    // Written now: a prompt left unanswered when the game closes must still count as shown.
    save->Save();
    engine::NativeAlerts::Current().Show(
        engine::Localization::Get("UI/RateGameTitle"), engine::Localization::Get("UI/RateGameMessage"),
        {{engine::Localization::Get("UI/RateGameNo"),
          [] {
              // The answers fetch the save again rather than capture `save`: they run when the
              // player chooses, which may be long after this call has returned.
              if (SaveControl* s = SaveControl::instance()) {
                  s->SetDeclinedRatings(true);
                  s->Save();
              }
              SendReview("declined");
          }},
         {engine::Localization::Get("UI/RateGameLater"), [] { SendReview("remind"); }},
         {engine::Localization::Get("UI/RateGameYes"), [] {
              if (SaveControl* s = SaveControl::instance()) s->RecordRatedGame();
              engine::StoreLinks::Current().OpenStorePage();
          }}});
}

void MapActivityLevel::ClickAndroidReviewButton() {
    if (SaveControl* save = SaveControl::instance()) save->RecordRatedGame();
}

void MapActivityLevel::ClickAndroidReviewCancelButton() {
    engine::Log::Info("cancel");
}

}  // namespace game
