// The developer build's debug components.
#include "frontend/developer/DebugComponents.h"

#ifdef VQZ_DEVELOPER_BUILD

#include <algorithm>
#include <ctime>
#include <optional>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "dialogue/DialogueLine.h"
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
#include "hud/UITransitionGame.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "ui/screens/EaserManaged.h"
#include "ui/screens/UITransition.h"

namespace game {

// The first part registers the components' fields and operations by name, so that content can set
// and call them; the second holds their behaviour. Many of them poll a key in Update and, on a
// press, write to the save or act on the powers, pickups or enemies of the running level.
// Singletons and the world are fetched at the moment of use and checked for null, so a key pressed
// where they do not exist does nothing. TestConversationsBulk differs: a routine started in Awake
// leads it through a list of dialogues.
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
// GetNextPowers is an operation too, so it can be triggered without the key. pressedBefore is not
// listed, being run-time state.
VQZ_COMPONENT(TestPowerHelper, engine::Component) {
    VQZ_FIELDS(r, playerType, playerStateControl, keypress, currentPowerIndex);
    r.Operation("GetNextPowers", &TestPowerHelper::GetNextPowers);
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

// Switches off the whole object, and with it the other components on it, as soon as it starts.
void CheatEnabler::Start() {
    gameObject()->SetActive(false);
}
void CheatEnablerIOSOnly::Start() {
    gameObject()->SetActive(false);
}

void DebugGiveTokens::Update() {
    if (engine::Input::GetKeyDown(giveTokensKey)) GiveTokens();
}

// Each of the four heroes gets the full number: 5 means 20 tokens in all. The screens that show
// them are then refreshed.
void DebugGiveTokens::GiveTokens() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (PlayerType hero : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        CharacterKeys::AddTokensForPlayer(*save, hero, numberOfTokens, true);
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    // The components that offer the refresh operation are gathered first and called after the
    // walk, so a refresh that adds or removes objects does not disturb the visit.
    std::vector<engine::Component*> shown;
    world->Visit([&shown](engine::SceneObject& object) {
        for (engine::Component* c : object.GetComponents<engine::Component>())
            if (c->Type() && c->Type()->FindOperation(kRefreshOperation)) shown.push_back(c);
        return true;
    });
    for (engine::Component* c : shown) engine::CallOperation(*c, kRefreshOperation);
}

void TestPowerHelper::Update() {
    // A type set in the content is kept; otherwise it is taken from the player, with a new try
    // each frame until one is there.
    if (playerType == PlayerType::Undefined)
        if (PlayerStateControl* player = playerStateControl.get()) playerType = player->playerType;
    if (engine::Input::GetKeyUp(keypress)) GetNextPowers();
}

// Deals the hero's powers out in pages of four, one page per call, and equips the page in slots 0
// to 3. With 6 powers and a start index of 0, the first call equips 0 to 3; the second puts 4 and
// 5 into slots 0 and 1, while slots 2 and 3 keep what they had and log the end. The index does not
// wrap round.
void TestPowerHelper::GetNextPowers() {
    // The first call must show the page at the configured index, so the step of four begins with
    // the second.
    if (pressedBefore) currentPowerIndex += 4;
    pressedBefore = true;
    SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance();
    SaveControl* save = SaveControl::instance();
    // Without a catalogue the list is empty and no slot is changed.
    const std::vector<std::string> names =
        catalogue ? catalogue->GetPowerResourcePaths(playerType, false) : std::vector<std::string>{};
    for (int slot = 0; slot < 4; ++slot) {
        // Negative values are raised to 0 before the cast; -1 would otherwise become a huge
        // unsigned index.
        const std::size_t index = static_cast<std::size_t>(std::max(0, currentPowerIndex + slot));
        if (index < names.size()) {
            if (save) CharacterKeys::SetPlayerSpecialPower(*save, playerType, slot, names[index], true);
        } else {
            engine::Log::Info("At end of powers");
        }
    }
    // The slots are already stored by now: without a player or its power holder the choice stays
    // in the save and nothing in the level is rebuilt.
    PlayerStateControl* player = playerStateControl.get();
    SpecialPowerControl* holder = player ? player->specialPowerControl.get() : nullptr;
    if (!holder) return;
    holder->InstantiatePowers(player);
    holder->Init(player);
    // The HUD is set up again only after the powers have been replaced.
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->ActivatePlayerCharacterUI(player);
    // Reaches every power in the scene, not just this hero's.
    if (engine::World* world = engine::World::CurrentOrNull())
        for (SpecialPower* power : world->FindObjectsOfType<SpecialPower>()) power->SetReadyInstantly();
}

void DebugGiveCoins::Update() {
    if (!engine::Input::GetKeyDown(giveTokensKey)) return;
    if (SaveControl* save = SaveControl::instance()) InventoryKeys::AddMoney(*save, numberOfCoins);
}

void DebugGiveJusticeTokens::Update() {
    if (!engine::Input::GetKeyDown(giveTokensKey)) return;
    if (SaveControl* save = SaveControl::instance()) CharacterKeys::JusticeCoinPickedUp(*save, player, 10);
}

// Gives 36 shards in all, from 8 white down to 1 black, so each colour can be told by its count.
void DebugGiveShards::GiveShards() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    const std::pair<GemColour, int> shards[] = {
        {GemColour::White, 8}, {GemColour::Red, 7},    {GemColour::Yellow, 6}, {GemColour::Blue, 5},
        {GemColour::Green, 4}, {GemColour::Orange, 3}, {GemColour::Purple, 2}, {GemColour::Black, 1}};
    for (const auto& [colour, amount] : shards) InventoryKeys::AddGemShards(*save, colour, amount, false);
    // One save after the loop covers all eight additions.
    save->Save();
}

// Collects this object and everything below it, using a stack instead of recursion. The list is
// made once, so children added later keep their own scale.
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

// Runs every frame, so a scale set elsewhere lasts no longer than until the next LateUpdate.
// Objects destroyed since Start come back null and are skipped.
void DebugForceUniformTransform::LateUpdate() {
    for (const auto& ref : objects)
        if (engine::SceneObject* o = ref.get()) o->transform().SetLocalScale({1, 1, 1});
}

// The stamp is 19 characters long for a four-digit year, which leaves room in the buffer for the
// terminator. It is exact to the second, so two shots within one second get the same name.
std::string TakeScreenShot::FileName(const std::string& baseName, std::time_t localTime) {
    // localtime_r fills this local struct instead of the buffer that localtime shares between
    // callers.
    std::tm local{};
    localtime_r(&localTime, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return baseName + stamp + ".png";
}

void TakeScreenShot::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::J) && !takeScreenShotNow) return;
    // The flag is a one-shot request; left set, it would take a screenshot every frame.
    takeScreenShotNow = false;
    // The path is put in front as it is, so it must bring its own trailing separator.
    const std::string name = assetPath + FileName(baseScreenName, std::time(nullptr));
    engine::Log::Info("DID TAKE SCREEN SHOT: {}", name);
    // The capture is at the screen's own size; the multiplier is kept for the templates that set it.
    engine::ScreenCapture::CaptureScreenshot(name);
}

