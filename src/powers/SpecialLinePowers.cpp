// Line powers: the arrow choice, the line of tiles, the wave blade and the berserk charge.
#include "powers/SpecialLinePowers.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/FieldElementTracker.h"
#include "combat/Weapon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/RaceScaling.h"
#include "powers/SpecialNextAttack.h"

namespace game {

namespace {
using Dir = GameFieldArrow::ArrowDirection;

// A null tile gives the zero vector, so callers that need a real place must test the tile first.
engine::Vec3 AnchorOf(const FieldElement* tile) {
    engine::Transform* locator = tile ? tile->GetLocator() : nullptr;
    return locator ? locator->position() : (tile ? tile->transform().position() : engine::Vec3{});
}

// Goes through the avatar found on the tile; null when the tile is null, has no avatar, or the
// avatar has no state control.
CharacterStateControl* CharacterOn(const FieldElement* tile) {
    CharacterView* view = tile ? CharacterView::On(tile) : nullptr;
    return view ? view->characterStateControl.get() : nullptr;
}

// Turns the avatar at once to look along the board towards a point.
void LookTowards(CharacterView* model, engine::Vec3 at) {
    if (!model) return;
    engine::Vec3 direction = at - model->transform().position();
    // Height is dropped so the avatar turns but does not tilt. If almost nothing is left, there is
    // no direction to normalise and the avatar keeps its facing.
    direction.y = 0.0f;
    if (direction.magnitude() > 1e-4f) model->transform().SetForward(direction.normalized());
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// The choice.

void SpecialLinePower::Init(CharacterStateControl* owner) {
    // The widget is made once and kept, so a repeated Init reuses it.
    if (!arrowGO) {
        engine::SceneObject* tpl = arrowPrefab.empty() ? nullptr : engine::TemplateLoader::Load(arrowPrefab);
        if (engine::SceneObject* made = tpl ? engine::Instantiate(tpl) : nullptr) {
            arrowGO = made;
            arrowRef = made->GetComponent<GameFieldArrow>();
        }
        if (!arrowRef) {
            // Without a widget the choice still works from scripted input; nothing is drawn.
            engine::Log::Warning("{}: arrow widget {} is missing or has no GameFieldArrow; using a bare one",
                                 gameObject()->name, arrowPrefab);
            // An object made from the template but lacking the component is kept and given one; a
            // new object is created only when there was none.
            if (!arrowGO) arrowGO = engine::SceneObject::Create("GameFieldArrows");
            arrowRef = arrowGO->AddComponent<GameFieldArrow>();
        }
    }
    // Drops whatever an earlier, unfinished choice left behind: its click handler, the waiting
    // flag and the visible arrows.
    Unsubscribe();
    waitingForArrowClick = false;
    arrowGO->SetActive(false);
    SpecialPower::Init(owner);
}

// Looks only at the neighbouring tile in that direction: it must be on the board, exist and not be
// a wall. Who stands on it does not matter, nor what lies further along the line.
bool SpecialLinePower::IsDirectionValid(ArrowDirection dir) const {
    CharacterStateControl* owner = characterStateController.get();
    FieldElement* tile = owner ? owner->characterFieldElement.get() : nullptr;
    GameField* board = GameField::instance();
    if (!tile || !board) return false;
    int dr = 0, dc = 0;
    GameFieldArrow::DirectionToInt(dir, dr, dc);
    // A direction that maps to no step would test the owner's own tile, so it is refused.
    if (dr == 0 && dc == 0) return false;
    // With the owner on row 0, a step of -1 gives row -1, which the range test rejects before the
    // board is asked.
    const int row = tile->FieldElementRow() + dr, col = tile->FieldElementCol() + dc;
    if (row < 0 || row >= board->GameFieldRows() || col < 0 || col >= board->GameFieldCols()) return false;
    // GetElement takes the column first, unlike GetFieldElementLine, which takes the row first.
    FieldElement* first = board->GetElement(col, row);
    return first && first->terrain != FieldElement::TerrainType::Wall;
}

// Uses the same two conditions as ShowArrows, so true means that at least one arrow would be shown
// for this set.
bool SpecialLinePower::AnyDirectionValid(const DirectionSet& directions) const {
    for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i)
        if (directions[i] && IsDirectionValid(static_cast<Dir>(i))) return true;
    return false;
}

void SpecialLinePower::ShowArrows(bool up, bool down, bool left, bool right, bool upLeft, bool upRight,
                                  bool downLeft, bool downRight) {
    // The set is indexed by the numeric value of ArrowDirection, so the order here has to match
    // that enumeration.
    ShowArrows(DirectionSet{up, down, left, right, upLeft, upRight, downLeft, downRight});
}

void SpecialLinePower::ShowArrows(const DirectionSet& directions) {
    if (!arrowGO || !arrowRef) return;
    arrowGO->SetActive(true);
    CharacterStateControl* owner = characterStateController.get();
    if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr) {
        // The scale is read before the widget is hung on the avatar and written back afterwards,
        // so the change of parent cannot resize the arrows.
        const engine::Vec3 scale = arrowGO->transform().localScale();
        arrowGO->transform().SetParent(model->gameObject(), false);
        arrowGO->transform().SetLocalPosition({});
        // This sets the world rotation, not the local one: the arrows stay aligned with the board
        // whichever way the avatar faces.
        arrowGO->transform().SetRotation(engine::Quat::identity());
        arrowGO->transform().SetLocalScale(scale);
    }
    arrowRef->TakeGamepadFocus();
    // Goes through all directions, not just the wanted ones, so arrows left from an earlier choice
    // are switched off.
    for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i) {
        const Dir dir = static_cast<Dir>(i);
        arrowRef->ShowArrow(dir, directions[i] && IsDirectionValid(dir));
    }
}

