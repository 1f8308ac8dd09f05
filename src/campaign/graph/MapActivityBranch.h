// MapActivityBranch: offers every child until one is started (or found complete); from then on only that
// child is evaluated, so the other branches leave the map.
#pragma once

#include "campaign/MapActivity.h"

namespace game {

class MapActivityBranch : public MapActivity {
public:
    bool startingBranchClosesOthers = true;

    bool IsCompleted() override { return true; }
    void EvaluateStatus() override;
    void GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor,
                           int childTypeIndex) const override;
};

}  // namespace game
