// MasterControl: the turn list: entering, leaving, killed and exited characters, and keeping the current,
// previous and next characters consistent while the list changes during a round.
#include <algorithm>

#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hud/UITransitionGame.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/LevelActivity.h"

namespace game {

// Returns -1 for null as well as for a character not listed. The early null test matters because
// destroyed entries also read as null and would otherwise match.
int MasterControl::IndexInTurnList(const CharacterStateControl* character) const {
    if (!character) return -1;
    for (size_t i = 0; i < characterTurnList.size(); ++i)
        if (characterTurnList[i].get() == character) return static_cast<int>(i);
    return -1;
}

// Makes a character current and derives both neighbours from its place in the list, treating the
// list as a ring. With three entries and index 0, previous is (0 - 1 + 3) % 3 = 2 and next is 1.
// With a single entry both neighbours are the character itself. A character outside the list still
// becomes current, but has no neighbours.
void MasterControl::SetCurrCharacter(CharacterStateControl* character) {
    m_currCharacter = character;
    int index = IndexInTurnList(character);
    if (index < 0) {
        m_prevCharacter.Reset();
        m_nextCharacter.Reset();
        return;
    }
    int n = static_cast<int>(characterTurnList.size());
    // Adding n keeps the left side from going negative, since % in C++ takes the sign of its
    // dividend.
    m_prevCharacter = characterTurnList[(index - 1 + n) % n];
    m_nextCharacter = characterTurnList[(index + 1) % n];
}

void MasterControl::InitOrClearTurnList() {
    characterTurnList.clear();
    turnListCreated = true;
    m_currCharacter.Reset();
    m_prevCharacter.Reset();
    m_nextCharacter.Reset();
}

// Places a newcomer so that it acts next, whether or not the current character is still listed.
// Before there is a current character it is just appended and the neighbours stay as they are;
// ResetTurnOrder sets them later.
void MasterControl::AddCharacterToTurnList(CharacterStateControl* character) {
    if (!character) return;
    turnListCreated = true;
    CharacterStateControl* current = m_currCharacter.get();
    int currentIndex = IndexInTurnList(current);
    if (!current) {
        characterTurnList.emplace_back(character);
    } else if (currentIndex >= 0) {
        // When the current character is last, the position wraps to the front, which is still the
        // next turn. For A, B, C with C current, at = 3 % 3 = 0 gives X, A, B, C, and next becomes
        // X.
        size_t at = static_cast<size_t>(currentIndex + 1) % characterTurnList.size();
        characterTurnList.insert(characterTurnList.begin() + static_cast<std::ptrdiff_t>(at),
                                 engine::Ref<CharacterStateControl>(character));
        // The insertion may have shifted the current character's index, so the neighbours are
        // worked out again.
        SetCurrCharacter(current);
    } else if (characterTurnList.empty()) {
        characterTurnList.emplace_back(character);
        m_prevCharacter = character;
        m_nextCharacter = character;
    } else {
        // The current character has left the list, so its index cannot guide the insertion. The
        // newcomer goes directly before the waiting next character and takes over as next; the one
        // it displaced follows it.
        int nextIndex = IndexInTurnList(m_nextCharacter.get());
        if (nextIndex < 0)
            characterTurnList.emplace_back(character);
        else
            characterTurnList.insert(characterTurnList.begin() + nextIndex,
                                     engine::Ref<CharacterStateControl>(character));
        m_nextCharacter = character;
    }
    if (!character->excludeFromTurnList && uiTransitionGame)
        uiTransitionGame->CharacterAddedToTurnList(character);
}

// Mends the neighbours and then erases. The current character is left as it is even when it is the
// one removed, so a character that dies in its own turn stays current and next still tells the
// loop where to go on.
void MasterControl::RemoveCharacterFromTurnList(CharacterStateControl* character) {
    int index = IndexInTurnList(character);
    if (index < 0) {
        engine::Log::Warning("Removing character that doesn't exist in turn list... How?");
        return;
    }
    int n = static_cast<int>(characterTurnList.size());
    CharacterStateControl* current = m_currCharacter.get();
    auto erase = [this, index] { characterTurnList.erase(characterTurnList.begin() + index); };
    // The two-entry shortcut holds only while the current character is the other entry; once the current
    // one has left the list it would name a character that is gone as next.
    if (n == 2 && character != current && IndexInTurnList(current) >= 0) {
        m_prevCharacter = current;
        m_nextCharacter = current;
        erase();
        return;
    }
    // Removing the last entry leaves nobody to point to, so both neighbours are cleared.
    if (n == 1) {
        m_prevCharacter.Reset();
        m_nextCharacter.Reset();
        erase();
        return;
    }
    // The replacement is read before the erase, while index and n still describe the full list. In
    // A, B, C with B as next, index 1 leads to entry 2, so C becomes next.
    if (character == m_nextCharacter.get()) {
        m_nextCharacter = characterTurnList[(index + 1) % n];
    } else if (character == m_prevCharacter.get()) {
        m_prevCharacter = characterTurnList[(index - 1 + n) % n];
    }
    erase();
}

// Records a death and takes the character out of the turn order. Because the character must still
// be listed, a second report of the same death is ignored. The level is told while the character
// is still in the list; the killed event fires last, after removal and after its dialogue is
// queued.
void MasterControl::CharacterKilled(CharacterStateControl* character, bool informLevelControl) {
    if (IndexInTurnList(character) < 0) {
        engine::Log::Error(
            "Character killed that wasn't in character turn list...? How did this happen? Ignoring request. "
            "[2 "
            "things killing each other at the same time?]");
        return;
    }
    charactersKilled.emplace_back(character);
    LevelControl* level = currLevelControl.get();
    if (informLevelControl && level) level->CharacterKilled(character);
    RemoveCharacterFromTurnList(character);
    if (uiTransitionGame) uiTransitionGame->CharacterKilled(character);

    if (auto* player = dynamic_cast<PlayerStateControl*>(character)) {
        // A non-empty game-over line from the level takes precedence over the player's own death
        // lines.
        std::optional<std::string> gameOver =
            level ? level->GetGameOverDialogue(player->playerType) : std::nullopt;
        if (gameOver && !gameOver->empty()) {
            // Nothing plays here: HandleCharacterTurnCompletedRoutine plays the queue after the
            // turn and then empties it.
            deathDialoguesToPlay.push_back(*gameOver);
        } else if (!player->deathDialoguePaths.empty()) {
            const auto& paths = player->deathDialoguePaths;
            const std::string& chosen = paths[engine::Random::Range(0, static_cast<int>(paths.size()))];
            // Two players may pick the same line in one turn; a line already queued is not added
            // twice.
            if (std::find(deathDialoguesToPlay.begin(), deathDialoguesToPlay.end(), chosen) ==
                deathDialoguesToPlay.end())
                deathDialoguesToPlay.push_back(chosen);
        }
    }
    characterKilledEvents.Invoke(character);
}

// Leaving the level shares the removal and the UI call with a death, but adds nothing to
// charactersKilled and fires no killed event. The activities are told even if the character was
// not in the turn list.
void MasterControl::CharacterExited(CharacterStateControl* character) {
    LevelControl* level = currLevelControl.get();
    if (IndexInTurnList(character) >= 0) {
        if (level) level->PlayerExited(character);
        RemoveCharacterFromTurnList(character);
        if (uiTransitionGame) uiTransitionGame->CharacterKilled(character);
    }
    if (!level) return;
    for (const LevelControl::ActivityList* list :
         {&level->midLevelActivities, &level->midLevelActivitiesPreTurn,
          &level->newRoundLevelActivities_neverCleared, &level->newRoundLevelActivities}) {
        // Works on a copy, so an activity that changes its own list in the callback does not
        // invalidate the iteration.
        LevelControl::ActivityList copy = *list;
        for (const auto& activity : copy)
            if (activity) activity->CharacterExited(character);
    }
}

// Walks back from the end past destroyed and excluded entries. In A, B, X with X excluded, B is
// the final entry. With no eligible entry the answer is false.
bool MasterControl::IsFinalEntryInTurnList(CharacterStateControl* character) const {
    for (auto it = characterTurnList.rbegin(); it != characterTurnList.rend(); ++it)
        if (*it && !(*it)->excludeFromTurnList) return it->get() == character;
    return false;
}

void MasterControl::PruneDestroyedEntries() {
    auto gone = [](const engine::Ref<CharacterStateControl>& c) { return !c; };
    if (std::none_of(characterTurnList.begin(), characterTurnList.end(), gone)) return;
    engine::Log::Warning(
        "MasterControl: a character was destroyed without leaving the turn list; dropping it");
    characterTurnList.erase(std::remove_if(characterTurnList.begin(), characterTurnList.end(), gone),
                            characterTurnList.end());
    // A next character that still exists needs no repair, and an empty list has nobody to offer.
    if (m_nextCharacter || characterTurnList.empty()) return;
    // The next character was the one destroyed: take whoever now follows the current one.
    if (IndexInTurnList(m_currCharacter.get()) >= 0)
        SetCurrCharacter(m_currCharacter.get());
    else
        m_nextCharacter = characterTurnList.front();
}

// Sorts the list and makes its first entry current. The comparison must return a negative number
// when its first argument acts earlier. Entries that compare as 0 may end up in either order,
// since std::sort is not stable.
void MasterControl::ResetTurnOrder(Comparison comparison) {
    if (characterTurnList.empty()) return;
    // Entries whose objects were destroyed read as none; they go to the end and never become current.
    std::sort(characterTurnList.begin(), characterTurnList.end(),
              [comparison](const engine::Ref<CharacterStateControl>& a,
                           const engine::Ref<CharacterStateControl>& b) {
                  // Also keeps the comparison from receiving null. Two destroyed entries compare
                  // as equal, which std::sort needs for a consistent order.
                  if (!a || !b) return a && !b;
                  return comparison(a.get(), b.get()) < 0;
              });
    SetCurrCharacter(characterTurnList.front().get());
}

}  // namespace game