void SpecialLinePower::HandleGameFieldArrowClicked(ArrowDirection arrowDirection) {
    // The first click ends the choice; one that arrives later finds the flag cleared and cannot
    // change the direction.
    if (!waitingForArrowClick) return;
    clickedArrowDirection = arrowDirection;
    Unsubscribe();
    // Clearing the flag is what releases the loop waiting for the click; the chosen direction is
    // already stored by then.
    waitingForArrowClick = false;
    HideArrows();
}

void SpecialLinePower::HideArrows() {
    if (arrowRef) arrowRef->LoseGamepadFocus();
    if (arrowGO) arrowGO->SetActive(false);
}

// Id 0 stands for no handler, so calling this twice, or before anything was added, does nothing.
void SpecialLinePower::Unsubscribe() {
    if (arrowRef && arrowHandler) arrowRef->arrowClickedEvent.Remove(arrowHandler);
    arrowHandler = 0;
}

// Empty when there is no owner or the owner is on no tile; callers have to cope with an empty
// line.
std::vector<FieldElement*> SpecialLinePower::LineFromOwner(ArrowDirection dir) const {
    CharacterStateControl* owner = characterStateController.get();
    FieldElement* tile = owner ? owner->characterFieldElement.get() : nullptr;
    if (!tile) return {};
    return GameField::GetFieldElementLine(dir, tile->FieldElementRow(), tile->FieldElementCol());
}

