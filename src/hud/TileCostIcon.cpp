// TileCostIcon: the picture from the board's tile atlas and its place after the text.
#include "hud/TileCostIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/CollectibleAtlas.h"

namespace game {

// Picks the board picture for a power's school and sets it beside the text that counts the cost.
// PlaceAfter asks PictureFor for the sprite, hides the icon when there is none, and otherwise
// parents it to the text and works out its offset from the text's width, alignment and font size.
// The place is computed once per call, so it has to be called again after the text changes.
std::shared_ptr<engine::Sprite> TileCostIcon::PictureFor(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return CollectibleAtlas::PictureOf(CollectibleType::Health);
        case SpecialType::Will:
            return CollectibleAtlas::PictureOf(CollectibleType::Will);
        case SpecialType::Melee:
            return CollectibleAtlas::PictureOf(CollectibleType::Melee);
        case SpecialType::Ranged:
            return CollectibleAtlas::PictureOf(CollectibleType::Ranged);
        case SpecialType::Justice:
            return nullptr;
    }
    // Reached only by a value outside the listed schools; it is treated as having no picture.
    return nullptr;
}

void TileCostIcon::PlaceAfter(engine::Image* icon, engine::Text* text, SpecialType type, bool shown) {
    if (!icon) return;
    // A missing text also gives no picture, so past the next check `text` is known to be set.
    std::shared_ptr<engine::Sprite> picture = shown && text ? PictureFor(type) : nullptr;
    icon->gameObject()->SetActive(picture != nullptr);
    if (!picture) return;
    icon->SetSprite(picture);
    icon->SetColor(engine::Color::white());
    if (icon->transform().parent() != &text->transform()) icon->transform().SetParent(&text->transform(), false);
    auto* rect = icon->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The end of the text's line, from the side its alignment holds it to.
    const engine::TextAnchor anchor = text->alignment();
    // Centred text ends half its width right of the middle: a width of 100 gives 50. Left-aligned
    // text ends at the full 100 from the left edge, right-aligned text at the right edge itself.
    float side = 0.5f, end = text->preferredWidth() * 0.5f;
    if (anchor == engine::TextAnchor::UpperLeft || anchor == engine::TextAnchor::MiddleLeft ||
        anchor == engine::TextAnchor::LowerLeft) {
        side = 0.0f;
        end = text->preferredWidth();
    } else if (anchor == engine::TextAnchor::UpperRight || anchor == engine::TextAnchor::MiddleRight ||
               anchor == engine::TextAnchor::LowerRight) {
        side = 1.0f;
        end = 0.0f;
    }
    const float size = static_cast<float>(text->fontSize()) * 1.2f;
    rect->SetAnchorMin({side, 0.5f});
    rect->SetAnchorMax({side, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({size, size});
    // The pivot is the icon's left middle, so this is its left edge. Font size 20 gives an icon of
    // 24 and a gap of 6; after centred text 100 wide it starts at 56.
    rect->SetAnchoredPosition({end + size * 0.25f, 0.0f});
}

}  // namespace game
