// Template instantiation: a 21-object tree with references inside and outside, from a file text or built in
// code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct BenchLink : Component {
    int weight = 1;
    float reach = 1.5f;
    std::string label = "link";
    Vec3 offset;
    Ref<SceneObject> anchor;
    Ref<BenchLink> next;
    std::vector<Ref<BenchLink>> group;
};

}  // namespace

VQZ_COMPONENT(BenchLink, engine::Component) {
    VQZ_FIELDS(r, weight, reach, label, offset, anchor, next, group);
}

namespace {

// Root "Rig" with 4 arms of 5 segments; every segment points to the next one, to its arm and to the root.
std::string RigJson() {
    std::string arms;
    for (int a = 0; a < 4; ++a) {
        std::string chain = "";
        for (int s = 4; s >= 0; --s) {
            std::string path = "Arm" + std::to_string(a);
            for (int k = 1; k <= s; ++k) path += "/S" + std::to_string(k);
            std::string next =
                s < 4 ? R"(, "next": {"ref": ")" + path + "/S" + std::to_string(s + 1) + R"("})" : "";
            std::string children = chain.empty() ? "" : R"(, "children": [)" + chain + "]";
            chain = R"({"name": ")" + (s == 0 ? "Arm" + std::to_string(a) : "S" + std::to_string(s)) +
                    R"(", "components": [{"type": "BenchLink", "fields": {"weight": )" + std::to_string(s) +
                    R"(, "offset": [0, 1, 0], "anchor": {"ref": "Arm)" + std::to_string(a) +
                    R"("}, "group": [{"ref": ""}])" + next + "}}]" + children + "}";
        }
        arms += (a ? ", " : "") + chain;
    }
    return R"({"name": "Rig", "components": [{"type": "BenchLink", "fields": {"label": "root", "next": {"ref": "Arm0"}}}],
               "children": [)" +
           arms + "]}";
}

SceneObject* CodeBuiltRig(SceneObject* outside) {
    TemplateBuilder b("Rig");
    auto* root = b.root()->AddComponent<BenchLink>();
    root->anchor = outside;  // outside the template: kept by every copy
    for (int a = 0; a < 4; ++a) {
        SceneObject* parent = b.AddChild(b.root(), "Arm" + std::to_string(a));
        BenchLink* previous = parent->AddComponent<BenchLink>();
        previous->group.push_back(root);
        if (a == 0) root->next = previous;
        for (int s = 1; s <= 4; ++s) {
            parent = b.AddChild(parent, "S" + std::to_string(s));
            auto* link = parent->AddComponent<BenchLink>();
            link->anchor = b.root();
            link->group = {root, previous};
            previous->next = link;
            previous = link;
        }
    }
    return b.Register("Prefabs/Bench/Rig");
}

// 21 links, and every link but the 4 arm tips points to a next one.
bool IsWholeRig(const SceneObject* root) {
    auto links = root->GetComponentsInChildren<BenchLink>(true);
    return links.size() == 21 &&
           std::count_if(links.begin(), links.end(), [](BenchLink* l) { return l->next; }) == 17;
}

void BM_TemplateBuildFromJson(benchmark::State& state) {
    Json json = Json::parse(RigJson());
    for (auto _ : state) {
        auto root = TemplateLoader::Build(json, "bench");
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_TemplateBuildFromJson);

// One live copy made, woken and destroyed per iteration; the frame step frees it.
void BM_InstantiateFromJsonTemplate(benchmark::State& state) {
    World world;
    SceneObject* tpl = TemplateLoader::Register("Prefabs/Bench/RigJson",
                                                TemplateLoader::Build(Json::parse(RigJson()), "bench"));
    if (!IsWholeRig(tpl)) state.SkipWithError("the rig template did not load whole");
    for (auto _ : state) {
        SceneObject* copy = Instantiate(tpl);
        benchmark::DoNotOptimize(copy);
        Destroy(copy);
        world.Step();
    }
    state.counters["objects"] = 21;
}
BENCHMARK(BM_InstantiateFromJsonTemplate);

void BM_InstantiateFromCodeBuiltTemplate(benchmark::State& state) {
    World world;
    SceneObject* tpl = CodeBuiltRig(SceneObject::Create("Outside"));
    if (!IsWholeRig(tpl)) state.SkipWithError("the code-built rig is not whole");
    for (auto _ : state) {
        SceneObject* copy = Instantiate(tpl);
        benchmark::DoNotOptimize(copy);
        Destroy(copy);
        world.Step();
    }
}
BENCHMARK(BM_InstantiateFromCodeBuiltTemplate);

// The copy alone, without placing it in a scene (no hooks, no frame).
void BM_CloneDormant(benchmark::State& state) {
    World world;
    SceneObject* tpl = CodeBuiltRig(SceneObject::Create("Outside"));
    for (auto _ : state) {
        auto copy = TemplateLoader::Clone(*tpl, true);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_CloneDormant);

// The frame cost of a world holding 100 live copies (2,100 objects) with nothing to do.
void BM_StepWith100Copies(benchmark::State& state) {
    World world;
    SceneObject* tpl = CodeBuiltRig(SceneObject::Create("Outside"));
    for (int i = 0; i < 100; ++i) Instantiate(tpl);
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_StepWith100Copies);

// The same idle world at 1,000 and 10,000 copies (21,000 and 210,000 objects): a frame should cost in
// proportion to what it has to do, which here is nothing.
void BM_StepIdleCopies(benchmark::State& state) {
    World world;
    SceneObject* tpl = CodeBuiltRig(SceneObject::Create("Outside"));
    for (int64_t i = 0; i < state.range(0); ++i) Instantiate(tpl);
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["objects"] = double(state.range(0) * 21);
}
BENCHMARK(BM_StepIdleCopies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