VQZ_COMPONENT(DebugSpawnPickups, engine::Component) {
    VQZ_FIELDS(r, spawnPickupsKey, type, amount, range);
}
VQZ_COMPONENT(DebugSpawnGems, engine::Component) {
    VQZ_FIELDS(r, spawnGemsKey, gemSize, gemColor, amount, range);
}
VQZ_COMPONENT(DebugPowerCore, engine::Component) {
    VQZ_FIELDS(r, debugKey);
}
VQZ_COMPONENT(DebugGraphicFocus, engine::Component) {}
VQZ_COMPONENT(TestTween, engine::Component) {}
VQZ_COMPONENT(TestConversationsBulk, engine::Component) {
    VQZ_FIELDS(r, textAssets, resourcePathToAssets, convoIndex, autoTest, characterNames,
               forceUseOldStyleSprites);
}
VQZ_COMPONENT(TestConversation, engine::Component) {
    VQZ_FIELDS(r, convoName, characterNames);
}
VQZ_COMPONENT(DebugShowNotification, engine::Component) {}
VQZ_COMPONENT(DebugPersistentEffect, engine::Component) {}
VQZ_COMPONENT(DebugPurgePlayerStats, engine::Component) {}
VQZ_COMPONENT(DebugSetSpecialAbilityLevel, engine::Component) {}
VQZ_COMPONENT(DebugSetupChapterCharacters, engine::Component) {}
VQZ_COMPONENT(DebugSwitchToARCube, engine::Component) {}
VQZ_COMPONENT(DebugUISpecialInfo, engine::Component) {}
VQZ_COMPONENT(DebugVortexEffect, engine::Component) {}
VQZ_COMPONENT(DebugFieldElementEffect, engine::Component) {}

