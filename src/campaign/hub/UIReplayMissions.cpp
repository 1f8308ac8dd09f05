// UIReplayMissions: building, filtering and driving the replay list, and the rows' filling and launch.
#include "campaign/hub/UIReplayMissions.h"

#include <algorithm>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/MapMasterControl.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UIGemShardPreviewController.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/PickupControl.h"
#include "level/SessionSettings.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/input/FocusFrame.h"

namespace game {

using Switcher = UITransitionCharacterSwitcher;

namespace {

// Lists won and skipped missions as rows to replay and launches the chosen one through the mission
// briefing. Opening picks a name filter from the current chapter and covers the list; a routine
// then waits for the transition, builds the rows and fades the cover. Building reuses a growing
// set of rows, fills them from one snapshot of the save and adds up the tokens. Tabs and gamepad
// bumpers run the same build with another filter. A pressed row closes the list and gives the
// briefing a callback that reopens it if the launch is cancelled.
bool Has(const std::vector<PlayerType>& players, PlayerType type) {
    return std::find(players.begin(), players.end(), type) != players.end();
}

// Puts the switcher on its Crystal case: on opening once the tutorial has been shown, when the
// tutorial ends, and after a cancelled launch.
void ShowCrystal() {
    if (Switcher* switcher = Switcher::instance())
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::Crystal,
                                      Switcher::CharacterBackground::Solar, PlayerType::Undefined);
}

}  // namespace

// Rows.

void UIReplayMissionButton::Init(const CachedLevelInformation& info, int& collected, int& total,
                                 ReplayListSaveView* view) {
    // Set first because the shard preview below may load the level from this path, and
    // ButtonClicked later hands it to the briefing.
    levelResource = std::string(SessionSettings::kLevelFolder) + info.levelName;
    if (engine::Text* name = missionName.get()) name->SetText(info.levelNameDisplayText);
    SetupPlayerIcon(info);
    SaveControl* save = SaveControl::instance();
    // With a view, the answer comes from its set and the save is not asked again for every row.
    // Without a view the save decides, and without both the level counts as not won.
    const bool levelWon =
        view ? view->won.count(info.levelName) > 0 : save && save->GetLevelComplete(info.levelName);
    for (size_t i = 0; i < starTriggers.size(); ++i) {
        TriggerStandard* mark = starTriggers[i].get();
        if (!mark) continue;
        // Marks beyond the level's mission names are hidden and add nothing to the totals: with
        // three marks and two names, the third goes off.
        if (i >= info.uiMissionNames.size()) {
            mark->gameObject()->SetActive(false);
            continue;
        }
        mark->gameObject()->SetActive(true);
        // The token list may be shorter than the name list; a mission without an entry is worth 0.
        const int tokens = i < info.missionTokensAwarded.size() ? info.missionTokensAwarded[i] : 0;
        bool isToken = true;
        bool earned = false;
        int worth = tokens;
        // The first mark stands for winning the level itself, and on a story level it is worth 1
        // whatever the token list says. Take a won story level with two missions, tokens {0, 2}
        // and the second mission not done: total grows by 1 + 2 = 3 and collected by 1.
        if (i == 0 && info.missionType == MissionType::Story) {
            worth = 1;
            earned = levelWon;
        } else if (i == 0) {
            isToken = tokens > 0;
            earned = levelWon;
        } else {
            // Later marks depend on their own mission's record, not on the level being won. A
            // mission worth 0 shows a tick instead of a token and leaves the totals unchanged.
            isToken = tokens > 0;
            earned = save && save->GetMissionComplete(info.levelName, info.uiMissionNames[i]);
        }
        // Both counters belong to the caller and run on across the rows, so they must not be reset
        // here.
        total += worth;
        if (earned) collected += worth;
        if (i < starTriggerImages.size())
            if (engine::Image* image = starTriggerImages[i].get())
                image->SetSprite(isToken ? (earned ? spriteTokenComplete : spriteTokenIncomplete)
                                         : (earned ? spriteTickComplete : spriteTickIncomplete));
        mark->Activate();
    }
    ShowGemShardPreview(info.levelNameKey, info.missionType == MissionType::Justice, view);
    TriggerStandard* badge = supportsARTrigger.get();
    const SessionSettings* session = SessionSettings::instance();
    if (badge) {
        if (session && session->isARSupported() && info.supportArReplay) {
            badge->gameObject()->SetActive(true);
            badge->Activate();
        } else {
            // The badge is deactivated while its object is still on, and only then is the object
            // switched off.
            if (badge->isActivated) badge->Deactivate();
            badge->gameObject()->SetActive(false);
        }
    }
}

