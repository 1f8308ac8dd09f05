// UITransitionMapMissionSummary: fills the briefing from the level template and runs the begin sequence.
#include "campaign/hub/UITransitionMapMissionSummary.h"

#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UIEnemyTypeToken.h"
#include "campaign/hub/UIGemShardPreviewController.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TutorialGameTip.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/ManageEnemies.h"
#include "level/SessionSettings.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {

// Shows the briefing for one level and then starts it. Activate loads the level template, fills
// title, objectives, enemies and shards from the level and the save, and takes the pad focus. From
// there the player either cancels, which runs the caller's callback, or begins, which starts
// BeginRoutine: it closes the panel, plays what comes before the launch, records the choice in
// session and save, and hands the level to the party screen. All of this rests on the level,
// resource path and callbacks that Activate stored, so beginning does nothing until a level has
// been loaded.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void ShowImage(engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void SetSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace

void UITransitionMapMissionSummary::Awake() {
    UITransition::Awake();
    using Self = UITransitionMapMissionSummary;
    // The normal and the AR layout have their own buttons but share handlers, so each action
    // behaves the same in both. Buttons that are not set are skipped.
    for (UIButtonSimple* button : {beginButton.get(), arModeBeginButton.get()})
        if (button) button->clickEvents.Add(this, &Self::BeginClicked);
    for (UIButtonSimple* button : {cheatBeginArButton.get(), arModeBeginArButton.get()})
        if (button) button->clickEvents.Add(this, &Self::BeginARClicked);
    for (UIButtonSimple* button : {closeButton.get(), backButton.get(), arModeBackButton.get()})
        if (button) button->clickEvents.Add(this, &Self::MissionCancelled);
}

LevelControl* UITransitionMapMissionSummary::levelControl() const {
    return pLevelControl.get();
}

// The name used for looking up progress in the save. The clone suffix is stripped so that an
// instantiated level finds the same entries as its template; without a level the name is empty.
std::string UITransitionMapMissionSummary::LevelName() const {
    const LevelControl* level = pLevelControl.get();
    return level ? engine::WithoutCloneSuffix(level->gameObject()->name) : std::string();
}

void UITransitionMapMissionSummary::SetActive(engine::SceneObject* object, bool on) const {
    if (object) object->SetActive(on);
}

void UITransitionMapMissionSummary::ShowButton(UIButtonSimple* button, bool on) const {
    if (button) button->gameObject()->SetActive(on);
}

