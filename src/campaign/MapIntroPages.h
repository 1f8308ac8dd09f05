// MapIntroPages: the pages that open the first map visit of a run, then a message box; its OK leaves the
// player on the map. The pages cover the map, so no location takes a click meanwhile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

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

    void Start() override;
    bool isShowing() const { return showing; }

private:
    void IntroEnded();
    void Done();

    bool showing = false;
};

}  // namespace game
