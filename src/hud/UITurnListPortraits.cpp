// UITurnListPortraits: rebuilding and drawing the portraits from the turn list.
#include "hud/UITurnListPortraits.h"

#include <algorithm>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"

namespace game {

engine::Color UITurnListPortraits::PortraitColour(const CharacterStateControl* character) {
    const auto* player = dynamic_cast<const PlayerStateControl*>(character);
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

std::string UITurnListPortraits::DisplayName(const CharacterStateControl* character) {
    if (!character) return {};
    std::string text;
    if (engine::Localization::TryGet("CharacterName/" + character->characterNameKey, text) && !text.empty())
        return text;
    return character->characterNameKey;
}

void UITurnListPortraits::InitializeAndSync() {
    ++syncs;
    order.clear();
    LevelSession* loop = LevelSession::instance();
    if (loop) {
        std::vector<engine::Ref<CharacterStateControl>> all;
        for (const auto& character : loop->characterTurnList)
            if (character && !character->excludeFromTurnList) all.push_back(character);
        // The row starts with the character whose turn it is and wraps round to the start of the round.
        HudLevel* level = HudLevel::Current();
        CharacterStateControl* current = level ? level->CurrentCharacter() : nullptr;
        auto first = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.get() == current; });
        if (first != all.end()) std::rotate(all.begin(), first, all.end());
        order = std::move(all);
    }
    HudLevel* level = HudLevel::Current();
    drawnFirst = level ? level->CurrentCharacter() : nullptr;
    Draw();
}

int UITurnListPortraits::shownCount() const {
    return std::min({static_cast<int>(order.size()), static_cast<int>(portraitSlots.size()), maxShown});
}

void UITurnListPortraits::Update() {
    // A new turn moves the row on.
    HudLevel* level = HudLevel::Current();
    CharacterStateControl* current = level ? level->CurrentCharacter() : nullptr;
    if (current && current != drawnFirst.get()) InitializeAndSync();
}

void UITurnListPortraits::Draw() {
    const int shown = shownCount();
    for (int i = 0; i < static_cast<int>(portraitSlots.size()); ++i) {
        engine::SceneObject* slot = portraitSlots[i].get();
        if (!slot) continue;
        CharacterStateControl* who = i < shown ? order[i].get() : nullptr;
        slot->SetActive(who != nullptr);
        if (!who) continue;
        if (auto* image = slot->GetComponent<engine::Image>()) image->color = PortraitColour(who);
        if (auto* label = slot->GetComponentInChildren<engine::Text>(true)) label->SetText(DisplayName(who));
    }
}

VQZ_COMPONENT(UITurnListPortraits, engine::Component) {
    VQZ_FIELDS(r, portraitSlots, maxShown);
}

}  // namespace game
