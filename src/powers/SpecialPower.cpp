// SpecialPower: set-up, charging from tiles and justice coins, readiness, activation and payment.
#include "powers/SpecialPower.h"

#include <algorithm>

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "items/Collectible.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// Gives null both for a null character and for one that is not a player, so callers use the result
// as their player test.
PlayerStateControl* AsPlayer(CharacterStateControl* character) {
    return dynamic_cast<PlayerStateControl*>(character);
}
}  // namespace

// Works from the remembered sources rather than from characterStateController, because Init has
// already overwritten that with the new owner when it calls this.
void SpecialPower::Unsubscribe() {
    if (CharacterStateControl* previous = subscribedTo.get()) {
        previous->collectiblePickedUpEvents.Remove(pickupHandler);
        previous->justiceCoinCollectedEvents.Remove(coinHandler);
    }
    // The model is held as a plain Component, so it is cast back to reach its event.
    if (auto* model = dynamic_cast<CharacterView*>(subscribedModel.get()))
        model->characterKilledEvents.Remove(modelKilledHandler);
    subscribedTo.Reset();
    subscribedModel.Reset();
    // With the ids at 0 and both references empty, a repeated call finds nothing to remove.
    pickupHandler = coinHandler = modelKilledHandler = 0;
}

// Accepts a null owner: the old subscriptions still go, no new ones are made and the charge starts
// at 0.
void SpecialPower::Init(CharacterStateControl* owner) {
    characterStateController = owner;
    // A second set-up must not leave a second subscription behind: every tile would charge twice.
    Unsubscribe();
    if (owner) {
        subscribedTo = owner;
        pickupHandler = owner->collectiblePickedUpEvents.Add(
            this, [this](Collectible* collectible) { PickedCollected(collectible); });
        coinHandler = owner->justiceCoinCollectedEvents.Add(
            this, [this](CharacterStateControl* collector) { JusticeCoinCollected(collector); });
        // The owner may have no model at this point; then no death handler is registered and its
        // id stays 0.
        if (CharacterView* model = owner->characterModelRef.get()) {
            subscribedModel = model;
            modelKilledHandler = model->characterKilledEvents.Add(this, [this] { CharacterModelKilled(); });
        }
    }

    // A character that is not a player starts every power empty, whatever its type.
    PlayerStateControl* player = AsPlayer(owner);
    if (!player) {
        m_powerCollected = 0;
    } else if (GetPowerType() == SpecialType::Justice) {
        // Coins outlive the level in the save, so a justice power resumes from the stored count,
        // or from 0 when there is no save control.
        SaveControl* save = SaveControl::instance();
        m_powerCollected = save ? CharacterKeys::GetJusticeCoins(*save, player->playerType) : 0;
        powerCost = std::max(1, powerCost - player->swiftJusticeLevel);
    } else {
        // Power mastery starts every colour power with that much charge, even above the cost.
        m_powerCollected = player->powerMasteryLevel;
    }
    isActive = false;
}

// No collectible type matches Justice, which is why tiles never charge a justice power and
// JusticeCoinCollected has to.
bool SpecialPower::CompareCollectibleTypeToSpecialType(SpecialType specialType,
                                                       CollectibleType collectibleType) {
    switch (collectibleType) {
        case CollectibleType::Health:
            return specialType == SpecialType::Health;
        case CollectibleType::Will:
            return specialType == SpecialType::Will;
        case CollectibleType::Melee:
            return specialType == SpecialType::Melee;
        case CollectibleType::Ranged:
            return specialType == SpecialType::Ranged;
        case CollectibleType::Zeridid:
            return false;
    }
    return false;
}

// Adds one charge per matching tile and stops at the cost: with a cost of 5, a charge of 4 becomes
// 5 and a further tile leaves it at 5.
void SpecialPower::PickedCollected(Collectible* collectible) {
    if (!collectible || !CompareCollectibleTypeToSpecialType(GetPowerType(), collectible->type)) return;
    m_powerCollected = std::min(powerCost, m_powerCollected + 1);
}

// The charge rises before the player and save are looked up, so it counts even when neither is
// there; only the saving and the conversation depend on them.
void SpecialPower::JusticeCoinCollected(CharacterStateControl* collector) {
    if (GetPowerType() != SpecialType::Justice) return;
    m_powerCollected = std::min(powerCost, m_powerCollected + 1);
    PlayerStateControl* player = AsPlayer(collector);
    SaveControl* save = SaveControl::instance();
    if (!player || !save) return;
    CharacterKeys::JusticeCoinPickedUp(*save, player->playerType, powerCost);

    // The conversation needs a power that is usable right now, so a full charge without the
    // actions to pay for it does not trigger it.
    if (!IsReady() || save->HasDoneJusticeChargedConvo() || !save->GetCanNagJusticeCharged()) return;
    // The save learns of the conversation only once a level has taken it to play.
    LevelSession* session = LevelSession::instance();
    // Leaving here keeps both save flags as they were, so a later coin can offer the conversation
    // again.
    if (!session ||
        !session->ShowMidTurnConversation(kJusticeChargedConversation, kJusticeChargedConversationDelay))
        return;
    save->SetHasDoneJusticeChargedConvo(true);
    save->SetCanNagJusticeCharged(false);
    save->Save();
}

bool SpecialPower::IsActive() {
    return isActive;
}

