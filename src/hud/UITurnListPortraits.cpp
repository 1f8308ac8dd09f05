// UITurnListPortraits: filling the row from the turn list and sliding its portraits between slots.
#include "hud/UITurnListPortraits.h"

#include <algorithm>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Portraits on a UI rectangle move by their anchored position, others by their local position.
engine::Vec3 PlaceOf(engine::SceneObject* object) {
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        // Takes over a local position written from outside before reading.
        rect->SyncHierarchy();
        return {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f};
    }
    return object->transform().localPosition();
}

// Counterpart of PlaceOf: both choose the coordinate system by the same test, so a position read
// there can be given back here. On a UI rectangle z is dropped, as PlaceOf reports it as 0.
void Place(engine::SceneObject* object, engine::Vec3 position) {
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        rect->SyncTransform();
    } else
        object->transform().SetLocalPosition(position);
}

// The first portrait of the row is the one whose turn it is, framed in gold.
constexpr engine::Color kFirstFrame{1.0f, 0.9f, 0.5f, 0.9f};
constexpr engine::Color kOtherFrame{0.05f, 0.05f, 0.08f, 0.9f};
}  // namespace

// ---------------------------------------------------------------------------------------------------
// One portrait.

void UITurnListPortraitObject::Awake() {
    // References set beforehand win; the lookup only fills in what is missing.
    if (!image) image = GetComponent<engine::Image>();
    if (!nameText) nameText = GetComponentInChildren<engine::Text>(true);
}

engine::Vec3 UITurnListPortraitObject::localPosition() const {
    return PlaceOf(gameObject());
}

void UITurnListPortraitObject::Show(CharacterStateControl* character) {
    characterStateControl = character;
    // A portrait with no one to show is kept out of sight (its colour is clear, whatever shows the HUD's
    // graphics): a blank card in the column reads as a turn of no one's.
    if (engine::Image* i = image.get()) {
        if (character)
            UITurnListPortraits::ShowPortrait(i, character, character->turnPortrait);
        else {
            i->SetSprite(nullptr);
            i->SetColor(UITurnListPortraits::GenericColour());
        }
    }
    // Drops a pending reveal, otherwise Update would later switch the image on for a portrait with
    // no one on it.
    if (!character) revealIn = -1.0f;
    if (engine::Text* t = nameText.get()) t->SetText(UITurnListPortraits::DisplayName(character));
}

// Puts the portrait in place at once, with a new character or none.
void UITurnListPortraitObject::SetPosition(engine::Vec3 position, CharacterStateControl* character) {
    // Ends a running slide; otherwise the next Update would pull the portrait back onto its old
    // path.
    slideTime = 0.0f;
    Show(character);
    Place(gameObject(), position);
}

// Starts from where the portrait stands now, so a slide interrupted halfway carries on from there
// without a jump.
void UITurnListPortraitObject::LerpToPosition(engine::Vec3 position, float timeInSeconds) {
    slideFrom = localPosition();
    slideTo = position;
    slideT = 0.0f;
    // Zero means "not sliding" and slideTime is a divisor in Update, so even a requested time of 0
    // becomes a tiny positive one.
    slideTime = std::max(timeInSeconds, 0.0001f);
}

// Hides the image for the given delay and leaves it to Update to show it again. A delay of 0 shows
// it at once; a portrait without a character is left alone.
void UITurnListPortraitObject::SpawnFX(float delay) {
    if (!characterStateControl) return;
    if (engine::Image* i = image.get()) i->SetEnabled(delay <= 0.0f);
    revealIn = delay > 0.0f ? delay : -1.0f;
}

void UITurnListPortraitObject::Update() {
    // Both run in game time: the row stands still while the level is paused.
    float dt = static_cast<float>(engine::Time::deltaTime());
    // Counted before the early return below, because a portrait may wait for its reveal without
    // sliding.
    if (revealIn > 0.0f) {
        revealIn -= dt;
        if (revealIn <= 0.0f)
            if (engine::Image* i = image.get()) i->SetEnabled(true);
    }
    if (slideTime <= 0.0f) return;
    // Progress runs from 0 to 1: with a slide time of 0.5 and a frame of 0.1 seconds it grows by
    // 0.2, arriving after about five frames. The cap keeps a long frame from overshooting the
    // target.
    slideT = std::min(1.0f, slideT + dt / slideTime);
    Place(gameObject(), slideFrom + (slideTo - slideFrom) * slideT);
    if (slideT >= 1.0f) slideTime = 0.0f;
}

