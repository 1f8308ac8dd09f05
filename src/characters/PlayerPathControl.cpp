// PlayerPathControl: choosing the pieces of a dragged path and taking them from the pool.
#include "characters/PlayerPathControl.h"

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// ---------------------------------------------------------------------------------------------------
// One piece.

void PlayerPathElement::Init(std::shared_ptr<engine::Material> path,
                             std::shared_ptr<engine::Material> pathAttack,
                             std::shared_ptr<engine::Material> shadow) {
    // Place calls Init on each spawned piece, including those the pool hands out again; without
    // this guard a reused piece would gain another shadow each time.
    if (isInitialized) return;
    isInitialized = true;
    materialPath = std::move(path);
    materialPathAttack = std::move(pathAttack);
    engine::Renderer* render = pathRender.get();
    // The shadow is made by copying the renderer's object beneath this one. If the renderer sits
    // on the piece itself, that would copy the whole piece into itself, so such a piece gets no
    // shadow.
    if (!render || render->gameObject() == gameObject()) return;
    engine::SceneObject* original = render->gameObject();
    engine::SceneObject* copy = engine::Instantiate(original, gameObject());
    copy->name = original->name + "Shadow";
    copy->transform().SetLocalPosition(original->transform().localPosition() + kShadowOffset);
    copy->transform().SetLocalRotation(original->transform().localRotation());
    copy->transform().SetLocalScale(original->transform().localScale());
    if (auto* shadowRender = copy->GetComponent<engine::Renderer>(); shadowRender && shadow) {
        shadowRender->SetSharedMaterial(std::move(shadow));
        // One step lower in the sorting order, so the shadow is drawn behind the piece.
        shadowRender->sortingOrder = render->sortingOrder - 1;
    }
}

// The choice is remembered even without a renderer or material; a missing material leaves the
// present look in place.
void PlayerPathElement::SetAttackMaterial(bool attack) {
    attacking = attack;
    if (engine::Renderer* render = pathRender.get())
        if (const auto& look = attack ? materialPathAttack : materialPath) render->SetSharedMaterial(look);
}

// ---------------------------------------------------------------------------------------------------
// The path.

void PlayerPathControl::Awake() {
    pathElements.clear();
    size_t next = 0;
    // Walks the pairs in the order of pathElementObjects: (0,1) to (0,7) take entries 0 to 6,
    // (1,2) takes entry 7 and (6,7) takes entry 27. A list that is too short gives empty
    // references, for which Place lays nothing.
    for (int a = 0; a < kDirections; ++a)
        for (int b = a + 1; b < kDirections; ++b, ++next) {
            engine::Ref<PlayerPathElement> piece = next < pathElementObjects.size()
                                                       ? pathElementObjects[next]
                                                       : engine::Ref<PlayerPathElement>{};
            pathElements[{a, b}] = piece;
            // Stored under both orders, since a corner looks the same whichever way the path runs
            // through it; Redraw can then look up (back, out) without sorting.
            pathElements[{b, a}] = piece;
        }
    const float d = 0.70710678f;
    // Eight unit vectors, 45 degrees apart, with opposite directions four places apart. The order
    // is tied to inversePathDirection and to all three piece lists, so none can be reordered
    // alone. Equal lengths matter because StepDirection compares plain dot products.
    pathVectorDirection = {engine::Vec3{0, 0, -1}, {-d, 0, -d}, {-1, 0, 0}, {-d, 0, d},
                           engine::Vec3{0, 0, 1},  {d, 0, d},   {1, 0, 0},  {d, 0, -d}};
    inversePathDirection = {4, 5, 6, 7, 0, 1, 2, 3};
    // The pieces below this object serve as templates: they are set up once and hidden, and Place
    // switches on the spawned copies.
    for (PlayerPathElement* piece : GetComponentsInChildren<PlayerPathElement>(true)) {
        piece->Init(materialPath, materialPathAttack, materialShadow);
        piece->gameObject()->SetActive(false);
    }
}

void PlayerPathControl::Start() {
    ListenToPlayersPresent();
    // Players placed after the pieces' holder was made are taken up when their first turn begins.
    if (LevelSession* session = LevelSession::instance())
        turnStartedHandler = session->turnStartedEvents.Add(this, &PlayerPathControl::Listen);
}

// The handlers capture this object, so they must be taken off the selections and the session
// before it goes. Selections that have already gone are skipped.
void PlayerPathControl::OnDestroy() {
    for (auto& [selection, handlers] : listened)
        if (SelectionControl* s = selection.get()) {
            s->SelectionStartedEvent.Remove(handlers[0]);
            s->SelectionEndedEvent.Remove(handlers[1]);
            s->SelectionUpdatedEvent.Remove(handlers[2]);
        }
    listened.clear();
    if (LevelSession* session = LevelSession::instance())
        session->turnStartedEvents.Remove(turnStartedHandler);
}

