// ImageEffect: the chain of a camera's effects and the recording every backend's passes share.
#include "engine/render/ImageEffect.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

// Chains a camera's image effects and records each pass they make. RunOn collects the effects that
// take part, points the context's source and destination at the right buffers before each one, and
// afterwards gives the effect its own slice of the recorded passes. The base context draws
// nothing: it hands out buffer ids, counts those still held and stores the records.
ImageBuffer ImageEffectContext::GetTemporary(int width, int height) {
    ++held;
    return ImageBuffer{nextId++, std::max(1, width), std::max(1, height)};
}

void ImageEffectContext::Release(ImageBuffer buffer) {
    // Ids 0 and 1 are the source and the destination and an unset buffer has -1, so none of these
    // lowers the count.
    if (buffer.id >= 2 && held > 0) --held;
}

void ImageEffectContext::Blit(ImageBuffer from, ImageBuffer to, const Material* material,
                              std::string_view program, int pass,
                              std::vector<std::pair<std::string, ImageBuffer>> bind) {
    // A record moves by copying its material's tables (a material has no move of its own), so it is made in
    // its place, in room made at once for a camera's usual chain rather than by doubling.
    if (recorded.empty()) recorded.reserve(16);
    ImagePassRecord& r = recorded.emplace_back();
    r.program = std::string(program);
    r.pass = pass;
    r.from = from.id;
    r.to = to.id;
    r.width = to.width;
    r.height = to.height;
    // Copied by value, so later changes to the material leave the record as it was.
    if (material) r.values = *material;
    for (auto& [name, buffer] : bind) r.boundBuffers.emplace_back(name, buffer.id);
}

void ImageEffect::OnRenderImage(ImageEffectContext& ctx) {
    // An effect that does not override this still fills its destination, which the next effect
    // reads.
    ctx.Blit(ctx.source, ctx.destination, nullptr, "Copy");
}

namespace {
std::vector<ImageEffect*> EnabledOn(const Camera& camera) {
    std::vector<ImageEffect*> out;
    if (!camera.gameObject()) return out;
    for (ImageEffect* e : camera.gameObject()->GetComponents<ImageEffect>())
        if (e->enabled() && e->Wanted()) out.push_back(e);
    return out;
}
}  // namespace

bool ImageEffect::HasEffects(const Camera& camera) {
    return !EnabledOn(camera).empty();
}

// With three effects that take no temporaries of their own, the buffers run 0 to 2, 2 to 3 and 3
// to 1.
bool ImageEffect::RunOn(Camera& camera, ImageEffectContext& ctx, int64_t frame) {
    std::vector<ImageEffect*> effects = EnabledOn(camera);
    if (effects.empty()) return false;
    ctx.camera = &camera;
    const ImageBuffer picture = ctx.source, finalDestination = ctx.destination;
    ImageBuffer current = picture;
    std::vector<ImageBuffer> between;
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool lastOne = i + 1 == effects.size();
        ctx.source = current;
        ctx.destination =
            lastOne ? finalDestination : ctx.GetTemporary(finalDestination.width, finalDestination.height);
        if (!lastOne) between.push_back(ctx.destination);
        // An index, since passes recorded by the effect may reallocate the vector and would
        // invalidate an iterator.
        const size_t first = ctx.passes().size();
        effects[i]->OnRenderImage(ctx);
        effects[i]->last.assign(ctx.passes().begin() + static_cast<std::ptrdiff_t>(first),
                                ctx.passes().end());
        effects[i]->lastFrame = frame;
        current = ctx.destination;
    }
    for (ImageBuffer b : between) ctx.Release(b);
    // The context leaves with the source and destination it came with, whatever the chain set in
    // between.
    ctx.source = picture;
    ctx.destination = finalDestination;
    return true;
}

VQZ_COMPONENT(ImageEffect, engine::Component) {}

}  // namespace engine
