// ReactorPoleStateControl: the ring of poles, its fields, the pole's floor of 1, its regeneration and the
// shock of a character knocked into it.
#include "enemies/ReactorPoleStateControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/FieldElementEffectorElectrocute.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

namespace {

// Compares the character range directly, so the result does not depend on the locale and a
// negative char is simply not a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The ring can't be built here, because poles initialised later would be left out of it. An object
// that is inactive in the hierarchy starts no routine, so its index stays -1 and it has no
// successor until SetupDependents is run some other way.
void ReactorPoleStateControl::Init(FieldElement* spawnFieldElement) {
    DestructibleBarrierStateControl::Init(spawnFieldElement);
    if (gameObject()->activeInHierarchy())
        StartRoutine(SetupDependentsNextFrame(), "SetupDependentsNextFrame");
}

ReactorPoleView* ReactorPoleStateControl::reactorPole() const {
    return dynamic_cast<ReactorPoleView*>(characterModelRef.get());
}

engine::Routine ReactorPoleStateControl::SetupDependentsNextFrame() {
    co_await engine::NextFrame{};
    SetupDependents();
}

// A null pole or a pole without a tile gives the same empty string as an untagged tile, so the
// sort needs no null checks of its own.
std::string ReactorPoleStateControl::GetReactorTag(const ReactorPoleStateControl* forPole) {
    const FieldElement* tile = forPole ? forPole->characterFieldElement.get() : nullptr;
    if (!tile) return {};
    for (const std::string& tag : tile->tags)
        if (tag.find("Reactor") != std::string::npos) return tag;
    return {};
}

// Walks both tags in step. For "Reactor2" and "Reactor10" the letters match, then the digit runs
// "2" and "10" have lengths 1 and 2, so "Reactor2" comes first; plain text order would put
// "Reactor10" first.
bool ReactorPoleStateControl::TagLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei])) ++ei;
            while (ej < b.size() && IsDigit(b[ej])) ++ej;
            // Leading zeros carry no value; then the longer run is the larger number.
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // Lengths are taken after the zeros: "007" counts as one digit and so sorts before
            // "12".
            if (ei - si != ej - sj) return ei - si < ej - sj;
            // With equal lengths, text order is number order. Nothing is converted to an integer,
            // so a long run of digits cannot overflow.
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            // Equal numbers are stepped over whole, even when their zeros differ: "Reactor02" and
            // "Reactor2" both reach their end here and neither is less than the other.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one tag is used up; the one with less left comes first. Two equal tags give false,
    // which the sort needs from its comparison.
    return a.size() - i < b.size() - j;
}

bool ReactorPoleStateControl::SortPolesByTag(const ReactorPoleStateControl* a,
                                             const ReactorPoleStateControl* b) {
    return TagLess(GetReactorTag(a), GetReactorTag(b));
}

// Each pole builds its own copy of the ring from the session's turn list. The copies agree on the
// order only while the poles see the same list and tags, and both the index and the choice of
// field tiles rest on that order.
void ReactorPoleStateControl::SetupDependents() {
    std::vector<ReactorPoleStateControl*> ring;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* pole = dynamic_cast<ReactorPoleStateControl*>(c.get())) ring.push_back(pole);
    // Keeps the ring from ever being empty, even with no session, so the index below is valid and
    // the modulo never divides by zero.
    if (std::find(ring.begin(), ring.end(), this) == ring.end()) ring.push_back(this);
    // Stable, so poles whose tags compare equal keep their turn list order instead of an arbitrary
    // one.
    std::stable_sort(ring.begin(), ring.end(), &SortPolesByTag);
    allReactors.assign(ring.begin(), ring.end());
    index = static_cast<int>(std::find(ring.begin(), ring.end(), this) - ring.begin());
    // The last pole leads back to the first: with three poles, index 2 gives (2 + 1) % 3 = 0. A
    // lone pole is its own successor.
    next = ring[(static_cast<size_t>(index) + 1) % ring.size()];

    effectors.clear();
    GameField* field = GameField::instance();
    engine::SceneObject* tpl = engine::TemplateLoader::Load(kElectrocuteTemplate);
    if (!tpl)
        engine::Log::Error("{}: no electric field template at '{}'", gameObject()->name,
                           kElectrocuteTemplate);
    if (field && tpl) {
        // The ring index picks the tiles, so the pole at index 0 powers those tagged "Tile0". A
        // change in the sort order moves the fields to other poles.
        for (FieldElement* tile : field->GetAllFieldElementsWithTag("Tile" + std::to_string(index))) {
            engine::SceneObject* made = engine::Instantiate(tpl, tile->gameObject());
            auto* effector = made ? made->GetComponent<FieldElementEffectorElectrocute>() : nullptr;
            // A copy without the effector component is passed over, and the remaining tiles still
            // get theirs.
            if (!effector) continue;
            made->SetActive(true);
            effector->Init(tile);
            tile->RegisterFieldElementEffector(effector);
            effectors.emplace_back(effector);
        }
    }
    // Every field starts off; the level's script switches them on.
    electricOn = true;
    // Deactivates the effectors just made and hides the line. The flag ends up false, so the first
    // check that finds both poles full switches the field on.
    ElectricFieldOff();
}