namespace {
// A player without a tile is left out, two players on one tile list it twice, and with no world
// the list is empty.
std::vector<FieldElement*> PlayerTiles() {
    std::vector<FieldElement*> tiles;
    if (engine::World* world = engine::World::CurrentOrNull())
        for (PlayerStateControl* player : world->FindObjectsOfType<PlayerStateControl>())
            if (FieldElement* tile = player->characterFieldElement.get()) tiles.push_back(tile);
    return tiles;
}
}  // namespace

// The amount counts per player tile: with four players and an amount of 3, the control is asked
// four times for 3.
void DebugSpawnPickups::Update() {
    if (!engine::Input::GetKeyDown(spawnPickupsKey)) return;
    if (PickupControl* pickups = PickupControl::instance())
        for (FieldElement* tile : PlayerTiles())
            pickups->SpawnPickupsAroundPosition(type, tile, amount, range, 0.0f, true, false, nullptr);
}

// The evil gems are collected before the new ones are spawned, so those of this press are left
// lying. Without a player none are collected.
void DebugSpawnGems::Update() {
    if (!engine::Input::GetKeyDown(spawnGemsKey)) return;
    // The evil gems lying about go to the first player first.
    if (engine::World* world = engine::World::CurrentOrNull())
        if (PlayerStateControl* player = world->FindObjectOfType<PlayerStateControl>())
            for (Pickup* pickup : world->FindObjectsOfType<Pickup>())
                if (pickup->pickupType == PickupType::EvilGem) pickup->PickedUp(player);
    if (PickupControl* pickups = PickupControl::instance())
        for (FieldElement* tile : PlayerTiles())
            pickups->SpawnGemsAroundPosition(gemSize, gemColor, tile, amount, range, 0.0f);
}

// Every power core in the scene takes 100 damage. The routine is started on the core itself, so it
// runs as the core's own and not as this component's.
void DebugPowerCore::Update() {
    if (!engine::Input::GetKeyDown(debugKey)) return;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    std::vector<PowerCoreWeakSpotStateControl*> cores =
        world->FindObjectsOfType<PowerCoreWeakSpotStateControl>();
    for (auto it = cores.rbegin(); it != cores.rend(); ++it)
        (*it)->StartRoutine(
            (*it)->ReceiveDamage(this, engine::Vec3{}, 100, "", true, true, true, true, {}, false),
            "ReceiveDamage");
}

// Tests the button's held state, not the press, so the names of all UI objects under the pointer
// are logged again each frame while it is down.
void DebugGraphicFocus::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    const engine::Vec3 mouse = engine::Input::mousePosition();
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll({mouse.x, mouse.y}))
        if (engine::SceneObject* o = hit.gameObject.get()) engine::Log::Info("{}", o->name);
}

