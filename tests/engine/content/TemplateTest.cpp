// Template files and code-built templates: fields, nesting, reference remapping, dormancy, errors, paths.
#include "engine/content/TemplateLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "support/TestDataDir.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Heavy's explicit 5 keeps number and position apart: the JSON number 5 must read as Heavy, whose
// position is 1. Huge follows at 6.
VQZ_ENUM(ProbeKind, Light, Heavy = 5, Huge)

struct ProbeSpan {
    int from = 0;
    int to = 0;
};

// Counts Awake calls across all probes in the process, so SetUp has to zero it before a test
// compares it with an exact number.
int probesAwakened = 0;

// Covers the kinds of value the tests read: numbers, text, an enum, vectors, a registered struct,
// references alone and inside containers, and an asset. count, speed and label start at values
// other than zero or empty, so a field that kept its constructor value can be told from one that
// was cleared.
struct TemplateProbe : Component {
    int count = 1;
    float speed = 2.5f;
    std::string label = "default";
    ProbeKind kind = ProbeKind::Light;
    Vec3 offset;
    std::vector<int> steps;
    ProbeSpan span;
    Ref<SceneObject> target;
    Ref<TemplateProbe> peer;
    Ref<TemplateProbe> outside;
    std::vector<Ref<TemplateProbe>> peers;
    std::map<std::string, Ref<SceneObject>> named;
    Asset<TextAsset> text;

    // Written by Awake and left out of the registered fields below, so it shows where the object
    // stood when it woke, not something read from a file or copied.
    Vec3 awakePosition;

    void Awake() override {
        ++probesAwakened;
        awakePosition = transform().position();
    }
    void Bump() { ++count; }
};

}  // namespace

VQZ_STRUCT(ProbeSpan, from, to)
VQZ_COMPONENT(TemplateProbe, engine::Component) {
    // A template can set the names listed here; one that is not listed, such as 'nonsense' in the
    // broken template, is reported as an unknown field.
    VQZ_FIELDS(r, count, speed, label, kind, offset, steps, span, target, peer, outside, peers, named, text);
    // Binds the method to a name, which CallOperation uses even on a template that was never
    // woken.
    r.Operation("Bump", &TemplateProbe::Bump);
}

namespace {

// Registered fields side by side, apart, registered twice and in a derived type, with members between them
// that no template describes: a copy carries exactly the registered ones.
struct CopyProbe : Component {
    int first = 0;
    int second = 0;
    int unlisted = 0;
    bool flag = false;
    std::string words;
    Ref<SceneObject> target;
    int aliased = 0;
};

struct CopyProbeChild : CopyProbe {
    float extra = 0;
    int unlistedToo = 0;
    Vec3 place;
};

}  // namespace

VQZ_COMPONENT(CopyProbe, engine::Component) {
    // Not in member order, so neighbours in memory are registered apart.
    VQZ_FIELDS(r, second, words, flag, target, first, aliased);
    // A second name for the member already listed as aliased. Both lead to the same memory, so
    // copying it twice must still end at one value, 44 in the copy test.
    r.Field("alias", &CopyProbe::aliased);
}
// Lists the derived type's own members; those of CopyProbe must reach a copy through the base
// named here.
VQZ_COMPONENT(CopyProbeChild, CopyProbe) {
    VQZ_FIELDS(r, place, extra);
}

