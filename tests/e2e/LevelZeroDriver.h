// LevelZeroDriver: plays a level the way a person would, through pointer input only: on each player turn
// it clicks a marked hostile when one is in reach, otherwise drags a same-colour path from the character
// towards the nearest hostile. Header-only, shared by the end-to-end tests and the level benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "board/FieldElement.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/Math.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "level/MasterControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"

namespace testing_support {

class LevelZeroDriver {
public:
    // `step` advances the world by one frame.
    explicit LevelZeroDriver(std::function<void()> stepOneFrame) : step(std::move(stepOneFrame)) {}

    // The screen point (pixels from the bottom left) where the main camera shows a tile's centre.
    static engine::Vec2 ScreenPointOf(game::FieldElement* tile) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera || !tile) return {};
        engine::Vec3 s = camera->WorldToScreenPoint(tile->transform().position());
        return {s.x, s.y};
    }

    // The push of the stick or the arrow keys (x, y each -1, 0 or 1) that moves the board's cursor from a tile
    // to its neighbour, as a player picks it: the way the neighbour lies on the screen, to the nearest of the
    // eight directions.
    static std::pair<int, int> PushToward(game::FieldElement* from, game::FieldElement* to) {
        const engine::Vec2 a = ScreenPointOf(from), b = ScreenPointOf(to);
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        const int octant = int(std::lround(angle / (3.14159265f / 4))) & 7;  // 0 right, 2 up, 4 left, 6 down
        static const std::pair<int, int> pushes[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        return pushes[octant];
    }

    // The party member of a kind in the turn list, if it plays.
    static game::PlayerStateControl* PartyMember(game::MasterControl* master, game::PlayerType type) {
        if (!master) return nullptr;
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<game::PlayerStateControl*>(c.get()); p && p->playerType == type)
                return p;
        return nullptr;
    }

    // The powers in a player's five slots by name, "" where a slot is empty.
    static std::vector<std::string> SlotPowers(const game::PlayerStateControl* player) {
        std::vector<std::string> names;
        const game::SpecialPowerControl* control = player ? player->specialPowerControl.get() : nullptr;
        if (!control) return names;
        for (const auto& power : control->specialPowers) names.push_back(power ? power->GetPowerID() : "");
        return names;
    }

    // The player whose turn waits for input, if any.
    static game::PlayerStateControl* WaitingPlayer() {
        game::MasterControl* master = game::MasterControl::instance();
        if (!master || !master->turnLoopRunning() || master->levelEnded()) return nullptr;
        auto* player = dynamic_cast<game::PlayerStateControl*>(master->currCharacter());
        if (!player || player->GetCurrentInputState() !=
                           game::PlayerStateControl::EvaluateTurnInputState::WaitingForInput)
            return nullptr;
        return player;
    }

    static std::vector<game::CharacterStateControl*> Hostiles(game::PlayerStateControl* player) {
        std::vector<game::CharacterStateControl*> out;
        game::LevelSession* loop = game::LevelSession::instance();
        if (!loop) return out;
        for (const auto& c : loop->characterTurnList)
            if (c && c->isSpawned && c->IsAlive() && c->characterFieldElement && player->IsHostile(c.get()))
                out.push_back(c.get());
        return out;
    }

    static int Distance(game::FieldElement* a, game::FieldElement* b) {
        return std::max(std::abs(a->FieldElementCol() - b->FieldElementCol()),
                        std::abs(a->FieldElementRow() - b->FieldElementRow()));
    }

    static game::CharacterStateControl* NearestHostile(game::PlayerStateControl* player) {
        game::CharacterStateControl* best = nullptr;
        int bestDistance = std::numeric_limits<int>::max();
        for (game::CharacterStateControl* h : Hostiles(player)) {
            int d = Distance(h->characterFieldElement.get(), player->characterFieldElement.get());
            if (d < bestDistance) {
                best = h;
                bestDistance = d;
            }
        }
        return best;
    }

    // The path, up to `maxLength` tiles, that the player's own step rule allows from its tile and whose end
    // is nearest to the target; among those the longest (more tiles, more strength).
    static std::vector<game::FieldElement*> PathTowards(game::PlayerStateControl* player,
                                                        game::CharacterStateControl* target, int maxLength) {
        std::vector<game::FieldElement*> best;
        game::FieldElement* start = player->characterFieldElement.get();
        if (!start || !target || !target->characterFieldElement) return best;
        game::FieldElement* goal = target->characterFieldElement.get();
        auto rule = player->GetSelectionValidationDelegate();
        std::vector<game::FieldElement*> path{start};
        int bestDistance = std::numeric_limits<int>::max();
        std::function<void()> search = [&] {
            int d = Distance(path.back(), goal);
            if (path.size() > 1 && (d < bestDistance || (d == bestDistance && path.size() > best.size()))) {
                best = path;
                bestDistance = d;
            }
            if (static_cast<int>(path.size()) >= maxLength) return;
            for (const auto& next : path.back()->borderElements) {
                game::FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                if (!tile->GetCollectible() || (rule && !rule(path, tile))) continue;
                path.push_back(tile);
                search();
                path.pop_back();
            }
        };
        search();
        return best;
    }

    // A path the player may walk, up to `maxLength` tiles, that ends on the goal tile (an exit, say) or as
    // near it as the colours allow; among equally near ends the shortest.
    static std::vector<game::FieldElement*> PathToTile(game::PlayerStateControl* player,
                                                       game::FieldElement* goal, int maxLength) {
        std::vector<game::FieldElement*> best;
        game::FieldElement* start = player->characterFieldElement.get();
        if (!start || !goal) return best;
        auto rule = player->GetSelectionValidationDelegate();
        std::vector<game::FieldElement*> path{start};
        int bestDistance = Distance(start, goal);
        std::function<void()> search = [&] {
            int d = Distance(path.back(), goal);
            if (path.size() > 1 && (d < bestDistance || (d == bestDistance && path.size() < best.size()))) {
                best = path;
                bestDistance = d;
            }
            if (d == 0 || static_cast<int>(path.size()) >= maxLength) return;
            for (const auto& next : path.back()->borderElements) {
                game::FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                if (!rule(path, tile)) continue;
                path.push_back(tile);
                search();
                path.pop_back();
            }
        };
        search();
        return best;
    }

    // A path of `length` tiles the player's step rule allows from its tile, in any direction, or the longest
    // there is when none is that long (a long walk spawns a justice coin).
    static std::vector<game::FieldElement*> LongPath(game::PlayerStateControl* player, int length) {
        std::vector<game::FieldElement*> best;
        game::FieldElement* start = player->characterFieldElement.get();
        if (!start) return best;
        auto rule = player->GetSelectionValidationDelegate();
        std::vector<game::FieldElement*> path{start};
        std::function<bool()> search = [&] {
            if (path.size() > best.size()) best = path;
            if (static_cast<int>(path.size()) >= length) return true;
            for (const auto& next : path.back()->borderElements) {
                game::FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                if (!tile->GetCollectible() || (rule && !rule(path, tile))) continue;
                path.push_back(tile);
                const bool done = search();
                path.pop_back();
                if (done) return true;
            }
            return false;
        };
        search();
        return best;
    }

    // The marked hostile with the least health among those `eligible` accepts (all when it is empty); none
    // when none is marked.
    static game::CharacterStateControl* WeakestMarked(
        game::PlayerStateControl* player, const std::function<bool(game::CharacterStateControl*)>& eligible = {}) {
        game::CharacterStateControl* marked = nullptr;
        for (game::CharacterStateControl* h : Hostiles(player))
            if (h->characterFieldElement->IsShowingTargetIndicator() && (!eligible || eligible(h)) &&
                (!marked || h->currHealth < marked->currHealth))
                marked = h;
        return marked;
    }

    // One action of the waiting player: a click on a marked hostile, else a drag towards the nearest one.
    // False when the player has nothing it can do.
    bool Act(game::PlayerStateControl* player) {
        game::CharacterStateControl* marked = attack ? WeakestMarked(player) : nullptr;
        if (marked) {
            journal.push_back("attack " + marked->gameObject()->name);
            Click(marked->characterFieldElement.get());
            return true;
        }
        std::vector<game::FieldElement*> path = PathTowards(player, NearestHostile(player), 6);
        if (path.size() < 2) return false;
        journal.push_back("drag " + std::to_string(path.size()));
        Drag(path);
        return true;
    }

    void Drag(const std::vector<game::FieldElement*>& path) {
        ++drags;
        engine::Vec2 at = ScreenPointOf(path.front());
        engine::ScriptedInput::MouseMove(at);
        step();
        engine::ScriptedInput::MouseDown(0, at);
        step();
        for (size_t i = 1; i < path.size(); ++i) {
            at = ScreenPointOf(path[i]);
            engine::ScriptedInput::MouseMove(at);
            step();
            step();
        }
        engine::ScriptedInput::MouseUp(0, at);
        step();
    }

    void Click(game::FieldElement* tile) {
        ++clicks;
        engine::Vec2 at = ScreenPointOf(tile);
        engine::ScriptedInput::MouseMove(at);
        step();
        engine::ScriptedInput::MouseDown(0, at);
        step();
        engine::ScriptedInput::MouseUp(0, at);
        step();
    }

    // While a conversation plays: a click in the middle of the screen as soon as its line may be advanced
    // (else one frame). False when no conversation plays.
    bool ReadConversation() {
        game::DialogueController2* dialogue = game::DialogueController2::instance();
        if (!dialogue || !dialogue->dialoguePlaying) return false;
        if (!dialogue->skipPassageAllowed) {
            step();
            return true;
        }
        ++conversationClicks;
        journal.push_back("read " + dialogue->currentDialogue());
        engine::Vec2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        engine::ScriptedInput::MouseMove(centre);
        step();
        engine::ScriptedInput::MouseDown(0, centre);
        step();
        engine::ScriptedInput::MouseUp(0, centre);
        step();
        return true;
    }

    // After the waiting player's try: an action resets the idle count; a player that has done nothing for a
    // second of frames (the first idle frame included) ends its turn with the end-turn key.
    void EndTurnWhenIdle(bool acted, int& idleFrames) {
        if (acted) {
            idleFrames = 0;
        } else if (++idleFrames % 64 == 1) {
            journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
    }

    // Off: the player only moves, never attacks.
    bool attack = true;
    int drags = 0;
    int clicks = 0;
    int conversationClicks = 0;
    std::vector<std::string> journal;

private:
    std::function<void()> step;
};

}  // namespace testing_support