// Picks one portrait for the set of allowed players. Special cases come first, then the number of
// players decides which table is searched. A set that has no picture returns early and leaves the
// icon's present sprite in place.
void UIReplayMissionButton::SetupPlayerIcon(const CachedLevelInformation& info) {
    engine::Image* icon = playerIcon.get();
    if (!icon) return;
    const std::vector<PlayerType>& p = info.allowedPlayers;
    using P = PlayerType;
    SpritePtr chosen;
    // Checked before the player list, so this level gets its picture whatever players it allows.
    if (info.levelNameKey == "3-10-Overrun") {
        chosen = spriteServitorRoseWolf;
    } else if (Has(p, P::Prime) && Has(p, P::Rose)) {
        chosen = spriteRose;
    } else if (p.size() == 1) {
        switch (p[0]) {
            case P::Rose:
                chosen = spriteRose;
                break;
            case P::Wolf:
                chosen = spriteWolf;
                break;
            case P::Doc:
                chosen = spriteDoc;
                break;
            case P::Seven:
                chosen = spriteSeven;
                break;
            case P::Servitor:
                chosen = spriteServitor;
                break;
            default:
                return;
        }
    } else if (p.size() == 2 || p.size() == 3) {
        struct Combo {
            std::vector<P> players;
            const SpritePtr* sprite;
        };
        // The order inside a pair or triple does not matter, since each entry is tested by
        // membership: a list of Wolf, Rose finds the Rose and Wolf entry.
        const std::vector<Combo> pairs = {
            {{P::Rose, P::Wolf}, &spriteRoseWolf},         {{P::Rose, P::Doc}, &spriteRoseDoc},
            {{P::Rose, P::Seven}, &spriteRoseSeven},       {{P::Wolf, P::Doc}, &spriteWolfDoc},
            {{P::Wolf, P::Seven}, &spriteWolfSeven},       {{P::Doc, P::Seven}, &spriteDocSeven},
            {{P::Servitor, P::Rose}, &spriteRoseServitor}, {{P::Servitor, P::Doc}, &spriteDocServitor},
            {{P::Servitor, P::Wolf}, &spriteWolfServitor}};
        const std::vector<Combo> triples = {{{P::Rose, P::Wolf, P::Doc}, &spriteRoseWolfDoc},
                                            {{P::Rose, P::Wolf, P::Seven}, &spriteRoseWolfSeven},
                                            {{P::Rose, P::Doc, P::Seven}, &spriteRoseDocSeven},
                                            {{P::Wolf, P::Doc, P::Seven}, &spriteWolfDocSeven},
                                            {{P::Servitor, P::Rose, P::Wolf}, &spriteServitorRoseWolf}};
        // The table is chosen by the list's size, so a triple cannot be taken for one of the pairs
        // it contains.
        const std::vector<Combo>& combos = p.size() == 2 ? pairs : triples;
        auto match = std::find_if(combos.begin(), combos.end(), [&](const Combo& combo) {
            return std::all_of(combo.players.begin(), combo.players.end(),
                               [&](P type) { return Has(p, type); });
        });
        if (match == combos.end()) return;
        chosen = *match->sprite;
    } else if (p.size() == 4) {
        // Four players have two pictures: one for the exact group with Servitor, Rose, Wolf and
        // Doc, and the other for every other group of four.
        chosen = Has(p, P::Servitor) && Has(p, P::Rose) && Has(p, P::Wolf) && Has(p, P::Doc)
                     ? spriteServitorRoseWolfDoc
                     : spriteRoseWolfDocSeven;
    } else {
        return;
    }
    icon->SetSprite(chosen);
}