namespace {

class TemplateTest : public testing_support::WorldFixture {
protected:
    // The content root is set through a static call and outlasts the fixture, which is why
    // TearDown has to set it again.
    void SetUp() override {
        WorldFixture::SetUp();
        Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
        probesAwakened = 0;
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
    // An empty path means the root itself. Null comes back both for a missing object and for an
    // object without a probe. With a non-empty path, root must not be null.
    static TemplateProbe* ProbeAt(SceneObject* root, const char* path) {
        SceneObject* o = *path ? root->FindChild(path) : root;
        return o ? o->GetComponent<TemplateProbe>() : nullptr;
    }
    // Builds a template from inline JSON text.
    static std::unique_ptr<SceneObject> FromText(const char* text) {
        // The second argument stands where a file path would at the head of messages, hence the
        // 'inline:' prefix the tests look for. The caller owns the tree, unlike the plain pointers
        // Load returns.
        return TemplateLoader::Build(Json::parse(text), "inline");
    }
};

TEST_F(TemplateTest, FileFieldsAreReadAndTheTemplateStaysDormantAndUnseen) {
    SceneObject* tpl = TemplateLoader::Load("Prefabs/Test/Turret");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(tpl->IsDormant());
    EXPECT_TRUE(tpl->FindChild("Barrel/Muzzle")->IsDormant());
    EXPECT_EQ(tpl->tag, "Enemy");
    EXPECT_EQ(tpl->layer, 5);
    EXPECT_EQ(tpl->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(tpl->transform().localScale(), Vec3(2, 2, 2));

    // The values expected of this probe differ from the constructor's, such as 3 against 1 for
    // count and Heavy against Light for kind, so a skipped field cannot pass unnoticed.
    TemplateProbe* p = tpl->GetComponent<TemplateProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 0.25f);
    EXPECT_EQ(p->label, "turret");
    EXPECT_EQ(p->kind, ProbeKind::Heavy);
    EXPECT_EQ(p->offset, Vec3(0, 1, 0));
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->span.from, 2);
    EXPECT_EQ(p->span.to, 4);
    EXPECT_EQ(p->text.path(), "Levels/Test");
    EXPECT_EQ(ProbeAt(tpl, "Barrel")->kind, ProbeKind::Huge);
    EXPECT_EQ(ProbeAt(tpl, "Barrel")->label, "default");  // left-out fields keep the constructor's value

