// Templates: dormant object trees read from JSON files (or built in code) and cloned into live copies.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TemplateLoader {
public:
    // Object trees nest at most this deep (the root is depth 1): building, cloning and nested templates
    // refuse deeper children with an error instead of running out of stack.
    static constexpr int maxObjectDepth = 200;

    // The dormant root of the template at a resource path ("Prefabs/Gems/Ruby" is Prefabs/Gems/Ruby.json);
    // none when the file is missing or unreadable. Loaded once and kept for the program's life.
    static SceneObject* Load(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        SceneObject* root = Load(path);
        return root ? root->GetComponent<T>() : nullptr;
    }
    static bool Exists(std::string_view path);

    // Builds a dormant tree from JSON; `file` names it in messages. Returns none for non-objects.
    static std::unique_ptr<SceneObject> Build(const Json& json, std::string_view file);
    // Reads a template file's text (depth-limited) and builds it; none (logged) when it is no template.
    static std::unique_ptr<SceneObject> Parse(std::string_view text, std::string_view file);
    // Reads a scene file's text (depth-limited) and builds its roots; none (logged) when it is no scene.
    // `readable` (when given) is false when the text is no scene at all (not JSON, or no list of objects).
    static std::vector<std::unique_ptr<SceneObject>> ParseScene(std::string_view text, std::string_view file,
                                                                bool* readable = nullptr);
    // Builds every root of a scene file ({"objects": [...]} or a plain list), dormant, with references
    // resolved across the roots (paths start with a root's name).
    static std::vector<std::unique_ptr<SceneObject>> BuildScene(const Json& json, std::string_view file);

    // A copy of a tree. `dormant` copies stay templates; references into the source are remapped.
    // `rootSuffix` is appended to the copy's top name.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& source, bool dormant,
                                              std::string_view rootSuffix = {});

    // Makes a code-built dormant tree loadable by path (tests and tools).
    static SceneObject* Register(std::string path, std::unique_ptr<SceneObject> root);
    // Keeps a code-built dormant tree alive without a path.
    static SceneObject* Keep(std::unique_ptr<SceneObject> root);
    static void ClearCache();

    // Nested template references while a file is being read (guards against cycles).
    SceneObject* LoadNested(std::string_view path, ReadContext& ctx);

private:
    explicit TemplateLoader(std::string file) : file(std::move(file)) {}
    std::unique_ptr<SceneObject> BuildObject(const Json& json, ReadContext& ctx, bool isRoot, int depth = 1);
    void ReadComponents(SceneObject& object, const Json& list, ReadContext& ctx);
    void ApplyFields(Component& component, const Json& fields, ReadContext& ctx);
    void ReadTransform(SceneObject& object, const Json& json, ReadContext& ctx);
    static std::unique_ptr<SceneObject> LoadFromFile(std::string_view path);

    std::string file;
    bool depthReported = false;
    std::vector<std::pair<std::string, std::function<void(SceneObject*)>>> pendingRefs;
};

// Builds a template in code with the same components and fields a file would give.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string name);
    // Stays valid after Register or Build: it is then the registered template's root.
    SceneObject* root() const { return rootRaw; }
    SceneObject* AddChild(SceneObject* parent, std::string name);
    // Hands the tree to the template cache under a resource path and returns its dormant root.
    SceneObject* Register(std::string path);
    SceneObject* Build();

private:
    std::unique_ptr<SceneObject> rootObject;
    SceneObject* rootRaw = nullptr;
};

}  // namespace engine
