// The base of the playthroughs that work the map's shop screens with the pointer: clicks on an object or a
// component, the shown power button of a pool, the save.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "e2e/BootIntroDriver.h"
#include "engine/core/SceneObject.h"
#include "level/CachedSpecialPowerInformation.h"
#include "save/SaveControl.h"
#include "shops/powers/UIPowerWidgets.h"
#include "support/GameWorldFixture.h"

namespace testing_support {

class MapPointerFixture : public GameWorldFixture {
protected:
    void Click(engine::SceneObject* object) {
        ASSERT_TRUE(object);
        pointer.Click(BootIntroDriver::CentreOf(object));
        Step(2);
    }
    template <typename T>
    void Click(const engine::Ref<T>& component) {
        ASSERT_TRUE(component.get());
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            Click(component.get());
        else
            Click(component->gameObject());
    }
    // The button of a power in a pool (a shop's or a loadout's) while it shows, or none.
    static game::UIPower* ShownButton(const std::vector<engine::Ref<game::UIPower>>& pool,
                                      const std::string& power) {
        for (const auto& ref : pool)
            if (game::UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                              b->powerRef()->transformName == power)
                return b;
        return nullptr;
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }

    BootIntroDriver pointer{[this] { Step(); }};
};

}  // namespace testing_support
