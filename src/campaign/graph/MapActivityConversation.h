// Story conversations on the map: MapActivityConversation plays by itself when the story reaches it (an auto
// activity); MapActivityLocationConversation waits at a map location (a broadcast tower) for a click. Both
// complete when the conversation ends and re-evaluate the map.
#pragma once

#include <memory>
#include <string>

#include "campaign/MapActivity.h"
#include "campaign/graph/MapActivityLocation.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
}

namespace game {

class MapActivityConversation : public MapActivity {
public:
    std::string conversationName;
    std::shared_ptr<engine::Sprite> conversationBackground;
    // Used when no background is set; loaded at each launch.
    std::string conversationBackgroundPath;
    float conversationDelay = 1.5f;
    // Game seconds between the end of the conversation and the map's re-evaluation.
    float postConversationDelay = 0.0f;
    std::string musicConvo;
    std::string musicConvoDone;

    bool IsCompleted() override { return passedUnread || CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void LaunchActivity() override;
    // `played` is false when the conversation could not be read: the story moves on for this visit of the
    // map, but the save does not record the activity, so the conversation plays once its file is mended.
    void DialogueComplete(bool played = true);

private:
    bool passedUnread = false;
    // The map's intro pages cover the map on the run's first visit; the conversation waits for them.
    engine::Routine PlayWhenMapIsShown();
    void Play();
    engine::Routine PostConversationDelay();
};

class MapActivityLocationConversation : public MapActivityLocation {
public:
    ActivityIconType icon = ActivityIconType::BroadcastTower;
    std::string conversationName;
    std::shared_ptr<engine::Sprite> conversationBackground;

    ActivityIconType activityIconType() const override { return icon; }
    bool IsCompleted() override { return passedUnread || CompletionKeySet(); }
    void LaunchActivity() override;
    // As the auto conversation's.
    void DialogueComplete(bool played = true);

private:
    bool passedUnread = false;
};

}  // namespace game
