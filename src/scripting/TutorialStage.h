// TutorialStage: what the tutorial director asks of the level around it: the tutorial text boxes, the HUD
// parts a script holds back, the board's tint, the power buttons and the level's tutorial enemies. The
// level's turn loop implements it, so the director never includes the HUD or the level; without a level
// (director tests) every call does nothing and the texts close at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;

namespace tutorial_stage_detail {
VQZ_ENUM(TextBox, High = 0, Mid = 1, MidLeft = 2, Low = 3, ActivePlayer = 4)
}

class TutorialStage {
public:
    using TextBox = tutorial_stage_detail::TextBox;
    using Closed = std::function<void()>;

    // The running level's, found through the level session; none outside a level.
    static TutorialStage* Current();

    // ---- Texts (already translated) ----
    // Shows the text in the box, headed by the title when not empty. With `closed` set a tap closes the
    // box and calls it; without it the text stays until HideTutorialTexts. Returns false when the level
    // has no text boxes (then `closed` is never called).
    virtual bool ShowTutorialText(TextBox box, const std::string& text, const std::string& title,
                                  Closed closed) {
        return false;
    }
    virtual void HideTutorialTexts() {}

    // ---- The HUD ----
    // Blocks and closes the in-level HUD; `EnableTutorialHud` lifts the block, opening the HUD when asked.
    virtual void DisableTutorialHud() {}
    virtual void EnableTutorialHud(bool open) {}
    // Re-allows the active-character panel and the turn list, shown while the HUD is open.
    virtual void EnablePanelAndTurnList() {}
    virtual void BlockEnemyStatusPanel(bool blocked) {}
    virtual void HideOptionsButton() {}
    virtual void RestoreOptionsButton() {}
    // The attack-score callout of the active-character panel.
    virtual void ShowAttackScoreCallout(bool shown) {}
    // A power button (0 to 3 the schools, 4 justice) opened for the character and made not pressable.
    virtual void ShowPowerButton(int slot, CharacterStateControl* character) {}
    // The button's ready effect, or for the justice button its alternate one.
    virtual void FirePowerButtonEffect(int slot) {}
    // Every power button pressable again, and the ready-power hint following the ready powers.
    virtual void ReleasePowerButtons() {}

    // ---- The board and the level ----
    // Tints the lit board geometry (`everything` false) or the whole picture to the colour; with `lit`
    // those objects stay out of the tint.
    virtual void TintBoard(engine::Color colour, bool everything,
                           const std::vector<engine::SceneObject*>& lit) {}
    virtual void ResetBoardTint() {}
    // Whether the character stands in the lower half of the game camera's view.
    virtual bool CharacterInLowerHalfOfView(CharacterStateControl* character) const { return true; }
    // The level stops holding back the active-character panel / the collectible grid for the script.
    virtual void ReleaseManualPlayerInfo() {}
    virtual void ReleaseManualCollectibleGrid() {}
    // The level's tutorial enemy of that index (0 to 2), none while it is not (or no longer) there.
    virtual CharacterStateControl* TutorialEnemy(int index) const { return nullptr; }
    // True once the level's tutorial enemy manager has spawned all it ever will (or there is none).
    virtual bool TutorialEnemiesAllSpawned() const { return true; }

protected:
    ~TutorialStage() = default;
};

}  // namespace game
