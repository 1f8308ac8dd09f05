// MapChapterGroup: the root of a chapter group template (the chapter's map art, locations and mission graph).
// Each time the map creates it, it records its chapter as unlocked and brings the save up to what the
// chapter assumes: Rose's powers, open shops and known characters.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class MapChapterGroup : public engine::Component {
public:
    // Rose's first four powers, slot by slot, and her justice power.
    static constexpr const char* kRosePowers[4] = {"SpecialCoreStrike", "SpecialShockDart",
                                                   "SpecialFireBlade", "SpecialStrengthRush"};
    static constexpr const char* kRoseJusticePower = "SpecialBladesOfJustice";

    Chapter chapter = Chapter::Chapter1;
    bool ensureRoseHasFourPowers = false;
    std::vector<ShopType> ensureTheseShopsAreOpen;
    std::vector<PlayerType> ensureTheseCharactersAreKnown;
    bool setupCustomCameraSettings = false;
    bool customCameraOrtho = true;
    float customCameraFOV = 30.0f;
    std::vector<engine::Ref<engine::SceneObject>> disableTheseOnAwake;
    std::vector<engine::Ref<engine::SceneObject>> enableTheseOnAwake;

    void Awake() override;
};

// Makes the weapons a chapter or level offers available before its first frame.
class ChapterResourceUnlocker : public engine::Component {
public:
    std::vector<std::string> rosePowersToUnlock, wolfPowersToUnlock, docPowersToUnlock, sevenPowersToUnlock;
    std::vector<std::string> weaponsAvailable;
    std::vector<ShopType> tempDisableTheseShops;

    void Start() override;
};

}  // namespace game
