// UITransitionRewards: the reward pop-ups of the victory card, shown one after another: a power named as a
// reward, the credits earned and the gem shards earned. Each calls back once, after it was clicked away
// and has closed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/GemQuantity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One colour's shard icon of the gem pop-up.
class ShardRewardedIcon : public engine::Component {
public:
    GemColour col = GemColour::Unknown;
    engine::Ref<engine::Text> amountLabel;

    void SetAmount(int amount);
    int amount() const { return shownAmount; }

private:
    int shownAmount = 0;
};

// What the three pop-ups share: the stored callback and the dismissing click.
class UITransitionReward : public UITransition {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // Shown once a click closes the pop-up (a Continue button), hidden until then.
    engine::Ref<engine::SceneObject> continuePrompt;

    bool waitingForClick() const { return awaitingClick; }

protected:
    // Opens the pop-up and waits `lockSeconds` of game time before a click counts.
    void OpenAndDismiss(Callback callback, float lockSeconds, bool submitCounts);

private:
    engine::Routine DismissRoutine(float lockSeconds, bool submitCounts);
    void ShowPrompt(bool on);

    Callback callback;
    engine::RoutineHandle dismissing;
    bool awaitingClick = false;
    bool clicked = false;
};

class UITransitionRewardPower : public UITransitionReward {
public:
    engine::Ref<engine::Image> powerIconImage;
    engine::Ref<engine::Image> powerIconBackground;
    engine::Ref<engine::Text> powerNameText;

    void Activate(Callback completeCallback, const std::string& powerName);
};

class UITransitionRewardCoins : public UITransitionReward {
public:
    engine::Ref<engine::Text> coinQuantityText;
    // Game seconds before a click can close it.
    float clickLockSeconds = 2.0f;

    void Activate(Callback completeCallback, int numberOfCoins);
    // The localised "UI/CreditsEarned" with "<NUM>" replaced by the number.
    static std::string CreditsText(int numberOfCoins);
    std::string shownText() const;
};

class UITransitionRewardGems : public UITransitionReward,
                               public engine::SceneSingleton<UITransitionRewardGems> {
public:
    std::vector<engine::Ref<ShardRewardedIcon>> shardIcons;

    static UITransitionRewardGems* instance() {
        return engine::SceneSingleton<UITransitionRewardGems>::instance();
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Awake() override;

    void Activate(Callback completeCallback, const std::vector<GemQuantity>& gemsPickedUp);
    // The icon shown for a colour, or none.
    ShardRewardedIcon* IconFor(GemColour colour) const;

private:
    std::map<GemColour, engine::Ref<ShardRewardedIcon>> iconsLookup;
};

}  // namespace game
