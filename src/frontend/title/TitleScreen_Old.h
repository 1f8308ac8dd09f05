// TitleScreen_Old: the earlier, simpler title controller (begin, wipe, cheat, chapter 2), kept for the
// retail-demo build only.
#pragma once

#ifdef VQZ_RETAIL_DEMO

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UIButtonSimple;
class UITransition;

class TitleScreen_Old : public engine::Component {
public:
    engine::Ref<UIButtonSimple> startButton, trashButton, cheatButton, chapter2Button;
    engine::Ref<UITransition> slideTransition;

    void Awake() override;
    void Begin();
    void Trash();
    void Cheat();
    void DebugClickedChapter2();
};

}  // namespace game

#endif