// Stores the caller's data, resets what the last level left behind, and then fills the panel from
// top to bottom. Only levels that load get as far as opening it.
void UITransitionMapMissionSummary::Activate(const std::string& levelResource, Callback cancelled,
                                             Callback begun, bool isReplay) {
    SessionSettings* session = SessionSettings::instance();
    if (session) session->isReplayLevel = isReplay;
    missionCancelledCallback = std::move(cancelled);
    missionBeginCallback = std::move(begun);
    pLevelResource = levelResource;
    // The path is checked before anything is loaded; a rejected path and a failed load both end as
    // a null level, handled below.
    engine::SceneObject* tpl = engine::Assets::IsSafeResourcePath(levelResource)
                                   ? engine::TemplateLoader::Load(levelResource)
                                   : nullptr;
    pLevelControl = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
    LevelControl* level = pLevelControl.get();

    // The panel is reused, so markers lit for the previous level are put out before the new
    // objectives decide which to light.
    for (const auto& token : tokens)
        if (token) token->Deactivate();
    if (TriggerStandard* justice = justiceSymbol.get()) justice->Deactivate();

    // All the conditions must hold: a session whose device supports AR, a replay, and a level that
    // allows AR replays. A first play of such a level still gets the normal buttons.
    const bool arLayout = session && session->isARSupported() && isReplay && level && level->supportARReplay;
    for (UIButtonSimple* button :
         {arModeBeginButton.get(), arModeBackButton.get(), arModeBeginArButton.get()})
        ShowButton(button, arLayout);
    ShowButton(beginButton.get(), !arLayout);
    ShowButton(backButton.get(), !arLayout);
    ShowButton(cheatBeginArButton.get(), false);

    // Leaves before UITransition::Activate, so the panel is not opened and the pad focus is not
    // taken. The callbacks are already stored by now.
    if (!level) {
        engine::Log::Error("MapMissionSummary: '{}' holds no level template; the mission cannot be shown",
                           levelResource);
        ShowLevelShards();
        return;
    }

    UITransition::Activate();
    if (engine::Text* title = missionName.get()) {
        std::string name = level->levelNameDisplayText();
        title->SetText(name.empty() ? std::string(kPlaceholderMissionName) : engine::ToUpperLatin(name));
    }

    // Secret objectives stay secret: they neither show nor take a row.
    std::vector<MissionObjective*> list;
    for (MissionObjective* objective : level->GetComponents<MissionObjective>())
        if (!objective->secret) list.push_back(objective);
    // One group per listed objective: with two objectives, groups 0 and 1 show and the rest are
    // hidden, including those a longer level had lit.
    for (size_t i = 0; i < objectiveGroups.size(); ++i) SetActive(objectiveGroups[i].get(), i < list.size());
    // Shown for exactly one visible objective; an empty list leaves it hidden.
    SetActive(noOptionalObjectivesGroup.get(), list.size() == 1);

    const std::string levelName = LevelName();
    SaveControl* save = SaveControl::instance();
    const bool levelComplete = save && save->GetLevelComplete(levelName);
    const bool justice = level->missionType == MissionType::Justice;
    // Row 0 is kept for the primary objective and the others count up from 1, whatever their order
    // on the level. Optional A, primary P, optional B gives P in row 0, A in row 1 and B in row 2.
    size_t k = 1;
    for (MissionObjective* objective : list) {
        if (objective->isPrimaryObjective) {
            if (engine::Text* text = At(objectives, 0)) text->SetText(objective->GetUIMissionName());
            engine::Image* notDone = At(tokenNotCompletedImages, 0);
            // A justice mission shows its own symbol instead of the done or not-done state,
            // whether or not the level is complete.
            if (justice) {
                ShowImage(notDone, false);
                if (TriggerStandard* symbol = justiceSymbol.get()) symbol->Activate();
            } else if (levelComplete) {
                ShowImage(notDone, false);
                if (TriggerStandard* marker = At(tokens, 0)) marker->Activate();
            } else {
                ShowImage(notDone, true);
            }
            continue;
        }
        // Skips rather than stops, because the primary objective may still come later in the list
        // and needs its row 0 filled.
        if (k >= objectives.size()) continue;
        if (engine::Text* text = At(objectives, k)) text->SetText(objective->GetUIMissionName());
        engine::Image* notDone = At(tokenNotCompletedImages, k);
        engine::Image* done = At(tokenImages, k);
        // An objective that pays at least one token shows the talent token pair of sprites; the
        // others show the tick pair.
        const bool talentToken = objective->rewardTokens >= 1;
        SetSprite(notDone, talentToken ? spriteTalentTokenGray : spriteNoTick);
        SetSprite(done, talentToken ? spriteTalentToken : spriteTick);
        TriggerStandard* marker = At(tokens, k);
        // Optional objectives have a saved state of their own, whereas the primary one above goes
        // by the completion of the whole level.
        if (objective->GetMissionSavedComplete(levelName)) {
            ShowImage(notDone, false);
            if (marker) marker->Activate();
        } else {
            ShowImage(notDone, true);
            if (marker && marker->isActivated) marker->Deactivate();
        }
        ++k;
    }

    ShowLevelEnemies();
    // The group starts hidden on each opening; ShowLevelJusticeCoinAllocation sets only the coins
    // inside it.
    SetActive(missionLimitJusticeTokensGroup.get(), false);
    ShowLevelShards();
    TakeGamepadFocus();
}

void UITransitionMapMissionSummary::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

// Gives each preview flag that is set the next free token, so the row has no gaps. When no flag is
// set, the text takes its place.
void UITransitionMapMissionSummary::ShowLevelEnemies() {
    const LevelControl* level = pLevelControl.get();
    if (!level) return;
    struct Kind {
        // Either race or special is filled: a kind without a race falls back to the special name,
        // so an entry needs one of the two.
        bool set;
        std::optional<CharacterRace> race;
        const char* special;
    };
    // The order the tokens fill in, whatever order the flags were set in.
    const Kind kinds[] = {{level->enemyPreviewObstacle, CharacterRace::OBSTACLE, nullptr},
                          {level->enemyPreviewOrganic, CharacterRace::ORGANIC, nullptr},
                          {level->enemyPreviewCyber, CharacterRace::CYBER, nullptr},
                          {level->enemyPreviewMutant, CharacterRace::OUTSIDER, nullptr},
                          {level->enemyPreviewFreezingCold, std::nullopt, "freezing"},
                          {level->enemyPreviewSniper, std::nullopt, "sniper"}};
    size_t slot = 0;
    for (const Kind& kind : kinds) {
        if (!kind.set) continue;
        if (UIEnemyTypeToken* token = At(enemyTokenIcons, slot)) {
            token->gameObject()->SetActive(true);
            if (kind.race)
                token->SetEnemyType(*kind.race);
            else
                token->SetSpecialType(kind.special);
        }
        // Advances even when there is no token for the slot, so slot ends as the number of flags
        // set. With organic and sniper set, they take tokens 0 and 1 and slot ends at 2.
        ++slot;
    }
    if (engine::Text* text = enemyPreview.get()) {
        // The text depends on the flags alone: a level with flags but too few tokens still hides
        // it.
        text->gameObject()->SetActive(slot == 0);
        if (slot == 0) text->SetText(EnemyPreviewText(level->enemyPreview));
    }
    // Hides the tokens that a level with more enemy kinds may have left on.
    for (size_t i = slot; i < enemyTokenIcons.size(); ++i)
        if (UIEnemyTypeToken* token = enemyTokenIcons[i].get()) token->gameObject()->SetActive(false);
}

