// The rules' side of BoardObjectRules: board objects set up on their tiles, and what tile effectors do to
// the characters standing on them. Installed once at start-up.
#include "board/BoardObjectRules.h"
#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/PsychicWardStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {

// Holds no data of its own: each method works on the character it is given and answers a null one
// with a neutral result, so a single const object can serve all callers.
class InstalledBoardObjectRules final : public BoardObjectRules {
public:
    // False means there was no object or no character logic on it. True says only that Init was
    // run, not that the object still exists afterwards.
    bool InitBoardObject(engine::SceneObject* made, FieldElement* tile, SetUp setUp) const override {
        auto* logic = made ? made->GetComponent<CharacterStateControl>() : nullptr;
        if (!logic) return false;
        // A ward is told before Init runs, so whatever it notes is already in place during its
        // set-up.
        if (setUp.staticSpawnedOnGrid)
            if (auto* ward = dynamic_cast<PsychicWardStateControl*>(logic)) ward->StaticSpawnedOnGrid();
        // Init may remove the object, so the logic is reached through a Ref afterwards and not
        // through the raw pointer.
        engine::Ref<CharacterStateControl> ref(logic);
        logic->Init(tile);
        // A crate that its bucket could not fill is gone again by now.
        if (ref && setUp.modelTurned && ref->characterModelRef)
            ref->characterModelRef->transform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        return true;
    }
    // The cast of a null pointer gives null, so no character counts as no player; classes derived
    // from PlayerStateControl count as players.
    bool IsPlayer(const CharacterStateControl* character) const override {
        return dynamic_cast<const PlayerStateControl*>(character) != nullptr;
    }
    // A missing character is reported as ORGANIC, so callers cannot tell it from a real organic
    // one.
    CharacterRace Race(const CharacterStateControl* character) const override {
        return character ? character->characterRace : CharacterRace::ORGANIC;
    }
    bool HasEffect(const CharacterStateControl* character, PersistentEffectType type) const override {
        return character && character->persistentStateControl &&
               character->persistentStateControl->HasEffect(type);
    }
    // The test asks whether a duration was given, not whether it is nonzero: a given 0 is passed
    // on as 0, and only an absent one goes to the overload without a number.
    void AddEffect(CharacterStateControl* character, PersistentEffectType type,
                   std::optional<int> duration) const override {
        PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
        if (!holder) return;
        if (duration)
            holder->AddEffectToCharacter(type, *duration, true);
        else
            holder->AddEffectToCharacter(type, true);
    }
    // The routine is started on the character that is hit, not on the source. The returned handle
    // lets the caller wait for it; an absent or inactive character gets an empty handle and no
    // damage. Options not copied from the hit keep their defaults.
    engine::RoutineHandle Damage(CharacterStateControl* character, engine::Component* source,
                                 engine::Vec3 from, Hit hit) const override {
        if (!character || !character->gameObject()->activeInHierarchy()) return {};
        DamageOptions options;
        options.uiPrefex = hit.uiPrefix;
        options.rotateTowardsDamageDealer = hit.turnTowardsSource;
        options.useArmour = hit.useArmour;
        options.showDamageAnimations = hit.showDamageAnimations;
        return character->StartRoutine(character->ReceiveDamage(source, from, hit.amount, std::move(options)),
                                       "ReceiveDamage");
    }
    void ShowSwipe(CharacterStateControl* character, const std::string& term) const override {
        if (character) character->ShowBanner(engine::Localization::Get(term), false);
    }
};

// Lives as long as the program, because Install is handed its address. It must stay above the next
// line: objects in one source file are initialised in order, so the rules are built before they
// are installed.
const InstalledBoardObjectRules rules;
// The comma expression runs Install and yields true, which lets the call happen during static
// initialisation. The value itself is not read.
[[maybe_unused]] const bool installed = (BoardObjectRules::Install(&rules), true);

}  // namespace

}  // namespace game
