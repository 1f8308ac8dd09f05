// OpenGL drawing of camera draw lists and overlay batches, GPU copies of meshes and textures.
#include "engine/backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/backend/sdl/GlShaders.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/Camera.h"
#include "engine/render/HeightFog.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LightReach.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayBatches.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatches.h"

namespace engine {
namespace {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<size_t, GLsizei>> subs;  // byte offset and index count per sub-mesh
};
struct GlTex {
    GLuint id = 0;
    uint64_t drawnInFrame = 0;  // the renderer's frame that last sampled it
    bool listed = false;        // among the file pictures whose copy goes when idle
};
struct GlTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int w = 0, h = 0;
};

GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("A shader did not compile: {}", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Detached, the compiled stages are freed now instead of living on with the program: the linked
    // program keeps what it draws with, and each stage's own copy of the compile is several hundred KiB.
    glDetachShader(p, v);
    glDetachShader(p, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("A shader program did not link: {}", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

void MakeTarget(GlTarget& t, int w, int h) {
    if (t.fbo && t.w == w && t.h == h) return;
    if (t.fbo) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    t.w = w;
    t.h = h;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

// What a scene program variant fixes; an unlit one has no lights and ambient to fix. Additive items share
// their variant with the others: each variant the driver holds costs it about 2 MiB (its compiled forms
// and the code made for the states it is drawn with), and an additive item's fog fades it to black,
// which the fog colour given as black does in the same arithmetic (see `fogBlack`).
// Lightmaps and the key light's shadows only light a lit item; height fog needs the fog on.
struct SceneFeatures {
    bool lightmap = false, shadows = false, heightFog = false, flatten = false;
};
uint32_t SceneKey(bool lit, bool textured, bool ambientFlat, int fogMode, int dirs, int points,
                  SceneFeatures features = {}) {
    if (!lit) ambientFlat = false, dirs = points = 0, features.lightmap = features.shadows = false;
    if (dirs == 0) features.shadows = false;
    if (fogMode == 0) features.heightFog = false;
    return uint32_t(lit) | uint32_t(textured) << 1 | uint32_t(ambientFlat) << 3 | uint32_t(fogMode & 3) << 4 |
           uint32_t(dirs & 7) << 6 | uint32_t(points & 15) << 9 | uint32_t(features.lightmap) << 13 |
           uint32_t(features.shadows) << 14 | uint32_t(features.heightFog) << 15 |
           uint32_t(features.flatten) << 16;
}

// The point light slots of the variant that draws an item reached by `lights` point lights: 0, 2, 4 or 8.
// A slot no light fills holds a dark one, which adds exactly nothing, so an item reached by one light
// draws the same pixels with the two-light variant for one more step of its loop, and the driver holds
// one variant fewer (about 2 MiB of its compiled forms each).
int PointSlots(int lights) {
    return lights == 0 ? 0 : std::max(2, int(std::bit_ceil(unsigned(lights))));
}

}  // namespace

struct GlRenderer::Impl {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    GLuint overlay = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayEbo = 0;
    GLuint white = 0;
    // Pictures read from files give their driver copy back when no frame has drawn them for a while, and
    // at once when a new scene's first frame does not draw them (the map left behind in a cached template
    // when a level starts); they are read and uploaded again if drawn later. Pictures the game made or
    // wrote itself keep their copy: it could not be made again.
    uint64_t frameNumber = 0;
    std::vector<std::weak_ptr<void>> fileTextures;
    std::string lastScene;
    static constexpr uint64_t kIdleFramesBeforeRelease = 300, kIdleSweepEvery = 60;
    void ReleaseIdleFileTextures(const std::string& scene) {
        const bool newScene = scene != lastScene;
        lastScene = scene;
        if (!newScene && frameNumber % kIdleSweepEvery != 0) return;
        const uint64_t idle = newScene ? 1 : kIdleFramesBeforeRelease;
        std::erase_if(fileTextures, [&](const std::weak_ptr<void>& weak) {
            auto data = weak.lock();
            if (!data) return true;
            auto* held = static_cast<Held<GlTex>*>(data.get());
            if (!*held->context) return true;
            GlTex& g = held->value;
            if (g.id && frameNumber - g.drawnInFrame > idle) {
                glDeleteTextures(1, &g.id);
                g.id = 0;
            }
            return false;
        });
    }
    // Under a software rasteriser the frame is drawn straight into the window's back buffer (`window`,
    // frame buffer 0): copying a whole frame costs it a full-screen pass on the CPU, and its swap copies
    // the back buffer to the window and keeps it, so a capture after the swap still reads the frame. A
    // camera with image effects draws its own picture off screen and its last effect writes the window.
    // Every frame of a driver whose swap may hand over another buffer is drawn off screen (`frame`) and
    // copied to the window. `drawn` is the one of the last frame.
    GlTarget window, frame;
    GlTarget* drawn = &window;
    bool directToWindow = false;
    // Camera image effects: the camera's own picture, the temporary buffers (reused from frame to frame)
    // and the image programs by name and pass.
    GlTarget effectPicture;
    struct Temporary {
        GlTarget target;
        bool used = false;
    };
    std::list<Temporary> temporaries;
    // Built on first use (most frames run no effect), one program per distinct fragment source.
    std::map<std::string, GLuint, std::less<>> imagePrograms;
    std::map<const char*, GLuint> imageProgramsBySource;
    GLuint ImageProgram(const std::string& key);
    GLuint imageVao = 0;
    StaticBatches staticBatches;
    GlTarget* redirect = nullptr;  // a camera with effects draws its picture here instead of the frame
    // The scene program's variants by what they fix (`SceneKey`), each built when first drawn with.
    struct SceneProgram {
        GLuint id = 0;
        struct {
            GLint model, view, proj, normalMat, st, tex, color, emission, sky, equator, ground, dirDir,
                dirColor, pointPos, pointColor, pointRange, fogColor, fogParams, lightmap, lightmapST,
                shadowMap, shadowVP, shadowStrength, heightFog, lightmapPlanar, flatten;
        } u{};
        uint64_t cameraDraw = 0;   // the camera drawing whose uniforms it holds
        uint32_t pointMask = ~0u;  // which of that camera's point lights its light arrays hold
        bool fogBlack = false;     // the fog colour it holds is black, for an additive item
    };
    std::map<uint32_t, SceneProgram> scenePrograms;
    SceneProgram& SceneProgramFor(uint32_t key);
    // The key light's shadow map: a depth texture drawn from the light over the boxes of what a camera draws
    // lit, remade when the quality level changes its size. The program and the batches of still casters are
    // its own (a caster is drawn by depth only, so materials no longer part them).
    // A board mostly stands still while a few figures move: the map keeps what it was drawn with, and a
    // frame in which only moving casters changed draws again only the texels they covered and cover, with
    // the still casters kept in a buffer of their own. The light's view is kept while what receives stays
    // inside the box it was made for, so the still part stays valid as figures sway.
    struct ShadowMap {
        GLuint fbo = 0, depth = 0;
        int size = 0;
        bool drawn = false;
        uint64_t camera = 0;     // the camera it was drawn for
        uint64_t stillKey = 0;   // what its still casters and the light's view were
        glm::vec3 lightDir{0};
        glm::vec3 lo{0}, hi{0};  // the receivers' box the light's view was made for
        glm::mat4 lightVP{1.0f};
        glm::ivec4 moving{0};    // the texels the moving casters covered (x0, y0, x1, y1; empty if x0 >= x1)
    } shadowMap;
    GLuint shadowProgram = 0;
    GLint shadowModel = -1, shadowLightVP = -1;
    bool shadowProgramTried = false;
    std::vector<DrawItem> casters;
    std::vector<bool> casterStill;
    std::vector<float> shadowVertices;  // the frame's moving casters in world space, kept for their capacity
    std::vector<uint32_t> shadowIndices;
    GLuint shadowVao = 0, shadowVbo = 0, shadowEbo = 0;
    GLuint stillVao = 0, stillVbo = 0, stillEbo = 0;  // the still casters, remade when they change
    GLsizei stillIndexCount = 0;
    // Each still caster's triangles in that buffer and the texels it may cover: a part drawn again draws
    // only the still casters that reach into it.
    struct StillPiece {
        size_t firstIndex = 0;
        GLsizei count = 0;
        glm::ivec4 texels{0};
    };
    std::vector<StillPiece> stillPieces;
    std::vector<GLsizei> pieceCounts;
    std::vector<const void*> pieceStarts;
    // A caster counts as still once it has drawn with the same mesh and place for a while; one that moves
    // counts as moving at once. Entries of casters no longer drawn go after a while.
    struct CasterPlace {
        const Mesh* mesh = nullptr;
        uint64_t version = 0;
        glm::mat4 model{1.0f};
        int64_t seen = 0;
        int unchangedFrames = 0;
    };
    static constexpr int kStillAfterFrames = 30;
    std::unordered_map<uint64_t, CasterPlace> casterPlaces;
    int64_t casterPlacesPruned = 0;
    void UploadCasters(const std::vector<DrawItem>& from, const std::vector<bool>& still, bool wantStill,
                       GLuint vao, GLuint vbo, GLuint ebo, GLsizei& indexCount);
    // The texels of a map of `size` drawn through `lightVP` that a caster may cover (x0, y0, x1, y1), with
    // a texel more for the filtered reads.
    glm::ivec4 CasterTexels(const DrawItem& it, const glm::mat4& lightVP, int size, int64_t frame);
    // Draws the map for `key` over the lit items of `items` (the camera's list before merging); false, with
    // nothing drawn, when nothing lit receives or nothing casts. `shadowVP` takes a world point to the map's
    // texture coordinates and depth.
    bool DrawShadowMap(World& world, const Camera& cam, const std::vector<DrawItem>& items, const Light& key,
                       int size, glm::mat4& shadowVP);
    void ReleaseShadowMap();
    uint64_t cameraDraws = 0;
    // The box around a mesh's own vertices, by mesh and version (a mesh's stored bounds are only as new as
    // its last RecalculateBounds), to tell which point lights reach the items drawn with it.
    struct VertexBox {
        uint64_t version = 0;
        Bounds box;
        int64_t seenFrame = 0;
    };
    std::unordered_map<const Mesh*, VertexBox> vertexBoxes;
    int64_t vertexBoxesPruned = 0;
    const Bounds& VertexBoxOf(const Mesh& m, int64_t frame);
    GLint overlayScreen = -1, overlayTex = -1;
    std::vector<OverlayVertex> overlayVertices;  // the frame's overlay, all batches, kept for their capacity
    std::vector<uint32_t> overlayIndices;
    // The overlay's program for batches of plain colour (the white texture), which samples nothing; built
    // when first needed.
    GLuint overlayPlain = 0;
    GLint overlayPlainScreen = -1;
    bool overlayPlainTried = false;

    // GPU objects of one context; a slot filled by an earlier (closed) context is filled again.
    template <typename T>
    struct Held {
        T value;
        std::shared_ptr<bool> context;
    };
    template <typename T, typename Fn>
    T* Slot(GpuSlot& slot, Fn release) {
        if (slot.data && static_cast<Held<T>*>(slot.data.get())->context != alive) slot.Reset();
        if (!slot.data) {
            auto flag = alive;
            auto* h = new Held<T>{T(), flag};
            slot.data = std::shared_ptr<Held<T>>(h, [release](Held<T>* p) {
                if (*p->context) release(p->value);  // after the context is gone its names are gone with it
                delete p;
            });
            slot.uploadedVersion = 0;
        }
        return &static_cast<Held<T>*>(slot.data.get())->value;
    }

    GlMesh& MeshData(const Mesh& m) {
        GlMesh* g = Slot<GlMesh>(m.gpu, [](GlMesh& x) {
            glDeleteVertexArrays(1, &x.vao);
            glDeleteBuffers(1, &x.vbo);
            glDeleteBuffers(1, &x.ebo);
        });
        if (m.gpu.uploadedVersion == m.version()) return *g;
        if (!g->vao) {
            glGenVertexArrays(1, &g->vao);
            glGenBuffers(1, &g->vbo);
            glGenBuffers(1, &g->ebo);
        }
        const auto& v = m.vertices();
        const auto& n = m.normals();
        const auto& uv = m.uv();
        // A mesh without lightmap coordinates of its own is baked from above (the shader reads its world
        // place).
        const auto& uv2 = m.uv2();
        const auto& c = m.colors();
        std::vector<float> data;
        data.reserve(v.size() * 14);
        for (size_t i = 0; i < v.size(); ++i) {
            Vec3 nn = i < n.size() ? n[i] : Vec3{0, 0, -1};
            Vec2 t = i < uv.size() ? uv[i] : Vec2{};
            Vec2 t2 = i < uv2.size() ? uv2[i] : Vec2{};
            Color cc = i < c.size() ? c[i] : Color::white();
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, t.x, t.y, cc.r, cc.g, cc.b,
                                     cc.a, t2.x, t2.y});
        }
        std::vector<uint32_t> idx;
        g->subs.clear();
        for (int s = 0; s < m.subMeshCount(); ++s) {
            const auto& tri = m.GetTriangles(s);
            g->subs.push_back({idx.size() * sizeof(uint32_t), GLsizei(tri.size())});
            idx.insert(idx.end(), tri.begin(), tri.end());
        }
        glBindVertexArray(g->vao);
        glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = 14 * sizeof(float);
        const int sizes[5] = {3, 3, 2, 4, 2}, offsets[5] = {0, 3, 6, 8, 12};
        for (int a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(GLuint(a));
            glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(size_t(offsets[a]) * sizeof(float)));
        }
        m.gpu.uploadedVersion = m.version();
        return *g;
    }

    // White pictures with their shape in alpha (fonts' atlases, most of the HUD's sprites) go up as one
    // channel read back as white: the driver keeps a quarter of the bytes, and a sample gives the same
    // colour. Anything else goes up as it is held.
    static void UploadPixels(const Texture& t) {
        const std::vector<Color32>& px = t.pixels();
        const bool white = std::all_of(px.begin(), px.end(),
                                       [](Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255; });
        if (white) {
            std::vector<uint8_t> alpha(px.size());
            std::transform(px.begin(), px.end(), alpha.begin(), [](Color32 c) { return c.a; });
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.width(), t.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         alpha.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         px.data());
        }
        const GLint asWhite[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        const GLint asHeld[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white ? asWhite : asHeld);
    }

    GLuint TextureId(const Texture* t) {
        if (!t) return white;
        if (auto* rt = dynamic_cast<const RenderTexture*>(t)) {
            GlTarget* g = Slot<GlTarget>(rt->gpu, [](GlTarget& x) {
                glDeleteFramebuffers(1, &x.fbo);
                glDeleteTextures(1, &x.color);
                glDeleteRenderbuffers(1, &x.depth);
            });
            MakeTarget(*g, rt->width(), rt->height());
            return g->color;
        }
        GlTex* g = Slot<GlTex>(t->gpu, [](GlTex& x) {
            if (x.id) glDeleteTextures(1, &x.id);
        });
        g->drawnInFrame = frameNumber;
        if (t->gpu.uploadedVersion != t->version() || !g->id) {
            if (!g->id) glGenTextures(1, &g->id);
            glBindTexture(GL_TEXTURE_2D, g->id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            UploadPixels(*t);
            bool mip = t->filterMode == FilterMode::Trilinear;
            if (mip) glGenerateMipmap(GL_TEXTURE_2D);
            GLint mag = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : mag);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            GLint wrap = t->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            t->gpu.uploadedVersion = t->version();
            t->ReleasePixels();
            // pixels let go are ones a file can give again
            if (!g->listed && !t->HoldsPixels()) {
                fileTextures.push_back(t->gpu.data);
                g->listed = true;
            }
        }
        return g->id;
    }

    void DrawCamera(World& world, RenderSystem& rs, Camera& cam, std::vector<DrawItem>& items);
    void DrawCameraWithEffects(World& world, RenderSystem& rs, Camera& cam, std::vector<DrawItem>& items);
    GlTarget* TakeTemporary(int w, int h) {
        for (Temporary& t : temporaries)
            if (!t.used && t.target.w == w && t.target.h == h) {
                t.used = true;
                return &t.target;
            }
        temporaries.emplace_back();
        temporaries.back().used = true;
        MakeTarget(temporaries.back().target, w, h);
        return &temporaries.back().target;
    }
    void GiveBack(GlTarget* target) {
        for (Temporary& t : temporaries)
            if (&t.target == target) t.used = false;
    }
    void RunPass(const GlTarget& from, const GlTarget& to, const Material* material, std::string_view program,
                 int pass, const std::vector<std::pair<std::string, GLuint>>& bind);
    void DrawOverlay(int w, int h);
};

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

