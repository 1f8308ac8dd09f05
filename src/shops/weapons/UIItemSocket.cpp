// UIItemSocket: the socket's looks and its swap animation.
#include "shops/weapons/UIItemSocket.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "items/CraftedGem.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UIButtonSimpleRaw.h"

namespace game {

// Draws one gem socket and swaps its picture, either at once or through a routine that shrinks the
// old picture, replaces it and bounces the new one in. Awake must run first, since it records the
// image's own scale, to which later swaps return. SetItem and Clear change itemRef immediately
// while the picture may follow later, so IsEmpty and GetItem already answer for the new state
// during an animation. A click leaves through onSocketClicked with the socket itself as the
// argument.
void UIItemSocket::Awake() {
    if (engine::Image* i = image.get()) baseScale = i->transform().localScale();
    if (UIButtonSimpleRaw* b = button.get()) b->clickEvents.Add(this, &UIItemSocket::Click);
}

void UIItemSocket::SetItem(CraftedGem* gem, bool instant, float delay) {
    if (!gem) return;
    itemRef = gem;
    // Two routines would write the same scale and sprite, so the running one is stopped. The scale
    // is reset below because a stopped shrink can leave the image at any size down to zero.
    if (swapping.IsRunning()) StopRoutine(swapping);
    engine::Image* i = image.get();
    if (!i) return;
    i->transform().SetLocalScale(baseScale);
    auto icon = gem->icon.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(gem->icon);
    if (instant) {
        i->SetSprite(icon);
        i->SetColor(engine::Color::white());
    } else {
        swapping =
            StartRoutine(SwapSpriteWithAnim(icon, delay, engine::Color::white()), "SwapSpriteWithAnim");
    }
}

void UIItemSocket::Clear(bool instant) {
    if (swapping.IsRunning()) StopRoutine(swapping);
    itemRef.Reset();
    engine::Image* i = image.get();
    if (!i) return;
    if (instant) {
        i->transform().SetLocalScale(baseScale);
        i->SetSprite(noItemSprite);
        i->SetColor(noItemColor);
    } else {
        swapping = StartRoutine(SwapSpriteWithAnim(noItemSprite, 0.0f, noItemColor), "SwapSpriteWithAnim");
    }
}

void UIItemSocket::ShowAsEmptyOrNull(bool slotExists) {
    itemRef.Reset();
    if (!noSlotSprite || !noItemSprite) {
        engine::Log::Warning("Trying to setup empty gem socket without noSlotSprite defined");
        return;
    }
    engine::Image* i = image.get();
    if (!i) return;
    // SetItem and Clear leave the lock as it is; here it follows slotExists, so a missing slot
    // ignores clicks.
    locked = !slotExists;
    i->SetSprite(slotExists ? noItemSprite : noSlotSprite);
    i->SetColor(slotExists ? noItemColor : noSlotColor);
    i->gameObject()->SetActive(true);
}

void UIItemSocket::Click() {
    if (locked || displayOnly) return;
    onSocketClicked.Invoke(this);
}

engine::Routine UIItemSocket::SwapSpriteWithAnim(std::shared_ptr<engine::Sprite> sprite, float delay,
                                                 engine::Color colour) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    float progress = 0.0f;
    while (progress < 1.0f) {
        // A rate of 10 per second makes the shrink last about 0.1 s: frames of 0.03 s give 0.3,
        // 0.6, 0.9, and min holds the last step at 1.
        progress = std::min(1.0f, progress + 10.0f * static_cast<float>(engine::Time::deltaTime()));
        if (engine::Image* i = image.get())
            i->transform().SetLocalScale(engine::Vec3::Lerp(baseScale, {}, progress));
        co_await engine::NextFrame{};
    }
    // The sprite and colour change while the scale is zero, so the exchange itself is not seen.
    if (engine::Image* i = image.get()) {
        i->SetSprite(sprite);
        i->SetColor(colour);
    }
    progress = 0.0f;
    while (progress < 1.0f) {
        // At 2 per second the return to baseScale takes about half a second.
        progress = std::min(1.0f, progress + 2.0f * static_cast<float>(engine::Time::deltaTime()));
        float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeOutBounce, false);
        if (engine::Image* i = image.get())
            i->transform().SetLocalScale(engine::Vec3::LerpUnclamped(engine::Vec3{}, baseScale, eased));
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(UIItemSocket, engine::Component) {
    VQZ_FIELDS(r, image, socketImage, button, noItemSprite, noItemColor, noSlotSprite, noSlotColor,
               displayOnly, locked);
}

}  // namespace game
