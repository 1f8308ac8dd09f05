// TitleScreen_Old: its four buttons (retail-demo build only).
#include "frontend/title/TitleScreen_Old.h"

#ifdef VQZ_RETAIL_DEMO

#include "board/GemColour.h"
#include "engine/content/Reflection.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Wires the title's buttons to handlers that put the save and the session settings in order and
// then ask for a scene. Awake connects the clicks and starts the slide transition; after that the
// handlers run independently of each other. They all leave through Change, which does nothing when
// there is no level loader, though their edits to save and settings still stand.
void Change(const char* scene) {
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance()) loader->Activate(scene, false);
}
}  // namespace

void TitleScreen_Old::Awake() {
    if (UIButtonSimple* b = startButton.get()) b->clickEvents.Add(this, &TitleScreen_Old::Begin);
    if (UIButtonSimple* b = trashButton.get()) b->clickEvents.Add(this, &TitleScreen_Old::Trash);
    if (UIButtonSimple* b = cheatButton.get()) b->clickEvents.Add(this, &TitleScreen_Old::Cheat);
    if (UIButtonSimple* b = chapter2Button.get())
        b->clickEvents.Add(this, &TitleScreen_Old::DebugClickedChapter2);
    if (UITransition* slide = slideTransition.get()) slide->Activate();
}

// With chapter 2 unlocked the player goes to "WorldMap" and currentChapter is left as it was.
// Otherwise, or with no save, chapter 1 is set and "Map" is loaded.
void TitleScreen_Old::Begin() {
    SaveControl* save = SaveControl::instance();
    if (save && save->GetChapterUnlocked(Chapter::Chapter2)) {
        Change("WorldMap");
        return;
    }
    if (SessionSettings* settings = SessionSettings::instance()) settings->currentChapter = Chapter::Chapter1;
    Change("Map");
}

void TitleScreen_Old::Trash() {
    if (SaveControl* save = SaveControl::instance()) save->DeleteAll();
    Change("Hub");
}

// The unlock-all flag is set in developer builds only; the money and shards are granted in both
// kinds of build.
void TitleScreen_Old::Cheat() {
#ifdef VQZ_DEVELOPER_BUILD
    if (SessionSettings* settings = SessionSettings::instance()) settings->cheatUnlockAll = true;
#endif
    Change("Hub");
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // Sets the amount instead of adding to it, so a second press still leaves 10000.
    save->SetInt("MONEY", 10000);
    // Eight colours at 50 shards each, 400 for one press.
    for (GemColour colour : {GemColour::Black, GemColour::White, GemColour::Red, GemColour::Orange,
                             GemColour::Yellow, GemColour::Green, GemColour::Blue, GemColour::Purple})
        InventoryKeys::AddGemShards(*save, colour, 50, false);
}

void TitleScreen_Old::DebugClickedChapter2() {
    SaveControl* save = SaveControl::instance();
    // Without a save the unlock and the tokens are skipped, but chapter 2 is still selected and
    // "Map" requested.
    if (save) {
        save->SetChapterUnlocked(Chapter::Chapter2);
        CharacterKeys::AddTokensAll(*save, 20, true);
    }
    if (SessionSettings* settings = SessionSettings::instance()) settings->currentChapter = Chapter::Chapter2;
    Change("Map");
}

}  // namespace game

using game::TitleScreen_Old;

VQZ_COMPONENT(TitleScreen_Old, engine::Component) {
    VQZ_FIELDS(r, startButton, trashButton, cheatButton, chapter2Button, slideTransition);
}

#endif
