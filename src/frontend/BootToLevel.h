// BootToLevel: the start-up scene's stand-in for the title and map screens: a save that names no level to
// play gets the configured level and that level's party; at the start of a run the intro pages and a message
// box come first, and the message's OK (or, without an intro, the start itself) loads the level scene.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class LevelControl;
class UIImageLerpColour;
class UIMapMessages;
class UITransitionSequence;

class BootToLevel : public engine::Component {
public:
    std::string levelResource = "Prefabs/LevelData/Level0";
    std::string sceneName = "Puzzle";
    // The intro pages; none goes straight on to the level.
    engine::Ref<UITransitionSequence> intro;
    // Blends the colour of the intro's skip button while the pointer is over it (game seconds).
    engine::Ref<UIImageLerpColour> skipHighlight;
    engine::Color skipHighlightColour = engine::Color::white();
    float skipHighlightSeconds = 0.2f;
    // Shown when the intro has ended; its OK loads the level. Terms of the title and text.
    engine::Ref<UIMapMessages> startMessage;
    std::string startMessageTitle = "Intro/ReadyTitle";
    std::string startMessageText = "Intro/ReadyText";

    void Start() override;

    // The party a level is played with when nobody chose one: its mandatory character first, then its
    // allowed characters in order, up to its party size (one character when the level names no size).
    static std::vector<PlayerType> DefaultParty(const LevelControl& level);

private:
    void FillTheSave();
    void IntroEnded();
    void LoadLevel();
};

}  // namespace game
