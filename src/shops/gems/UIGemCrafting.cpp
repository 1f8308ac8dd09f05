// UIGemCrafting: filling and clearing the machine's sockets, refining their gems into one, and the wear
// screen's lookups.
#include "shops/gems/UIGemCrafting.h"

#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "combat/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/Gem.h"
#include "save/CharacterDefaults.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/gems/UIGem.h"
#include "shops/weapons/UIGemSocket.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/input/FocusFrame.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;
// Runs the gem refining machine: a click in the inventory moves a gem into the selected socket,
// and combining spends the socketed gems for one new gem. Filling and clearing sockets changes
// only the counts on the inventory buttons; the save is touched in Refine alone, after which the
// inventory is refreshed from it. The ready flag is shared by the routines: it is lowered while
// one works and has to be raised on every way out, or the machine stops answering. UIGemDegrade
// holds separate lookups for pictures and weapons.
constexpr auto kEase = EaseHelper::EaseType::easeInOutCirc;

engine::Vec3 PositionOf(const engine::Component* c) {
    // A missing component counts as the origin, so a flight can still be started without one.
    return c ? c->transform().position() : engine::Vec3{0, 0, 0};
}
}  // namespace

void UIGemCrafting::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = combineButton.get()) b->clickEvents.Add(this, &UIGemCrafting::CombineClick);
    if (UIButtonSimple* b = clearButton.get()) b->clickEvents.Add(this, &UIGemCrafting::ClearClick);
    selectedSocket.Reset();
    // Remembers where the selection graphic rests, so ExitClick can put it back.
    if (engine::SceneObject* g = selectedGraphic.get()) selectedParking = g->transform().position();
}

void UIGemCrafting::OnEnable() {
    if (!engine::SceneSingleton<UIGemCrafting>::instance()) RegisterInstance(this);
}

void UIGemCrafting::Activate() {
    if (Switcher* switcher = Switcher::instance()) {
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::ServitorRefinery,
                                      Switcher::CharacterBackground::None, PlayerType::Undefined);
        // The switcher's back button leads to ExitClick, so leaving that way also hides the
        // sockets and parks the selection graphic.
        switcher->SetBackButtonAction([this] { ExitClick(); });
    }
    for (const auto& ref : gemSockets)
        if (UIGemSocket* s = ref.get()) s->Clear();
    if (UIGemSocket* s = createdGemSocket.get()) s->Clear();
    engine::Audio::PlaySound("GemCraftMachineAppear");
    ShowGemSlots(true);
    // Clicks on gems are ignored without a selected socket, so the first one is chosen at once.
    if (!gemSockets.empty()) SelectSocket(gemSockets.front().get());
    ready = true;
    const SaveControl* save = SaveControl::instance();
    // The empty notice also shows when there is no save to read.
    if (engine::SceneObject* none = noGemsScreen.get())
        none->SetActive(!save || InventoryKeys::GetAllGems(*save).empty());
    UITransition::Activate();
}

void UIGemCrafting::ShowGemSlots(bool show) {
    for (const auto& ref : gemSockets)
        if (UIGemSocket* s = ref.get()) {
            if (show)
                s->Show();
            else
                s->Hide();
        }
}

void UIGemCrafting::ExitClick() {
    ShowGemSlots(false);
    if (engine::SceneObject* g = selectedGraphic.get()) g->transform().SetPosition(selectedParking);
    // The switcher is closed only if still active, since it may have been closed already.
    if (Switcher* switcher = Switcher::instance(); switcher && switcher->isActivated())
        switcher->Deactivate();
    Deactivate();
}

void UIGemCrafting::SelectSocket(UIGemSocket* socket) {
    // The old frame is hidden only when the selection moves, so choosing the same socket again
    // does not drop its focus. A null socket clears the selection but leaves the graphic where it
    // is.
    if (UIGemSocket* old = selectedSocket.get(); old && old != socket) FocusFrame::Hide(old->gameObject());
    if (socket) FocusFrame::Show(socket->gameObject());
    selectedSocket = socket;
    if (engine::SceneObject* g = selectedGraphic.get(); g && socket)
        g->transform().SetPosition(PositionOf(socket));
}

