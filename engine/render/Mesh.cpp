// Mesh data, validation and data-file meshes.
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <set>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Versions are unique across meshes, not only within one: a mesh that is freed and another made at the same
// address never share a version, so what was built from the first (a GPU copy, a merged batch) is not
// taken for the second's.
uint64_t NextVersion() {
    // Starts at 1, the version a new mesh has before any change, so the first number handed out is
    // 2. Atomic, so meshes changed on different threads still get different numbers.
    static std::atomic<uint64_t> last{1};
    return ++last;
}
}  // namespace

void Mesh::Clear() {
    verts.clear();
    norms.clear();
    uv0.clear();
    uv1.clear();
    cols.clear();
    // One empty sub-mesh has to stay, or SetTriangles with its default sub-mesh 0 would be
    // refused.
    subs.assign(1, {});
    box = {};
    changeVersion = NextVersion();
}

// Call this before SetTriangles, which checks indices against the vertices present at that moment.
// The bounds keep their old value until RecalculateBounds.
void Mesh::SetVertices(std::vector<Vec3> v) {
    verts = std::move(v);
    changeVersion = NextVersion();
}

void Mesh::SetNormals(std::vector<Vec3> n) {
    norms = std::move(n);
    changeVersion = NextVersion();
}

void Mesh::SetUVs(int channel, std::vector<Vec2> uvs) {
    (channel == 1 ? uv1 : uv0) = std::move(uvs);
    changeVersion = NextVersion();
}

void Mesh::SetColors(std::vector<Color> c) {
    cols = std::move(c);
    changeVersion = NextVersion();
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh '{}': sub-mesh {} does not exist (it has {}); set the sub-mesh count first", name,
                   subMesh, subMeshCount());
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '{}': the triangle list of sub-mesh {} has {} indices, not a multiple of 3", name,
                   subMesh, triangles.size());
        return false;
    }
    // Every check comes before the move, so a refused list leaves the sub-mesh's old triangles and
    // the version as they were. An empty list passes and empties the sub-mesh.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh '{}': triangle index {} is out of range ({} vertices); set the vertices first",
                       name, i, vertexCount());
            return false;
        }
    subs[size_t(subMesh)] = std::move(triangles);
    changeVersion = NextVersion();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    // Lists below the new count survive and the rest are dropped. A count of 0, as from a data
    // file without triangles, becomes 1.
    subs.resize(size_t(std::max(count, 1)));
    changeVersion = NextVersion();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subs[size_t(subMesh)] : none;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : subs) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (verts.empty()) {
        box = {};
        return;
    }
    // Seeded from a vertex, not from zero, which would pull the origin into the box: x values 2
    // and 5 must give 2 to 5, not 0 to 5.
    Vec3 lo = verts[0], hi = verts[0];
    for (const Vec3& v : verts) {
        lo = Vec3::Min(lo, v);
        hi = Vec3::Max(hi, v);
    }
    box.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(verts.size());
    for (const auto& s : subs)
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            Vec3 a = verts[size_t(s[i])], b = verts[size_t(s[i + 1])], c = verts[size_t(s[i + 2])];
            // The cross product is twice the triangle's area long, so adding it unnormalised gives
            // larger triangles more weight. With a (0,0,0), b (0,1,0) and c (1,0,0) it is
            // (0,0,-1), towards the side from which a, b, c run clockwise.
            Vec3 f = Vec3::Cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) n[size_t(s[i + k])] += f;
        }
    for (Vec3& v : n) v = v.normalized();
    norms = std::move(n);
    changeVersion = NextVersion();
}

