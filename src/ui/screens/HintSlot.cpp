// HintSlot: the hints that want the slot, in the order they asked, forgotten once they are gone.
#include "ui/screens/HintSlot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

namespace {
struct Asker {
    engine::Ref<engine::Component> hint;
    HintSlot::Rank rank;
};

std::vector<Asker>& Wants() {
    static std::vector<Asker> wants;
    // A hint whose object was switched off (its routines stopped with it) wants nothing any more.
    std::erase_if(wants, [](const Asker& w) { return !w.hint || !w.hint->isActiveAndEnabled(); });
    return wants;
}
}  // namespace

void HintSlot::Want(engine::Component* hint, Rank rank) {
    if (!hint) return;
    auto& wants = Wants();
    for (auto& w : wants)
        if (w.hint.get() == hint) {
            w.rank = rank;
            return;
        }
    wants.push_back({engine::Ref<engine::Component>(hint), rank});
}

void HintSlot::Drop(engine::Component* hint) {
    std::erase_if(Wants(), [hint](const Asker& w) { return w.hint.get() == hint; });
}

bool HintSlot::Granted(const engine::Component* hint) {
    const Asker* top = nullptr;
    for (const auto& w : Wants())
        if (!top || w.rank > top->rank) top = &w;
    return top && top->hint.get() == hint;
}

bool HintSlot::Taken() {
    return !Wants().empty();
}

}  // namespace game
