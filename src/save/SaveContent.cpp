// SaveContent: the installed template reader, and the empty one used until it is installed.
#include "save/SaveContent.h"

namespace game {

namespace {

class NoSaveContent : public SaveContent {
public:
    std::optional<PlayerDefaults> Player(PlayerType) const override { return std::nullopt; }
    std::optional<WeaponDefaults> Weapon(std::string_view) const override { return std::nullopt; }
    const CachedLevelInformation* Level(std::string_view) const override { return nullptr; }
};

}  // namespace

const SaveContent& SaveContent::Get() {
    static const NoSaveContent none;
    return installed ? *installed : none;
}

void SaveContent::Install(const SaveContent* reader) {
    installed = reader;
}

}  // namespace game