namespace {

bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

std::shared_ptr<Mesh> MeshFromJson(const Json& j, const std::string& context) {
    auto m = std::make_shared<Mesh>();
    auto vec3s = [&](const char* key) {
        std::vector<Vec3> out;
        if (!j.contains(key) || !j[key].is_array()) return out;
        // A malformed entry is logged and left out, so the entries after it move down one index.
        for (const auto& e : j[key])
            if (e.is_array() && e.size() == 3 && e[0].is_number() && e[1].is_number() && e[2].is_number())
                out.push_back({e[0].get<float>(), e[1].get<float>(), e[2].get<float>()});
            else
                Log::Error("{}: '{}' entries must be [x, y, z]", context, key);
        return out;
    };
    m->SetVertices(vec3s("vertices"));
    std::vector<Vec3> normals = vec3s("normals");
    for (auto [key, channel] : {std::pair{"uv", 0}, std::pair{"uv2", 1}}) {
        if (!j.contains(key) || !j[key].is_array()) continue;
        std::vector<Vec2> uv;
        for (const auto& e : j[key])
            if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number())
                uv.push_back({e[0].get<float>(), e[1].get<float>()});
        m->SetUVs(channel, std::move(uv));
    }
    if (j.contains("colors") && j["colors"].is_array()) {
        std::vector<Color> c;
        for (const auto& e : j["colors"])
            if (e.is_array() && e.size() >= 3)
                c.push_back({e[0].get<float>(), e[1].get<float>(), e[2].get<float>(),
                             e.size() > 3 ? e[3].get<float>() : 1});
        m->SetColors(std::move(c));
    }
    std::vector<std::vector<int>> lists;
    auto ints = [](const Json& a) {
        std::vector<int> out;
        for (const auto& e : a)
            if (e.is_number_integer()) out.push_back(e.get<int>());
        return out;
    };
    if (j.contains("subMeshes") && j["subMeshes"].is_array()) {
        for (const auto& s : j["subMeshes"])
            if (s.is_array()) lists.push_back(ints(s));
    } else if (j.contains("triangles") && j["triangles"].is_array()) {
        lists.push_back(ints(j["triangles"]));
    }
    m->SetSubMeshCount(int(lists.size()));
    // Runs after SetVertices and SetSubMeshCount because SetTriangles checks against both. A
    // refused list leaves its sub-mesh empty, so the others keep their numbers.
    for (size_t i = 0; i < lists.size(); ++i) m->SetTriangles(std::move(lists[i]), int(i));
    // Normals from the file count only when there is one per vertex: 4 vertices with 3 valid
    // normals get computed ones. Computing reads the triangles, so this has to follow them.
    if (normals.size() == size_t(m->vertexCount())) {
        m->SetNormals(std::move(normals));
    } else {
        m->RecalculateNormals();
    }
    m->RecalculateBounds();
    return m;
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation. A null result from the loader stands for a file that is missing, unparsable or
// not a JSON object.
const bool meshLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(Mesh), [](std::string_view path) -> std::shared_ptr<void> {
        auto text = Assets::LoadFile(path, ".json");
        if (!text) return nullptr;
        std::string context = std::string(path) + ".json";
        auto j = JsonHelpers::Parse(*text, context);
        if (!j || !j->is_object()) return nullptr;
        auto m = MeshFromJson(*j, context);
        m->name = std::string(path);
        return m;
    });
    return true;
}();

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value, so the size has to grow with PrimitiveType. Callers share the
    // cached mesh, and a change made to it shows for all of them.
    static std::shared_ptr<Mesh> cache[6];
    auto& slot = cache[static_cast<int>(type)];
    if (slot) return slot;
    slot = CreatePrimitive(type);
    if (type == PrimitiveType::Sphere || type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule) {
        // A polygon of n sides strays r (1 - cos(pi / n)) from its circle: each copy serves the radii at
        // which that stays under half a pixel. The copies have 8, 12 and 16 sides, the full mesh 24.
        const int sides[] = {8, 12, 16};
        // c runs 3, 2, 1 and picks 8, 12 and 16 sides, which must match what CreatePrimitive
        // builds for that coarseness. The limits come to about 6.6, 14.7 and 26 pixels, in the
        // rising order DetailFor's search needs.
        for (int c = kCoarsestDetail; c >= 1; --c) {
            float n = float(sides[kCoarsestDetail - c]);
            slot->coarser.push_back({0.5f / (1 - std::cos(Mathf::PI / n)), CreatePrimitive(type, c)});
        }
        slot->coarserForVersion = slot->version();
    }
    return slot;
}

const Mesh* Mesh::DetailFor(float radiusPixels) const {
    // A mesh that never had copies holds 0 in coarserForVersion, which no version equals, so it
    // returns itself here too.
    if (coarserForVersion != changeVersion) return this;
    // The first match is the coarsest: a radius of 10 fails the 6.6 limit and takes the 12-sided
    // copy. This mesh keeps the copy alive, so the pointer must not outlive it.
    for (const Coarser& c : coarser)
        if (radiusPixels < c.belowPixels) return c.mesh.get();
    return this;
}

std::shared_ptr<Mesh> Mesh::Named(std::string_view nameOrPath) {
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"Cube", PrimitiveType::Cube},         {"Quad", PrimitiveType::Quad},
        {"Plane", PrimitiveType::Plane},       {"Sphere", PrimitiveType::Sphere},
        {"Cylinder", PrimitiveType::Cylinder}, {"Capsule", PrimitiveType::Capsule}};
    // Primitive names are matched first and exactly, so a data file called "Cube" is never
    // reached, while "cube" is looked up as a path.
    for (const auto& [n, t] : names)
        if (nameOrPath == n) return Primitive(t);
    std::shared_ptr<Mesh> m;
    if (Assets::Exists(nameOrPath, ".json")) m = Assets::Get<Mesh>(nameOrPath);
    if (!m) {
        std::string p(nameOrPath);
        if (FirstReport(p))
            Log::Warning("Mesh '{}' is neither a primitive nor a readable file ({}); showing a cube instead",
                         p, (Assets::ContentRoot() / (p + ".json")).string());
        return Primitive(PrimitiveType::Cube);
    }
    return m;
}

// Null clears the field; a path that can't be read returns false and leaves it untouched. An
// unknown name still succeeds, since Named gives the cube.
bool FieldCodec<std::shared_ptr<Mesh>>::Read(const Json& j, std::shared_ptr<Mesh>& out, ReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    std::string path;
    if (!ReadAssetPath(j, path, ctx)) return false;
    out = Mesh::Named(path);
    return true;
}

}  // namespace engine