// Shows the arrows and waits for a click or a cancel, reporting through chose. It pays nothing. It
// returns with the interface hidden, the tracker stopped and isActive set, so the caller must call
// EndChoice after a cancel as well as when the power is done.
engine::Routine SpecialLinePower::ChooseDirection(DirectionSet directions, CancelTest test, bool& chose,
                                                  const char* tipTerm) {
    engine::Ref<SpecialLinePower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    // Set before the first exit, so a caller reads false on each path that does not reach the end.
    chose = false;
    if (!owner || !arrowRef) co_return;
    isActive = true;
    ShowArrows(directions);
    HideUI(true);
    // Kept in a member because EndChoice restarts the same tracker later.
    elementTracker = owner->GetComponent<FieldElementTracker>();
    if (elementTracker) elementTracker->DeactivateImmediately();
    ShowSpecialInfo(PowerTerm(tipTerm), CreateListOfAllCharactersExceptCaster(), {},
                    TintRenderBehaviour::LightmappedGeo);
    // The HUD keeps the callback and may hold it longer than this routine lives, so the flag is
    // shared instead of being a local captured by reference.
    auto cancelButtonClicked = std::make_shared<bool>(false);
    engine::Ref<PowerHud> hud(PowerHud::instance());
    if (hud) hud->ActivateCancel([cancelButtonClicked] { *cancelButtonClicked = true; });
    waitingForArrowClick = true;
    // Removes an older handler before adding the new one; otherwise its id would be overwritten
    // and it could no longer be removed.
    Unsubscribe();
    arrowHandler = arrowRef->arrowClickedEvent.Add(
        this, [this](ArrowDirection dir) { HandleGameFieldArrowClicked(dir); });

    while (self && owner && waitingForArrowClick && !*cancelButtonClicked) co_await engine::NextFrame{};
    // The power is gone, so no member may be touched; only the HUD's cancel button is put back.
    if (!self) {
        if (hud) hud->DeactivateCancel();
        co_return;
    }
    HideSpecialInfo();
    if (hud) hud->DeactivateCancel();
    // The two tests differ when arrow and cancel arrive before the loop looks again. StillWaiting
    // lets the arrow win, since the flag is already cleared; the other test lets the cancel win.
    const bool cancelled =
        !owner || (test == CancelTest::StillWaiting ? waitingForArrowClick : *cancelButtonClicked);
    // After a click HandleGameFieldArrowClicked has done this cleaning already; after a cancel
    // nobody has.
    if (cancelled) {
        Unsubscribe();
        waitingForArrowClick = false;
        HideArrows();
        co_return;
    }
    chose = true;
}

void SpecialLinePower::EndChoice() {
    ShowUI();
    if (elementTracker && characterStateController) elementTracker->Activate(characterStateController.get());
    // Forgotten once restarted, so a second call does not activate the tracker again.
    elementTracker.Reset();
    isActive = false;
}

// Turns the avatar towards the first tile, starts the attack without a target and returns at the
// moment the weapon would land.
engine::Routine SpecialLinePower::StandardOpening(FieldElement* firstTile) {
    engine::Ref<SpecialLinePower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
    if (!model) co_return;
    // Stored because SpecialWaveBlade later passes this position to ReceiveDamage as the place the
    // blow came from.
    characterModelPos = model->transform().position();
    LookTowards(model, AnchorOf(firstTile));
    model->AttackInit(nullptr);
    // An owner without a weapon has no delay, so the effect follows at once.
    const float delay = owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f;
    co_await engine::WaitSeconds{delay};
}

// ---------------------------------------------------------------------------------------------------
// The choice alone.

std::string SpecialPowerLineType::GetPowerName() {
    return engine::Localization::Get("Power/Name/WaveBlade");
}

std::string SpecialPowerLineType::GetDescription() {
    return engine::Localization::Get("Power/Desc/WaveBlade");
}

bool SpecialPowerLineType::IsReady() {
    return SpecialPower::IsReady() && AnyDirectionValid(kStraight);
}

void SpecialPowerLineType::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // Only a Ready status is replaced. If the base class already found another reason, that reason
    // stays.
    if (info.status == ReadyStatus::Ready && characterStateController && !AnyDirectionValid(kStraight))
        info = {ReadyStatus::NoTarget, 0, 0};
}

