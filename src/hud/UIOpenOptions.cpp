// UIOpenOptions: the button's click and the pad's options button.
#include "hud/UIOpenOptions.h"

#include "engine/content/Reflection.h"
#include "hud/HudLevel.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputSession.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UIOpenOptions::Awake() {
    if (UIButtonSimple* button = GetComponent<UIButtonSimple>())
        button->clickEvents.Add(this, &UIOpenOptions::OpenOptions);
}

void UIOpenOptions::OnEnable() {
    RegisterInstance(this);
    pad = GamepadInputManagerMap::instance();
    if (GamepadInputManagerMap* p = pad.get()) p->optionsEvent.Add(this, &UIOpenOptions::OpenOptions);
}

void UIOpenOptions::OnDisable() {
    ClearInstance(this);
    if (GamepadInputManagerMap* p = pad.get()) p->optionsEvent.Remove(this, &UIOpenOptions::OpenOptions);
    pad = nullptr;
}

void UIOpenOptions::OpenOptions() {
    // A conversation takes Escape for its own skip; the options wait until it is over.
    if (disable || InputSession::ConversationPlaying()) return;
    if (HudLevel* level = HudLevel::Current()) level->OpenOptions();
}

VQZ_COMPONENT(UIOpenOptions, engine::Component) {
    VQZ_FIELDS(r, disable);
    r.Operation("OpenOptions", &UIOpenOptions::OpenOptions);
}

}  // namespace game
