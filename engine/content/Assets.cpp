// Content root, safe resource paths, text resources and the typed asset cache.
#include "engine/content/Assets.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Turns resource paths into files under one shared content root and keeps loaded assets by type
// and path. A typed request goes through GetAny, which answers from the cache or runs the loader
// registered for that type; the text loader here reads through LoadText, LoadFile and FileFor,
// where the path is checked. Loaders must be registered before the first request for their type.
std::filesystem::path contentRoot = VQZ_SOURCE_DATA_DIR;

struct Cache {
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    // The type is part of the key, so one path can be cached as several asset types. A null value
    // records a load that failed.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items;
};

// Built on first call, so a loader registered during static initialisation, as textLoader does,
// finds the cache ready.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

[[maybe_unused]] const bool textLoader = [] {
    Assets::RegisterLoader(typeid(TextAsset), [](std::string_view path) -> std::shared_ptr<void> {
        auto text = Assets::LoadText(path);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(path), std::move(*text)});
    });
    return true;
}();

}  // namespace

void Assets::SetContentRoot(std::filesystem::path root) {
    contentRoot = std::move(root);
    // Cache keys are paths without the root, so entries from the old root would otherwise answer
    // for the new one.
    ClearCache();
    // The content's layer names come with it, so every program and test that reads the content (not only
    // the game's start-up) draws and tints by the same layers.
    std::error_code ec;
    const std::filesystem::path layers = contentRoot / "Physics" / "Layers.json";
    if (std::filesystem::is_regular_file(layers, ec)) Layers::LoadFile(layers);
}

const std::filesystem::path& Assets::ContentRoot() {
    return contentRoot;
}

std::filesystem::path Assets::DefaultContentRoot(const char* argv0) {
    std::error_code ec;
    if (argv0) {
        auto exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
        // The error code is tested before this path is used; a "data" folder without "Scenes" in
        // it is not taken as the content root.
        auto besideExe = exe.parent_path() / "data";
        if (!ec && std::filesystem::is_directory(besideExe / "Scenes", ec)) return besideExe;
    }
    return VQZ_SOURCE_DATA_DIR;
}

bool Assets::IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view seg = path.substr(start, slash - start);
        // Only whole segments are compared: "a/../b" and "a//b" are refused, while "a..b" passes.
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Assets::FileFor(std::string_view path, std::string_view extension) {
    if (!IsSafeResourcePath(path)) {
        Log::Error(
            "Refused resource path '{}': resource paths are relative to the content root, without '..' or "
            "backslashes",
            path);
        return std::nullopt;
    }
    std::filesystem::path file = contentRoot / std::filesystem::path(std::string(path));
    // Appended rather than replaced, so a dot in the name survives: "Maps/v1.2" with ".txt"
    // becomes "Maps/v1.2.txt".
    file += std::string(extension);
    return file;
}

bool Assets::Exists(std::string_view path, std::string_view extension) {
    // Checked here rather than through FileFor, so asking about a refused path logs nothing.
    if (!IsSafeResourcePath(path)) return false;
    std::error_code ec;
    auto file = contentRoot / std::filesystem::path(std::string(path));
    file += std::string(extension);
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> Assets::LoadFile(std::string_view path, std::string_view extension) {
    auto file = FileFor(path, extension);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    return LoadFile(path, ".txt");
}

void Assets::RegisterLoader(std::type_index type, Loader loader) {
    TheCache().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Assets::GetAny(std::type_index type, std::string_view path) {
    Cache& c = TheCache();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = c.items.find(key); it != c.items.end()) return it->second;
    auto loader = c.loaders.find(type);
    if (loader == c.loaders.end()) {
        Log::Error("No loader for the asset type of '{}'", path);
        return nullptr;
    }
    auto item = loader->second(path);
    if (!item) Log::Warning("Asset '{}' could not be loaded", path);
    // Failures are stored too, so a missing asset is tried and warned about once, until its entry
    // is dropped.
    c.items[key] = item;
    return item;
}

AsyncOperation Assets::UnloadUnusedAssets() {
    auto& items = TheCache().items;
    for (auto it = items.begin(); it != items.end();) {
        // A count of 1 means only the cache holds the asset. Null entries go as well, which lets a
        // failed path be tried again.
        if (!it->second || it->second.use_count() == 1)
            it = items.erase(it);
        else
            ++it;
    }
    AsyncOperation op;
    op.Complete();
    return op;
}

size_t Assets::CachedAssetCount() {
    return TheCache().items.size();
}

void Assets::ClearCache() {
    // Holders keep their assets alive through their own pointers, but the next request loads a
    // second copy. Loaders stay registered.
    TheCache().items.clear();
    TemplateLoader::ClearCache();
}

}  // namespace engine
