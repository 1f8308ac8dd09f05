// ButtonNavigationHelper: the links and how the nearest neighbours are found.
#include "ui/input/ButtonNavigationHelper.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Keeps an element's four straight links to its neighbours and can fill the unset ones by
// position. ConnectToBestNeighbours sorts the candidates into four directional lists, Nearest
// picks one from each, and Link stores that choice here and the way back on the neighbour. Linking
// fills empty links only, so those set in a template survive, and when several elements are
// connected in turn the earlier calls take precedence.
engine::SceneObject* ButtonNavigationHelper::GetButton(Position position) const {
    switch (position) {
        case Position::TOP_CENTRE:
            return up.get();
        case Position::CENTRE_LEFT:
            return left.get();
        case Position::CENTRE_RIGHT:
            return right.get();
        case Position::BOTTOM_CENTRE:
            return down.get();
        default:
            return nullptr;
    }
}

namespace {
// The nearest candidate within maxDistance; the earlier one wins a tie.
ButtonNavigationHelper* Nearest(const std::vector<ButtonNavigationHelper*>& list, engine::Vec3 from,
                                float maxDistance) {
    ButtonNavigationHelper* best = nullptr;
    float bestDistance = 0.0f;
    for (ButtonNavigationHelper* c : list) {
        const float d = engine::Vec3::Distance(c->transform().position(), from);
        if (d > maxDistance) continue;
        // The test of best comes first because bestDistance means nothing until a candidate is
        // held; the strict comparison keeps the earlier of two equals.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void Link(engine::Ref<engine::SceneObject>& mine, ButtonNavigationHelper* other,
          engine::Ref<engine::SceneObject> ButtonNavigationHelper::*theirs, engine::SceneObject* self) {
    if (!other) return;
    // The two sides are filled independently: mine may stay as it was while the neighbour still
    // gains its way back.
    if (!mine) mine = other->gameObject();
    if (!(other->*theirs)) other->*theirs = self;
}
}  // namespace

void ButtonNavigationHelper::ConnectToBestNeighbours(const std::vector<ButtonNavigationHelper*>& candidates,
                                                     float minDifference, float maxDistance) {
    DoneConnecting();
    const engine::Vec3 self = transform().position();
    for (ButtonNavigationHelper* c : candidates) {
        if (!c || c == this) continue;
        const engine::Vec3 p = c->transform().position();
        const float dx = p.x - self.x;
        const float dy = p.y - self.y;
        // A candidate can enter two lists: with minDifference 1, one at dx 5 and dy 5 counts as
        // right and as above, so it may end up in both links. One within minDifference on both
        // axes enters none.
        if (dx < -minDifference) candidatesLeft.push_back(c);
        if (dx > minDifference) candidatesRight.push_back(c);
        if (dy < -minDifference) candidatesBelow.push_back(c);
        if (dy > minDifference) candidatesAbove.push_back(c);
    }
    Link(up, Nearest(candidatesAbove, self, maxDistance), &ButtonNavigationHelper::down, gameObject());
    Link(down, Nearest(candidatesBelow, self, maxDistance), &ButtonNavigationHelper::up, gameObject());
    Link(left, Nearest(candidatesLeft, self, maxDistance), &ButtonNavigationHelper::right, gameObject());
    Link(right, Nearest(candidatesRight, self, maxDistance), &ButtonNavigationHelper::left, gameObject());
    DoneConnecting();
}

void ButtonNavigationHelper::DoneConnecting() {
    candidatesAbove.clear();
    candidatesBelow.clear();
    candidatesLeft.clear();
    candidatesRight.clear();
}

// Drops this element's own links; those its neighbours hold back to it stay.
void ButtonNavigationHelper::Clear() {
    up = down = left = right = nullptr;
}

VQZ_COMPONENT(ButtonNavigationHelper, engine::Component) {
    VQZ_FIELDS(r, up, down, left, right, gizmoVectorOffset, showGizmos);
}

}  // namespace game
