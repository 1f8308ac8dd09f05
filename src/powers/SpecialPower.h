// SpecialPower: the base of every special power. It charges from its owner's tiles and justice coins, says
// whether it can be used and why not, takes its cost when a power commits, builds the texts the power
// screens show, and declares the hooks the owner's turn calls (routine hooks on armed powers only), each
// with a neutral default so that a power overrides only the moments it acts in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class Collectible;
class FieldElement;
class Projectile;
class SpecialPowerControl;

namespace special_power_detail {
// NoTarget comes from the targeted powers and MaxHealth from the healing ones; the base gives the rest.
VQZ_ENUM(ReadyStatus, Ready = 0, UnknownNotReady = 1, NeedHand = 2, NeedEye = 3, NeedHeart = 4, NeedMind = 5,
         NeedJustice = 6, NeedAction = 7, BlockedByEffect = 8, Revoked = 9, NoTarget = 10, AlreadyActive = 11,
         MaxHealth = 12)
// How the scene tint treats the scenery while a power asks for a choice: lightmapped geometry (the board
// and the level's scenery) is tinted with the listed objects, or only the listed objects are.
VQZ_ENUM(TintRenderBehaviour, LightmappedGeo = 0, ListedObjectsOnly = 1)
}  // namespace special_power_detail

class SpecialPower : public engine::Component {
public:
    using SpecialType = game::SpecialType;
    using ReadyStatus = special_power_detail::ReadyStatus;
    using TintRenderBehaviour = special_power_detail::TintRenderBehaviour;
    // One overwatch reaction: a routine carried out on the moving character.
    using OverwatchAction = std::function<engine::Routine(CharacterStateControl* movingCharacter)>;

    // Why a power is or is not ready. For a missing charge: charge and cost; for missing actions: the
    // owner's actions left and the action cost; otherwise both 0.
    struct ReadyStatusInfo {
        ReadyStatus status = ReadyStatus::UnknownNotReady;
        int haveResource = 0;
        int costResource = 0;
        bool operator==(const ReadyStatusInfo&) const = default;
    };

    static constexpr const char* kJusticeChargedConversation = "Comic/Ch1/0.00.D";
    static constexpr float kJusticeChargedConversationDelay = 1.0f;

    // ---- Template ----
    SpecialType powerType = SpecialType::Health;
    int sortingGroup = 0;
    int costLevel = 0;
    int actionPointCost = 0;
    int powerCost = 5;  // charge needed to be ready
    int goldCost = 500;
    std::string uiIcon;         // sprite resource of the power button and screen
    std::string uiIconRevoked;  // shown while a level script has revoked the power
    std::string sfxActivate;
    float sfxDelay = 0.0f;
    std::string sfxAttackInit;
    float sfxAttackInitDelay = 0.0f;
    // Read by the caster's avatar when the power is used: the standard effect and the power animation.
    bool playStandardActivateFX = true;
    bool playAnimationOnActivate = true;
    AttackEffectiveness effectivenessOrganic = AttackEffectiveness::Normal;
    AttackEffectiveness effectivenessCyber = AttackEffectiveness::Normal;
    AttackEffectiveness effectivenessMutant = AttackEffectiveness::Normal;

    // ---- Run time ----
    // Revoked by a level script; the power keeps charging and its button shows the revoked icon.
    bool disabledByLevelActivity = false;
    // The template's name, set when the holder creates the power.
    std::string powerID;

    // ---- Set-up, charge, readiness and payment ----
    // Takes the owner, listens to its tiles, coins and model, and sets the starting charge. Overrides call
    // the base. Calling it again replaces the earlier subscriptions instead of adding to them.
    virtual void Init(CharacterStateControl* owner);
    // The player's activate button: asks the owner to take the power when it is ready and not revoked.
    virtual void SpecialActivated();
    virtual bool IsActive();
    virtual bool IsReady();
    virtual void GetReadyStatus(ReadyStatusInfo& info);
    // 0 when uncharged, else charge / cost (the fill of the power button).
    float percentReadyToActivate() const;
    int powerCollected() const { return m_powerCollected; }
    // Every power calls it itself at the moment it commits: all charge goes, the action cost is spent.
    void PayCost();
    void SetReadyInstantly();
    void Drain();
    // A power swap's cost: one charge from a power that is partly charged.
    void SubtractHotswapCostFromPower();
    void Revoke(bool revoked) { disabledByLevelActivity = revoked; }
    void SetPowerID(const std::string& id) { powerID = id; }
    const std::string& GetPowerID() const { return powerID; }
    CharacterStateControl* GetCharacterStateControl() const { return characterStateController.get(); }

