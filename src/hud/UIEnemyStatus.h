// UIEnemyStatus: the modal panel that describes one board character: name, race, portrait, health, and
// one page per status effect and temporary immunity, with a tip. A hold or right click on another
// character's tile during a player's turn opens it; while it is open the level is paused, the HUD closed
// and the player's path input blocked. It also carries a help line, started by a level's tutorial, that
// tells how to open it and goes once the player no longer needs it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "hud/StatusEffectPages.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;
class InputTracker;
class PlayerStateControl;
class TriggerStandard;
class UIButtonSimpleRaw;
class UIButtonSimpleTintSwap;

class UIEnemyStatus : public UITransition, public engine::SceneSingleton<UIEnemyStatus> {
public:
    using UITransition::Activate;

    engine::Ref<UIButtonSimpleRaw> closeButton;
    engine::Ref<engine::Image> enemyIcon;
    engine::Ref<engine::Text> enemyName;
    engine::Ref<engine::Text> enemyClass;
    engine::Ref<engine::Text> enemyHitPointsCurrent;
    engine::Ref<engine::Text> enemyHitPointsTotal;
    engine::Ref<engine::RectTransform> backgroundImage;
    float backgroundHeightAll = 360;
    float backgroundHeightStatusSingle = 320;
    float backgroundHeightNoStatus = 200;
    engine::Ref<engine::Text> effectNameLabel;
    engine::Ref<engine::Text> effectDurationLabel;
    engine::Ref<engine::Text> pageCountLabel;
    engine::Ref<engine::Text> effectFlavourTextLabel;
    engine::Ref<engine::Image> effectIcon;
    std::shared_ptr<engine::Sprite> effectEmptySprite;
    std::vector<engine::Ref<engine::Text>> effectFadeText;
    std::vector<engine::Ref<engine::Image>> effectFadeImage;
    engine::Ref<engine::Text> proTipText;
    engine::Ref<UIButtonSimpleTintSwap> effectNextButton;
    engine::Ref<UIButtonSimpleTintSwap> effectPrevButton;
    engine::Ref<engine::SceneObject> hasEffectsGroup;
    engine::Ref<engine::SceneObject> hasMultipleEffectsGroup;
    engine::Ref<TriggerStandard> tutorialGroup;
    // Set by the tutorial: holds and right clicks open nothing.
    bool disabled = false;
    engine::Ref<engine::Image> enemyClassImage;
    std::shared_ptr<engine::Sprite> humanClassSprite, robotClassSprite, mutantClassSprite,
        obstacleClassSprite;

    static UIEnemyStatus* instance() { return engine::SceneSingleton<UIEnemyStatus>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the panel for a character; outside a player's turn nothing of a player is touched.
    void Activate(CharacterStateControl* character);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickNext();
    void ClickPrev();
    void AnyKeyClose() { Deactivate(); }
    void CharacterTurnBegins(CharacterStateControl* whichCharacter);
    void CharacterTurnEnds(CharacterStateControl* whichCharacter);
    // The input tracker's hold, strong press and right click over a board object.
    void LongHold(engine::SceneObject* objectClicked, engine::Vec3 mousePosition);
    // Shows the help line from the next player's turn on, while the HUD is up; it goes with a kill, an
    // opened panel, or the player's first action, and comes back after a zoom or a hidden HUD.
    void ShowTutorial();
    bool tutorialShowing() const { return tutorialRoutine.IsRunning(); }

    CharacterStateControl* shownCharacter() const { return enemyStateControl.get(); }
    PlayerStateControl* storedPlayer() const { return playerStateControl.get(); }
    int currentEffectIndex() const { return pageIndex; }
    int numEffectsAndImmunities() const { return pages.count(); }
    float initialY() const { return panelInitialY; }

private:
    void ShowPage(int index);
    void ClearDisplayedText();
    void Subscribe(InputTracker* tracker);
    void Unsubscribe();
    engine::Routine FadeIn(float interval);
    engine::Routine ShowTutorialRoutine(bool isBeingReactivated);
    engine::Routine ReactivateTutorial();
    void SetButtons(int count);

    engine::Ref<PlayerStateControl> playerStateControl;
    engine::Ref<CharacterStateControl> enemyStateControl;
    engine::Ref<InputTracker> subscribedTracker;
    StatusEffectPages pages;
    engine::RoutineHandle fading;
    engine::RoutineHandle tutorialRoutine;
    engine::Vec2 backgroundSize;
    float panelInitialY = 0;
    int pageIndex = 0;
    bool subscribedToTurns = false;
};

}  // namespace game
