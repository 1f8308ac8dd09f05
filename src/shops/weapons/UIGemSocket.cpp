// UIGemSocket: the raw gem's looks, its durability overlay and its grow animation.
#include "shops/weapons/UIGemSocket.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/EaseHelper.h"

namespace game {

namespace {
// One source serves all sockets. As a function-local static it is built on first use, so it can be
// registered during another file's static initialisation, whatever the order.
UIGemSocket::SpriteSource& Source() {
    static UIGemSocket::SpriteSource source;
    return source;
}

void ShowObject(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void UIGemSocket::SetSpriteSource(SpriteSource source) {
    Source() = std::move(source);
}

// Gives null until a source is registered, so callers must accept a null sprite.
std::shared_ptr<engine::Sprite> UIGemSocket::SpriteFor(GemColour colour, GemSize size) {
    return Source() ? Source()(colour, size) : nullptr;
}

// Records the authored scale and overlay height before ScaleUp and RefreshDurability overwrite
// them; both later compute from these stored values. It must therefore run before the first
// SetGem.
void UIGemSocket::Awake() {
    if (engine::Image* i = image.get()) originalGemScale = i->transform().localScale();
    if (engine::RectTransform* overlay = durabilityOverlay.get()) {
        originalDurabilityHeight = overlay->sizeDelta().y;
        if (engine::Image* mask = durabilityMask.get()) mask->SetSprite(nullptr);
        ShowObject(overlay, false);
    }
}

// Stores the gem first because SetGemGraphic ends in RefreshDurability, which reads myGem.
void UIGemSocket::SetGem(const GemInfo& gem, float spriteDelay) {
    myGem = gem;
    // Without this stop, an earlier call with a longer delay could later put its old sprite over
    // the new gem's.
    if (graphic.IsRunning()) StopRoutine(graphic);
    graphic =
        StartRoutine(SetGemGraphic(SpriteFor(gem.gemColour, gem.gemSize), spriteDelay), "SetGemGraphic");
    if (scaling.IsRunning()) StopRoutine(scaling);
    scaling = StartRoutine(ScaleUp(), "ScaleUp");
}

engine::Routine UIGemSocket::SetGemGraphic(std::shared_ptr<engine::Sprite> sprite, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    if (engine::Image* i = image.get()) i->SetSprite(sprite);
    if (engine::RectTransform* overlay = durabilityOverlay.get()) {
        if (engine::Image* mask = durabilityMask.get()) mask->SetSprite(sprite);
        ShowObject(overlay, true);
        RefreshDurability();
    }
}

engine::Routine UIGemSocket::ScaleUp() {
    const engine::Vec3 from = originalGemScale * 0.001f;
    // The first pass runs with elapsed 0 and sets the tiny starting scale. Growth lasts 0.15
    // seconds, so t is 0.5 after 0.075. The end test follows the scaling, so the pass with t at 1
    // is still applied.
    for (float elapsed = 0.0f;; elapsed += static_cast<float>(engine::Time::deltaTime())) {
        const float t = std::clamp(elapsed / 0.15f, 0.0f, 1.0f);
        const float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeInOutCirc, false);
        if (engine::Image* i = image.get())
            i->transform().SetLocalScale(engine::Vec3::LerpUnclamped(from, originalGemScale, eased));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// The empty look comes from the same sprite source, asked for Unknown colour and size.
void UIGemSocket::Clear() {
    myGem.reset();
    if (engine::Image* i = image.get()) i->SetSprite(SpriteFor(GemColour::Unknown, GemSize::Unknown));
    if (engine::RectTransform* overlay = durabilityOverlay.get()) {
        if (engine::Image* mask = durabilityMask.get()) mask->SetSprite(nullptr);
        ShowObject(overlay, false);
    }
}

// The overlay covers the used-up share: with a maximum of 10 and 7 left, the share is 0.3, and an
// authored height of 80 becomes 24. Working from the authored height keeps repeated calls from
// shrinking it further. The clamp gives 0 when the current durability exceeds the maximum.
void UIGemSocket::RefreshDurability() {
    engine::RectTransform* overlay = durabilityOverlay.get();
    if (!overlay || !myGem) return;
    // A gem without durability shows as fully worn rather than dividing by zero.
    const float share = myGem->maxDurability > 0
                            ? static_cast<float>(myGem->maxDurability - myGem->currDurability) /
                                  static_cast<float>(myGem->maxDurability)
                            : 1.0f;
    engine::Vec2 size = overlay->sizeDelta();
    size.y = originalDurabilityHeight * std::clamp(share, 0.0f, 1.0f);
    overlay->SetSizeDelta(size);
}

float UIGemSocket::overlayHeight() const {
    const engine::RectTransform* overlay = durabilityOverlay.get();
    return overlay ? overlay->sizeDelta().y : 0.0f;
}

engine::Routine UIGemSocket::DecrementDurability() {
    if (myGem) --myGem->currDurability;
    co_await engine::NextFrame{};
    // The gem is checked again because Clear may have emptied the socket during the wait. At 0 the
    // overlay is not redrawn and keeps its previous height.
    if (myGem && myGem->currDurability > 0) RefreshDurability();
}

// Only stores the flag and tints the frame; SetGem and Clear do not consult it.
void UIGemSocket::Lock(bool locked) {
    isLocked = locked;
    if (engine::Image* frame = socketImage.get()) frame->SetColor(locked ? lockedColour : noGemColor);
}

void UIGemSocket::Show() {
    if (engine::Image* i = image.get()) {
        ShowObject(i, true);
        // Undoes the tint that ShowAsEmptyOrNull may have left on the image.
        i->SetColor(engine::Color::white());
    }
    ShowObject(socketImage.get(), true);
    ShowObject(durabilityOverlay.get(), true);
    ShowObject(durabilityMask.get(), true);
}

void UIGemSocket::Hide() {
    // The casts give the list one element type, since Image and RectTransform pointers differ.
    // ShowObject skips the null ones.
    for (engine::Component* c :
         {static_cast<engine::Component*>(image.get()), static_cast<engine::Component*>(socketImage.get()),
          static_cast<engine::Component*>(durabilityOverlay.get()),
          static_cast<engine::Component*>(durabilityMask.get())})
        ShowObject(c, false);
}

// Needs both sprites even though one call uses only one of them. It changes looks alone: myGem is
// untouched, so IsEmpty() still answers for the stored gem.
void UIGemSocket::ShowAsEmptyOrNull(bool slotExists) {
    if (!noSlotSprite || !noGemSprite) {
        engine::Log::Warning("Trying to setup empty gem socket without noSlotSprite defined");
        Hide();
        return;
    }
    if (engine::Image* i = image.get()) {
        i->SetSprite(slotExists ? noGemSprite : noSlotSprite);
        i->SetColor(slotExists ? noGemColor : lockedColour);
    }
    ShowObject(socketImage.get(), false);
    ShowObject(durabilityOverlay.get(), false);
    ShowObject(durabilityMask.get(), false);
}

VQZ_COMPONENT(UIGemSocket, engine::Component) {
    VQZ_FIELDS(r, image, socketImage, durabilityMask, durabilityOverlay, noGemSprite, noSlotSprite,
               noGemColor, lockedColour, index, displayOnly, socketType);
}

}  // namespace game
