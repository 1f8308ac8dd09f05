// BulletinControl: the map's store of comms bulletins. It holds every bulletin received, grouped by category
// in order of arrival, and writes the whole list to the save ("BulletinData") on every change.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "save/Bulletin.h"

namespace game {

class BulletinControl : public engine::Component, public engine::SceneSingleton<BulletinControl> {
public:
    // Bulletin files are text resources under this folder; bodies too. Pictures live under kImageFolder.
    // The paths a bulletin names come back from the save, so nothing outside these folders is loaded.
    static constexpr std::string_view kBulletinFolder = "Bulletins/";
    static constexpr std::string_view kImageFolder = "Sprites/Bulletins/";

    std::vector<std::string> debugBulletins;
    bool giveDebugBulletins = false;

    static BulletinControl* Instance() { return engine::SceneSingleton<BulletinControl>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Loads one bulletin file ("Bulletins/Justice/Wanted01") and adds it.
    void AddBulletin(std::string_view bulletinResourcePath);
    // Adds and saves; none is refused with a warning.
    void AddBulletin(std::shared_ptr<Bulletin> bulletin);
    void SaveBulletinData();
    void MarkBulletinRead(Bulletin* bulletin);
    const std::vector<std::shared_ptr<Bulletin>>& GetBulletins() const { return bulletinList; }
    // None when the category never received a bulletin.
    const std::vector<std::shared_ptr<Bulletin>>* GetBulletinsForCategory(std::string_view category) const;
    bool HasBulletinsInCategory(std::string_view category) const;
    void AddDebugBulletins();
    // Adds a bulletin file through the scene's store, or straight to the save when the scene has none.
    static void Deliver(std::string_view bulletinResourcePath);

    // Whether a path a bulletin names may be loaded: a safe resource path inside `folder`.
    static bool IsBulletinResource(std::string_view path, std::string_view folder);
    // Bulletins we ship carry localisation terms for their texts (the save stays the same in every language);
    // any other text is shown as it stands.
    static std::string Localized(const std::string& text);
    // Reads one bulletin from a file's text; none for a JSON null, a broken text or a path outside the
    // folder.
    static std::shared_ptr<Bulletin> LoadBulletinFile(std::string_view bulletinResourcePath);

private:
    void AddToCategory(const std::shared_ptr<Bulletin>& bulletin);

    // Shared records: marking one read through a category list is seen through the whole list.
    std::vector<std::shared_ptr<Bulletin>> bulletinList;
    std::map<std::string, std::vector<std::shared_ptr<Bulletin>>, std::less<>> sortedByCategory;
};

}  // namespace game
