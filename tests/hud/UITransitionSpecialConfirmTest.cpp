// The confirm button of a power's choice, from its template: a later opening replaces the action, a press
// runs it once, and after closing a press does nothing.
#include "hud/UITransitionSpecialConfirm.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"

using game::UITransitionSpecialConfirm;

namespace {

class UITransitionSpecialConfirmTest : public testing_support::WorldFixture {};

TEST_F(UITransitionSpecialConfirmTest, TheLatestActionRunsOnceAndNoneAfterClosing) {
    engine::SceneObject* made =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SpecialConfirm"));
    ASSERT_NE(made, nullptr);
    auto* confirm = made->GetComponent<UITransitionSpecialConfirm>();
    ASSERT_TRUE(confirm && confirm->uiButton);
    auto press = [&] { confirm->uiButton->clickEvents.Invoke(); };

    int first = 0, second = 0;
    confirm->Activate([&] { ++first; });
    confirm->Activate([&] { ++second; });
    press();
    press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(confirm->isActivated());

    confirm->Activate([&] { ++first; });
    confirm->Deactivate();
    press();
    confirm->ClickOK();
    EXPECT_EQ(first, 0) << "closing drops the action";
}

}  // namespace