    // ---- Texts (none of them needs an owner, so the shops can show a bare template) ----
    virtual std::string GetPowerName();
    virtual std::string GetPowerTypeText();
    virtual std::string GetDescription();
    virtual std::string GetDamageString();
    // With an owner, the numbers the owner would deal; the plain damage text by default.
    virtual std::string GetDetailedDamageString();
    virtual std::string GetRangeString();
    virtual std::string GetDurationString();
    virtual AttackEffectiveness GetEffectivenessOrganic();
    virtual AttackEffectiveness GetEffectivenessCyber();
    virtual AttackEffectiveness GetEffectivenessMutant();
    virtual SpecialType GetPowerType();
    // "<color=#HEX>cost School</color>", then the action cost.
    std::string CreateTileCostText();
    static std::string FormatTileCostText(SpecialType type, int powerCost, int actionPointCost);
    static std::string GetPowerTypeText(SpecialType type);
    static std::string FormatRangeString(int range);
    static std::string FormatDamageString(int damage);
    static std::string FormatDurationString(int turns);
    static std::string FormatRoundDurationString(int rounds);
    static std::string FormatDamageAndSplashString(int damage, int splash);
    static bool CompareCollectibleTypeToSpecialType(SpecialType specialType, CollectibleType collectibleType);

    // ---- Hooks of the owner's turn (SpecialPowerHooks.cpp). Routine hooks reach armed powers only and
    // are awaited one power after another; see CharacterStateControl for the order. ----
    virtual bool ShouldShowPowerDisplay();
    // The activation, awaited by the player's evaluate phase.
    virtual engine::Routine CharacterPowerActivated();
    virtual engine::Routine CharacterTurnBegins();
    virtual engine::Routine CharacterPointsCollected(CollectibleType type, int number);
    virtual engine::Routine CharacterMovementInit();
    virtual engine::Routine CharacterMovement();
    virtual engine::Routine CharacterMovementCompleted();
    // Plays sfxAttackInit after its delay when set.
    virtual engine::Routine CharacterAttackInit(CharacterStateControl* target);
    // Every power of a player hears of the player's kills, armed or not; started, not awaited.
    virtual engine::Routine CharacterKilled(CharacterStateControl* killed);
    virtual void OwnerKilled() {}
    // Every power is asked, armed or not; the caller presets 0 and 1.
    virtual void CharacterAttackStrengthAdjustments(CharacterStateControl* target, float& attackAddition,
                                                    float& attackMultiplier);
    virtual engine::Routine CharacterAttackExecuted(CharacterStateControl* target);
    // All armed powers write one hide flag; the base clears it.
    virtual float GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI);
    virtual int GetAttackScoreModificationOnDamage(int damage);
    virtual engine::Routine CharacterTurnEnds();
    // The owner's model reports its death; armed or not.
    virtual void CharacterModelKilled() {}
    virtual std::string GetAttackUIPrefix(CharacterStateControl* target);
    virtual bool ForceCriticalHit(CharacterStateControl* target);
    virtual bool ReflectProjectiles(Projectile* projectile) { return false; }
    virtual OverwatchAction CheckForOverwatchAction(CharacterStateControl* target);
    virtual void DeactivatePowerIfActive() {}

    // ---- For powers that let the player choose something on the board (SpecialPowerPresentation.cpp) ----
    // Hides the owner's range area (when asked), health bar, action pips and the in-level HUD.
    void HideUI(bool hideLOS);
    // Restores what HideUI hid, with the owner's character panel.
    void ShowUI();
    // Tints the scene (the listed objects in or out), shows the tip at the top, hides the floor markers of
    // the characters' tiles and the active-character marker.
    void ShowSpecialInfo(const std::string& tip, const std::vector<engine::SceneObject*>& includeInTint,
                         const std::vector<engine::SceneObject*>& excludeFromTint,
                         TintRenderBehaviour renderBehaviour);
    void HideSpecialInfo();
    // The avatars of every character in the turn list except the owner.
    std::vector<engine::SceneObject*> CreateListOfAllCharactersExceptCaster() const;
    // A square of side 2 × range + 1, or the whole board when range exceeds both its dimensions.
    static bool FieldElementInRange(const FieldElement* test, const FieldElement* from, int range);

protected:
    // The owner's tiles charge matching powers; a justice power charges from coins only.
    void PickedCollected(Collectible* collectible);
    void JusticeCoinCollected(CharacterStateControl* collector);
    void SetPowerCollected(int charge) { m_powerCollected = charge; }

    engine::Ref<CharacterStateControl> characterStateController;
    // Armed: used and waiting in later hooks. Only the power itself sets and clears it.
    bool isActive = false;

private:
    void Unsubscribe();

    int m_powerCollected = 0;
    engine::Ref<CharacterStateControl> subscribedTo;
    engine::Ref<engine::Component> subscribedModel;
    engine::HandlerId pickupHandler = 0, coinHandler = 0, modelKilledHandler = 0;
};

}  // namespace game
