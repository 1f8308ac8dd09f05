// UITurnListPortraits: the HUD's row of turn-order portraits. At each round the row is filled from the turn
// list; a portrait slides out to the exit slot when its character's turn is over or it dies, the ones after
// it slide up and the next characters still to act come in at the bottom, and a newcomer is put first. The
// template holds one portrait more than it shows: the first one only marks the exit slot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;

// One portrait of the row: the character it shows and its slide between slots (game time).
class UITurnListPortraitObject : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> nameText;
    engine::Ref<CharacterStateControl> characterStateControl;

    void Awake() override;
    void Update() override;

    // Stops any slide and puts the portrait at the position at once, showing the character (none: the
    // generic portrait).
    void SetPosition(engine::Vec3 localPosition, CharacterStateControl* character);
    void LerpToPosition(engine::Vec3 localPosition, float timeInSeconds);
    // Hides the picture for `delay` game seconds, then reveals it.
    void SpawnFX(float delay);
    bool sliding() const { return slideTime > 0.0f; }
    engine::Vec3 localPosition() const;

private:
    void Show(CharacterStateControl* character);

    engine::Vec3 slideFrom;
    engine::Vec3 slideTo;
    float slideTime = 0.0f;
    float slideT = 0.0f;
    float revealIn = -1.0f;
};

class UITurnListPortraits : public engine::Component {
public:
    // The template's portrait objects, in order (an image with a text child for the name). InitGame keeps
    // all but the first, whose place is the exit slot.
    std::vector<engine::Ref<engine::SceneObject>> portraitSlots;
    static constexpr float lerpTimeSeconds = 0.25f;

    // Once per level: records the slots, drops the exit portrait, fills the row.
    void InitGame();
    // Every portrait into its slot at once, filled from the turn list in turn order.
    void InitializeList();
    void InitializeAndSync();
    // Every portrait slides to its place: the ones of this round in order, the others to the exit slot.
    void SyncPositions();
    // After a completed turn: the portraits of characters whose turn is over leave.
    void TurnTaken();
    // A character died or left the board: its portrait leaves at once.
    void RemoveCharacter(CharacterStateControl* character);
    // A character joined the turn order during play: it is shown first.
    void CharacterAddedToTurnList(CharacterStateControl* character);

    // The characters shown, in order.
    std::vector<engine::Ref<CharacterStateControl>> portraits() const;
    int syncCount() const { return syncs; }
    // How many portraits show a character.
    int shownCount() const;
    UITurnListPortraitObject* PortraitAt(int index) const;
    // The position of slot i (0 is the exit slot): anchored for UI rectangles, else local.
    engine::Vec3 SlotPosition(int slot) const;
    // Each hero has a colour of its own; every enemy shares one.
    static engine::Color PortraitColour(const CharacterStateControl* character);
    // A portrait with no character is clear.
    static engine::Color GenericColour() { return {0.32f, 0.32f, 0.36f, 0.0f}; }
    // Shows a character's face (a sprite resource, loaded when first shown) in an image, or the character's
    // colour where it names none.
    static void ShowPortrait(engine::Image* image, const CharacterStateControl* character,
                             const std::string& picture);
    // The character's translated name, quietly its key when it has no translation.
    static std::string DisplayName(const CharacterStateControl* character);

private:
    std::vector<UITurnListPortraitObject*> LivePortraits() const;
    // The turn list's characters whose turn in this round is still to come or under way, in turn order.
    static std::vector<CharacterStateControl*> StillToAct();
    void Refill();
    // Only the first portrait of the row (whose turn it is) wears the gold frame.
    void FrameFirst();
    void EnsureInitialised();

    std::vector<engine::Ref<UITurnListPortraitObject>> portraitObjects;
    std::vector<engine::Ref<UITurnListPortraitObject>> portraitsRound;
    std::vector<engine::Vec3> portraitPositions;
    bool initialised = false;
    int syncs = 0;
};

}  // namespace game
