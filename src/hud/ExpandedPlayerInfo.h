// ExpandedPlayerInfo: the pull-down card of the player character whose panel the HUD shows: a tab below
// the panel grows the card in real time, pauses the level and shows the character's name, class and four
// statistics, then the weapon and status cards; any release of the pointer while it is open pulls it back.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerStateControl;
class UIButtonSimple;
class UISpecialPower;
class UITransitionGame;
class UITransitionStatus;
class UITransitionWeapon;
class UIExpandedSpecialPower;

class ExpandedPlayerInfo : public UITransition, public engine::SceneSingleton<ExpandedPlayerInfo> {
public:
    using Callbacks = engine::Event<>;
    static constexpr float ExpandingTime = 0.2f;
    static constexpr float ContractTime = 0.1f;
    // Real seconds the contracting card waits before it shrinks.
    static constexpr float ContractPause = 0.05f;

    engine::Ref<engine::Image> background;
    engine::Ref<UITransitionStatus> statusTransition;
    engine::Ref<UITransitionWeapon> weaponTransition;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> classText;
    engine::Ref<engine::Text> strengthText;
    engine::Ref<engine::Text> agilityText;
    engine::Ref<engine::Text> vitalityText;
    engine::Ref<engine::Text> willText;
    engine::Color colPenalty = engine::Color::red();
    engine::Color colBonus = engine::Color::green();
    engine::Color colNormal = engine::Color::white();
    float expandedBackgroundHeight = 9.0f;
    engine::Vec2 backgroundStartSize;
    engine::Vec2 backgroundEndSize;
    engine::Ref<PlayerStateControl> playerControl;
    engine::Ref<UITransitionGame> gameTransition;
    // Run at the start of every expansion.
    Callbacks expandEvents;
    bool isExpanded = false;
    engine::Ref<engine::Image> tabArrow;
    // The pull tab under the active-character panel; a click expands the card for the HUD's player.
    engine::Ref<UIButtonSimple> tabButton;
    // One row per power slot of the hero shown; a slot without a power hides its row.
    std::vector<engine::Ref<UIExpandedSpecialPower>> powerRows;

    static ExpandedPlayerInfo* instance() { return engine::SceneSingleton<ExpandedPlayerInfo>::instance(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Expands the card for the player unless it is already expanded.
    void ExpandButtonClicked(PlayerStateControl* activePlayer);
    void Expand(PlayerStateControl* player);
    void Contract();
    void SetPlayerData();
    void SpecialInfoTapped(UISpecialPower*) {}
    // The tab: the HUD's current player panel, when it shows a player.
    void TabClicked();

    engine::Vec2 backgroundSize() const;

private:
    engine::Routine ExpandRoutine();
    engine::Routine ContractRoutine();
    void SetBackgroundSize(engine::Vec2 size);
    // The strip and its tab show while the HUD shows a player's panel, or while the card is out.
    void ShowTab();

    bool firstEnabled = false;
    bool contracting = false;
};

}  // namespace game
