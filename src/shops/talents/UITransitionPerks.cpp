// UITransitionPerks: showing a character's tree, selecting and buying talents, the pad and its scrolling.
#include "shops/talents/UITransitionPerks.h"

#include <algorithm>
#include <array>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "shops/talents/UIResetPerks.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/input/FocusFrame.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;
// The characters that own a tree. Another one would also need a case in GetPerkControl and
// GetScrollRectForCharacter, a root in UpdateCharacterDetails and a place in the tree list in
// Awake.
constexpr std::array<PlayerType, 4> kCharacters = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc,
                                                   PlayerType::Seven};

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// The panel's two states share one place: the one not shown is switched off, not just faded.
void SetElement(const engine::Ref<UITransitionElement>& element, bool on) {
    if (UITransitionElement* e = element.get()) {
        // The object is switched on before its element activates and off after it deactivates, so
        // neither call is made on an object that is switched off.
        if (on) {
            e->gameObject()->SetActive(true);
            e->Activate();
        } else {
            e->Deactivate();
            e->gameObject()->SetActive(false);
        }
    }
}

// Without a switcher in the scene the screen falls back to Rose, so its callers get a character
// that has a tree.
PlayerType SwitcherPlayer() {
    const Switcher* s = Switcher::instance();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

// Locked is tested before purchased, the same order as in EvaluatePurchaseButton, so the reported
// status agrees with the button's caption.
const char* PerkStatus(const Perk& perk) {
    return perk.locked ? "locked" : perk.purchased ? "purchased" : "available";
}
}  // namespace

// The character defaults are written to the save before the trees are initialised, and each tree
// is initialised before its perks are linked. m_player stays Undefined until
// UpdateCharacterDetails picks a character.
void UITransitionPerks::Awake() {
    m_player = PlayerType::Undefined;
    if (SaveControl* save = SaveControl::instance())
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
    for (PerkControl* tree : {rosePerks.get(), wolfPerks.get(), sevenPerks.get(), docPerks.get()}) {
        if (!tree) continue;
        tree->Init();
        tree->perkClickedEvents.Add(this, &UITransitionPerks::PerkClicked);
        ConnectNavigation(tree);
    }
    if (UIButtonSimpleTintSwap* b = purchaseButton.get())
        b->clickEvents.Add(this, &UITransitionPerks::UpgradeClicked);
    if (UIButtonSimpleTintSwap* b = resetButton.get())
        b->clickEvents.Add(this, &UITransitionPerks::ResetClicked);
    UITransition::Awake();
    RegisterInstance(this);
}

// A tree laid out without pad links gets them from where its nodes stand, so the pad reaches every node. The
// layout places the nodes only after the screen's first frame, so the links are made again when a key asks.
void UITransitionPerks::ConnectNavigation(PerkControl* tree) {
    std::vector<ButtonNavigationHelper*> helpers;
    // Two passes are needed: each helper chooses its neighbours from the whole list, so the list
    // must be complete before the first one is linked. A perk that already has a helper keeps it,
    // which lets this run again on every key press without adding more.
    for (Perk* perk : tree->GetPerks()) {
        ButtonNavigationHelper* helper = perk->GetComponent<ButtonNavigationHelper>();
        if (!helper) helper = perk->gameObject()->AddComponent<ButtonNavigationHelper>();
        helpers.push_back(helper);
    }
    for (ButtonNavigationHelper* helper : helpers) helper->ConnectToBestNeighbours(helpers, 10.0f, 400.0f);
}

// m_listening remembers whether the handler is attached, so opening the screen twice does not make
// one pick arrive twice. If there is no switcher the flag stays as it is, because nothing was
// added or removed.
void UITransitionPerks::Listen(bool on) {
    Switcher* switcher = Switcher::instance();
    if (!switcher || on == m_listening) return;
    if (on)
        switcher->onCharacterPicked.Add(this, &UITransitionPerks::CharacterSwitched);
    else
        switcher->onCharacterPicked.Remove(this, &UITransitionPerks::CharacterSwitched);
    m_listening = on;
}

void UITransitionPerks::Activate() {
    UITransition::Activate();
    RefereshTokensDisplayed();
    Listen(true);
    UpdateCharacterDetails(SwitcherPlayer());
    // This is the default way out. UITalentTerminal::ClickedPerks replaces it right after this
    // method returns, to lead back to the terminal.
    if (Switcher* switcher = Switcher::instance()) switcher->SetBackButtonAction([this] { Deactivate(); });
    TakeGamepadFocus();
}