// Finds the level's shard bucket in the view first and in the save second, then places the preview
// by mission type and shows the bucket. When no bucket is found the preview receives null.
void UIReplayMissionButton::ShowGemShardPreview(const std::string& levelName, bool isJusticeMission,
                                                ReplayListSaveView* view) {
    SaveControl* save = SaveControl::instance();
    std::optional<std::vector<GemSpawn>> bucket;
    const auto* known = view && view->buckets.count(levelName) ? &view->buckets.at(levelName) : nullptr;
    if (known) {
        bucket = *known;
    } else if (save) {
        // A level whose bucket was never set up gets its default from the level template before
        // the bucket is read. This writes to the save control, so building the list is not purely
        // a read.
        if (!InventoryKeys::GetShardBucketInitialised(*save, levelName)) {
            // The path is checked before loading; if it is refused, or the template has no pickup
            // control, nothing is stored.
            engine::SceneObject* tpl = engine::Assets::IsSafeResourcePath(levelResource)
                                           ? engine::TemplateLoader::Load(levelResource)
                                           : nullptr;
            if (const PickupControl* pickups = tpl ? tpl->GetComponent<PickupControl>() : nullptr)
                InventoryKeys::SetLevelControlGemBucket(*save, levelName, pickups->defaultShardBucket, false);
        }
        bucket = InventoryKeys::GetLevelControlGemBucket(*save, levelName);
        // Remembered in the view, so another lookup of this level during the same build skips the
        // save.
        if (view && bucket) view->buckets[levelName] = *bucket;
    }
    // Checked this late on purpose of order: the bucket is set up in the save even for a row that
    // has no preview.
    UIGemShardPreviewController* preview = gemShardPreview.get();
    if (!preview) return;
    if (engine::SceneObject* root = (isJusticeMission ? shardsRootJustice : shardsRootStory).get())
        preview->transform().SetLocalPosition(root->transform().localPosition());
    preview->ShowShards(bucket ? &*bucket : nullptr);
}

void UIReplayMissionButton::ButtonClicked() {
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    // While a briefing is open, further presses are ignored, so they cannot close the screens
    // again or replace the briefing's level.
    if (summary && summary->isActivated()) return;
    if (UIReplayMissions* list = UIReplayMissions::instance()) list->Deactivate();
    if (UITransition* talents = MapShopScreens::Find(ShopType::Talents)) talents->Deactivate();
    if (Switcher* switcher = Switcher::instance()) switcher->Deactivate();
    if (!summary) {
        engine::Log::Warning("Replay '{}': no mission briefing on the map", levelResource);
        return;
    }
    // The callback may run long after the press, so it holds a reference it can test instead of a
    // bare pointer to the row.
    engine::Ref<UIReplayMissionButton> self(this);
    summary->Activate(
        levelResource,
        [self] {
            if (UIReplayMissionButton* row = self.get()) row->LaunchCancelled();
        },
        nullptr, true);
}

// Undoes what the press closed: it brings the switcher back and opens the list, which rebuilds its
// rows.
void UIReplayMissionButton::LaunchCancelled() {
    ShowCrystal();
    if (UIReplayMissions* list = UIReplayMissions::instance()) list->Activate();
}

// The list.

void UIReplayMissions::Awake() {
    UITransition::Awake();
    missionButtons.clear();
    // The template itself is row 0, so a list of one mission needs no copy.
    if (missionButton) missionButtons.push_back(missionButton);
    using Self = UIReplayMissions;
    void (Self::*handlers[4])() = {&Self::ClickCh1Filter, &Self::ClickCh2Filter, &Self::ClickCh3Filter,
                                   &Self::ClickCh4Filter};
    const SaveControl* save = SaveControl::instance();
    for (int n = 1; n <= 4; ++n) {
        UIButtonSimpleTintSwap* tab = Tab(n);
        if (!tab) continue;
        // Handlers are stored from index 0 and tabs are numbered from 1, hence n - 1.
        tab->clickEvents.Add(this, handlers[n - 1]);
        // Chapter 1 is not tested against the save; the other three tabs need their chapter
        // unlocked, and without a save they stay off.
        if (n > 1) tab->SetInteractable(save && save->GetChapterUnlocked(static_cast<Chapter>(n)));
    }
}

