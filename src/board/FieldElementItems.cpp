// FieldElement: pickups stacked on a tile and the tile's effectors.
#include "board/FieldElement.h"

#include <algorithm>

#include "board/BoardContext.h"
#include "board/FieldElementEffector.h"
#include "board/FieldElementEffectorPersistentEffect.h"
#include "board/FieldElementPickup.h"
#include "engine/core/SceneObject.h"

namespace game {

// Manages the pickups stacked on a tile and the effectors laid on it. PlacePickup adds an item on
// top and RemovePickup restacks the rest; an arriving character collects or hides the items, and
// CheckForHiddenPickups shows them again. AddPersistentEffectToTile extends a matching effector or
// makes, initialises and registers a new one, which later takes itself off the list. References in
// either list can outlive their objects, so the loops test them before use.
void FieldElement::PlacePickup(FieldElementPickup* pickup) {
    if (!pickup) return;
    engine::Transform* locator = GetLocator();
    engine::Vec3 base = locator ? locator->position() : transform().position();
    // The gap scales with the level's scene root (a scaled-down table-top board stacks tighter).
    float gap = 0.05f;
    if (engine::SceneObject* root = BoardContext::Current().sceneRoot.get())
        gap = 0.05f * root->transform().localScale().y;
    float y = base.y;
    for (const auto& p : pickups)
        if (p) y += gap + p->PickupHeight();
    // The new pickup is placed by its centre. With the base at 0, a gap of 0.05 and one pickup 0.4
    // high, y is 0.45, and a new one 0.2 high goes to 0.45 + 0.05 + 0.1 = 0.6.
    pickup->transform().SetPosition(engine::Vec3(base.x, y + gap + pickup->PickupHeight() * 0.5f, base.z));
    pickups.emplace_back(pickup);
}

void FieldElement::RemovePickup(FieldElementPickup* pickup) {
    std::erase_if(pickups, [pickup](const engine::Ref<FieldElementPickup>& p) { return p.Raw() == pickup; });
    engine::Transform* locator = GetLocator();
    engine::Vec3 base = locator ? locator->position() : transform().position();
    // Restacking raises each pickup by its full height with a fixed gap, unlike the first placement.
    float y = base.y;
    for (const auto& p : pickups) {
        if (!p) continue;
        // With the base at 0, pickups 0.2 and 0.4 high end up at 0.25 and 0.70.
        y = y + 0.05f + p->PickupHeight();
        p->transform().SetPosition(engine::Vec3(base.x, y, base.z));
    }
}

void FieldElement::CheckAndRemovePickups(CharacterStateControl* characterOnElement) {
    // A snapshot: collecting may return a pickup to its pool, which takes it off this list.
    std::vector<engine::Ref<FieldElementPickup>> snapshot = pickups;
    for (const auto& ref : snapshot) {
        FieldElementPickup* p = ref.get();
        // Tested on each pass, as collecting one pickup may have removed a later one in the
        // snapshot.
        if (!p) continue;
        if (p->IsCollectedBy(characterOnElement, isEasyMode)) {
            p->PickedUp(characterOnElement);
        } else {
            p->HidePickup();
        }
    }
}

void FieldElement::CheckForHiddenPickups() {
    std::vector<engine::Ref<FieldElementPickup>> snapshot = pickups;
    for (const auto& p : snapshot)
        if (p) p->ShowPickup();
}

bool FieldElement::HasJusticeToken() const {
    return std::any_of(pickups.begin(), pickups.end(),
                       [](const engine::Ref<FieldElementPickup>& p) { return p && p->IsJusticeToken(); });
}

void FieldElement::RegisterFieldElementEffector(FieldElementEffector* effector) {
    fieldElementEffectors.emplace_back(effector);
}

FieldElementEffector* FieldElement::AddPersistentEffectToTile(PersistentEffectType type, int duration) {
    FieldElementEffectorPersistentEffect* last = nullptr;
    for (const auto& e : fieldElementEffectors) {
        auto* effect = dynamic_cast<FieldElementEffectorPersistentEffect*>(e.get());
        if (!effect || effect->type != type) continue;
        // Lengths are raised to the larger value, not added up. With duration 3 and 1 round left,
        // laying 2 more rounds keeps duration at 3 and sets the counter to 2; a shorter effect
        // never cuts a longer one.
        effect->duration = std::max(effect->duration, duration);
        effect->durationCounter = std::max(effect->durationCounter, duration);
        last = effect;
    }
    if (last) return last;
    FieldElementEffectorPersistentEffect* made = FieldElementEffectorPersistentEffect::GetEffector(type);
    // Null when the type has no template or the spawn fails; the tile is then left unchanged.
    if (!made) return nullptr;
    // Must come before Init, which copies duration into the round counter.
    made->duration = duration;
    made->Init(this);
    RegisterFieldElementEffector(made);
    return made;
}

// A fire that is fading out has already left the list and no longer counts.
bool FieldElement::IsOnFire() const {
    return std::any_of(fieldElementEffectors.begin(), fieldElementEffectors.end(), [](const auto& e) {
        auto* effect = dynamic_cast<FieldElementEffectorPersistentEffect*>(e.get());
        return effect && effect->type == PersistentEffectType::Fire;
    });
}

}  // namespace game