void TestTween::Awake() {
    // Looked up once; on an object without an easer Update does nothing.
    easer = gameObject()->GetComponent<EaserManaged>();
}

// The keys are tested independently, so several pressed in one frame each start their own easing.
// The move is relative to the present position: pressed again halfway, at 0.5, it aims for 1.5.
// The rotation has a fixed target.
void TestTween::Update() {
    EaserManaged* e = easer.get();
    if (!e) return;
    constexpr auto ease = EaseHelper::EaseType::easeOutCirc;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space))
        e->EasePosition(transform().localPosition() + engine::Vec3{0, 0, 1}, 1.0f, ease, true);
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) e->EaseRotation({90, 0, 0}, 1.0f, ease, true);
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
        // One draw serves all three axes, so the object keeps its proportions.
        const float size = engine::Random::Range(0.0f, 1.0f);
        e->EaseScale({size, size, size}, 1.0f, ease);
    }
}

// A plain, case-sensitive substring search: "Rose" is also found in "Rosemary". With no names
// given every text passes.
bool TestConversationsBulk::MentionsAll(const std::string& text, const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return text.find(name) != std::string::npos; });
}

// Sorts by character, so "Talk10" comes before "Talk2". convoIndex is a position in this list, so
// after a sort it may stand for another conversation.
void TestConversationsBulk::SortConvos() {
    std::sort(textAssets.begin(), textAssets.end());
}

void TestConversationsBulk::Awake() {
    StartRoutine(TestConversations(), "TestConversations");
}

// Waits for the T key, then goes through the list from convoIndex, passing over conversations that
// do not mention all the wanted names and playing the others one at a time. It ends when the index
// leaves the list or no dialogue controller exists.
engine::Routine TestConversationsBulk::TestConversations() {
    // Named awaiters: the compiler destroys a braced temporary with captures inside co_await twice.
    engine::WaitUntil keyT{[] { return engine::Input::GetKeyUp(engine::KeyCode::T); }};
    co_await keyT;
    // The dialogue's callback may come after this component is destroyed, so it goes through a Ref
    // rather than through this.
    engine::Ref<TestConversationsBulk> self(this);
    for (;;) {
        if (convoIndex < 0 || convoIndex >= static_cast<int>(textAssets.size())) co_return;
        const std::string name = textAssets[static_cast<std::size_t>(convoIndex)];
        std::optional<std::string> text = DialogueFiles::LoadConversationText("Dialogues/Comic/Ch1/" + name);
        // A conversation whose text cannot be loaded is skipped just like one that lacks a name.
        if (!text || !MentionsAll(*text, characterNames)) {
            ++convoIndex;
            engine::Log::Info("Skipping");
            // One skip per frame, so a long run of unsuitable conversations does not stall a
            // single frame.
            co_await engine::NextFrame{};
            continue;
        }
        engine::Log::Info("LOADING CONVERSATION: {}", name);
        DialogueController2* dialogue = DialogueController2::instance();
        if (!dialogue) co_return;
        // Must be cleared before the load: if the callback came at once, clearing it afterwards
        // would lose the signal and the wait below would not end.
        done = false;
        dialogue->LoadDialogue(resourcePathToAssets + name, [self] {
            if (TestConversationsBulk* bulk = self.get()) bulk->done = true;
        });
        engine::WaitUntil talked{[self] { return !self.get() || self->done; }};
        co_await talked;
        ++convoIndex;
        done = false;
        // The index is already raised, so after conversation 0 the log shows 1, the next to be
        // tried.
        engine::Log::Info("CONVERSATION COMPLETED. INDEX: {}! Press T to play next convo", convoIndex);
        // With autoTest on, the next conversation follows without a key press.
        if (!autoTest) {
            engine::WaitUntil nextKeyT{[] { return engine::Input::GetKeyUp(engine::KeyCode::T); }};
            co_await nextKeyT;
        }
    }
}

}  // namespace game

#endif
