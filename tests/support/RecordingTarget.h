// RecordingTarget: a target for trigger tests that counts its calls and completes at once (or, with
// `completes` false, only when deactivated); `held` keeps its trigger activated until it is deactivated, as a
// shown marker does.
#pragma once

#include "board/triggers/Target.h"

namespace testing_support {

class RecordingTarget : public game::Target {
public:
    int activations = 0;
    int deactivations = 0;
    bool completes = true;
    bool held = false;
    void Activate() override {
        ++activations;
        isComplete = completes;
    }
    void Deactivate() override {
        ++deactivations;
        isComplete = true;
    }
    bool requiresExplicitDeactivate() const override { return held; }
};

}  // namespace testing_support
