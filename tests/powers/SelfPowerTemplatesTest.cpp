// The templates of the self, incoming-damage and next-attack powers: each loads as its class, and a bare
// shop copy (no owner) answers its texts in English, German and French with no term left untranslated.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/TemplateLoader.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialIncomingDamage.h"
#include "powers/SpecialNextAttack.h"
#include "powers/SpecialSelfBuffs.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Reduces a class check to a plain function, so the case table can hold one pointer for each
// expected class next to its name. The cast also accepts a subclass of T, and a null pointer gives
// false.
template <typename T>
bool Is(SpecialPower* p) {
    return dynamic_cast<T*>(p) != nullptr;
}

class SelfPowerTemplatesTest : public testing_support::WorldFixture {
protected:
    // The texts live in static state that outlasts a single test. One known term stands for the
    // whole folder: if it is present, the folder is not read again.
    void SetUp() override {
        WorldFixture::SetUp();
        if (!engine::Localization::HasTerm("Power/Name/IronShirt"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    }
    // The language is shared by the whole process and the test body ends in French, so English is
    // put back for whichever test runs next. GoogleTest calls this after a failed ASSERT too, so a
    // run that stops halfway through a language is also reset.
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        WorldFixture::TearDown();
    }
};

TEST_F(SelfPowerTemplatesTest, EveryTemplateLoadsAsItsClassAndItsShopTextsAreTranslated) {
    struct Case {
        const char* name;
        bool (*is)(SpecialPower*);
    } cases[] = {
        {"SpecialAccuracyBoost", Is<SpecialAccuracyBoost>},
        {"SpecialBarrier", Is<SpecialBarrier>},
        {"SpecialDodge", Is<SpecialDodge>},
        {"SpecialReflect", Is<SpecialReflect>},
        {"SpecialReflectiveBarrier", Is<SpecialReflectiveBarrier>},
        {"SpecialStrengthBoost", Is<SpecialStrengthBoost>},
        {"SpecialHealMyself", Is<SpecialHealMyself>},
        {"SpecialRally", Is<SpecialRally>},
        {"SpecialIronShirt", Is<SpecialIronShirt>},
        {"SpecialBallisticShield", Is<SpecialBallisticShield>},
        {"SpecialBulletCatch", Is<SpecialBulletCatch>},
        {"SpecialDodgeABullet", Is<SpecialDodgeABullet>},
        {"SpecialMeleeDodge", Is<SpecialMeleeDodge>},
        {"SpecialAbsorbEnergy", Is<SpecialAbsorbEnergy>},
        {"SpecialBurningSoul", Is<SpecialBurningSoul>},
        {"SpecialBladeFocus", Is<SpecialBladeFocus>},
        {"SpecialCriticalFocus", Is<SpecialCriticalFocus>},
        {"SpecialDeadlyAim", Is<SpecialDeadlyAim>},
        {"SpecialBleedAttack", Is<SpecialBleedAttack>},
        {"SpecialKnifeHand", Is<SpecialKnifeHand>},
        {"SpecialExecution", Is<SpecialExecution>},
        {"SpecialFireBlade", Is<SpecialFireBlade>},
        {"SpecialPointBlankShot", Is<SpecialPointBlankShot>},
        {"SpecialShockStrike", Is<SpecialShockStrike>},
        {"SpecialTranquiliserDart", Is<SpecialTranquiliserDart>},
        {"SpecialVenomBlade", Is<SpecialVenomBlade>},
        {"SpecialNerveStrike", Is<SpecialNerveStrike>},
    };
    // The language is switched before the templates are loaded and asked, so each text is built
    // under the language named in the trace.
    for (const char* language : {"English", "German", "French"}) {
        ASSERT_TRUE(engine::Localization::SetLanguage(language)) << language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + language);
            // The loaded template is questioned directly, with no Instantiate and no Init. That
            // leaves the power without an owner, so its texts have to be built without reading a
            // character.
            engine::SceneObject* copy =
                engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + c.name);
            // An ASSERT, because the next line dereferences the pointer; the first missing
            // template therefore ends the test for the remaining cases and languages as well.
            ASSERT_NE(copy, nullptr);
            auto* power = copy->GetComponent<SpecialPower>();
            ASSERT_NE(power, nullptr);
            EXPECT_TRUE(c.is(power));
            for (const std::string& text :
                 {power->GetPowerName(), power->GetDescription(), power->GetDamageString(),
                  power->GetDetailedDamageString(), power->GetDurationString(), power->GetRangeString()}) {
                EXPECT_FALSE(text.empty());
                // Term keys begin with this prefix, as in Power/Name/IronShirt, so finding it
                // inside a text means a key was shown in place of its translation.
                EXPECT_EQ(text.find("Power/"), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
