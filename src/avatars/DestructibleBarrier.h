// DestructibleBarrier: the avatar of a breakable board object: a light and a heavy damage look chosen by
// the health left, and on destruction a released destroyed effect and the whole object gone at once. The
// hover mine, psychic ward, logic gate and gem crate add their own looks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/GemColour.h"
#include "characters/BoardObjectView.h"
#include "engine/content/Reflection.h"
#include "engine/render/Material.h"

namespace engine {
// A forward declaration is enough for the Ref in GemCrate; the .cpp includes the full type.
class Renderer;
}

namespace game {

// Joins the hostile avatar with the view through which the board addresses its objects. A kind
// overrides only the hooks it answers, and one that overrides Damaged or Killed must keep the
// shared damage looks or the shared destruction going itself.
class DestructibleBarrier : public Enemy, public BoardObjectView {
public:
    engine::Ref<TriggerStandard> destroyedFX;
    // The two looks work as a pair: if either is unset, ShowDamageBands shows neither and only the
    // general hit effect plays.
    engine::Ref<TriggerStandard> damageFXLight;
    engine::Ref<TriggerStandard> damageFXHeavy;
    // Shares of maximum health, both inclusive. Keep the heavy limit below the light one, or the
    // light look can never be chosen.
    float lightDamageScalar = 0.6f;
    float heavyDamageScalar = 0.3f;

    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    void PlaceHealthBarAnchor(engine::Vec3 worldPoint) override;

protected:
    void ShowDamageBands();
};

class HoverMine : public DestructibleBarrier {
public:
    static constexpr const char* kReadyToBlowState = "HoverMineReadyToBlow";
    engine::Ref<TriggerStandard> fxOn;
    engine::Ref<TriggerStandard> fxOnReadyToBlow;

    void Spawn(Callback callback) override;
    void SetReadyToBlow() override;
};

class LogicGate : public DestructibleBarrier {
public:
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
};

class PsychicWard : public DestructibleBarrier {
public:
    static constexpr float kAppearSeconds = 0.25f;
    static constexpr float kJitterSeconds = 1.5f;

    engine::Ref<TriggerStandard> appearTriggerBasic;
    engine::Ref<TriggerStandard> appearTriggerFancy;
    engine::Ref<TriggerStandard> idleTrigger;
    std::string sfx = "SevenAttack";
    // The resting place, taken when a shake begins and restored when it ends; moving the ward
    // during a shake is therefore undone.
    engine::Vec3 localPosition;
    // The lowest y is 0, so the shake lifts the ward but never sinks it below its resting height.
    engine::Vec3 jitterMin{-0.05f, 0.0f, -0.05f};
    engine::Vec3 jitterMax{0.05f, 0.05f, 0.05f};

    void Appear(bool suppressAppearFX) override;
    void MutantEnteredEffector() override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;

private:
    engine::Routine AppearRoutine(bool suppressAppearFX);
    engine::Routine JitterRoutine();
    // True from the start of a shake until the ward is back at rest; it keeps shakes from
    // overlapping.
    bool jittering = false;
};

class GemCrate : public DestructibleBarrier {
public:
    // The materials for one gem colour; they replace the renderer's whole list, so they must be
    // complete and in its order.
    struct GemCrateMaterial {
        GemColour gemCol = GemColour::Unknown;
        std::vector<std::shared_ptr<engine::Material>> materials;
    };

    // Only one of the two lists is read on a given platform, so a new colour needs an entry in
    // both.
    std::vector<GemCrateMaterial> mobileMaterials;
    std::vector<GemCrateMaterial> pcMaterials;
    engine::Ref<engine::Renderer> boxRenderer;

    void SetColour(GemColour colour) override;
};

}  // namespace game

VQZ_STRUCT(game::GemCrate::GemCrateMaterial, gemCol, materials)
