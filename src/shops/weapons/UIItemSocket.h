// UIItemSocket: one gem socket of a weapon: the gem's icon, the empty look (a socket without a gem) or the
// no-slot look (the weapon has no socket here). The summary's sockets are display only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class CraftedGem;
class UIButtonSimpleRaw;

class UIItemSocket : public engine::Component {
public:
    using SocketClicked = engine::Event<UIItemSocket*>;

    engine::Ref<engine::Image> image, socketImage;
    std::shared_ptr<engine::Sprite> noItemSprite, noSlotSprite;
    engine::Color noItemColor = engine::Color::white();
    engine::Color noSlotColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The socket's own button, when it has one: its click is the socket's click.
    engine::Ref<UIButtonSimpleRaw> button;
    bool displayOnly = false;
    bool locked = false;
    SocketClicked onSocketClicked;

    void Awake() override;

    // Shows the gem: at once, or with the shrink-and-bounce swap after `delay` seconds.
    void SetItem(CraftedGem* gem, bool instant, float delay = 0.0f);
    void Clear(bool instant);
    // The empty look when the slot exists on the weapon, else the no-slot look (locked).
    void ShowAsEmptyOrNull(bool slotExists);
    void Click();
    bool IsEmpty() const { return !itemRef; }
    CraftedGem* GetItem() const { return itemRef.get(); }
    void Lock(bool on) { locked = on; }
    bool GetIsLocked() const { return locked; }
    void Hide() {}

private:
    engine::Routine SwapSpriteWithAnim(std::shared_ptr<engine::Sprite> sprite, float delay,
                                       engine::Color colour);

    engine::Ref<CraftedGem> itemRef;
    engine::Vec3 baseScale{1, 1, 1};
    engine::RoutineHandle swapping;
};

}  // namespace game