engine::Routine SpecialPowerLineType::CharacterPowerActivated() {
    engine::Ref<SpecialPowerLineType> self(this);
    // It has no cancel: with no arrow to show it would wait for ever, so it ends before paying.
    if (!arrowRef || !AnyDirectionValid(kStraight)) {
        engine::Log::Warning("{}: no direction can be chosen here; nothing is paid", gameObject()->name);
        co_return;
    }
    isActive = true;
    ShowArrows(kStraight);
    // ShowArrows has just taken the gamepad focus; this power gives it back at once, which is why
    // its own HideArrows does not do so.
    if (arrowRef) arrowRef->LoseGamepadFocus();
    waitingForArrowClick = true;
    // The id stays in a local and not in arrowHandler, so the Unsubscribe inside the click handler
    // does not remove it. The explicit Remove after the loop does.
    const engine::HandlerId handler = arrowRef->arrowClickedEvent.Add(
        this, [this](ArrowDirection dir) { HandleGameFieldArrowClicked(dir); });
    while (self && waitingForArrowClick) co_await engine::NextFrame{};
    if (!self) co_return;
    arrowRef->arrowClickedEvent.Remove(handler);
    // Paid on the direction, not before: a choice that never comes costs nothing.
    PayCost();
    engine::Log::Info("Arrow Clicked: {}", engine::EnumName(clickedArrowDirection));
    isActive = false;
}

// Leaves the gamepad focus alone, unlike the base version, because it was released when the arrows
// appeared.
void SpecialPowerLineType::HideArrows() {
    if (arrowGO) arrowGO->SetActive(false);
}

// ---------------------------------------------------------------------------------------------------
// Wave blade.

int SpecialWaveBlade::GetDamageAmount(CharacterRace race) const {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    float scale = 0.0f;
    switch (race) {
        case CharacterRace::ORGANIC:
            scale = organicAgilityScale;
            break;
        case CharacterRace::CYBER:
            scale = cyberAgilityScale;
            break;
        case CharacterRace::OUTSIDER:
            scale = mutantAgilityScale;
            break;
        case CharacterRace::OBSTACLE:
            scale = obstacleAgilityScale;
            break;
        default:
            // A race without a scale of its own takes no damage at all.
            return 0;
    }
    // Agility times the scale of the race, rounded to a whole number: a scale of 1.5 with an
    // agility of 10 gives 15.
    return engine::Mathf::RoundToInt(scale * static_cast<float>(owner->modAGL));
}

std::string SpecialWaveBlade::GetPowerName() {
    return PowerTerm(PowerName == NameOptions::WaveBladeOmega ? "Power/Name/WaveBladeOmega"
                                                              : "Power/Name/WaveBlade");
}

std::string SpecialWaveBlade::GetDescription() {
    return PowerTerm(PowerName == NameOptions::WaveBladeOmega ? "Power/Desc/WaveBladeOmega"
                                                              : "Power/Desc/WaveBlade");
}

std::string SpecialWaveBlade::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}

std::string SpecialWaveBlade::GetDetailedDamageString() {
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace race) { return GetDamageAmount(race); });
}

std::string SpecialWaveBlade::GetRangeString() {
    return PowerTerm("Power/Range/OneRowColumnOrDiagonal");
}

// Lists those the wave will hit, nearest first, each with the damage fixed now. Needs a living
// owner reference, because the hostility test uses it without checking.
void SpecialWaveBlade::CollectTargets() {
    targetsAndDamage.clear();
    stopped = false;
    CharacterStateControl* owner = characterStateController.get();
    for (const auto& tile : affectedFieldElements) {
        CharacterStateControl* t = CharacterOn(tile.get());
        if (!t) continue;
        if (t->IsAlive() && owner->IsHostile(t)) {
            // A character found on more than one tile of the line is entered once, so it is hit
            // once.
            const bool known = std::any_of(targetsAndDamage.begin(), targetsAndDamage.end(),
                                           [t](const Target& e) { return e.character.get() == t; });
            if (!known)
                targetsAndDamage.push_back({t, GetDamageAmount(SpecialNextAttackPower::TargetRace(t))});
        }
        // Tested after the target was entered, so a hostile barrier is hit itself before it
        // shields the tiles behind it. With an enemy, a barrier and another enemy in line, the
        // second enemy is never looked at.
        if (t->characterType == CharacterType::Barrier) {
            stopped = true;
            break;
        }
    }
}

