// UIGemCrafting: the earlier gem machine, which combines raw gems set into its sockets into one gem of a
// new kind; UIGemDegrade, the earlier gem wear screen. Nothing in the campaign opens them; a scene may.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UITransition.h"

namespace engine {
// Declares two screens with the same frame: each is a UITransition and a scene singleton that
// other code finds through its static instance(). The crafting screen takes clicks on sockets and
// gems, keeps the chosen socket and gem between calls, and declares its longer work as coroutines.
// The degrade screen registers itself in Awake, or in OnEnable when no instance stands, and gives
// the place up in OnDisable. Its Activate and Deactivate are empty, so calling them leaves it as
// it was.
class Animator;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;
class UIButtonSimple;
class UIGem;
class UIGemSocket;
class Weapon;

class UIGemCrafting : public UITransition, public engine::SceneSingleton<UIGemCrafting> {
public:
    float gemRefiningDuration = 2.0f;
    float gemRefiningShowResultDuration = 2.0f;
    engine::Ref<UIButtonSimple> combineButton, clearButton;
    std::vector<engine::Ref<UIGemSocket>> gemSockets;
    engine::Ref<UIGemSocket> createdGemSocket;
    engine::Ref<engine::Animator> machineAnimator;
    engine::Ref<TriggerStandard> gemCraftedTrigger;
    engine::Ref<engine::SceneObject> selectedGraphic, noGemsScreen;
    engine::Ref<engine::Image> gemLerpGraphic;

    static UIGemCrafting* instance() { return engine::SceneSingleton<UIGemCrafting>::instance(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate() override;
    void ShowGemSlots(bool show);
    void SelectSocket(UIGemSocket* socket);
    // Ignores its argument, so selectedSocket is the same after the call as before it.
    void DeselectSocket(UIGemSocket*) {}
    void ClickGemSlot(int index);
    void GemClickedForCrafting(UIGem* gem);
    void CombineClick();
    void ClearClick();
    void ExitClick();
    UIGemSocket* GetNextEmptySocket() const;

    bool readyForInput() const { return ready; }
    // Null while no socket is held, so test the result before use.
    UIGemSocket* currentlySelectedSocket() const { return selectedSocket.get(); }

private:
    engine::Routine Refine();
    engine::Routine ClearRoutine();
    // The gem comes by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's Ref could dangle after the first suspension.
    engine::Routine ClickedGemRoutine(engine::Ref<UIGem> gem);
    // By value for the same reason. The shared_ptr copy also keeps the sprite alive until the
    // routine ends.
    engine::Routine LerpGemFrom(engine::Vec3 from, engine::Vec3 to, float interval, EaseHelper::EaseType ease,
                                std::shared_ptr<engine::Sprite> sprite, bool fade);
    void Play(const char* state);
    UIGem* ButtonFor(const UIGemSocket* socket) const;

    engine::Ref<UIGemSocket> selectedSocket;
    engine::Ref<UIGem> selectedGem;
    engine::Vec3 selectedParking{0, 0, 0};
    bool ready = false;
};

struct SpriteLookup {
    std::string spriteName;
    std::shared_ptr<engine::Sprite> sprite;
};

class UIGemDegrade : public UITransition, public engine::SceneSingleton<UIGemDegrade> {
public:
    std::vector<SpriteLookup> characterSprites;
    engine::Ref<engine::Image> weaponImg, characterImg, playerPortrait;
    std::vector<engine::Ref<UIGemSocket>> gemSocketsOff, gemSocketesDef;
    engine::Ref<engine::Text> weaponNameLabel;
    engine::Ref<TriggerStandard> degradeTrigger, shatterTrigger;

    static UIGemDegrade* instance() { return engine::SceneSingleton<UIGemDegrade>::instance(); }
    void Awake() override {
        UITransition::Awake();
        RegisterInstance(this);
    }
    void OnEnable() override {
        // Takes the place only when it is free, so an instance that is already registered stays.
        // After OnDisable has cleared it, enabling the screen again puts it back.
        if (!engine::SceneSingleton<UIGemDegrade>::instance()) RegisterInstance(this);
    }
    void OnDisable() override { ClearInstance(this); }
    // Replaces the base version, so a call through a UITransition pointer opens nothing either.
    void Activate() override {}
    void Deactivate() override {}

    void ShowScreen(const std::vector<PlayerType>& players);
    void SetCharacterSprite(PlayerType player);
    // The weapon template's Weapon, or none when it does not exist.
    static Weapon* LoadWeapon(const std::string& name);
    // Ignores the players: no gem changes through this call.
    void SilentlyDegradeGems(const std::vector<PlayerType>&) {}
    void DecrementDurabilities() {}

private:
    engine::Routine ShowDegradeScreenFor();
};

}  // namespace game

VQZ_STRUCT(game::SpriteLookup, spriteName, sprite)
