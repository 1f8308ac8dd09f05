// TriggerPool: reusable copies of one trigger template; GetTrigger hands out the first idle one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TriggerStandard;

class TriggerPool : public engine::Component {
public:
    engine::Ref<TriggerStandard> triggerTemplate;
    bool includeTemplateInInstances = false;
    std::string triggerResourcePath;
    int initialInstanceCount = 2;
    bool isInitialized = false;
    std::vector<engine::Ref<TriggerStandard>> triggerList;

    void Awake() override;

    void Init(const std::string& resourcePath);
    void Init(TriggerStandard* templateTrigger);
    // Not reserved: callers activate what they get at once, which takes it out of the idle set.
    TriggerStandard* GetTrigger();
    void DeactivateAll();
    void ReparentAll();

private:
    TriggerStandard* CreateNewIndicator();
};

}  // namespace game