// Keeps the template's original colour so that BuildList can put it back before copying, in case
// the row has been tinted since.
void UIReplayMissions::Start() {
    if (UIReplayMissionButton* row = missionButton.get())
        if (const engine::Image* image = row->GetComponent<engine::Image>())
            missionButtonColor = image->color();
}

UIButtonSimpleTintSwap* UIReplayMissions::Tab(int chapter) const {
    switch (chapter) {
        case 1:
            return ch1FilterButton.get();
        case 2:
            return ch2FilterButton.get();
        case 3:
            return ch3FilterButton.get();
        case 4:
            return ch4FilterButton.get();
        default:
            return nullptr;
    }
}

const std::string& UIReplayMissions::Filter(int chapter) const {
    // Static because the method returns a reference, which must stay valid after the call for a
    // chapter outside 1 to 4.
    static const std::string none;
    switch (chapter) {
        case 1:
            return filterCh1;
        case 2:
            return filterCh2;
        case 3:
            return filterCh3;
        case 4:
            return filterCh4;
        default:
            return none;
    }
}

// Sets up the switcher, the cover, the filter and the tabs, then leaves the building to a routine.
// Until the tutorial has been recorded as shown, opening the list also starts it, unless it is
// already running.
void UIReplayMissions::Activate() {
    SaveControl* save = SaveControl::instance();
    Switcher* switcher = Switcher::instance();
    if (save && save->GetDisplayedReplayTutorial()) {
        if (switcher) {
            if (UITransitionElement* back = switcher->backButtonTransition.get()) back->skipActivate = true;
        }
        ShowCrystal();
    } else {
        if (switcher)
            switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::ReplayTutorial,
                                          Switcher::CharacterBackground::Solar, PlayerType::Undefined);
        if (!tutorialRunning) StartRoutine(ReplayTutorial(), "ReplayTutorial");
    }
    // The cover is made opaque before the transition starts, so old rows are not seen while the
    // new ones are being prepared.
    if (engine::CanvasGroup* cover = loadingScreen.get()) cover->alpha = 1.0f;
    UITransition::Activate();
    const MapMasterControl* master = MapMasterControl::instance();
    const Chapter chapter = master ? master->currChapter : Chapter::UNDEFINED;
    const int n = static_cast<int>(chapter);
    if (n >= 1 && n <= 4) {
        currentFilter = Filter(n);
        SetActiveButton(n);
        SetAreaText(n);
    } else {
        // Outside chapters 1 to 4 the filter is empty, which lists missions of every chapter.
        currentFilter.clear();
    }
    // Locked chapters lose their tab object altogether. ClickFilter tests for this, so the bumpers
    // cannot reach a locked chapter either.
    for (int tab = 2; tab <= 4; ++tab)
        if (UIButtonSimpleTintSwap* button = Tab(tab))
            button->gameObject()->SetActive(save && save->GetChapterUnlocked(static_cast<Chapter>(tab)));
    StartRoutine(ActivateWithLoadingYield(currentFilter), "ActivateWithLoadingYield");
    TakeGamepadFocus();
}

void UIReplayMissions::ActivateForTutorial() {
    const SaveControl* save = SaveControl::instance();
    // Read before Activate, which starts the tutorial itself when it has not been shown. This
    // method then starts it only for a player who has already seen it, so the two places do not
    // both launch it.
    const bool tutorialDone = save && save->GetDisplayedReplayTutorial();
    Activate();
    if (tutorialDone && !tutorialRunning) StartRoutine(ReplayTutorial(), "ReplayTutorial");
}

// An object that is inactive in the hierarchy is closed directly; otherwise a routine does the
// closing.
void UIReplayMissions::Deactivate() {
    if (!gameObject()->activeInHierarchy()) {
        UITransition::Deactivate();
        return;
    }
    StartRoutine(DeactivateRoutine(), "DeactivateRoutine");
}

engine::Routine UIReplayMissions::DeactivateRoutine() {
    // Input goes first, so the pad cannot move through rows that are being switched off.
    LoseGamepadFocus();
    if (engine::ScrollRect* scroll = scroller.get()) {
        // Position 1 is the top of the list, so the next opening does not begin at the old place.
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroll->StopMovement();
    }
    for (const auto& row : missionButtons)
        if (row) row->gameObject()->SetActive(false);
    UITransition::Deactivate();
    if (Switcher* switcher = Switcher::instance()) switcher->Deactivate();
    co_await engine::NextFrame{};
}