void GlRenderer::Release() {
    if (!impl) return;
    for (auto& [key, program] : impl->scenePrograms) glDeleteProgram(program.id);
    glDeleteProgram(impl->overlay);
    glDeleteProgram(impl->overlayPlain);
    glDeleteTextures(1, &impl->white);
    glDeleteVertexArrays(1, &impl->overlayVao);
    glDeleteBuffers(1, &impl->overlayVbo);
    glDeleteBuffers(1, &impl->overlayEbo);
    for (auto& [source, program] : impl->imageProgramsBySource) glDeleteProgram(program);
    glDeleteProgram(impl->shadowProgram);
    glDeleteVertexArrays(1, &impl->shadowVao);
    glDeleteBuffers(1, &impl->shadowVbo);
    glDeleteBuffers(1, &impl->shadowEbo);
    glDeleteVertexArrays(1, &impl->stillVao);
    glDeleteBuffers(1, &impl->stillVbo);
    glDeleteBuffers(1, &impl->stillEbo);
    impl->ReleaseShadowMap();
    glDeleteVertexArrays(1, &impl->imageVao);
    auto drop = [](GlTarget& t) {
        if (!t.fbo) return;
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    };
    drop(impl->frame);
    drop(impl->effectPicture);
    for (auto& t : impl->temporaries) drop(t.target);
    // Meshes and textures still holding GPU copies free only their CPU side from now on.
    *impl->alive = false;
    impl.reset();
}