VQZ_COMPONENT(UITurnListPortraitObject, engine::Component) {
    VQZ_FIELDS(r, image, nameText);
}

// ---------------------------------------------------------------------------------------------------
// The row.

engine::Color UITurnListPortraits::PortraitColour(const CharacterStateControl* character) {
    const auto* player = dynamic_cast<const PlayerStateControl*>(character);
    // Whoever is not a PlayerStateControl, a null character included, gets this red.
    if (!player) return {0.62f, 0.16f, 0.14f, 1.0f};
    switch (player->playerType) {
        case PlayerType::Rose:
            return {0.86f, 0.42f, 0.55f, 1.0f};
        case PlayerType::Wolf:
            return {0.35f, 0.52f, 0.78f, 1.0f};
        case PlayerType::Doc:
            return {0.36f, 0.7f, 0.45f, 1.0f};
        case PlayerType::Seven:
            return {0.72f, 0.6f, 0.3f, 1.0f};
        default:
            return {0.55f, 0.55f, 0.6f, 1.0f};
    }
}

// Shows the picture if there is one, else a flat colour standing for the character, so someone
// without a picture is still visible in the row.
void UITurnListPortraits::ShowPortrait(engine::Image* image, const CharacterStateControl* character,
                                       const std::string& picture) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite =
        picture.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(picture);
    image->SetSprite(sprite);
    image->SetColor(sprite ? engine::Color::white() : PortraitColour(character));
}

std::string UITurnListPortraits::DisplayName(const CharacterStateControl* character) {
    if (!character) return {};
    std::string text;
    // A missing or empty translation falls back to the raw key, so a character with a key does not
    // end up nameless.
    if (engine::Localization::TryGet("CharacterName/" + character->characterNameKey, text) && !text.empty())
        return text;
    return character->characterNameKey;
}

// Lets the row's entry points work even when they are called before InitGame.
void UITurnListPortraits::EnsureInitialised() {
    if (!initialised) InitGame();
}

// Turns the scene's slots into the row. The first slot yields only a place, number 0; each later
// one yields a place and a portrait. Five slots thus give places 0 to 4 and four portraits, with
// portrait i at home in place i + 1.
void UITurnListPortraits::InitGame() {
    // Set before the call to InitializeList below, whose EnsureInitialised would otherwise call
    // InitGame again without end.
    initialised = true;
    portraitPositions.clear();
    portraitObjects.clear();
    std::vector<engine::Ref<engine::SceneObject>> kept;
    for (size_t i = 0; i < portraitSlots.size(); ++i) {
        engine::SceneObject* slot = portraitSlots[i].get();
        if (!slot) continue;
        portraitPositions.push_back(PlaceOf(slot));
        // Tests the number of places rather than i, since empty slots ahead of the first real one
        // are skipped.
        if (portraitPositions.size() == 1) {
            // Its place is where leaving portraits go; the object itself is not needed.
            engine::Destroy(slot);
            continue;
        }
        auto* portrait = slot->GetComponent<UITurnListPortraitObject>();
        if (!portrait) portrait = slot->AddComponent<UITurnListPortraitObject>();
        portraitObjects.emplace_back(portrait);
        kept.emplace_back(slot);
    }
    portraitSlots = std::move(kept);
    InitializeList();
}

std::vector<UITurnListPortraitObject*> UITurnListPortraits::LivePortraits() const {
    std::vector<UITurnListPortraitObject*> live;
    for (const auto& p : portraitObjects)
        if (p) live.push_back(p.get());
    return live;
}

// Place 0 is where leaving portraits go and 1 is the head of the row. A number outside the range
// gives a default position instead of reading past the list.
engine::Vec3 UITurnListPortraits::SlotPosition(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(portraitPositions.size())) return {};
    return portraitPositions[slot];
}

UITurnListPortraitObject* UITurnListPortraits::PortraitAt(int index) const {
    if (index < 0 || index >= static_cast<int>(portraitsRound.size())) return nullptr;
    return portraitsRound[index].get();
}