// The line is drawn from this pole to its successor only; the successor's own line belongs to the
// next field of the ring.
void ReactorPoleStateControl::ElectricFieldOn() {
    electricOn = true;
    if (ReactorPoleView* view = reactorPole()) view->ShowElectricLine(next ? next->reactorPole() : nullptr);
    for (const auto& e : effectors)
        if (e) e->Activate();
}

void ReactorPoleStateControl::ElectricFieldOff() {
    electricOn = false;
    if (ReactorPoleView* view = reactorPole()) view->ShowElectricLine(nullptr);
    for (const auto& e : effectors)
        if (e) e->Deactivate();
}

void ReactorPoleStateControl::CheckShouldBeElectric() {
    // The successor is measured against this pole's maximum.
    const bool full = currHealth >= currMaxHealth() && next && next->currHealth >= currMaxHealth();
    // Acts only on a change of state, so the frequent checks don't activate the effectors again
    // while the field stays on.
    if (full && !electricOn) ElectricFieldOn();
    if (!full && electricOn) ElectricFieldOff();
}

// Before SetupDependents has run the list is empty and this does nothing, so health may be set
// during Init.
void ReactorPoleStateControl::CheckAllReactorsShouldBeElectric() {
    for (const auto& pole : allReactors)
        if (pole) pole->CheckShouldBeElectric();
}

// A value of -6 is passed on as 1. The checks below read currHealth, so they come after the base
// call.
void ReactorPoleStateControl::SetHealth(int newValue) {
    DestructibleBarrierStateControl::SetHealth(std::max(1, newValue));
    // This pole's health decides two fields, its own and that of the pole before it, so checking
    // this pole alone would leave the other field out of date.
    CheckAllReactorsShouldBeElectric();
    if (ReactorPoleView* view = reactorPole()) view->SetCrystalLit(currHealth >= currMaxHealth());
}

// The pole neither moves nor attacks: the whole turn is done in one run without a wait. A pole at
// full health shows no message.
engine::Routine ReactorPoleStateControl::EvaluateTurnPhaseCoroutine() {
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    if (currHealth < currMaxHealth()) {
        ModifyHealth(kRegenPerTurn, true);
        ShowHealthUIInfo(kRegenPerTurn, "");
    }
    turnEnded = true;
    co_return;
}

// The pole's own health is not touched here. Without a character it still flashes and returns
// true.
bool ReactorPoleStateControl::SpecialCaseHandlingForKnockedBy(CharacterStateControl* hitByCharacter) {
    if (ReactorPoleView* view = reactorPole()) view->FireDamageFX();
    if (hitByCharacter) {
        const engine::Vec3 from =
            characterModelRef ? characterModelRef->transform().position() : transform().position();
        DamageOptions options;
        options.useArmour = true;
        // Runs as the struck character's routine and is not waited for, so this call returns at
        // once.
        hitByCharacter->StartRoutine(
            hitByCharacter->ReceiveDamage(this, from, kKnockedIntoDamage, std::move(options)),
            "ReceiveDamage");
    }
    return true;
}

VQZ_COMPONENT(ReactorPoleStateControl, game::DestructibleBarrierStateControl) {}

}  // namespace game