// Tries the readings in a fixed order: a character type, a localization term, the unknown case,
// and last the text itself. A preview that matches nothing is therefore shown exactly as the level
// has it.
std::string UITransitionMapMissionSummary::EnemyPreviewText(const std::string& preview) {
    // Levels name the enemy kind they bring, a term, or nothing known; the kind reads by its own name.
    if (std::optional<CharacterType> kind = engine::EnumParse<CharacterType>(preview))
        return ManageEnemies::KindDisplayName(*kind, false);
    if (engine::Localization::HasTerm(preview)) return engine::Localization::Get(preview);
    if (preview.empty() || preview == "Unknown")
        return engine::Localization::Get("MapSummary/UnknownEnemies");
    return preview;
}

// Reads the level's shards from the save, giving the save the level's defaults first if it has
// none yet, and shows the group only if the preview had something to show.
void UITransitionMapMissionSummary::ShowLevelShards() {
    LevelControl* level = pLevelControl.get();
    if (!level) {
        engine::Log::Warning("No level resource set for MapMissionSummary! Why?");
        return;
    }
    SaveControl* save = SaveControl::instance();
    std::optional<std::vector<GemSpawn>> bucket;
    if (save) {
        // Only an uninitialised bucket is filled, so opening the briefing again does not overwrite
        // what the save already holds. A level without a PickupControl is given an empty list.
        if (!InventoryKeys::GetShardBucketInitialised(*save, level->levelNameKey)) {
            const PickupControl* pickups = level->GetComponent<PickupControl>();
            InventoryKeys::SetLevelControlGemBucket(
                *save, level->levelNameKey, pickups ? pickups->defaultShardBucket : std::vector<GemSpawn>{},
                false);
        }
        bucket = InventoryKeys::GetLevelControlGemBucket(*save, level->levelNameKey);
    }
    bool shown = false;
    if (UIGemShardPreviewController* preview = gemShardsController.get())
        shown = preview->ShowShards(bucket ? &*bucket : nullptr);
    SetActive(zerididshardsGroup.get(), shown);
}

// Shows as many coins as the level allots: with an allocation of 3 and five coin objects, 0 to 2
// show and 3 and 4 are hidden.
void UITransitionMapMissionSummary::ShowLevelJusticeCoinAllocation() {
    const LevelControl* level = pLevelControl.get();
    if (!level) return;
    for (size_t i = 0; i < missionLimitJusticeTokens.size(); ++i)
        SetActive(missionLimitJusticeTokens[i].get(), static_cast<int>(i) < level->justiceCoinAllocation);
}

void UITransitionMapMissionSummary::BeginClicked() {
    const LevelControl* level = pLevelControl.get();
    // A level marked as an AR demo starts in AR mode even from the normal begin button.
    StartRoutine(BeginRoutine(level && level->isARDemoLevel), "BeginRoutine");
}

void UITransitionMapMissionSummary::BeginARClicked() {
    StartRoutine(BeginRoutine(true), "BeginRoutine");
}

void UITransitionMapMissionSummary::MissionCancelled() {
    // The callback is called but not cleared, and it runs while the panel is still active.
    if (missionCancelledCallback) missionCancelledCallback();
    Deactivate();
}

void UITransitionMapMissionSummary::TakeGamepadFocus() {
    // Removing first leaves a single registration however often focus is taken; a double one would
    // submit twice on one press.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UITransitionMapMissionSummary::KeySubmit);
        pad->cancelEvent.Add(this, &UITransitionMapMissionSummary::KeyCancel);
    }
}

void UITransitionMapMissionSummary::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Remove(this, &UITransitionMapMissionSummary::KeySubmit);
        pad->cancelEvent.Remove(this, &UITransitionMapMissionSummary::KeyCancel);
    }
}

