// The bulletin store: grouping and order across a reload of the map, the saved JSON of what a file leaves
// out, duplicates, refused bulletins and paths outside the bulletin folder.
#include "campaign/hub/BulletinControl.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"

using game::BulletinControl;

namespace {

constexpr const char* kWanted1 = "Bulletins/Justice/Wanted01";
constexpr const char* kWanted2 = "Bulletins/Justice/Wanted02";
// This file sits in the News folder, but its category is "ColonyTimes": a bulletin's category
// comes from its content and not from its path.
constexpr const char* kNews = "Bulletins/News/ColonyTimes01";

class BulletinControlTest : public testing_support::GameWorldFixture {
protected:
    // A new store, as a new map scene makes it.
    BulletinControl* Reload() {
        // The old store goes before the new one is made, so the new one can know earlier bulletins
        // only through the save. Callers must use the returned pointer from here on.
        if (storeObject) engine::Destroy(storeObject);
        storeObject = engine::SceneObject::Create("Bulletins");
        return storeObject->AddComponent<BulletinControl>();
    }
    static std::string Saved() { return game::SaveControl::instance()->GetString("BulletinData"); }
    // Accepts null, which is what GetBulletinsForCategory returns for a category without
    // bulletins, and gives an empty list for it. A missing title becomes an empty string.
    static std::vector<std::string> Titles(const std::vector<std::shared_ptr<game::Bulletin>>* list) {
        std::vector<std::string> out;
        if (list)
            for (const auto& b : *list) out.push_back(b->bulletinTitle.value_or(""));
        return out;
    }

    engine::SceneObject* storeObject = nullptr;
};

TEST_F(BulletinControlTest, CategoriesKeepTheirOrderOfArrivalAcrossAReload) {
    BulletinControl* store = Reload();
    EXPECT_FALSE(store->HasBulletinsInCategory("Justice"));
    EXPECT_EQ(store->GetBulletinsForCategory("Justice"), nullptr);
    // The news item goes between the two wanted posters, so grouping by category and the order of
    // the whole list give different results and can be told apart.
    for (const char* path : {kWanted1, kNews, kWanted2}) store->AddBulletin(path);
    const std::vector<std::string> justice{"Bulletin/Justice/Wanted01/Title",
                                           "Bulletin/Justice/Wanted02/Title"};
    EXPECT_EQ(Titles(store->GetBulletinsForCategory("Justice")), justice);
    // Nothing was saved by hand, so finding the bulletins again shows that AddBulletin writes the
    // save itself.
    store = Reload();
    EXPECT_EQ(Titles(store->GetBulletinsForCategory("Justice")), justice);
    EXPECT_EQ(Titles(store->GetBulletinsForCategory("ColonyTimes")),
              std::vector<std::string>{"Bulletin/News/ColonyTimes01/Title"});
    ASSERT_EQ(store->GetBulletins().size(), 3u);
    EXPECT_EQ(store->GetBulletins()[1]->bulletinCategory, "ColonyTimes")
        << "the whole list keeps arrival order";
}

TEST_F(BulletinControlTest, WhatAFileLeavesOutArrivesAtItsDefaultAndIsSavedAsSuch) {
    BulletinControl* store = Reload();
    store->AddBulletin(kNews);  // no isUnread and no customData in the file
    ASSERT_EQ(store->GetBulletins().size(), 1u);
    game::Bulletin* news = store->GetBulletins()[0].get();
    EXPECT_TRUE(news->isUnread);
    // The fragment ends with the closing brace, so it also fixes the field order: customData is
    // written as null and isUnread comes last.
    EXPECT_NE(Saved().find(R"("customData":null,"isUnread":true})"), std::string::npos) << Saved();
    // Read through the category list: the same record, so the whole list saves it read.
    store->MarkBulletinRead((*store->GetBulletinsForCategory("ColonyTimes"))[0].get());
    EXPECT_NE(Saved().find(R"("isUnread":false)"), std::string::npos) << Saved();
    // The read mark has to survive a new store, which shows that it reached the save and not just
    // the record in memory.
    EXPECT_FALSE(Reload()->GetBulletins()[0]->isUnread);
}

// The path is not used as a key: each call appends another record, even for the same file.
TEST_F(BulletinControlTest, TheSameFileAddedTwiceIsListedTwice) {
    BulletinControl* store = Reload();
    store->AddBulletin(kWanted1);
    store->AddBulletin(kWanted1);
    EXPECT_EQ(store->GetBulletinsForCategory("Justice")->size(), 2u);
}

TEST_F(BulletinControlTest, NullBulletinsAndPathsOutsideTheBulletinFolderAreRefusedUnsaved) {
    BulletinControl* store = Reload();
    engine::LogCapture log;
    // The typed null pointer selects the overload that takes a record; the string_view below
    // selects the one that takes a path.
    store->AddBulletin(std::shared_ptr<game::Bulletin>());
    EXPECT_TRUE(log.Contains("Tried to add a null bulletin to BulletinControl, exiting."));
    // In turn: another folder, a climb out with "..", an absolute path, the folder without a name,
    // and a name inside the folder that has no file.
    for (const char* path :
         {"Scenes/Map", "Bulletins/../Scenes/Map", "/etc/passwd", "Bulletins/", "Bulletins/Nope"})
        store->AddBulletin(std::string_view(path));
    EXPECT_TRUE(store->GetBulletins().empty());
    EXPECT_TRUE(Saved().empty()) << "nothing was saved";
    // The folder is an argument, so images and texts share one rule. A path that starts in the
    // folder but leaves it through ".." fails here too.
    EXPECT_TRUE(
        BulletinControl::IsBulletinResource("Sprites/Bulletins/WantedVane", BulletinControl::kImageFolder));
    EXPECT_FALSE(
        BulletinControl::IsBulletinResource("Sprites/Bulletins/../Gems/Ruby", BulletinControl::kImageFolder));
}

TEST_F(BulletinControlTest, AStoredBulletinWithAPathOutsideTheFolderLoadsButNamesNothingLoadable) {
    // A save edited by hand (or imported) may name any path; the record loads, the viewer refuses the paths.
    game::SaveControl::instance()->SetString(
        "BulletinData", R"([{"bulletinCategory":"Justice","textResourcePath":"Scenes/Start"}])");
    // The record gives only two fields and still loads; the others may be missing.
    BulletinControl* store = Reload();
    ASSERT_EQ(store->GetBulletins().size(), 1u);
    // Loading keeps the path as it was stored, so code that opens a bulletin's resource has to ask
    // IsBulletinResource first.
    EXPECT_FALSE(BulletinControl::IsBulletinResource(*store->GetBulletins()[0]->textResourcePath,
                                                     BulletinControl::kBulletinFolder));
}

TEST_F(BulletinControlTest, ActivitiesDeliverBulletinsWithOrWithoutAStoreInTheScene) {
    // No store exists yet, so the bulletin can only go into the save, where the store made next
    // finds it.
    BulletinControl::Deliver(kWanted1);
    EXPECT_EQ(game::SaveControl::instance()->LoadBulletinData().size(), 1u) << "straight to the save";
    BulletinControl* store = Reload();
    BulletinControl::Deliver(kNews);
    // One bulletin was loaded from the save and one came through Deliver. The live list and the
    // save must both hold the two.
    EXPECT_EQ(store->GetBulletins().size(), 2u);
    EXPECT_EQ(game::SaveControl::instance()->LoadBulletinData().size(), 2u);
}

}  // namespace
