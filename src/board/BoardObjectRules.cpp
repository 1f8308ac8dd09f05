// BoardObjectRules: the installed rules and the do-nothing stand-in used before they are installed.
#include "board/BoardObjectRules.h"

namespace game {

namespace {
class NoBoardObjectRules final : public BoardObjectRules {
public:
    bool InitBoardObject(engine::SceneObject*, FieldElement*, SetUp) const override { return false; }
    bool IsPlayer(const CharacterStateControl*) const override { return false; }
    CharacterRace Race(const CharacterStateControl*) const override { return CharacterRace::ORGANIC; }
    bool HasEffect(const CharacterStateControl*, PersistentEffectType) const override { return false; }
    void AddEffect(CharacterStateControl*, PersistentEffectType, std::optional<int>) const override {}
    engine::RoutineHandle Damage(CharacterStateControl*, engine::Component*, engine::Vec3,
                                 Hit) const override {
        return {};
    }
    void ShowSwipe(CharacterStateControl*, const std::string&) const override {}
};
}  // namespace

const BoardObjectRules& BoardObjectRules::Get() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const NoBoardObjectRules none;
    return installed ? *installed : none;
}

void BoardObjectRules::Install(const BoardObjectRules* rules) {
    installed = rules;
}

}  // namespace game
