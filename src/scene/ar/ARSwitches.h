// AR switches: scene objects that belong to one mode only. DeactivateWhenAR switches its object off in the
// table-top level, DeactivateWhenNonAR everywhere else; ARAmbientAROnly only marks the AR scene's objects.
// Outside a level (no level session) both leave their object alone.
#pragma once

#include "engine/core/Component.h"

namespace game {

class DeactivateWhenAR : public engine::Component {
public:
    void Start() override;
};

class DeactivateWhenNonAR : public engine::Component {
public:
    void Start() override;
};

class ARAmbientAROnly : public engine::Component {};

}  // namespace game
