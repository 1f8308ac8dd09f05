// MapIntroPages: the pages that open a chapter's map on the save's first visit, then a message box; its OK
// leaves the player on the map. The pages cover the map, so no location takes a click meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class UIImageLerpColour;
class UIMapMessages;
class UITransitionSequence;

class MapIntroPages : public engine::Component {
public:
    engine::Ref<UITransitionSequence> intro;
    // Blends the colour of the intro's skip button while the pointer is over it (game seconds).
    engine::Ref<UIImageLerpColour> skipHighlight;
    engine::Color skipHighlightColour = engine::Color::white();
    float skipHighlightSeconds = 0.2f;
    // Shown when the pages have ended. Terms of the title and text.
    engine::Ref<UIMapMessages> startMessage;
    std::string startMessageTitle = "Intro/ReadyTitle";
    std::string startMessageText = "Intro/ReadyText";
    // Covers the map while the pages and the message are up.
    engine::Ref<engine::SceneObject> blocker;
    // The chapters whose maps the pages tell of; another chapter's map never shows them.
    std::vector<Chapter> chapters{Chapter::Chapter1};

    void Start() override;
    // Also true before the pages' first frame when they are going to play, so that a map conversation
    // launched earlier in the same frame waits for them instead of playing underneath.
    bool isShowing() const { return showing || (!started && WillShow()); }
    // Whether the scene's pages (or their message) are up: the map's own conversations wait, and the hub
    // takes no pad input, until they are gone.
    static bool AnyShowing();

private:
    bool WillShow() const;
    // The chapter of the map shown, when the pages tell of it.
    std::optional<Chapter> OwnChapter() const;
    void IntroEnded();
    void Done();
    // The press that closed the message is not to reach what lies under it in the same frame.
    engine::Routine ReleaseNextFrame();

    bool showing = false;
    bool started = false;
};

}  // namespace game
