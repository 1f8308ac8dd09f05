// The developer build's debug components.
#include "frontend/developer/DebugComponents.h"

#ifdef VQZ_DEVELOPER_BUILD

#include <ctime>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "items/PickupControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "ui/screens/EaserManaged.h"
#include "ui/screens/UITransition.h"

namespace game {

VQZ_COMPONENT(CheatEnabler, engine::Component) {
    VQZ_FIELDS(r, dontShowInDemoMode);
}
VQZ_COMPONENT(CheatEnablerIOSOnly, engine::Component) {
    VQZ_FIELDS(r, dontShowInDemoMode, onlyShowIfArSupported);
}
VQZ_COMPONENT(CheatSetter, engine::Component) {
    VQZ_FIELDS(r, EnableCheats);
}
VQZ_COMPONENT(DebugGiveTokens, engine::Component) {
    VQZ_FIELDS(r, giveTokensKey, numberOfTokens);
}
VQZ_COMPONENT(DebugGiveCoins, engine::Component) {
    VQZ_FIELDS(r, giveTokensKey, numberOfCoins);
}
VQZ_COMPONENT(DebugGiveJusticeTokens, engine::Component) {
    VQZ_FIELDS(r, giveTokensKey, player, numberOfCoins);
}
VQZ_COMPONENT(DebugGiveShards, engine::Component) {
    VQZ_FIELDS(r, giveShardsKey);
    r.Operation("GiveShards", &DebugGiveShards::GiveShards);
}
VQZ_COMPONENT(DebugForceUniformTransform, engine::Component) {}
VQZ_COMPONENT(DebugDifficulty, engine::Component) {
    VQZ_FIELDS(r, difficulty);
}
VQZ_COMPONENT(TakeScreenShot, engine::Component) {
    VQZ_FIELDS(r, assetPath, baseScreenName, resolutionMultiplier, takeScreenShotNow);
}
VQZ_COMPONENT(DebugActivateUITransition, engine::Component) {
    VQZ_FIELDS(r, uiTransition, activateTransitionKey, deactivateTransitionKey);
}
VQZ_COMPONENT(DebugKillAllEnemies, engine::Component) {
    VQZ_FIELDS(r, killEnemiesKey);
}
VQZ_COMPONENT(DebugGiveCollectibles, engine::Component) {
    VQZ_FIELDS(r, giveCollectiblesKey);
}
VQZ_COMPONENT(DebugGiveGem, engine::Component) {
    VQZ_FIELDS(r, giveGemsKey, shardsToGive);
}
VQZ_COMPONENT(DebugShockPath, engine::Component) {
    VQZ_FIELDS(r, key);
}
VQZ_COMPONENT(DebugSpiral, engine::Component) {
    VQZ_FIELDS(r, radius, sides, coils, rotation);
}
VQZ_COMPONENT(TapeMeasure, engine::Component) {
    VQZ_FIELDS(r, distance, point1, point2);
}

void CheatEnabler::Start() {
    gameObject()->SetActive(false);
}
void CheatEnablerIOSOnly::Start() {
    gameObject()->SetActive(false);
}

void DebugGiveTokens::Update() {
    if (!engine::Input::GetKeyDown(giveTokensKey)) return;
    if (SaveControl* save = SaveControl::instance())
        for (PlayerType hero : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
            CharacterKeys::AddTokensForPlayer(*save, hero, numberOfTokens, true);
}

void DebugGiveCoins::Update() {
    if (!engine::Input::GetKeyDown(giveTokensKey)) return;
    if (SaveControl* save = SaveControl::instance()) InventoryKeys::AddMoney(*save, numberOfCoins);
}

void DebugGiveJusticeTokens::Update() {
    if (!engine::Input::GetKeyDown(giveTokensKey)) return;
    if (SaveControl* save = SaveControl::instance()) CharacterKeys::JusticeCoinPickedUp(*save, player, 10);
}

void DebugGiveShards::GiveShards() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    const std::pair<GemColour, int> shards[] = {
        {GemColour::White, 8}, {GemColour::Red, 7},    {GemColour::Yellow, 6}, {GemColour::Blue, 5},
        {GemColour::Green, 4}, {GemColour::Orange, 3}, {GemColour::Purple, 2}, {GemColour::Black, 1}};
    for (const auto& [colour, amount] : shards) InventoryKeys::AddGemShards(*save, colour, amount, false);
    save->Save();
}

void DebugForceUniformTransform::Start() {
    objects.clear();
    std::vector<engine::Transform*> stack{&transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        objects.emplace_back(t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
    }
}

void DebugForceUniformTransform::LateUpdate() {
    for (const auto& ref : objects)
        if (engine::SceneObject* o = ref.get()) o->transform().localScale = {1, 1, 1};
}

std::string TakeScreenShot::FileName(const std::string& baseName, std::time_t localTime) {
    std::tm local{};
    localtime_r(&localTime, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return baseName + stamp + ".png";
}

void TakeScreenShot::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::J) && !takeScreenShotNow) return;
    takeScreenShotNow = false;
    const std::string name = assetPath + FileName(baseScreenName, std::time(nullptr));
    engine::Log::Info("DID TAKE SCREEN SHOT: {}", name);
    // The capture is at the screen's own size; the multiplier is kept for the templates that set it.
    engine::ScreenCapture::CaptureScreenshot(name);
}

}  // namespace game

#endif
