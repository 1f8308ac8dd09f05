// InitCommandHandler: the shared PATH and TAG tile commands.
#include "board/InitCommandHandler.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

std::vector<std::string_view> SplitNonEmpty(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != separator) continue;
        if (i > start) parts.push_back(s.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

// "name-index|name-index": the tile's place on each named tutorial path.
void ApplyPath(FieldElement& tile, std::string_view value) {
    for (std::string_view piece : SplitNonEmpty(value, '|')) {
        std::vector<std::string_view> parts = SplitNonEmpty(piece, '-');
        if (parts.size() != 2) continue;
        int index = 0;
        auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), index);
        if (ec != std::errc() || end != parts[1].data() + parts[1].size()) {
            engine::Log::Warning(
                "{} ({}, {}): PATH index '{}' is not a whole number; that path entry is skipped.",
                tile.gameObject()->name, tile.FieldElementCol(), tile.FieldElementRow(), parts[1]);
            continue;
        }
        tile.AddTutorialPathInfo(std::string(parts[0]), index);
    }
}

}  // namespace

void InitCommandHandler::ActivateCommandsOnInit(FieldElement* parentElement) {
    for (const GameFieldCommand& c : initCommands) {
        if (c.command == TileCommandKey::PATH) {
            if (FieldElement* own = GetComponent<FieldElement>()) ApplyPath(*own, c.value);
        } else if (c.command == TileCommandKey::TAG) {
            if (parentElement) parentElement->tags.push_back(c.value);
        }
    }
}

std::string InitCommandHandler::TileName(const FieldElement* tile) {
    if (!tile) return "tile";
    return fmt::format("{} ({}, {})", tile->gameObject()->name, tile->FieldElementCol(),
                       tile->FieldElementRow());
}

void InitCommandHandler::ApplyInitState() {
    FieldElement* own = GetComponent<FieldElement>();
    if (!own) return;
    for (const GameFieldCommand& c : initCommands) {
        if (c.command != TileCommandKey::INIT_STATE) continue;
        if (auto type = Named<CollectibleType>(own, c))
            own->ForceCollectibleSpawnType(*type, FieldElement::ForceCollectible::Once);
    }
}

void InitCommandHandler::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                     FieldElementObject* objectPlaced) {
    ActivateCommandsOnPlacement(parentElement, objectPlaced, firstTimeObjectPlaced);
    firstTimeObjectPlaced = false;
}

}  // namespace game

using game::InitCommandHandler;

VQZ_COMPONENT(InitCommandHandler, engine::Component) {
    VQZ_FIELDS(r, initCommands, firstTimeObjectPlaced);
}
