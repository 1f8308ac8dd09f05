// Scripted board characters: their turn and arrival routines, templates and the journal.
#include "support/ScriptedCharacters.h"

#include <type_traits>

#include "avatars/Character.h"
#include "characters/PersistentStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"

namespace testing_support {

using game::CharacterStateControl;
using TurnPhase = CharacterStateControl::TurnPhase;
using State = CharacterStateControl::State;
using InputState = game::PlayerStateControl::EvaluateTurnInputState;

// The list is a function-local static, so it is built on first use and shared by the whole
// process. Entries stay until Clear is called, also across worlds.
std::vector<std::string>& TurnJournal::entries() {
    static std::vector<std::string> list;
    return list;
}

void TurnJournal::Add(std::string entry) {
    entries().push_back(std::move(entry));
}

// Entries keep their order. With "turn:", the list "turn:A", "spawn:B", "turn:C" gives "A", "C";
// an empty prefix gives back every entry whole.
std::vector<std::string> TurnJournal::With(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : entries())
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
}

// Two casts are needed because the two Scripted classes come from separate template instances and
// share no base that holds the script. A null character gives null. The pointer leads into the
// component itself, so it must not outlive it.
TurnScript* ScriptOf(CharacterStateControl* character) {
    if (auto* p = dynamic_cast<ScriptedPlayer*>(character)) return &p->script;
    if (auto* e = dynamic_cast<ScriptedEnemy*>(character)) return &e->script;
    return nullptr;
}

namespace {
// Only players carry an input state; for an enemy the cast yields null and nothing changes.
void SetInput(CharacterStateControl* c, InputState s) {
    if (auto* p = dynamic_cast<game::PlayerStateControl*>(c)) p->currInputState = s;
}
}  // namespace

// Runs one turn, either as an arrival or as a scripted action, and reports its end through
// takeTurnFinished. The character can be destroyed during any wait, so self is tested after each
// one before it is used again.
engine::Routine RunScriptedTurn(engine::Ref<CharacterStateControl> self) {
    self->currTurnPhase = TurnPhase::Start;
    // Last turn's delay is moved aside first, so a delay flag seen in the frame loop below can
    // only have been set during this turn.
    if (self->delayedTurnTillLater) {
        self->previouslyDelayedTurnTillLater = true;
        self->delayedTurnTillLater = false;
    }
    // Logged before the branch, so arrivals and retaken turns appear in the journal too, while
    // turnsTaken leaves arrivals out.
    TurnJournal::Add("turn:" + self->gameObject()->name);
    if (!self->isSpawned) {
        // The turn on which a character arrives ends without an action.
        if (self->preSpawned)
            self->SpawnComplete();
        else
            self->SpawnInit();
        while (self && !self->isSpawned) co_await engine::NextFrame{};
        // The wait also ends when the character is destroyed, which must be told apart from a
        // completed arrival before the shared ending writes to self.
        if (!self) co_return;
    } else {
        // The result is used unchecked: this routine may only run on a ScriptedPlayer or
        // ScriptedEnemy.
        TurnScript* script = ScriptOf(self.get());
        ++script->turnsTaken;
        self->currTurnPhase = TurnPhase::EvaluateTurn;
        self->state = State::EvaluateTurn;
        SetInput(self.get(), InputState::WaitingForInput);
        // Runs before the first wait. A kill or delay made here is noticed by the checks after the
        // next frame, so it needs turnFrames of at least 1.
        if (script->onTurn) script->onTurn(self.get());
        for (int frame = 0; frame < script->turnFrames; ++frame) {
            co_await engine::NextFrame{};
            // A killed character keeps its Killed state and takeTurnFinished stays false, because
            // the ending below is skipped.
            if (!self || self->state == State::Killed) co_return;
            if (self->delayedTurnTillLater) {
                // A deferred turn leaves the character waiting for its turn, to be taken again this round.
                SetInput(self.get(), InputState::Inactive);
                self->currTurnPhase = TurnPhase::WaitingForTurn;
                self->state = State::WaitingForTurn;
                // The turn counts as finished although its state is WaitingForTurn.
                // delayedTurnTillLater stays set, and the next run turns it into
                // previouslyDelayedTurnTillLater.
                self->takeTurnFinished = true;
                co_return;
            }
            script = ScriptOf(self.get());
        }
    }
    // Completed arrivals and completed actions both end here; killed, destroyed and deferred
    // characters have returned before.
    SetInput(self.get(), InputState::Inactive);
    self->currTurnPhase = TurnPhase::End;
    self->state = State::TurnComplete;
    self->previouslyDelayedTurnTillLater = false;
    self->takeTurnFinished = true;
}

// With 0 frames SpawnComplete is called without any wait; with 3 it follows the third one. The
// turn routine waits for isSpawned meanwhile.
engine::Routine RunScriptedArrival(engine::Ref<CharacterStateControl> self, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    self->SpawnComplete();
}

namespace {
constexpr const char* kAvatarTemplate = "Prefabs/Test/Scripted/Avatar";

void RegisterAvatar() {
    if (engine::TemplateLoader::Exists(kAvatarTemplate)) return;
    engine::TemplateBuilder b("ScriptedAvatar");
    b.root()->AddComponent<game::Character>();
    b.Register(kAvatarTemplate);
}

// The configure callback runs only when the path is new. A later call with the same name, variant
// and agility returns the existing template and ignores its callback. Name "A", variant "Enemy"
// and agility 5 give "Prefabs/Test/Scripted/A_Enemy_5".
template <typename T>
std::string RegisterScripted(const std::string& name, const std::string& variant, int agility,
                             const std::function<void(T*)>& configure) {
    // One template per name, kind and agility, so tests may reuse short names with other settings.
    std::string path = "Prefabs/Test/Scripted/" + name + "_" + variant + "_" + std::to_string(agility);
    if (engine::TemplateLoader::Exists(path)) return path;
    RegisterAvatar();
    engine::TemplateBuilder b(name);
    T* logic = b.root()->AddComponent<T>();
    logic->maxHealth = 10;
    logic->baseAGL = agility;
    logic->createCharacterVisionIfNull = false;
    logic->characterModelResourcePath = kAvatarTemplate;
    // Comes after the shared defaults, so a callback can override them, and before Register, so
    // its settings are part of the template.
    configure(logic);
    b.root()->AddComponent<game::PersistentStateControl>();
    if constexpr (std::is_base_of_v<game::PlayerStateControl, T>)
        b.root()->AddComponent<game::SelectionControl>();
    b.Register(path);
    return path;
}
}  // namespace

std::string RegisterScriptedPlayer(const std::string& name, int agility, game::PlayerType type) {
    // The player type goes into the variant, so the same name and agility with another type gets a
    // template of its own.
    return RegisterScripted<ScriptedPlayer>(name, std::string("Player") + engine::EnumName(type), agility,
                                            [type](ScriptedPlayer* p) {
                                                p->characterType = game::CharacterType::Player_Char;
                                                p->playerType = type;
                                                p->usePrefabStatsOnly = true;
                                                p->BaseMaxHealth = 10;
                                            });
}

std::string RegisterScriptedEnemy(const std::string& name, int agility) {
    return RegisterScripted<ScriptedEnemy>(name, "Enemy", agility, [](ScriptedEnemy*) {});
}

// The base named here is the game's own class, not the Scripted template that lies between the
// two.
VQZ_COMPONENT(ScriptedPlayer, game::PlayerStateControl) {}
VQZ_COMPONENT(ScriptedEnemy, game::EnemyStateControl) {}

}  // namespace testing_support
