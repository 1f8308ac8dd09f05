// Test fixture for the powers a hero aims at a friend: the game's texts, a caster and an ally on the board,
// each power made on the caster aimed at friends, run to its end, and views of the test's own choosing.
#pragma once

#include <filesystem>

#include "engine/core/Routine.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace testing_support {

class FriendlyPowerFixture : public AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        if (!engine::Localization::HasTerm("Power/UnlimitedRange"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    }

    // A power on the caster's object, aimed at friends within ten tiles.
    template <typename Power>
    Power* Make() {
        auto* power =
            engine::SceneObject::Create("Power", caster->gameObject())->template AddComponent<Power>();
        power->target = game::SpecialPowerSelectUnit::Target::Friendly;
        power->powerRange = 10;
        power->Init(caster);
        return power;
    }

    // Runs the power's action on the target to its end; the seconds of game time it took.
    double Run(game::SpecialPowerSelectUnit* power, game::CharacterStateControl* on, int maxFrames = 2000) {
        power->SetTargetCharacter(on);
        const double from = engine::Time::time();
        engine::RoutineHandle action = caster->StartRoutine(power->PowerAction());
        EXPECT_TRUE(StepUntil([&] { return !action.IsRunning(); }, maxFrames)) << "the power never ended";
        return engine::Time::time() - from;
    }

    // Swaps the character's silent view for one of the test's, standing where the old one stood.
    template <typename View, typename Logic>
    static Logic* WithView(Logic* c) {
        auto* view = engine::SceneObject::Create("View", c->gameObject())->template AddComponent<View>();
        view->Init(c);
        view->transform().SetPosition(c->characterModelRef->transform().position());
        c->characterModelRef = view;
        return c;
    }
    template <typename View>
    static View* ViewOf(game::CharacterStateControl* c) {
        return static_cast<View*>(c->characterModelRef.get());
    }

    game::PlayerStateControl* caster = nullptr;
    game::PlayerStateControl* ally = nullptr;
};

}  // namespace testing_support
