// UIMapSelectPartyIcon: portrait, frame and backdrop of a party-screen icon, its glide and its scaling.
#include "campaign/hub/UIMapSelectPartyIcon.h"

#include "board/PlayerTypeText.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Runs one character icon: its look, its lock, its clicks and its motion. Each late frame the icon
// closes part of the gap to its layout point, while a separate routine shrinks or grows it. Init
// has to come first, because it stores the owning screen that clicks go to and the scale that
// Reset and growing return to. SetupAsPlayer then dresses the icon for a character or for an empty
// slot.
void UIMapSelectPartyIcon::LateUpdate() {
    if (const engine::SceneObject* target = lazyParent.get()) {
        engine::Transform& self = transform();
        const float t = static_cast<float>(engine::Time::deltaTime()) * lazySpeed;
        self.SetPosition(engine::Vec3::Lerp(self.position(), target->transform().position(), t));
    }
}

void UIMapSelectPartyIcon::Init(UITransitionMapSelectParty* ownerScreen, Role roleInScreen) {
    owner = ownerScreen;
    pRole = roleInScreen;
    pPlayerType = PlayerType::Undefined;
    // The scale at this moment becomes the full size, so Init must run while the icon is not
    // shrunk.
    pDefaultScale = transform().localScale();
}

void UIMapSelectPartyIcon::Reset() {
    pPlayerType = PlayerType::Undefined;
    transform().SetLocalScale(pDefaultScale);
    if (engine::Image* lock = lockImage.get()) lock->SetEnabled(false);
    pLocked = false;
}

// The grey flag matters just for the five listed characters; any other type gets the undefined
// sprite either way.
std::shared_ptr<engine::Sprite> UIMapSelectPartyIcon::Portrait(PlayerType type, bool grey) const {
    switch (type) {
        case PlayerType::Rose:
            return grey ? spriteRoseGrey : spriteRose;
        case PlayerType::Wolf:
            return grey ? spriteWolfGrey : spriteWolf;
        case PlayerType::Doc:
            return grey ? spriteDocGrey : spriteDoc;
        case PlayerType::Seven:
            return grey ? spriteSevenGrey : spriteSeven;
        case PlayerType::Servitor:
            return grey ? spriteServitorGrey : spriteServitor;
        default:
            return spriteUndefined;
    }
}

// Sets the selectable look first and then overrides it, so a reused icon keeps nothing from its
// last character. It makes the icon interactable again and leaves pLocked alone, so LockIcon has
// to be called after it.
void UIMapSelectPartyIcon::SetupAsPlayer(PlayerType type, bool grey) {
    pPlayerType = type;
    if (engine::Image* portrait = playerImage.get()) portrait->SetSprite(Portrait(type, grey));
    if (engine::Text* name = nameText.get())
        name->SetText(type == PlayerType::Undefined
                          ? std::string()
                          : engine::ToUpperLatin(PlayerTypeText::GetPlayerName(type)));
    engine::Image* backdrop = characterBackgroundImage.get();
    engine::Image* border = borderImage.get();
    if (backdrop) backdrop->SetColor(colorSelectable);
    SetInteractable(true);
    if (border) border->SetSprite(borderArrow);
    // An empty slot wins over grey: it loses the arrow and cannot be pressed. A greyed character
    // changes its backdrop but stays pressable.
    if (type == PlayerType::Undefined) {
        if (border) border->SetSprite(borderNoArrow);
        if (backdrop) backdrop->SetColor(colorUndefined);
        SetInteractable(false);
        pIsDeactivating = false;
    } else if (grey && backdrop) {
        backdrop->SetColor(colorGreyedOut);
    }
}

void UIMapSelectPartyIcon::LockIcon() {
    pLocked = true;
    if (engine::Image* lock = lockImage.get()) lock->SetEnabled(true);
    if (engine::Image* border = borderImage.get()) border->SetSprite(borderNoArrow);
    SetInteractable(false);
}

void UIMapSelectPartyIcon::ButtonClicked() {
    UIButtonSimpleAnim::ButtonClicked();
    if (UITransitionMapSelectParty* screen = owner.get()) screen->IconClicked(this);
}

void UIMapSelectPartyIcon::ScaleAndDeactivate() {
    pIsDeactivating = true;
    // Shrinking and growing write the same scale, so the running one is stopped before the other
    // starts.
    StopRoutine(scaling);
    scaling = StartRoutine(ShrinkRoutine(), "Shrink");
}

// Switches no object on: the icon and its layout point, which shrinking turned off, must be
// activated by the caller.
void UIMapSelectPartyIcon::ScaleUp() {
    pIsDeactivating = false;
    StopRoutine(scaling);
    scaling = StartRoutine(GrowRoutine(), "Grow");
}

void UIMapSelectPartyIcon::ShowNoFreeSpot() {
    if (!gameObject()->activeInHierarchy()) return;
    if (TriggerStandard* trigger = noFreeSpotTrigger.get()) trigger->Activate();
}

engine::Routine UIMapSelectPartyIcon::ShrinkRoutine() {
    // The layout point goes off before the shrinking starts, not after it.
    if (engine::SceneObject* point = lazyParent.get()) point->SetActive(false);
    // Starts from the present scale, so an icon caught halfway through growing shrinks without a
    // jump.
    const engine::Vec3 from = transform().localScale();
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        // A rate of 10 per second makes the shrink last about 0.1 seconds; the clamp lands it
        // exactly on 1, which ends the loop.
        lerp = engine::Mathf::Clamp01(lerp + static_cast<float>(engine::Time::deltaTime()) * 10.0f);
        transform().SetLocalScale(engine::Vec3::Lerp(from, engine::Vec3{0, 0, 0}, lerp));
    }
    // Cleared before the object goes off, since nothing after that call would run.
    pIsDeactivating = false;
    // Last: deactivating the object ends this routine.
    gameObject()->SetActive(false);
}

engine::Routine UIMapSelectPartyIcon::GrowRoutine() {
    float lerp = 0.0f;
    transform().SetLocalScale(engine::Vec3{0, 0, 0});
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        lerp = engine::Mathf::Clamp01(lerp + static_cast<float>(engine::Time::deltaTime()) * 10.0f);
        transform().SetLocalScale(engine::Vec3::Lerp(engine::Vec3{0, 0, 0}, pDefaultScale, lerp));
    }
}

// The role, the default scale and the player type are not listed here: Init and SetupAsPlayer set
// them at run time.
VQZ_COMPONENT(UIMapSelectPartyIcon, UIButtonSimpleAnim) {
    VQZ_FIELDS(r, playerImage, spriteUndefined, spriteRose, spriteWolf, spriteSeven, spriteDoc,
               spriteServitor, spriteRoseGrey, spriteWolfGrey, spriteSevenGrey, spriteDocGrey,
               spriteServitorGrey, characterBackgroundImage, colorSelectable, colorUndefined, colorGreyedOut,
               borderImage, borderArrow, borderNoArrow, lazyParent, lazySpeed, noFreeSpotTrigger, lockImage,
               nameText);
}

}  // namespace game