// Shows Rose's tree whatever the switcher says, and hides the reset button. Activate does not
// bring that button back; TutorialComplete does.
void UITransitionPerks::ActivateForTutorial() {
    UITransition::Activate();
    if (UIButtonSimpleTintSwap* b = resetButton.get()) b->gameObject()->SetActive(false);
    RefereshTokensDisplayed();
    Listen(true);
    if (Switcher* switcher = Switcher::instance()) switcher->SetBackButtonAction([this] { Deactivate(); });
    UpdateCharacterDetails(PlayerType::Rose);
    TakeGamepadFocus();
}

void UITransitionPerks::TutorialComplete() {
    if (Switcher* switcher = Switcher::instance()) {
        // Cleared before the switcher is activated, so that this activation already finds the back
        // button's flag off.
        if (UITransitionElement* back = switcher->backButtonTransition.get()) back->skipActivate = false;
        switcher->Activate(PlayerType::Rose, true, Switcher::CharacterBackground::Solar, false);
    }
    if (UIButtonSimpleTintSwap* b = resetButton.get()) {
        b->gameObject()->SetActive(true);
        if (auto* element = b->GetComponent<UITransitionElement>()) element->Activate();
    }
}

// Takes the switcher down together with the screen. A caller that still needs the switcher has to
// activate it again afterwards, as UITalentTerminal::ReturnedFromPerks does.
void UITransitionPerks::Deactivate() {
    UITransition::Deactivate();
    if (Switcher* switcher = Switcher::instance(); switcher && switcher->isActivated())
        switcher->Deactivate();
    Listen(false);
    LoseGamepadFocus();
}

// Undefined and other types without a tree give null, as does a tree that is not set in the scene,
// so callers test the result.
PerkControl* UITransitionPerks::GetPerkControl(PlayerType type) const {
    switch (type) {
        case PlayerType::Rose:
            return rosePerks.get();
        case PlayerType::Wolf:
            return wolfPerks.get();
        case PlayerType::Doc:
            return docPerks.get();
        case PlayerType::Seven:
            return sevenPerks.get();
        default:
            return nullptr;
    }
}

engine::ScrollRect* UITransitionPerks::GetScrollRectForCharacter(PlayerType type) const {
    switch (type) {
        case PlayerType::Rose:
            return scrollRectRose.get();
        case PlayerType::Wolf:
            return scrollRectWolf.get();
        case PlayerType::Doc:
            return scrollRectDoc.get();
        case PlayerType::Seven:
            return scrollRectSeven.get();
        default:
            return nullptr;
    }
}

// m_info is a copy of the saved stats and does not follow later changes, so it is loaded again
// after a character switch or a purchase. It is cleared first: with no save, or no stats stored
// for the character, it holds default values and the player type rather than the previous
// character's numbers.
void UITransitionPerks::ReloadInfo() {
    SaveControl* save = SaveControl::instance();
    m_info = CharacterInfo{};
    m_info.playerType = m_player;
    if (!save) return;
    CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
    if (auto loaded = CharacterKeys::LoadPlayerStats(*save, m_player)) m_info = *loaded;
}

void UITransitionPerks::UpdateCharacterDetails(PlayerType type) {
    // Every tree loses its focus before one gains it, so the previous character's tree need not be
    // known.
    for (PlayerType p : kCharacters)
        if (PerkControl* tree = GetPerkControl(p)) tree->DeFocus();
    if (TriggerStandard* fx = selectedPerkFX.get()) {
        // PerkClicked hangs the effect under a tree. It is moved back under the screen here,
        // before the roots are switched, or it would go dark together with the old character's
        // root.
        fx->Deactivate();
        fx->transform().SetParent(&transform(), true);
    }
    // Must be set before ReloadInfo, which loads the stats of m_player.
    m_player = type;
    ReloadInfo();
    if (PerkControl* tree = GetPerkControl(type)) {
        tree->Focus();
        m_active = tree;
    }
    const std::pair<PlayerType, engine::SceneObject*> roots[] = {{PlayerType::Rose, rosePerkRoot.get()},
                                                                 {PlayerType::Wolf, wolfPerkRoot.get()},
                                                                 {PlayerType::Doc, docPerkRoot.get()},
                                                                 {PlayerType::Seven, sevenPerkRoot.get()}};
    // Switches on the root of the given type and switches off the others; for Undefined all of
    // them go off.
    for (const auto& [p, root] : roots)
        if (root) root->SetActive(p == type);
    SetElement(infoElementIntro, true);
    SetElement(infoElementPurchase, false);
    RefereshTokensDisplayed();
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    const SaveControl* save = SaveControl::instance();
    // With the pad in use and a character the player already knows, the tree's first perk takes
    // the focus at once. This stays last because it clicks the perk, which needs the new tree,
    // stats and panel state in place.
    if (pad && pad->gamepadInputEnabled && save && save->GetIsPlayerKnownToUser(type))
        if (PerkControl* tree = GetPerkControl(type); tree && !tree->GetPerks().empty())
            GamepadPerkTakeFocus(tree->GetPerks().front());
}

