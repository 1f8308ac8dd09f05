// NullCharacterView: the routines that are over at once.
#include "support/NullCharacterView.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace testing_support {

void NullCharacterView::Init(game::CharacterStateControl* controlRef) {
    characterStateControl = controlRef;
}

// The co_return is what makes this body a coroutine, so the caller gets a routine it can await
// like that of a real view. The other empty routines here work the same way.
engine::Routine NullCharacterView::TurnBegins() {
    co_return;
}
engine::Routine NullCharacterView::TurnComplete() {
    co_return;
}
engine::Routine NullCharacterView::YieldTillIdle() {
    co_return;
}
// The callback runs inside the routine, before it finishes, so whoever awaits the despawn finds
// the callback's work already done. An empty callback is skipped.
engine::Routine NullCharacterView::DeSpawnRoutine(Callback callback) {
    if (callback) callback();
    co_return;
}
// The position is ignored, so this ends exactly as DeSpawnRoutine does.
engine::Routine NullCharacterView::DeSpawnRoutineRunOffScreen(engine::Vec3, Callback callback) {
    if (callback) callback();
    co_return;
}
engine::Routine NullCharacterView::MovementBegin(std::vector<engine::Ref<game::FieldElement>>) {
    co_return;
}
engine::Routine NullCharacterView::MovementEnd() {
    co_return;
}
engine::Routine NullCharacterView::FacePosition(engine::Vec3) {
    co_return;
}
engine::Routine NullCharacterView::AttackExecuted(game::CharacterView*) {
    co_return;
}
engine::Routine NullCharacterView::Victory(bool, game::CharacterView*) {
    co_return;
}
engine::Routine NullCharacterView::Damaged(engine::Vec3, bool) {
    co_return;
}

}  // namespace testing_support

using testing_support::NullCharacterView;

VQZ_COMPONENT(NullCharacterView, game::CharacterView) {}
