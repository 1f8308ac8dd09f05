// A headless world whose game files go to a fresh save of the test's own, forgotten again at the end.
#pragma once

#include "support/FreshSave.h"
#include "support/WorldFixture.h"

namespace testing_support {

class FreshSaveFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseFreshSave(saveFolder());
    }
    void TearDown() override {
        ForgetSave();
        WorldFixture::TearDown();
    }
};

}  // namespace testing_support