void SpecialWaveBlade::ActivateParticleEffect(bool doStopParticles, engine::Vec3 earlyStopPos) {
    TriggerStandard* fx = waveBladeTrigger.get();
    CharacterStateControl* owner = characterStateController.get();
    CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
    if (!fx || !model) return;
    fx->transform().SetPosition(model->transform().position());
    fx->transform().SetRotation(model->transform().rotation());
    // A stopped wave ends at the barrier; a free one runs its full length.
    if (doStopParticles) {
        engine::Vec3 scale = fx->transform().localScale();
        // The length of the effect is its z scale: a barrier 4 units away gives a scale of 4.
        scale.z = (earlyStopPos - model->transform().position()).magnitude();
        fx->transform().SetLocalScale(scale);
    }
    fx->Activate();
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        environment->PlaceParticleCollisionPlanes(fx->gameObject(), doStopParticles,
                                                  fx->transform().position(), earlyStopPos);
}

// Choice, payment, swing, list of targets, effect, then the hits one by one. Each wait may outlive
// the power or its owner, so both are tested before going on.
engine::Routine SpecialWaveBlade::CharacterPowerActivated() {
    engine::Ref<SpecialWaveBlade> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    bool chose = false;
    co_await ChooseDirection(kAllEight, CancelTest::StillWaiting, chose);
    if (!self) co_return;
    if (!chose || !owner) {
        EndChoice();
        co_return;
    }
    // Paid only once a direction is chosen; a cancelled choice has already left through EndChoice.
    PayCost();
    affectedFieldElements.clear();
    for (FieldElement* tile : LineFromOwner(clickedArrowDirection)) affectedFieldElements.emplace_back(tile);
    numAffectedFieldElements = static_cast<int>(affectedFieldElements.size());
    if (affectedFieldElements.empty()) {
        EndChoice();
        co_return;
    }
    // The nearest tile of the line is enough to set the facing.
    co_await StandardOpening(affectedFieldElements.front().get());
    if (!self || !owner) co_return;

    // Collected after the swing and not at the click, so what counts is who stands on the line
    // when the wave starts.
    CollectTargets();
    // Used only when the wave was stopped; the search below takes the first barrier on the line
    // that has an avatar.
    engine::Vec3 stopAt{};
    if (stopped)
        for (const auto& tile : affectedFieldElements)
            if (CharacterStateControl* t = CharacterOn(tile.get());
                t && t->characterType == CharacterType::Barrier && t->characterModelRef) {
                stopAt = t->characterModelRef->transform().position();
                break;
            }
    ActivateParticleEffect(stopped, stopAt);
    co_await engine::WaitSeconds{0.05f};
    if (!self || !owner) co_return;
    // The loop waits between hits, so it runs over its own copy and a change to the member cannot
    // disturb it.
    const std::vector<Target> targets = targetsAndDamage;
    for (const Target& entry : targets) {
        engine::Ref<CharacterStateControl> t = entry.character;
        if (!t) continue;
        if (t->immuneToPowers) {
            t->ShowBanner(PowerTerm("Combat/Immune"));
        } else {
            // Awaited, so one target's damage routine finishes before the next target is hit.
            co_await t->ReceiveDamage(this, characterModelPos, entry.damage, "", true, true, true, true, {},
                                      false);
            if (!self || !owner) co_return;
        }
        co_await engine::WaitSeconds{0.0075f};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// Berserk charge.

int SpecialBeserkCharge::GetDamageBonus(CharacterRace race) const {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    float scale = 0.0f;
    switch (race) {
        case CharacterRace::ORGANIC:
            scale = damageBonusScaleOrganic;
            break;
        case CharacterRace::CYBER:
            scale = damageBonusScaleCyber;
            break;
        case CharacterRace::OUTSIDER:
            scale = damageBonusScaleMutant;
            break;
        default:
            // Races not listed, obstacles among them, get no bonus; the charge then hits with the
            // plain attack.
            return 0;
    }
    // A scale of 0.5 with a stat of 20 adds 10 to the attack.
    return engine::Mathf::RoundToInt(scale * static_cast<float>(owner->GetStat(scaledByStat)));
}

void SpecialBeserkCharge::CharacterAttackStrengthAdjustments(CharacterStateControl* target,
                                                             float& attackAddition, float& attackMultiplier) {
    // Both outputs are written even when the power is idle, with values that change nothing. The
    // bonus counts only while isActive is set, which lasts until EndChoice and so covers the
    // moment DoChargeRoutine asks for the final attack value.
    attackAddition = 0.0f;
    attackMultiplier = 1.0f;
    if (isActive && target)
        attackAddition = static_cast<float>(GetDamageBonus(SpecialNextAttackPower::TargetRace(target)));
}

std::string SpecialBeserkCharge::GetPowerName() {
    return PowerTerm("Power/Name/BerserkCharge");
}
std::string SpecialBeserkCharge::GetDescription() {
    return PowerTerm("Power/Desc/BerserkCharge");
}
std::string SpecialBeserkCharge::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusAgility");
}
std::string SpecialBeserkCharge::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttackPlusAttributeDetail",
                          [this](CharacterRace race) { return GetDamageBonus(race); });
}
std::string SpecialBeserkCharge::GetRangeString() {
    return PowerTerm("Power/Range/OneRowOrColumn");
}

