// TargetSetColor: the target that lets its trigger's SetColor recolour a renderer's material.
#pragma once

#include <string>

#include "board/triggers/Target.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class TargetSetColor : public Target {
public:
    std::string colorPropertyName = "_Color";
    int materialIndex = 0;
    engine::Ref<engine::Renderer> m_Renderer;

    void Awake() override;
    void SetColor(engine::Color color) override;
};

}  // namespace game
