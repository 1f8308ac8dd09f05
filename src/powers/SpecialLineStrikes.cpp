// The line powers' actions: assault path, piercing gaze and shot, ground punch, seismic blast, impose order.
#include "powers/SpecialLineStrikes.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/WeaponRanged.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
using Dir = GameFieldArrow::ArrowDirection;

// The effect on the avatar, at its feet and facing as it does, keeping the effect's own scale.
void AttachToAvatar(TriggerStandard* fx, CharacterStateControl* owner) {
    // This only places the effect. Starting it is left to the caller, and without an effect or an
    // avatar nothing moves.
    CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
    if (!fx || !model) return;
    // The scale is read before the effect changes parent and written back last, so an effect
    // authored at, say, 0.5 still has a local scale of 0.5 once it hangs under the avatar.
    // Position and rotation are reset instead, which puts it at the avatar's origin, facing the
    // same way.
    const engine::Vec3 scale = fx->transform().localScale();
    fx->gameObject()->SetActive(true);
    fx->transform().SetParent(model->gameObject(), false);
    fx->transform().SetLocalPosition({});
    fx->transform().SetLocalRotation(engine::Quat::identity());
    fx->transform().SetLocalScale(scale);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Assault path.

std::string SpecialAssaultPath::GetPowerName() {
    return PowerTerm("Power/Name/AssaultPath");
}
std::string SpecialAssaultPath::GetDescription() {
    return PowerTerm("Power/Desc/AssaultPath");
}
// The power only recolours tiles and hurts nobody, so the damage entry reads as not applicable.
std::string SpecialAssaultPath::GetDamageString() {
    return PowerTerm("Power/NotApplicable");
}
std::string SpecialAssaultPath::GetRangeString() {
    return PowerTerm("Power/Range/OneRowOrColumn");
}

// With no avatar the attach step does nothing, and the effect then plays wherever it already
// stands.
void SpecialAssaultPath::ActivateParticleEffect() {
    AttachToAvatar(waveBladeTrigger.get(), characterStateController.get());
    if (waveBladeTrigger) waveBladeTrigger->Activate();
}

// Recolours the tiles of the chosen line to melee one after another, nearest first. The routine is
// suspended many times, and the power may be destroyed during any of those waits, so self is
// tested after each one before a member is touched.
engine::Routine SpecialAssaultPath::CharacterPowerActivated() {
    engine::Ref<SpecialAssaultPath> self(this);
    bool chose = false;
    co_await ChooseDirection(kStraight, CancelTest::StillWaiting, chose);
    if (!self) co_return;
    // Once the choice has run, every way out with the power still alive has to pass through
    // EndChoice, or the HUD and the tracker stay off. Leaving here comes before PayCost, so a
    // cancelled choice costs nothing.
    if (!chose || !characterStateController) {
        EndChoice();
        co_return;
    }
    PayCost();
    affectedFieldElements = Refs(LineFromOwner(clickedArrowDirection));
    numAffectedFieldElements = static_cast<int>(affectedFieldElements.size());
    if (!affectedFieldElements.empty()) {
        co_await StandardOpening(affectedFieldElements.front().get());
        if (!self) co_return;
        ActivateParticleEffect();
        // The loop waits between tiles, so it walks its own copy. A change to the member during a
        // wait would otherwise invalidate the iteration.
        const auto line = affectedFieldElements;
        for (const auto& tile : line) {
            // A tile that was not recoloured is passed over without a pause. On a line of five
            // tiles where two are refused, the loop takes three times kTimeBetweenTiles, not five.
            if (!RecolourTile(tile.get(), CollectibleType::Melee, "FlipTile")) continue;
            co_await engine::WaitSeconds{kTimeBetweenTiles};
            if (!self) co_return;
        }
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
    }
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// The damage by race and the shared opening.

int SpecialRaceLinePower::GetDamage(CharacterRace race) const {
    // The one place where the damage of the race-scaled powers is worked out. Both the hits and
    // the detail text go through it, so the numbers shown and the numbers dealt cannot drift
    // apart.
    return StatByRace(characterStateController.get(), scaledByStat, race, damageScaleOrganic,
                      damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}

std::string SpecialRaceLinePower::GetDetailedDamageString() {
    // Without an owner there is no stat to scale, so the general text stands in for the figures by
    // race.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace r) { return GetDamage(r); });
}

// Shared first half of the gaze and the shot. When go comes back false, the choice has already
// been closed here and the caller just leaves. When it comes back true, the cost is paid,
// affectedFieldElements holds at least one tile, and the caller must call EndChoice itself after
// its action.
engine::Routine SpecialRaceLinePower::ChooseAndPay(DirectionSet directions, CancelTest test, bool& go) {
    engine::Ref<SpecialRaceLinePower> self(this);
    // Cleared before the first wait, so each early return reports "do not act" without setting it
    // again.
    go = false;
    bool chose = false;
    co_await ChooseDirection(directions, test, chose);
    if (!self) co_return;
    if (!chose || !characterStateController) {
        EndChoice();
        co_return;
    }
    PayCost();
    affectedFieldElements = Refs(LineFromOwner(clickedArrowDirection));
    numAffectedFieldElements = static_cast<int>(affectedFieldElements.size());
    // Callers take front() of the line without testing it, so an empty line must never leave here
    // with go set.
    if (affectedFieldElements.empty()) {
        EndChoice();
        co_return;
    }
    go = true;
}

// ---------------------------------------------------------------------------------------------------
// Piercing gaze.

SpecialPiercingGaze::SpecialPiercingGaze() {
    // The stat and the scales are fields of the base class, and C++ does not let a derived class
    // name those in its initialiser list. They are therefore assigned in the body, after the base
    // has set its own defaults.
    scaledByStat = CharacterStat::Agility;
    damageScaleOrganic = 2.0f, damageScaleCyber = 2.0f, damageScaleMutant = 4.0f, damageScaleObstacle = 1.0f;
}

std::string SpecialPiercingGaze::GetPowerName() {
    return PowerTerm("Power/Name/PiercingGaze");
}
std::string SpecialPiercingGaze::GetDescription() {
    return PowerTerm("Power/Desc/PiercingGaze");
}
std::string SpecialPiercingGaze::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialPiercingGaze::GetRangeString() {
    return PowerTerm("Power/Range/OneRowOrColumn");
}

void SpecialPiercingGaze::ActivateParticleEffect() {
    TriggerStandard* fx = waveBladeTrigger.get();
    CharacterView* model =
        characterStateController ? characterStateController->characterModelRef.get() : nullptr;
    if (!fx || !model) return;
    // Parented to the avatar but placed at its attack point in scene space rather than at its
    // feet. The identity local rotation makes the beam face where the avatar faces, so the avatar
    // must have been turned before this is called.
    fx->gameObject()->SetActive(true);
    fx->transform().SetParent(model->gameObject(), false);
    fx->transform().SetPosition(model->preferredAttackTransform().position());
    fx->transform().SetLocalRotation(engine::Quat::identity());
    fx->Activate();
}

// While the power is active, this keeps the effect on the avatar's attack point, moved forward by
// eyeSpacing. It follows the point itself and not just the avatar's root, so the beam stays in
// place when an animation moves that point.
void SpecialPiercingGaze::Update() {
    if (!isActive || !waveBladeTrigger || !characterStateController) return;
    CharacterView* model = characterStateController->characterModelRef.get();
    if (!model) return;
    waveBladeTrigger->transform().SetPosition(model->preferredAttackTransform().position() +
                                              model->transform().forward() * eyeSpacing);
}

// Unlike the shot and the punch, the gaze has no barrier test: it runs the whole line, damages
// each living enemy avatar that is not immune and makes player avatars duck. Each hit is awaited,
// so the targets are dealt with strictly in order of distance.
engine::Routine SpecialPiercingGaze::CharacterPowerActivated() {
    engine::Ref<SpecialPiercingGaze> self(this);
    // The owner is held apart from the power because either may vanish during a wait. Both are
    // tested before the code goes on.
    engine::Ref<CharacterStateControl> owner = characterStateController;
    bool go = false;
    co_await ChooseAndPay(kStraight, CancelTest::StillWaiting, go);
    if (!self || !go || !owner) co_return;
    if (CharacterView* model = owner->characterModelRef.get()) {
        // The position is stored before the hits because ReceiveDamage is given it as the origin
        // of the attack.
        characterModelPos = model->transform().position();
        engine::Vec3 look = TileScenePosition(affectedFieldElements.front().get()) - characterModelPos;
        // The height difference is dropped so that the avatar turns without tilting towards a
        // higher or lower tile. The length test skips the turn when almost nothing is left, since
        // such a vector has no usable direction to normalise.
        look.y = 0.0f;
        if (look.magnitude() > 1e-4f) model->transform().SetForward(look.normalized());
        model->ShowSpecialPowerFX(true, true);
    }
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner) co_return;
    ActivateParticleEffect();
    if (!sfxAttackInit.empty()) engine::Audio::PlaySound(sfxAttackInit, 1.0f);
    // A copy again, because ReceiveDamage is awaited inside the loop.
    const auto line = affectedFieldElements;
    for (const auto& tile : line) {
        CharacterView* view = tile ? CharacterView::On(tile.get()) : nullptr;
        if (!view) continue;
        engine::Ref<CharacterStateControl> t = view->characterStateControl;
        if (view->IsEnemyAvatar() && t && t->IsAlive()) {
            // Tested only for a living enemy, so a dead one shows no immunity sign. An immune
            // target is skipped but does not stop the beam, and the tiles behind it are still
            // reached.
            if (t->immuneToPowers) {
                ShowImmune(t.get());
                continue;
            }
            // currEnemy names the target only while its damage is being processed and is cleared
            // before the next tile.
            currEnemy = t;
            co_await t->ReceiveDamage(this, characterModelPos, GetDamage(t->characterRace), "", true, true,
                                      true, true, {}, false);
            if (!self || !owner) co_return;
            // The target may have died and lost its avatar during the await, so it is tested again
            // before its position is read for the impact effect.
            if (t && t->characterModelRef)
                if (EnvironmentEffects* environment = EnvironmentEffects::instance())
                    if (TriggerStandard* impact = environment->GetLaserImpactFX()) {
                        impact->transform().SetPosition(
                            t->characterModelRef->preferredAttackTransform().position());
                        impact->Activate();
                    }
            currEnemy.Reset();
        } else if (view->IsPlayerAvatar()) {
            view->Duck(1.5f, 0.05f);
        }
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// Piercing shot.

bool SpecialPiercingShot::IsDirectionValid(ArrowDirection dir, int charRow, int charCol) const {
    // Takes the starting tile as arguments instead of reading it from the owner, so a direction
    // can be checked from any tile. Only the neighbouring tile counts: from row 0, a direction
    // with dr = -1 gives row -1 and is refused.
    GameField* board = GameField::instance();
    if (!board) return false;
    int dr = 0, dc = 0;
    GameFieldArrow::DirectionToInt(dir, dr, dc);
    // A direction without a step, such as Undefined, would otherwise test the starting tile itself
    // and could pass.
    if (dr == 0 && dc == 0) return false;
    const int row = charRow + dr, col = charCol + dc;
    if (row < 0 || row >= board->GameFieldRows() || col < 0 || col >= board->GameFieldCols()) return false;
    // GetElement takes the column first and the row second, the reverse of this method's own
    // parameters.
    FieldElement* first = board->GetElement(col, row);
    return first && first->terrain != FieldElement::TerrainType::Wall;
}
std::string SpecialPiercingShot::GetPowerName() {
    return PowerTerm("Power/Name/PiercingShot");
}
std::string SpecialPiercingShot::GetDescription() {
    return PowerTerm("Power/Desc/PiercingShot");
}
std::string SpecialPiercingShot::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialPiercingShot::GetRangeString() {
    return PowerTerm("Power/Range/OneRowColumnOrDiagonal");
}

void SpecialPiercingShot::ActivateParticleEffect() {
    TriggerStandard* fx = visualFX.get();
    CharacterStateControl* owner = characterStateController.get();
    if (!fx || !owner || !owner->characterModelRef) return;
    // Attaching sets parent, rotation and scale. The position must be set afterwards, because
    // attaching moves the effect to the avatar's feet and would undo it.
    AttachToAvatar(fx, owner);
    fx->transform().SetPosition(WeaponVisualPosition(owner));
    fx->Activate();
}

// Fires one projectile at each hostile character on the line, all in the same frame, until a
// barrier too strong for the shot ends the line. Eight directions are offered here, where the
// other powers in this group offer four.
engine::Routine SpecialPiercingShot::CharacterPowerActivated() {
    engine::Ref<SpecialPiercingShot> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    bool go = false;
    co_await ChooseAndPay(kAllEight, CancelTest::StillWaiting, go);
    if (!self || !go || !owner) co_return;
    co_await StandardOpening(affectedFieldElements.front().get());
    if (!self || !owner) co_return;
    ActivateParticleEffect();
    // Holds the targets of this use only, and only those for which a projectile was really
    // obtained.
    lastTargets.clear();
    auto* weapon = dynamic_cast<WeaponRanged*>(owner->weapon.get());
    // A missing ranged weapon is logged and the routine carries on without projectiles, so it
    // still reaches EndChoice and the HUD comes back.
    if (!weapon)
        engine::Log::Warning("{}: piercing shot without a ranged weapon fires nothing",
                             owner->gameObject()->name);
    // Read once before the loop, so all the shots leave from the same point.
    const engine::Vec3 start = WeaponVisualPosition(owner.get());
    // Nothing is awaited in this loop, so it can walk the member directly and use plain character
    // pointers, unlike the gaze.
    for (const auto& tile : affectedFieldElements) {
        CharacterStateControl* t = CharacterOnTile(tile.get());
        if (!t || !owner->IsHostile(t)) continue;
        if (weapon)
            if (Projectile* shot = weapon->GetProjectile()) {
                shot->Activate(start, owner.get(), t, GetDamage(t->characterRace), "", 0.0f,
                               Projectile::totalReflectionsAllowed);
                lastTargets.emplace_back(t);
            }
        // The barrier is shot at first and only then tested, so it is hit even when it ends the
        // line. The test compares its maximum health, not what it has left: with an obstacle
        // damage of 40, a barrier of 50 stops the shots even if already worn down to 10, while one
        // of 40 lets them through. Barriers that are not hostile were skipped above and never stop
        // the line.
        if (t->characterType == CharacterType::Barrier &&
            t->currMaxHealth() > GetDamage(CharacterRace::OBSTACLE))
            break;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// Ground punch.

SpecialGroundPunch::SpecialGroundPunch() {
    scaledByStat = CharacterStat::Strength;
    damageScaleOrganic = 2.0f, damageScaleCyber = 2.0f, damageScaleMutant = 1.7f, damageScaleObstacle = 1.5f;
}

std::string SpecialGroundPunch::GetPowerName() {
    return PowerTerm("Power/Name/GroundPunch");
}
std::string SpecialGroundPunch::GetDescription() {
    return PowerTerm("Power/Desc/GroundPunch");
}
std::string SpecialGroundPunch::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialGroundPunch::GetRangeString() {
    return PowerTerm("Power/Range/OneRowOrColumn");
}

// Attached first and started second, so the effect begins at the avatar's feet and not where it
// was last left.
void SpecialGroundPunch::ActivateParticleEffect() {
    AttachToAvatar(waveBladeTrigger.get(), characterStateController.get());
    if (waveBladeTrigger) waveBladeTrigger->Activate();
}

// Strikes one arm of the punch, from the nearest tile outwards. The caller must have made sure
// that the owner exists and that characterModelPos is up to date, since both are used here
// untested.
void SpecialGroundPunch::StrikeLine(const std::vector<FieldElement*>& line) {
    CharacterStateControl* owner = characterStateController.get();
    for (FieldElement* tile : line) {
        CharacterStateControl* t = CharacterOnTile(tile);
        if (!t) continue;
        if (t->immuneToPowers)
            ShowImmune(t);
        else if (t->IsAlive() && owner->IsHostile(t))
            PowerHit(t, this, characterModelPos, GetDamage(t->characterRace), true, true);
        // Stands outside the hit test, so any barrier ends this arm, whether it was damaged,
        // immune or friendly. For example, with an enemy, a barrier and another enemy in a row,
        // the first two are considered and the third is out of reach.
        if (t->characterType == CharacterType::Barrier) break;
    }
}

// Strikes in the chosen direction and in the opposite one with a single punch. It does not go
// through ChooseAndPay because it needs two lines and must go on when only one of them has tiles.
engine::Routine SpecialGroundPunch::CharacterPowerActivated() {
    engine::Ref<SpecialGroundPunch> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    bool chose = false;
    // With CancelFlag, a cancel pressed in the same frame as a direction wins, and nothing is
    // paid.
    co_await ChooseDirection(kStraight, CancelTest::CancelFlag, chose);
    if (!self) co_return;
    if (!chose || !owner) {
        EndChoice();
        co_return;
    }
    PayCost();
    const std::vector<FieldElement*> forward = LineFromOwner(clickedArrowDirection);
    const std::vector<FieldElement*> backward =
        LineFromOwner(GameFieldArrow::GetOppositeDirection(clickedArrowDirection));
    // One empty side is normal, for instance when the caster stands at the edge of the board. Only
    // when both are empty is there nothing to strike.
    if (forward.empty() && backward.empty()) {
        EndChoice();
        co_return;
    }
    engine::Audio::PlaySound("DocAttackChargeHeavy", 1.0f);
    if (CharacterView* model = owner->characterModelRef.get()) {
        characterModelPos = model->transform().position();
        // Set before the turn so that the avatar faces the line at once rather than swinging round
        // during the wait.
        model->SetRotationSpeedMax();
        if (!forward.empty()) {
            engine::Vec3 look = TileScenePosition(forward.front()) - characterModelPos;
            look.y = 0.0f;
            if (look.magnitude() > 1e-4f) model->transform().SetForward(look.normalized());
        }
    }
    // Plain pointers must not be kept across the wait, so the lines are turned into references
    // first and back into pointers after it, leaving out any tile that is gone.
    const auto forwardRefs = Refs(forward), backwardRefs = Refs(backward);
    co_await engine::WaitSeconds{0.85f};
    if (!self || !owner) co_return;
    ActivateParticleEffect();
    // Tiles do not go away mid-use; the refs only guard against a board torn down meanwhile.
    std::vector<FieldElement*> ahead, behind;
    for (const auto& t : forwardRefs)
        if (t) ahead.push_back(t.get());
    for (const auto& t : backwardRefs)
        if (t) behind.push_back(t.get());
    // Each arm has its own loop, so a barrier ahead does not shield the units behind the caster.
    StrikeLine(ahead);
    StrikeLine(behind);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// Seismic blast.

SpecialSeismicBlast::SpecialSeismicBlast() {
    scaledByStat = CharacterStat::Agility;
    damageScaleOrganic = 3.0f, damageScaleCyber = 3.0f, damageScaleMutant = 2.5f, damageScaleObstacle = 2.5f;
}

std::string SpecialSeismicBlast::GetPowerName() {
    return PowerTerm("Power/Name/SeismicBlast");
}
std::string SpecialSeismicBlast::GetDescription() {
    return PowerTerm("Power/Desc/SeismicBlast");
}
std::string SpecialSeismicBlast::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialSeismicBlast::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

std::vector<std::vector<FieldElement*>> SpecialSeismicBlast::BandOfLines(ArrowDirection dir, int row,
                                                                         int col) {
    // The line across the chosen direction through the given tile supplies the starting points,
    // and each of them gives one line in that direction. For a choice along a column on a board
    // seven columns wide, a full cross line gives seven parallel lines. Lines without tiles are
    // kept, so the caller has to skip them.
    std::vector<std::vector<FieldElement*>> rows;
    for (FieldElement* cross :
         GameField::GetFieldElementEntireLine(GameFieldArrow::GetPerpendicularDirection(dir), row, col))
        rows.push_back(
            GameField::GetFieldElementLine(dir, cross->FieldElementRow(), cross->FieldElementCol()));
    return rows;
}

// Sends one shock along each parallel line, covering the full width of the board on the chosen
// side of the caster. The lines are independent: a barrier protects what stands behind it in its
// own line and nothing in the others.
engine::Routine SpecialSeismicBlast::CharacterPowerActivated() {
    engine::Ref<SpecialSeismicBlast> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    bool chose = false;
    co_await ChooseDirection(kStraight, CancelTest::CancelFlag, chose);
    if (!self) co_return;
    // The band is laid out from the owner's tile, so an owner that stands on none ends the power
    // before the cost is taken.
    if (!chose || !owner || !owner->characterFieldElement) {
        EndChoice();
        co_return;
    }
    PayCost();
    const FieldElement* own = owner->characterFieldElement.get();
    std::vector<std::vector<engine::Ref<FieldElement>>> rows;
    for (const auto& line :
         BandOfLines(clickedArrowDirection, own->FieldElementRow(), own->FieldElementCol()))
        rows.push_back(Refs(line));
    int dr = 0, dc = 0;
    GameFieldArrow::DirectionToInt(clickedArrowDirection, dr, dc);
    // Columns run along x and rows along z, so a step of dr = 1, dc = 0 becomes (0, 0, 1). The
    // direction comes from the step and not from a target tile, so the avatar and the shocks of
    // all the lines face exactly the same way.
    const engine::Vec3 lookDirection =
        engine::Vec3{static_cast<float>(dc), 0.0f, static_cast<float>(dr)}.normalized();
    if (CharacterView* model = owner->characterModelRef.get()) {
        model->SetRotationSpeedMax();
        model->transform().SetForward(lookDirection);
    }
    engine::Audio::PlaySound("DocAttackChargeHeavy", 1.0f);
    co_await engine::WaitSeconds{0.85f};
    if (!self || !owner) co_return;
    for (const auto& line : rows) {
        // The front tile places the shock effect, so a line without one is skipped altogether,
        // hits included.
        if (line.empty() || !line.front()) continue;
        if (seismicBlastFX)
            if (TriggerStandard* shock = seismicBlastFX->GetTrigger()) {
                // A separate trigger is requested for each line, as the shocks of all the lines
                // start in the same frame.
                shock->transform().SetPosition(TileScenePosition(line.front().get()));
                shock->transform().SetForward(lookDirection);
                shock->Activate();
            }
        for (const auto& tile : line) {
            CharacterStateControl* t = CharacterOnTile(tile.get());
            if (!t) continue;
            if (t->IsAlive() && owner->IsHostile(t)) {
                if (t->immuneToPowers)
                    ShowImmune(t);
                else
                    PowerHit(t, this, ModelPosition(owner.get()), GetDamage(t->characterRace), true, true);
                // This test sits inside the check for a living, hostile target, so a friendly
                // barrier lets the blast through. In the ground punch, any barrier stops the
                // strike.
                if (t->characterType == CharacterType::Barrier) break;
            }
        }
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    EndChoice();
}

// ---------------------------------------------------------------------------------------------------
// Impose order.

std::string SpecialImposeOrder::GetPowerName() {
    return PowerTerm("Power/Name/ImposeOrder");
}
std::string SpecialImposeOrder::GetDescription() {
    return PowerTerm("Power/Desc/ImposeOrder");
}
std::string SpecialImposeOrder::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Repaints the board in stripes along the chosen axis, with four colours in random order. Up and
// down give the same kind of result, as do left and right, because only the axis of the direction
// is used.
engine::Routine SpecialImposeOrder::CharacterPowerActivated() {
    engine::Ref<SpecialImposeOrder> self(this);
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    bool chose = false;
    co_await ChooseDirection(kStraight, CancelTest::StillWaiting, chose,
                             "Power/Instruction/ChooseTileOrientation");
    if (!self) co_return;
    // The target markers come back after the choice, used or cancelled: leaving them off for the rest of the
    // turn hid the player's targets.
    if (!chose || !characterStateController) {
        EndChoice();
        co_return;
    }
    PayCost();
    GameField* board = GameField::instance();
    if (!board) {
        EndChoice();
        co_return;
    }
    const bool vertical = clickedArrowDirection == Dir::Up || clickedArrowDirection == Dir::Down;
    // The first dimension counts the stripes and the second the tiles within one. A vertical
    // choice makes each column a stripe, a horizontal one each row.
    const int dimensionFirst = vertical ? board->GameFieldCols() : board->GameFieldRows();
    const int dimensionSecond = vertical ? board->GameFieldRows() : board->GameFieldCols();
    std::vector<CollectibleType> pool = {CollectibleType::Health, CollectibleType::Ranged,
                                         CollectibleType::Melee, CollectibleType::Will};
    // Draws the four colours without putting any back, so each appears exactly once. From Health,
    // Ranged, Melee, Will, a draw of index 2 takes Melee and leaves Health, Ranged, Will; index 2
    // then takes Will. The upper bound of the draw must be exclusive, as the result is used
    // directly as an index.
    colours.clear();
    while (!pool.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
        colours.push_back(pool[i]);
        pool.erase(pool.begin() + i);
    }
    for (int r = 0; r < dimensionFirst; ++r) {
        for (int c = 0; c < dimensionSecond; ++c) {
            // GetElement wants the column first. The stripe index r is the column for a vertical
            // choice and the row for a horizontal one, hence the swapped arguments.
            engine::Ref<FieldElement> tile(vertical ? board->GetElement(r, c) : board->GetElement(c, r));
            if (!tile) continue;
            // The colours repeat every four stripes, so stripes 0 and 4 match. Only a tile that
            // really changed costs a pause, and a board already partly in order is finished
            // sooner.
            if (RecolourTile(tile.get(), colours[r % 4], "Tactical Scramble Tile")) {
                co_await engine::WaitSeconds{TIME_BETWEEN_CHANGES};
                if (!self) co_return;
                // The board may have been torn down during the pause, so it is looked up again and
                // the tile tested before either is used.
                board = GameField::instance();
                if (!board || !tile) break;
            }
            // Reached for unchanged tiles too, so pickups are cleared from the whole board and not
            // just from the recoloured part.
            DestroyPickupsOn(tile.get());
        }
        // The break inside the tile loop leaves only the current stripe. This one ends the outer
        // loop as well when the board is gone, and EndChoice still runs.
        if (!board) break;
    }
    EndChoice();
}

VQZ_COMPONENT(SpecialAssaultPath, game::SpecialLinePower) {
    VQZ_FIELDS(r, waveBladeTrigger);
}
// The stat and the scales are registered once on the shared base, so the powers registered with
// that base list only the fields they add themselves.
VQZ_COMPONENT(SpecialRaceLinePower, game::SpecialLinePower) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}
VQZ_COMPONENT(SpecialPiercingGaze, game::SpecialRaceLinePower) {
    VQZ_FIELDS(r, waveBladeTrigger, eyeSpacing);
}
VQZ_COMPONENT(SpecialPiercingShot, game::SpecialRaceLinePower) {
    VQZ_FIELDS(r, visualFX);
}
VQZ_COMPONENT(SpecialGroundPunch, game::SpecialRaceLinePower) {
    VQZ_FIELDS(r, waveBladeTrigger);
}
VQZ_COMPONENT(SpecialSeismicBlast, game::SpecialRaceLinePower) {
    VQZ_FIELDS(r, seismicBlastFX);
}
// No fields are registered, since the colour order is drawn afresh on each use.
VQZ_COMPONENT(SpecialImposeOrder, game::SpecialLinePower) {}

}  // namespace game
