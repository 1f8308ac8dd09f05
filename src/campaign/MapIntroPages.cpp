// MapIntroPages: plays the intro once per run and hands the map to the player.
#include "campaign/MapIntroPages.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "level/SessionSettings.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIImageLerpColour.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/screens/UITransitionSequence.h"

namespace game {

void MapIntroPages::Start() {
    SessionSettings* settings = SessionSettings::instance();
    UITransitionSequence* pages = intro.get();
    if (!pages || (settings && settings->bootIntroShown)) {
        Done();
        return;
    }
    if (settings) settings->bootIntroShown = true;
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
    showing = false;
    if (engine::SceneObject* cover = blocker.get()) cover->SetActive(false);
}

}  // namespace game

using game::MapIntroPages;

VQZ_COMPONENT(MapIntroPages, engine::Component) {
    VQZ_FIELDS(r, intro, skipHighlight, skipHighlightColour, skipHighlightSeconds, startMessage,
               startMessageTitle, startMessageText, blocker);
}
