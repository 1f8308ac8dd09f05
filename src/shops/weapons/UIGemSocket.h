// UIGemSocket: the socket of a raw gem (colour, size, mode and durability) used by the earlier crafting
// screen, with an overlay that covers the used-up share of the gem's durability.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/GemInfo.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class UIGemSocket : public engine::Component {
public:
    // Where the sockets take a gem's sprite from: the gem sprite table registers itself here.
    using SpriteSource = std::function<std::shared_ptr<engine::Sprite>(GemColour, GemSize)>;
    static void SetSpriteSource(SpriteSource source);
    static std::shared_ptr<engine::Sprite> SpriteFor(GemColour colour, GemSize size);

    std::optional<GemInfo> myGem;
    engine::Ref<engine::Image> image, socketImage, durabilityMask;
    engine::Ref<engine::RectTransform> durabilityOverlay;
    std::shared_ptr<engine::Sprite> noGemSprite, noSlotSprite;
    engine::Color noGemColor = engine::Color::white();
    engine::Color lockedColour{0.4f, 0.4f, 0.4f, 1.0f};
    bool isLocked = false;
    int index = 0;
    bool displayOnly = false;
    GemMode socketType = GemMode::Inactive;

    void Awake() override;
    void SetGem(const GemInfo& gem, float spriteDelay);
    void Clear();
    bool IsEmpty() const { return !myGem.has_value(); }
    const GemInfo* GetGem() const { return myGem ? &*myGem : nullptr; }
    void RefreshDurability();
    engine::Routine DecrementDurability();
    void Lock(bool locked);
    void Show();
    void Hide();
    void ShowAsEmptyOrNull(bool slotExists);
    void Click() {}
    // The overlay's height now, 0 without an overlay.
    float overlayHeight() const;

private:
    engine::Routine SetGemGraphic(std::shared_ptr<engine::Sprite> sprite, float delay);
    engine::Routine ScaleUp();
    engine::Vec3 originalGemScale{1, 1, 1};
    float originalDurabilityHeight = 0.0f;
    engine::RoutineHandle graphic, scaling;
};

}  // namespace game
