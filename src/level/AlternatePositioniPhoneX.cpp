// AlternatePositioniPhoneX: when and where the element moves on a notched display.
#include "level/AlternatePositioniPhoneX.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "level/SessionSettings.h"

namespace game {

// Moves the element to the world position of targetAlternatePos at the moment doWhen picks. Awake
// looks up the element's own RectTransform and serves the earliest choice, while Start serves the
// others, directly or through a routine that waits first. Each path ends in Reposition, which
// moves the element just for a notched display or with debugAlwaysUse set.
void AlternatePositioniPhoneX::Awake() {
    rt = GetComponent<engine::RectTransform>();
    if (doWhen == DoWhen::AWAKE) Reposition();
}

void AlternatePositioniPhoneX::Start() {
    switch (doWhen) {
        case DoWhen::START:
            Reposition();
            break;
        case DoWhen::START_NEXT_FRAME:
            StartRoutine(RepositionAtEndOfFrame(), "RepositionAtEndOfFrame");
            break;
        case DoWhen::START_DELAYED:
            StartRoutine(RepositionLater(), "RepositionLater");
            break;
        // Awake has already handled this choice, so nothing is left to do here.
        case DoWhen::AWAKE:
            break;
    }
}

engine::Routine AlternatePositioniPhoneX::RepositionAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Reposition();
}

engine::Routine AlternatePositioniPhoneX::RepositionLater() {
    co_await engine::WaitSeconds{kDelaySeconds};
    Reposition();
}

void AlternatePositioniPhoneX::Reposition() {
    engine::RectTransform* target = targetAlternatePos.get();
    // Tested before the display is, so a forgotten target is warned about on ordinary displays
    // too.
    if (!target) {
        engine::Log::Warning(
            "doing alternate iphoneX position, but targetAlternatePos for {} has not been set!",
            gameObject()->name);
        return;
    }
    SessionSettings* session = SessionSettings::instance();
    // Without a session the display counts as not notched, and then debugAlwaysUse alone can cause
    // a move.
    const bool notched = session && session->appleiPhoneXDisplay;
    if (debugAlwaysUse || notched) {
        // Fresh placements on both sides, so the element reads where the target really is and keeps the move.
        target->SyncHierarchy();
        // Empty when the object has no RectTransform; the plain transform is then moved without
        // the two syncs.
        engine::RectTransform* own = rt.get();
        if (own) own->SyncHierarchy();
        transform().SetPosition(target->transform().position());
        if (own) own->SyncTransform();
    }
    if (debugLogwhenDone) engine::Log::Info(">>> {} repositioned", gameObject()->name);
}

VQZ_COMPONENT(AlternatePositioniPhoneX, engine::Component) {
    VQZ_FIELDS(r, doWhen, gizmoWidth, targetAlternatePos, debugAlwaysUse, debugLogwhenDone,
               debugConstantlyUpdate);
}

}  // namespace game