void UITransitionPerks::ShowTexts(Perk* perk) {
    std::string title, description, details;
    // The texts are worked out from m_info, so after a change in the save ReloadInfo has to run
    // before this method.
    Perk::GetPerkDescription(*perk, m_info, title, description, details);
    SetLabel(perkNameText, title);
    SetLabel(perkDescriptionText, description);
    SetLabel(perkDetailsText, details);
}

// Selecting a perk swaps the intro for the purchase panel, marks the node and fills in texts,
// price and button. It spends nothing; UpgradeClicked does the buying.
void UITransitionPerks::PerkClicked(Perk* perk) {
    if (!perk) return;
    SetElement(infoElementIntro, false);
    SetElement(infoElementPurchase, true);
    if (TriggerStandard* fx = selectedPerkFX.get()) {
        // Hung under the tree so that the marker moves along with it. The position is set after
        // the parent is changed, so it lands on the perk whatever the parent was.
        if (PerkControl* tree = perk->perkControl()) fx->transform().SetParent(&tree->transform(), true);
        fx->transform().SetPosition(perk->transform().position());
        fx->Activate();
    }
    ShowTexts(perk);
    EvaluatePurchaseButton(perk);
    // Each selection starts the count of unaffordable clicks afresh, so attempts on one perk do
    // not bring up the message early on another.
    m_clicksLeft = clicksOnPurchaseBeforeInfo;
    engine::Audio::PlaySound("Button Press Neutral");
    engine::Analytics::Send("mapTalentView", {{"player", engine::EnumName(m_info.playerType)},
                                              {"perk", engine::EnumName(perk->perkType)},
                                              {"status", PerkStatus(*perk)}});
}

// The first matching state decides: locked, purchased, affordable, too expensive. A perk that
// costs 3 with 2 tokens in hand shows 3 and the need-tokens caption on a disabled button; with 3
// tokens the button is enabled. A purchased perk shows a dash instead of a price.
void UITransitionPerks::EvaluatePurchaseButton(Perk* perk) {
    if (!perk) return;
    const int cost = perk->GetPurchaseCost(m_info);
    bool interactable = false;
    const char* caption = "Perk/Locked";
    std::string costText = std::to_string(cost);
    if (perk->locked) {
        caption = "Perk/Locked";
    } else if (perk->purchased) {
        caption = "Perk/Purchased";
        costText = "-";
    } else if (CanAffordPerk(perk)) {
        caption = "Perk/Upgrade";
        interactable = true;
    } else {
        caption = "Perk/NeedTokens";
    }
    if (UIButtonSimpleTintSwap* b = purchaseButton.get()) b->SetInteractable(interactable);
    SetLabel(purchaseCostText, costText);
    SetLabel(purchaseButtonText, engine::Localization::Get(caption));
}

// The tokens are the shown tree's character's: the switcher may have turned to someone else since (it is
// only ever the same character here, but paying from another character's purse would be a silent loss).
bool UITransitionPerks::CanAffordPerk(Perk* perk) const {
    const SaveControl* save = SaveControl::instance();
    if (!perk || !save) return false;
    // Having exactly the price is enough. The count is read from the save on each call, while the
    // price comes from the cached m_info.
    return CharacterKeys::GetTokenCount(*save, m_player) >= perk->GetPurchaseCost(m_info);
}