    // Readable and callable, but never woken and never found by scene searches.
    EXPECT_TRUE(CallOperation(*p, "Bump"));
    EXPECT_EQ(p->count, 4);
    // The four are on Turret, Barrel, Lamp and SpareLamp; the true argument asks for inactive ones
    // too, as SpareLamp is.
    EXPECT_EQ(tpl->GetComponentsInChildren<TemplateProbe>(true).size(), 4u);
    EXPECT_EQ(probesAwakened, 0);
    EXPECT_EQ(world().Find("Turret"), nullptr);
    EXPECT_EQ(world().FindWithTag("Enemy"), nullptr);
    // Even a search that includes inactive objects has to miss the template: being dormant is a
    // separate state from being inactive.
    EXPECT_EQ(world().FindObjectOfType<TemplateProbe>(true), nullptr);
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Turret"), tpl);  // loaded once
}

// A nested copy must have its own values and inner references. The count of 9 on Turret's Lamp may
// not reach the Lamp template, which still has 1, and the copy's target must be the Bulb under
// Turret, not the one in the Lamp template.
TEST_F(TemplateTest, NestedTemplatesAreCopiesWithTheirOverridesAndTheirOwnReferencesRemapped) {
    SceneObject* tpl = TemplateLoader::Load("Prefabs/Test/Turret");
    ASSERT_NE(tpl, nullptr);
    SceneObject* lampTpl = TemplateLoader::Load("Prefabs/Test/Lamp");
    SceneObject* lamp = tpl->FindChild("Lamp");
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(lamp, lampTpl);
    EXPECT_EQ(ProbeAt(tpl, "Lamp")->count, 9);
    EXPECT_EQ(ProbeAt(tpl, "Lamp")->label, "lamp");
    EXPECT_EQ(ProbeAt(lampTpl, "")->count, 1);  // the override changed the copy only
    EXPECT_EQ(ProbeAt(tpl, "Lamp")->target.get(), tpl->FindChild("Lamp/Bulb"));
    EXPECT_EQ(tpl->FindChild("Lamp")->tag, "Light");
    EXPECT_FALSE(tpl->FindChild("SpareLamp")->activeSelf());

    TemplateProbe* p = ProbeAt(tpl, "");
    EXPECT_EQ(p->target.get(), tpl->FindChild("Barrel/Muzzle"));
    EXPECT_EQ(p->peer.get(), ProbeAt(tpl, "Barrel"));
    EXPECT_EQ(ProbeAt(tpl, "Barrel")->peer.get(), p);
    // This reference names the Lamp template itself, so it stays on that template's probe even
    // though Turret also holds a copy of Lamp.
    EXPECT_EQ(p->outside.get(), ProbeAt(lampTpl, ""));
    // References inside a list or a map are remapped like single ones. The comparison also fixes
    // the order, Lamp before SpareLamp.
    EXPECT_EQ(p->peers, (std::vector<Ref<TemplateProbe>>{ProbeAt(tpl, "Lamp"), ProbeAt(tpl, "SpareLamp")}));
    EXPECT_EQ(p->named.at("self").get(), tpl);
    EXPECT_EQ(p->named.at("bulb").get(), tpl->FindChild("Lamp/Bulb"));
}

TEST_F(TemplateTest, InstantiateRemapsInsideReferencesKeepsOutsideOnesAndNamesClones) {
    SceneObject* tpl = TemplateLoader::Load("Prefabs/Test/Turret");
    ASSERT_NE(tpl, nullptr);
    SceneObject* lampTpl = TemplateLoader::Load("Prefabs/Test/Lamp");

    SceneObject* a = Instantiate(tpl);
    // The source here is a live object, not a template, so the loop proves the same remapping for
    // both kinds of source.
    SceneObject* b = Instantiate(a);
    for (SceneObject* copy : {a, b}) {
        SCOPED_TRACE(copy->name);
        EXPECT_FALSE(copy->IsDormant());
        EXPECT_EQ(copy->FindChild("Barrel")->name, "Barrel");
        // Pointers are compared with objects found under the copy itself, so a reference left on
        // the source fails although names and values there are the same.
        TemplateProbe* p = ProbeAt(copy, "");
        EXPECT_EQ(p->target.get(), copy->FindChild("Barrel/Muzzle"));
        EXPECT_EQ(p->peer.get(), ProbeAt(copy, "Barrel"));
        EXPECT_EQ(ProbeAt(copy, "Barrel")->peer.get(), p);
        EXPECT_EQ(p->peers,
                  (std::vector<Ref<TemplateProbe>>{ProbeAt(copy, "Lamp"), ProbeAt(copy, "SpareLamp")}));
        EXPECT_EQ(p->named.at("self").get(), copy);
        EXPECT_EQ(ProbeAt(copy, "Lamp")->target.get(), copy->FindChild("Lamp/Bulb"));
        EXPECT_EQ(p->outside.get(), ProbeAt(lampTpl, ""));
        EXPECT_EQ(p->label, "turret");
        EXPECT_EQ(copy->layer, 5);
    }
    EXPECT_EQ(a->name, "Turret(Clone)");
    // Each cloning appends its suffix to the source's name, and this source was already called
    // 'Turret(Clone)'.
    EXPECT_EQ(b->name, "Turret(Clone)(Clone)");
    EXPECT_EQ(probesAwakened, 6);  // root, barrel and the active lamp of each copy
    // Two copies hold eight probes between them; without the flag the search passes over the two
    // on the inactive SpareLamp objects.
    EXPECT_EQ(world().FindObjectsOfType<TemplateProbe>().size(), 6u);
    EXPECT_EQ(world().Find("Turret(Clone)/Lamp/Bulb"), nullptr);  // inactive, as in the template
}

TEST_F(TemplateTest, CodeBuiltTemplatesRemapLikeFilesAndKeepLiveOutsideTargets) {
    SceneObject* live = SceneObject::Create("LiveTarget");
    TemplateBuilder b("Coded");
    auto* rootProbe = b.root()->AddComponent<TemplateProbe>();
    SceneObject* part = b.AddChild(b.root(), "Part");
    auto* partProbe = part->AddComponent<TemplateProbe>();
    rootProbe->target = part;
    rootProbe->peer = partProbe;
    // live lies outside the template tree, so there is no copied counterpart to remap to, and
    // copies must keep pointing at this same scene object.
    partProbe->target = live;
    partProbe->peer = rootProbe;
    SceneObject* tpl = b.Register("Prefabs/Test/Coded");
    ASSERT_EQ(TemplateLoader::Load("Prefabs/Test/Coded"), tpl);
    EXPECT_EQ(probesAwakened, 0);

    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* copy = Instantiate(tpl, parent);
    ASSERT_EQ(copy->parent(), parent);
    EXPECT_EQ(ProbeAt(copy, "")->target.get(), copy->FindChild("Part"));
    EXPECT_EQ(ProbeAt(copy, "")->peer.get(), ProbeAt(copy, "Part"));
    EXPECT_EQ(ProbeAt(copy, "Part")->peer.get(), ProbeAt(copy, ""));
    EXPECT_EQ(ProbeAt(copy, "Part")->target.get(), live);
    EXPECT_EQ(probesAwakened, 2);

    // A reference whose target was destroyed stays none in the copy.
    Destroy(copy->FindChild("Part"));
    // No Step runs between Destroy and this cloning, so a Part destroyed within the frame must
    // already be left out, and both references to it must read as none.
    SceneObject* again = Instantiate(copy);
    EXPECT_EQ(again->FindChild("Part"), nullptr);
    EXPECT_FALSE(ProbeAt(again, "")->target);
    EXPECT_FALSE(ProbeAt(again, "")->peer);

    // A copy made at a pose wakes already there, also under a moved parent.
    parent->transform().SetLocalPosition(Vec3(10, 0, 0));
    // The pose is given in world space. With the parent at x = 10, world x 1 becomes local 1 - 10
    // = -9, while y and z stay as they are. awakePosition proves the order: had the pose been
    // applied after Awake, another position would have been recorded.
    SceneObject* placed = Instantiate(tpl, Vec3(1, 2, 3), Quat::Euler(0, 90, 0), parent);
    EXPECT_EQ(ProbeAt(placed, "")->awakePosition, Vec3(1, 2, 3));
    EXPECT_EQ(placed->transform().localPosition(), Vec3(-9, 2, 3));
    EXPECT_NEAR(Quat::Angle(placed->transform().rotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.01f);

    // Instantiating a component gives the copy's matching component.
    TemplateProbe* partCopy = Instantiate(partProbe);
    ASSERT_NE(partCopy, nullptr);
    EXPECT_EQ(partCopy->name(), "Part(Clone)");
    EXPECT_EQ(partCopy->target.get(), live);
}

TEST_F(TemplateTest, EnumsReadByMemberNameOrNumber) {
    // The accepted cases avoid Light, because Light is also what a refused value leaves behind. 42
    // shows that a number need not belong to a member, and 'heavy' that names are matched with
    // their case.
    struct Case {
        const char* json;
        ProbeKind expected;
        const char* error;  // empty when none
    } cases[] = {
        {R"("Heavy")", ProbeKind::Heavy, ""},
        {R"("Huge")", ProbeKind::Huge, ""},
        {"5", ProbeKind::Heavy, ""},
        {"42", static_cast<ProbeKind>(42), ""},
        {R"("heavy")", ProbeKind::Light, "inline: field 'TemplateProbe.kind' unknown enum member 'heavy'"},
        {"true", ProbeKind::Light,
         "inline: field 'TemplateProbe.kind' expected an enum member name or number"},
        {"1.5", ProbeKind::Light,
         "inline: field 'TemplateProbe.kind' expected an enum member name or number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case keeps an earlier case's message from deciding this one.
        LogCapture log;
        std::string text =
            std::string(R"({"components": [{"type": "TemplateProbe", "fields": {"kind": )") + c.json + "}}]}";
        auto root = FromText(text.c_str());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetComponent<TemplateProbe>()->kind, c.expected);
        // An empty error text stands for success, and then no error at all may have been logged.
        if (*c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }
}

TEST_F(TemplateTest, BrokenEntriesAreReportedWithFileAndFieldAndLoadingGoesOn) {
    LogCapture log;
    SceneObject* tpl = TemplateLoader::Load("Prefabs/Test/Broken");
    ASSERT_NE(tpl, nullptr);
    for (const char* message : {
             "Prefabs/Test/Broken: object 'Broken' has an unknown key 'colour'",
             "Prefabs/Test/Broken: unknown component type 'NoSuchThing' on 'Broken'",
             "Prefabs/Test/Broken: field 'TemplateProbe.count' expected a number",
             "Prefabs/Test/Broken: component 'TemplateProbe' has no field 'nonsense'",
             "Prefabs/Test/Broken: field 'TemplateProbe.kind' unknown enum member 'Gigantic'",
             "Prefabs/Test/Broken: field 'TemplateProbe.target' refers to 'Nowhere', which is not in the "
             "tree",
             "Prefabs/Test/Broken: nested template 'Prefabs/Test/Missing' cannot be loaded",
         })
        EXPECT_TRUE(log.Contains(message)) << message;
    // The unknown component type adds nothing, so two probes are left. The first keeps the
    // constructor's count and kind where values were refused, yet still takes its label; the
    // second shows that reading went on to the next component.
    auto probes = tpl->GetComponents<TemplateProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[0]->label, "kept");
    EXPECT_EQ(probes[0]->kind, ProbeKind::Light);
    EXPECT_FALSE(probes[0]->target.WasSet());
    EXPECT_FALSE(probes[1]->enabled());
    EXPECT_EQ(probes[1]->count, 4);
    // The nested template that could not be loaded leaves no placeholder among the children, and
    // its sibling is still there.
    ASSERT_EQ(tpl->children().size(), 1u);
    EXPECT_EQ(tpl->children()[0]->name, "Fine");
}

TEST_F(TemplateTest, MissingResourcesGiveNoneAndATemplateCannotContainItself) {
    LogCapture log;
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Missing"), nullptr);
    EXPECT_EQ(TemplateLoader::Load<TemplateProbe>("Prefabs/Test/Missing"), nullptr);
    EXPECT_FALSE(TemplateLoader::Exists("Prefabs/Test/Missing"));
    // The cast is needed because Instantiate takes objects as well as components, and a bare
    // nullptr has no type to choose by.
    EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate was given no template"));

    auto root = FromText(R"({"components": [{"type": "TemplateProbe",
                               "fields": {"outside": {"template": "Prefabs/Test/Missing"}}}]})");
    // A missing template behind a reference costs the field, not the tree: the build succeeds and
    // outside is none.
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetComponent<TemplateProbe>()->outside);
    EXPECT_TRUE(
        log.Contains("inline: field 'TemplateProbe.outside' names template 'Prefabs/Test/Missing', which "
                     "cannot be loaded"));

    SceneObject* loop = TemplateLoader::Load("Prefabs/Test/Loop");
    // Containing itself does not fail the load. The template is still returned with Inner as its
    // one child, so the recursion ends there.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(log.Contains("Template 'Prefabs/Test/Loop' contains itself"));
    ASSERT_EQ(loop->children().size(), 1u);
    EXPECT_EQ(loop->children()[0]->name, "Inner");
}

