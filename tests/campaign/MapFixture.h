// MapFixture: a chapter map built in code, the way a chapter group template holds it: the map master, its
// chapter group with the mission sequence, locations with one mission button each, and activities. The map
// is switched on by Open(), which runs the master's and the group's creation; the sequence starts itself on
// the next frame. TestAutoActivity is an auto activity that the test completes by hand.
#pragma once

#include <string>
#include <vector>

#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/graph/MapLocation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace campaign_test {

class TestAutoActivity : public game::MapActivity {
public:
    int launches = 0;
    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void LaunchActivity() override {
        MapActivity::LaunchActivity();
        ++launches;
    }
    // What a finished auto activity does: its key, then a fresh evaluation.
    void Finish() {
        SetCompletionKey(true);
        if (game::MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
    }
};

class MapFixture : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        save = game::SaveControl::instance();
        // The run starts in chapter 1; these maps hold their own group, which the map uses without a chapter.
        game::SessionSettings::instance()->currentChapter = game::Chapter::UNDEFINED;
        map = engine::SceneObject::Create("Map");
        map->SetActive(false);
        master = map->AddComponent<game::MapMasterControl>();
        group = engine::SceneObject::Create("Chapter", map)->AddComponent<game::MapChapterGroup>();
        sequence = engine::SceneObject::Create("Sequence", group->gameObject())
                       ->AddComponent<game::MapMissionSequence>();
        sequence->mapAreaName = "Test";
    }

    template <typename T>
    T* Add(const std::string& name, game::MapActivity* parent = nullptr) {
        T* activity = engine::SceneObject::Create(name, sequence->gameObject())->AddComponent<T>();
        if (parent) parent->childActivities.emplace_back(activity);
        return activity;
    }

    game::MapLocation* AddLocation(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, group->gameObject());
        auto* location = object->AddComponent<game::MapLocation>();
        engine::SceneObject* icon = engine::SceneObject::Create("Icon", object);
        icon->AddComponent<engine::RectTransform>();
        icon->AddComponent<engine::Image>();
        location->buttonMainMission = icon->AddComponent<game::UIButtonSimpleAnim>();
        location->scaleAnimTransform = icon;
        return location;
    }

    // Switches the map on and lets the sequence start and evaluate.
    void Open(game::MapActivity* seed) {
        sequence->seedActivity = seed;
        map->SetActive(true);
        Step();
    }

    // Past the icon display's wait and every animation.
    void SettleIcons() { Step(64 * 2); }

    bool Key(const std::string& infix, const std::string& name) {
        return save->GetBool("Test" + infix + name);
    }

    game::SaveControl* save = nullptr;
    engine::SceneObject* map = nullptr;
    game::MapMasterControl* master = nullptr;
    game::MapChapterGroup* group = nullptr;
    game::MapMissionSequence* sequence = nullptr;
};

}  // namespace campaign_test
