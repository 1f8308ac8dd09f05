// Test helpers for status effects.
#include "support/EffectKinds.h"

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"

using game::CharacterStateControl;

namespace testing_support {

// Supplies effects, avatars and templates that let tests see what the status-effect code did and
// in which order. The hooks of JournalEffect append to one journal shared by the whole process;
// nothing here empties it, so a test that compares the full list must clear it first.
// JournalTemplate wraps such an effect as a template, TemplateOverride puts it in place of a real
// one, and MakeCarrier makes an enemy to carry it.
std::vector<std::string>& EffectJournal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {
std::string Name(game::PersistentEffectType type) {
    return std::string(engine::EnumName(type));
}
}  // namespace

engine::Routine JournalEffect::AddedToCharacter(CharacterStateControl*) {
    EffectJournal().push_back("added:" + Name(effectType));
    co_return;
}

engine::Routine JournalEffect::TargetTurnBegins(CharacterStateControl*) {
    std::string name = Name(effectType);
    EffectJournal().push_back("begin:" + name);
    // The wait sits between the two lines, so effects that overlap show up as begin, begin, end,
    // end, and effects run in turn as begin, end, begin, end. With `frames` at 0 both lines are
    // written without a pause.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    EffectJournal().push_back("end:" + name);
}

engine::Routine JournalEffect::TargetTurnEnds(CharacterStateControl* character) {
    EffectJournal().push_back("turnEnd:" + Name(effectType));
    // Comes after the journal line because this call may end the effect.
    UpdateDurationAndCheckForDestroy(character);
    co_return;
}

engine::Routine JournalEffect::TargetPointsCollected(CharacterStateControl*, game::CollectibleType type,
                                                     int number) {
    EffectJournal().push_back("points:" + Name(effectType) + ":" + std::string(engine::EnumName(type)) + ":" +
                              std::to_string(number));
    co_return;
}

game::EnemyStateControl* MakeCarrier(const std::string& name, int health) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* logic = object->AddComponent<game::EnemyStateControl>();
    auto* holder = object->AddComponent<game::PersistentStateControl>();
    engine::SceneObject* model = engine::SceneObject::Create(name + "Model", object);
    auto* avatar = model->AddComponent<TextAvatar>();
    avatar->Init(logic);
    logic->characterModelRef = avatar;
    logic->persistentStateControl = holder;
    logic->maxHealth = health;
    logic->currHealth = health;
    // Init comes last, when the avatar, the holder link and the health are all in place.
    holder->Init(logic);
    return logic;
}

// Null when the character has no avatar or one of another kind.
TextAvatar* AvatarOf(CharacterStateControl* character) {
    return dynamic_cast<TextAvatar*>(character->characterModelRef.get());
}

TemplateOverride::TemplateOverride(const std::string& p, std::unique_ptr<engine::SceneObject> replacement)
    : path(p) {
    // The present template is copied before Register puts the replacement at its path. Overrides
    // of the same path must end in reverse order, since each brings back what it found.
    if (engine::SceneObject* current = engine::TemplateLoader::Load(path))
        original = engine::TemplateLoader::Clone(*current, true);
    engine::TemplateLoader::Register(path, std::move(replacement));
}

TemplateOverride::~TemplateOverride() {
    if (original) engine::TemplateLoader::Register(path, std::move(original));
}

std::unique_ptr<engine::SceneObject> JournalTemplate(game::PersistentEffectType type, int frames,
                                                     int defaultDuration) {
    engine::TemplateBuilder b("Journal" + Name(type));
    auto* effect = b.root()->AddComponent<JournalEffect>();
    effect->effectType = type;
    effect->frames = frames;
    effect->defaultDuration = defaultDuration;
    // The caller gets a copy of its own, independent of the local builder.
    return engine::TemplateLoader::Clone(*b.Build(), true);
}

VQZ_COMPONENT(JournalEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, frames);
}
VQZ_COMPONENT(TextAvatar, game::Enemy) {}

}  // namespace testing_support
