// PlayerSeven: Seven's avatar, which has a leech beam: drawn from a character to Seven's chest while its
// drain takes health.
#pragma once

#include "avatars/Player.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

class PlayerSeven : public Player {
public:
    // The beam; made under the avatar on first use when the template has none.
    engine::Ref<engine::LineRenderer> leechBeam;
    engine::Color leechBeamColour{0.55f, 0.95f, 0.45f, 0.9f};
    // Where the focus's head gear hangs.
    engine::Ref<engine::SceneObject> weaponAttachmentPointHead;

    engine::SceneObject* WeaponAttachmentPointHead() const override {
        return weaponAttachmentPointHead.get();
    }
    bool IsSevenAvatar() const override { return true; }

    bool HasLeechFX() const override { return true; }
    engine::Routine ShowLeechFX(CharacterView* fromCharacter, float seconds) override;
};

}  // namespace game