// Runs the launch as a sequence of waits. The level can disappear during any of them, so it is
// tested again before its next use.
engine::Routine UITransitionMapMissionSummary::BeginRoutine(bool arMode) {
    // A second begin while one runs would launch twice.
    if (pBeginRunning || !pLevelControl) co_return;
    // Each way out from here on has to clear the flag, or no later begin would get past the check
    // above.
    pBeginRunning = true;
    // Closing at once also drops the pad handlers, so Submit no longer reaches this panel during
    // the waits.
    Deactivate();
    // Local copies, because another Activate during the waits would replace the members.
    engine::Ref<LevelControl> level = pLevelControl;
    const std::string resource = pLevelResource;

    if (missionBeginCallback) {
        co_await engine::WaitSeconds{0.5};
        // Tested a second time because the half second before it leaves room for the callback to
        // be replaced.
        if (missionBeginCallback) missionBeginCallback();
        co_await engine::WaitSeconds{1.5};
    }
    if (!level) {
        pBeginRunning = false;
        co_return;
    }

    if (!level->preLaunchConversation.empty()) {
        if (!level->preLaunchConversationMusic.empty())
            engine::Audio::TriggerPlaylistClip(level->preLaunchConversationMusic);
        // Shared with the callback, so the flag stays valid even if the dialogue still holds the
        // callback after this routine has gone.
        auto ended = std::make_shared<bool>(false);
        if (DialogueController2* dialogue = DialogueController2::instance()) {
            dialogue->LoadDialogue(
                level->preLaunchConversation, [ended] { *ended = true; }, nullptr, 0.0f, false, false, true,
                "");
            // Holds the launch until the dialogue reports its end. Without a conversation player
            // the launch goes on after a warning.
            engine::WaitUntil conversationOver{[ended] { return *ended; }};
            co_await conversationOver;
        } else {
            engine::Log::Warning("MapMissionSummary: no conversation player in the scene; '{}' is not played",
                                 level->preLaunchConversation);
        }
        if (!level) {
            pBeginRunning = false;
            co_return;
        }
    }

    SaveControl* save = SaveControl::instance();
    const std::string levelName = LevelName();
    // The tip is for players still struggling with a new level: it shows after 0 or 1 failures,
    // but not after 2, nor once the level is complete or tips are disabled.
    if (!level->preLaunchTipKey.empty() && save && !save->GetGameTipsDisabled() &&
        !save->GetLevelComplete(levelName) && save->GetNumTimesFailedLevel(levelName) <= 1) {
        co_await engine::WaitSeconds{0.3};
        if (TutorialGameTip* tip = TutorialGameTip::instance()) {
            auto closed = std::make_shared<bool>(false);
            tip->Activate(engine::Localization::Get(level->preLaunchTipKey), [closed] { *closed = true; });
            // The launch waits until the tip is closed, using a shared flag in the same way as the
            // conversation.
            engine::WaitUntil tipClosed{[closed] { return *closed; }};
            co_await tipClosed;
        } else {
            engine::Log::Warning(
                "MapMissionSummary: no game-tip pop-up in the scene; the tip '{}' is skipped",
                level->preLaunchTipKey);
        }
        if (!level) {
            pBeginRunning = false;
            co_return;
        }
    }

    // Written before the party screen takes over, so the mode is already set when that screen
    // evaluates the level.
    if (SessionSettings* session = SessionSettings::instance()) session->launchInARMode = arMode;
    // Fetched again, since the waits above may have outlived the earlier instance.
    save = SaveControl::instance();
    if (save) {
        // The resource has to be set before Save, or the file written would still name the
        // previous level.
        save->SetCurrentLevelControlResource(resource);
        save->Save();
    }
    // Cleared before the hand-over, so a player who backs out of the party screen can begin again.
    pBeginRunning = false;
    if (UITransitionMapSelectParty* party = UITransitionMapSelectParty::instance())
        party->EvaluateAndActivate(level.get(), missionCancelledCallback);
    else
        engine::Log::Error("MapMissionSummary: no party screen in the scene; '{}' cannot launch", resource);
}

VQZ_COMPONENT(UITransitionMapMissionSummary, UITransition) {
    VQZ_FIELDS(r, closeButton, missionName, objectives, tokens, justiceSymbol, beginButton, backButton,
               cheatBeginArButton, arModeBeginButton, arModeBackButton, arModeBeginArButton, objectiveGroups,
               noOptionalObjectivesGroup, zerididshardsGroup, enemyPreview, enemyTokenIcons,
               spriteTalentToken, spriteTalentTokenGray, spriteTick, spriteNoTick, tokenImages,
               tokenNotCompletedImages, missionLimitJusticeTokensGroup, missionLimitJusticeTokens,
               gemShardsController);
    r.Operation("BeginClicked", &UITransitionMapMissionSummary::BeginClicked);
    r.Operation("BeginARClicked", &UITransitionMapMissionSummary::BeginARClicked);
    r.Operation("MissionCancelled", &UITransitionMapMissionSummary::MissionCancelled);
    r.Operation("ShowLevelJusticeCoinAllocation",
                &UITransitionMapMissionSummary::ShowLevelJusticeCoinAllocation);
}

}  // namespace game