// Rebuilds the row without sliding: every portrait is emptied and sent to its home place, then the
// first ones receive those still to act. With more characters than portraits the rest wait for
// Refill.
void UITurnListPortraits::InitializeList() {
    EnsureInitialised();
    ++syncs;
    std::vector<UITurnListPortraitObject*> live = LivePortraits();
    for (size_t i = 0; i < live.size(); ++i)
        live[i]->SetPosition(SlotPosition(static_cast<int>(i) + 1), nullptr);
    std::vector<CharacterStateControl*> toAct = StillToAct();
    for (size_t next = 0; next < toAct.size() && next < live.size(); ++next) {
        live[next]->SetPosition(SlotPosition(static_cast<int>(next) + 1), toAct[next]);
        // Staggers the appearance: the first shows at once, the second after 0.1 seconds, the
        // third after 0.2.
        live[next]->SpawnFX(0.1f * static_cast<float>(next));
    }
    // Empty portraits belong to the round too; Refill draws on them as spares.
    portraitsRound.assign(portraitObjects.begin(), portraitObjects.end());
    FrameFirst();
}

// Keeps the order of the session's turn list, which becomes the order of the row. Without a
// session the result is empty.
std::vector<CharacterStateControl*> UITurnListPortraits::StillToAct() {
    std::vector<CharacterStateControl*> out;
    LevelSession* loop = LevelSession::instance();
    if (!loop) return out;
    for (const auto& ref : loop->characterTurnList) {
        CharacterStateControl* who = ref.get();
        // A turn already over this round (a rebuild after a player put its turn off) is not shown again.
        if (!who || who->excludeFromTurnList || !who->IsAlive() ||
            who->currTurnPhase == CharacterStateControl::TurnPhase::End)
            continue;
        out.push_back(who);
    }
    return out;
}

void UITurnListPortraits::Refill() {
    // The row shows the first characters still to act; when some leave, the next ones of the turn list come
    // in at the bottom, so a long round never leaves the column empty while others still have to act.
    std::vector<engine::Ref<UITurnListPortraitObject>> shown, spare;
    // Splits the row into portraits with a character, which keep their order, and empty ones,
    // which come first among the spares.
    for (const auto& ref : portraitsRound)
        if (UITurnListPortraitObject* p = ref.get()) (p->characterStateControl ? shown : spare).push_back(ref);
    // Adds the portraits outside the row: those the caller has just taken out and those that left
    // earlier. They still carry their old character.
    for (UITurnListPortraitObject* p : LivePortraits())
        if (std::none_of(portraitsRound.begin(), portraitsRound.end(),
                         [&](const auto& r) { return r.get() == p; }))
            spare.emplace_back(p);
    auto isShown = [&](CharacterStateControl* who) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const auto& r) { return r->characterStateControl.get() == who; });
    };
    size_t nextSpare = 0;
    // Example with four portraits and A to F to act: when A ends its turn, B, C and D stay, E
    // takes A's portrait at place 4, and F has to wait because no spare is left.
    for (CharacterStateControl* who : StillToAct()) {
        if (nextSpare >= spare.size()) break;
        if (isShown(who)) continue;
        UITurnListPortraitObject* p = spare[nextSpare++].get();
        // It takes the place below the last shown portrait and shows once the others have moved up.
        p->SetPosition(SlotPosition(static_cast<int>(shown.size()) + 1), who);
        // The delay equals the slide time of the others, so the newcomer appears when they have
        // arrived.
        p->SpawnFX(lerpTimeSeconds);
        shown.emplace_back(p);
    }
    // The generic portraits not needed keep their places at the bottom, out of sight.
    for (size_t i = nextSpare; i < spare.size(); ++i)
        if (UITurnListPortraitObject* p = spare[i].get(); !p->characterStateControl) shown.push_back(spare[i]);
    // Spares still carrying a departed character are left out of the row, and that is how
    // SyncPositions knows to send them to place 0.
    portraitsRound = std::move(shown);
}

void UITurnListPortraits::InitializeAndSync() {
    InitializeList();
    SyncPositions();
}

