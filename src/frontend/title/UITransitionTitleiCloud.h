// The title's key-value cloud screen: one copy of the whole save in the platform's key-value store, with a
// backup button and a restore button, and the stored copy's time stamp.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
struct KeyValueChange;
}  // namespace engine

namespace game {

class UIButtonSimple;

class UITransitionTitleiCloud : public UITransition, public engine::SceneSingleton<UITransitionTitleiCloud> {
public:
    static constexpr const char* NO_DATA = "-";

    engine::Ref<UIButtonSimple> BackButton, SaveToCloudButton, RestoreFromCloudButton;
    engine::Ref<engine::Text> CloudInfoText;
    std::string cloudSaveKey = "VQZ_SAVE";

    void Awake() override;
    void OnDisable() override;
    void Activate() override;
    void Deactivate() override;

    void HandleBack() { Deactivate(); }
    void HandleSaveToCloud();
    void DoSaveToCloud();
    void HandleRestoreFromCloud();
    void DoRestoreFromCloud();
    void StoreDidChangeExternally(const engine::KeyValueChange& change);

    // Short date, a blank, short time, in the device's own form.
    static std::string DateTimeToDisplayString(engine::Time::WallClock dateTime);
    const std::string& storedCopy() const { return cloudSaveData; }

private:
    engine::Time::WallClock cloudSaveTimeStamp{};
    std::string cloudSaveData;

    void TakeValue(const std::string& value);
    void ShowEmpty();
    void Listen(bool on);
};

}  // namespace game