TEST_F(TemplateTest, PathsOutsideTheContentRootAreRefused) {
    // Besides absolute paths and '..', the list holds spellings that would stay under the root,
    // such as 'Prefabs//Test/Lamp' and './Prefabs/Test/Lamp'. They are refused too; the plain form
    // is accepted after the loop.
    for (const char* path :
         {"/etc/passwd", "Prefabs/../../etc/passwd", "..", "Prefabs\\Test\\Lamp", "C:/Windows", "",
          "Prefabs//Test/Lamp", "./Prefabs/Test/Lamp", "Prefabs/Test/Lamp/"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(Assets::IsSafeResourcePath(path));
        EXPECT_EQ(TemplateLoader::Load(path), nullptr);
        EXPECT_TRUE(
            log.Contains(std::string("Refused template path '") + path +
                         "': resource paths are relative to the content root, without '..' or backslashes"));
        EXPECT_FALSE(Assets::LoadText(path));
    }
    EXPECT_TRUE(Assets::IsSafeResourcePath("Prefabs/Test/Lamp"));

    // An asset can be written as an object or as a bare string, and both forms must meet the same
    // path check.
    for (const char* asset : {R"({"asset": "../secret"})", R"("../secret")"}) {
        SCOPED_TRACE(asset);
        LogCapture log;
        std::string text = std::string(R"({"components": [{"type": "TemplateProbe", "fields": {"text": )") +
                           asset + R"(}}], "children": [{"template": "/Prefabs/Test/Lamp"}]})";
        auto root = FromText(text.c_str());
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->GetComponent<TemplateProbe>()->text.IsSet());
        EXPECT_TRUE(log.Contains(
            "inline: field 'TemplateProbe.text' names an asset path that is not allowed: '../secret'"));
        EXPECT_TRUE(log.Contains("inline: nested template '/Prefabs/Test/Lamp' cannot be loaded"));
        EXPECT_TRUE(root->children().empty());
    }
}

