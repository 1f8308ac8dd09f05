// The talent lesson at the talent terminal and the default talents of a newcomer.
#include "campaign/graph/MapActivityTalentTutorial.h"

#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLessonSteps.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "items/PerkControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/talents/UITalentTerminal.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {

// Runs two routines about talents: a guided lesson in which the player buys one, and an automatic
// step that buys a set list for a character. The lesson alternates conversations and arrow tips
// with waits on the state of the talent screen, while the automatic step works on the talent tree
// and the save without opening that screen. Both stretch over several frames, so screens and the
// save are looked up again after a wait instead of being kept. Each sets its completion key before
// it has the map evaluated.
template <typename Screen>
bool Open() {
    const Screen* screen = Screen::instance();
    return screen && screen->isActivated();
}

// The pointer to member lets each call name a tip and look the screen up afresh. The result is
// null when the screen is gone or the tip is not set, so callers must test it.
UITransitionElement* Tip(engine::Ref<UITransitionElement> UITransitionPerks::*tip) {
    UITransitionPerks* perks = UITransitionPerks::instance();
    return perks ? (perks->*tip).get() : nullptr;
}

}  // namespace

// ---- MapActivityLocationTalentTutorial ----

void MapActivityLocationTalentTutorial::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    StartRoutine(RunTutorial(), "RunTutorial");
}

// The name is taken by value so that the coroutine's own frame holds it, whatever becomes of the
// caller's string during a suspension.
engine::Routine MapActivityLocationTalentTutorial::Talk(std::string name, bool allowSkip) {
    co_await PlayTutorialConversationAndWait(std::move(name), customDialogueBackround, allowSkip);
}

void MapActivityLocationTalentTutorial::TopUpRosesTokens() {
    SaveControl* save = SaveControl::instance();
    // A lesson left half way starts again, but its tokens are a one-time gift: a restart would otherwise
    // refill what the player spent.
    if (!save || LessonGiftGiven(*save, this)) return;
    // Fills up to the target instead of adding a fixed amount. If kTokensToSpend were 3, a player
    // holding 1 would get 2 and a player holding 5 would get none.
    const int held = CharacterKeys::GetTokenCount(*save, PlayerType::Rose);
    if (held < kTokensToSpend)
        CharacterKeys::AddTokensForPlayer(*save, PlayerType::Rose, kTokensToSpend - held, false);
    // Marked even when nothing was added; otherwise a player who had enough, spent it and
    // restarted the lesson would be topped up after all.
    SetLessonGiftGiven(*save, this);
    save->Save();
}

engine::Routine MapActivityLocationTalentTutorial::RunTutorial() {
    if (MapMissionSequence* sequence = MapSequence()) sequence->SetLocationButtonsEnabled(false);
    engine::Audio::TriggerPlaylistClip(music);
    co_await Talk("Comic/Ch1/1.07.C", true);

    TopUpRosesTokens();
    UITalentTerminal* terminal = UITalentTerminal::instance();
    if (!terminal || !UITransitionPerks::instance()) {
        // Without the talent screen the player could never finish; the lesson is passed rather than stalling.
        engine::Log::Error("MapActivityLocationTalentTutorial '{}': the map has no talent terminal or screen",
                           gameObject()->name);
        SetCompletionKey(true);
        if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
        co_return;
    }
    terminal->ActivateForTutorial();
    // A vanished screen also ends the wait, so the routine cannot hang on it. The tips are then
    // skipped and the null test before the purchase step ends the lesson with its key unset.
    engine::WaitUntil perksShown{[] { return !UITransitionPerks::instance() || Open<UITransitionPerks>(); }};
    co_await perksShown;
    co_await engine::WaitSeconds{0.5f};
    co_await Talk("Comic/Ch1/1.07.D");

    if (UITransitionElement* tip = Tip(&UITransitionPerks::leftArrowTip)) tip->Activate();
    co_await Talk("Comic/Ch1/1.07.P1");
    if (UITransitionElement* tip = Tip(&UITransitionPerks::leftArrowTip)) tip->Deactivate();
    if (UITransitionElement* tip = Tip(&UITransitionPerks::rightArrowTip)) tip->Activate();
    co_await Talk("Comic/Ch1/1.07.P2");
    if (UITransitionElement* tip = Tip(&UITransitionPerks::rightArrowTip)) tip->Deactivate();

    // Shared with the handler because the handler can outlast this routine: if the routine is
    // dropped during the wait, the captured copy keeps the flag alive.
    auto bought = std::make_shared<bool>(false);
    UITransitionPerks* perks = UITransitionPerks::instance();
    if (!perks) co_return;
    const engine::HandlerId handler = perks->perkPurchasedEvents.Add([bought] { *bought = true; });
    engine::WaitUntil talentBought{[bought] { return *bought || !UITransitionPerks::instance(); }};
    co_await talentBought;
    // The wait may have ended because the screen went away. Then there is no handler to remove and
    // the lesson stops without its key, so it does not count as completed.
    if (!(perks = UITransitionPerks::instance())) co_return;
    perks->perkPurchasedEvents.Remove(handler);
    co_await Talk("Comic/Ch1/1.07.E");
    if ((perks = UITransitionPerks::instance())) perks->TutorialComplete();

    // The key and the map evaluation wait until all three screens are closed. A screen that no
    // longer exists counts as closed, since Open returns false for it.
    engine::WaitUntil screensClosed{
        [] { return !Open<UITransitionPerks>() && !Open<UIReplayMissions>() && !Open<UITalentTerminal>(); }};
    co_await screensClosed;
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
    engine::Audio::TriggerPlaylistClip("MenuMap");
    if (UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance())
        picker->TakeGamepadFocus();
    co_await engine::WaitSeconds{0.3f};
}

