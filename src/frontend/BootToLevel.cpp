// BootToLevel: fills the missing level choice of the save, plays the intro once per run and moves on to the
// level scene.
#include "frontend/BootToLevel.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIImageLerpColour.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/screens/UITransitionSequence.h"

namespace game {

// Takes the program from start-up to the level scene. Start first fills a save that names no
// level, then either loads at once or runs the intro, the message box and the load as a chain of
// callbacks; each holds a Ref, so a destroyed component ends the chain quietly. DefaultParty
// supplies the roster for a filled save, skipping Undefined and duplicates: mandatory A, allowed
// A, B, C and a size of 2 give A, B.
std::vector<PlayerType> BootToLevel::DefaultParty(const LevelControl& level) {
    std::vector<PlayerType> party;
    size_t size = static_cast<size_t>(std::max(1, level.partyMaxSize));
    auto add = [&](PlayerType type) {
        if (type == PlayerType::Undefined || party.size() >= size) return;
        if (std::find(party.begin(), party.end(), type) == party.end()) party.push_back(type);
    };
    add(level.mandatoryCharacter);
    for (PlayerType type : level.allowedCharacters) add(type);
    return party;
}

void BootToLevel::FillTheSave() {
    SaveControl* save = SaveControl::instance();
    // A save that already names a level is left untouched, even if its roster is empty.
    if (!save || !save->currentLevelControlResource().empty()) return;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(levelResource);
    // A template that fails to load and one without a LevelControl are treated alike: the save
    // stays as it was and a warning is logged.
    LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
    if (level) {
        save->SetCurrentLevelControlResource(levelResource);
        // A roster already in the save is kept; the default party only fills an empty one.
        if (save->currentLevelRoster().empty()) save->SetCurrentLevelRoster(DefaultParty(*level));
    } else {
        engine::Log::Warning("BootToLevel: no level definition at '{}'; the level scene picks its own",
                             levelResource);
    }
}

void BootToLevel::Start() {
    FillTheSave();
    SessionSettings* settings = SessionSettings::instance();
    UITransitionSequence* pages = intro.get();
    // The intro belongs to the start of the program: a level that hands back to this scene goes on at once.
    const UITransitionLevelLoad* loader = UITransitionLevelLoad::storedInstance();
    const bool handedBack = loader && loader->requestCount() > 0;
    if (!pages || handedBack || (settings && settings->bootIntroShown)) {
        LoadLevel();
        return;
    }
    // Marked before the pages run, so coming back to this scene skips them even if they were cut
    // short. Without settings nothing records it, and only an earlier load request skips the
    // intro.
    if (settings) settings->bootIntroShown = true;
    if (UIButtonSimpleAnim* skip = pages->skipIntroButton.get(); skip && skipHighlight) {
        // The handlers look the highlight up when they fire, since it may be gone by then.
        skip->enterEvents.Add(this, [this] {
            if (UIImageLerpColour* highlight = skipHighlight.get())
                highlight->LerpColour(skipHighlightColour, skipHighlightSeconds);
        });
        skip->exitEvents.Add(this, [this] {
            if (UIImageLerpColour* highlight = skipHighlight.get()) highlight->Reset(skipHighlightSeconds);
        });
    }
    engine::Ref<BootToLevel> self(this);
    pages->Activate([self] {
        if (BootToLevel* boot = self.get()) boot->IntroEnded();
    });
}

void BootToLevel::IntroEnded() {
    // The sequence leaves its last page up; the pages still shown fade out under the message.
    if (UITransitionSequence* pages = intro.get())
        for (const auto& ref : pages->elements)
            if (UITransitionElement* e = ref.get(); e && e->isActive()) e->Deactivate();
    // Without a box there is no OK to wait for, so the level has to be loaded from here.
    UIMapMessages* box = startMessage.get();
    if (!box) {
        LoadLevel();
        return;
    }
    engine::Ref<BootToLevel> self(this);
    box->ShowMessage(engine::Localization::Get(startMessageTitle),
                     engine::Localization::Get(startMessageText), [self] {
                         if (BootToLevel* boot = self.get()) boot->LoadLevel();
                     });
}

void BootToLevel::LoadLevel() {
    // If no world is current when a callback arrives, the request is dropped.
    if (engine::World* world = engine::World::CurrentOrNull()) world->LoadScene(sceneName);
}

}  // namespace game

using game::BootToLevel;

VQZ_COMPONENT(BootToLevel, engine::Component) {
    VQZ_FIELDS(r, levelResource, sceneName, intro, skipHighlight, skipHighlightColour, skipHighlightSeconds,
               startMessage, startMessageTitle, startMessageText);
}