TEST_F(TemplateTest, LaterReadsOfAFieldWinEvenWhenTheyHoldReferences) {
    // The same component is named twice in the overrides; each read replaces the list the one before made.
    auto root = FromText(R"({"name": "Twice",
        "components": [{"type": "TemplateProbe", "fields": {"peers": [{"ref": "A"}], "count": 2}}],
        "fields": {"TemplateProbe": {"peers": [{"ref": "A"}, {"ref": "A"}, {"ref": "B"}, {"ref": "A"}, {"ref": "B"}]},
                   "#TemplateProbe": {"named": {"b": {"ref": "B"}}, "count": 3}},
        "children": [{"name": "A", "components": [{"type": "TemplateProbe"}]},
                     {"name": "B", "components": [{"type": "TemplateProbe"}]}]})");
    ASSERT_NE(root, nullptr);
    TemplateProbe* p = ProbeAt(root.get(), "");
    TemplateProbe* a = ProbeAt(root.get(), "A");
    TemplateProbe* b = ProbeAt(root.get(), "B");
    // peers holds the five entries of the later read; appending to the first list would give six.
    // count is 2 in the component and 3 under '#TemplateProbe', which is read last.
    EXPECT_EQ(p->peers, (std::vector<Ref<TemplateProbe>>{a, a, b, a, b}));
    EXPECT_EQ(p->named.at("b").get(), b->gameObject());
    EXPECT_EQ(p->count, 3);

    auto emptied =
        FromText(R"({"components": [{"type": "TemplateProbe", "fields": {"peers": [{"ref": "A"}]}}],
        "fields": {"TemplateProbe": {"peers": []}},
        "children": [{"name": "A", "components": [{"type": "TemplateProbe"}]}]})");
    ASSERT_NE(emptied, nullptr);
    // An empty list is a value too: it must clear the entry for A, not pass as nothing given.
    EXPECT_TRUE(ProbeAt(emptied.get(), "")->peers.empty());
}

