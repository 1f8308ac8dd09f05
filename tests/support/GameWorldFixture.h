// The start of the tests that play the game through its scenes: a world with the game's media systems and
// texts, and a fresh save of the test's own that is forgotten again at the end.
#pragma once

#include "engine/content/Assets.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"

namespace testing_support {

class GameWorldFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        ForgetSave();
        WorldFixture::TearDown();
    }
};

}  // namespace testing_support
