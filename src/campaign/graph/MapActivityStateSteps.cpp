// The state-setting steps of the map's activity graph.
#include "campaign/graph/MapActivityStateSteps.h"

#include <algorithm>

#include "campaign/MapMissionSequence.h"
#include "campaign/graph/ActivityIconType.h"
#include "campaign/hub/UIMapTarget.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/powers/UIPowerNotices.h"
#include "ui/screens/UIMapMessages.h"

namespace game {

// Carries out the graph's small steps, which write to the save or show something and then count as
// done. Steps that wait for the player, such as the highlight and the message, pass a callback
// that ends in Finish, while others finish within the launch. Finish sets the key before the map
// is evaluated, so that the evaluation finds this step complete and can go past it. The power slot
// and known character steps do their work inside EvaluateStatus instead, and set the key without
// asking for another evaluation.
void MapActivityKeyed::Finish() {
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// ---- New powers ----

std::vector<std::string> MapActivityNewPowersAvailable::UnlockNewPowers() {
    std::vector<std::string> names;
    SaveControl* save = SaveControl::instance();
    // A power listed in two entries, once for Rose and once for Wolf, yields one name but two
    // unlocks. Without a save the names are still collected and nothing is unlocked.
    for (const LevelControl::PowerUnlock& unlock : newPowers) {
        if (std::find(names.begin(), names.end(), unlock.power) == names.end()) names.push_back(unlock.power);
        for (PlayerType player : unlock.player)
            if (save) CharacterKeys::SetPowerUnlocked(*save, player, unlock.power, true, false);
    }
    return names;
}

void MapActivityNewPowersAvailable::LaunchActivity() {
    MapActivity::LaunchActivity();
    SaveControl* save = SaveControl::instance();
    // The silent branch ignores newPowers and takes each character's whole catalogue. If the
    // catalogue or the save is absent it unlocks nothing, yet the step still completes so that the
    // graph goes on.
    if (debugAllPowersSilent) {
        if (SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance();
            catalogue && save) {
            const std::pair<PlayerType, const std::vector<std::string>*> lists[] = {
                {PlayerType::Rose, &catalogue->roseSpecialPowers},
                {PlayerType::Wolf, &catalogue->wolfSpecialPowers},
                {PlayerType::Doc, &catalogue->docSpecialPowers},
                {PlayerType::Seven, &catalogue->sevenSpecialPowers}};
            for (const auto& [player, powers] : lists)
                for (const std::string& power : *powers)
                    CharacterKeys::SetPowerUnlocked(*save, player, power, true, false);
        }
        SetCompletionKey(true);
        if (save) save->Save();
        if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
        return;
    }
    const std::vector<std::string> names = UnlockNewPowers();
    if (save) {
        CharacterKeys::SetShowPowersAvail(*save, true);
        CharacterKeys::SetShowNewPowerIconInMapMenu(*save, true);
        CharacterKeys::SetNewPowers(*save, names);
    }
    // The key is set before the popup appears, so leaving the map while the popup is open does not
    // make the step run again.
    SetCompletionKey(true);
    if (save) save->Save();
    StartRoutine(ShowPopupThenEvaluateMap(), "ShowPopupThenEvaluateMap");
}

// Holds the map evaluation back until the popup is closed, so that a following step does not start
// while it is up. The instance is fetched again each frame because the popup may be destroyed
// during the wait; a null instance ends the loop just as a closed popup does. With no popup at
// all, the evaluation follows after the half second.
engine::Routine MapActivityNewPowersAvailable::ShowPopupThenEvaluateMap() {
    co_await engine::WaitSeconds{0.5f};
    if (UINewPowerAvailable* popup = UINewPowerAvailable::instance()) {
        popup->Activate();
        while (UINewPowerAvailable* shown = UINewPowerAvailable::instance()) {
            if (!shown->isActivated()) break;
            co_await engine::NextFrame{};
        }
    }
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

void MapActivityNewPowersAvailable::DebugSetComplete() {
    EvaluateStatus();
    // Unlocks directly, so the result does not depend on whether EvaluateStatus launched the step.
    // A second pass only sets the same unlocks again.
    UnlockNewPowers();
    SetCompletionKey(true);
    if (SaveControl* save = SaveControl::instance()) save->Save();
    MapActivity::DebugSetComplete();
}

// ---- Power slots ----

void MapActivitySetPowers::EvaluateStatus() {
    if (IsCompleted()) return;
    SaveControl* save = SaveControl::instance();
    // Returning before the key is set leaves the step incomplete, so a later evaluation can try
    // again once there is a save.
    if (!save) return;
    for (const SetPowers& entry : setUpPowers) {
        const std::string* slots[] = {&entry.power0, &entry.power1, &entry.power2, &entry.power3,
                                      &entry.powerJustice};
        // Writes all five slots, empty names included. An entry with only power0 filled puts that
        // power in slot 0 and empty names in slots 1 to 4, replacing what was there.
        for (int slot = 0; slot < 5; ++slot)
            CharacterKeys::SetPlayerSpecialPower(*save, entry.playerType, slot, *slots[slot], false);
        // Buying ignores empty names, so an emptied slot buys nothing.
        for (int slot = 0; slot < 4; ++slot)
            CharacterKeys::PurchaseSpecialPower(*save, entry.playerType, *slots[slot], false);
    }
    save->Save();
    SetCompletionKey(true);
}

// EvaluateStatus does the real work here, as this step has no launch of its own. If the key is
// already set, the slots are not written a second time.
void MapActivitySetPowers::DebugSetComplete() {
    EvaluateStatus();
    MapActivity::DebugSetComplete();
}

// ---- Known characters ----

void MapActivitySetCharacterKnown::EvaluateStatus() {
    if (IsCompleted()) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // The flags can only make a character known: a false one leaves that character's state as it
    // is and does not hide anyone.
    if (wolf) save->SetPlayerIsKnownToUser(PlayerType::Wolf, true, false);
    if (doc) save->SetPlayerIsKnownToUser(PlayerType::Doc, true, false);
    if (seven) save->SetPlayerIsKnownToUser(PlayerType::Seven, true, false);
    save->Save();
    SetCompletionKey(true);
}

void MapActivitySetCharacterKnown::DebugSetComplete() {
    EvaluateStatus();
    MapActivity::DebugSetComplete();
}

// ---- Save values ----

void MapActivitySetSaveData::EvaluateStatus() {
    // For an alwaysRun step this reads doneLocal, for the others the key. Either way a finished
    // step writes nothing more and passes control to its children.
    if (IsCompleted()) {
        EvaluateChildren();
        return;
    }
    // Launches at once and returns without visiting the children. The launch sets doneLocal, so
    // the next evaluation takes the completed branch above and reaches them.
    if (alwaysRun) {
        LaunchActivity();
        return;
    }
    EvaluateAsAutoActivity();
}

void MapActivitySetSaveData::LaunchActivity() {
    MapActivity::LaunchActivity();
    if (SaveControl* save = SaveControl::instance()) {
        // Entries are written in list order, so if a key occurs twice in one list the later value
        // stands.
        for (const StringData& entry : stringData) save->SetString(entry.key, entry.value);
        for (const BoolData& entry : boolData) save->SetBool(entry.key, entry.value);
        for (const IntData& entry : intData) save->SetInt(entry.key, entry.value);
    }
    // Set even when there was no save to write to, so that an alwaysRun step launches once per
    // visit and not at each evaluation.
    doneLocal = true;
    // An alwaysRun step leaves no key behind: IsCompleted would not read it, and the values have
    // to be written again on the next visit.
    if (alwaysRun) return;
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// ---- Token players, highlight, hidden icons, message ----

void MapActivityAddTokenAwardablePlayers::LaunchActivity() {
    MapActivity::LaunchActivity();
    Finish();
}

void MapActivityAddTokenAwardablePlayers::DebugSetComplete() {
    MapActivity::DebugSetComplete();
}

void MapActivityHighlightLocation::LaunchActivity() {
    MapActivity::LaunchActivity();
    UIMapTarget* marker = UIMapTarget::instance();
    engine::SceneObject* target = positionToTarget.get();
    if (!marker || !target) {
        engine::Log::Warning(
            "MapActivityHighlightLocation '{}': no map target marker or no place to point at",
            gameObject()->name);
        // Finishing at once keeps a missing marker or place from holding up the graph at this
        // step.
        HighlightComplete();
        return;
    }
    // The offsets shift x and y and leave z alone: a place at (10, 4, 0) with offsets 1 and -2 is
    // marked at (11, 2, 0).
    const engine::Vec3 position = target->transform().position() + engine::Vec3{xOffSet, yOffset, 0.0f};
    // The marker calls back later, when this activity may be gone. The Ref then yields null,
    // Finish is not run and the key stays unset.
    engine::Ref<MapActivityHighlightLocation> self(this);
    marker->Activate(
        position, engine::Localization::Get("Map/Highlight/" + locationName),
        [self] {
            if (MapActivityHighlightLocation* activity = self.get()) activity->HighlightComplete();
        },
        delay);
}

// The icons are cleared before the step is evaluated as an auto activity, since the launch itself
// hides nothing. The completion test matters: without it, later evaluations would clear the icons
// again.
void MapActivityHideLocationsInstant::EvaluateStatus() {
    if (!IsCompleted())
        if (MapMissionSequence* sequence = MapSequence())
            sequence->SetLocationsButtonsToIconType(ActivityIconType::None);
    EvaluateAsAutoActivity();
}

void MapActivityHideLocationsInstant::LaunchActivity() {
    MapActivity::LaunchActivity();
    Finish();
}

void MapActivityUIMessage::LaunchActivity() {
    MapActivity::LaunchActivity();
    UIMapMessages* box = UIMapMessages::instance();
    if (!box) {
        engine::Log::Warning("MapActivityUIMessage '{}': no map message box; the message is not shown",
                             gameObject()->name);
        MessageComplete();
        return;
    }
    // A text that names a localisation term reads in the player's language; any other is shown as it is.
    auto shown = [](const std::string& text) {
        return engine::Localization::HasTerm(text) ? engine::Localization::Get(text) : text;
    };
    engine::Ref<MapActivityUIMessage> self(this);
    box->ShowMessage(shown(messageTitle), shown(message), [self] {
        if (MapActivityUIMessage* activity = self.get()) activity->MessageComplete();
    });
}

// Unlike the highlight step, this passes no callback and no delay, so nothing waits for the marker
// and no key is set. If the marker or the locator is missing, the call does nothing.
void ShowLocationInfoEventHelper::ShowRefinery() {
    UIMapTarget* marker = UIMapTarget::instance();
    if (engine::SceneObject* at = refineryLocator.get(); marker && at)
        marker->Activate(at->transform().position(), engine::Localization::Get("Map/Marker/Refinery"),
                         nullptr, 0.0f);
}

void ShowLocationInfoEventHelper::ShowFirstLanding() {
    UIMapTarget* marker = UIMapTarget::instance();
    if (engine::SceneObject* at = firstLandingLocator.get(); marker && at)
        marker->Activate(at->transform().position(), engine::Localization::Get("Map/Marker/FirstLanding"),
                         nullptr, 0.0f);
}

}  // namespace game

VQZ_STRUCT(game::LevelControl::PowerUnlock, player, power)
VQZ_STRUCT(game::MapActivitySetPowers::SetPowers, playerType, power0, power1, power2, power3, powerJustice)
VQZ_STRUCT(game::MapActivitySetSaveData::StringData, key, value)
VQZ_STRUCT(game::MapActivitySetSaveData::BoolData, key, value)
VQZ_STRUCT(game::MapActivitySetSaveData::IntData, key, value)

namespace game {

// Has no fields of its own, but is registered because the components below name it as their base.
VQZ_COMPONENT(MapActivityKeyed, game::MapActivity) {}
VQZ_COMPONENT(MapActivityNewPowersAvailable, game::MapActivityKeyed) {
    VQZ_FIELDS(r, newPowers, debugAllPowersSilent);
}
VQZ_COMPONENT(MapActivitySetPowers, game::MapActivityKeyed) {
    VQZ_FIELDS(r, setUpPowers);
}
VQZ_COMPONENT(MapActivitySetCharacterKnown, game::MapActivityKeyed) {
    VQZ_FIELDS(r, wolf, doc, seven);
}
VQZ_COMPONENT(MapActivitySetSaveData, game::MapActivity) {
    // doneLocal is left out on purpose: it describes the current map visit and is not a setting of
    // the step.
    VQZ_FIELDS(r, stringData, boolData, intData, alwaysRun);
}
VQZ_COMPONENT(MapActivityAddTokenAwardablePlayers, game::MapActivityKeyed) {
    VQZ_FIELDS(r, awardablePlayers);
}
VQZ_COMPONENT(MapActivityHighlightLocation, game::MapActivityKeyed) {
    VQZ_FIELDS(r, delay, positionToTarget, locationName, xOffSet, yOffset);
}
VQZ_COMPONENT(MapActivityHideLocationsInstant, game::MapActivityKeyed) {}
VQZ_COMPONENT(MapActivityUIMessage, game::MapActivityKeyed) {
    VQZ_FIELDS(r, messageTitle, message);
}
VQZ_COMPONENT(ShowLocationInfoEventHelper, engine::Component) {
    VQZ_FIELDS(r, refineryLocator, firstLandingLocator);
    // Scenes bind to these operations by name, so changing a string here breaks the events that
    // use it.
    r.Operation("ShowRefinery", &ShowLocationInfoEventHelper::ShowRefinery);
    r.Operation("ShowFirstLanding", &ShowLocationInfoEventHelper::ShowFirstLanding);
}

}  // namespace game
