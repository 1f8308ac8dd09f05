// UIMapSelectPartyIcon: a character icon of the party screen, in the row of available characters or in the
// party roster; it shows a portrait, glides towards its layout point and scales away and back.
#pragma once

#include <memory>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class TriggerStandard;
class UITransitionMapSelectParty;

namespace ui_map_select_party_icon_detail {
VQZ_ENUM(Role, SelectableCharacter = 0, FinalParty = 1)
}

class UIMapSelectPartyIcon : public UIButtonSimpleAnim {
public:
    using Role = ui_map_select_party_icon_detail::Role;

    engine::Ref<engine::Image> playerImage;
    std::shared_ptr<engine::Sprite> spriteUndefined, spriteRose, spriteWolf, spriteSeven, spriteDoc,
        spriteServitor;
    std::shared_ptr<engine::Sprite> spriteRoseGrey, spriteWolfGrey, spriteSevenGrey, spriteDocGrey,
        spriteServitorGrey;
    engine::Ref<engine::Image> characterBackgroundImage;
    engine::Color colorSelectable = engine::Color::white();
    engine::Color colorUndefined{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color colorGreyedOut{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Image> borderImage;
    std::shared_ptr<engine::Sprite> borderArrow, borderNoArrow;
    // The point the icon glides towards (its layout object).
    engine::Ref<engine::SceneObject> lazyParent;
    float lazySpeed = 20.0f;
    engine::Ref<TriggerStandard> noFreeSpotTrigger;
    engine::Ref<engine::Image> lockImage;
    // The character's name under the portrait; empty for an empty slot.
    engine::Ref<engine::Text> nameText;

    void LateUpdate() override;

    void Init(UITransitionMapSelectParty* owner, Role role);
    void Reset();
    void SetupAsPlayer(PlayerType playerType, bool grey);
    void LockIcon();
    void Click() { ButtonClicked(); }
    void ScaleAndDeactivate();
    void ScaleUp();
    void ShowNoFreeSpot();

    PlayerType playerType() const { return pPlayerType; }
    bool locked() const { return pLocked; }
    Role role() const { return pRole; }
    bool isDeactivating() const { return pIsDeactivating; }
    engine::Vec3 defaultScale() const { return pDefaultScale; }

protected:
    void ButtonClicked() override;

private:
    std::shared_ptr<engine::Sprite> Portrait(PlayerType type, bool grey) const;
    engine::Routine ShrinkRoutine();
    engine::Routine GrowRoutine();

    engine::Ref<UITransitionMapSelectParty> owner;
    Role pRole = Role::SelectableCharacter;
    PlayerType pPlayerType = PlayerType::Undefined;
    engine::Vec3 pDefaultScale{1, 1, 1};
    bool pIsDeactivating = false;
    bool pLocked = false;
    engine::RoutineHandle scaling;
};

}  // namespace game