// A name passes if it contains at least one of the fragments between the bars. With the filter
// "1-|2-", the name "2-4" fails on "1-" and passes on "2-". An empty filter accepts everything.
bool UIReplayMissions::MatchesFilter(std::string_view name, std::string_view levelFilter) {
    if (levelFilter.empty()) return true;
    for (size_t start = 0; start <= levelFilter.size();) {
        // Without a further bar, the end of the text closes the last fragment; start then becomes
        // size + 1 and the loop ends.
        const size_t bar = std::min(levelFilter.find('|', start), levelFilter.size());
        const std::string_view fragment = levelFilter.substr(start, bar - start);
        // Empty fragments are skipped, because an empty text is found in every name and "1-||2-"
        // would let everything through.
        if (!fragment.empty() && name.find(fragment) != std::string_view::npos) return true;
        start = bar + 1;
    }
    return false;
}

// Joins the won and the skipped levels that pass the filter and sorts them as text, so "1-10"
// comes before "1-2". Without a save the list is empty.
std::vector<std::string> UIReplayMissions::ListedMissionNames(const std::string& levelFilter) {
    std::vector<std::string> names;
    const SaveControl* save = SaveControl::instance();
    if (!save) return names;
    auto take = [&](const std::string& name) {
        if (!MatchesFilter(name, levelFilter)) return;
        // A level both won and skipped is one mission: it is listed once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    // Looking at the first three characters drops a won level only when its name begins with
    // "AR."; the same letters further in do not matter.
    for (const std::string& name : save->GetLevelCompleteHistory())
        if (name.substr(0, 3).find("AR.") == std::string::npos) take(name);
    for (const std::string& name : save->GetLevelSkippedHistory()) take(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Matches rows to names by index. Rows are added when there are too few and hidden when there are
// too many, but not destroyed: with 3 rows and 5 names two copies are made, and a later list of 2
// names hides the last three.
void UIReplayMissions::BuildList(const std::string& levelFilter) {
    const std::vector<std::string> names = ListedMissionNames(levelFilter);
    UIReplayMissionButton* tpl = missionButton.get();
    if (tpl && missionButtons.size() < names.size()) {
        if (engine::Image* image = tpl->GetComponent<engine::Image>()) image->SetColor(missionButtonColor);
        // Each pass adds an entry even if the copy has no row component, so the loop always ends;
        // the filling loop below skips such empty entries.
        while (missionButtons.size() < names.size()) {
            engine::SceneObject* parent =
                tpl->transform().parent() ? tpl->transform().parent()->gameObject() : nullptr;
            engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), tpl->transform().position(),
                                                            tpl->transform().rotation(), parent);
            copy->transform().SetLocalScale({1, 1, 1});
            missionButtons.emplace_back(copy->GetComponent<UIReplayMissionButton>());
        }
        RebuildRenderReferences();
    }
    // One snapshot for the whole build: wins and shard buckets are read from the save once and
    // shared by the rows. It lives only during this call, so the next build sees fresh progress.
    ReplayListSaveView view;
    if (const SaveControl* save = SaveControl::instance()) {
        for (std::string& name : save->GetLevelCompleteHistory()) view.won.insert(std::move(name));
        for (auto& [level, bucket] : InventoryKeys::GetAllLevelControlShardBuckets(*save))
            view.buckets.emplace(level, std::move(bucket));
    }
    // Init adds each row's share to these two, so the totals cover the filtered missions, not the
    // whole game.
    int collected = 0, total = 0;
    for (size_t i = 0; i < missionButtons.size(); ++i) {
        UIReplayMissionButton* row = missionButtons[i].get();
        if (!row) continue;
        if (i >= names.size()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        if (const CachedLevelInformation* info = SessionSettings::GetCachedLevelInformation(names[i], true)) {
            row->gameObject()->SetActive(true);
            row->Init(*info, collected, total, &view);
        }
    }
    if (engine::Text* text = tokensCollected.get()) text->SetText(FormatInt(collected));
    if (engine::Text* text = tokensTotal.get()) text->SetText(FormatInt(total));
    if (Switcher* switcher = Switcher::instance()) {
        switcher->ShowBackButton();
        // The switcher keeps the action after this call, so it holds a reference that is tested
        // before use.
        engine::Ref<UIReplayMissions> self(this);
        switcher->SetBackButtonAction([self] {
            if (UIReplayMissions* list = self.get()) list->Deactivate();
        });
    }
}

// Takes the filter by value, because the routine goes on over several frames and a reference to
// the caller's text could change or end meanwhile. Rows are built only after the opening
// transition has finished.
engine::Routine UIReplayMissions::ActivateWithLoadingYield(std::string levelFilter) {
    while (state == State::TransitionOn) co_await engine::NextFrame{};
    BuildList(levelFilter);
    // The cover is looked up again each frame, so the fade simply stops if it disappears. Leaving
    // at alpha 0 comes before the wait, which saves a frame.
    while (engine::CanvasGroup* cover = loadingScreen.get()) {
        cover->alpha = engine::Mathf::Clamp01(cover->alpha -
                                              kCoverFadeRate * static_cast<float>(engine::Time::deltaTime()));
        if (cover->alpha <= 0.0f) break;
        co_await engine::NextFrame{};
    }
    if (engine::ScrollRect* scroll = scroller.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Pads to two digits: 7 becomes "07" and 12 stays "12".
std::string UIReplayMissions::FormatInt(int index) {
    return index < 10 ? "0" + std::to_string(index) : std::to_string(index);
}

int UIReplayMissions::visibleRowCount() const {
    int count = 0;
    // Tests the row's own switch rather than the hierarchy, so the count does not depend on
    // whether the list's parents are active.
    for (const auto& row : missionButtons)
        if (row && row->gameObject()->activeSelf()) ++count;
    return count;
}

// Does nothing for a missing or hidden tab. The area text is set after SetNameFilter, which may
// have written another one from a digit in the filter.
void UIReplayMissions::ClickFilter(int chapter) {
    UIButtonSimpleTintSwap* tab = Tab(chapter);
    if (!tab || !tab->gameObject()->activeInHierarchy()) return;
    SetNameFilter(Filter(chapter));
    SetActiveButton(chapter);
    // Our filters name level fragments, not chapters: the tab names its own area.
    SetAreaText(chapter);
}

void UIReplayMissions::SetNameFilter(const std::string& filter) {
    currentFilter = filter;
    StartRoutine(ActivateWithLoadingYield(filter), "ActivateWithLoadingYield");
    // Digits are tried from 1 to 4, not in the order they stand in the text: "3-1" gives area 1. A
    // filter without these digits leaves the area text as it was.
    for (char digit : {'1', '2', '3', '4'})
        if (filter.find(digit) != std::string::npos) {
            SetAreaText(digit - '0');
            break;
        }
}

// The active tab cannot be pressed again while every other one can, including a locked chapter's.
// A locked tab is kept out by its hidden object, not by this flag.
void UIReplayMissions::SetActiveButton(int activeButton) {
    for (int n = 1; n <= 4; ++n)
        if (UIButtonSimpleTintSwap* tab = Tab(n)) tab->SetInteractable(n != activeButton);
}

void UIReplayMissions::SetAreaText(int chapter) {
    static const char* const terms[] = {"WorldMap/Chapter/LandsEnd", "WorldMap/Chapter/BeaconsField",
                                        "WorldMap/Chapter/RineheartRefinery",
                                        "WorldMap/Chapter/FirstLanding"};
    // Guards the table below, which has four entries and is read at chapter - 1.
    if (chapter < 1 || chapter > 4) return;
    if (engine::Text* text = mapAreaName.get())
        text->SetText(Utilities::CamelCase(engine::Localization::Get(terms[chapter - 1])));
}

void UIReplayMissions::ShowPrevEpisode() {
    KeyBumperLeft();
}
void UIReplayMissions::ShowNextEpisode() {
    KeyBumperRight();
}

// The current tab is found by comparing filter texts, since no chapter number is stored. The
// search starts at 2 because nothing lies left of the first tab, so there is no wrap to the last
// one.
void UIReplayMissions::KeyBumperLeft() {
    engine::Log::Info("replay bumper left");
    for (int n = 2; n <= 4; ++n)
        if (currentFilter == Filter(n)) return ClickFilter(n - 1);
}

void UIReplayMissions::KeyBumperRight() {
    engine::Log::Info("replay bumper right");
    // Stops at 3 for the same reason: the fourth tab has no right neighbour.
    for (int n = 1; n <= 3; ++n)
        if (currentFilter == Filter(n)) return ClickFilter(n + 1);
}

// Moves the index and the selection together, so that later up and down steps start from this row.
// Without an active row both stay as they are.
void UIReplayMissions::SelectFirstButton() {
    for (size_t i = 0; i < missionButtons.size(); ++i)
        if (UIReplayMissionButton* row = missionButtons[i].get();
            row && row->gameObject()->activeInHierarchy()) {
            currentButtonIndex = static_cast<int>(i);
            GamepadSelectedButton(row);
            return;
        }
}

// Skips empty and hidden rows. The index moves only when a row is found, so pressing down on the
// last row keeps the selection there.
UIReplayMissionButton* UIReplayMissions::GetNextButton() {
    for (int i = currentButtonIndex + 1; i < static_cast<int>(missionButtons.size()); ++i)
        if (UIReplayMissionButton* row = missionButtons[i].get();
            row && row->gameObject()->activeInHierarchy()) {
            currentButtonIndex = i;
            return row;
        }
    return nullptr;
}

UIReplayMissionButton* UIReplayMissions::GetPrevButton() {
    // Capped by the list's size so the first entry read exists: with index 7 and 5 rows, the
    // search begins at 4.
    for (int i = std::min(currentButtonIndex, static_cast<int>(missionButtons.size())) - 1; i >= 0; --i)
        if (UIReplayMissionButton* row = missionButtons[i].get();
            row && row->gameObject()->activeInHierarchy()) {
            currentButtonIndex = i;
            return row;
        }
    return nullptr;
}

// The old row gives up its highlight and focus frame before the new one takes them, so two rows
// are never framed by this method at once. Passing null just clears the selection.
void UIReplayMissions::GamepadSelectedButton(UIReplayMissionButton* button) {
    if (UIReplayMissionButton* previous = currentButton.get()) {
        previous->Deselect();
        FocusFrame::Hide(previous->gameObject());
    }
    currentButton = button;
    if (button) {
        button->Select();
        FocusFrame::Show(button->gameObject());
    }
    EnsureCurrentButtonIsOnscreen();
}

void UIReplayMissions::EnsureCurrentButtonIsOnscreen() {
    UIReplayMissionButton* row = currentButton.get();
    engine::RectTransform* mask = rectMask.get();
    if (!row || !mask || !scroller) return;
    // A row that is already inside the mask does not start any scrolling.
    if (Utilities::IsObjectInRect(*row->gameObject(), *mask)) return;
    StartRoutine(ScrollTillPowervisibleRoutine(engine::Ref<engine::SceneObject>(row->gameObject())),
                 "ScrollTillPowervisibleRoutine");
}

// Scrolls a small step per frame until the row is inside the mask. References are fetched again at
// each step, because the row or the scroller may go away between frames.
engine::Routine UIReplayMissions::ScrollTillPowervisibleRoutine(engine::Ref<engine::SceneObject> obj) {
    // The limit ends the routine for a row that never gets inside, for instance when the scroll
    // position is already clamped at 0 or 1.
    for (int step = 0; step < 1000; ++step) {
        engine::SceneObject* target = obj.get();
        engine::RectTransform* mask = rectMask.get();
        engine::ScrollRect* scroll = scroller.get();
        if (!target || !mask || !scroll || Utilities::IsObjectInRect(*target, *mask)) co_return;
        const bool below = target->transform().position().y < mask->transform().position().y;
        const float move = kCoverFadeRate * static_cast<float>(engine::Time::deltaTime());
        // Position 1 is the top and 0 the bottom, so a row below the mask's position needs a
        // smaller value and one above it a larger value.
        scroll->SetVerticalNormalizedPosition(
            engine::Mathf::Clamp01(scroll->verticalNormalizedPosition() + (below ? -move : move)));
        co_await engine::EndOfFrame{};
    }
}

void UIReplayMissions::KeyUp() {
    if (UIReplayMissionButton* row = GetPrevButton()) GamepadSelectedButton(row);
}

void UIReplayMissions::KeyDown() {
    if (UIReplayMissionButton* row = GetNextButton()) GamepadSelectedButton(row);
}

void UIReplayMissions::KeySubmit() {
    // Takes the same path as a press on the row, including the check for an open briefing.
    if (UIReplayMissionButton* row = currentButton.get()) row->ButtonClicked();
}

// Plays the tutorial conversation, waits for its end, records it as shown and returns the switcher
// to Crystal. The running flag keeps the list from starting a second one if it is opened again
// meanwhile.
engine::Routine UIReplayMissions::ReplayTutorial() {
    tutorialRunning = true;
    if (DialogueController2* dialogue = DialogueController2::instance()) {
        // The callback and the wait each hold a share of this flag, so it stays valid whichever of
        // them goes first.
        auto finished = std::make_shared<bool>(false);
        dialogue->LoadDialogue(
            kTutorialConversation, [finished] { *finished = true; }, nullptr, 0.0f, false, false, true, "");
        engine::WaitUntil over{[finished] { return *finished; }};
        co_await over;
    }
    // Without a dialogue controller the routine comes straight here, and the tutorial is recorded
    // as shown without a conversation.
    tutorialRunning = false;
    if (SaveControl* save = SaveControl::instance()) save->SetDisplayedReplayTutorial();
    ShowCrystal();
}

void UIReplayMissions::TakeGamepadFocus() {
    // Old handlers are removed first, so opening the list twice in a row does not make one key
    // press count twice.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UIReplayMissions;
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
    pad->bumperLeftEvent.Add(this, &Self::KeyBumperLeft);
    pad->bumperRightEvent.Add(this, &Self::KeyBumperRight);
}

// Must mirror the list in TakeGamepadFocus: a handler added there but not removed here would still
// react after the list has closed.
void UIReplayMissions::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UIReplayMissions;
    pad->upEvent.Remove(this, &Self::KeyUp);
    pad->downEvent.Remove(this, &Self::KeyDown);
    pad->submitEvent.Remove(this, &Self::KeySubmit);
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
    pad->bumperLeftEvent.Remove(this, &Self::KeyBumperLeft);
    pad->bumperRightEvent.Remove(this, &Self::KeyBumperRight);
}

VQZ_COMPONENT(UIReplayMissionButton, UIButtonSimpleAnim) {
    VQZ_FIELDS(r, missionName, starTriggers, starTriggerImages, playerIconTrigger, playerIcon, levelResource,
               spriteTokenComplete, spriteTokenIncomplete, spriteTickComplete, spriteTickIncomplete,
               spriteRose, spriteWolf, spriteDoc, spriteSeven, spriteServitor, spriteRoseWolf, spriteRoseDoc,
               spriteRoseSeven, spriteWolfDoc, spriteWolfSeven, spriteDocSeven, spriteRoseServitor,
               spriteWolfServitor, spriteDocServitor, spriteRoseWolfDoc, spriteRoseWolfSeven,
               spriteRoseDocSeven, spriteWolfDocSeven, spriteServitorRoseWolf, spriteRoseWolfDocSeven,
               spriteGeneric, spriteServitorRoseWolfDoc, gemShardPreview, shardsRootStory, shardsRootJustice,
               supportsARTrigger);
}

// Run-time state such as the row list, the current filter and the tutorial flag is not listed;
// Awake, Activate and the tutorial routine set it.
VQZ_COMPONENT(UIReplayMissions, UITransition) {
    VQZ_FIELDS(r, missionButton, tokensCollected, tokensTotal, mapAreaName, loadingScreen, filterCh1,
               filterCh2, filterCh3, filterCh4, ch1FilterButton, ch2FilterButton, ch3FilterButton,
               ch4FilterButton, scroller, rectMask);
}

}  // namespace game