void UITransitionPerks::UpgradeClicked() {
    PerkControl* tree = m_active.get();
    Perk* perk = tree ? tree->currentActivePerk() : nullptr;
    if (!perk) {
        engine::Log::Info("No current active perk.");
        return;
    }
    // The button's state is not relied on here: KeySubmit and BuyPerkChain call this method
    // directly, so locked, purchased and unaffordable perks are turned away again.
    if (perk->locked || perk->purchased) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    if (!CanAffordPerk(perk)) {
        if (TriggerStandard* fx = notEnoughTalentsFX.get()) fx->Activate();
        // Each failed attempt plays the effect, but the message box waits for the last of the
        // allowed clicks. With clicksOnPurchaseBeforeInfo at 3, the count goes to 2 and 1 and
        // returns, then reaches 0, shows the box and starts again at 3.
        if (--m_clicksLeft > 0) return;
        m_clicksLeft = clicksOnPurchaseBeforeInfo;
        if (UIMapMessages* box = UIMapMessages::instance())
            box->ShowMessage(engine::Localization::Get("Perk/NotEnoughTokens"),
                             engine::Localization::Get("Perk/NotEnoughTokensMessage"), nullptr);
        return;
    }
    // The payer is the owner of the tree the perk belongs to, not the character the switcher
    // currently shows.
    const PlayerType payer = tree->playerType;
    // Taken before the purchase: the line's next level costs more.
    const int cost = perk->GetPurchaseCost(m_info);
    tree->SetCurrentPerkPurchased();
    EvaluatePurchaseButton(perk);
    ReloadInfo();
    // Spending is adding a negative amount: a price of 3 adds -3. The displayed count is refreshed
    // after this line, or it would still show the old total.
    CharacterKeys::AddTokensForPlayer(*save, payer, -cost, true);
    RefereshTokensDisplayed();
    // Runs after ReloadInfo so that the description is built from the stats as they are after the
    // purchase.
    ShowTexts(perk);
    if (TriggerStandard* fx = purchasedPerkFX.get()) {
        fx->transform().SetPosition(perk->transform().position());
        fx->Activate();
    }
    // Raised once the tokens are paid and the labels are up to date, so listeners that read the
    // save see the new balance.
    perkPurchasedEvents.Invoke();
    engine::Analytics::Send("mapTalentPurchase", {{"player", engine::EnumName(m_info.playerType)},
                                                  {"perk", engine::EnumName(perk->perkType)},
                                                  {"cost", std::to_string(cost)}});
    if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->TalentPurchased(perk);
}

void UITransitionPerks::ResetClicked() {
    // This screen and the switcher both let go of the pad before the popup opens; otherwise a key
    // meant for the popup would also buy a talent or move the focus behind it.
    LoseGamepadFocus();
    if (Switcher* switcher = Switcher::instance()) switcher->LoseGamepadFocus();
    if (UIResetPerks* reset = UIResetPerks::instance())
        reset->Activate([this] { ResetCompleted(); });
    else
        engine::Log::Warning("UITransitionPerks: no talent reset in the scene");
}

// Shows the count of the switcher's character, and 0 when there is no save. The name is also
// registered as a string at the end of the file, so a rename has to change both.
void UITransitionPerks::RefereshTokensDisplayed() {
    const SaveControl* save = SaveControl::instance();
    SetLabel(tokensText, std::to_string(save ? CharacterKeys::GetTokenCount(*save, SwitcherPlayer()) : 0));
}

// True as soon as one character can pay for the cheapest available perk in their own tree; tokens
// are not pooled. If Rose has 2 tokens and her cheapest perk costs 3, while a known Wolf has 4 and
// his costs 4, the answer is true.
bool UITransitionPerks::PlayerCanAffordToBuyAPerk() const {
    const SaveControl* save = SaveControl::instance();
    if (!save) return false;
    for (PlayerType p : kCharacters) {
        const PerkControl* tree = GetPerkControl(p);
        // Rose counts without being asked for; the others are skipped until the save says the
        // player knows them.
        if (!tree || (p != PlayerType::Rose && !save->GetIsPlayerKnownToUser(p))) continue;
        if (CharacterKeys::GetTokenCount(*save, p) >= tree->GetCostOfCheapestAvailablePerk()) return true;
    }
    return false;
}

