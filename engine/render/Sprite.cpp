// Sprites from whole textures or from an image with a small JSON description beside it.
#include "engine/render/Sprite.h"

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace engine {

// Builds sprites over a texture, putting the missing texture in place of null. The loader
// registered during static initialisation starts from the whole image and lets each usable key of
// the JSON beside it replace one default. Load gets to it through Assets, and the field codec goes
// through Load.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) texture = Texture::MissingTexture();
    // Measured before the move below, which leaves the parameter empty.
    Rect r{0, 0, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), r, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, Vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->texture = texture ? std::move(texture) : Texture::MissingTexture();
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border = border;
    s->name = s->texture->name;
    return s;
}

Vec4 Sprite::uvRect() const {
    float tw = texture ? float(texture->width()) : 1.0f, th = texture ? float(texture->height()) : 1.0f;
    // A rect at (32, 0) of 32 by 64 in a 128 by 64 texture gives (0.25, 0, 0.5, 1). With no
    // texture the divisor is 1, so pixel values come back unchanged.
    return {rect.x / tw, rect.y / th, rect.xMax() / tw, rect.yMax() / th};
}

namespace {
const bool spriteLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(Sprite), [](std::string_view path) -> std::shared_ptr<void> {
        auto sprite = Sprite::Create(Texture::Load(path));
        sprite->name = std::string(path);
        if (auto text = Assets::LoadFile(path, ".json")) {
            std::string context = std::string(path) + ".json";
            if (auto json = JsonHelpers::Parse(*text, context); json && json->is_object()) {
                // Gives an empty list for an absent key or a wrong length, so the size checks
                // below keep the sprite's default. A wrong element does not reject the list: it
                // reads as 0, so ["a", 1] becomes {0, 1}.
                auto floats = [&](const char* key, size_t n) -> std::vector<float> {
                    std::vector<float> v;
                    if (!json->contains(key)) return v;
                    const auto& a = (*json)[key];
                    if (!a.is_array() || a.size() != n) {
                        Log::Error("{}: '{}' must be a list of {} numbers", context, key, n);
                        return v;
                    }
                    for (const auto& e : a) v.push_back(e.is_number() ? e.get<float>() : 0.0f);
                    return v;
                };
                if (auto r = floats("rect", 4); r.size() == 4) sprite->rect = {r[0], r[1], r[2], r[3]};
                if (auto p = floats("pivot", 2); p.size() == 2) sprite->pivot = {p[0], p[1]};
                if (auto b = floats("border", 4); b.size() == 4) sprite->border = {b[0], b[1], b[2], b[3]};
                float ppu = sprite->pixelsPerUnit;
                // Sprite::size divides by this value, so zero and negative numbers leave the
                // default in place.
                if (JsonHelpers::Read(*json, "pixelsPerUnit", ppu, context) && ppu > 0)
                    sprite->pixelsPerUnit = ppu;
            }
        }
        return sprite;
    });
    return true;
}();
}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath) {
    auto s = Assets::Get<Sprite>(resourcePath);
    return s ? s : Sprite::Create(Texture::MissingTexture());
}

bool FieldCodec<std::shared_ptr<Sprite>>::Read(const Json& j, std::shared_ptr<Sprite>& out,
                                               ReadContext& ctx) {
    // Null is a valid value that clears the field; an unreadable path fails and leaves the old
    // sprite in out.
    if (j.is_null()) {
        out.reset();
        return true;
    }
    std::string path;
    if (!ReadAssetPath(j, path, ctx)) return false;
    out = Sprite::Load(path);
    return true;
}

}  // namespace engine
