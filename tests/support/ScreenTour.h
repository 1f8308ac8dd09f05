// ScreenTour: opens the game's screens one after another (the title with its menu, profiles, dialogs and
// settings; the map, its hub, every shop, a conversation and the party selection; a level's HUD with its
// cards, in-level options and result cards) in a language and screen size, and reports where every shown
// text and button lies on the screen, from the layout's own measure. It runs headless and in a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace testing_support {

struct TourItem {
    enum class Kind { Text, Button };
    Kind kind = Kind::Text;
    // The object's path from its scene root ("Hub/Panel/Title").
    std::string path;
    // A text's content as set, tags included; a button's first shown label.
    std::string text;
    // Screen rectangles, pixels from the bottom-left: the item's own rectangle, and for a text the glyphs as
    // laid out (a button's extent is its box). Neither is clipped.
    engine::Rect box{};
    engine::Rect extent{};
    // The mask the item is clipped to, or the whole screen.
    engine::Rect clip{};
    // Drawing order: a higher depth is drawn later, over a lower one.
    int depth = 0;
    // A text: its letters' size on screen (the font size used times the canvas's scale), pixels; the size the
    // text asks for and the size best fit chose.
    float pixelSize = 0;
    int fontSize = 0;
    int fontSizeUsed = 0;
    // A text: characters (other than spaces) that the box did not show.
    bool cut = false;
    // The shown object; valid while the screen it was seen on is up.
    const engine::SceneObject* object = nullptr;
};

struct TourScreen {
    // What was open: "title", "title/profiles", "hub", "shop/powers", "level/hud", ...
    std::string name;
    std::string language;  // "en", "de" or "fr"
    int width = 0, height = 0;
    std::vector<TourItem> items;
    // The pictures on screen (images, with an alpha that shows), clipped to their masks: a text under one is
    // hidden there, wholly so under an opaque one (a panel, a backdrop).
    struct Picture {
        std::string path;
        engine::Rect rect{};
        int depth = 0;
        float alpha = 1;
    };
    std::vector<Picture> pictures;
};

struct TourOptions {
    std::string language = "en";
    int width = 1280;
    int height = 720;
    // Only the screens whose name starts with one of these (all when empty).
    std::vector<std::string> only;
};

// What shows on the screen now: every text and button that is active, drawn at a visible alpha and not wholly
// covered by an opaque picture drawn over it. Brings the canvases up to date first.
TourScreen CaptureScreen(std::string name);

// The texts and buttons of a capture that lie on one another or leave the screen, and the texts that are
// cut, overflow their box or are shrunk below `minimumPixels`: one line each, naming both items.
std::vector<std::string> LayoutFaults(const TourScreen& screen, float minimumPixels = 9.0f);

class ScreenTour {
public:
    using Seen = std::function<void(const TourScreen&)>;
    // Visits every screen in `world` (a window world or a headless one, whose screen size is set to the
    // options'), calling `seen` with each capture. A screen that could not be opened fails the calling test
    // with a message and the tour goes on with the next. Needs the game's content, texts, media systems
    // and a fresh save (GameWorldFixture headless, GameTextsWindowTest in a window); leaves the language as
    // it found it.
    static void Run(engine::World& world, const TourOptions& options, const Seen& seen);
};

}  // namespace testing_support