TEST_F(TemplateTest, OutOfRangeNumbersAreRefusedWithTheDefaultKept) {
    // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int; -2147483649 is one below its
    // smallest value. 1e300 is a valid double but too large for a float. 2.5 lies within the
    // range, so it gets the whole-number message instead of being cut to 2.
    struct Case {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"("count": 1e300)", "inline: field 'TemplateProbe.count' is out of range"},
        {R"("count": 4294967296)", "inline: field 'TemplateProbe.count' is out of range"},
        {R"("count": -2147483649)", "inline: field 'TemplateProbe.count' is out of range"},
        {R"("count": 2.5)", "inline: field 'TemplateProbe.count' expected a whole number"},
        {R"("speed": 1e300)", "inline: field 'TemplateProbe.speed' is out of range"},
        {R"("offset": [0, 1e300, 0])", "inline: field 'TemplateProbe.offset' is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        std::string text =
            std::string(R"({"components": [{"type": "TemplateProbe", "fields": {)") + c.fields + "}}]}";
        auto root = FromText(text.c_str());
        ASSERT_NE(root, nullptr);
        TemplateProbe* p = root->GetComponent<TemplateProbe>();
        // Each case writes one field, so all three defaults must hold in each round. For offset,
        // one bad component refuses the whole vector.
        EXPECT_EQ(p->count, 1);
        EXPECT_EQ(p->speed, 2.5f);
        EXPECT_EQ(p->offset, Vec3());
        EXPECT_TRUE(log.Contains(c.error));
    }
    // The rule covers keys of the object itself as well as component fields: 40 is dropped and
    // layer stays 0.
    LogCapture log;
    auto root = FromText(R"({"name": "L", "layer": 40})");
    EXPECT_EQ(root->layer, 0);
    EXPECT_TRUE(log.Contains("inline: field 'layer' must be a layer number from 0 to 31"));
}

}  // namespace

