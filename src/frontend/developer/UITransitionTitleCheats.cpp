// The developer build's cheat screen.
#include "frontend/developer/UITransitionTitleCheats.h"

#include "board/LocalFormat.h"

#ifdef VQZ_DEVELOPER_BUILD

#include <cstdlib>

#include <fmt/format.h>

#include "engine/content/Reflection.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "frontend/title/TitleDialogs.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/SceneChange.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Wires the cheat screen's buttons to actions that write to the save, the session settings or the
// stored preferences. Awake connects the buttons, Activate chooses which level buttons to show
// from the chosen save, and the handlers then act on the current SaveControl. Simple gifts take
// effect at once and report through the message dialog. Unlocking a chapter's levels and the two
// clearing actions go through the confirmation dialog first, so their work runs in a callback.
// Text with a number comes from a localized term whose '#' marks are filled in.
VQZ_COMPONENT(UITransitionTitleCheats, UITransition) {
    VQZ_FIELDS(r, BackButton, UnlockChapter1LevelsButton, UnlockChapter2Button, UnlockChapter2LevelsButton,
               UnlockChapter3Button, UnlockChapter3LevelsButton, UnlockChapter4Button,
               UnlockChapter4LevelsButton, FreeTokensButton, FreeCoinsButton, FreeGemShardsButton,
               MakeAllChaptersAvailable, MakeCh2Available, MakeCh3Available, MakeCh4Available,
               ClearAchievementsButton, ClearAllDataButton);
}

namespace {

// A plain cast with no range check: it relies on the enumeration's values matching the chapter
// numbers. The buttons and loops here pass 1 to 4.
Chapter ChapterOf(int n) {
    return static_cast<Chapter>(n);
}

// With no message dialog in the scene the text is dropped, and the action that called this has
// still taken effect.
void Message(const std::string& text) {
    if (auto* box = UITransitionTitleMessageDialog::instance()) box->Activate(text, nullptr);
}

// The action runs only from the dialog. With no dialog instance nothing is asked and `ok` is
// dropped, so a destructive action can't run unconfirmed by this path.
void Confirm(const std::string& text, std::function<void()> ok) {
    if (auto* dialog = UITransitionTitleConfirmationDialog::instance())
        dialog->Activate(text, std::move(ok), nullptr);
}

// Replaces every '#' in the localized term. The search resumes after the inserted number, not at
// its start, so inserted text is not scanned again: "Chapter # of #" with "12" becomes "Chapter 12
// of 12".
std::string WithNumber(const char* term, const std::string& number) {
    std::string text = engine::Localization::Get(term);
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
        text.replace(at, 1, number);
    return text;
}

// A button reference left unset is skipped, so a layout may omit buttons. The whole object is
// switched, not just the button component.
void Show(const engine::Ref<UIButtonSimple>& button, bool on) {
    if (UIButtonSimple* b = button.get()) b->gameObject()->SetActive(on);
}

}  // namespace

std::string UITransitionTitleCheats::GroupedNumber(int value) {
    return LocalFormat::Number(value);
}