// ---- MapActivityAllocatePerks ----

void MapActivityAllocatePerks::LaunchActivity() {
    // The key is set only at the end of a routine that spans frames, so an evaluation in between
    // could launch the step again and spend the tokens twice.
    if (isRunning) return;
    MapActivity::LaunchActivity();
    StartRoutine(LaunchActivityRoutine(), "LaunchActivityRoutine");
}

engine::Routine MapActivityAllocatePerks::LaunchActivityRoutine() {
    isRunning = true;
    const std::string name(engine::EnumName(player));
    SaveControl* save = SaveControl::instance();
    const bool hasTalents =
        save && !engine::TrimWhitespace(CharacterKeys::GetPlayerPurchasedPerks(*save, player)).empty();
    // One existing talent is enough to refuse, because the purchased list is written whole below
    // and would replace it. A list of mere whitespace counts as empty.
    if (!save || CharacterKeys::GetTokenCount(*save, player) <= 0 || hasTalents) {
        engine::Log::Warning("Went to allocate default perks to {}, but couldn't. Had zero talent tokens, or "
                             "already has assigned talents?",
                             name);
    } else {
        engine::Log::Info("allocating default perks to : {}", name);
        UITransitionPerks* screen = UITransitionPerks::instance();
        engine::Ref<PerkControl> tree(screen ? screen->GetPerkControl(player) : nullptr);
        if (!tree) {
            engine::Log::Error("Couldn't find PerkControl for {}", name);
        } else {
            std::string purchased;
            int tokens = CharacterKeys::GetTokenCount(*save, player);
            for (const PerkInfo& entry : defaultPerks) {
                // Handles one entry per frame. The tree and the save can disappear in the
                // meantime, hence the check right after the wait.
                co_await engine::EndOfFrame{};
                if (!tree || !(save = SaveControl::instance())) break;
                // Read again for each entry, since the cost depends on the stats and the perk
                // applied before may have changed them.
                const std::optional<CharacterInfo> stats = CharacterKeys::LoadPlayerStats(*save, player);
                const Perk* perk = tree->GetPerk(entry.perkType, entry.perkLevel);
                if (!perk) continue;
                const int cost = perk->GetPurchaseCost(stats.value_or(CharacterInfo{}));
                // An unknown perk is skipped, but one that costs too much ends the list. With 5
                // tokens and costs 2, 4 and 1, the first is bought, 3 tokens remain, the second
                // stops the loop and the third is not tried.
                if (tokens < cost) break;
                tokens -= cost;
                // The separator follows each name, the last one included: two perks A and B give
                // "A*B*".
                purchased += Perk::GetPerkName(entry.perkType, entry.perkLevel, false) + "*";
                perk->ApplyPerkEffects(player, false);
                engine::Log::Info("applied perk {}", Perk::GetPerkName(entry.perkType, entry.perkLevel, false));
            }
            // Runs after an early break too, so that perks already applied are recorded together
            // with the tokens they cost.
            if ((save = SaveControl::instance())) {
                CharacterKeys::SetTokenCount(*save, player, tokens, false);
                CharacterKeys::SetPlayerPurchasedPerks(*save, player, purchased, false);
            }
            // Comes after the new list and balance are in the save, so that whatever Init reads
            // from there is current.
            if (tree) tree->Init();
        }
    }
    isRunning = false;
    // Refusals and a missing tree also end up here: the step completes even if it allocated
    // nothing, and the graph goes on.
    SetCompletionKey(true);
    if ((save = SaveControl::instance())) save->Save();
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
    co_await engine::NextFrame{};
}

}  // namespace game

VQZ_STRUCT(game::MapActivityAllocatePerks::PerkInfo, perkType, perkLevel)

namespace game {

VQZ_COMPONENT(MapActivityLocationTalentTutorial, game::MapActivityLocation) {
    VQZ_FIELDS(r, customDialogueBackround, music);
}

VQZ_COMPONENT(MapActivityAllocatePerks, game::MapActivity) {
    // isRunning is not listed, as it only guards a routine in progress.
    VQZ_FIELDS(r, player, defaultPerks);
}

}  // namespace game
