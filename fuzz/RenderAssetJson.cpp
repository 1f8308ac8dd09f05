// Fuzz target for the JSON of meshes, materials, sprites, animator controllers and movie manifests: the first
// byte picks the kind, the rest is the file; any file loads or is refused with a message, never a crash.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/video/MovieManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    if (size == 0) return 0;
    const auto& root = fuzz_support::ContentRoot();
    std::string_view file = fuzz_support::Text(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            fuzz_support::WriteFile(root / "Meshes" / "Fuzz.json", file);
            engine::Mesh::Named("Meshes/Fuzz");
            break;
        case 1:
            fuzz_support::WriteFile(root / "Materials" / "Fuzz.json", file);
            engine::Material::Load("Materials/Fuzz");
            break;
        case 2:
            fuzz_support::WriteFile(root / "Sprites" / "Fuzz.json", file);
            engine::Sprite::Load("Sprites/Fuzz");
            break;
        case 3:
            engine::AnimatorController::Parse(file, "Animations/Fuzz.json");
            break;
        default:
            fuzz_support::WriteFile(root / "Movies" / "Fuzz.json", file);
            engine::MovieManifest::Load("Fuzz");
            break;
    }
    engine::Assets::ClearCache();
    return 0;
}
