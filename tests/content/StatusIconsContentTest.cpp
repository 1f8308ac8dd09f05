// Every status effect shows a badge of its own: the character info's status icon and the status screen's
// pages read the effect template's icon, and a temporary immunity reads one named after its type. An effect
// without a picture would show an empty badge (and log an error each time it comes round).
#include <gtest/gtest.h>

#include <string>

#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using namespace engine;
using game::PersistentStateControl;
using game::PersistentEffectType;

namespace {

class StatusIconsContentTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
};

TEST_F(StatusIconsContentTest, EveryEffectAndEveryImmunityHasAPictureOfItsOwn) {
    for (PersistentEffectType type : EnumValues<PersistentEffectType>()) {
        if (type == PersistentEffectType::Undefined) continue;
        const std::string name = EnumName(type);
        EXPECT_TRUE(Assets::Exists(PersistentStateControl::ImmunityIcon(type), ".png")) << name << "'s immunity";
        const std::string resource = PersistentStateControl::EffectResource(type);
        if (resource.empty()) continue;
        SceneObject* tpl = TemplateLoader::Load(resource);
        auto* effect = tpl ? tpl->GetComponent<game::PersistentTargetedEffect>() : nullptr;
        ASSERT_TRUE(effect) << resource;
        EXPECT_FALSE(effect->uiIcon.empty()) << resource << " has no icon";
        EXPECT_TRUE(effect->uiIcon.empty() || Assets::Exists(effect->uiIcon, ".png")) << effect->uiIcon;
    }
}

}  // namespace
