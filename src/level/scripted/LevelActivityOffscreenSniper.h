// LevelActivityOffscreenSniper: an unseen sniper marks one hero at random, follows it with a marker and
// shoots it once its turn is over, unless the hero got away by moving with its last action, died or left
// the board. A short conversation comes before each shot and once after the first escape.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace engine {
class Animator;
}

namespace game {

class Projectile;
class TriggerStandard;

class LevelActivityOffscreenSniper : public LevelActivity {
public:
    static constexpr const char* kNoConversation =
        "Conversation Level Activity does not have a conversation file.";

    engine::Ref<engine::SceneObject> sniperFX;
    engine::Ref<engine::SceneObject> shotOrigin;
    engine::Ref<Projectile> projectileRef;
    int sniperDamage = 10;
    std::string convoBeforeFireRose, convoBeforeFireWolf, convoBeforeFireServitor;
    std::vector<std::string> convosbeforeFireGeneric;
    engine::Ref<engine::Animator> sniperAnimator;
    engine::Ref<TriggerStandard> flashTrigger;
    bool isActive = false;
    engine::Ref<PlayerStateControl> currentTarget;
    engine::Ref<Projectile> projectile;
    std::vector<PlayerType> firedAtPlayers;
    bool hasShownEvadedConvo = false;
    bool showEvadedConvo = false;
    std::vector<std::string> evadedConvos;
    engine::Vec3 currentSniperVelocity = engine::Vec3::zero();
    float dampSpeed = 0.25f;
    engine::Color flashFXColor{1.0f, 0.6f, 0.6f, 1.0f};

    void Start() override;
    void Init() override;
    void OnDestroy() override;
    void Update() override;
    // Called by story sequences: the sniper is gone for the rest of the level.
    void Deactivate();
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
    void FindNextSniperTarget();
    engine::Routine DoSniperAttack();
    void PlayerStartedMoving(CharacterStateControl* character);
    void Evaded(bool doEffects);
    engine::Routine ShowEvadedConversation();
    // The conversation before a shot at this kind; marks the kind as shot at.
    std::string ConversationBeforeShot(PlayerType playerType);

private:
    void PlayState(const char* state);
    std::vector<engine::Ref<CharacterStateControl>> subscribed;
};

}  // namespace game