// Nesting that once ran the loaders out of stack: as a template, as a scene, and in a code-built tree.
TEST_F(TemplateTest, DeepNestingIsRefusedWithAMessageInsteadOfCrashing) {
    // Builds depth objects inside one another, with the innermost list empty: nested(2) gives
    // {"children":[{"children":[]}]}.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"children":[)";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    {
        LogCapture log;
        // Text this deep is refused as a whole: the result is null, not a tree cut off at the
        // limit.
        EXPECT_EQ(TemplateLoader::Parse(nested(3109), "Prefabs/Deep"), nullptr);
        EXPECT_TRUE(log.ContainsSubstring("nested deeper than"));
    }
    {
        LogCapture log;
        // A scene comes back as a list of objects, so here an empty list is the sign of refusal.
        EXPECT_TRUE(
            TemplateLoader::ParseScene("{\"objects\":[" + nested(14746) + "]}", "Scenes/Boot").empty());
        EXPECT_TRUE(log.ContainsSubstring("Scenes/Boot"));
    }
    // Within the parser's limit the tree is built whole.
    auto fine = TemplateLoader::Parse(nested(100), "Prefabs/Fine");
    ASSERT_NE(fine, nullptr);

    TemplateBuilder chain("Chain");
    SceneObject* last = chain.root();
    // The chain has maxObjectDepth + 51 levels: the root and maxObjectDepth + 50 links below it.
    for (int i = 0; i < TemplateLoader::maxObjectDepth + 50; ++i) last = chain.AddChild(last, "Link");
    SceneObject* root = chain.Build();
    LogCapture log;
    // Cloning treats depth differently from parsing: it keeps the upper levels and leaves out the
    // rest with a message, so the copy is not null.
    auto copy = TemplateLoader::Clone(*root, true);
    ASSERT_NE(copy, nullptr);
    // The root counts as level 1, and following the first child is enough because no object in the
    // chain has more than one. A result of maxObjectDepth means the lowest 51 levels were left
    // out.
    int depth = 1;
    for (SceneObject* o = copy.get(); !o->children().empty(); o = o->children().front().get()) ++depth;
    EXPECT_EQ(depth, TemplateLoader::maxObjectDepth);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than"));
}

// A missing scene is reported where it was looked for, not under a "data/" that may not be the content root.
TEST_F(TemplateTest, AMissingSceneNamesTheFileLookedFor) {
    LogCapture log;
    // LoadScene takes the bare name; the Scenes folder and the .json ending are added to it under
    // the content root.
    EXPECT_FALSE(world().LoadScene("NoSuchScene"));
    EXPECT_TRUE(log.ContainsSubstring(
        (std::filesystem::path(VQZ_TEST_DATA_DIR) / "Scenes" / "NoSuchScene.json").string()));
}

