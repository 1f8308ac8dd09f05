// CharacterShadow: fades a character's flat shadow in and out by its tint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

namespace game {

// FadeOn and FadeOff set the colours and the end state; FadeMaterial carries them out over several
// frames.
class CharacterShadow : public engine::Component {
public:
    static constexpr float fadeSpeed = 1.0f;

    engine::Ref<engine::Renderer> shadowRenderer;
    // colorBase is the full tint; the other two bound the current fade.
    engine::Color colorBase, colorStart, colorEnd;
    float fadeTimer = 1.0f;
    // Lets a new fade reuse the running routine.
    bool routineActive = false;
    bool renderOffOnComplete = false;

    void Awake() override;
    void FadeOn();
    void FadeOff();
    engine::Routine FadeMaterial();
    engine::Color CurrentTint() const;

private:
    void SetTint(engine::Color c);
    void StartFade();
};

}  // namespace game
