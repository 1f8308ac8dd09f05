// MapIntroPages: plays a chapter map's intro once per save and hands the map to the player.
#include "campaign/MapIntroPages.h"

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIImageLerpColour.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/screens/UITransitionSequence.h"

namespace game {

std::optional<Chapter> MapIntroPages::OwnChapter() const {
    MapMasterControl* map = MapMasterControl::instance();
    if (!map || std::find(chapters.begin(), chapters.end(), map->CurrentChapter()) == chapters.end())
        return std::nullopt;
    return map->CurrentChapter();
}

bool MapIntroPages::WillShow() const {
    const std::optional<Chapter> chapter = OwnChapter();
    if (!intro || !chapter) return false;
    SaveControl* save = SaveControl::instance();
    return !save || !save->GetHasShownMapIntroPages(*chapter);
}

void MapIntroPages::Start() {
    const bool show = WillShow();
    started = true;
    UITransitionSequence* pages = intro.get();
    if (!show || !pages) {
        Done();
        return;
    }
    showing = true;
    if (engine::SceneObject* cover = blocker.get()) cover->SetActive(true);
    if (UIButtonSimpleAnim* skip = pages->skipIntroButton.get(); skip && skipHighlight) {
        skip->enterEvents.Add(this, [this] {
            if (UIImageLerpColour* highlight = skipHighlight.get())
                highlight->LerpColour(skipHighlightColour, skipHighlightSeconds);
        });
        skip->exitEvents.Add(this, [this] {
            if (UIImageLerpColour* highlight = skipHighlight.get()) highlight->Reset(skipHighlightSeconds);
        });
    }
    engine::Ref<MapIntroPages> self(this);
    pages->Activate([self] {
        if (MapIntroPages* boot = self.get()) boot->IntroEnded();
    });
}

void MapIntroPages::IntroEnded() {
    // The sequence leaves its last page up; the pages still shown fade out under the message.
    if (UITransitionSequence* pages = intro.get())
        for (const auto& ref : pages->elements)
            if (UITransitionElement* e = ref.get(); e && e->isActive()) e->Deactivate();
    UIMapMessages* box = startMessage.get();
    if (!box) {
        Done();
        return;
    }
    engine::Ref<MapIntroPages> self(this);
    box->ShowMessage(engine::Localization::Get(startMessageTitle),
                     engine::Localization::Get(startMessageText), [self] {
                         if (MapIntroPages* boot = self.get()) boot->Done();
                     });
}

void MapIntroPages::Done() {
    if (engine::SceneObject* cover = blocker.get()) cover->SetActive(false);
    if (!showing) return;
    // The sequence leaves its graphics on (its prompt among them); the map is the player's now.
    if (UITransitionSequence* pages = intro.get()) pages->SetGraphicsEnabled(false);
    // Seen to their end (or skipped), the pages are not shown again for this save; a map left while they
    // were up shows them at the next visit.
    if (const std::optional<Chapter> chapter = OwnChapter())
        if (SaveControl* save = SaveControl::instance()) save->SetHasShownMapIntroPages(*chapter, true, true);
    StartRoutine(ReleaseNextFrame(), "ReleaseNextFrame");
}

engine::Routine MapIntroPages::ReleaseNextFrame() {
    co_await engine::NextFrame{};
    showing = false;
}

bool MapIntroPages::AnyShowing() {
    engine::World* world = engine::World::CurrentOrNull();
    MapIntroPages* pages = world ? world->FindObjectOfType<MapIntroPages>() : nullptr;
    return pages && pages->isShowing();
}

}  // namespace game

using game::MapIntroPages;

VQZ_COMPONENT(MapIntroPages, engine::Component) {
    VQZ_FIELDS(r, intro, skipHighlight, skipHighlightColour, skipHighlightSeconds, startMessage,
               startMessageTitle, startMessageText, blocker, chapters);
}
