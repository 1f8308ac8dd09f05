// PlayerPathControl: lays ready-made path pieces on the tiles of the path a player drags: a start piece, a
// corner or straight piece per inner tile chosen by the steps in and out of it, and an end piece, all from
// the object pool; the pieces take the attack look when the path ends on a character. PlayerPathElement is
// one such piece with its drop shadow.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class SelectionControl;

class PlayerPathElement : public engine::Component {
public:
    // Where the shadow sits relative to the piece's renderer.
    static constexpr engine::Vec3 kShadowOffset{0.1f, -0.03f, -0.1f};

    engine::Ref<engine::Renderer> pathRender;
    std::shared_ptr<engine::Material> materialPath, materialPathAttack;
    bool isInitialized = false;

    // Once per piece: remembers the two looks and adds a shadow copy of the renderer drawn with the third.
    void Init(std::shared_ptr<engine::Material> path, std::shared_ptr<engine::Material> pathAttack,
              std::shared_ptr<engine::Material> shadow);
    void SetAttackMaterial(bool attack);
    bool attackLook() const { return attacking; }

private:
    bool attacking = false;
};

class PlayerPathControl : public engine::Component {
public:
    static constexpr int kDirections = 8;
    static constexpr int kPairs = 28;
    static constexpr const char* kPoolName = "SpawnPool";

    // One piece per unordered pair of distinct step directions, in the order (0,1), (0,2) .. (6,7).
    std::vector<engine::Ref<PlayerPathElement>> pathElementObjects;
    // By the direction pointing back along the last step, and by the direction of the first step.
    std::vector<engine::Ref<PlayerPathElement>> pathEndObjects;
    std::vector<engine::Ref<PlayerPathElement>> pathStartObjects;
    std::shared_ptr<engine::Material> materialPath, materialPathAttack, materialShadow;
    std::map<std::pair<int, int>, engine::Ref<PlayerPathElement>> pathElements;
    std::array<engine::Vec3, kDirections> pathVectorDirection{};
    std::vector<engine::Ref<PlayerPathElement>> currentPath;
    std::array<int, kDirections> inversePathDirection{4, 5, 6, 7, 0, 1, 2, 3};
    float yOffset = 0.2f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The direction index whose step vector lies closest to the way from one tile to the next; the lower
    // index on a tie.
    int StepDirection(engine::Vec3 from, engine::Vec3 to) const;
    void ClearPath();
    void Redraw(const std::vector<FieldElement*>& path);

private:
    void Listen(CharacterStateControl* character);
    void ListenToPlayersPresent();
    PlayerPathElement* Place(PlayerPathElement* templ, FieldElement* tile);
    std::vector<std::pair<engine::Ref<SelectionControl>, std::array<engine::HandlerId, 3>>> listened;
    engine::HandlerId turnStartedHandler = 0;
};

}  // namespace game
