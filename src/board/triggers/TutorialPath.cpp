// TutorialPath: activation of a tile's guided-path overlay.
#include "board/triggers/TutorialPath.h"

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game {

// Chooses the overlay's texture from the collectible on the given tile, then passes the delay to
// the base trigger, which does the timed activation. A null tile, a tile without an object and an
// object without a colour all end as an empty optional, and that hides the overlay's object. The
// tile is also remembered in sourceElement.
void TutorialPath::Activate(FieldElement* sourceTile, float delayTime) {
    sourceElement = sourceTile;
    FieldElementObject* object = sourceTile ? sourceTile->GetObject() : nullptr;
    std::optional<CollectibleType> colour = object ? object->CollectibleColour() : std::nullopt;
    if (engine::Renderer* overlay = tileRenderer.get()) {
        overlay->gameObject()->SetActive(colour.has_value());
        std::shared_ptr<engine::Texture> texture;
        if (colour) {
            switch (*colour) {
                case CollectibleType::Health:
                    texture = texHealth;
                    break;
                case CollectibleType::Will:
                    texture = texWill;
                    break;
                case CollectibleType::Melee:
                    texture = texMelee;
                    break;
                case CollectibleType::Ranged:
                    texture = texRanged;
                    break;
                case CollectibleType::Zeridid:
                    texture = texZeridid;
                    break;
            }
        }
        // A null texture is not applied: the material keeps the one it had from an earlier
        // activation or from the template.
        if (texture)
            if (engine::Material* m = overlay->material()) m->SetMainTexture(texture);
    }
    // Runs for a hidden overlay too, so the trigger still activates on a tile without a
    // collectible.
    TriggerStandard::Activate(delayTime);
}

}  // namespace game

using game::TutorialPath;

VQZ_COMPONENT(TutorialPath, game::TriggerStandard) {
    VQZ_FIELDS(r, texHealth, texRanged, texMelee, texWill, texZeridid, tileRenderer);
}
