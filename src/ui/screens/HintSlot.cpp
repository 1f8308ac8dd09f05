// HintSlot: the hints that want the slot, in the order they asked, forgotten once they are gone.
#include "ui/screens/HintSlot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
struct Asker {
    engine::Ref<engine::Component> hint;
    HintSlot::Rank rank;
};

// A dropped hint's box still fading out, and whose it is.
struct Closing {
    engine::Ref<engine::Component> hint;
    engine::Ref<UITransition> box;
};

std::vector<Closing>& Closings() {
    static std::vector<Closing> closings;
    std::erase_if(closings, [](const Closing& c) {
        const UITransition* box = c.box.get();
        return !c.hint || !box || !box->isActiveAndEnabled() || box->currentState() == UITransition::State::Off;
    });
    return closings;
}

std::vector<Asker>& Wants() {
    static std::vector<Asker> wants;
    // A hint whose object was switched off (its routines stopped with it) wants nothing any more.
    std::erase_if(wants, [](const Asker& w) { return !w.hint || !w.hint->isActiveAndEnabled(); });
    return wants;
}
}  // namespace

void HintSlot::Want(engine::Component* hint, Rank rank) {
    if (!hint) return;
    std::erase_if(Closings(), [hint](const Closing& c) { return c.hint.get() == hint; });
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

void HintSlot::DropWhileClosing(engine::Component* hint, UITransition* closing) {
    Drop(hint);
    if (!hint || !closing || closing->currentState() == UITransition::State::Off) return;
    Closings().push_back({engine::Ref<engine::Component>(hint), engine::Ref<UITransition>(closing)});
}

bool HintSlot::Granted(const engine::Component* hint) {
    for (const auto& c : Closings())
        if (c.hint.get() != hint) return false;
    const Asker* top = nullptr;
    for (const auto& w : Wants())
        if (!top || w.rank > top->rank) top = &w;
    return top && top->hint.get() == hint;
}

bool HintSlot::Taken() {
    return !Wants().empty() || !Closings().empty();
}

}  // namespace game