void UITransitionPerks::GamepadPerkTakeFocus(Perk* perk) {
    if (!perk) return;
    ButtonNavigationHelper* helper = perk->GetComponent<ButtonNavigationHelper>();
    if (!helper) {
        engine::Log::Info("No NavHelper found for perk. Do you need to add some to this perk tree?");
        return;
    }
    // The old frame is hidden only when the focus really moves, so focusing the same perk again
    // leaves its frame alone.
    if (ButtonNavigationHelper* old = m_nav.get(); old && old != helper) FocusFrame::Hide(old->gameObject());
    m_nav = helper;
    FocusFrame::Show(perk->gameObject());
    if (engine::SceneObject* cursor = currentPerkIndicator.get())
        cursor->transform().SetPosition(perk->transform().position());
    // Moving the pad focus also selects the perk, so there is no separate key for selecting and
    // submit can go straight to buying.
    perk->Clicked();
    engine::ScrollRect* scroll = GetScrollRectForCharacter(SwitcherPlayer());
    engine::RectTransform* mask = visibilityCheckRect.get();
    // One scroll runs at a time: while m_scrolling is set, a newly focused perk starts no second
    // routine that would pull the same rect another way.
    if (scroll && mask && !m_scrolling && !Utilities::IsObjectInRect(*perk->gameObject(), *mask))
        StartRoutine(ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject>(perk->gameObject()),
                                              engine::Ref<engine::RectTransform>(mask),
                                              engine::Ref<engine::ScrollRect>(scroll)),
                     "ScrollTillVisibleRoutine");
}

engine::Routine UITransitionPerks::ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> object,
                                                            engine::Ref<engine::RectTransform> mask,
                                                            engine::Ref<engine::ScrollRect> scroll) {
    m_scrolling = true;
    // The direction is chosen once, before the loop: a perk below the mask's position moves the
    // scroll towards 0, one above it towards 1. It is not worked out again, so the scroll cannot
    // swing back and forth around the perk.
    const float direction =
        object && mask && object->transform().position().y < mask->transform().position().y ? -1.0f : 1.0f;
    // The frame limit ends the scroll even if the perk never comes into view, for instance when
    // the rect is already at its end.
    for (int i = 0; i < kScrollFrameLimit; ++i) {
        // The references are tested again each frame because the objects may be gone after the
        // wait. Leaving by break rather than by return matters: the flag below has to be cleared,
        // or no later scroll would start.
        if (!object || !mask || !scroll || Utilities::IsObjectInRect(*object, *mask)) break;
        // The step is scaled by frame time, so the speed does not depend on the frame rate. From
        // 0.50 with a speed of 2 and a frame of 0.016 seconds it goes to 0.532 upwards or 0.468
        // downwards; from 0.99 upwards, the sum of 1.022 is cut to 1.
        scroll->SetVerticalNormalizedPosition(
            std::clamp(scroll->verticalNormalizedPosition() +
                           direction * gamepadScrollSpeed * static_cast<float>(engine::Time::deltaTime()),
                       0.0f, 1.0f));
        co_await engine::EndOfFrame{};
    }
    m_scrolling = false;
}

void UITransitionPerks::BuyPerkChain() {
    PerkControl* tree = m_active.get();
    Perk* from = tree ? tree->currentActivePerk() : nullptr;
    if (!from) return;
    // Each path is taken by value because it is reversed in place. A path A, B, C is bought as C,
    // B, A.
    for (std::vector<Perk*> path : tree->BuildPerkPathToTopFromPerk(from)) {
        std::reverse(path.begin(), path.end());
        for (Perk* perk : path) {
            // UpgradeClicked buys the tree's current perk, so each perk is made current first.
            // Perks on the path that are already purchased are passed over there, which also
            // covers a perk shared by several paths.
            tree->PerkClicked(perk);
            UpgradeClicked();
        }
    }
}

bool UITransitionPerks::SwitcherKnown() const {
    const Switcher* s = Switcher::instance();
    return s && s->characterIsKnown;
}

// The pad keys for buying, resetting and moving do nothing while the switcher shows a character
// the player does not know yet, or when there is no switcher.
void UITransitionPerks::KeySubmit() {
    if (SwitcherKnown()) UpgradeClicked();
}

void UITransitionPerks::KeyY() {
    if (SwitcherKnown()) ResetClicked();
}

void UITransitionPerks::StepFocus(int direction) {
    ButtonNavigationHelper* nav = m_nav.get();
    if (!SwitcherKnown() || !nav) return;
    if (PerkControl* tree = GetPerkControl(SwitcherPlayer())) ConnectNavigation(tree);
    // The index is the direction passed by the key handlers: 0 up, 1 down, 2 left, 3 right. There
    // is no range check, so the order here and in those handlers must stay the same.
    const Position positions[] = {Position::TOP_CENTRE, Position::BOTTOM_CENTRE, Position::CENTRE_LEFT,
                                  Position::CENTRE_RIGHT};
    engine::SceneObject* next = nav->GetButton(positions[direction]);
    // With no neighbour on that side, or one that is not a perk, the focus stays where it is.
    if (Perk* perk = next ? next->GetComponent<Perk>() : nullptr) GamepadPerkTakeFocus(perk);
}