UIGemSocket* UIGemCrafting::GetNextEmptySocket() const {
    for (const auto& ref : gemSockets)
        if (UIGemSocket* s = ref.get(); s && s->IsEmpty()) return s;
    return nullptr;
}

// Finds the button that a socket's gem came from, by colour and size. An empty or null socket
// gives null, with FindGemWithInfo's warning in the log.
UIGem* UIGemCrafting::ButtonFor(const UIGemSocket* socket) const {
    UIGemInventoryRefinery* inventory = UIGemInventoryRefinery::instance();
    return inventory ? inventory->FindGemWithInfo(socket ? socket->GetGem() : nullptr) : nullptr;
}

void UIGemCrafting::GemClickedForCrafting(UIGem* gem) {
    // The count is checked because a button whose last gem is in a socket stays visible and
    // clickable at 0.
    if (!ready || !gem || !selectedSocket || gem->quantity() <= 0) return;
    StartRoutine(ClickedGemRoutine(engine::Ref<UIGem>(gem)), "ClickedGemRoutine");
}

// Puts the clicked gem in the selected socket, first returning the gem that was there. Swapping a
// kind for itself leaves its count unchanged: a button showing 2 goes to 3, then back to 2.
engine::Routine UIGemCrafting::ClickedGemRoutine(engine::Ref<UIGem> gem) {
    ready = false;
    selectedGem = gem;
    UIGemSocket* socket = selectedSocket.get();
    if (socket && !socket->IsEmpty()) {
        // The button must be looked up before Clear, which takes away the gem it is matched by.
        if (UIGem* back = ButtonFor(socket)) back->ModifyQuantity(1);
        socket->Clear();
    }
    if (gem && socket) {
        gem->ModifyQuantity(-1);
        const GemInfo copy = gem->gemInfo;
        StartRoutine(LerpGemFrom(PositionOf(gem.get()), PositionOf(socket), 0.35f, kEase,
                                 UIGemSocket::SpriteFor(copy.gemColour, copy.gemSize), false),
                     "LerpGemFrom");
        engine::Audio::PlaySound("GemCraftInsertGem");
        // The 0.35 matches the flight time of the picture started above.
        socket->SetGem(copy, 0.35f);
    }
    // Longer than the 0.35 second flight, so no new click is taken while the shared picture is
    // under way.
    co_await engine::WaitSeconds{0.5f};
    // With every socket filled the selection stays put, and the next click replaces that socket's
    // gem.
    if (UIGemSocket* next = GetNextEmptySocket()) SelectSocket(next);
    ready = true;
}

void UIGemCrafting::ClickGemSlot(int index) {
    if (!ready || index < 0 || index >= static_cast<int>(gemSockets.size())) return;
    UIGemSocket* socket = gemSockets[static_cast<size_t>(index)].get();
    if (!socket) return;
    // Selecting comes first, so clicking an empty socket still makes it the target for the next
    // gem.
    SelectSocket(socket);
    UIGem* back = ButtonFor(socket);
    // Without a matching button there is nowhere to count the gem back, so it stays in its socket.
    if (!back) return;
    back->ModifyQuantity(1);
    StartRoutine(LerpGemFrom(PositionOf(socket), PositionOf(back), 0.2f, kEase,
                             UIGemSocket::SpriteFor(back->gemInfo.gemColour, back->gemInfo.gemSize), false),
                 "LerpGemFrom");
    socket->Clear();
    engine::Audio::PlaySound("GemCraftClearGem");
}

void UIGemCrafting::ClearClick() {
    if (ready) StartRoutine(ClearRoutine(), "ClearRoutine");
}

