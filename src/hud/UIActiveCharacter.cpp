// UIActiveCharacter: showing the current player, following its attack strength and its status effects.
#include "hud/UIActiveCharacter.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/FadeOutline.h"
#include "hud/HudLevel.h"
#include "hud/UITurnListPortraits.h"

namespace game {

namespace {
// Shows the player whose turn it is and animates changes of its attack strength. Activate binds a
// spawned player and subscribes to its score; Update then refreshes the values by polling, cycles
// the status icon and steps the effects. A score reset plays as a count-down in three phases, kept
// in `resetPhase`, where 0 means idle. While it is not 0 the count-down alone writes the score
// text and scale, so the other methods check it first. Unsubscribe must run before `character`
// changes.
engine::Color Blend(engine::Color a, engine::Color b, float t) {
    return {engine::Mathf::Lerp(a.r, b.r, t), engine::Mathf::Lerp(a.g, b.g, t),
            engine::Mathf::Lerp(a.b, b.b, t), engine::Mathf::Lerp(a.a, b.a, t)};
}
}  // namespace

// Two digits with a leading zero: 7 gives "07", 120 gives "99" and -3 gives "00".
std::string UIActiveCharacter::FormatAttackScore(int score) {
    score = std::clamp(score, 0, 99);
    return fmt::format("{:02d}", score);
}

void UIActiveCharacter::Awake() {
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
    if (engine::SceneObject* flag = damageMaxTrigger.get()) flag->SetActive(false);
    if (engine::Text* t = attackScoreText.get()) {
        fadeOutline = t->gameObject()->GetComponent<FadeOutline>();
        // An outline already on the text is reused, so a second one is not stacked on it.
        if (!fadeOutline) fadeOutline = t->gameObject()->AddComponent<FadeOutline>();
        // Clear until a gain or a loss of attack gives it a colour.
        fadeOutline->SetColor(engine::Color::clear());
    }
}

void UIActiveCharacter::Init(UITransition* parent) {
    UITransitionTween::Init(parent);
}

void UIActiveCharacter::OnDestroy() {
    Unsubscribe();
}

// Uses `character` to find whom to unsubscribe from, so it has to run while that still names the
// old one. 0 stands for no subscription.
void UIActiveCharacter::Unsubscribe() {
    if (CharacterStateControl* c = character.get()) c->attackScoreChanged.Remove(attackSubscription);
    attackSubscription = 0;
}

void UIActiveCharacter::SetScoreColour(engine::Color c) {
    if (engine::Text* t = attackScoreText.get()) t->SetColor(c);
}

void UIActiveCharacter::Activate(CharacterStateControl* who) {
    auto* player = dynamic_cast<PlayerStateControl*>(who);
    // For anyone else nothing is touched, so the panel keeps showing the character it had.
    if (!player || !player->isSpawned) return;
    // Comes before `character` is replaced; otherwise the old character would keep its
    // subscription to this panel.
    Unsubscribe();
    UITransitionTween::Activate();
    character = who;
    active = true;
    if (engine::SceneObject* v = visual.get()) v->SetActive(true);
    if (engine::Text* t = nameText.get()) t->SetText(UITurnListPortraits::DisplayName(who));
    UITurnListPortraits::ShowPortrait(portraitImage.get(), who, who->uiPortrait);
    attackSubscription = who->attackScoreChanged.Add(this, &UIActiveCharacter::UpdateAttackScoreWithFX);
    // Taken as the starting value, so only a later rise counts as a gain and pulses.
    shownScore = who->attackScore();
    pulseLeft = 0.0f;
    // A count-down still playing keeps its number and colour; when it ends it reads the score of
    // the character shown by then.
    if (resetPhase == 0) {
        if (engine::Text* t = attackScoreText.get()) t->SetText(FormatAttackScore(shownScore));
        SetScoreColour(attackScoreTextColorBase);
    }
    // The first effect icon replaces the previous picture only after a full cycle.
    statusTimer = kStatusCycleSeconds;
    SetValues();
}

// Polled about every 0.1 seconds while active, because only the attack score reports its changes
// through an event here.
void UIActiveCharacter::SetValues() {
    refreshIn = 0.1f;
    CharacterStateControl* who = character.get();
    if (!who) return;
    for (size_t i = 0; i < actionsImages.size(); ++i) {
        engine::Image* pip = actionsImages[i].get();
        if (!pip) continue;
        int index = static_cast<int>(i);
        // With 3 actions allowed and 1 remaining, pip 0 is lit, pips 1 and 2 are shown in the off
        // colour and further pips are hidden.
        bool allowed = index < who->numActionsAllowedPerTurn;
        if (pip->gameObject()->activeSelf() != allowed) pip->gameObject()->SetActive(allowed);
        pip->SetColor(index < who->numActionsRemainThisTurn ? actionImageColorOn : actionImageColorOff);
    }
    if (engine::Text* t = healthCurrent.get()) t->SetText(std::to_string(who->currHealth));
    if (engine::Text* t = healthTotal.get()) {
        t->SetText(std::to_string(who->currMaxHealth()));
        t->SetColor(who->currBonusMaxHealth() > 0 ? healthTotalColorCharged : healthTotalColorNormal);
    }
    if (resetPhase == 0) {
        // Brings the number up to date without a pulse; the effects belong to
        // UpdateAttackScoreWithFX.
        shownScore = who->attackScore();
        if (engine::Text* t = attackScoreText.get()) t->SetText(FormatAttackScore(shownScore));
    }
}

bool UIActiveCharacter::maxDamageShown() const {
    const engine::SceneObject* flag = damageMaxTrigger.get();
    return flag && flag->activeSelf();
}

void UIActiveCharacter::ShowMaxDamageIfNeeded() {
    CharacterStateControl* who = character.get();
    engine::SceneObject* flag = damageMaxTrigger.get();
    // A weapon with a maximum of 0 or less has no limit to announce.
    if (!who || !flag || !who->weapon || who->weapon->maxDamage <= 0) return;
    bool atMax = who->attackScore() >= who->weapon->maxDamage;
    // The time is set only when the flag turns on, so further changes at the maximum don't prolong
    // it. Update hides it after 4 seconds, and a drop below the maximum hides it at once.
    if (atMax && !flag->activeSelf()) {
        flag->SetActive(true);
        maxDamageLeft = 4.0f;
    } else if (!atMax && flag->activeSelf()) {
        flag->SetActive(false);
    }
}

// Unsubscribes before `character` is emptied, as the removal needs it. A running count-down is not
// stopped here; without a character it ends on its own target value.
void UIActiveCharacter::Deactivate() {
    Unsubscribe();
    UITransitionTween::Deactivate();
    active = false;
    if (engine::SceneObject* flag = damageMaxTrigger.get()) flag->SetActive(false);
    character.Reset();
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
}

void UIActiveCharacter::UpdateAttackScoreWithFX() {
    CharacterStateControl* who = character.get();
    // The count-down owns the number until it is over.
    if (!who || resetPhase != 0) return;
    int score = who->attackScore();
    // Only a rise pulses and lights the outline; a fall just changes the number.
    if (score > shownScore) {
        pulseLeft = pulseSeconds;
        if (FadeOutline* o = fadeOutline.get()) o->Activate(outlineColorGainedAttack, 0.2f, 0.5f);
    }
    shownScore = score;
    if (engine::Text* t = attackScoreText.get()) t->SetText(FormatAttackScore(score));
    ShowMaxDamageIfNeeded();
}

// Starts the count-down from phase 1, also when one is already playing. Nothing plays for a
// character that isn't a player or when the value stays the same.
void UIActiveCharacter::CharacterAttackReset(CharacterStateControl* who, int fromValue, int toValue,
                                             int minAttack) {
    if (!dynamic_cast<PlayerStateControl*>(who) || fromValue == toValue) return;
    engine::Text* t = attackScoreText.get();
    if (!t) return;
    engine::Transform& group = t->gameObject()->transform();
    // The resting place is recorded once, on the first reset. The phases below move the text, so
    // reading it again during one would take a displaced spot for home.
    if (!attackHomeKnown) {
        attackHome = group.localPosition();
        attackHomeKnown = true;
    }
    // Phases 1 and 2 hold the text at this world position, so it stays put even if its parent
    // moves meanwhile.
    attackWorld = group.parent() ? group.parent()->TransformPoint(attackHome) : attackHome;
    resetFrom = fromValue;
    resetTo = toValue;
    resetMin = minAttack;
    resetPhase = 1;
    resetT = 0.0f;
    // Ends a gain pulse, which would otherwise resume on the same scale after the count-down.
    pulseLeft = 0.0f;
    SetScoreColour(lostAttackScoreColor);
    if (FadeOutline* o = fadeOutline.get()) {
        o->Activate(outlineColorLostAttack, 0.0f, 0.0f);
        o->SetColor(outlineColorLostAttack);
    }
}

// Phase 1 counts down in half a second, phase 2 fades the colour over one second and phase 3
// slides home in half a second, about two seconds of scaled time in all.
void UIActiveCharacter::StepReset(float dt) {
    engine::Text* t = attackScoreText.get();
    if (!t) {
        // Without the text nothing can be played, so the phase goes back to idle and the other
        // updates are no longer held off.
        resetPhase = 0;
        return;
    }
    engine::Transform& group = t->gameObject()->transform();
    switch (resetPhase) {
        case 1: {
            resetT = std::min(1.0f, resetT + dt * 2.0f);
            // Counting from 12 to 4, halfway through shows 8 at twice the normal size; the size
            // shrinks from 3 to exactly 1 at the end.
            float value =
                engine::Mathf::Lerp(static_cast<float>(resetFrom), static_cast<float>(resetTo), resetT);
            t->SetText(FormatAttackScore(engine::Mathf::RoundToInt(value)));
            float scale = engine::Mathf::Lerp(3.0f, 1.0f, resetT);
            group.SetLocalScale({scale, scale, 1.0f});
            group.SetPosition(attackWorld);
            if (resetT >= 1.0f) {
                resetPhase = 2;
                resetT = 0.0f;
                if (FadeOutline* o = fadeOutline.get()) o->Activate(outlineColorLostAttack, 0.5f, 0.0f);
            }
            break;
        }
        case 2: {
            resetT = std::min(1.0f, resetT + dt);
            // A reset that stops above the minimum still counts as buffed: 5 with a minimum of 3
            // fades to the buffed colour, 3 to the base one.
            engine::Color target = resetTo > resetMin ? attackScoreTextColorBuffed : attackScoreTextColorBase;
            SetScoreColour(Blend(lostAttackScoreColor, target, resetT));
            group.SetPosition(attackWorld);
            if (resetT >= 1.0f) {
                resetPhase = 3;
                resetT = 0.0f;
                // Read only now, because the parent may have moved while the world position was
                // held, which changes the local one.
                slideStart = group.localPosition();
            }
            break;
        }
        case 3: {
            resetT = std::min(1.0f, resetT + dt * 2.0f);
            group.SetLocalPosition(engine::Vec3::Lerp(slideStart, attackHome, resetT));
            if (resetT >= 1.0f) {
                resetPhase = 0;
                CharacterStateControl* who = character.get();
                // Score events were ignored during the count-down, so the present score is read
                // here and may differ from `resetTo`.
                int score = who ? who->attackScore() : resetTo;
                shownScore = score;
                t->SetText(FormatAttackScore(score));
                int buffedBy = 0;
                SetScoreColour(who && who->AttackScoreBuffed(buffedBy) ? attackScoreTextColorBuffed
                                                                       : attackScoreTextColorBase);
            }
            break;
        }
        default:
            resetPhase = 0;
    }
}

// Runs on unscaled time, so the icons keep changing when game time is slowed or stopped.
void UIActiveCharacter::StepStatus(float realDt) {
    auto* player = dynamic_cast<PlayerStateControl*>(character.get());
    if (!active || !player) return;
    PersistentStateControl* effects = player->persistentStateControl.get();
    bool any = effects && effects->GetNumEffectIconsToShow() > 0;
    // With no icon left the picture goes back to its normal state at once, without waiting for the
    // cycle.
    if (!any) {
        statusIcon.clear();
        if (engine::Image* i = statusImage.get()) i->SetColor(statusOkColor);
        if (engine::Text* t = statusText.get()) t->SetText("");
        return;
    }
    statusTimer -= realDt;
    if (statusTimer > 0.0f) return;
    statusTimer = kStatusCycleSeconds;
    statusIcon = effects->GetNextEffectSpriteForUI();
    if (engine::Image* i = statusImage.get()) i->SetColor(statusEffectColor);
    if (engine::Text* t = statusText.get()) t->SetText(statusIcon);
}

void UIActiveCharacter::Update() {
    UITransitionTween::Update();
    // The rules leave a note when they reset the strength of a character; the panel plays it for the
    // character it shows or the one whose turn it is.
    HudLevel* level = HudLevel::Current();
    // Both entries may be the same character; the note is cleared on the first pass, so the second
    // skips it. If two characters each have one, the later restarts the count-down.
    for (CharacterStateControl* who : {character.get(), level ? level->CurrentCharacter() : nullptr}) {
        if (!who || !who->lastAttackReset) continue;
        // Copied before the note is cleared, since the reset destroys the values it holds.
        CharacterStateControl::AttackResetNotice notice = *who->lastAttackReset;
        who->lastAttackReset.reset();
        CharacterAttackReset(who, notice.oldScore, notice.newScore, notice.floor);
    }
    float dt = static_cast<float>(engine::Time::deltaTime());
    float realDt = static_cast<float>(engine::Time::unscaledDeltaTime());
    if (resetPhase != 0) StepReset(dt);
    StepStatus(realDt);
    // The time is lowered only while the panel is active, because the right side isn't evaluated
    // otherwise.
    if (active && (refreshIn -= dt) <= 0.0f) SetValues();
    // maxDamageShown also proves that the flag object exists, which the direct call at the end
    // relies on.
    if (maxDamageShown() && (maxDamageLeft -= dt) <= 0.0f) damageMaxTrigger->SetActive(false);
    // The pulse and the count-down set the same scale, so the pulse stands back while a phase is
    // playing.
    if (pulseLeft <= 0.0f || resetPhase != 0) return;
    pulseLeft = std::max(0.0f, pulseLeft - realDt);
    if (engine::Text* t = attackScoreText.get()) {
        // Falls from 1.3 to 1: with half the time left the scale is 1.15, and the last step, at 0,
        // sets exactly 1. The lower limit avoids dividing by zero when `pulseSeconds` is 0.
        float scale = 1.0f + 0.3f * (pulseLeft / std::max(pulseSeconds, 0.001f));
        t->gameObject()->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

VQZ_COMPONENT(UIActiveCharacter, UITransitionTween) {
    VQZ_FIELDS(r, nameText, attackScoreText, portraitImage, visual, statusImage, statusText, healthCurrent,
               healthTotal, healthTotalColorNormal, healthTotalColorCharged, actionsImages,
               actionImageColorOn, actionImageColorOff, damageMaxTrigger, pulseSeconds,
               attackScoreTextColorBase, attackScoreTextColorBuffed, lostAttackScoreColor,
               outlineColorGainedAttack, outlineColorLostAttack, statusOkColor, statusEffectColor,
               attackScoreCallout);
}

}  // namespace game
