// Test fixture: a headless world with a fixed seed, a fixed step, a temporary save folder and log capture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace testing_support {

// A fresh folder under the system temporary folder, removed again with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

class WorldFixture : public ::testing::Test {
protected:
    // One headless step of the world: 1/64 s.
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override;
    void TearDown() override;

    // Steps the world n frames.
    void Step(int frames = 1);
    // Steps until pred holds or maxFrames pass; true when it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 10000);
    engine::World& world() { return *worldPtr; }
    const std::filesystem::path& saveFolder() const { return temp->path(); }

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<engine::World> worldPtr;
};

}  // namespace testing_support