// Empties the sockets one after another, since all flights share one picture. Empty sockets cost
// no waiting time, and a gem without a matching button stays in place.
engine::Routine UIGemCrafting::ClearRoutine() {
    ready = false;
    for (size_t i = 0; i < gemSockets.size(); ++i) {
        UIGemSocket* socket = gemSockets[i].get();
        UIGem* back = socket && !socket->IsEmpty() ? ButtonFor(socket) : nullptr;
        if (!back) continue;
        back->ModifyQuantity(1);
        StartRoutine(
            LerpGemFrom(PositionOf(socket), PositionOf(back), 0.2f, kEase,
                        UIGemSocket::SpriteFor(back->gemInfo.gemColour, back->gemInfo.gemSize), false),
            "LerpGemFrom");
        socket->Clear();
        engine::Audio::PlaySound("GemCraftClearGem");
        co_await engine::WaitSeconds{0.2f};
        // The extra frame lets the flight finish and hide the shared picture before the next one
        // shows it.
        co_await engine::NextFrame{};
    }
    if (!gemSockets.empty()) SelectSocket(gemSockets.front().get());
    ready = true;
}

void UIGemCrafting::Play(const char* state) {
    if (engine::Animator* machine = machineAnimator.get()) machine->Play(state);
}

void UIGemCrafting::CombineClick() {
    if (ready) StartRoutine(Refine(), "Refine");
}

// Turns the socketed gems into one. The outcome is decided before anything is spent, so too few
// gems or a fizzle leave both sockets and save as they were.
engine::Routine UIGemCrafting::Refine() {
    ready = false;
    std::vector<Gem::GemType> kinds;
    // Full copies, kept because the save entries are removed by them after the wait.
    std::vector<GemInfo> used;
    for (const auto& ref : gemSockets)
        if (const GemInfo* gem = ref ? ref->GetGem() : nullptr) {
            kinds.push_back({gem->gemColour, gem->gemSize});
            used.push_back(*gem);
        }
    // Ends without sound or animation; two gems are the least that can be combined.
    if (used.size() < 2) {
        ready = true;
        co_return;
    }
    const Gem::GemType made = Gem::CraftGem(kinds);
    if (made.gemColour == GemColour::Unknown || made.gemSize == GemSize::Unknown) {
        engine::Log::Info("won't craft anything");
        Play("RefineryMachine2Fizzle");
        engine::Audio::PlaySound("GemCraftFizzle");
        ready = true;
        co_return;
    }
    Play("RefineryMachine2Activate");
    engine::Audio::PlaySound("GemCraftRefine");
    co_await engine::WaitSeconds{gemRefiningDuration};
    GemInfo crafted;
    crafted.SetGemInfo(made.gemColour, made.gemSize, GemMode::Inactive, 5, 5);
    engine::Log::Info("Will craft a {} {} gem", engine::EnumName(made.gemSize),
                      engine::EnumName(made.gemColour));
    if (SaveControl* save = SaveControl::instance()) {
        // Gems placed in sockets are still in the save until here. Three gems used out of ten
        // leave seven, and the new one makes eight.
        for (const GemInfo& gem : used) InventoryKeys::RemoveGem(*save, gem, false);
        // The made gem joins the gem inventory it is shown flying into (not its colour's shards, where the
        // inventory would never show it).
        std::vector<GemInfo> gems = InventoryKeys::GetAllGems(*save);
        // The list is read after the removals; an earlier copy would write the used gems back.
        gems.push_back(crafted);
        InventoryKeys::SetGems(*save, gems);
    }
    for (const auto& ref : gemSockets)
        if (UIGemSocket* s = ref.get()) s->Clear();
    Play("RefineryMachine2Result");
    if (TriggerStandard* fx = gemCraftedTrigger.get()) fx->Activate();
    engine::Audio::PlaySound("GemCraftGemCreated");
    if (UIGemSocket* result = createdGemSocket.get()) result->SetGem(crafted, 0.0f);
    co_await engine::WaitSeconds{gemRefiningShowResultDuration};
    if (UIGemInventoryRefinery* inventory = UIGemInventoryRefinery::instance()) {
        // Refresh has to come before the search, as the new gem's kind may not have had a button
        // until now.
        inventory->Refresh();
        if (UIGem* shown = inventory->FindGemWithInfo(&crafted))
            StartRoutine(LerpGemFrom(PositionOf(createdGemSocket.get()), PositionOf(shown), 0.2f, kEase,
                                     UIGemSocket::SpriteFor(crafted.gemColour, crafted.gemSize), false),
                         "LerpGemFrom");
    }
    if (UIGemSocket* result = createdGemSocket.get()) result->Clear();
    co_await engine::WaitSeconds{0.1f};
    if (!gemSockets.empty()) SelectSocket(gemSockets.front().get());
    // Saved once, after the removals and the new gem are both in.
    if (SaveControl* save = SaveControl::instance()) save->Save();
    ready = true;
}

