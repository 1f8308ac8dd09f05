// The desktop list of cloud saves.
#include "frontend/title/UITransitionDesktopSnapshots.h"

#include <fmt/format.h>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/services/DesktopGameService.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIPleaseWait.h"

namespace game {

// Shows the player a list of snapshots on the desktop service's behalf and returns one choice.
// OnEnable installs the presenter, Present fills the rows and keeps the service's callback in
// pendingAnswer, and a row, the new-save button or close all end in Answer. That callback is used
// once, and a list that is replaced or disabled still answers with NothingSelected.
VQZ_COMPONENT(UITransitionDesktopSnapshots, UITransition) {
    VQZ_FIELDS(r, titleText, emptyText, rows, newSaveButton, closeButton);
}

std::string UITransitionDesktopSnapshots::RowText(const engine::SnapshotMetadata& snapshot) {
    // Whole minutes only: 3,900,000 ms gives 65 minutes, shown as 1:05, while 59,999 ms still
    // shows 0:00.
    const int64_t minutes = snapshot.playedTimeMs / 60000;
    return fmt::format("{}  ({}:{:02} {})",
                       snapshot.description.empty() ? snapshot.name : snapshot.description, minutes / 60,
                       minutes % 60, engine::Localization::Get("Snapshots/Played"));
}

void UITransitionDesktopSnapshots::Awake() {
    UITransition::Awake();
    // The index is captured by value, so each button keeps its own row number after the loop has
    // moved on.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (UIButtonSimple* b = rows[i].get()) b->clickEvents.Add(this, [this, i] { PickRow(i); });
    if (UIButtonSimple* b = newSaveButton.get()) b->clickEvents.Add(this, [this] { RequestNew(); });
    if (UIButtonSimple* b = closeButton.get()) b->clickEvents.Add(this, [this] { Close(); });
}

void UITransitionDesktopSnapshots::OnEnable() {
    RegisterInstance(this);
    if (auto* desktop = dynamic_cast<engine::DesktopGameService*>(&engine::GameService::Current())) {
        // If the screen is gone when the service calls, the presenter itself answers that nothing
        // was selected.
        engine::Ref<UITransitionDesktopSnapshots> self(this);
        desktop->SetListPresenter([self](const engine::SnapshotListRequest& request,
                                         std::vector<engine::SnapshotMetadata> snapshots,
                                         std::function<void(const engine::SnapshotListResult&)> answer) {
            if (UITransitionDesktopSnapshots* screen = self.get())
                screen->Present(request, std::move(snapshots), std::move(answer));
            else if (answer)
                answer({true, {}, engine::SnapshotSelection::NothingSelected, {}});
        });
    }
}

void UITransitionDesktopSnapshots::OnDisable() {
    // A list that goes away with its scene still answers, so the caller is never left waiting.
    if (pendingAnswer) Answer(engine::SnapshotSelection::NothingSelected);
    if (auto* desktop = dynamic_cast<engine::DesktopGameService*>(&engine::GameService::Current()))
        desktop->SetListPresenter(nullptr);
    ClearInstance(this);
}

void UITransitionDesktopSnapshots::Present(const engine::SnapshotListRequest& request,
                                           std::vector<engine::SnapshotMetadata> snapshots,
                                           std::function<void(const engine::SnapshotListResult&)> answer) {
    // An older list still waiting is answered before its callback is replaced.
    if (pendingAnswer) Answer(engine::SnapshotSelection::NothingSelected);
    pendingAnswer = std::move(answer);
    shown = std::move(snapshots);
    // Snapshots without a button are dropped from the end: 10 snapshots on 6 rows keep the first
    // 6. Position i in shown must stay the snapshot on row i, because PickRow looks it up that
    // way.
    if (shown.size() > rows.size()) shown.resize(rows.size());
    if (engine::Text* t = titleText.get()) t->SetText(request.title);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UIButtonSimple* row = rows[i].get();
        if (!row) continue;
        // Surplus rows are hidden, and rows hidden by an earlier, shorter list come back.
        row->gameObject()->SetActive(i < shown.size());
        if (i < shown.size())
            if (auto* label = row->gameObject()->GetComponentInChildren<engine::Text>())
                label->SetText(RowText(shown[i]));
    }
    if (engine::Text* t = emptyText.get()) t->gameObject()->SetActive(shown.empty());
    if (UIButtonSimple* b = newSaveButton.get()) b->gameObject()->SetActive(request.allowAdd);
    // The waiting panel stood for fetching this list; left up, it would hold the list's clicks back.
    if (UIPleaseWait* wait = UIPleaseWait::instance(); wait && wait->isActivated()) wait->Deactivate();
    Activate();
}

void UITransitionDesktopSnapshots::Answer(engine::SnapshotSelection selection,
                                          engine::SnapshotMetadata picked) {
    // Taken out first: a second click while the list fades answers nothing.
    auto answer = std::move(pendingAnswer);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // pendingAnswer tests to hold.
    pendingAnswer = nullptr;
    // The list closes before the callback runs, so a callback that presents a new list does not
    // have it closed again here.
    if (isActivated()) Deactivate();
    if (answer) answer({true, {}, selection, std::move(picked)});
}

void UITransitionDesktopSnapshots::PickRow(std::size_t row) {
    // The bound covers a click on a row with no snapshot. The entries of shown outlive the answer;
    // it is pendingAnswer that decides whether a click still counts.
    if (row < shown.size()) Answer(engine::SnapshotSelection::ExistingPicked, shown[row]);
}

void UITransitionDesktopSnapshots::RequestNew() {
    Answer(engine::SnapshotSelection::NewRequested);
}

void UITransitionDesktopSnapshots::Close() {
    Answer(engine::SnapshotSelection::NothingSelected);
}

}  // namespace game
