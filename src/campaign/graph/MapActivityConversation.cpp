// The conversation activities: playing, completing and moving the story on.
#include "campaign/graph/MapActivityConversation.h"

#include "campaign/MapIntroPages.h"
#include "campaign/MapMissionSequence.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

// Finds the scene's conversation player for both activities below. It returns null after logging
// which activity and conversation were affected, so each caller must check the result and complete
// itself, or the story stops there.
DialogueController2* Dialogue(const MapActivity& activity, const std::string& name) {
    DialogueController2* dialogue = DialogueController2::instance();
    if (!dialogue)
        engine::Log::Error("{} '{}': no conversation player in the scene for '{}'", activity.TypeName(),
                           activity.gameObject()->name, name);
    return dialogue;
}

// Whether the conversation whose end action runs was read and shown.
bool Played(const engine::Ref<DialogueController2>& dialogue) {
    // A player reference that is empty when the end action runs counts as played. Only a player
    // that is still there and reports a failed conversation gives false.
    return !dialogue || !dialogue->conversationFailed();
}

// Called when `played` is false, in place of setting the completion key.
void ReportUnread(const MapActivity& activity, const std::string& name) {
    engine::Log::Warning(
        "{} '{}': the conversation '{}' could not be read; the story goes on without recording it, so it "
        "plays once its file is mended",
        activity.TypeName(), activity.gameObject()->name, name);
}

}  // namespace

void MapActivityConversation::LaunchActivity() {
    MapActivity::LaunchActivity();
    // A background that is already set wins over the path. If the picture can't be loaded, the
    // background stays null and the conversation is still played.
    if (!conversationBackground && !conversationBackgroundPath.empty()) {
        if (auto picture = engine::Assets::Get<engine::Sprite>(conversationBackgroundPath))
            conversationBackground = picture;
    }
    // The routine is started only while intro pages are up; otherwise the conversation starts
    // within this call.
    if (MapIntroPages::AnyShowing())
        StartRoutine(PlayWhenMapIsShown(), "PlayWhenMapIsShown");
    else
        Play();
}

engine::Routine MapActivityConversation::PlayWhenMapIsShown() {
    engine::WaitUntil shown{[] { return !MapIntroPages::AnyShowing(); }};
    co_await shown;
    Play();
}

void MapActivityConversation::Play() {
    DialogueController2* dialogue = Dialogue(*this, conversationName);
    // DialogueComplete defaults to played = true, so this road also sets the completion key.
    if (!dialogue) {
        // Without a player the story would stall here for good; it moves on as if the conversation ended.
        DialogueComplete();
        return;
    }
    // The end action runs later, so it holds references instead of `this` and looks the activity
    // up again before using it.
    engine::Ref<MapActivityConversation> self(this);
    engine::Ref<DialogueController2> player(dialogue);
    dialogue->LoadDialogue(
        conversationName,
        [self, player] {
            if (MapActivityConversation* activity = self.get()) activity->DialogueComplete(Played(player));
        },
        conversationBackground, conversationDelay, false, false, true, musicConvo);
}

// Sets the key or passedUnread first and evaluates the map afterwards. EvaluateStatus asks
// IsCompleted, so an evaluation before either was set would find the activity still incomplete.
void MapActivityConversation::DialogueComplete(bool played) {
    // Drops the picture, so the next launch loads it from the path again. A background without a
    // path is kept.
    if (!conversationBackgroundPath.empty()) conversationBackground.reset();
    if (played) {
        SetCompletionKey(true);
    } else {
        passedUnread = true;
        ReportUnread(*this, conversationName);
    }
    // With 0 the map is evaluated inside this call; with 2.0 that happens two game seconds later,
    // while the clip below is triggered without waiting.
    if (postConversationDelay != 0.0f)
        StartRoutine(PostConversationDelay(), "PostConversationDelay");
    else if (MapMissionSequence* sequence = MapSequence())
        sequence->EvaluateMap();
    if (!musicConvoDone.empty()) engine::Audio::TriggerPlaylistClip(musicConvoDone);
}

engine::Routine MapActivityConversation::PostConversationDelay() {
    co_await engine::WaitSeconds{postConversationDelay};
    // The sequence is looked up after the wait, not before it, and may be null by then.
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// Unlike the auto conversation, this one doesn't wait for intro pages and passes no start delay
// and no music.
void MapActivityLocationConversation::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    DialogueController2* dialogue = Dialogue(*this, conversationName);
    if (!dialogue) {
        DialogueComplete();
        return;
    }
    engine::Ref<MapActivityLocationConversation> self(this);
    engine::Ref<DialogueController2> player(dialogue);
    dialogue->LoadDialogue(
        conversationName,
        [self, player] {
            if (MapActivityLocationConversation* activity = self.get())
                activity->DialogueComplete(Played(player));
        },
        conversationBackground, 0.0f, false, false, true, "");
}

// Follows the same order as the auto conversation: first the key or passedUnread, then the
// evaluation, here with no delay in between.
void MapActivityLocationConversation::DialogueComplete(bool played) {
    if (played) {
        SetCompletionKey(true);
    } else {
        passedUnread = true;
        ReportUnread(*this, conversationName);
    }
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// passedUnread is not among the fields: it is state of the running map, not data set up for the
// activity.
VQZ_COMPONENT(MapActivityConversation, game::MapActivity) {
    VQZ_FIELDS(r, conversationName, conversationBackground, conversationBackgroundPath, conversationDelay,
               postConversationDelay, musicConvo, musicConvoDone);
}

VQZ_COMPONENT(MapActivityLocationConversation, game::MapActivityLocation) {
    VQZ_FIELDS(r, icon, conversationName, conversationBackground);
}

}  // namespace game
