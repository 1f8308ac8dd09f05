// The width fitter on a text that grows with its content: a text wider than allowed is shrunk to the
// allowed width, a narrow one keeps its base scale, and asking leaves the element at its base scale.
#include "ui/screens/ScaleRectTransformForWidth.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

namespace {

class ScaleRectTransformForWidthTest : public ui_test::UiFixture {
protected:
    // Each call builds a label on a canvas of its own, so the cases share nothing. The horizontal
    // fit takes the width from the text, so the 10 given here is only a starting width.
    game::ScaleRectTransformForWidth* Fitter(const std::string& text) {
        engine::Canvas* canvas = MakeCanvas();
        auto* rect =
            MakeRect(canvas->gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 30}, {0, 0.5f});
        rect->gameObject()->AddComponent<engine::Text>()->SetText(text);
        rect->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
            engine::FitMode::PreferredSize;
        auto* fitter = rect->gameObject()->AddComponent<game::ScaleRectTransformForWidth>();
        fitter->width = 120.0f;
        return fitter;
    }
};

TEST_F(ScaleRectTransformForWidthTest, ATooWideTextShrinksToTheWidthAndANarrowOneKeepsItsScale) {
    struct Case {
        const char* text;
        bool tooBig;
    } cases[] = {{"Short", false}, {"A far longer objective title than the row allows", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::ScaleRectTransformForWidth* fitter = Fitter(c.text);
        // The rectangle gets its text's width when the layout runs, so a frame must pass before
        // the width is asked for.
        Step();
        EXPECT_EQ(fitter->IsTooBig(), c.tooBig);
        // This check has to stand before UpdateScale, the one call here that may shrink the label.
        EXPECT_FLOAT_EQ(fitter->transform().localScale().x, 1.0f) << "asking changes nothing";
        fitter->UpdateScale();
        auto* rect = fitter->gameObject()->GetComponent<engine::RectTransform>();
        // The rectangle's width leaves out the scale, so the width seen is the product of both: a
        // text 240 wide would need a scale of 0.5 to show at 120.
        const float shown = rect->rect().width * fitter->transform().localScale().x;
        if (c.tooBig) {
            EXPECT_NEAR(shown, 120.0f, 0.5f);
            EXPECT_FLOAT_EQ(fitter->transform().localScale().y, fitter->transform().localScale().x)
                << "uniform";
        } else {
            EXPECT_FLOAT_EQ(fitter->transform().localScale().x, 1.0f);
        }
        // Run in both cases: it undoes the shrink of the long text and must leave the short one at
        // 1.
        fitter->ResetScale();
        EXPECT_FLOAT_EQ(fitter->transform().localScale().x, 1.0f);
    }
}

}  // namespace