std::vector<engine::Ref<FieldElement>> SpecialBeserkCharge::CutPath(const std::vector<FieldElement*>& line,
                                                                    const FieldElement* ownTile,
                                                                    const engine::SceneObject* ownAvatar,
                                                                    bool& doAttack) {
    std::vector<FieldElement*> path;
    // The owner's own tile goes first, so there is somewhere to stop even when the neighbour is
    // occupied.
    if (ownTile) path.push_back(const_cast<FieldElement*>(ownTile));
    path.insert(path.end(), line.begin(), line.end());
    std::vector<engine::Ref<FieldElement>> kept;
    doAttack = false;
    for (FieldElement* tile : path) {
        CharacterView* view = CharacterView::On(tile);
        // The owner's avatar stands on the first tile and must not count as an obstacle. Anyone
        // else ends the path, and that tile is kept as the last one: own tile, free tile, enemy
        // gives three tiles with doAttack true.
        if (view && view->gameObject() != ownAvatar) {
            doAttack = true;
            kept.emplace_back(tile);
            return kept;
        }
        // An exit ends the run on the tile before it. A character standing on the exit was found
        // above and is attacked instead.
        if (tile->terrain == FieldElement::TerrainType::Exit) return kept;
        kept.emplace_back(tile);
    }
    return kept;
}

// Runs the charge without asking for a direction. The flag is not cleared afterwards, so later
// activations use autoDirection too. The cost is paid as usual.
engine::Routine SpecialBeserkCharge::CharacterPowerActivatedAutoDirection(ArrowDirection a_autoDirection) {
    useAutomaticDirection = true;
    waitingForArrowClick = false;
    autoDirection = a_autoDirection;
    co_await CharacterPowerActivated();
}