// The base class's Awake runs before any button is wired. Each action is added with `this` as its
// owner and captures `this` as well, so it must not be called once the screen is gone.
void UITransitionTitleCheats::Awake() {
    UITransition::Awake();
    // Unset references are passed over here too, so each button is optional.
    auto wire = [this](const engine::Ref<UIButtonSimple>& button, std::function<void()> action) {
        if (UIButtonSimple* b = button.get()) b->clickEvents.Add(this, std::move(action));
    };
    wire(BackButton, [this] { HandleBack(); });
    wire(UnlockChapter2Button, [this] { HandleUnlockChapter(2); });
    wire(UnlockChapter3Button, [this] { HandleUnlockChapter(3); });
    wire(UnlockChapter4Button, [this] { HandleUnlockChapter(4); });
    wire(UnlockChapter1LevelsButton, [this] { HandleUnlockChapterLevels(1); });
    wire(UnlockChapter2LevelsButton, [this] { HandleUnlockChapterLevels(2); });
    wire(UnlockChapter3LevelsButton, [this] { HandleUnlockChapterLevels(3); });
    wire(UnlockChapter4LevelsButton, [this] { HandleUnlockChapterLevels(4); });
    wire(FreeTokensButton, [this] { HandleFreeTokens(); });
    wire(FreeCoinsButton, [this] { HandleFreeCoins(); });
    wire(FreeGemShardsButton, [this] { HandleFreeGemShards(); });
    wire(MakeAllChaptersAvailable, [this] { HandleMakeAllChaptersAvailable(); });
    wire(MakeCh2Available, [this] { HandleMakeChapterAvailable(2); });
    wire(MakeCh3Available, [this] { HandleMakeChapterAvailable(3); });
    wire(MakeCh4Available, [this] { HandleMakeChapterAvailable(4); });
    wire(ClearAchievementsButton, [this] { HandleClearAchievements(); });
    wire(ClearAllDataButton, [this] { HandleClearAllData(); });
}

// Decides the visibility of the four level buttons each time the screen is activated, so progress
// made since the last visit counts. The other buttons are left as they are.
void UITransitionTitleCheats::Activate() {
    UITransition::Activate();
    SaveControl* save = ZQAchievements::ChosenSave();
    // Without a chosen save there is no progress to judge by, so all four level buttons are
    // offered.
    if (!save) {
        for (const auto* b : {&UnlockChapter1LevelsButton, &UnlockChapter2LevelsButton,
                              &UnlockChapter3LevelsButton, &UnlockChapter4LevelsButton})
            Show(*b, true);
        return;
    }
    // Only the first chapter whose story is not done offers its levels.
    int firstOpen = 5;
    for (int ch = 1; ch <= 4; ++ch)
        if (!save->GetChapterCompletedStory(ChapterOf(ch))) {
            firstOpen = ch;
            break;
        }
    Show(UnlockChapter1LevelsButton, firstOpen == 1);
    Show(UnlockChapter2LevelsButton, firstOpen == 2);
    Show(UnlockChapter3LevelsButton, firstOpen == 3);
    Show(UnlockChapter4LevelsButton, firstOpen == 4);
}

void UITransitionTitleCheats::HandleUnlockChapter(int chapter) {
    if (SaveControl* save = SaveControl::instance()) save->SetChapterUnlocked(ChapterOf(chapter));
    Message(WithNumber("Start/Cheats/UnlockChapterOnlyResult", std::to_string(chapter)));
}

void UITransitionTitleCheats::HandleUnlockChapterLevels(int chapter) {
    // The answer comes later, when this screen may already be destroyed. The callback therefore
    // holds a Ref and looks the screen up again instead of capturing `this`.
    engine::Ref<UITransitionTitleCheats> self(this);
    Confirm(WithNumber("Start/Cheats/UnlockAllLevelsConfirmResult", std::to_string(chapter)),
            [self, chapter] {
                if (UITransitionTitleCheats* screen = self.get()) screen->UnlockChapterLevels(chapter);
            });
}

