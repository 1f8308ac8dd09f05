// PlayerSeven: the leech beam.
#include "avatars/PlayerSeven.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace game {

engine::Routine PlayerSeven::ShowLeechFX(CharacterView* fromCharacter, float seconds) {
    engine::Ref<PlayerSeven> self(this);
    engine::Ref<CharacterView> from(fromCharacter);
    if (!leechBeam) {
        engine::SceneObject* holder = engine::SceneObject::Create("LeechBeam", gameObject());
        leechBeam = holder->AddComponent<engine::LineRenderer>();
        leechBeam->startWidth = 0.08f;
        leechBeam->endWidth = 0.2f;
    }
    leechBeam->startColor = leechBeam->endColor = leechBeamColour;
    leechBeam->gameObject()->SetActive(true);
    float left = seconds;
    // The beam follows both ends while they move; without the drained character's model it just waits.
    while (self && left > 0.0f) {
        if (leechBeam) {
            leechBeam->gameObject()->SetActive(static_cast<bool>(from));
            if (from)
                leechBeam->SetPositions(
                    {from->preferredAttackTransform().position(), preferredAttackTransform().position()});
        }
        co_await engine::NextFrame{};
        left -= static_cast<float>(engine::Time::deltaTime());
    }
    if (self && leechBeam) leechBeam->gameObject()->SetActive(false);
}

VQZ_COMPONENT(PlayerSeven, game::Player) {
    VQZ_FIELDS(r, leechBeam, leechBeamColour, weaponAttachmentPointHead);
}

}  // namespace game
