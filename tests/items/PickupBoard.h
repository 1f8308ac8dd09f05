// Test fixture for pickups: a drawn board with characters, the level's pickup spawner, a save in a temporary
// folder, the game's texts, and test pickup kinds registered as templates.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/EnemyBoard.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"

namespace pickup_tests {

using namespace game;

// A plain pickup kind of a fixed height.
class TestPickup : public game::Pickup {
public:
    float PickupHeight() override { return 0.2f; }
};

class PickupBoard : public enemy_tests::EnemyBoard {
protected:
    void SetUp() override {
        EnemyBoard::SetUp();
        testing_support::UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("UI/GetHealth"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        control = engine::SceneObject::Create("Level")->AddComponent<game::PickupControl>();
    }
    void TearDown() override {
        testing_support::ForgetSave();
        EnemyBoard::TearDown();
    }

    // Registers a test kind reporting `type` and points the spawner's resource for `type` at it.
    void UseTestKind(game::PickupType type) {
        const std::string path = "Prefabs/Test/Pickup" + std::string(engine::EnumName(type));
        engine::TemplateBuilder b(std::string(engine::EnumName(type)));
        b.root()->AddComponent<TestPickup>()->pickupType = type;
        b.Register(path);
        using T = game::PickupType;
        switch (type) {
            case T::Coin:
                control->coinResource = path;
                break;
            case T::Coin_Med:
                control->coinMedResource = path;
                break;
            case T::Coin_Large:
                control->coinLargeResource = path;
                break;
            case T::Evidence:
                control->evidenceResource = path;
                break;
            case T::EvilGem:
                control->evilGemResource = path;
                break;
            case T::HealthHeart:
                control->healthHeartResource = path;
                break;
            default:
                control->justiceCoinResource = path;
                break;
        }
    }

    // The level's mix for random drops, with the drop orders rebuilt as at the spawner's creation.
    void Weights(int coins, int evidence, int gems) {
        control->CoinWeight = coins;
        control->EvidenceWeight = evidence;
        control->GemWeight = gems;
        control->BuildDropOrders();
    }

    // Every kill drops `count` pickups.
    void AlwaysDrop(int count) {
        control->chanceSpawnPickups = 1.0f;
        control->pickupsSpawnMin = count;
        control->pickupsSpawnMax = count;
    }

    std::vector<game::PickupType> ActiveTypes() const {
        std::vector<game::PickupType> types;
        for (const auto& p : control->activePickups)
            if (p) types.push_back(p->pickupType);
        return types;
    }

    // Whether the tile lies within `distance` columns and rows of the centre.
    static bool Near(const game::FieldElement* tile, const game::FieldElement* centre, int distance) {
        return std::abs(tile->FieldElementCol() - centre->FieldElementCol()) <= distance &&
               std::abs(tile->FieldElementRow() - centre->FieldElementRow()) <= distance;
    }

    game::PickupControl* control = nullptr;
};

}  // namespace pickup_tests
