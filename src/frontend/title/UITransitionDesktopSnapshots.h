// The game's own list of cloud saves on desktop, where the game service has none: one row per snapshot
// (newest first, as the service lists them), a new-save button when the list allows one, and close.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/services/GameService.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UITransitionDesktopSnapshots : public UITransition,
                                     public engine::SceneSingleton<UITransitionDesktopSnapshots> {
public:
    engine::Ref<engine::Text> titleText, emptyText;
    // One button per row, each with a text child for its description.
    std::vector<engine::Ref<UIButtonSimple>> rows;
    engine::Ref<UIButtonSimple> newSaveButton, closeButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The service's call: shows the list and answers once the player chose.
    void Present(const engine::SnapshotListRequest& request, std::vector<engine::SnapshotMetadata> snapshots,
                 std::function<void(const engine::SnapshotListResult&)> answer);
    void PickRow(std::size_t row);
    void RequestNew();
    void Close();
    // "Saved on … — 1:05 played": the description and the played time in hours and minutes.
    static std::string RowText(const engine::SnapshotMetadata& snapshot);

private:
    std::vector<engine::SnapshotMetadata> shown;
    std::function<void(const engine::SnapshotListResult&)> pendingAnswer;

    void Answer(engine::SnapshotSelection selection, engine::SnapshotMetadata picked = {});
};

}  // namespace game
