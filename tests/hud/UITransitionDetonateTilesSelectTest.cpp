// The detonation's colour choice, from its template: colours without tiles are faint and refuse presses,
// each opening offers the board afresh, and the answer stays pending until a press.
#include "hud/UITransitionDetonateTilesSelect.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

using game::UITransitionDetonateTilesSelect;
using Response = UITransitionDetonateTilesSelect::DetonateTileResponse;

namespace {

// Instantiates the real colour-choice template for each test and drives the component through
// Activate, a button press and Cancel. The counts given to Activate decide which buttons accept
// presses and how opaque they look. The outcome is read back from the public response field, which
// stays PENDING while the screen is open.
class UITransitionDetonateTilesSelectTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/DetonateTilesSelect"));
        select = made ? made->GetComponent<UITransitionDetonateTilesSelect>() : nullptr;
        // A fatal failure in SetUp makes gtest skip the test body, so a template without these
        // references is reported here and not as a null dereference later.
        ASSERT_TRUE(select && select->buttonWill && select->willCanvasGroup);
    }
    UITransitionDetonateTilesSelect* select = nullptr;
};

TEST_F(UITransitionDetonateTilesSelectTest, AColourWithoutTilesIsFaintUntilTheBoardHasSome) {
    // The fourth count belongs to the will colour: 0 here dims its button, and the 5 passed at the
    // second opening restores it.
    select->Activate(3, 2, 1, 0, 4);
    EXPECT_FALSE(select->buttonWill->interactable());
    EXPECT_FLOAT_EQ(select->willCanvasGroup->alpha, 0.65f);
    EXPECT_TRUE(select->buttonMelee->interactable());
    EXPECT_FLOAT_EQ(select->meleeCanvasGroup->alpha, 1.0f);
    Step(30);
    EXPECT_EQ(select->response, Response::PENDING) << "pending until a press";
    // Invoking the click event runs the button's handlers directly, with no pointer input or frame
    // step in between.
    select->buttonHealth->clickEvents.Invoke();
    EXPECT_EQ(select->response, Response::HEALTH);
    EXPECT_FALSE(select->isActivated());

    select->Activate(3, 2, 1, 5, 4);
    EXPECT_EQ(select->response, Response::PENDING) << "each opening asks again";
    EXPECT_TRUE(select->buttonWill->interactable());
    EXPECT_FLOAT_EQ(select->willCanvasGroup->alpha, 1.0f);
    select->Cancel();
    EXPECT_EQ(select->response, Response::CANCELLED);
    EXPECT_FALSE(select->isActivated());
}

}  // namespace