// Runs after the confirmation. It marks the chapter's cutscenes as played, unlocks the chapter,
// sets the session's cheat flags and then asks for the map scene. The request comes last so that
// the flags are already set when the map loads.
void UITransitionTitleCheats::UnlockChapterLevels(int chapter) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // One row per chapter in order, so chapter 3 reads row 2. A new chapter needs a row here and a
    // higher limit in the range check below.
    static const std::vector<std::vector<const char*>> cutscenes = {
        {"CutScene-Ch1-1-RoseIntro", "CutScene-Ch1-2-WolfIntro"},
        {"CutScene-Ch2-1-DocIntro", "CutScene-Ch2-2-Canals"},
        {"CutScene-Ch3-1-FreezerBurn", "CutScene-Ch3-2-CoreExplosion01", "CutScene-Ch3-3-Departure"},
        {"CutScene-Ch4-1-Revolution03", "CutScene-Ch4-2", "CutScene-Ch4-3", "CutScene-Ch4-4"}};
    // Must stay ahead of the lookup: chapter 0 would turn into a huge index after the cast, and 5
    // would read past the last row.
    if (chapter < 1 || chapter > 4) return;
    for (const char* name : cutscenes[static_cast<std::size_t>(chapter - 1)])
        save->SetHasPlayedCutscene(name, true);
    save->SetChapterUnlocked(ChapterOf(chapter));
    SessionSettings* settings = SessionSettings::instance();
    // The session settings are optional. Without them the save is still changed and the map still
    // requested, but the cheat flags are not set.
    if (settings) {
        settings->currentChapter = ChapterOf(chapter);
        settings->cheatUnlockAll = true;
    }
    // Chapter 1 gets neither the refinery flag nor the weapon sockets; chapters 2 to 4 get both.
    if (chapter > 1) {
        if (settings) settings->cheatUnlockRefinery = true;
        CharacterKeys::SetWeaponSocketsEnabled(*save, true, false);
    }
    SceneChange::Request("Map", false);
}

void UITransitionTitleCheats::HandleFreeTokens() {
    if (SaveControl* save = SaveControl::instance()) CharacterKeys::AddTokensAll(*save, 50, true);
    Message(engine::Localization::Get("Start/Cheats/Add50TokensResult"));
}

// The message gives the new total, not the amount added, because the money is read back after the
// write. From 1234 coins the total is 11234, shown as "11,234" in English.
void UITransitionTitleCheats::HandleFreeCoins() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    InventoryKeys::SetMoney(*save, InventoryKeys::GetMoney(*save) + 10000);
    Message(WithNumber("Start/Cheats/AddCoinsResult", GroupedNumber(InventoryKeys::GetMoney(*save))));
}

// The colours are listed by hand, so a colour added to the enumeration gets no shards until it is
// added here.
void UITransitionTitleCheats::HandleFreeGemShards() {
    if (SaveControl* save = SaveControl::instance())
        for (GemColour colour : {GemColour::White, GemColour::Orange, GemColour::Yellow, GemColour::Green,
                                 GemColour::Red, GemColour::Purple, GemColour::Black, GemColour::Blue})
            InventoryKeys::AddGemShards(*save, colour, 50, false);
    Message("Added 50 Gem Shards of each colour");
}

// Starts at 2, like the single-chapter buttons: chapter 1 has no availability cheat on this
// screen. This makes chapters available, which is a separate call on the save from unlocking them.
void UITransitionTitleCheats::HandleMakeAllChaptersAvailable() {
    if (SaveControl* save = SaveControl::instance())
        for (int ch = 2; ch <= 4; ++ch) save->SetChapterAvailable(ChapterOf(ch));
    Message("All Chapters are now available (can be reached/unlocked).");
}

void UITransitionTitleCheats::HandleMakeChapterAvailable(int chapter) {
    if (SaveControl* save = SaveControl::instance()) save->SetChapterAvailable(ChapterOf(chapter));
    Message(fmt::format("Chapter {} is now available (can be reached/unlocked).", chapter));
}

void UITransitionTitleCheats::HandleClearAchievements() {
    // The callback captures nothing and looks up the registry when it runs, so it doesn't depend
    // on this screen still existing.
    Confirm("Delete Achievements and related Data? You should quit and restart the game after this.", [] {
        if (ZQAchievements* registry = ZQAchievements::instance()) registry->ClearAchievements();
    });
}

void UITransitionTitleCheats::HandleClearAllData() {
    Confirm("Completely delete ALL Data? You need to quit and restart the game after this.", [] {
        ZQPlayerPrefs::DeleteAll();
        // Saved straight after the deletion, before the message asks the player to quit, so the
        // cleared state does not wait for a later save.
        ZQPlayerPrefs::Save();
        Message("All Data Deleted. Please exit and restart the game NOW to avoid issues.");
    });
}

}  // namespace game

#endif
