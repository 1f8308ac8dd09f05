// WorldMapControl: the prologue's steps and its travel clock.
#include "campaign/graph/WorldMapControl.h"

#include <algorithm>

#include "board/Enumerations.h"
#include "campaign/graph/WorldMap.h"
#include "dialogue/DialogueController2.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

// Plays the chapter-2 prologue as one routine that waits in turn for the conversation, a press,
// the journey animation and a second press, then changes scene. Start records the chapter in the
// save and the session before that routine begins, so the progress is noted even if the player
// leaves midway. The travel clock is a separate routine started through BeginTextUpdate; the main
// sequence never waits for it.
void WorldMapControl::Awake() {
    if (engine::SceneObject* display = dialogueDisplay.get()) display->SetActive(true);
}

void WorldMapControl::Start() {
    SaveControl::SetStartSceneChapter(Chapter::Chapter2);
    if (SaveControl* save = SaveControl::instance()) save->SetHasShownChapter2Prologue(true, true);
    if (SessionSettings* settings = SessionSettings::instance()) settings->currentChapter = Chapter::Chapter2;
    StartRoutine(HandleInteraction(), "HandleInteraction");
}

bool WorldMapControl::Pressed() {
    return primary_pointer::Pressed() || ZQInput::GetButtonDown_Submit() || ZQInput::GetButtonDown_Cancel();
}

engine::Routine WorldMapControl::HandleInteraction() {
    conversationDone = false;
    if (DialogueController2* dialogue = DialogueController2::instance()) {
        // The conversation may end after this component is gone, so the callback goes through a
        // Ref and a null check instead of a bare this.
        engine::Ref<WorldMapControl> self(this);
        dialogue->LoadDialogue(introDialogue, [self] {
            if (WorldMapControl* c = self.get()) c->conversationDone = true;
        });
    } else {
        engine::Log::Error("WorldMapControl: no conversation player in the scene for '{}'", introDialogue);
        // Counts as finished, otherwise the wait below would never end.
        conversationDone = true;
    }
    engine::WaitUntil introEnded{[this] { return conversationDone; }};
    co_await introEnded;
    if (engine::Animator* a = animator.get()) a->Play("WorldMapCutscenePre");
    engine::WaitUntil firstPress{[] { return Pressed(); }};
    co_await firstPress;
    if (engine::Animator* a = animator.get()) a->SetBool("BeginCutscene", true);
    // Presses are not read during this second or the journey after it; the next one that counts
    // comes once the idle state is reached.
    co_await engine::WaitSeconds{1.0f};
    engine::WaitUntil journeyOver{[this] {
        engine::Animator* a = animator.get();
        // A missing animator counts as arrived, so the prologue can still be left by a press.
        return !a || a->GetCurrentAnimatorStateInfo(0).IsName("WorldMapCutsceneIdle");
    }};
    co_await journeyOver;
    engine::WaitUntil secondPress{[] { return Pressed(); }};
    co_await secondPress;
    if (engine::Animator* a = animator.get()) a->Play("WorldMapCutsceneFinish");
    // Requested right after Play, without waiting for the finishing animation.
    ChangeSceneFromWorldMap(nextSceneName);
}

void WorldMapControl::BeginTextUpdate() {
    StartRoutine(UpdateText(), "UpdateText");
}

// Progress 0.5 adds 316 minutes to 647, which makes 963 and shows 16:03; progress 1 gives 1279, or
// 21:19. The cast drops part minutes, and out-of-range progress is clamped first.
std::string WorldMapControl::TimeAt(float progress) {
    const int minutes = kStartMinutes + static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 632.0f);
    return fmt::format("{:02}:{:02}", (minutes / 60) % 24, minutes % 60);
}

// Rounds to whole hours: progress 0.25 gives 1.75 and shows 2. Unlike TimeAt it does not clamp, so
// the caller keeps progress within 0 to 1.
std::string WorldMapControl::HoursAt(float progress) {
    return engine::ReplaceAll(engine::Localization::Get("WorldMap/Hours"), "<NUM>",
                              std::to_string(engine::Mathf::RoundToInt(7.0f * progress)));
}

engine::Routine WorldMapControl::UpdateText() {
    float progress = 0.0f;
    // The last value (progress 1) is never shown: the routine ends at the first frame that starts there.
    while (progress < 1.0f) {
        if (engine::Text* t = timeText.get()) t->SetText(TimeAt(progress));
        if (engine::Text* h = hoursText.get()) h->SetText(HoursAt(progress));
        // Advanced after the texts are set, so the first frame shows 10:47 and 0 hours. A frame of
        // 0.45 seconds would add 0.1.
        progress = std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) * kProgressPerSecond,
                              0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(WorldMapControl, engine::Component) {
    VQZ_FIELDS(r, dialogueDisplay, hoursText, timeText, introDialogue, nextSceneName, animator);
    r.Operation("BeginTextUpdate", &WorldMapControl::BeginTextUpdate);
    r.RoutineNamed("HandleInteraction", &WorldMapControl::HandleInteraction);
    r.RoutineNamed("UpdateText", &WorldMapControl::UpdateText);
}

}  // namespace game
