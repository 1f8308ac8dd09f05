// Resources by path under the content root: validated paths, text resources and typed asset handles.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class Assets {
public:
    // The folder every resource path is relative to ("data/").
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    // The content root next to the executable, else the source tree's data folder.
    static std::filesystem::path DefaultContentRoot(const char* argv0);

    // Resource paths are outside input: absolute paths, "..", backslashes and empty segments are refused.
    static bool IsSafeResourcePath(std::string_view path);
    // The file behind a resource path with the given extension, if the path is safe.
    static std::optional<std::filesystem::path> FileFor(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension);

    // A text resource ("Levels/Level0" is data/Levels/Level0.txt); none (and a log line) when missing.
    static std::optional<std::string> LoadText(std::string_view path);
    // The raw contents of a resource file with an explicit extension.
    static std::optional<std::string> LoadFile(std::string_view path, std::string_view extension);

    // Typed asset cache; loaders are registered by asset type (textures, sounds, clips, ...).
    template <typename T>
    static std::shared_ptr<T> Get(std::string_view path) {
        auto any = GetAny(std::type_index(typeid(T)), path);
        return std::static_pointer_cast<T>(any);
    }
    using Loader = std::function<std::shared_ptr<void>(std::string_view path)>;
    static void RegisterLoader(std::type_index type, Loader loader);
    // Forgets cached assets and templates (scene changes release what is no longer used).
    static void ClearCache();
    // Releases the cached assets nothing else holds any more; templates stay (scenes may still copy them).
    // The returned operation is done once the release has finished.
    static AsyncOperation UnloadUnusedAssets();
    static size_t CachedAssetCount();

private:
    static std::shared_ptr<void> GetAny(std::type_index type, std::string_view path);
};

// A text resource as an asset (level grids, CSV files).
struct TextAsset {
    std::string path;
    std::string text;
};

// A field that names an asset: {"asset": "Sprites/Icons/Void"}. Loaded on first use.
template <typename T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : resourcePath(std::move(path)) {}
    const std::string& path() const { return resourcePath; }
    bool IsSet() const { return !resourcePath.empty(); }
    std::shared_ptr<T> Get() const {
        if (!loaded && !resourcePath.empty()) {
            cached = Assets::Get<T>(resourcePath);
            loaded = true;
        }
        return cached;
    }
    bool operator==(const Asset& o) const { return resourcePath == o.resourcePath; }

private:
    std::string resourcePath;
    mutable std::shared_ptr<T> cached;
    mutable bool loaded = false;
};

template <typename T>
struct FieldCodec<Asset<T>> {
    static bool Read(const Json& j, Asset<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out = Asset<T>();
            return true;
        }
        const Json* name = nullptr;
        if (j.is_object() && j.contains("asset") && j["asset"].is_string()) name = &j["asset"];
        if (j.is_string()) name = &j;
        if (name) {
            std::string p = name->get<std::string>();
            if (!Assets::IsSafeResourcePath(p)) {
                ctx.Error("names an asset path that is not allowed: '" + p + "'");
                return false;
            }
            out = Asset<T>(p);
            return true;
        }
        ctx.Error("expected {\"asset\": \"Folder/Name\"}");
        return false;
    }
    static void Remap(Asset<T>&, const RefRemap&) {}
    static constexpr bool holdsRefs = false;
};

}  // namespace engine
