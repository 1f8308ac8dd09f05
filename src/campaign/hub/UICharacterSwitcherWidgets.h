// The character switcher's widgets: the page dots (UICharacterSwitcherBreadCrumbs), the background gradient
// that fades between characters' colours (UICharacterSwitcherGradientFader) and the portrait tween
// (UICharacterSwitcherPortrait).
#pragma once

#include <memory>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Image;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class GradientGeneric;

namespace character_switcher_detail {
VQZ_ENUM(SpecialCaseCharacter, Servitor = 0, Dorudo = 1, Crystal = 2, JusticeTutorial = 3, TalentTutorial = 4,
         ReplayTutorial = 5, ArmouryTutorial = 6, ServitorRefinery = 7, GemCraftingTutorial = 8)
VQZ_ENUM(CharacterBackground, None = 0, Justice = 1, Armoury = 2, Solar = 3, Comms = 4, General = 5)
}  // namespace character_switcher_detail

// How many player characters the campaign has reached: the carousel cycles over the first of them.
int CharactersAvailableInCampaign();

class UICharacterSwitcherBreadCrumbs : public engine::Component {
public:
    engine::Ref<engine::SceneObject> currentIndicator;
    // Dot i belongs to player type i.
    std::vector<engine::Ref<engine::SceneObject>> indicators;
    bool autoAdjustForChapter = true;
    float PosXFor2Crumbs = 0.95f;
    float PosXFor3Crumbs = 0.76f;
    float PosXFor4Crumbs = 0.58f;

    void Awake() override;
    void Start() override;
    void SetIndex(int index);
    int currentIndex() const { return index; }

private:
    engine::Routine ScaleIndicator();

    engine::Vec3 defaultScale{1, 1, 1};
    int index = 0;
};

class UICharacterSwitcherGradientFader : public engine::Component {
public:
    using SpecialCaseCharacter = character_switcher_detail::SpecialCaseCharacter;
    static constexpr float kFadeRate = 2.0f;

    // Its second colour is the top, its first the bottom.
    engine::Ref<GradientGeneric> gradientGeneric;
    engine::Color colorTopRose, colorBottomRose, colorTopWolf, colorBottomWolf, colorTopDoc, colorBottomDoc,
        colorTopSeven, colorBottomSeven, colorTopServitor, colorBottomServitor, colorTopDorudo,
        colorBottomDorudo, colorTopRefinery, colorBottomRefinery;
    engine::Color colorTopJusticeTutorial = engine::Color::white();
    engine::Color colorBottomJusticeTutorial{0, 0, 1, 1};

    void SetColor(PlayerType playerType, bool instantTransition);
    void SetColor(SpecialCaseCharacter specialCase, bool instantTransition);
    engine::Color targetTop() const { return colorTop; }
    engine::Color targetBottom() const { return colorBottom; }

private:
    void StartFade(bool instantTransition);
    engine::Routine FadeColors();

    engine::Color colorTop, colorBottom, colorTopDelta, colorBottomDelta;
};

class UICharacterSwitcherPortrait : public UITransitionTween {
public:
    engine::Ref<engine::Image> portraitRose, portraitWolf, portraitDoc, portraitSeven;
    // The greyed look of a character the player has not met.
    std::shared_ptr<engine::Material> characterUnknownMaterial;
    float firstTimeDelay = 0.1f;

    void SetNewCharacter(PlayerType playerType, bool firstTimeSetup, bool characterIsKnown);
};

}  // namespace game
