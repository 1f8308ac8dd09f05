// UIOpenOptions: the in-level options button: its click, the "Cancel" key mapped to it and the pad's
// options button open the options screen; a level may switch it off.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class GamepadInputManagerMap;
class UIButtonSimple;

class UIOpenOptions : public engine::Component, public engine::SceneSingleton<UIOpenOptions> {
public:
    // The button ignores presses while set.
    bool disable = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenOptions();
    // The pointer is over the button (a tutorial box waits for a click elsewhere).
    bool pointerInButton() const;
    // A HUD panel that closed on "Cancel" this frame took the key; the options do not open with it.
    static void CancelTakenByHud();

private:
    static inline int64_t cancelTakenFrame = -1;
    engine::Ref<GamepadInputManagerMap> pad;
};

}  // namespace game