bool GlRenderer::Init() {
    impl = std::make_unique<Impl>();
    // The plainest scene variant tells whether the scene program builds here at all.
    impl->overlay = Link(gl::kOverlayVertex, gl::kOverlayFragment);
    if (!impl->SceneProgramFor(SceneKey(false, false, false, 0, 0, 0)).id || !impl->overlay) return false;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    impl->directToWindow = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    glGenVertexArrays(1, &impl->imageVao);
    impl->overlayScreen = glGetUniformLocation(impl->overlay, "uScreen");
    impl->overlayTex = glGetUniformLocation(impl->overlay, "uTex");
    glGenTextures(1, &impl->white);
    glBindTexture(GL_TEXTURE_2D, impl->white);
    const uint32_t px = 0xFFFFFFFFu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &impl->overlayVao);
    glGenBuffers(1, &impl->overlayVbo);
    glGenBuffers(1, &impl->overlayEbo);
    glBindVertexArray(impl->overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->overlayEbo);
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::Impl::DrawCamera(World& world, RenderSystem& rs, Camera& cam, std::vector<DrawItem>& items) {
    int tw = drawn->w, th = drawn->h;
    GLuint fb = 0;
    if (cam.targetTexture) {
        TextureId(cam.targetTexture.get());
        auto* g = &static_cast<Held<GlTarget>*>(cam.targetTexture->gpu.data.get())->value;
        fb = g->fbo;
        tw = g->w;
        th = g->h;
    } else {
        fb = redirect ? redirect->fbo : drawn->fbo;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    Rect r = cam.pixelRect();
    if (!cam.targetTexture)
        r = {r.x * float(tw) / float(std::max(1, cam.targetWidth())),
             r.y * float(th) / float(std::max(1, cam.targetHeight())),
             r.width * float(tw) / float(std::max(1, cam.targetWidth())),
             r.height * float(th) / float(std::max(1, cam.targetHeight()))};
    GLint x = GLint(std::lround(r.x)), y = GLint(std::lround(r.y));
    GLsizei w = GLsizei(std::lround(r.width)), h = GLsizei(std::lround(r.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    const RenderSettings& s = rs.settings;
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox: {
            Color c = s.skybox ? s.skybox->GetColor("_Tint") * s.skybox->color() : cam.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b,
                         cam.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    rs.CollectDrawList(world, cam, items);

    // What every variant this camera draws with is given once, when the camera first uses it.
    const Matrix4x4 view = cam.worldToCameraMatrix(), proj = cam.projectionMatrix();
    const bool ambientFlat = s.ambientMode == AmbientMode::Flat;
    const Color sky = ambientFlat ? s.ambientLight : s.ambientSkyColor;
    const int fogMode = s.fog ? int(s.fogMode) : 0;
    std::vector<float> dirDir, dirColor, pointPos, pointColor, pointRange;
    std::vector<PointReach> reach;
    std::vector<Light*> lights = rs.Lights(world);
    auto seen = [&cam](const Light* l) { return (l->cullingMask & cam.cullingMask) || l->cullingMask == 0; };
    // The key light, the first directional light that casts shadows, comes first: the shadow map is its.
    Light* key = nullptr;
    for (Light* l : lights)
        if (!key && seen(l) && l->type == LightType::Directional && l->shadows != LightShadows::None) key = l;
    if (key) std::stable_partition(lights.begin(), lights.end(), [key](const Light* l) { return l == key; });
    for (Light* l : lights) {
        if (!seen(l)) continue;
        Color c = l->color * l->intensity;
        if (l->type == LightType::Directional && dirDir.size() < 12) {
            Vec3 d = l->direction();
            dirDir.insert(dirDir.end(), {d.x, d.y, d.z});
            dirColor.insert(dirColor.end(), {c.r, c.g, c.b});
        } else if (l->type != LightType::Directional && pointRange.size() < 8) {
            Vec3 p = l->transform().position();
            pointPos.insert(pointPos.end(), {p.x, p.y, p.z});
            pointColor.insert(pointColor.end(), {c.r, c.g, c.b});
            pointRange.push_back(std::max(l->range, 1e-3f));
            reach.push_back({p, pointRange.back()});
        }
    }
    const int dirs = int(dirDir.size() / 3), points = int(pointRange.size());
    glm::mat4 shadowVP(1.0f);
    const int shadowSize = QualitySettings::shadowResolution();
    const bool shadows = key && shadowSize > 0 && !cam.drawsMask && key->shadowStrength > 0 &&
                         DrawShadowMap(world, cam, items, *key, shadowSize, shadowVP);
    if (shadows) {
        // The map was drawn into its own buffer: the camera's target, view and clip come back.
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
        glActiveTexture(GL_TEXTURE0);
    }
    const HeightFog* heightFog = cam.drawsMask ? nullptr : HeightFog::ActiveOn(cam);
    // Drop shadows fall along the key light, or the first directional one, else straight down.
    Vec3 flattenDir{0, -1, 0};
    if (dirs > 0) flattenDir = Vec3{dirDir[0], dirDir[1], dirDir[2]}.normalized();
    if (flattenDir.y > -0.2f) flattenDir = {0, -1, 0};
    // The point lights that reach each lit item: a fragment beyond a light's range gets exactly nothing
    // from it, so a variant with only the others draws the same pixels for less. Most of a board lies
    // beyond a torch's reach, and still items are merged only with others that the same lights reach.
    std::vector<uint32_t> pointMasks;
    if (points > 0 && !cam.drawsMask) {
        pointMasks.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& it = items[i];
            pointMasks[i] =
                it.material->shader != ShaderKind::Lit
                    ? 0u
                    : PointLightsReaching(TransformBounds(VertexBoxOf(*it.mesh, world.frameCount), it.model),
                                          reach);
        }
    }
    // The mask camera colours each item by its layer, which a merged item no longer has.
    if (!cam.drawsMask)
        staticBatches.Fold(items, world.frameCount, cam.Serial(), pointMasks.empty() ? nullptr : &pointMasks);
    const uint32_t allPoints = (1u << points) - 1;
    std::vector<float> subPos, subColor, subRange;  // the arrays of the lights of one item's mask
    auto givePoints = [&](SceneProgram& p, uint32_t mask) {
        p.pointMask = mask;
        if (mask == 0) return;
        const std::vector<float>*pos = &pointPos, *color = &pointColor, *range = &pointRange;
        const int slots = PointSlots(std::popcount(mask));
        if (mask != allPoints || slots != points) {
            subPos.clear();
            subColor.clear();
            subRange.clear();
            for (int i = 0; i < points; ++i) {
                if (!(mask >> i & 1)) continue;
                // In the lights' own order, so the light adds up in the same order as with all of them.
                subPos.insert(subPos.end(), pointPos.begin() + 3 * i, pointPos.begin() + 3 * i + 3);
                subColor.insert(subColor.end(), pointColor.begin() + 3 * i, pointColor.begin() + 3 * i + 3);
                subRange.push_back(pointRange[size_t(i)]);
            }
            while (int(subRange.size()) < slots) {
                subPos.insert(subPos.end(), {0, 0, 0});
                subColor.insert(subColor.end(), {0, 0, 0});
                subRange.push_back(1);
            }
            pos = &subPos, color = &subColor, range = &subRange;
        }
        const GLsizei n = GLsizei(range->size());
        glUniform3fv(p.u.pointPos, n, pos->data());
        glUniform3fv(p.u.pointColor, n, color->data());
        glUniform1fv(p.u.pointRange, n, range->data());
    };
    const uint64_t cameraDraw = ++cameraDraws;
    const float ai = s.ambientIntensity;
    auto giveCamera = [&](SceneProgram& p) {
        const auto& u = p.u;
        glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(view.m));
        glUniformMatrix4fv(u.proj, 1, GL_FALSE, glm::value_ptr(proj.m));
        glUniform3f(u.sky, sky.r * ai, sky.g * ai, sky.b * ai);
        glUniform3f(u.equator, s.ambientEquatorColor.r * ai, s.ambientEquatorColor.g * ai,
                    s.ambientEquatorColor.b * ai);
        glUniform3f(u.ground, s.ambientGroundColor.r * ai, s.ambientGroundColor.g * ai,
                    s.ambientGroundColor.b * ai);
        glUniform3f(u.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
        p.fogBlack = false;
        glUniform3f(u.fogParams, s.fogStartDistance, s.fogEndDistance, s.fogDensity);
        if (dirs > 0) {
            glUniform3fv(u.dirDir, GLsizei(dirs), dirDir.data());
            glUniform3fv(u.dirColor, GLsizei(dirs), dirColor.data());
        }
        p.pointMask = ~0u;  // given with the first item it draws
        glUniform1i(u.tex, 0);
        glUniform1i(u.lightmap, 1);
        glUniform1i(u.shadowMap, 2);
        glUniformMatrix4fv(u.shadowVP, 1, GL_FALSE, glm::value_ptr(shadowVP));
        glUniform1f(u.shadowStrength, key ? std::clamp(key->shadowStrength, 0.0f, 1.0f) : 0.0f);
        if (heightFog)
            glUniform3f(u.heightFog, heightFog->height, std::clamp(heightFog->heightDensity, 0.0f, 1.0f),
                        1.0f / std::max(s.fogEndDistance, 1.0f));
        p.cameraDraw = cameraDraw;
    };
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    // State is set only where it changes from one item to the next: the software rasteriser pays for each
    // call, and neighbouring items mostly share their program, texture, faces and mesh.
    const Material* lastMaterial = nullptr;
    GLuint lastTexture = 0, lastVao = 0, lastLightmap = 0;
    int lastSided = -1;
    SceneProgram* program = nullptr;
    uint32_t lastKey = ~0u;
    for (size_t index = 0; index < items.size(); ++index) {
        const DrawItem& it = items[index];
        const Material& m = *it.material;
        // In the tint's mask, what the eye sees through (a glow laid over the board, mist, a drop shadow)
        // hides nothing behind it, unless it is of the chosen layers itself.
        if (cam.drawsMask && m.shader != ShaderKind::Lit && m.shader != ShaderKind::Unlit &&
            !(it.renderer && it.renderer->gameObject() &&
              (cam.maskLayers & (1u << (it.renderer->gameObject()->layer & 31)))))
            continue;
        const Texture* tex = cam.drawsMask    ? nullptr
                             : it.mainTexture ? it.mainTexture
                                              : m.GetTexture("_MainTex").get();
        const bool lit = !cam.drawsMask && m.shader == ShaderKind::Lit;
        const bool additive = !cam.drawsMask && m.shader == ShaderKind::Additive;
        const uint32_t pointMask = !lit ? 0u : pointMasks.empty() ? allPoints : pointMasks[index];
        const bool flat = !cam.drawsMask && m.shader == ShaderKind::DropShadow;
        const SceneFeatures features{lit && it.lightmap, lit && shadows && it.receiveShadows,
                                     heightFog != nullptr, flat};
        const uint32_t variant = SceneKey(lit, tex != nullptr, ambientFlat, fogMode, dirs,
                                          PointSlots(std::popcount(pointMask)), features);
        if (variant != lastKey) {
            lastKey = variant;
            SceneProgram& next = SceneProgramFor(variant);
            if (&next != program) {
                program = &next;
                glUseProgram(program->id);
                if (program->id && program->cameraDraw != cameraDraw) giveCamera(*program);
                lastMaterial = nullptr;  // the material's values are the program's own
            }
        }
        if (!program->id) continue;  // its variant did not build (logged once)
        if (lit && program->pointMask != pointMask) givePoints(*program, pointMask);
        const auto& u = program->u;
        // mix(black, c, f) is c * f exactly: an additive item fades with the fog, never towards its colour.
        if (additive != program->fogBlack) {
            program->fogBlack = additive;
            if (additive)
                glUniform3f(u.fogColor, 0, 0, 0);
            else
                glUniform3f(u.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
        }
        if (cam.drawsMask) {
            // The tint's mask: the chosen layers white, everything else black where it stands in front.
            const bool inMask = it.renderer && it.renderer->gameObject() &&
                                (cam.maskLayers & (1u << (it.renderer->gameObject()->layer & 31)));
            const float v = inMask ? 1.0f : 0.0f;
            glUniform4f(u.color, v, v, v, 1);
            glUniform3f(u.emission, 0, 0, 0);
            glUniform4f(u.st, 1, 1, 0, 0);
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            lastMaterial = nullptr;
        } else if (&m != lastMaterial) {
            lastMaterial = &m;
            Color c = m.GetColor("_Color") * m.GetColor("_TintColor");
            if (m.shader == ShaderKind::DropShadow) {
                // The shared shadow colour, which a scenery sets, at the material's own opacity.
                if (m.HasColor("_ShadowColor")) {
                    const Color shade = m.GetColor("_ShadowColor");
                    c = {shade.r, shade.g, shade.b, c.a};
                }
                glUniform4f(u.flatten, flattenDir.x, flattenDir.y, flattenDir.z, m.GetFloat("_ShadowPlane"));
            }
            if (m.HasColor("_AddColor")) {
                const Color add = m.GetColor("_AddColor");
                c = {c.r + add.r, c.g + add.g, c.b + add.b, c.a};
            }
            glUniform4f(u.color, c.r, c.g, c.b, c.a);
            Color e = m.HasColor("_EmissionColor") ? m.GetColor("_EmissionColor") : Color::black();
            glUniform3f(u.emission, e.r, e.g, e.b);
            Vec2 sc = m.GetTextureScale("_MainTex"), of = m.GetTextureOffset("_MainTex");
            glUniform4f(u.st, sc.x, sc.y, of.x, of.y);
            switch (m.shader) {
                case ShaderKind::Transparent:
                case ShaderKind::DropShadow:
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    glDepthMask(GL_FALSE);
                    break;
                case ShaderKind::Additive:
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    glDepthMask(GL_FALSE);
                    break;
                default:
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                    break;
            }
        }
        // An untextured variant samples nothing: the white texture it stood for multiplies by one.
        if (tex) {
            const GLuint texId = TextureId(tex);
            if (texId != lastTexture) {
                glBindTexture(GL_TEXTURE_2D, texId);
                lastTexture = texId;
            }
        }
        if (int(it.doubleSided) != lastSided) {
            lastSided = int(it.doubleSided);
            if (it.doubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
        }
        if (features.lightmap) {
            // Bound on its own unit, made current only for the bind: an upload binds to the current unit.
            glActiveTexture(GL_TEXTURE1);
            const GLuint lightmapId = TextureId(it.lightmap);
            if (lightmapId != lastLightmap) {
                glBindTexture(GL_TEXTURE_2D, lightmapId);
                lastLightmap = lightmapId;
            }
            glActiveTexture(GL_TEXTURE0);
            glUniform4f(u.lightmapST, it.lightmapST.x, it.lightmapST.y, it.lightmapST.z, it.lightmapST.w);
            glUniform1f(u.lightmapPlanar, it.mesh->uv2().empty() ? 1.0f : 0.0f);
        }
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.model.m));
        glm::mat3 nm = glm::mat3(glm::transpose(glm::inverse(it.model.m)));
        glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(nm));
        GlMesh& gm = MeshData(*it.mesh);
        if (it.subMesh >= int(gm.subs.size())) continue;
        if (gm.vao != lastVao) {
            glBindVertexArray(gm.vao);
            lastVao = gm.vao;
        }
        glDrawElements(GL_TRIANGLES, gm.subs[size_t(it.subMesh)].second, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(gm.subs[size_t(it.subMesh)].first));
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (cam.targetTexture) cam.targetTexture->renderedFrame = uint64_t(world.frameCount);
}

namespace {
// The effects' calls, made on the GPU as well as recorded.
class GlImageContext : public ImageEffectContext {
public:
    GlImageContext(GlRenderer::Impl& impl, GlTarget& picture, GlTarget& screen) : gl(impl) {
        buffers[0] = &picture;
        buffers[1] = &screen;
    }
    ImageBuffer GetTemporary(int width, int height) override {
        ImageBuffer b = ImageEffectContext::GetTemporary(width, height);
        buffers[b.id] = gl.TakeTemporary(b.width, b.height);
        return b;
    }
    void Release(ImageBuffer buffer) override {
        ImageEffectContext::Release(buffer);
        auto it = buffers.find(buffer.id);
        if (buffer.id < 2 || it == buffers.end()) return;
        gl.GiveBack(it->second);
        buffers.erase(it);
    }
    void Blit(ImageBuffer from, ImageBuffer to, const Material* material, std::string_view program, int pass,
              std::vector<std::pair<std::string, ImageBuffer>> bind) override {
        std::vector<std::pair<std::string, GLuint>> textures;
        for (auto& [name, buffer] : bind)
            if (auto it = buffers.find(buffer.id); it != buffers.end())
                textures.emplace_back(name, it->second->color);
        auto f = buffers.find(from.id), t = buffers.find(to.id);
        if (f != buffers.end() && t != buffers.end())
            gl.RunPass(*f->second, *t->second, material, program, pass, textures);
        ImageEffectContext::Blit(from, to, material, program, pass, std::move(bind));
    }
    void ReleaseAll() {
        for (auto& [id, target] : buffers)
            if (id >= 2) gl.GiveBack(target);
    }

private:
    GlRenderer::Impl& gl;
    std::map<int, GlTarget*> buffers;
};
}  // namespace

GlRenderer::Impl::SceneProgram& GlRenderer::Impl::SceneProgramFor(uint32_t key) {
    auto [at, added] = scenePrograms.try_emplace(key);
    SceneProgram& p = at->second;
    if (!added) return p;
    const std::string defines = fmt::format(
        "#version 330 core\n#define LIT {}\n#define TEXTURED {}\n#define AMBIENT_FLAT {}\n"
        "#define FOG_MODE {}\n#define DIR_COUNT {}\n#define POINT_COUNT {}\n#define LIGHTMAP {}\n"
        "#define SHADOWS {}\n#define HEIGHT_FOG {}\n#define FLATTEN {}\n",
        key & 1, key >> 1 & 1, key >> 3 & 1, key >> 4 & 3, key >> 6 & 7, key >> 9 & 15, key >> 13 & 1,
        key >> 14 & 1, key >> 15 & 1, key >> 16 & 1);
    const std::string vertex = defines + gl::kSceneVertexBody, fragment = defines + gl::kSceneFragmentBody;
    p.id = Link(vertex.c_str(), fragment.c_str());
    // A failed build stays in the table with no program, so it is reported once and its items left out.
    if (!p.id) {
        Log::Error("The scene program variant {:#x} could not be built; its items are left out", key);
        return p;
    }
    auto L = [&p](const char* n) { return glGetUniformLocation(p.id, n); };
    p.u = {
        L("uModel"),         L("uView"),      L("uProj"),           L("uNormalMat"),   L("uMainTexST"),
        L("uMainTex"),       L("uColor"),     L("uEmission"),       L("uAmbientSky"),  L("uAmbientEquator"),
        L("uAmbientGround"), L("uDirDir[0]"), L("uDirColor[0]"),    L("uPointPos[0]"), L("uPointColor[0]"),
        L("uPointRange[0]"), L("uFogColor"),  L("uFogParams"),      L("uLightmap"),    L("uLightmapST"),
        L("uShadowMap"),     L("uShadowVP"),  L("uShadowStrength"), L("uHeightFog"),   L("uLightmapPlanar"), L("uFlatten")};
    return p;
}

void GlRenderer::Impl::ReleaseShadowMap() {
    glDeleteFramebuffers(1, &shadowMap.fbo);
    glDeleteTextures(1, &shadowMap.depth);
    shadowMap = {};
}

namespace {
// Mixes a value into a running 64-bit key (what a shadow map's still part was drawn from).
void MixShadowKey(uint64_t& key, uint64_t value) {
    key ^= value + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
}
void MixShadowKey(uint64_t& key, const glm::mat4& m) {
    const float* f = glm::value_ptr(m);
    for (int i = 0; i < 16; ++i) MixShadowKey(key, std::bit_cast<uint32_t>(f[i]));
}
}  // namespace

void GlRenderer::Impl::UploadCasters(const std::vector<DrawItem>& from, const std::vector<bool>& still,
                                     bool wantStill, GLuint vao, GLuint vbo, GLuint ebo, GLsizei& indexCount) {
    // Every caster of the part goes into one list of world-space triangles drawn at once: a software
    // rasteriser pays for each draw on the calling thread, and the casters are a board's blocks and the
    // dozens of small moving parts of each figure; a depth-only copy of them all is a few hundred kilobytes.
    shadowVertices.clear();
    shadowIndices.clear();
    if (wantStill) stillPieces.clear();
    for (size_t i = 0; i < from.size(); ++i) {
        if (still[i] != wantStill) continue;
        const Mesh& mesh = *from[i].mesh;
        const auto& tris = mesh.GetTriangles(from[i].subMesh);
        if (tris.empty()) continue;
        if (wantStill) stillPieces.push_back({shadowIndices.size(), GLsizei(tris.size()), glm::ivec4(0)});
        const auto base = uint32_t(shadowVertices.size() / 3);
        const glm::mat4& m = from[i].model.m;
        for (const Vec3& v : mesh.vertices()) {
            const glm::vec4 w = m * glm::vec4(v.x, v.y, v.z, 1.0f);
            shadowVertices.insert(shadowVertices.end(), {w.x, w.y, w.z});
        }
        for (int index : tris) shadowIndices.push_back(base + uint32_t(index));
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shadowVertices.size() * sizeof(float)), shadowVertices.data(),
                 wantStill ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shadowIndices.size() * sizeof(uint32_t)),
                 shadowIndices.data(), wantStill ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    indexCount = GLsizei(shadowIndices.size());
}

glm::ivec4 GlRenderer::Impl::CasterTexels(const DrawItem& it, const glm::mat4& lightVP, int size, int64_t frame) {
    const Bounds box = TransformBounds(VertexBoxOf(*it.mesh, frame), it.model);
    const Vec3 a = box.min(), z = box.max();
    glm::ivec4 r(size, size, 0, 0);
    for (int c = 0; c < 8; ++c) {
        const glm::vec4 p =
            lightVP * glm::vec4((c & 1) ? z.x : a.x, (c & 2) ? z.y : a.y, (c & 4) ? z.z : a.z, 1.0f);
        const float tx = (p.x * 0.5f + 0.5f) * float(size), ty = (p.y * 0.5f + 0.5f) * float(size);
        r.x = std::min(r.x, int(std::floor(tx)) - 2);
        r.y = std::min(r.y, int(std::floor(ty)) - 2);
        r.z = std::max(r.z, int(std::ceil(tx)) + 2);
        r.w = std::max(r.w, int(std::ceil(ty)) + 2);
    }
    return glm::clamp(r, glm::ivec4(0), glm::ivec4(size));
}

bool GlRenderer::Impl::DrawShadowMap(World& world, const Camera& cam, const std::vector<DrawItem>& items,
                                     const Light& key, int size, glm::mat4& shadowVP) {
    if (!shadowProgramTried) {
        shadowProgramTried = true;
        shadowProgram = Link(gl::kShadowVertex, gl::kShadowFragment);
        if (!shadowProgram) Log::Error("The shadow map program could not be built; nothing casts shadows");
        shadowModel = glGetUniformLocation(shadowProgram, "uModel");
        shadowLightVP = glGetUniformLocation(shadowProgram, "uLightVP");
    }
    if (!shadowProgram) return false;
    // What the camera draws lit and receiving decides where the map lies; everything opaque it draws casts.
    bool anyReceiver = false;
    Bounds receivers;
    casters.clear();
    for (const DrawItem& it : items) {
        if (it.queue >= 2500 || it.doubleSided || !it.mesh) continue;
        if (it.castShadows) casters.push_back(it);
        if (!it.receiveShadows || it.material->shader != ShaderKind::Lit) continue;
        const Bounds box = TransformBounds(VertexBoxOf(*it.mesh, world.frameCount), it.model);
        if (!anyReceiver) {
            receivers = box;
            anyReceiver = true;
        } else {
            receivers.Encapsulate(box.min());
            receivers.Encapsulate(box.max());
        }
    }
    if (!anyReceiver || casters.empty()) return false;
    const Vec3 d = key.direction().normalized();
    const glm::vec3 dir(d.x, d.y, d.z);
    const glm::vec3 rlo(receivers.min().x, receivers.min().y, receivers.min().z),
        rhi(receivers.max().x, receivers.max().y, receivers.max().z);
    ShadowMap& map = shadowMap;
    // The light's view is kept while the receivers stay inside its box and fill most of it; casters that
    // move out of its depth range are clamped to it (one in front of all receivers still shadows them).
    const bool sameView = map.drawn && map.size == size && map.camera == cam.Serial() && map.lightDir == dir &&
                          glm::all(glm::lessThanEqual(map.lo, rlo)) && glm::all(glm::greaterThanEqual(map.hi, rhi)) &&
                          glm::all(glm::lessThanEqual(rlo - map.lo, glm::vec3(1.0f))) &&
                          glm::all(glm::lessThanEqual(map.hi - rhi, glm::vec3(1.0f)));
    if (!sameView) {
        const glm::vec3 centre(receivers.center.x, receivers.center.y, receivers.center.z);
        const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::mat4 view = glm::lookAt(centre - dir * 100.0f, centre, up);
        glm::vec3 lo(1e30f), hi(-1e30f);
        auto extend = [&](const Bounds& b, bool sideways) {
            const Vec3 a = b.min(), z = b.max();
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 p = glm::vec3(
                    view * glm::vec4((i & 1) ? z.x : a.x, (i & 2) ? z.y : a.y, (i & 4) ? z.z : a.z, 1.0f));
                if (sideways)
                    lo.x = std::min(lo.x, p.x), lo.y = std::min(lo.y, p.y), hi.x = std::max(hi.x, p.x),
                    hi.y = std::max(hi.y, p.y);
                lo.z = std::min(lo.z, p.z), hi.z = std::max(hi.z, p.z);
            }
        };
        extend(receivers, true);
        for (const DrawItem& it : casters)
            extend(TransformBounds(VertexBoxOf(*it.mesh, world.frameCount), it.model), false);
        // In the light's view the scene lies along -z; near and far are distances.
        const float margin = 0.25f;
        const glm::mat4 proj = glm::ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin,
                                          -hi.z - margin, -lo.z + margin);
        map.lightVP = proj * view;
        map.lo = rlo;
        map.hi = rhi;
        map.lightDir = dir;
    }
    const glm::mat4& lightVP = map.lightVP;
    const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f);
    shadowVP = toTexture * lightVP;

    if (map.size != size) {
        ReleaseShadowMap();
        map.size = size;
        glGenTextures(1, &map.depth);
        glBindTexture(GL_TEXTURE_2D, map.depth);
        // Sixteen bits of depth over a board's depth from the light are ample, at half the memory.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        // Compared by the sampler, filtered over four texels; beyond the map everything is lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        const float border[4] = {1, 1, 1, 1};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &map.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        // The picture's own unit 0 binding is what the items' loop expects to find.
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // Which casters stand still, and the key of the still part with the light's view.
    const int64_t frame = world.frameCount;
    casterStill.assign(casters.size(), false);
    uint64_t stillKey = 0;
    MixShadowKey(stillKey, lightVP);
    glm::ivec4 moving(size, size, 0, 0);
    for (size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& it = casters[i];
        const void* owner = it.renderer ? static_cast<const void*>(it.renderer) : it.mesh;
        const uint64_t id = uint64_t(reinterpret_cast<uintptr_t>(owner)) * 64u + uint64_t(it.subMesh & 63);
        CasterPlace& place = casterPlaces[id];
        const bool unchanged = place.mesh == it.mesh && place.version == it.mesh->version() &&
                               place.seen >= frame - 1 && place.model == it.model.m;
        place.unchangedFrames = unchanged ? place.unchangedFrames + (place.seen < frame ? 1 : 0) : 0;
        place.mesh = it.mesh;
        place.version = it.mesh->version();
        place.model = it.model.m;
        place.seen = frame;
        if (place.unchangedFrames >= kStillAfterFrames) {
            casterStill[i] = true;
            MixShadowKey(stillKey, id);
            MixShadowKey(stillKey, place.version);
            MixShadowKey(stillKey, place.model);
            continue;
        }
        const glm::ivec4 r = CasterTexels(it, lightVP, size, frame);
        if (r.x < r.z && r.y < r.w)
            moving = glm::ivec4(glm::min(glm::ivec2(moving), glm::ivec2(r)),
                                glm::max(glm::ivec2(moving.z, moving.w), glm::ivec2(r.z, r.w)));
    }
    if (frame - casterPlacesPruned >= 120) {
        casterPlacesPruned = frame;
        std::erase_if(casterPlaces, [frame](const auto& e) { return e.second.seen < frame - 60; });
    }
    const bool whole = !map.drawn || map.camera != cam.Serial() || map.stillKey != stillKey;
    // The texels to draw again: the whole map, or where the moving casters were and are.
    glm::ivec4 redraw(0, 0, size, size);
    if (!whole) {
        const auto empty = [](const glm::ivec4& r) { return r.x >= r.z || r.y >= r.w; };
        if (empty(map.moving) && empty(moving)) return true;  // nothing moved: the map stands
        redraw = empty(map.moving) ? moving
                 : empty(moving)   ? map.moving
                                   : glm::ivec4(glm::min(glm::ivec2(map.moving), glm::ivec2(moving)),
                                                glm::max(glm::ivec2(map.moving.z, map.moving.w),
                                                         glm::ivec2(moving.z, moving.w)));
    }
    if (!shadowVao) {
        for (auto [vao, vbo, ebo] : {std::tuple{&shadowVao, &shadowVbo, &shadowEbo},
                                     std::tuple{&stillVao, &stillVbo, &stillEbo}}) {
            glGenVertexArrays(1, vao);
            glGenBuffers(1, vbo);
            glGenBuffers(1, ebo);
            glBindVertexArray(*vao);
            glBindBuffer(GL_ARRAY_BUFFER, *vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *ebo);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
        }
    }
    if (whole) {
        UploadCasters(casters, casterStill, true, stillVao, stillVbo, stillEbo, stillIndexCount);
        size_t piece = 0;
        for (size_t i = 0; i < casters.size(); ++i)
            if (casterStill[i] && !casters[i].mesh->GetTriangles(casters[i].subMesh).empty())
                stillPieces[piece++].texels = CasterTexels(casters[i], lightVP, size, frame);
    }
    GLsizei movingIndexCount = 0;
    UploadCasters(casters, casterStill, false, shadowVao, shadowVbo, shadowEbo, movingIndexCount);
    map.drawn = true;
    map.camera = cam.Serial();
    map.stillKey = stillKey;
    map.moving = moving;

    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    glViewport(0, 0, size, size);
    if (whole) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(redraw.x, redraw.y, redraw.z - redraw.x, redraw.w - redraw.y);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_CLAMP);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Thin pieces have one side only: both sides are drawn, pushed back a little against self-shadowing.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    glUseProgram(shadowProgram);
    glUniformMatrix4fv(shadowLightVP, 1, GL_FALSE, glm::value_ptr(lightVP));
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(shadowModel, 1, GL_FALSE, glm::value_ptr(identity));
    if (whole && stillIndexCount > 0) {
        glBindVertexArray(stillVao);
        glDrawElements(GL_TRIANGLES, stillIndexCount, GL_UNSIGNED_INT, nullptr);
    } else if (!whole) {
        // The vertices of every still caster would go through the driver again: only those that reach in.
        pieceCounts.clear();
        pieceStarts.clear();
        for (const StillPiece& piece : stillPieces)
            if (piece.texels.x < redraw.z && redraw.x < piece.texels.z && piece.texels.y < redraw.w &&
                redraw.y < piece.texels.w) {
                pieceCounts.push_back(piece.count);
                pieceStarts.push_back(reinterpret_cast<const void*>(piece.firstIndex * sizeof(uint32_t)));
            }
        if (!pieceCounts.empty()) {
            glBindVertexArray(stillVao);
            glMultiDrawElements(GL_TRIANGLES, pieceCounts.data(), GL_UNSIGNED_INT, pieceStarts.data(),
                                GLsizei(pieceCounts.size()));
        }
    }
    if (movingIndexCount > 0) {
        glBindVertexArray(shadowVao);
        glDrawElements(GL_TRIANGLES, movingIndexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    return true;
}

const Bounds& GlRenderer::Impl::VertexBoxOf(const Mesh& m, int64_t frame) {
    VertexBox& b = vertexBoxes[&m];
    b.seenFrame = frame;
    if (b.version != m.version()) {
        b.version = m.version();
        const auto& v = m.vertices();
        Vec3 lo = v.empty() ? Vec3{} : v[0], hi = lo;
        for (const Vec3& p : v) lo = Vec3::Min(lo, p), hi = Vec3::Max(hi, p);
        b.box.SetMinMax(lo, hi);
    }
    // Meshes not drawn for a while are forgotten, so freed ones go (this one was just seen and stays).
    if (frame - vertexBoxesPruned >= 120) {
        vertexBoxesPruned = frame;
        std::erase_if(vertexBoxes, [frame](const auto& e) { return e.second.seenFrame < frame - 60; });
    }
    return b.box;
}

GLuint GlRenderer::Impl::ImageProgram(const std::string& key) {
    if (auto found = imagePrograms.find(key); found != imagePrograms.end()) return found->second;
    static const std::map<std::string, const char*, std::less<>> sources = {
        {"Copy0", gl::kImageCopy},
        {"Tint0", gl::kImageTint},
        {"Blur0", gl::kImageCopy},
        {"Blur1", gl::kImageBlurLine},
        {"Blur2", gl::kImageBlurLine},
        {"Blur3", gl::kImageBlurComposite},
        {"Antialias0", gl::kImageAntialiasEdge},
        {"Antialias1", gl::kImageAntialiasSmooth}};
    auto source = sources.find(key);
    if (source == sources.end()) {
        Log::Warning("No image program '{}'; the picture is copied unchanged", key);
        source = sources.find("Copy0");
    }
    GLuint& program = imageProgramsBySource[source->second];
    if (!program) {
        program = Link(gl::kImageVertex, source->second);
        if (!program) Log::Error("The image program '{}' could not be built; its pass is left out", key);
    }
    // A failed build is remembered too, so it is reported once.
    imagePrograms[key] = program;
    return program;
}

void GlRenderer::Impl::RunPass(const GlTarget& from, const GlTarget& to, const Material* material,
                               std::string_view program, int pass,
                               const std::vector<std::pair<std::string, GLuint>>& bind) {
    std::string key = std::string(program) + std::to_string(pass);
    GLuint p = ImageProgram(key);
    if (!p) return;
    glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
    glViewport(0, 0, to.w, to.h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(p);
    int unit = 0;
    auto texture = [&](const char* name, GLuint id) {
        GLint at = glGetUniformLocation(p, name);
        if (at < 0) return;
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, id);
        glUniform1i(at, unit++);
    };
    texture("_MainTex", from.color);
    glUniform2f(glGetUniformLocation(p, "_MainTex_TexelSize"), 1.0f / float(std::max(1, from.w)),
                1.0f / float(std::max(1, from.h)));
    glUniform2f(glGetUniformLocation(p, "uAxis"), key == "Blur2" ? 1.0f : 0.0f, key == "Blur1" ? 1.0f : 0.0f);
    if (material) {
        for (const auto& [name, v] : material->floatProperties())
            glUniform1f(glGetUniformLocation(p, name.c_str()), v);
        for (const auto& [name, c] : material->colorProperties())
            glUniform4f(glGetUniformLocation(p, name.c_str()), c.r, c.g, c.b, c.a);
        for (const auto& [name, t] : material->textureProperties()) texture(name.c_str(), TextureId(t.get()));
    }
    for (const auto& [name, id] : bind) texture(name.c_str(), id);
    glBindVertexArray(imageVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::Impl::DrawCameraWithEffects(World& world, RenderSystem& rs, Camera& cam,
                                             std::vector<DrawItem>& items) {
    GlTarget& screen = *drawn;
    MakeTarget(effectPicture, screen.w, screen.h);
    // The picture starts as what the cameras before this one drew, as on the screen itself, unless this
    // camera clears all of it: a copy of a whole frame is a full pass of a software rasteriser.
    const Rect r = cam.pixelRect();
    const bool clearsAll =
        (cam.clearFlags == CameraClearFlags::Skybox || cam.clearFlags == CameraClearFlags::SolidColor) &&
        r.x <= 0 && r.y <= 0 && r.x + r.width >= float(cam.targetWidth()) &&
        r.y + r.height >= float(cam.targetHeight());
    if (!clearsAll) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, effectPicture.fbo);
        glBlitFramebuffer(0, 0, screen.w, screen.h, 0, 0, screen.w, screen.h,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    redirect = &effectPicture;
    DrawCamera(world, rs, cam, items);
    redirect = nullptr;
    GlImageContext ctx(*this, effectPicture, screen);
    ctx.source = {0, screen.w, screen.h};
    ctx.destination = {1, screen.w, screen.h};
    ImageEffect::RunOn(cam, ctx, world.frameCount);
    ctx.ReleaseAll();
}

void GlRenderer::Impl::DrawOverlay(int w, int h) {
    auto batches = OverlayBatches::Collect(w, h);
    OverlayBatches::DropHidden(batches);
    if (batches.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn->fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glUseProgram(overlay);
    glUniform2f(overlayScreen, float(w), float(h));
    glUniform1i(overlayTex, 0);
    GLuint current = overlay;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    // All batches' triangles go up in one buffer of vertices and one of indices, each batch's indices moved
    // past the vertices before it: a software driver copies and validates every buffer given, and the HUD is
    // dozens of small batches a frame.
    overlayVertices.clear();
    overlayIndices.clear();
    for (const OverlayBatch& b : batches) {
        if (b.vertices.empty() || b.indices.empty()) continue;
        const auto base = uint32_t(overlayVertices.size());
        overlayVertices.insert(overlayVertices.end(), b.vertices.begin(), b.vertices.end());
        for (uint32_t i : b.indices) overlayIndices.push_back(base + i);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlayVertices.size() * sizeof(OverlayVertex)),
                 overlayVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(overlayIndices.size() * sizeof(uint32_t)),
                 overlayIndices.data(), GL_STREAM_DRAW);
    size_t firstIndex = 0;
    for (const OverlayBatch& b : batches) {
        if (b.vertices.empty() || b.indices.empty()) continue;
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(b.clipRect.x), GLint(b.clipRect.y), GLsizei(std::max(0.0f, b.clipRect.width)),
                      GLsizei(std::max(0.0f, b.clipRect.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (b.additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // A batch of the white texture (or none) is its vertices' colour: the sample multiplies by one.
        const bool plain = OverlayBatches::SamplesWhite(b.texture.get());
        if (plain && !overlayPlainTried) {
            overlayPlainTried = true;
            overlayPlain = Link(gl::kOverlayVertex, gl::kOverlayPlainFragment);
            overlayPlainScreen = glGetUniformLocation(overlayPlain, "uScreen");
            if (!overlayPlain)
                Log::Warning("The plain overlay program could not be built; the textured one draws");
        }
        const GLuint program = plain && overlayPlain ? overlayPlain : overlay;
        if (program != current) {
            current = program;
            glUseProgram(program);
            glUniform2f(program == overlay ? overlayScreen : overlayPlainScreen, float(w), float(h));
        }
        if (program == overlay) glBindTexture(GL_TEXTURE_2D, TextureId(b.texture.get()));
        glDrawElements(GL_TRIANGLES, GLsizei(b.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
        firstIndex += b.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderer::Render(World& world, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    RenderSystem& rs = RenderSystem::Of(world);
    rs.BeginRender(world);
    std::vector<Camera*> cameras = rs.CamerasInOrder(world);
    impl->window.w = width;
    impl->window.h = height;
    if (!impl->directToWindow) {
        MakeTarget(impl->frame, width, height);
        impl->drawn = &impl->frame;
    } else {
        impl->drawn = &impl->window;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, impl->drawn->fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // A first camera that clears the whole frame leaves nothing of this clear to be seen.
    bool coveredByFirst = false;
    if (!cameras.empty()) {
        const Camera& first = *cameras.front();
        Rect r = first.pixelRect();
        coveredByFirst = !first.targetTexture &&
                         (first.clearFlags == CameraClearFlags::Skybox ||
                          first.clearFlags == CameraClearFlags::SolidColor) &&
                         r.x <= 0 && r.y <= 0 && r.x + r.width >= float(first.targetWidth()) &&
                         r.y + r.height >= float(first.targetHeight());
    }
    if (!coveredByFirst) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::vector<DrawItem> items;
    for (Camera* cam : cameras) {
        if (!cam->targetTexture && ImageEffect::HasEffects(*cam))
            impl->DrawCameraWithEffects(world, rs, *cam, items);
        else
            impl->DrawCamera(world, rs, *cam, items);
    }
    impl->DrawOverlay(width, height);
    rs.MarkRendered();
    ++impl->frameNumber;
    impl->ReleaseIdleFileTextures(world.ActiveScene().name());
    if (impl->drawn == &impl->frame) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->frame.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<Texture> GlRenderer::ReadFrame() {
    if (!impl || impl->drawn->w <= 0 || impl->drawn->h <= 0) return nullptr;
    const GlTarget& from = *impl->drawn;
    auto t = std::make_shared<Texture>(from.w, from.h);
    t->name = "ScreenCapture";
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    // The window's frame is in its back buffer, also once swapped: only a renderer whose swap copies the
    // back buffer to the window (and keeps it) draws straight into the window.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, from.w, from.h, GL_RGBA, GL_UNSIGNED_BYTE, t->MutablePixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (Color32& c : t->MutablePixels()) c.a = 255;
    t->Apply();
    return t;
}

bool GlRenderer::ReadRenderTexture(RenderTexture& rt) {
    if (!impl || !rt.gpu.data) return false;
    GlTarget* g = impl->Slot<GlTarget>(rt.gpu, [](GlTarget&) {});
    if (!g->fbo) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, g->w, g->h, GL_RGBA, GL_UNSIGNED_BYTE, rt.MutablePixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
