// Antialiasing: a camera's anti-aliasing pass, one full-screen image pass over what the camera drew that
// softens the stair steps along edges. Two modes: a light smoothing of the pixels that differ from their
// neighbours (Supersample, the cheaper) and an edge search along the contrast (EdgeSearch, the sharper).
// The pass is left out while the quality level does not allow it (QualitySettings::postAntiAliasing).
#pragma once

#include "engine/content/Enum.h"
#include "engine/render/ImageEffect.h"

namespace engine {

// Numbers as stored in camera templates; the others are kept for them and draw as EdgeSearch.
VQZ_ENUM(AntialiasingMode, EdgeSearch = 3, Supersample = 5)

class Antialiasing : public ImageEffect {
public:
    AntialiasingMode mode = AntialiasingMode::EdgeSearch;

    bool Wanted() const override;
    // "Antialias" pass 0 (edge search) or pass 1 (smoothing).
    void OnRenderImage(ImageEffectContext& ctx) override;
};

}  // namespace engine
