// PlayerProfileSummary: one item of the profile list (name, episode, game, date, the unlocked characters'
// portraits, play and delete); PlayerProfileCreateNew: the list's last item, which asks for a new name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "save/PlayerProfile.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class TriggerStandard;
class UIButtonSimple;
class UIPlayerProfile;

class PlayerProfileSummary : public engine::Component {
public:
    std::string profileId;
    std::string profileName;
    engine::Ref<UIButtonSimple> buttonDelete;
    engine::Ref<UIButtonSimple> buttonPlay;
    engine::Ref<TriggerStandard> triggerRose, triggerWolf, triggerDoc, triggerSeven;
    engine::Ref<engine::Text> m_name, currentChapterLabel, currentLevelLabel, currentMoneyLabel,
        timestampLabel;
    engine::Ref<engine::SceneObject> selectedGroup;
    engine::Ref<ButtonNavigationHelper> navHelper;
    engine::Ref<engine::SceneObject> selectedProfileIndicator;
    engine::Ref<UIPlayerProfile> owner;

    void Awake() override;
    void Populate(const PlayerProfile& profile);
    void Select(bool selected);
    void SetAsCurrentProfile(bool current);
    void OnClickPlay();
    void OnClickDelete();
    void DeleteMe();
    void DeleteCancelled();
};

class PlayerProfileCreateNew : public engine::Component {
public:
    engine::Ref<UIButtonSimple> createNewButton;
    engine::Ref<ButtonNavigationHelper> navHelper;
    engine::Ref<UIPlayerProfile> owner;

    void Awake() override;
    void ClickCreateNew();
    void CreateNewProfile();
    void Cancel();
};

}  // namespace game
