// Material properties, copies and materials read from data.
#include "engine/render/Material.h"

#include <set>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps material properties in tables by name and fills them from JSON. A field in data holds
// either a whole material, which FromJson reads in place, or an asset path, which goes through
// Load and the asset system to the loader registered here, and that again ends in FromJson.
// Problems in the data are reported through the ReadContext while reading goes on, so a usable
// material comes out even when the file is missing or partly wrong.
Material::Material(ShaderKind shader) : shader(shader) {}

// An unset property reads as a neutral value, here white; floats give 0 and textures null.
Color Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color::white() : it->second;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = offsets.find(property);
    return it == offsets.end() ? Vec2{0, 0} : it->second;
}

// The default scale is 1, not 0, so that together with the zero offset an unset property leaves
// texture coordinates unchanged.
Vec2 Material::GetTextureScale(std::string_view property) const {
    auto it = scales.find(property);
    return it == scales.end() ? Vec2{1, 1} : it->second;
}

// Reads key by key; an entry that fails to read is left out and the others still count. The result
// is never null, even when the JSON is not an object.
std::shared_ptr<Material> Material::FromJson(const Json& j, ReadContext& ctx) {
    auto m = std::make_shared<Material>();
    if (!j.is_object()) {
        ctx.Error("expected a material object");
        return m;
    }
    std::string base = ctx.field;
    // Puts the key being read into the context, so that errors name the exact place, such as
    // "material.floats.x". It builds on the saved base each time, so names do not pile up from key
    // to key.
    auto sub = [&](const std::string& key) { ctx.field = base + "." + key; };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        sub(key);
        if (key == "shader") {
            std::string s;
            if (FieldCodec<std::string>::Read(v, s, ctx)) {
                if (auto k = Shader::Find(s)) {
                    m->shader = *k;
                } else {
                    ctx.Error("names an unknown shader '" + s +
                              "' (Lit, Unlit, Transparent, Additive or DropShadow); using Lit");
                }
            }
        } else if (key == "name") {
            FieldCodec<std::string>::Read(v, m->name, ctx);
        } else if (key == "renderQueue") {
            FieldCodec<int>::Read(v, m->renderQueue, ctx);
        } else if (key == "color") {
            Color c;
            // Set only after a successful read, so a bad value leaves the property unset instead
            // of storing a half-read one.
            if (FieldCodec<Color>::Read(v, c, ctx)) m->SetColor(c);
        } else if (key == "texture") {
            std::shared_ptr<Texture> t;
            if (FieldCodec<std::shared_ptr<Texture>>::Read(v, t, ctx)) m->SetMainTexture(t);
        } else if ((key == "colors" || key == "floats" || key == "textures" || key == "offsets" ||
                    key == "scales") &&
                   v.is_object()) {
            for (auto p = v.begin(); p != v.end(); ++p) {
                sub(key + "." + p.key());
                if (key == "colors") {
                    Color c;
                    if (FieldCodec<Color>::Read(p.value(), c, ctx)) m->SetColor(p.key(), c);
                } else if (key == "floats") {
                    float f = 0;
                    if (FieldCodec<float>::Read(p.value(), f, ctx)) m->SetFloat(p.key(), f);
                } else if (key == "textures") {
                    std::shared_ptr<Texture> t;
                    if (FieldCodec<std::shared_ptr<Texture>>::Read(p.value(), t, ctx))
                        m->SetTexture(p.key(), t);
                } else {
                    // Offsets and scales share this branch because both are read as a Vec2; the
                    // key decides which table receives it.
                    Vec2 xy;
                    if (FieldCodec<Vec2>::Read(p.value(), xy, ctx)) {
                        if (key == "offsets") {
                            m->SetTextureOffset(p.key(), xy);
                        } else {
                            m->SetTextureScale(p.key(), xy);
                        }
                    }
                }
            }
        } else {
            ctx.Error(
                "is not a material property (shader, color, texture, colors, floats, textures, offsets, "
                "scales, renderQueue, name)");
        }
    }
    // The caller's context gets its own field name back, so its later errors do not point into
    // this material.
    ctx.field = base;
    return m;
}

namespace {
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

// The initializer exists for its side effect: it registers the loader during static
// initialization. The loader turns a path into a Material.
const bool materialLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(Material), [](std::string_view path) -> std::shared_ptr<void> {
        std::string p(path);
        auto text = Assets::LoadFile(path, ".json");
        std::optional<JsonHelpers::Value> j;
        if (text) j = JsonHelpers::Parse(*text, p + ".json");
        if (!j) {
            // An unreadable file and one that does not parse both end here. The warning comes once
            // per path, and the default material carries the path as its name so that it can be
            // recognised.
            if (FirstReport(p))
                Log::Warning("Material '{}' could not be read ({}); using a plain white lit material", p,
                             (Assets::ContentRoot() / (p + ".json")).string());
            auto m = std::make_shared<Material>();
            m->name = p;
            return m;
        }
        ReadContext ctx;
        ctx.file = p + ".json";
        ctx.field = "material";
        auto m = Material::FromJson(*j, ctx);
        // A name given in the data wins; the path is used only when there is none.
        if (m->name.empty()) m->name = p;
        return m;
    });
    return true;
}();
}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
    auto m = Assets::Get<Material>(resourcePath);
    // Callers get a fresh default material instead of null when the asset system returns nothing.
    return m ? m : std::make_shared<Material>();
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& out,
                                                 ReadContext& ctx) {
    // An explicit null clears the field and counts as a successful read.
    if (j.is_null()) {
        out.reset();
        return true;
    }
    // An object without "asset" is an inline material, and each read makes a new one that belongs
    // to this field.
    if (j.is_object() && !j.contains("asset")) {
        out = Material::FromJson(j, ctx);
        return true;
    }
    std::string path;
    // On failure the function returns before writing to out, so the field keeps its previous
    // material.
    if (!ReadAssetPath(j, path, ctx)) return false;
    out = Material::Load(path);
    return true;
}

}  // namespace engine
