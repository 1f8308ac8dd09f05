// GemEffectsController: the scene's table of gem numbers per colour, size and mode, and the bonus each
// colour gives a gem in each mode.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"

namespace game {

class Gem;

struct GemEffectData {
    GemColour gemColour = GemColour::Unknown;
    float numericSmallOffensive = 0, numericMediumOffensive = 0, numericLargeOffensive = 0;
    float numericSmallDefensive = 0, numericMediumDefensive = 0, numericLargeDefensive = 0;
    // "#" marks where the number is shown.
    std::string offensiveDescription, defensiveDescription;
};

class GemEffectsController : public engine::Component, public engine::SceneSingleton<GemEffectsController> {
public:
    std::vector<GemEffectData> gemEffects;

    static GemEffectsController* instance() {
        return engine::SceneSingleton<GemEffectsController>::instance();
    }
    void Awake() override { RegisterInstance(this); }
    void OnEnable() override {
        if (!HasInstance()) RegisterInstance(this);
    }
    void OnDisable() override { ClearInstance(this); }

    // The first entry of the colour's number for the size and mode; 0 without one, inactive or unknown.
    float GetEffectVal(GemColour colour, GemSize size, GemMode mode) const;
    std::string GetEffectDescription(GemColour colour, GemMode mode) const;
    // Adds the colour's bonus to a gem whose bonuses were just cleared; nothing for a worn-out, unknown,
    // black or inactive gem.
    void AddEffectsToGem(Gem& gem, int maxDurability, int currDurability, GemMode mode, GemColour colour,
                         GemSize size) const;

private:
    const GemEffectData* Entry(GemColour colour) const;
};

}  // namespace game

VQZ_STRUCT(game::GemEffectData, gemColour, numericSmallOffensive, numericMediumOffensive,
           numericLargeOffensive, numericSmallDefensive, numericMediumDefensive, numericLargeDefensive,
           offensiveDescription, defensiveDescription)