// Flies the one shared picture from one point to another and hides it on arrival. The picture is
// held by a Ref and tested again after each frame, because it may disappear while the routine
// waits.
engine::Routine UIGemCrafting::LerpGemFrom(engine::Vec3 from, engine::Vec3 to, float interval,
                                           EaseHelper::EaseType ease, std::shared_ptr<engine::Sprite> sprite,
                                           bool fade) {
    engine::Audio::PlaySound("Whoosh");
    engine::Ref<engine::Image> picture = gemLerpGraphic.get();
    if (!picture) co_return;
    picture->gameObject()->SetActive(true);
    picture->SetSprite(std::move(sprite));
    {
        engine::Color c = picture->color();
        // A fading flight ends with alpha 0, so full opacity is restored before each start.
        c.a = 1.0f;
        picture->SetColor(c);
    }
    for (float elapsed = 0.0f;;) {
        // Drawing comes before the end test and the share is clamped, so the last drawn position
        // is the target even when a frame overshoots. With an interval of 0.2 and frames of 0.15
        // the shares before easing are 0, 0.75 and 1.
        const float t =
            EaseHelper::GetTweenValue(0.0f, 1.0f, std::clamp(elapsed / interval, 0.0f, 1.0f), ease, false);
        if (!picture) co_return;
        picture->transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        if (fade) {
            engine::Color c = picture->color();
            c.a = 1.0f - t;
            picture->SetColor(c);
        }
        if (elapsed >= interval) break;
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::deltaTime());
    }
    if (picture) picture->gameObject()->SetActive(false);
}

// ---- UIGemDegrade ----

void UIGemDegrade::ShowScreen(const std::vector<PlayerType>& players) {
    if (!players.empty()) StartRoutine(ShowDegradeScreenFor(), "ShowDegradeScreenFor");
}

engine::Routine UIGemDegrade::ShowDegradeScreenFor() {
    co_await engine::NextFrame{};
}

// Matches on the enum's name as text, so each spriteName must be spelled like its PlayerType
// value. The first match wins; without one the current picture stays.
void UIGemDegrade::SetCharacterSprite(PlayerType player) {
    const std::string name = engine::EnumName(player);
    for (const SpriteLookup& entry : characterSprites)
        if (entry.spriteName == name) {
            if (engine::Image* image = characterImg.get()) image->SetSprite(entry.sprite);
            return;
        }
}

// Returns the component on the loaded template itself, not on a spawned copy; null when the
// template or its Weapon is missing.
Weapon* UIGemDegrade::LoadWeapon(const std::string& name) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(CharacterDefaults::kWeaponFolder + name);
    return tpl ? tpl->GetComponent<Weapon>() : nullptr;
}

// The ready flag, selection and parking position are not listed, since Awake, Activate and the
// routines set them while running.
VQZ_COMPONENT(UIGemCrafting, UITransition) {
    VQZ_FIELDS(r, gemRefiningDuration, gemRefiningShowResultDuration, combineButton, clearButton, gemSockets,
               createdGemSocket, machineAnimator, gemCraftedTrigger, selectedGraphic, noGemsScreen,
               gemLerpGraphic);
}

VQZ_COMPONENT(UIGemDegrade, UITransition) {
    VQZ_FIELDS(r, characterSprites, weaponImg, characterImg, playerPortrait, gemSocketsOff, gemSocketesDef,
               weaponNameLabel, degradeTrigger, shatterTrigger);
}

}  // namespace game