// Readiness needs an owner, a power not yet armed, no blocking effect, enough charge and enough
// actions. With 5 of 5 charge but 0 actions left and an action cost of 1, it is false.
bool SpecialPower::IsReady() {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner || IsActive()) return false;
    if (owner->persistentStateControl && !owner->persistentStateControl->CanUsePower()) return false;
    return m_powerCollected >= powerCost && owner->numActionsRemainThisTurn >= actionPointCost;
}

// The first matching reason wins, so the order of the tests decides what the player is told. A
// melee power with 3 of 5 charge gives NeedHand with 3 and 5; if it is also revoked, it gives
// Revoked with 0 and 0.
void SpecialPower::GetReadyStatus(ReadyStatusInfo& info) {
    // Clears numbers left from an earlier query, since most branches set only the status.
    info = ReadyStatusInfo{};
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) {
        info.status = ReadyStatus::UnknownNotReady;
    } else if (IsActive()) {
        info.status = ReadyStatus::AlreadyActive;
    } else if (disabledByLevelActivity) {
        // IsReady does not test this flag, so it can return true while the status here is Revoked.
        info.status = ReadyStatus::Revoked;
    } else if (owner->persistentStateControl && !owner->persistentStateControl->CanUsePower()) {
        info.status = ReadyStatus::BlockedByEffect;
    } else if (m_powerCollected < powerCost) {
        switch (GetPowerType()) {
            case SpecialType::Health:
                info.status = ReadyStatus::NeedHeart;
                break;
            case SpecialType::Will:
                info.status = ReadyStatus::NeedMind;
                break;
            case SpecialType::Melee:
                info.status = ReadyStatus::NeedHand;
                break;
            case SpecialType::Ranged:
                info.status = ReadyStatus::NeedEye;
                break;
            case SpecialType::Justice:
                info.status = ReadyStatus::NeedJustice;
                break;
            default:
                info.status = ReadyStatus::UnknownNotReady;
                break;
        }
        info.haveResource = m_powerCollected;
        info.costResource = powerCost;
    } else if (owner->numActionsRemainThisTurn < actionPointCost) {
        info.status = ReadyStatus::NeedAction;
        info.haveResource = owner->numActionsRemainThisTurn;
        info.costResource = actionPointCost;
    } else {
        info.status = ReadyStatus::Ready;
    }
}

// Can exceed 1, because mastery may start a power above its cost: 7 charge at a cost of 5 gives
// 1.4.
float SpecialPower::percentReadyToActivate() const {
    if (m_powerCollected == 0) return 0.0f;
    return static_cast<float>(m_powerCollected) / static_cast<float>(powerCost);
}

// Only asks for the activation and takes no cost; the power calls PayCost itself when it commits.
void SpecialPower::SpecialActivated() {
    if (!IsReady()) return;
    // IsReady leaves revocation to the power button; a revoked power is still never started.
    if (disabledByLevelActivity) {
        engine::Log::Warning("{}: a revoked power cannot be activated", gameObject()->name);
        return;
    }
    CharacterStateControl* owner = characterStateController.get();
    // The owner may refuse, and the sound and the model's reaction must follow only an accepted
    // activation.
    if (!owner || !owner->ActivateSpecialPower(this)) return;
    if (!sfxActivate.empty()) engine::Audio::PlaySound(sfxActivate, 1.0f, std::nullopt, sfxDelay);
    if (CharacterView* model = owner->characterModelRef.get()) model->SpecialPowerActivated(this);
}

// Does not check affordability again; it relies on IsReady having compared charge and actions
// beforehand.
void SpecialPower::PayCost() {
    // All of it, also what mastery put above the cost.
    m_powerCollected = 0;
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return;
    owner->numActionsRemainThisTurn -= actionPointCost;
    PlayerStateControl* player = AsPlayer(owner);
    if (!player) return;
    // From here on the owner is a player, who is told after the charge and the actions are already
    // reduced.
    player->SpecialPowerCostPaid();
    // The stored coins must go too, or the next Init would load the spent charge back from the
    // save.
    if (GetPowerType() == SpecialType::Justice)
        if (SaveControl* save = SaveControl::instance())
            CharacterKeys::ClearJusticeCoins(*save, player->playerType);
    if (LevelSession* session = LevelSession::instance()) session->SpecialPowerCostPaid(this, player);
}

// Fills the charge only; missing actions, a blocking effect or a revocation still hold the power
// back.
void SpecialPower::SetReadyInstantly() {
    m_powerCollected = powerCost;
}

void SpecialPower::Drain() {
    m_powerCollected = 0;
}

// Empty and fully charged powers lose nothing: at a cost of 5, a charge of 3 becomes 2, while 0
// and 5 stay as they are.
void SpecialPower::SubtractHotswapCostFromPower() {
    if (m_powerCollected > 0 && m_powerCollected < powerCost) --m_powerCollected;
}

// The charge, the armed flag and the subscriptions are not listed here; Init establishes them for
// each owner.
VQZ_COMPONENT(SpecialPower, engine::Component) {
    VQZ_FIELDS(r, powerType, sortingGroup, costLevel, actionPointCost, powerCost, goldCost, uiIcon,
               uiIconRevoked, sfxActivate, sfxDelay, sfxAttackInit, sfxAttackInitDelay,
               playStandardActivateFX, playAnimationOnActivate, disabledByLevelActivity, powerID,
               effectivenessOrganic, effectivenessCyber, effectivenessMutant);
}

}  // namespace game