engine::Routine SpecialBeserkCharge::CharacterPowerActivated() {
    engine::Ref<SpecialBeserkCharge> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    // With an automatic direction ChooseDirection never sets the tracker, so an old one must not
    // be left for EndChoice to restart.
    elementTracker.Reset();
    if (!owner) co_return;
    // Set here as well because the automatic way skips ChooseDirection, and the damage bonus
    // depends on it.
    isActive = true;
    if (useAutomaticDirection) {
        clickedArrowDirection = autoDirection;
    } else {
        bool chose = false;
        co_await ChooseDirection(kStraight, CancelTest::StillWaiting, chose);
        if (!self) co_return;
        if (!chose || !owner) {
            EndChoice();
            co_return;
        }
    }
    PayCost();
    CharacterView* model = owner->characterModelRef.get();
    // The path is fixed here, before the turn and the run; characters who move later do not change
    // it.
    affectedFieldElements = CutPath(LineFromOwner(clickedArrowDirection), owner->characterFieldElement.get(),
                                    model ? model->gameObject() : nullptr, doAttack);
    numAffectedFieldElements = static_cast<int>(affectedFieldElements.size());
    if (affectedFieldElements.empty()) {
        engine::Log::Warning("no affected field elements. crap.");
    } else {
        if (model && affectedFieldElements.back()) {
            // The turn towards the far end is awaited, so the run does not start sideways.
            co_await model->FacePosition(AnchorOf(affectedFieldElements.back().get()));
            if (!self || !owner) co_return;
        }
        co_await DoChargeRoutine(affectedFieldElements, doAttack);
        if (!self || !owner) co_return;
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
    }
    EndChoice();
}

