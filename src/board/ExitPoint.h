// ExitPoint: the standing object of an exit tile, a lockable exit with its own floor look and unlock effect.
#pragma once

#include <memory>
#include <string>

#include "board/FieldElementObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class TriggerStandard;

class ExitPoint : public FieldElementObject {
public:
    engine::Ref<engine::Renderer> floorRenderer;
    std::shared_ptr<engine::Material> lockedMaterial;
    std::shared_ptr<engine::Material> unlockedMaterial;
    engine::Ref<TriggerStandard> unlockEffect;
    std::shared_ptr<engine::Material> defaultMaterial;
    bool locked = false;

    // Raised by every unlock that comes with an announcement, with its message; the level's turn loop
    // listens and shows the message when the next round begins.
    static inline engine::Event<const std::string&> unlockAnnouncedEvents;

    // An exit starts hidden; the turn loop shows the exits shortly after the level begins.
    void Start() override { Hide(); }

    void Hide();
    void Show();
    void Lock();
    // A non-empty message is announced when the next round begins.
    void Unlock(const std::string& message);
    bool IsLocked() const { return locked; }
};

}  // namespace game