void UITransitionPerks::KeyUp() {
    StepFocus(0);
}
void UITransitionPerks::KeyDown() {
    StepFocus(1);
}
void UITransitionPerks::KeyLeft() {
    StepFocus(2);
}
void UITransitionPerks::KeyRight() {
    StepFocus(3);
}

void UITransitionPerks::TakeGamepadFocus() {
    // Dropping the handlers first keeps each one attached once, however often the focus is taken;
    // a doubled submit handler would try to buy twice on one press.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->cancelEvent.Add(this, &UITransitionPerks::KeyCancel);
    pad->submitEvent.Add(this, &UITransitionPerks::KeySubmit);
    pad->upEvent.Add(this, &UITransitionPerks::KeyUp);
    pad->downEvent.Add(this, &UITransitionPerks::KeyDown);
    pad->leftEvent.Add(this, &UITransitionPerks::KeyLeft);
    pad->rightEvent.Add(this, &UITransitionPerks::KeyRight);
    pad->yEvent.Add(this, &UITransitionPerks::KeyY);
    if (engine::SceneObject* cursor = currentPerkIndicator.get()) cursor->SetActive(pad->gamepadInputEnabled);
}

// Mirrors the list in TakeGamepadFocus: a handler added there and not removed here would keep
// reacting after the screen closes. Calling it without having the focus is expected, since
// TakeGamepadFocus does so itself.
void UITransitionPerks::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->cancelEvent.Remove(this, &UITransitionPerks::KeyCancel);
    pad->submitEvent.Remove(this, &UITransitionPerks::KeySubmit);
    pad->upEvent.Remove(this, &UITransitionPerks::KeyUp);
    pad->downEvent.Remove(this, &UITransitionPerks::KeyDown);
    pad->leftEvent.Remove(this, &UITransitionPerks::KeyLeft);
    pad->rightEvent.Remove(this, &UITransitionPerks::KeyRight);
    pad->yEvent.Remove(this, &UITransitionPerks::KeyY);
    if (engine::SceneObject* cursor = currentPerkIndicator.get(); cursor && pad->gamepadInputEnabled)
        cursor->SetActive(false);
}

namespace {
// The map hub's talent button opens this screen and marks itself while a known character can buy.
[[maybe_unused]] const bool registered =
    (MapShopScreens::Register(ShopType::Talents,
                              [] { return static_cast<UITransition*>(UITransitionPerks::instance()); }),
     MapShopScreens::RegisterCanAfford(ShopType::Talents,
                                       [] {
                                           // The screen is looked up on each call, not when the
                                           // functions are registered: registration runs during
                                           // static initialisation, before any scene exists. With
                                           // no screen present the answer is false.
                                           const UITransitionPerks* screen = UITransitionPerks::instance();
                                           return screen && screen->PlayerCanAffordToBuyAPerk();
                                       }),
     true);
}  // namespace

VQZ_COMPONENT(UITransitionPerks, UITransition) {
    // Scene references and the scroll speed are listed; running state such as m_player, m_info and
    // m_active is not, because Awake and UpdateCharacterDetails set it.
    VQZ_FIELDS(r, rosePerks, wolfPerks, docPerks, sevenPerks, rosePerkRoot, wolfPerkRoot, docPerkRoot,
               sevenPerkRoot, scrollRectRose, scrollRectWolf, scrollRectDoc, scrollRectSeven, selectedPerkFX,
               purchasedPerkFX, notEnoughTalentsFX, perkNameText, perkDescriptionText, perkDetailsText,
               infoElementIntro, infoElementPurchase, purchaseButton, resetButton, purchaseCostText,
               purchaseButtonText, tokensText, leftArrowTip, rightArrowTip, currentPerkIndicator,
               visibilityCheckRect, gamepadScrollSpeed);
    // The developer's token grant refreshes the count by this name.
    r.Operation("RefereshTokensDisplayed", &UITransitionPerks::RefereshTokensDisplayed);
}

}  // namespace game