// Starts the slides that bring the portraits in line with portraitsRound; the order there decides
// the places.
void UITurnListPortraits::SyncPositions() {
    for (UITurnListPortraitObject* p : LivePortraits()) {
        bool inRound = std::any_of(portraitsRound.begin(), portraitsRound.end(),
                                   [&](const auto& r) { return r.get() == p; });
        if (!inRound) p->LerpToPosition(SlotPosition(0), lerpTimeSeconds);
    }
    // Counts only portraits that still exist, so a vanished one leaves no gap in the row.
    int k = 0;
    for (const auto& ref : portraitsRound) {
        UITurnListPortraitObject* p = ref.get();
        if (!p) continue;
        p->LerpToPosition(SlotPosition(k + 1), lerpTimeSeconds);
        ++k;
    }
    FrameFirst();
}

// Has to follow each change of the row, as the frame depends on the position and not on the
// character. A portrait without an outline still counts as a position.
void UITurnListPortraits::FrameFirst() {
    int k = 0;
    for (const auto& ref : portraitsRound)
        if (UITurnListPortraitObject* p = ref.get()) {
            if (auto* frame = p->GetComponent<engine::Outline>())
                frame->SetEffectColor(k == 0 ? kFirstFrame : kOtherFrame);
            ++k;
        }
}

// Takes out those whose turn phase is End, so the phase must be set before this is called. Refill
// then picks the successors and SyncPositions moves everything.
void UITurnListPortraits::TurnTaken() {
    EnsureInitialised();
    // Runs backwards because erasing shifts only the entries behind i, which have already been
    // checked.
    for (int i = static_cast<int>(portraitsRound.size()) - 1; i >= 0; --i) {
        UITurnListPortraitObject* p = portraitsRound[i].get();
        CharacterStateControl* who = p ? p->characterStateControl.get() : nullptr;
        if (who && who->currTurnPhase == CharacterStateControl::TurnPhase::End)
            portraitsRound.erase(portraitsRound.begin() + i);
    }
    Refill();
    SyncPositions();
}

// Works like TurnTaken, but picks by character. Refill asks StillToAct again, which passes over
// the dead, so a killed character does not return to the row.
void UITurnListPortraits::RemoveCharacter(CharacterStateControl* character) {
    EnsureInitialised();
    for (int i = static_cast<int>(portraitsRound.size()) - 1; i >= 0; --i) {
        UITurnListPortraitObject* p = portraitsRound[i].get();
        if (p && p->characterStateControl.get() == character)
            portraitsRound.erase(portraitsRound.begin() + i);
    }
    Refill();
    SyncPositions();
}

void UITurnListPortraits::CharacterAddedToTurnList(CharacterStateControl* character) {
    // Before the level set the row up there is nothing to add to.
    if (!initialised) return;
    // Collected before the loop below overwrites the portraits' characters. The newcomer goes to
    // the head of the row.
    std::vector<CharacterStateControl*> shown;
    if (character) shown.push_back(character);
    for (const auto& ref : portraitsRound)
        if (UITurnListPortraitObject* p = ref.get(); p && p->characterStateControl)
            shown.push_back(p->characterStateControl.get());
    std::vector<UITurnListPortraitObject*> live = LivePortraits();
    // Each portrait starts one place early and SyncPositions slides it on. With B and C shown and
    // N joining, N starts at 0, B at 1 and C at 2, ending at 1, 2 and 3. In a full row the last
    // character finds no portrait and drops out of view.
    for (size_t i = 0; i < live.size(); ++i)
        live[i]->SetPosition(SlotPosition(static_cast<int>(i)), i < shown.size() ? shown[i] : nullptr);
    // Characters were dealt out in the order of portraitObjects, so the row must take that order
    // as well.
    portraitsRound.assign(portraitObjects.begin(), portraitObjects.end());
    SyncPositions();
}

// Lists the characters from the head of the row down, leaving out empty portraits.
std::vector<engine::Ref<CharacterStateControl>> UITurnListPortraits::portraits() const {
    std::vector<engine::Ref<CharacterStateControl>> shown;
    for (const auto& ref : portraitsRound)
        if (UITurnListPortraitObject* p = ref.get(); p && p->characterStateControl)
            shown.push_back(p->characterStateControl);
    return shown;
}

int UITurnListPortraits::shownCount() const {
    return static_cast<int>(portraits().size());
}

// Only the slots are registered; InitGame derives the places and portraits from them.
VQZ_COMPONENT(UITurnListPortraits, engine::Component) {
    VQZ_FIELDS(r, portraitSlots);
}

}  // namespace game