// Takes the path by value, so the routine keeps its own copy while it waits. Runs to the
// destination, strikes, moves the owner on the board, then gathers the collectibles passed.
engine::Routine SpecialBeserkCharge::DoChargeRoutine(std::vector<engine::Ref<FieldElement>> path,
                                                     bool attack) {
    engine::Ref<SpecialBeserkCharge> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (path.empty() || !owner || !owner->characterModelRef) co_return;
    engine::Ref<CharacterView> model = owner->characterModelRef;
    // When attacking, the last tile is occupied, so the run stops one before it. With just the own
    // tile and an enemy next to it, the destination is the own tile and the owner strikes without
    // moving.
    engine::Ref<FieldElement> elementDestination =
        attack && path.size() > 1 ? path[path.size() - 2] : path.back();
    engine::Ref<CharacterView> attackTarget(CharacterView::On(path.back().get()));
    if (attackTarget) model->AttackInit(attackTarget.get());
    if (trailTrigger) trailTrigger->Activate();
    co_await engine::WaitSeconds{0.2f};
    if (!self || !owner || !model || !elementDestination) co_return;

    // The start is measured from the tile, not from the avatar, so a small offset of the avatar
    // does not change the run.
    const engine::Vec3 startPosition = AnchorOf(owner->characterFieldElement.get());
    const engine::Vec3 endPosition = AnchorOf(elementDestination.get());
    model->SetRotationSpeedMax();
    LookTowards(model.get(), endPosition);
    engine::Audio::PlaySound("DocAttackChargeHeavy", 1.0f);
    co_await engine::WaitSeconds{0.1f};
    if (!self || !owner || !model || !elementDestination) co_return;

    // One tenth of a second per unit of distance; a run of no length is over at once.
    const float distance = (endPosition - startPosition).magnitude();
    // Start and end can be the same point when the target is adjacent; beginning at 1 skips the
    // loop and avoids a division by zero.
    float lerp = distance > 0.0f ? 0.0f : 1.0f;
    // Share of the way covered per second: a distance of 5 gives 1 / 0.5 = 2, so the run lasts
    // half a second.
    const float movementFrameSpeed = distance > 0.0f ? 1.0f / (distance * 0.1f) : 0.0f;
    // Starts far above the limit so that the first frame already shakes; after that a shake
    // follows whenever more than 0.15 s have gathered.
    float timeSinceShake = 999.0f;
    if (lerp >= 1.0f) model->transform().SetPosition(endPosition);
    while (lerp < 1.0f) {
        // Clamped, so a long frame cannot carry the avatar past the destination.
        lerp =
            engine::Mathf::Clamp01(lerp + static_cast<float>(engine::Time::deltaTime()) * movementFrameSpeed);
        model->transform().SetPosition(startPosition + (endPosition - startPosition) * lerp);
        if (trailTrigger) trailTrigger->transform().SetPosition(model->preferredAttackTransform().position());
        timeSinceShake += static_cast<float>(engine::Time::deltaTime());
        if (timeSinceShake > 0.15f) {
            timeSinceShake = 0.0f;
            if (shakeTrigger) shakeTrigger->Activate();
        }
        co_await engine::NextFrame{};
        if (!self || !owner || !model || !elementDestination) co_return;
    }

    CharacterStateControl* target = attackTarget ? attackTarget->characterStateControl.get() : nullptr;
    // The avatar on the last tile can be the owner's own when the path is a single tile, so the
    // owner is ruled out here.
    if (attack && target && target != owner.get()) {
        const int damage = owner->CalculateFinalAttackValue(target);
        if (impactTrigger) {
            impactTrigger->transform().SetPosition(attackTarget->transform().position());
            impactTrigger->Activate();
        }
        if (Weapon* weapon = owner->weapon.get()) {
            // The run has taken the place of the swing, so the blow is started with no delay. The
            // weapon's own value is put back right after the call, or its later attacks would lose
            // their timing.
            const float delay = weapon->weaponImpactDelay;
            weapon->weaponImpactDelay = 0.0f;
            weapon->CharacterAttackInit(target, damage, "");
            weapon->weaponImpactDelay = delay;
        }
    }
    if (trailTrigger) trailTrigger->Deactivate();
    // Taken before the owner is placed, because the tile has to be empty for that.
    if (Collectible* collectible = elementDestination->GetCollectible()) {
        elementDestination->RemoveObject();
        collectible->PickedUp();
    }
    // Skipped when the owner never left its tile, since clearing the destination would then take
    // the owner itself off the board.
    if (elementDestination != owner->characterFieldElement) {
        elementDestination->RemoveObject();
        // The old tile is cleared before the owner is given the new one; afterwards
        // characterFieldElement no longer points to it.
        if (owner->characterFieldElement) owner->characterFieldElement->RemoveObject();
        owner->SetCharacterFieldElement(elementDestination.get());
        co_await elementDestination->PlaceObject(engine::Ref<FieldElementObject>(model.get()), false, false);
        if (!self || !owner) co_return;
    }
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (environment->activeObjectFX)
            environment->activeObjectFX->transform().SetPosition(AnchorOf(elementDestination.get()));
    // Picks up what lay on the tiles run over, a tenth of a second apart. The destination's
    // collectible is already gone, so it is not taken twice.
    for (const auto& tile : path) {
        Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
        if (!collectible) continue;
        tile->RemoveObject();
        collectible->PickedUp();
        co_await engine::WaitSeconds{0.1f};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    // Waits until the owner has moved and the path is gathered, so the respawn sees the final
    // state of the board.
    owner->RespawnCollectibles(0.0f, {});
    engine::Log::Info("charge routine done.");
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(SpecialLinePower, game::SpecialPower) {
    VQZ_FIELDS(r, arrowPrefab);
}
VQZ_COMPONENT(SpecialPowerLineType, game::SpecialLinePower) {}
VQZ_COMPONENT(SpecialWaveBlade, game::SpecialLinePower) {
    VQZ_FIELDS(r, PowerName, organicAgilityScale, cyberAgilityScale, mutantAgilityScale, obstacleAgilityScale,
               waveBladeTrigger);
}
VQZ_COMPONENT(SpecialBeserkCharge, game::SpecialLinePower) {
    // The automatic direction is a registered field as well, so a charge can be set up to skip the
    // arrows without a call to CharacterPowerActivatedAutoDirection.
    VQZ_FIELDS(r, scaledByStat, damageBonusScaleOrganic, damageBonusScaleCyber, damageBonusScaleMutant,
               impactTrigger, trailTrigger, shakeTrigger, useAutomaticDirection, autoDirection);
}

}  // namespace game