// Outside a frame (the start scene) a file that is no scene is refused as a missing one is, so the caller can
// fall back to a scene it has; the scene loaded before stays.
TEST_F(TemplateTest, AnUnreadableSceneIsRefusedAndTheLoadedSceneStays) {
    std::filesystem::path root = saveFolder() / "content";
    std::filesystem::create_directories(root / "Scenes");
    // Each stream is a temporary that closes at the end of its statement, so the files are written
    // out before LoadScene reads them. Cut stops in the middle of an object and does not parse;
    // Number parses but has a number where the list belongs.
    std::ofstream(root / "Scenes" / "Good.json") << R"({"objects": [{"name": "Keeper"}]})";
    std::ofstream(root / "Scenes" / "Cut.json") << R"({"objects": [{"name": "Half")";
    std::ofstream(root / "Scenes" / "Number.json") << R"({"objects": 5})";
    Assets::SetContentRoot(root);
    ASSERT_TRUE(world().LoadScene("Good"));
    for (const char* name : {"Cut", "Number"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(world().LoadScene(name));
        EXPECT_TRUE(log.ContainsSubstring(std::string("Scenes/") + name));
        // Name and object are both checked, since a load that emptied the world before finding the
        // file unreadable would lose Keeper.
        EXPECT_EQ(world().ActiveScene().name(), "Good");
        EXPECT_TRUE(world().Find("Keeper"));
    }
}

TEST_F(TemplateTest, ACopyCarriesEveryRegisteredFieldOfTheTypeAndItsBasesAndNothingElse) {
    TemplateBuilder b("Copied");
    SceneObject* part = b.AddChild(b.root(), "Part");
    auto* base = b.root()->AddComponent<CopyProbe>();
    auto* child = part->AddComponent<CopyProbeChild>();
    // child is handled through its base type, so both probes get the same values and share the
    // same checks after copying.
    for (CopyProbe* p : {base, static_cast<CopyProbe*>(child)}) {
        p->first = 11;
        p->second = 22;
        p->unlisted = 33;
        p->flag = true;
        // Text of this length lives in heap memory, so a copy made byte by byte would leave two
        // strings with one buffer.
        p->words = "a text longer than any small-string room";
        p->target = part;
        p->aliased = 44;
    }
    child->extra = 1.5f;
    child->unlistedToo = 55;
    child->place = Vec3(1, 2, 3);
    SceneObject* tpl = b.Build();

    for (int round = 0; round < 2; ++round) {  // the second copy of a type goes the way the first worked out
        SCOPED_TRACE(round);
        SceneObject* copy = Instantiate(tpl);
        SceneObject* copiedPart = copy->FindChild("Part");
        auto* a = copy->GetComponent<CopyProbe>();
        auto* c = copiedPart->GetComponent<CopyProbeChild>();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(c, nullptr);
        for (CopyProbe* p : {a, static_cast<CopyProbe*>(c)}) {
            EXPECT_EQ(p->first, 11);
            EXPECT_EQ(p->second, 22);
            // The source holds 33, so 0 is the constructor's value of a fresh object and shows
            // that the member was passed over.
            EXPECT_EQ(p->unlisted, 0);
            EXPECT_TRUE(p->flag);
            EXPECT_EQ(p->words, "a text longer than any small-string room");
            // One probe refers to Part from above and the other from Part itself; both must lead
            // to the copied Part.
            EXPECT_EQ(p->target.get(), copiedPart);
            EXPECT_EQ(p->aliased, 44);
        }
        EXPECT_EQ(c->extra, 1.5f);
        EXPECT_EQ(c->unlistedToo, 0);
        EXPECT_EQ(c->place, Vec3(1, 2, 3));
        // The source's values are its own: changing a copy's text leaves the template's alone.
        c->words = "changed";
        EXPECT_EQ(child->words, "a text longer than any small-string room");
    }
}

TEST_F(TemplateTest, ATemplateReplacedOrClearedIsNotFoundAgainUnderItsPath) {
    // Each Load is asked twice: the second finds what the first found, the way a board asks tile after tile.
    SceneObject* first = TemplateBuilder("First").Register("Prefabs/Test/Replaced");
    // The builder was a temporary and is already gone, so the tree it registered has to live on
    // without it.
    ASSERT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), first);
    ASSERT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), first);

    SceneObject* second = TemplateBuilder("Second").Register("Prefabs/Test/Replaced");
    // The two pointers must differ, or the checks that follow could not tell the new template from
    // the replaced one.
    ASSERT_NE(second, first);
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), second);
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), second);

    TemplateLoader::ClearCache();
    LogCapture log;
    // This template was built in code, so once the cache is cleared nothing at the path can bring
    // it back. The repeated call shows that a remembered answer does not return it either.
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), nullptr);
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Test/Replaced"), nullptr);
}
