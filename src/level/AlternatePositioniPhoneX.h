// AlternatePositioniPhoneX: on a notched phone display an interface element moves to an alternative place,
// at creation, at start, at the end of the first frame or three seconds after start.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace game {

namespace alternate_position_detail {
VQZ_ENUM(DoWhen, AWAKE = 0, START = 1, START_NEXT_FRAME = 2, START_DELAYED = 3)
}

class AlternatePositioniPhoneX : public engine::Component {
public:
    using DoWhen = alternate_position_detail::DoWhen;
    static constexpr float kDelaySeconds = 3.0f;

    DoWhen doWhen = DoWhen::AWAKE;
    float gizmoWidth = 1.0f;
    engine::Ref<engine::RectTransform> targetAlternatePos;
    bool debugAlwaysUse = false;
    bool debugLogwhenDone = false;
    bool debugConstantlyUpdate = false;  // nothing reads it

    void Awake() override;
    void Start() override;
    void Reposition();

private:
    engine::Routine RepositionAtEndOfFrame();
    engine::Routine RepositionLater();
    engine::Ref<engine::RectTransform> rt;
};

}  // namespace game