void PlayerPathControl::ListenToPlayersPresent() {
    for (PlayerStateControl* player : engine::World::Current().FindObjectsOfType<PlayerStateControl>())
        Listen(player);
}

// Called at the start and again at each turn start, so it must bear repetition: a selection
// already in the list is not subscribed twice. Characters that are not players, or have no
// SelectionControl, are ignored.
void PlayerPathControl::Listen(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    SelectionControl* selection = player ? player->GetComponent<SelectionControl>() : nullptr;
    if (!selection) return;
    for (const auto& entry : listened)
        if (entry.first.get() == selection) return;
    std::array<engine::HandlerId, 3> handlers{
        selection->SelectionStartedEvent.Add(this, [this] { ClearPath(); }),
        selection->SelectionEndedEvent.Add(this, [this](const std::vector<FieldElement*>&) { ClearPath(); }),
        selection->SelectionUpdatedEvent.Add(this, &PlayerPathControl::Redraw)};
    listened.emplace_back(selection, handlers);
}

int PlayerPathControl::StepDirection(engine::Vec3 from, engine::Vec3 to) const {
    const engine::Vec3 step = (to - from).normalized();
    int best = 0;
    // Below the smallest dot product of two unit vectors, -1, so the first direction is accepted
    // to begin with. A difference in height shrinks all eight products alike and does not change
    // the choice; two tiles at the same spot give 0.
    float bestDot = -2.0f;
    for (int i = 0; i < kDirections; ++i) {
        const float dot = engine::Vec3::Dot(step, pathVectorDirection[i]);
        if (dot > bestDot) {
            bestDot = dot;
            best = i;
        }
    }
    return best;
}

// Gives the pieces back to the pool that Place takes them from, so both must use the same pool
// name.
void PlayerPathControl::ClearPath() {
    for (const auto& piece : currentPath)
        if (PlayerPathElement* p = piece.get())
            engine::PoolManager::DespawnOrDestroy(p->gameObject(), kPoolName);
    currentPath.clear();
}

// Returns null and lays nothing when the template or tile is missing, so a gap in the configured
// lists leaves a gap in the path. Only pieces recorded in currentPath are later given back by
// ClearPath.
PlayerPathElement* PlayerPathControl::Place(PlayerPathElement* templ, FieldElement* tile) {
    if (!templ || !tile) return nullptr;
    engine::SceneObject* made = engine::PoolManager::Get(kPoolName)->Spawn(templ->gameObject());
    auto* piece = made ? made->GetComponent<PlayerPathElement>() : nullptr;
    if (!piece) return nullptr;
    piece->Init(materialPath, materialPathAttack, materialShadow);
    made->SetActive(true);
    made->transform().SetPosition(tile->transform().position() + engine::Vec3(0.0f, yOffset, 0.0f));
    currentPath.emplace_back(piece);
    return piece;
}

// Lays the whole path afresh on each update. For tiles at (0,0), (1,0), (1,1) in x and z, the
// first step is 6 and the way back from the middle tile is 2. The step out is 4, so the corner is
// looked up as (2,4), and the end piece is number 0.
void PlayerPathControl::Redraw(const std::vector<FieldElement*>& path) {
    ClearPath();
    const size_t n = path.size();
    if (n < 2) return;
    // Checked before anything is placed, so a path with a null tile shows nothing instead of a
    // part of itself.
    for (FieldElement* tile : path)
        if (!tile) return;
    auto at = [&](size_t i) { return path[i]->transform().position(); };
    auto pick = [](const std::vector<engine::Ref<PlayerPathElement>>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
    };
    const int first = StepDirection(at(0), at(1));
    Place(pick(pathStartObjects, first), path[0]);
    int back = inversePathDirection[first];
    for (size_t i = 1; i + 1 < n; ++i) {
        const int out = StepDirection(at(i), at(i + 1));
        auto found = pathElements.find({back, out});
        // The table holds no pair of equal directions, so a path that turns straight back on
        // itself ends up here and its tile gets no piece.
        if (found == pathElements.end())
            engine::Log::Error("KEY NOT FOUND: ({}, {})", back, out);
        else
            Place(found->second.get(), path[i]);
        back = inversePathDirection[out];
    }
    Place(pick(pathEndObjects, back), path[n - 1]);
    // Known from the last tile alone, but applied after all pieces are laid, because the whole
    // path changes its look together.
    const bool attack = CharacterView::On(path[n - 1]) != nullptr;
    for (const auto& piece : currentPath)
        if (PlayerPathElement* p = piece.get()) p->SetAttackMaterial(attack);
    if (attack) engine::Audio::PlaySound("UIAttack");
}

VQZ_COMPONENT(PlayerPathElement, engine::Component) {
    VQZ_FIELDS(r, pathRender, materialPath, materialPathAttack);
}

VQZ_COMPONENT(PlayerPathControl, engine::Component) {
    VQZ_FIELDS(r, pathElementObjects, pathEndObjects, pathStartObjects, materialPath, materialPathAttack,
               materialShadow, yOffset);
}

}  // namespace game
