// UIActiveCharacter: showing the current player and following its attack strength.
#include "hud/UIActiveCharacter.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UITurnListPortraits.h"

namespace game {

std::string UIActiveCharacter::FormatAttackScore(int score) {
    score = std::clamp(score, 0, 99);
    return fmt::format("{:02d}", score);
}

void UIActiveCharacter::Awake() {
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
}

void UIActiveCharacter::OnDestroy() {
    Unsubscribe();
}

void UIActiveCharacter::Unsubscribe() {
    if (CharacterStateControl* c = character.get()) c->attackScoreChanged.Remove(attackSubscription);
    attackSubscription = 0;
}

void UIActiveCharacter::Activate(CharacterStateControl* who) {
    auto* player = dynamic_cast<PlayerStateControl*>(who);
    if (!player || !player->isSpawned) return;
    Unsubscribe();
    character = who;
    active = true;
    if (engine::SceneObject* v = visual.get()) v->SetActive(true);
    if (engine::Text* t = nameText.get()) t->SetText(UITurnListPortraits::DisplayName(who));
    if (engine::Image* portrait = portraitImage.get())
        portrait->color = UITurnListPortraits::PortraitColour(who);
    attackSubscription = who->attackScoreChanged.Add(this, &UIActiveCharacter::UpdateAttackScoreWithFX);
    shownScore = who->attackScore();
    pulseLeft = 0.0f;
    if (engine::Text* t = attackScoreText.get()) t->SetText(FormatAttackScore(shownScore));
}

void UIActiveCharacter::Deactivate() {
    Unsubscribe();
    active = false;
    character.Reset();
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
}

void UIActiveCharacter::UpdateAttackScoreWithFX() {
    CharacterStateControl* who = character.get();
    if (!who) return;
    int score = who->attackScore();
    if (score > shownScore) pulseLeft = pulseSeconds;
    shownScore = score;
    if (engine::Text* t = attackScoreText.get()) t->SetText(FormatAttackScore(score));
}

void UIActiveCharacter::Update() {
    if (pulseLeft <= 0.0f) return;
    pulseLeft = std::max(0.0f, pulseLeft - static_cast<float>(engine::Time::unscaledDeltaTime()));
    if (engine::Text* t = attackScoreText.get()) {
        float scale = 1.0f + 0.3f * (pulseLeft / std::max(pulseSeconds, 0.001f));
        t->gameObject()->transform().localScale = {scale, scale, 1.0f};
    }
}

VQZ_COMPONENT(UIActiveCharacter, engine::Component) {
    VQZ_FIELDS(r, nameText, attackScoreText, portraitImage, visual, pulseSeconds);
}

}  // namespace game
