// The input field helper: the placeholder empties on focus, stays empty when text was typed, and comes back
// when the field is left empty; the caret child is placed and sized.
#include "ui/screens/InputFieldHelper.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

class InputFieldHelperTest : public testing_support::WorldFixture {};

TEST_F(InputFieldHelperTest, ThePlaceholderEmptiesOnFocusAndReturnsOnlyWhenNothingWasTyped) {
    struct Case {
        const char* what;
        bool typed;
        bool wordsAfterCreation;  // a localised placeholder gets its words after the helper is made
    } cases[] = {{"left empty", false, false}, {"typed", true, false}, {"words given late", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool typed = c.typed;
        auto* o = engine::SceneObject::Create("Field");
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* placeholderObject = engine::SceneObject::Create("Placeholder", o);
        placeholderObject->AddComponent<engine::RectTransform>();
        auto* placeholder = placeholderObject->AddComponent<engine::Text>();
        placeholder->SetText(c.wordsAfterCreation ? "" : "Your name");
        auto* caret = engine::SceneObject::Create("Name Input Caret", o);
        auto* caretRect = caret->AddComponent<engine::RectTransform>();
        auto* field = o->AddComponent<engine::InputField>();
        field->placeholder = placeholder;
        auto* helper = o->AddComponent<game::InputFieldHelper>();
        helper->yPosition = 3;
        helper->xSize = 2;
        helper->ySize = 18;
        o->SetActive(true);
        if (c.wordsAfterCreation) placeholder->SetText("Your name");
        field->ActivateInputField();
        Step();
        EXPECT_EQ(placeholder->text(), "");
        EXPECT_FLOAT_EQ(caret->transform().localPosition().y, 3);
        EXPECT_EQ(caretRect->sizeDelta(), (engine::Vec2{2, 18}));
        if (typed) field->SetText("Ada");
        field->DeactivateInputField();
        Step();
        EXPECT_EQ(placeholder->text(), typed ? "" : "Your name");
    }
}

}  // namespace
