// Antialiasing: the pass a camera's anti-aliasing runs, and whether it runs at all.
#include "engine/render/Antialiasing.h"

#include "engine/content/Reflection.h"
#include "engine/render/QualitySettings.h"

namespace engine {

bool Antialiasing::Wanted() const {
    return QualitySettings::postAntiAliasing();
}

void Antialiasing::OnRenderImage(ImageEffectContext& ctx) {
    ctx.Blit(ctx.source, ctx.destination, nullptr, "Antialias",
             mode == AntialiasingMode::Supersample ? 1 : 0);
}

VQZ_COMPONENT(Antialiasing, engine::ImageEffect) {
    VQZ_FIELDS(r, mode);
}

}  // namespace engine
