// ObjectiveSession: a level session for objective and activity tests without a turn loop: the test sets the
// round counter, the current character and the primary objective, and reads what was queued, shown and
// swapped.
#pragma once

#include <string>
#include <vector>

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "engine/core/Ref.h"
#include "level/ManageEnemies.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"

namespace testing_support {

// The fields are the whole state: the test writes the inputs, the code under test calls the
// overrides, and the test then reads the lists. `journal` keeps swaps, stopped spawning, banners
// and conversations in one sequence, so their order can be checked.
class ObjectiveSession : public game::LevelSession {
public:
    engine::Ref<game::CharacterStateControl> current;
    engine::Ref<game::MissionObjective> primary;
    // Activities are only collected here; starting them is left to the test.
    std::vector<engine::Ref<game::LevelActivity>> turnEnd, actionEnd;
    std::vector<std::string> popUps, banners, journal;
    bool bannerOpen = false;
    bool conversationPlayer = false;
    int partySize = 2;
    engine::Ref<game::TriggerStandard> renderTrigger;

    void RegisterTurnCompleteActivity(game::LevelActivity* a) override { turnEnd.emplace_back(a); }
    void RegisterPlayerActionEndActivity(game::LevelActivity* a) override { actionEnd.emplace_back(a); }
    game::CharacterStateControl* CurrentTurnCharacter() const override { return current.get(); }
    game::MissionObjective* PrimaryObjective() const override { return primary.get(); }
    void SwapPrimaryObjective(game::MissionObjective* o) override {
        journal.push_back("swap");
        primary = o;
    }
    void StopAllEnemiesSpawning() override { journal.push_back("stop spawning"); }
    void ShowObjectivePopUp(const std::string& text) override { popUps.push_back(text); }
    // The banner stays open after this, because no method here closes it; the test clears
    // `bannerOpen` to let waiting code go on.
    bool OpenNewPrimaryBanner(const std::string& title) override {
        journal.push_back("banner");
        banners.push_back(title);
        bannerOpen = true;
        return true;
    }
    bool NewPrimaryBannerActive() const override { return bannerOpen; }
    std::string EnemyResourceString(game::CharacterType type) const override {
        return game::ManageEnemies::EnemyResourceString(type);
    }
    int PartyMaxSize() const override { return partySize; }
    game::TriggerStandard* LevelRenderCustomTrigger() const override { return renderTrigger.get(); }
    bool HasConversationPlayer() const override { return conversationPlayer; }
    // Conversations end when the test says so.
    bool PlayConversation(const std::string& file, float, std::function<void()> onEnd) override {
        if (!conversationPlayer) return false;
        journal.push_back("talk " + file);
        endConversation = std::move(onEnd);
        return true;
    }
    // The callback is moved into a local before it runs, so one that starts the next conversation
    // can store a new end without destroying the function being executed. With nothing pending the
    // call does nothing.
    void EndConversation() {
        if (auto end = std::move(endConversation)) end();
    }

private:
    std::function<void()> endConversation;
};

}  // namespace testing_support
